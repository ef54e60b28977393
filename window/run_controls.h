// The main window's controls that an analysis run writes to, looked up by their stored names.
// The analysis knows no control name; the names are the window's and live here.
#pragma once

#include "analysis/analysis_run.h"
#include "analysis/mixer_products.h"
#include "toolkit/controls.h"

#include <array>
#include <optional>
#include <string_view>

namespace window {

// Where the chart lies on its surface PaintBox1, which a run moves to the column of FreqMin, and
// where the axis and marker labels stand beside it.
inline constexpr analysis::ChartGeometry MainChartGeometry {
    .originX = 31, .originY = 0, .width = 500, .baselineY = 172, .labelShift = 24
};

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

// The labels of each row of the result table: its expression, "=" and value.
struct ResultRowNames {
    std::optional<analysis::MixerProduct> product; // none: the tick step's row
    std::string_view expression;
    std::string_view equals;
    std::string_view value;
};

inline constexpr std::array ResultRowLabelNames {
    ResultRowNames { analysis::LowerIm2, "Ausgabe1", "gl1", "Wert1" },
    ResultRowNames { analysis::LowerIm3, "Ausgabe2", "gl2", "Wert2" },
    ResultRowNames { analysis::UpperIm3, "Ausgabe3", "gl3", "Wert3" },
    ResultRowNames { analysis::UpperIm2, "Ausgabe4", "gl4", "Wert4" },
    ResultRowNames { analysis::SecondHarmonicF1, "Ausgabe5", "gl5", "Wert5" },
    ResultRowNames { analysis::SecondHarmonicF2, "Ausgabe6", "gl6", "Wert6" },
    ResultRowNames { analysis::ThirdHarmonicF1, "Ausgabe7", "gl7", "Wert7" },
    ResultRowNames { std::nullopt, "Ausgabe8", "gl8", "Wert8" },
};

// Axis label k is X<k>.
analysis::RunControls BindRunControls(
    toolkit::ControlDirectory& directory, toolkit::Dialogs& dialogs);

} // namespace window
