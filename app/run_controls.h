// The main window's controls that an analysis run writes to, looked up by their stored names.
// The analysis knows no control name; the names are the window's and live here.
#pragma once

#include "analysis/analysis_run.h"
#include "analysis/mixer_products.h"
#include "toolkit/controls.h"

#include <array>
#include <string_view>

namespace app {

// The marker labels of each spectral component.
struct MarkerNames {
    analysis::MixerProduct product;
    std::string_view title;
    std::string_view value;
};

inline constexpr std::array ComponentMarkerNames {
    MarkerNames { analysis::UpperIm2, "LIM2OT", "LIM2O" },
    MarkerNames { analysis::InputF1, "LF1T", "LF1" },
    MarkerNames { analysis::InputF2, "LF2T", "LF2" },
    MarkerNames { analysis::UpperIm3, "LIM3OT", "LIM3O" },
    MarkerNames { analysis::LowerIm3, "LIM3UT", "LIM3U" },
    MarkerNames { analysis::LowerIm2, "LIM2UT", "LIM2U" },
    MarkerNames { analysis::SecondHarmonicF1, "LO2F1T", "LO2F1" },
    MarkerNames { analysis::SecondHarmonicF2, "LO2F2T", "LO2F2" },
    MarkerNames { analysis::ThirdHarmonicF1, "LO3F1T", "LO3F1" },
};

// Result table row k (from 1) is made of Ausgabe<k>, gl<k> and Wert<k>; axis label k of X<k>.
analysis::RunControls BindRunControls(
    toolkit::ControlDirectory& directory, toolkit::Dialogs& dialogs);

} // namespace app
