// The nine spectral components of the mixer as vertical lines of fixed level on the chart, each
// with a title and a value marker placed at its line. The frame and axis are drawn before.
#pragma once

#include "analysis/frequency_window.h"
#include "analysis/mixer_products.h"
#include "toolkit/color.h"
#include "toolkit/controls.h"
#include "toolkit/surface.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace analysis {

// One spectral component: a product and how the chart draws it.
struct SpectralLine {
    const MixerProduct* product;
    bool guarded; // drawn only where the value lies above FreqMin
    int lineHeight; // pixels above the baseline; 2 pixels make 1 dB
    toolkit::Color penColor;
    std::string_view titleText;
    int valueShift; // from the line's column to the value label's Left
    bool showUnit;
};

// In drawing order: where two lines share a column, the later one paints over the earlier.
inline constexpr std::array SpectralLines {
    SpectralLine { &UpperIm2, true, 44, toolkit::clBlue, "IM2 ", 10, true },
    SpectralLine { &InputF1, false, 160, toolkit::clRed, "F1 ", 20, false },
    SpectralLine { &InputF2, false, 160, toolkit::clRed, "F2 ", 20, false },
    SpectralLine { &UpperIm3, false, 22, toolkit::clFuchsia, "IM3", 10, true },
    SpectralLine { &LowerIm3, true, 22, toolkit::clFuchsia, "IM3", 10, true },
    SpectralLine { &LowerIm2, true, 44, toolkit::clBlue, "IM2", 10, true },
    SpectralLine { &SecondHarmonicF1, false, 30, toolkit::clGray, "2*F1", 10, true },
    SpectralLine { &SecondHarmonicF2, false, 100, toolkit::clGray, "2*F2", 10, true },
    SpectralLine { &ThirdHarmonicF1, false, 84, toolkit::clGray, "3*F1", 10, true },
};

static_assert(std::ranges::all_of(MixerProducts,
                  [](const MixerProduct& product) {
                      return std::ranges::any_of(SpectralLines,
                          [&](const SpectralLine& line) { return *line.product == product; });
                  }),
    "every product of the window has its spectral line");

struct MarkerLabels {
    toolkit::Label* title = nullptr;
    toolkit::Label* value = nullptr;
};

using Markers = std::array<MarkerLabels, SpectralLines.size()>; // in the order of SpectralLines

// A component that is not drawn - its guard fails, or its frequency has no column in the
// window - has both its markers hidden; a drawn one has them placed, captioned and shown.
void DrawSpectralLines(double f1, double f2, const FrequencyWindow& window,
    const ChartGeometry& geometry, toolkit::Surface& surface, const Markers& markers);

} // namespace analysis
