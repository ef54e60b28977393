/*
 * Checks the spur chart built from a converter or receiver question. The chart holds a trace for
 * each sign of each unwanted product, as a line or a strip given by a slope and an offset range in
 * the searched value, together with the channel and the planner's ranges. The main check samples
 * the middle of every free and forbidden range. There, the traces meeting the channel must name
 * exactly the products a brute-force planner finds. Other cases cover ratings from a spur table,
 * the receiver's image trace, refusals, hits near a point, and the reach of the wanted product.
 */
#include "analysis/spur_chart.h"
#include "tests/support/plan_brute_force.h"
#include "tests/support/plan_examples.h"
#include "tests/support/plan_printing.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

namespace analysis {
namespace {

// Closer than this the chart's doubles do not decide whether a trace meets the channel.
constexpr double Slack = 1e-9;

// The products whose traces meet the channel at x, read off the chart alone.
std::vector<ForbiddingProduct> InChannel(const SpurChart& chart, double x)
{
    // The channel is also taken at x, because for a receiver it moves with the searched value.
    const MhzRange channel = ChannelAt(chart, x);
    std::vector<ForbiddingProduct> products;
    for (const SpurTrace& trace : chart.traces) {
        const MhzRange value = TraceAt(trace, x);
        // This is interval overlap with the channel widened by Slack on each side. Both signs of a
        // product may meet the channel, so each product is added only once.
        if (value.high >= channel.low - Slack && value.low <= channel.high + Slack
            && std::ranges::find(products, trace.product) == products.end())
            products.push_back(trace.product);
    }
    // Sorted by (m, n) so the list compares equal to the brute force's, whatever order each finds
    // the products in.
    std::ranges::sort(products, {}, [](const ForbiddingProduct& p) { return std::pair(p.m, p.n); });
    return products;
}

std::vector<ForbiddingProduct> Sorted(std::vector<ForbiddingProduct> products)
{
    std::ranges::sort(products, {}, [](const ForbiddingProduct& p) { return std::pair(p.m, p.n); });
    return products;
}

// At the middle of every free and forbidden range the chart's traces meet the channel exactly
// where the brute force, which knows nothing of traces, finds products forbidding that value.
template <typename Question>
void ExpectChartAgreesWithPlan(const Question& question, const SpurChart& chart)
{
    const support::PlanBruteForce bruteForce(question);
    std::vector<Fraction> middles;
    for (const FreeRange& range : chart.plan.free)
        middles.push_back((range.from + range.to) / 2);
    for (const ForbiddenRange& range : chart.plan.forbidden)
        middles.push_back((range.from + range.to) / 2);
    // Without this, an empty plan would pass with nothing checked.
    ASSERT_FALSE(middles.empty());
    for (const Fraction& middle : middles) {
        SCOPED_TRACE("at " + FractionText(middle));
        EXPECT_EQ(InChannel(chart, ToDouble(middle)), Sorted(bruteForce.ForbiddingAt(middle)));
    }
}

using support::ConverterExample;
using support::ReceiverExample;

SpurChart Chart(const PlanQuestion& question)
{
    auto chart = SpurChartOf(question);
    // On a refusal, std::get below throws std::bad_variant_access after this expectation has
    // already reported the cause.
    EXPECT_TRUE(std::holds_alternative<SpurChart>(chart));
    return std::get<SpurChart>(std::move(chart));
}

TEST(SpurChart, TracesMeetTheChannelWhereThePlanForbids)
{
    std::vector<ConverterQuestion> converters;
    std::vector<ReceiverIfQuestion> receivers;
    // For each order this adds a converter with a quarter-MHz guard, the same converter with F1
    // fixed at 100.1 and F2 searched over 140 to 150, and one receiver for each LO side with the
    // top of the IF range at 100.
    for (int order : { 2, 5, 9 }) {
        ConverterQuestion converter = ConverterExample;
        converter.order = order;
        converter.guard = Fraction(1, 4);
        converters.push_back(converter);
        converter.f1 = { Fraction(1001, 10), Fraction(1001, 10) };
        converter.f2 = { 140, 150 };
        converter.searched = SearchedInput::F2;
        converters.push_back(converter);
        for (LoSide side : { LoSide::High, LoSide::Low }) {
            ReceiverIfQuestion receiver = ReceiverExample;
            receiver.order = order;
            receiver.lo = side;
            receiver.ifRange.high = 100;
            receivers.push_back(receiver);
        }
    }
    // The channel reaching 0: a product's two signs both meet it.
    converters.push_back(
        { .f1 = { 1, 50 }, .f2 = { 100, 100 }, .channel = { 10, 20 }, .guard = 15, .order = 2 });
    for (const ConverterQuestion& question : converters) {
        SCOPED_TRACE("converter, order " + std::to_string(question.order));
        ExpectChartAgreesWithPlan(question, Chart(question));
    }
    for (const ReceiverIfQuestion& question : receivers) {
        SCOPED_TRACE("receiver, order " + std::to_string(question.order));
        ExpectChartAgreesWithPlan(question, Chart(question));
    }
}

TEST(SpurChart, TracesCarryTheirRatingByLevels)
{
    ConverterQuestion question = ConverterExample;
    question.order = 7;
    question.levels = PlanLevels {
        .table = std::get<SpurTable>(ReadSpurTable("x,0,1,2,3,4\n0\n1\n2,,,,62\n3,,,,,75\n")),
        .thresholdDb = 70,
    };
    const SpurChart chart = Chart(question);
    // With a threshold of 70 dB, only the product rated at 75 dB stops counting; unrated products
    // still count.
    for (const SpurTrace& trace : chart.traces) {
        // The table knows 3*f1 +- 2*f2 at 62 dB and 4*f1 +- 3*f2 at 75 dB.
        const int m = std::abs(trace.product.m);
        const int n = std::abs(trace.product.n);
        SCOPED_TRACE(std::to_string(m) + ", " + std::to_string(n));
        EXPECT_EQ(trace.product.rejectionDb.has_value(), (m == 3 && n == 2) || (m == 4 && n == 3));
        EXPECT_EQ(trace.counts, !(m == 4 && n == 3));
    }
    // The ratings must shape the plan carried by the chart exactly as they shape the planner's
    // own.
    EXPECT_EQ(chart.plan.segments, std::get<Plan>(PlanOf(question)).segments);
}

TEST(SpurChart, AProductIsALineOrAStripForEachSign)
{
    ConverterQuestion pointF2 = ConverterExample;
    pointF2.f2 = { 145, 145 };
    const SpurChart line = Chart(pointF2);
    const SpurChart strip = Chart(ConverterExample);
    // With F2 a single point, the channel does not move with x and each trace is a line whose
    // offset range is one value.
    EXPECT_EQ(line.channelSlope, 0);
    EXPECT_EQ(line.channel.low, 28);
    EXPECT_EQ(line.channel.high, 30);
    EXPECT_EQ(line.traces.size(), 2 * (5 * 6 - 1)) << "every pair but the wanted f2 - f1, twice";

    // Returns a default trace when none matches, so the expectations below fail instead of reading
    // past the end.
    const auto traceOf = [](const SpurChart& chart, int m, int n, double slope) {
        const auto found = std::ranges::find_if(chart.traces, [&](const SpurTrace& t) {
            return t.product.m == m && t.product.n == n && t.slope == slope;
        });
        EXPECT_NE(found, chart.traces.end());
        return found == chart.traces.end() ? SpurTrace {} : *found;
    };
    // 3*f1 - 2*f2 and its negative.
    EXPECT_EQ(traceOf(line, 3, -2, 3).offset.low, -290);
    EXPECT_EQ(traceOf(line, 3, -2, 3).offset.high, -290);
    EXPECT_EQ(traceOf(line, 3, -2, -3).offset.low, 290);
    EXPECT_EQ(traceOf(strip, 3, -2, 3).offset.low, -292);
    EXPECT_EQ(traceOf(strip, 3, -2, 3).offset.high, -288);
    EXPECT_EQ(traceOf(strip, 3, -2, -3).offset.low, 288);
    EXPECT_EQ(traceOf(strip, 3, -2, -3).offset.high, 292);
    EXPECT_EQ(traceOf(strip, 3, -2, 3).product, (ForbiddingProduct { 3, -2, 5, false }));
}

TEST(SpurChart, TheReceiverDrawsOnlyTheImageOfTheDifferenceProduct)
{
    for (LoSide side : { LoSide::High, LoSide::Low }) {
        ReceiverIfQuestion question = ReceiverExample;
        question.lo = side;
        question.ifRange.high = 100;
        const SpurChart chart = Chart(question);
        // The receiver's channel follows the searched value with slope 1, reaching a quarter MHz
        // either side of it.
        EXPECT_EQ(chart.channelSlope, 1);
        EXPECT_EQ(chart.channel.low, -0.25);
        EXPECT_EQ(chart.channel.high, 0.25);
        std::vector<SpurTrace> difference;
        std::ranges::copy_if(chart.traces, std::back_inserter(difference),
            [](const SpurTrace& t) { return t.product.m == 1 && t.product.n == -1; });
        // The difference product appears only once, as its image trace, not once for each sign.
        ASSERT_EQ(difference.size(), 1u);
        EXPECT_TRUE(difference[0].product.image);
        // hf - lo = -x + (hf - t) for a high LO, whose image lies above the LO; lo - hf for a low
        // one. The tuned frequency t runs from 144.25 to 145.75.
        EXPECT_EQ(difference[0].slope, -1);
        EXPECT_EQ(difference[0].offset.low, -1.75);
        EXPECT_EQ(difference[0].offset.high, 1.75);
        EXPECT_EQ(chart.lo, side);
        EXPECT_EQ(PlanProductNotation(difference[0].product, { "IF", "rf", "lo" }, chart.lo),
            side == LoSide::High ? "rf - lo" : "lo - rf");
    }
}

TEST(SpurChart, RefusesWhatThePlannerRefuses)
{
    ConverterQuestion converter = ConverterExample;
    converter.f1.high = 150;
    // An F1 range reaching 150 passes F2's range of 144 to 146, and the chart refuses this just as
    // the planner does.
    EXPECT_EQ(std::get<PlanRefusal>(SpurChartOf(converter)), PlanRefusal::F1NotBelowF2);
    ReceiverIfQuestion receiver = ReceiverExample;
    receiver.bandwidth = 3;
    EXPECT_EQ(std::get<PlanRefusal>(SpurChartOf(receiver)), PlanRefusal::BandwidthWiderThanBand);
}

struct HitCase {
    const char* name;
    double x;
    double y;
    // Tolerance gives a horizontal then a vertical distance; the two steep-line cases differ only
    // in the first.
    Tolerance tolerance;
    std::vector<ForbiddingProduct> products;
    double frequency; // of the first product
};

TEST(SpurChart, HitsNameTheProductsDrawnNearAPoint)
{
    ConverterQuestion pointF2 = ConverterExample;
    pointF2.f2 = { 145, 145 };
    const SpurChart line = Chart(pointF2);
    // On the line, 3*106 - 290 = 28, so y = 28.05 lies within 0.1. At x = 106.05, 5*f1 is 530.25,
    // a quarter away from 530; a horizontal tolerance of 0.1 reaches x = 106, where it is 530. At
    // x = 108.75, the negative of f1 - 2*f2 gives 290 - 108.75 and 3*f1 - f2 gives 326.25 - 145.
    // Both come to 181.25, and the hits are listed order 3 before order 4.
    const HitCase cases[] = {
        { "on a line", 106, 28.05, { 0, 0.1 }, { { 3, -2, 5, false } }, 28 },
        { "off every line", 106, 33, { 0, 0.1 }, {}, 0 },
        { "a steep line beside the point", 106.05, 530, { 0, 0.1 }, {}, 0 },
        { "a steep line within the width", 106.05, 530, { 0.1, 0.1 }, { { 5, 0, 5, false } },
            530.25 },
        { "the wanted product is not drawn", 106, 39, { 0, 0.1 }, {}, 0 },
        { "left of the searched range", 99, 99, { 0.5, 0.5 }, {}, 0 },
        { "where two lines cross, by order", 108.75, 181.25, { 0.01, 0.01 },
            { { 1, -2, 3, false }, { 3, -1, 4, false } }, 181.25 },
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<SpurHit> hits = SpurHits(line, c.x, c.y, c.tolerance);
        std::vector<ForbiddingProduct> products;
        for (const SpurHit& hit : hits)
            products.push_back(hit.product);
        EXPECT_EQ(products, c.products);
        if (!hits.empty()) {
            EXPECT_NEAR(hits[0].frequency, c.frequency, 1e-9);
        }
    }
}

TEST(SpurChart, AHitInAStripIsAtThePointWithTheStripsValuesAtX)
{
    const SpurChart strip = Chart(ConverterExample);
    // At x = 106 the strip of 3*f1 - 2*f2 spans 318 - 292 to 318 - 288, that is 26 to 30, so y =
    // 27 lies inside it. The hit reports y as its frequency and the strip's span as at.
    const std::vector<SpurHit> hits = SpurHits(strip, 106, 27, { 0, 0.01 });
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].product, (ForbiddingProduct { 3, -2, 5, false }));
    EXPECT_EQ(hits[0].frequency, 27);
    EXPECT_EQ(hits[0].at.low, 26);
    EXPECT_EQ(hits[0].at.high, 30);
    EXPECT_EQ(PlanProductNotation(hits[0].product, { "F1", "f1", "f2" }), "3*f1 - 2*f2");
}

} // namespace
} // namespace analysis

namespace analysis {
namespace {

// Where a converter's wanted product brings the other input into the channel (as asked, without
// the guard), worked out by hand: v = slope * x + k * o lies in the channel for some o of the
// other input (reach) or for every o (whole).
TEST(SpurChart, TheWantedProductsReachIsWhereItCarriesTheOtherInputIntoTheChannel)
{
    struct Case {
        const char* name;
        ConverterQuestion question;
        std::vector<MhzRange> reach;
        std::vector<MhzRange> whole;
    };
    const ConverterQuestion transverter = support::ConverterExample;
    ConverterQuestion narrow = transverter;
    narrow.channel = { Fraction(57, 2), Fraction(59, 2) };
    narrow.guard = 1; // the guard widens only the forbidden ranges
    ConverterQuestion loFixed = transverter;
    loFixed.f1 = { 116, 116 };
    loFixed.f2 = { 140, 150 };
    loFixed.searched = SearchedInput::F2;
    const ConverterQuestion upConverter { .f1 = { 10, 20 },
        .f2 = { 100, 101 },
        .channel = { 115, 116 },
        .order = 3,
        .wanted = { { 1, 1 } } };
    ConverterQuestion beyondOrder = transverter;
    beyondOrder.order = 1;
    const Case cases[] = {
        // 144 - x to 146 - x meets 28 to 30 from x = 114 to 118, lies in it at 116 alone.
        { "the 2 m transverter", transverter, { { 114, 118 } }, { { 116, 116 } } },
        // A channel 1 MHz wide takes no 2 MHz band whole.
        { "a channel narrower than the band", narrow, { { 114.5, 117.5 } }, {} },
        // A point as the other input: reach and whole are one, x - 116 from 28 to 30.
        { "the LO fixed, F2 searched", loFixed, { { 144, 146 } }, { { 144, 146 } } },
        // x + 100 to x + 101 in 115 to 116: some from 14 to 16, all at 15.
        { "a sum", upConverter, { { 14, 16 } }, { { 15, 15 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SpurChart chart = std::get<SpurChart>(SpurChartOf(c.question));
        ASSERT_EQ(chart.wantedReach.size(), 1u);
        // Each sign of the wanted product has its own trace, yet its reach is given only once.
        EXPECT_EQ(chart.wanted.size(), 2u) << "one trace for each sign";
        const auto expectRanges
            = [](const std::vector<MhzRange>& got, const std::vector<MhzRange>& want) {
                  // An ASSERT inside the lambda returns from the lambda alone, so a size mismatch
                  // skips the element checks while the test carries on.
                  ASSERT_EQ(got.size(), want.size());
                  for (std::size_t i = 0; i < got.size(); ++i) {
                      EXPECT_NEAR(got[i].low, want[i].low, 1e-9);
                      EXPECT_NEAR(got[i].high, want[i].high, 1e-9);
                  }
              };
        // The ranges are doubles reached from fractions, so they are compared within 1e-9.
        expectRanges(chart.wantedReach.front().reach, c.reach);
        expectRanges(chart.wantedReach.front().whole, c.whole);
    }
    const SpurChart beyond = std::get<SpurChart>(SpurChartOf(beyondOrder));
    EXPECT_TRUE(beyond.wanted.empty()) << "f2 - f1 is of order 2, beyond the order 1";
    EXPECT_TRUE(beyond.wantedReach.empty());
    EXPECT_TRUE(std::get<SpurChart>(SpurChartOf(support::ReceiverExample)).wanted.empty())
        << "the receiver's wanted response is its passband";
}

} // namespace
} // namespace analysis
