// The captions and places of the eleven axis labels under the chart: FreqMin at the left end,
// FreqMax at the right end, equal steps between. The ticks they name are the chart frame's.
#pragma once

#include "toolkit/controls.h"

#include <array>
#include <string_view>

namespace analysis {

inline constexpr std::array<std::string_view, 11> kAxisLabelNames { "X0", "X1", "X2", "X3", "X4",
    "X5", "X6", "X7", "X8", "X9", "X10" };

// Makes no assumption about the two ends: FreqMax below FreqMin gives falling captions.
void LabelFrequencyAxis(
    double FreqMin, double FreqMax, const std::array<toolkit::Label*, 11>& labels);

} // namespace analysis
