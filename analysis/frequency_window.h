// The chart's frequency window, chosen from F1 and F2, and the mapping of frequencies to chart
// columns.
#pragma once

#include "analysis/chart_geometry.h"

#include <optional>

namespace analysis {

struct FrequencyWindow {
    double FreqMin = 0; // at the chart's origin column; never negative
    double FreqMax = 0; // at the chart's right end
    double TickStep = 0; // (FreqMax - FreqMin) / 100, the "Teilung"
};

FrequencyWindow ComputeFrequencyWindow(double f1, double f2);

// originX + RoundHalfEven((p - FreqMin) * TickPixels / TickStep), or no column where that is
// undefined (TickStep not positive, quotient not finite) or lies outside the 16-bit range.
std::optional<int> FrequencyToX(
    const FrequencyWindow& window, const ChartGeometry& geometry, double p);

} // namespace analysis
