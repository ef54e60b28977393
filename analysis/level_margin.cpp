/*
 * Rates the free ranges of a plan with levels. LevelMarginOf finds the smallest rejection among
 * products in segments overlapping a free range. BestFreeRange then picks one range by that
 * margin, then by its proposal's MHz margin. Margins and proposals are indexed alike, by the
 * plan's free ranges.
 */
#include "analysis/level_margin.h"

#include <algorithm>
#include <limits>

namespace analysis {

namespace {

// Whether a range ending at `to` (included or not) reaches past one starting at `from`.
bool Reaches(const Fraction& to, bool toIncluded, const Fraction& from, bool fromIncluded)
{
    // Ranges that touch at a point overlap only when both ends are included: [1, 2] reaches [2,
    // 3], but [1, 2) does not.
    return to > from || (to == from && toIncluded && fromIncluded);
}

bool Overlap(const FreeRange& range, const PlanSegment& segment)
{
    return Reaches(segment.to, segment.toIncluded, range.from, range.fromIncluded)
        && Reaches(range.to, range.toIncluded, segment.from, segment.fromIncluded);
}

// Larger is better: none reaching above every rejection, an unknown one below.
double LevelOrder(const LevelMargin& margin)
{
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    if (!margin.reached)
        return Infinity;
    // An unknown rejection maps to minus infinity, so it loses to every known one.
    return margin.rejectionDb.value_or(-Infinity);
}

// a's MHz margin is larger than b's, none left larger than any.
bool WiderMargin(const Proposal& a, const Proposal& b)
{
    // When neither range has an MHz margin, neither is wider.
    if (!a.margin || !b.margin)
        return !a.margin && b.margin;
    return a.margin->mhz > b.margin->mhz;
}

} // namespace

LevelMargin LevelMarginOf(const FreeRange& range, std::span<const PlanSegment> segments)
{
    LevelMargin margin;
    bool unknown = false;
    for (const PlanSegment& segment : segments) {
        if (!Overlap(range, segment))
            continue;
        for (const ForbiddingProduct& product : segment.products) {
            margin.reached = true;
            unknown = unknown || !product.rejectionDb;
            if (product.rejectionDb)
                margin.rejectionDb = std::min(
                    margin.rejectionDb.value_or(*product.rejectionDb), *product.rejectionDb);
        }
    }
    // One product of unknown rejection drops the minimum even when known ones were seen; reached
    // stays true.
    if (unknown)
        margin.rejectionDb.reset();
    return margin;
}

// Proposals must hold at least as many entries as margins.
std::optional<std::size_t> BestFreeRange(
    std::span<const LevelMargin> margins, std::span<const Proposal> proposals)
{
    if (margins.empty())
        return std::nullopt;
    const auto better = [&](std::size_t a, std::size_t b) {
        const double levelA = LevelOrder(margins[a]);
        const double levelB = LevelOrder(margins[b]);
        return levelA > levelB || (levelA == levelB && WiderMargin(proposals[a], proposals[b]));
    };
    std::size_t best = 0;
    for (std::size_t i = 1; i < margins.size(); ++i) {
        // The comparison is strict, so on a tie the earlier range is kept.
        if (better(i, best))
            best = i;
    }
    return best;
}

} // namespace analysis
