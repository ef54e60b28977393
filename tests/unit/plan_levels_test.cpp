/*
 * Tests how PlanOf rates the products that reach the channel when a question carries PlanLevels.
 * Each product's rejection is read from a spur table and shifted when the signal level differs
 * from the table's reference. Only products with an unknown rejection, one below the threshold, or
 * no threshold set forbid their range. Every plan comes through Answered, which fails on a refusal
 * and on each disagreement PlanProblems finds with the brute-force plan. The text helpers flatten
 * a plan's ranges and segments into strings so one comparison covers a whole plan.
 */
#include "analysis/exact_numbers.h"
#include "analysis/frequency_plan.h"
#include "analysis/spur_table.h"
#include "tests/support/plan_brute_force.h"
#include "tests/support/plan_examples.h"
#include "tests/support/plan_printing.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace analysis {
namespace {

// std::get throws if ReadSpurTable did not return a table, so a text that fails to read cannot
// pass silently.
SpurTable Table(std::string_view text)
{
    return std::get<SpurTable>(ReadSpurTable(text));
}

// The shipped example, made up.
const SpurTable ExampleTable = Table("reference,-10\n"
                                     "signal\\lo,0,1,2,3,4,5,6,7\n"
                                     "0,,35,40,30,45,35,50,40\n"
                                     "1,25,0,35,12,40,20,45,25\n"
                                     "2,55,60,66,62,68,64,70,66\n"
                                     "3,70,72,76,74,75,76,78,77\n"
                                     "4,80,82,84,82,85,84,86,85\n"
                                     "5,85,88,88,87,90,89,90,90\n"
                                     "6,90,92,93,92,94,93,95,94\n"
                                     "7,95,96,97,96,98,97,99,98\n");

// The plan, with every disagreement with the brute force reported as a failure.
Plan Answered(const PlanQuestion& question)
{
    const auto result = PlanOf(question);
    if (const PlanRefusal* refusal = std::get_if<PlanRefusal>(&result)) {
        ADD_FAILURE() << "refused: " << static_cast<int>(*refusal);
        // A default Plan lets the caller's own checks carry on and report their failures too.
        return {};
    }
    const Plan& plan = std::get<Plan>(result);
    // PlanQuestion holds one of several question kinds, so the brute force is called for whichever
    // kind this is.
    const auto bruteForce
        = std::visit([](const auto& q) { return support::PlanBruteForce(q); }, question);
    for (const std::string& problem : support::PlanProblems(bruteForce, plan))
        ADD_FAILURE() << problem;
    return plan;
}

std::string Text(std::optional<double> rejection)
{
    std::ostringstream text;
    if (rejection)
        text << *rejection;
    else
        text << "?";
    return text.str();
}

// " (4, -3) 75": the products by value, whichever way round the plan writes them, each with its
// rejection ("?" where unknown).
std::string Text(const std::vector<ForbiddingProduct>& products)
{
    std::string text;
    for (const ForbiddingProduct& p : products) {
        const MixerProduct pair = ListedPair({ p.m, p.n });
        text += " (" + std::to_string(pair.m) + ", " + std::to_string(pair.n) + ")"
            + (p.image ? " image " : " ") + Text(p.rejectionDb);
    }
    return text;
}

// Square brackets for an included end, round ones for an excluded end, as in [100, 316/3).
std::string Range(const Fraction& from, bool fromIncluded, const Fraction& to, bool toIncluded)
{
    return (fromIncluded ? "[" : "(") + FractionText(from) + ", " + FractionText(to)
        + (toIncluded ? "]" : ")");
}

std::string FreeText(const Plan& plan)
{
    std::string text;
    for (const FreeRange& r : plan.free)
        text += (text.empty() ? "" : " ") + Range(r.from, r.fromIncluded, r.to, r.toIncluded);
    return text;
}

std::string ForbiddenText(const Plan& plan)
{
    std::string text;
    // Forbidden ranges are printed closed at both ends, followed by their products.
    for (const ForbiddenRange& r : plan.forbidden)
        text += (text.empty() ? "" : "; ") + Range(r.from, true, r.to, true) + Text(r.products);
    return text;
}

std::string SegmentsText(const Plan& plan)
{
    std::string text;
    for (const PlanSegment& s : plan.segments) {
        text += (text.empty() ? "" : "; ") + Range(s.from, s.fromIncluded, s.to, s.toIncluded)
            + (s.products.empty() ? " none" : Text(s.products));
    }
    return text;
}

// The transverter's LO at order 7, with the example table and a threshold of 70 dB.
ConverterQuestion WorkedExample()
{
    // Starts from the shared converter example and changes only the order and the levels.
    ConverterQuestion question = support::ConverterExample;
    question.order = 7;
    question.levels = PlanLevels { .table = ExampleTable, .thresholdDb = 70 };
    return question;
}

// With threshold 70 only (3, -2) at 62 and (2, -2) at 66 forbid. (4, -3) at 75 reaches the channel
// in two segments yet leaves them free. The values come from ExampleTable with F2 as the signal,
// row |n| and column |m|, so (3, -2) reads row 2, column 3.
TEST(PlanLevels, WorkedExample)
{
    const Plan plan = Answered(WorkedExample());
    EXPECT_EQ(FreeText(plan), "[100, 316/3) (322/3, 129)");
    EXPECT_EQ(ForbiddenText(plan), "[316/3, 322/3] (3, -2) 62; [129, 130] (2, -2) 66");
    EXPECT_EQ(SegmentsText(plan),
        "[100, 201/2) none; [201/2, 205/2] (4, -3) 75; (205/2, 316/3) none; "
        "[316/3, 322/3] (3, -2) 62; (322/3, 115) none; [115, 117] (4, -3) 75; (117, 129) none; "
        "[129, 130] (2, -2) 66");
}

// The table's reference is -10 dBm, so a signal at 0 dBm is 10 dB stronger. Each rejection falls
// by 10 dB per signal harmonic above the first: (3, -2) has harmonic 2 and drops from 62 to 52,
// and (4, -3) drops from 75 to 55, which now forbids.
TEST(PlanLevels, WorkedExampleWithASignalTenDecibelsStronger)
{
    ConverterQuestion question = WorkedExample();
    question.levels->signalLevelDbm = 0;
    const Plan plan = Answered(question);
    EXPECT_EQ(ForbiddenText(plan),
        "[201/2, 205/2] (4, -3) 55; [316/3, 322/3] (3, -2) 52; [115, 117] (4, -3) 55; "
        "[129, 130] (2, -2) 56");
    EXPECT_EQ(FreeText(plan), "[100, 201/2) (205/2, 316/3) (322/3, 115) (117, 129)");
}

TEST(PlanLevels, SegmentsWithoutLevels)
{
    // Each product that reaches the channel, wanted ones aside, and pieces where none does; the
    // plan itself is as without segments.
    ConverterQuestion question = WorkedExample();
    // Without levels no product is rated, so each one that reaches the channel forbids its range.
    question.levels.reset();
    const Plan plan = Answered(question);
    EXPECT_EQ(SegmentsText(plan),
        "[100, 201/2) none; [201/2, 205/2] (4, -3) ?; (205/2, 316/3) none; "
        "[316/3, 322/3] (3, -2) ?; (322/3, 115) none; [115, 117] (4, -3) ?; (117, 129) none; "
        "[129, 130] (2, -2) ?");
    EXPECT_EQ(ForbiddenText(plan),
        "[201/2, 205/2] (4, -3) ?; [316/3, 322/3] (3, -2) ?; [115, 117] (4, -3) ?; "
        "[129, 130] (2, -2) ?");

    // Overlapping reaches: a piece starts where a product comes in and ends where one goes, a
    // point where a product only touches; products by order.
    const ConverterQuestion overlapping {
        .f1 = { 1, 50 }, .f2 = { 100, 100 }, .channel = { 10, 20 }, .order = 2
    };
    // Here F1 alone reaches the channel from 10 to 20 and 2*F1 from 5 to 10, so the point 10
    // belongs to both and forms its own segment.
    EXPECT_EQ(SegmentsText(Answered(overlapping)),
        "[1, 5) none; [5, 10) (2, 0) ?; [10, 10] (1, 0) ? (2, 0) ?; (10, 20] (1, 0) ?; "
        "(20, 50] none");
    // The receiver's image is a product of its own.
    EXPECT_EQ(SegmentsText(Answered(ReceiverIfQuestion { .band = { 144, 146 },
                  .ifRange = { 1, 140 },
                  .bandwidth = Fraction(1, 2),
                  .order = 2 })),
        "[1, 1] (1, -1) image ?; (1, 140] none");
}

// A small table with an empty cell (2, 0), a short row (1, 3) and no harmonic 4.
const SpurTable SmallTable = Table("reference,-10\n"
                                   "signal\\lo,0,1,2,3\n"
                                   "0,,20,30,35\n"
                                   "1,10,0,25\n"
                                   "2,,50,60,65\n"
                                   "3,70,72,74,76\n");

// F1 searched from 1 to 50 with F2 at 100 and the channel at 10 to 19, up to order 4: m*F1 alone
// reaches the channel for each m, and so do 2*F1 - F2, 3*F1 - F2 and 4*F1 - F2.
ConverterQuestion Harmonics(PlanLevels levels)
{
    return { .f1 = { 1, 50 },
        .f2 = { 100, 100 },
        .channel = { 10, 19 },
        .order = 4,
        .levels = std::move(levels) };
}

// The shared receiver example with its levels replaced.
ReceiverIfQuestion Receiver(PlanLevels levels)
{
    ReceiverIfQuestion question = support::ReceiverExample;
    question.levels = std::move(levels);
    return question;
}

// The product is matched through ListedPair, so either sign finds it. Rejection is expected in
// every segment it reaches, and counts says whether any forbidden range lists it.
struct RatingCase {
    const char* name;
    PlanQuestion question;
    MixerProduct product;
    std::optional<double> rejection;
    bool counts;
};

TEST(PlanLevels, RatesEachProductByTheTable)
{
    const PlanLevels table { .table = SmallTable };
    // Copies the base levels, which hold the table but no threshold, and applies one change.
    const auto with = [&](auto change) {
        PlanLevels levels = table;
        change(levels);
        return levels;
    };
    const auto threshold = [&](double db) { return with([&](auto& l) { l.thresholdDb = db; }); };
    const auto signalF1 = [&](double db) {
        return with([&](auto& l) {
            l.signal = SearchedInput::F1;
            l.thresholdDb = db;
        });
    };
    // Signal at 0 dBm, 10 dB above SmallTable's reference, with threshold 45; s in the case names
    // is the signal's harmonic.
    const auto atLevel = [&](std::optional<SearchedInput> signal) {
        return with([&](auto& l) {
            l.signal = signal;
            l.signalLevelDbm = 0;
            l.thresholdDb = 45;
        });
    };
    // A rejection counts when it is unknown, below the threshold, or no threshold is set, so 30
    // counts against 31 but not against 30. With 10 dB more signal the expected rejections change
    // by 10 dB times (1 - s): s = 0 turns 30 into 40, and s = 3 turns 70 into 50.
    const RatingCase cases[] = {
        { "the signal is F2, the input not searched: its harmonic 0 picks the row",
            Harmonics(threshold(31)), { 2, 0 }, 30, true },
        { "a threshold equal to the rejection does not count", Harmonics(threshold(30)), { 2, 0 },
            30, false },
        { "a rejection above the threshold does not count", Harmonics(threshold(20)), { 2, 0 }, 30,
            false },
        { "the signal F1: m picks the row", Harmonics(signalF1(45)), { 1, 0 }, 10, true },
        { "the other input's harmonic picks the column", Harmonics(signalF1(45)), { 3, -1 }, 72,
            false },
        { "an empty cell is unknown and counts", Harmonics(signalF1(0)), { 2, 0 }, std::nullopt,
            true },
        { "a cell a short row leaves out is unknown", Harmonics(threshold(0)), { 3, -1 },
            std::nullopt, true },
        { "a harmonic beyond the table's rows is unknown", Harmonics(signalF1(0)), { 4, 0 },
            std::nullopt, true },
        { "a harmonic beyond the table's columns is unknown", Harmonics(threshold(0)), { 4, 0 },
            std::nullopt, true },
        { "without a threshold every product counts", Harmonics(table), { 3, 0 }, 35, true },
        { "10 dB more signal, s = 0: the LO's harmonic alone is 10 dB weaker against the output",
            Harmonics(atLevel(std::nullopt)), { 2, 0 }, 40, true },
        { "s = 1 keeps its rejection", Harmonics(atLevel(SearchedInput::F1)), { 1, 0 }, 10, true },
        { "s = 3 rises by 20 dB", Harmonics(atLevel(SearchedInput::F1)), { 3, 0 }, 50, false },
        { "the image is the 1x1 entry", Receiver(threshold(5)), { 1, -1 }, 0, true },
        { "a receiver's signal picks the row by m", Receiver(threshold(45)), { 2, -1 }, 50, false },
        { "a receiver's signal is the received one, whatever is named", Receiver(with([](auto& l) {
             l.signal = SearchedInput::F2;
             l.thresholdDb = 45;
         })),
            { 2, -1 }, 50, false },
    };
    for (const RatingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Plan plan = Answered(c.question);
        const auto isProduct = [&](const ForbiddingProduct& p) {
            return ListedPair({ p.m, p.n }) == ListedPair(c.product);
        };
        // Set only where the product appears, so a case cannot pass with the product absent.
        bool reaches = false;
        for (const PlanSegment& segment : plan.segments) {
            for (const ForbiddingProduct& p : segment.products) {
                if (isProduct(p)) {
                    reaches = true;
                    // Checked in every segment the product reaches, not just the first.
                    EXPECT_EQ(p.rejectionDb, c.rejection);
                }
            }
        }
        EXPECT_TRUE(reaches) << "the product reaches the channel nowhere";
        const bool forbids = std::ranges::any_of(plan.forbidden,
            [&](const ForbiddenRange& r) { return std::ranges::any_of(r.products, isProduct); });
        EXPECT_EQ(forbids, c.counts);
    }
}

// Orders 9 and 25 go past SmallTable's largest harmonic, 3, so many products are unrated and
// count. Each setup is checked only by Answered against the brute force: the converter with F2 and
// then F1 as the signal, and the receiver with the LO on each side and the IF range raised to 100.
TEST(PlanLevels, AgreesWithTheBruteForceUpToTheHighestOrder)
{
    // High orders lie beyond the table and count; the rest by their rejections.
    for (int order : { 4, 9, 25 }) {
        for (std::optional<double> level : { std::optional<double>(), std::optional<double>(5) }) {
            SCOPED_TRACE("order " + std::to_string(order) + (level ? ", signal at 5 dBm" : ""));
            const PlanLevels levels {
                .table = SmallTable, .signalLevelDbm = level, .thresholdDb = 45
            };
            ConverterQuestion converter = support::ConverterExample;
            converter.order = order;
            converter.guard = Fraction(1, 8);
            converter.levels = levels;
            Answered(converter);
            converter.levels->signal = SearchedInput::F1;
            Answered(converter);
            for (LoSide side : { LoSide::High, LoSide::Low }) {
                ReceiverIfQuestion receiver = Receiver(levels);
                receiver.order = order;
                receiver.lo = side;
                receiver.ifRange.high = 100;
                Answered(receiver);
            }
        }
    }
}

TEST(PlanLevels, RefusesLevelsItCannotApply)
{
    // A copy whose reference level is removed.
    SpurTable withoutReference = SmallTable;
    withoutReference.referenceDbm.reset();
    const PlanLevels level { .table = withoutReference, .signalLevelDbm = -10 };
    const struct {
        const char* name;
        PlanQuestion question;
        PlanRefusal refusal;
    } cases[] = {
        { "a converter's signal level, no reference", Harmonics(level),
            PlanRefusal::SignalLevelWithoutReference },
        { "a receiver's signal level, no reference", Receiver(level),
            PlanRefusal::SignalLevelWithoutReference },
        { "a converter's signal the IF",
            Harmonics({ .table = SmallTable, .signal = SearchedInput::If }),
            PlanRefusal::InvalidSignal },
    };
    // Each case must be refused with the named reason instead of giving a plan.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = PlanOf(c.question);
        // ASSERT so the std::get below cannot throw on a plan.
        ASSERT_TRUE(std::holds_alternative<PlanRefusal>(result));
        EXPECT_EQ(std::get<PlanRefusal>(result), c.refusal);
    }
    // Without a signal level the table needs no reference.
    Answered(Harmonics({ .table = withoutReference, .thresholdDb = 20 }));
}

} // namespace
} // namespace analysis
