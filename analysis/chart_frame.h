// The empty chart on the drawing surface: white plotting area, frame, frequency and level ticks,
// level lines and the title, the same for every input. The axis captions and the spectral lines
// are left to their own steps.
#pragma once

#include "analysis/chart_geometry.h"
#include "toolkit/surface.h"

namespace analysis {

// Also puts the surface at its place in the window and gives it the title's font and colour.
void DrawChartFrame(toolkit::Surface& surface, const ChartGeometry& geometry);

} // namespace analysis
