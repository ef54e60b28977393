#include "analysis/frequency_axis.h"

#include "analysis/numbers.h"

namespace analysis {

namespace {

// Each label starts labelShift columns right of its tick's chart column.
int LabelLeft(const ChartGeometry& geometry, int k)
{
    return geometry.originX + geometry.labelShift + k * (geometry.width / AxisSteps);
}

std::string AxisCaption(double frequency)
{
    return FormatFixed(frequency, 3, 1);
}

} // namespace

void LabelFrequencyAxis(
    double FreqMin, double FreqMax, const AxisLabels& labels, const ChartGeometry& geometry)
{
    const double axisStep = (FreqMax - FreqMin) / AxisSteps;
    for (int k = AxisSteps - 1; k >= 1; --k) {
        labels[k]->SetCaption(AxisCaption(FreqMin + k * axisStep));
        labels[k]->SetLeft(LabelLeft(geometry, k));
    }
    labels[0]->SetCaption(AxisCaption(FreqMin));
    labels[0]->SetLeft(LabelLeft(geometry, 0));
    // The right end is written from FreqMax itself, not from the steps, so rounding cannot move it.
    labels[AxisSteps]->SetLeft(LabelLeft(geometry, AxisSteps));
    labels[AxisSteps]->SetCaption(AxisCaption(FreqMax));
}

} // namespace analysis
