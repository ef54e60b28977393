// The captions and places of the axis labels under the chart: FreqMin at the left end, FreqMax at
// the right end, equal steps between. The ticks they name are the chart frame's.
#pragma once

#include "analysis/chart_geometry.h"
#include "toolkit/controls.h"

#include <array>

namespace analysis {

inline constexpr int AxisSteps = 10;

using AxisLabels = std::array<toolkit::Label*, AxisSteps + 1>; // from the left end

// Makes no assumption about the two ends: FreqMax below FreqMin gives falling captions.
void LabelFrequencyAxis(
    double FreqMin, double FreqMax, const AxisLabels& labels, const ChartGeometry& geometry);

} // namespace analysis
