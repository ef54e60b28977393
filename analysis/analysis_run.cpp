#include "analysis/analysis_run.h"

#include "analysis/chart_frame.h"
#include "analysis/frequency_axis.h"
#include "analysis/frequency_window.h"
#include "analysis/result_table.h"
#include "analysis/spectral_lines.h"

#include <string_view>

namespace analysis {

namespace {

constexpr std::string_view kHelpTextName = "Infohelp";
constexpr std::string_view kChartName = "PaintBox1";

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

RunControls BindRunControls(toolkit::ControlDirectory& directory, toolkit::Dialogs& dialogs)
{
    RunControls controls;
    controls.helpText = &directory.ControlNamed(kHelpTextName);
    controls.chart = &directory.SurfaceNamed(kChartName);
    for (std::size_t k = 0; k < kAxisLabelNames.size(); ++k)
        controls.axis[k] = &directory.LabelNamed(kAxisLabelNames[k]);
    for (std::size_t i = 0; i < kResultRows.size(); ++i) {
        controls.table[i].expression = &directory.LabelNamed(kResultRows[i].expressionLabel);
        controls.table[i].equals = &directory.LabelNamed(kResultRows[i].equalsLabel);
        controls.table[i].value = &directory.LabelNamed(kResultRows[i].valueLabel);
    }
    for (std::size_t i = 0; i < kMixingProducts.size(); ++i) {
        controls.markers[i].title = &directory.LabelNamed(kMixingProducts[i].titleLabel);
        controls.markers[i].value = &directory.LabelNamed(kMixingProducts[i].valueLabel);
    }
    controls.dialogs = &dialogs;
    return controls;
}

void HideResultLabels(const RunControls& controls)
{
    SetTableAndAxisVisible(controls, false);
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
    if (!(f1 < f2)) {
        controls.dialogs->ShowMessage(RefusalText);
        return false;
    }
    DrawChartFrame(*controls.chart);
    LabelFrequencyAxis(window.FreqMin, window.FreqMax, controls.axis);
    FillResultTable(f1, f2, window, controls.table);
    DrawSpectralLines(f1, f2, window, *controls.chart, controls.markers);
    return true;
}

} // namespace analysis
