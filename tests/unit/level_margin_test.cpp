/*
 * Tests two ways of ranking free ranges by spur level. LevelMarginOf looks at the plan segments a
 * free range overlaps, keeping to their open and closed ends. It reports whether a rated product
 * reaches the channel there and the smallest rejection among those products. BestFreeRange then
 * picks the index of the best range from margins and proposals given in parallel. The segment list
 * below is shared by the first test's cases.
 */
#include "analysis/level_margin.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace analysis {
namespace {

// Builds a rated product for (m, n) with |m| + |n| as its third field, the flag after it false and
// the given rejection, which may be unknown.
ForbiddingProduct Rated(int m, int n, std::optional<double> rejection)
{
    return { m, n, std::abs(m) + std::abs(n), false, rejection };
}

// The segments of the 2 m transverter's LO at order 7 with a spur table: closed where a product
// reaches the channel, open between.
const std::vector<PlanSegment> Segments = {
    { 100, true, Fraction(201, 2), false, {} },
    { Fraction(201, 2), true, Fraction(205, 2), true, { Rated(4, -3, 75) } },
    { Fraction(205, 2), false, Fraction(316, 3), false, {} },
    { Fraction(316, 3), true, Fraction(322, 3), true, { Rated(3, -2, 62) } },
    { Fraction(322, 3), false, 115, false, {} },
    { 115, true, 117, true, { Rated(4, -3, 75), Rated(5, -4, 80) } },
    { 117, false, 129, false, {} },
    { 129, true, 130, true, { Rated(2, -2, std::nullopt) } },
};

// For example [100, 201/2) ends open exactly where the segment [201/2, 205/2] starts closed, so it
// overlaps no rated product, while [100, 115] overlaps the segments rated 75 and 62 and yields 62.
TEST(LevelMargin, IsTheSmallestRejectionReachingTheChannelInTheRange)
{
    struct Case {
        const char* name;
        FreeRange range;
        bool reached;
        std::optional<double> rejection;
    };
    const Case cases[] = {
        { "a product inside, one touching only an open end", { 100, true, Fraction(316, 3), false },
            true, 75 },
        { "two products in a segment: the weaker rejected", { Fraction(322, 3), false, 129, false },
            true, 75 },
        { "open at a segment's closed end: none", { 100, true, Fraction(201, 2), false }, false,
            std::nullopt },
        { "a point on a segment's closed end", { Fraction(205, 2), true, Fraction(205, 2), true },
            true, 75 },
        { "over two rated segments", { 100, true, 115, true }, true, 62 },
        { "an unknown rejection", { 128, true, 130, true }, true, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LevelMargin margin = LevelMarginOf(c.range, Segments);
        EXPECT_EQ(margin.reached, c.reached);
        EXPECT_EQ(margin.rejectionDb, c.rejection);
    }
}

// Expected ranking: a range no product reaches beats any rating, a larger rejection beats a
// smaller one, and an unknown rejection ranks below even 0 dB. Equal levels fall to the wider
// margin, with no margin at all counting as widest, a full tie keeps the lower index, and no
// ranges gives no index.
TEST(LevelMargin, TheBestFreeRangeHasTheLargestLevelMarginThenTheWidestMargin)
{
    const LevelMargin none { false, std::nullopt };
    const LevelMargin unknown { true, std::nullopt };
    const auto at = [](double rejection) { return LevelMargin { true, rejection }; };
    const auto mhz = [](int margin) { return Proposal { 0, Margin { margin, Rated(1, 1, 0) } }; };
    const Proposal nothingLeft { 0, std::nullopt };
    struct Case {
        const char* name;
        std::vector<LevelMargin> margins;
        std::vector<Proposal> proposals;
        std::optional<std::size_t> best;
    };
    const Case cases[] = {
        { "no free range", {}, {}, std::nullopt },
        { "the largest rejection", { at(62), at(75), at(70) }, { mhz(9), mhz(1), mhz(9) }, 1 },
        { "none reaching beats any", { at(90), none }, { mhz(9), mhz(1) }, 1 },
        { "an unknown rejection loses to all", { unknown, at(0) }, { mhz(9), mhz(1) }, 1 },
        { "equal rejections: the wider margin", { at(75), at(75) }, { mhz(7), mhz(22) }, 1 },
        { "none left is the widest margin", { none, none }, { mhz(7), nothingLeft }, 1 },
        { "all equal: the first", { at(75), at(75) }, { mhz(7), mhz(7) }, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BestFreeRange(c.margins, c.proposals), c.best);
    }
}

} // namespace
} // namespace analysis
