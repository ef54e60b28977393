#include "analysis/frequency_axis.h"

#include "analysis/chart_geometry.h"
#include "analysis/numbers.h"

namespace analysis {

namespace {

constexpr int kSteps = 10;

// Each label starts LabelShift columns right of its tick's chart column.
constexpr int LabelLeft(int k)
{
    return ChartOriginX + LabelShift + k * (ChartWidth / kSteps);
}

std::string AxisCaption(double frequency)
{
    return FormatFixed(frequency, 3, 1);
}

} // namespace

void LabelFrequencyAxis(
    double FreqMin, double FreqMax, const std::array<toolkit::Label*, 11>& labels)
{
    const double axisStep = (FreqMax - FreqMin) / kSteps;
    for (int k = kSteps - 1; k >= 1; --k) {
        labels[k]->SetCaption(AxisCaption(FreqMin + k * axisStep));
        labels[k]->SetLeft(LabelLeft(k));
    }
    labels[0]->SetCaption(AxisCaption(FreqMin));
    labels[0]->SetLeft(LabelLeft(0));
    // The right end is written from FreqMax itself, not from the steps, so rounding cannot move it.
    labels[kSteps]->SetLeft(LabelLeft(kSteps));
    labels[kSteps]->SetCaption(AxisCaption(FreqMax));
}

} // namespace analysis
