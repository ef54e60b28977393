#include "analysis/frequency_axis.h"

#include "analysis/chart_geometry.h"
#include "analysis/numbers.h"

namespace analysis {

namespace {

// Each label starts LabelShift columns right of its tick's chart column.
constexpr int LabelLeft(int k)
{
    return ChartOriginX + LabelShift + k * (ChartWidth / AxisSteps);
}

std::string AxisCaption(double frequency)
{
    return FormatFixed(frequency, 3, 1);
}

} // namespace

void LabelFrequencyAxis(double FreqMin, double FreqMax, const AxisLabels& labels)
{
    const double axisStep = (FreqMax - FreqMin) / AxisSteps;
    for (int k = AxisSteps - 1; k >= 1; --k) {
        labels[k]->SetCaption(AxisCaption(FreqMin + k * axisStep));
        labels[k]->SetLeft(LabelLeft(k));
    }
    labels[0]->SetCaption(AxisCaption(FreqMin));
    labels[0]->SetLeft(LabelLeft(0));
    // The right end is written from FreqMax itself, not from the steps, so rounding cannot move it.
    labels[AxisSteps]->SetLeft(LabelLeft(AxisSteps));
    labels[AxisSteps]->SetCaption(AxisCaption(FreqMax));
}

} // namespace analysis
