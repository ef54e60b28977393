/*
 * Checks PlanOf, which answers a converter or receiver-IF question with either a Plan (free
 * ranges, forbidden ranges each with the products that forbid it, and the free width) or a
 * PlanRefusal. Every answered question passes through CheckedPlan, which also compares the plan
 * with support::PlanBruteForce, so the hand-worked expectations and the brute force check each
 * other. FreeText and ForbiddenText flatten a plan into one string so a table row can state a
 * whole plan. The refusal test edits the shared examples one field at a time, and the last test
 * sweeps orders up to the highest accepted.
 */
#include "analysis/exact_numbers.h"
#include "analysis/frequency_plan.h"
#include "tests/support/plan_brute_force.h"
#include "tests/support/plan_examples.h"
#include "tests/support/plan_printing.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace analysis {
namespace {

// The plan, with every disagreement with the brute force reported as a failure.
template <typename Question> Plan CheckedPlan(const Question& question)
{
    // A refusal becomes a test failure and an empty Plan, so the caller's own checks still run and
    // fail on it rather than reading a missing alternative.
    const std::variant<Plan, PlanRefusal> result = PlanOf(question);
    if (const PlanRefusal* refusal = std::get_if<PlanRefusal>(&result)) {
        ADD_FAILURE() << "refused: " << static_cast<int>(*refusal);
        return {};
    }
    const Plan& plan = std::get<Plan>(result);
    // Each string PlanProblems returns is one disagreement between the brute force and the plan,
    // reported on its own; an empty list adds no failure.
    for (const std::string& problem :
        support::PlanProblems(support::PlanBruteForce(question), plan))
        ADD_FAILURE() << problem;
    return plan;
}

// "[100, 316/3) (322/3, 129)": the free ranges with their ends.
std::string FreeText(const Plan& plan)
{
    std::string text;
    for (const FreeRange& r : plan.free) {
        // '[' or '(' and ']' or ')' follow fromIncluded and toIncluded, and ranges are joined by
        // single spaces, so a plan with no free range prints as the empty string.
        text += (text.empty() ? "" : " ") + std::string(r.fromIncluded ? "[" : "(")
            + FractionText(r.from) + ", " + FractionText(r.to) + (r.toIncluded ? "]" : ")");
    }
    return text;
}

// "[316/3, 322/3] (3, -2); [1, 15/4] (1, -1) image (2, -2)": the forbidden ranges, their products.
std::string ForbiddenText(const Plan& plan)
{
    std::string text;
    for (const ForbiddenRange& r : plan.forbidden) {
        // Forbidden ranges always print closed and are joined by '; ', each followed by its
        // products as (m, n), marked image where set; the third product field is not printed, so
        // table rows do not check it.
        text += (text.empty() ? "[" : "; [") + FractionText(r.from) + ", " + FractionText(r.to)
            + "]";
        for (const ForbiddingProduct& p : r.products) {
            text += " (" + std::to_string(p.m) + ", " + std::to_string(p.n) + ")"
                + (p.image ? " image" : "");
        }
    }
    return text;
}

using support::ConverterExample;
using support::ReceiverExample;

void ExpectForbidden(const ForbiddenRange& range, Fraction from, Fraction to,
    const std::vector<ForbiddingProduct>& products)
{
    EXPECT_EQ(range.from, from);
    EXPECT_EQ(range.to, to);
    // Compares the whole product list, its order included.
    EXPECT_EQ(range.products, products);
}

TEST(FrequencyPlan, ConverterExample)
{
    const Plan plan = CheckedPlan(ConverterExample);
    // The free width of 27 is the sum of these ranges: (316/3 - 100) + (129 - 322/3) = 16/3 + 65/3
    // = 81/3.
    EXPECT_EQ(plan.free,
        (std::vector<FreeRange> {
            { 100, true, Fraction(316, 3), false }, { Fraction(322, 3), false, 129, false } }));
    ASSERT_EQ(plan.forbidden.size(), 2u);
    ExpectForbidden(plan.forbidden[0], Fraction(316, 3), Fraction(322, 3), { { 3, -2, 5, false } });
    ExpectForbidden(plan.forbidden[1], 129, 130, { { 2, -2, 4, false } });
    EXPECT_EQ(plan.freeWidth, 27);
}

TEST(FrequencyPlan, ConverterExampleAtOrderSeven)
{
    ConverterQuestion question = ConverterExample;
    question.order = 7;
    const Plan plan = CheckedPlan(question);
    // Found by containing 116 rather than by index, so the test does not depend on how many other
    // ranges order seven adds before it.
    const auto holding116 = std::ranges::find_if(
        plan.forbidden, [](const ForbiddenRange& r) { return r.from <= 116 && 116 <= r.to; });
    ASSERT_NE(holding116, plan.forbidden.end());
    ExpectForbidden(*holding116, 115, 117, { { 4, -3, 7, false } });
    // The brute force agrees on its own.
    EXPECT_EQ(support::PlanBruteForce(question).ForbiddingAt(116),
        (std::vector<ForbiddingProduct> { { 4, -3, 7, false } }));
}

TEST(FrequencyPlan, ReceiverExample)
{
    const Plan plan = CheckedPlan(ReceiverExample);
    EXPECT_EQ(plan.free,
        (std::vector<FreeRange> { { Fraction(15, 4), false, Fraction(187, 4), false },
            { Fraction(599, 12), false, 71, false }, { 74, false, 140, true } }));
    ASSERT_EQ(plan.forbidden.size(), 3u);
    // The first range holds two products, the image of (1, -1) and then (2, -2), in that order.
    ExpectForbidden(
        plan.forbidden[0], 1, Fraction(15, 4), { { 1, -1, 2, true }, { 2, -2, 4, false } });
    ExpectForbidden(
        plan.forbidden[1], Fraction(187, 4), Fraction(599, 12), { { 3, -2, 5, false } });
    ExpectForbidden(plan.forbidden[2], 71, 74, { { 2, -1, 3, false } });
    // 1561/12 = (187/4 - 15/4) + (71 - 599/12) + (140 - 74) = 43 + 253/12 + 66.
    EXPECT_EQ(plan.freeWidth, Fraction(1561, 12));
}

struct ConverterCase {
    const char* name;
    ConverterQuestion question;
    const char* free;
    const char* forbidden;
};

TEST(FrequencyPlan, ConverterRules)
{
    // Traced: with F2 at 100, order 2 and channel 10 to 20, product (1, 0) forbids F1 in [10, 20]
    // and (2, 0) forbids [5, 10]; touching at 10, they print as one range [5, 20] listing both.
    // With the channel ending at 19, (2, 0) stops at 19/2 and the gap (19/2, 10) stays free.
    // Product (0, 1) puts F2 = 15 itself in the channel, so all of F1 is forbidden. A guard of 15
    // widens 10 to 20 up to 35 at the top, which gives [1, 35].
    const ConverterCase cases[] = {
        { "a guard widens the channel on both sides",
            { .f1 = { 100, 130 },
                .f2 = { 144, 146 },
                .channel = { 28, 30 },
                .guard = 1,
                .order = 5,
                .wanted = { { 1, -1 } } },
            "[100, 105) (323/3, 257/2)", "[105, 323/3] (3, -2); [257/2, 130] (2, -2)" },
        { "a product not wanted counts",
            { .f1 = { 100, 130 }, .f2 = { 144, 146 }, .channel = { 28, 30 }, .order = 5 },
            "[100, 316/3) (322/3, 114) (118, 129)",
            "[316/3, 322/3] (3, -2); [114, 118] (1, -1); [129, 130] (2, -2)" },
        { "F2 a point: narrower ranges, one of them a point at the searched end",
            { .f1 = { 100, 130 },
                .f2 = { 145, 145 },
                .channel = { 28, 30 },
                .order = 5,
                .wanted = { { 1, -1 } } },
            "[100, 106) (320/3, 130)", "[106, 320/3] (3, -2); [130, 130] (2, -2)" },
        { "F2 searched, everything free",
            { .f1 = { 100, 100 },
                .f2 = { 140, 150 },
                .searched = SearchedInput::F2,
                .channel = { 28, 30 },
                .order = 3 },
            "[140, 150]", "" },
        { "ranges touching at 10 merge into one",
            { .f1 = { 1, 50 }, .f2 = { 100, 100 }, .channel = { 10, 20 }, .order = 2 },
            "[1, 5) (20, 50]", "[5, 20] (1, 0) (2, 0)" },
        { "ranges apart stay apart",
            { .f1 = { 1, 50 }, .f2 = { 100, 100 }, .channel = { 10, 19 }, .order = 2 },
            "[1, 5) (19/2, 10) (19, 50]", "[5, 19/2] (2, 0); [10, 19] (1, 0)" },
        { "all forbidden",
            { .f1 = { 11, 12 }, .f2 = { 100, 100 }, .channel = { 10, 20 }, .order = 2 }, "",
            "[11, 12] (1, 0)" },
        { "a product without the searched input forbids all or nothing",
            { .f1 = { 1, 2 }, .f2 = { 15, 15 }, .channel = { 10, 20 }, .order = 1 }, "",
            "[1, 2] (0, 1)" },
        { "inputs to the last of nine decimals",
            { .f1 = { Fraction(1'000'000'001, 1'000'000'000), 50 },
                .f2 = { Fraction(60'123'456'789, 1'000'000'000),
                    Fraction(60'123'456'789, 1'000'000'000) },
                .channel = { Fraction(10'000'000'003, 1'000'000'000), 20 },
                .order = 2 },
            "[1000000001/1000000000, 10000000003/2000000000) (10, 10000000003/1000000000) (20, "
            "40123456789/1000000000)",
            "[10000000003/2000000000, 10] (2, 0); [10000000003/1000000000, 20] (1, 0); "
            "[40123456789/1000000000, 50] (1, -1)" },
        { "a guard reaching below 0 stops at 0",
            { .f1 = { 1, 50 }, .f2 = { 100, 100 }, .channel = { 10, 20 }, .guard = 15, .order = 1 },
            "(35, 50]", "[1, 35] (1, 0)" },
    };
    for (const ConverterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row is also checked against the brute force through CheckedPlan.
        const Plan plan = CheckedPlan(c.question);
        EXPECT_EQ(FreeText(plan), c.free);
        EXPECT_EQ(ForbiddenText(plan), c.forbidden);
    }
}

struct ReceiverCase {
    const char* name;
    ReceiverIfQuestion question;
    const char* free;
    const char* forbidden;
};

TEST(FrequencyPlan, ReceiverRules)
{
    // The ranges here lie within ifRange. Adding a guard of 1/4 to the first row stretches the
    // image's forbidden range from the point 1 to [1, 9/8], so the free range starts just above
    // 9/8. With a low LO, product (0, 1) forbids only 50, the top of ifRange, which turns the free
    // range's closed end open.
    const ReceiverCase cases[] = {
        { "the image of a high LO alone forbids the IF's low end",
            { .band = { 144, 146 },
                .ifRange = { 1, 140 },
                .bandwidth = Fraction(1, 2),
                .order = 2 },
            "(1, 140]", "[1, 1] (1, -1) image" },
        { "a guard widens the passband",
            { .band = { 144, 146 },
                .ifRange = { 1, 140 },
                .bandwidth = Fraction(1, 2),
                .guard = Fraction(1, 4),
                .order = 2 },
            "(9/8, 140]", "[1, 9/8] (1, -1) image" },
        { "the image reaches half the spread of signal and tuning",
            { .band = { 100, 110 }, .ifRange = { 1, 50 }, .bandwidth = 1, .order = 2 }, "(5, 50]",
            "[1, 5] (1, -1) image" },
        { "a low LO has the same image, and the LO itself comes through at half the tuning",
            { .band = { 100, 110 },
                .ifRange = { 1, 50 },
                .bandwidth = 1,
                .order = 2,
                .lo = LoSide::Low },
            "(5, 50)", "[1, 5] (1, -1) image; [50, 50] (0, 1)" },
        { "a low LO's harmonic",
            { .band = { 144, 146 },
                .ifRange = { 1, 100 },
                .bandwidth = Fraction(1, 2),
                .order = 2,
                .lo = LoSide::Low },
            "(1, 72) (73, 1153/12) (389/4, 100]",
            "[1, 1] (1, -1) image; [72, 73] (0, 1); [1153/12, 389/4] (0, 2)" },
        { "a bandwidth as wide as the band tunes one channel",
            { .band = { 144, 146 }, .ifRange = { 2, 140 }, .bandwidth = 2, .order = 3 },
            "[2, 71) (74, 140]", "[71, 74] (2, -1)" },
    };
    for (const ReceiverCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Plan plan = CheckedPlan(c.question);
        EXPECT_EQ(FreeText(plan), c.free);
        EXPECT_EQ(ForbiddenText(plan), c.forbidden);
    }
}

TEST(FrequencyPlan, RefusesQuestionsItCannotAnswer)
{
    struct Case {
        const char* name;
        std::variant<ConverterQuestion, ReceiverIfQuestion> question;
        PlanRefusal refusal;
    };
    // Each lambda copies a shared example and applies one edit, so every refusal row differs from
    // a question that other tests answer only in the fields it changes.
    const auto converter = [](auto change) {
        ConverterQuestion question = ConverterExample;
        change(question);
        return question;
    };
    const auto receiver = [](auto change) {
        ReceiverIfQuestion question = ReceiverExample;
        change(question);
        return question;
    };
    // One billionth is the finest resolution accepted: 100 plus half a step is refused as
    // InvalidF1, while the nine-decimal inputs in the converter rows are answered.
    const Fraction step(1, 1'000'000'000);
    const Case cases[] = {
        { "F1 reaching into F2", converter([](auto& q) { q.f1.high = 144; }),
            PlanRefusal::F1NotBelowF2 },
        { "F1 above F2", converter([](auto& q) {
             q.f1 = { 150, 160 };
         }),
            PlanRefusal::F1NotBelowF2 },
        { "W wider than the band", receiver([&](auto& q) { q.bandwidth = 2 + step; }),
            PlanRefusal::BandwidthWiderThanBand },
        { "IF passband reaching 0", receiver([](auto& q) { q.ifRange.low = Fraction(1, 4); }),
            PlanRefusal::IfReachesZero },
        { "IF passband with guard reaching 0", receiver([](auto& q) {
             q.guard = Fraction(1, 10);
             q.ifRange.low = Fraction(35, 100);
         }),
            PlanRefusal::IfReachesZero },
        { "low LO at 0", receiver([](auto& q) {
             q.lo = LoSide::Low;
             q.ifRange.high = Fraction(577, 4); // the lowest t, 144.25
         }),
            PlanRefusal::LowLoNotAboveZero },
        { "order 0", converter([](auto& q) { q.order = 0; }), PlanRefusal::InvalidOrder },
        { "order 26", receiver([](auto& q) { q.order = 26; }), PlanRefusal::InvalidOrder },
        { "searched F1 a point", converter([](auto& q) {
             q.f1 = { 100, 100 };
         }),
            PlanRefusal::InvalidF1 },
        { "F2 reversed", converter([](auto& q) {
             q.f2 = { 146, 144 };
         }),
            PlanRefusal::InvalidF2 },
        { "channel beyond a million",
            converter([](auto& q) { q.channel.high = 1'000'000 + Fraction(1); }),
            PlanRefusal::InvalidChannel },
        { "guard negative", converter([](auto& q) { q.guard = -1; }), PlanRefusal::InvalidGuard },
        { "F1 finer than the step", converter([&](auto& q) { q.f1.low = 100 + step / 2; }),
            PlanRefusal::InvalidF1 },
        { "band a point", receiver([](auto& q) {
             q.band = { 144, 144 };
         }),
            PlanRefusal::InvalidBand },
        { "IF range a third", receiver([](auto& q) { q.ifRange.high = Fraction(1, 3); }),
            PlanRefusal::InvalidIfRange },
        { "bandwidth negative", receiver([](auto& q) { q.bandwidth = -1; }),
            PlanRefusal::InvalidBandwidth },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = PlanOf(c.question);
        // ASSERT stops the test if a question is answered, since std::get for the refusal would
        // then throw.
        ASSERT_TRUE(std::holds_alternative<PlanRefusal>(result));
        EXPECT_EQ(std::get<PlanRefusal>(result), c.refusal);
    }
    // Just inside each limit the question is answered.
    CheckedPlan(converter([&](auto& q) { q.f1.high = 144 - step; }));
    CheckedPlan(receiver([](auto& q) {
        q.bandwidth = 2;
        q.ifRange.low = 2;
    }));
    CheckedPlan(receiver([&](auto& q) { q.ifRange.low = Fraction(1, 4) + step; }));
    CheckedPlan(receiver([&](auto& q) {
        q.lo = LoSide::Low;
        q.ifRange.high = Fraction(577, 4) - step;
    }));
}

TEST(FrequencyPlan, AgreesWithTheBruteForceUpToTheHighestOrder)
{
    // Order 26 is refused above, so 25 is the highest order swept; each order checks a converter
    // searching F1 with a guard, one searching F2, and a receiver with each LO side.
    for (int order : { 1, 3, 8, 15, 25 }) {
        SCOPED_TRACE("order " + std::to_string(order));
        ConverterQuestion converter = ConverterExample;
        converter.order = order;
        converter.guard = Fraction(1, 8);
        CheckedPlan(converter);
        // F1 becomes a point because F2 is now searched; a point for the searched input is
        // refused, as the searched-F1-a-point row shows.
        converter.f1 = { Fraction(1001, 10), Fraction(1001, 10) };
        converter.f2 = { 140, 150 };
        converter.searched = SearchedInput::F2;
        CheckedPlan(converter);
        for (LoSide side : { LoSide::High, LoSide::Low }) {
            ReceiverIfQuestion receiver = ReceiverExample;
            receiver.order = order;
            receiver.lo = side;
            receiver.ifRange.high = 100;
            receiver.guard = Fraction(1, 100);
            CheckedPlan(receiver);
        }
    }
}

} // namespace
} // namespace analysis
