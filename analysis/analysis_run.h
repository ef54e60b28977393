// The analysis run: fixes the frequency window, refuses F1 >= F2 with a message, and otherwise
// draws the chart frame and axis, fills the result table and draws the spectral lines, in that
// order. It writes only to the controls it is handed; it keeps nothing between runs. Which
// controls of the window these are is the window's business.
#pragma once

#include "analysis/chart_geometry.h"
#include "analysis/frequency_axis.h"
#include "analysis/result_table.h"
#include "analysis/spectral_lines.h"
#include "toolkit/controls.h"
#include "toolkit/surface.h"

#include <string_view>

namespace analysis {

// The controls a run writes to.
struct RunControls {
    toolkit::Control* helpText = nullptr; // hidden by every run
    toolkit::Surface* chart = nullptr;
    ChartGeometry geometry {}; // where the chart and its labels lie
    AxisLabels axis {};
    ResultTableLabels table {};
    Markers markers {};
    toolkit::Dialogs* dialogs = nullptr;
};

// The message of a run that refuses its inputs because F1 is not below F2.
inline constexpr std::string_view RefusalText = "F2 muß > F1 sein! ";

// Whether a run takes these inputs: F1 must lie below F2 (so no input that is not a number).
constexpr bool AcceptsInputs(double f1, double f2)
{
    return f1 < f2;
}

// Hides the table, axis and marker labels, as the window does once when it is created.
void HideResultLabels(const RunControls& controls);

// One analysis run with the inputs f1 and f2. Returns false when it refused them.
bool RunAnalysis(double f1, double f2, const RunControls& controls);

} // namespace analysis
