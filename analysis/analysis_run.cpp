/*
 * Runs one analysis over the controls it is handed. The help text is hidden and the table and axis
 * labels are shown before the inputs are checked. A refusal then shows its message and stops;
 * otherwise the frame, the axis captions, the table and the spectral lines are drawn in turn.
 */
#include "analysis/analysis_run.h"

#include "analysis/chart_frame.h"
#include "analysis/frequency_window.h"

#include <string_view>

namespace analysis {

namespace {

// Only the three labels of each table row and the axis labels; the marker labels are left to the
// callers.
void SetTableAndAxisVisible(const RunControls& controls, bool visible)
{
    for (const ResultRowLabels& row : controls.table) {
        row.value->SetVisible(visible);
        row.equals->SetVisible(visible);
        row.expression->SetVisible(visible);
    }
    for (toolkit::Label* label : controls.axis)
        label->SetVisible(visible);
}

} // namespace

void HideResultLabels(const RunControls& controls)
{
    SetTableAndAxisVisible(controls, false);
    // A run never hides the markers itself, so they are hidden only here.
    for (const MarkerLabels& marker : controls.markers) {
        marker.title->SetVisible(false);
        marker.value->SetVisible(false);
    }
}

bool RunAnalysis(double f1, double f2, const RunControls& controls)
{
    // Taken also when the inputs are refused: the table and axis then show the last run's values.
    controls.helpText->SetVisible(false);
    SetTableAndAxisVisible(controls, true);

    const FrequencyWindow window = ComputeFrequencyWindow(f1, f2);
    if (!AcceptsInputs(f1, f2)) {
        controls.dialogs->ShowMessage(RefusalText);
        return false;
    }
    DrawChartFrame(*controls.chart, controls.geometry);
    LabelFrequencyAxis(window.FreqMin, window.FreqMax, controls.axis, controls.geometry);
    FillResultTable(f1, f2, window, controls.table);
    DrawSpectralLines(f1, f2, window, controls.geometry, *controls.chart, controls.markers);
    return true;
}

} // namespace analysis
