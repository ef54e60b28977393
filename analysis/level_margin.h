// What a free range of a plan with levels has to spare: the smallest rejection of the products
// that reach the channel somewhere in it, by the plan's segments, and of the free ranges the best.
// Writing them is left to the callers.
#pragma once

#include "analysis/frequency_plan.h"
#include "analysis/plan_margin.h"

#include <cstddef>
#include <optional>
#include <span>

namespace analysis {

struct LevelMargin {
    bool reached = false; // some product reaches the channel in the range
    // The smallest rejection in dB of those products; nothing where none reaches or one of them
    // has no rejection.
    std::optional<double> rejectionDb;
};
LevelMargin LevelMarginOf(const FreeRange& range, std::span<const PlanSegment> segments);

// The free range with the largest level margin (none reaching beats any, a product of unknown
// rejection loses to all), then with the largest margin in MHz at its proposed value (none left
// beats any), then the first; by the plan's free ranges, in their order. Nothing where there is
// no free range.
std::optional<std::size_t> BestFreeRange(
    std::span<const LevelMargin> margins, std::span<const Proposal> proposals);

} // namespace analysis
