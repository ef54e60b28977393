// The nine spectral components of the mixer as vertical lines of fixed level on the chart, each
// with a title and a value marker placed at its line. The frame and axis are drawn before.
#pragma once

#include "analysis/analysis_run.h"
#include "analysis/frequency_window.h"
#include "toolkit/color.h"
#include "toolkit/surface.h"

#include <array>
#include <string_view>

namespace analysis {

struct MixingProduct {
    double (*value)(double f1, double f2);
    bool guarded; // drawn only where the value lies above FreqMin
    int lineHeight; // pixels above the baseline; 2 pixels make 1 dB
    toolkit::Color penColor;
    std::string_view titleLabel;
    std::string_view titleText;
    std::string_view valueLabel;
    int valueShift; // from the line's column to the value label's Left
    bool showUnit;
};

// In drawing order: where two lines share a column, the later one paints over the earlier.
inline constexpr std::array<MixingProduct, 9> kMixingProducts { {
    { [](double f1, double f2) { return f1 + f2; }, true, 44, toolkit::clBlue, "LIM2OT", "IM2 ",
        "LIM2O", 10, true },
    { [](double f1, double) { return f1; }, false, 160, toolkit::clRed, "LF1T", "F1 ", "LF1", 20,
        false },
    { [](double, double f2) { return f2; }, false, 160, toolkit::clRed, "LF2T", "F2 ", "LF2", 20,
        false },
    { [](double f1, double f2) { return 2 * f2 - f1; }, false, 22, toolkit::clFuchsia, "LIM3OT",
        "IM3", "LIM3O", 10, true },
    { [](double f1, double f2) { return 2 * f1 - f2; }, true, 22, toolkit::clFuchsia, "LIM3UT",
        "IM3", "LIM3U", 10, true },
    { [](double f1, double f2) { return f2 - f1; }, true, 44, toolkit::clBlue, "LIM2UT", "IM2",
        "LIM2U", 10, true },
    { [](double f1, double) { return 2 * f1; }, false, 30, toolkit::clGray, "LO2F1T", "2*F1",
        "LO2F1", 10, true },
    { [](double, double f2) { return 2 * f2; }, false, 100, toolkit::clGray, "LO2F2T", "2*F2",
        "LO2F2", 10, true },
    { [](double f1, double) { return 3 * f1; }, false, 84, toolkit::clGray, "LO3F1T", "3*F1",
        "LO3F1", 10, true },
} };

// A component that is not drawn - its guard fails, or its frequency has no column in the
// window - has both its markers hidden; a drawn one has them placed, captioned and shown.
void DrawSpectralLines(double f1, double f2, const FrequencyWindow& window,
    toolkit::Surface& surface, const std::array<MarkerLabels, 9>& markers);

} // namespace analysis
