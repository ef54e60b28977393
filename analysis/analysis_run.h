// The analysis run: fixes the frequency window, refuses F1 >= F2 with a message, and otherwise
// draws the chart frame and axis, fills the result table and draws the spectral lines, in that
// order. It writes only to the controls it is bound to; it keeps nothing between runs.
#pragma once

#include "toolkit/controls.h"
#include "toolkit/surface.h"

#include <array>
#include <string_view>

namespace analysis {

struct ResultRowLabels {
    toolkit::Label* expression = nullptr; // Ausgabe1 ... Ausgabe8
    toolkit::Label* equals = nullptr; // gl1 ... gl8
    toolkit::Label* value = nullptr; // Wert1 ... Wert8
};

struct MarkerLabels {
    toolkit::Label* title = nullptr;
    toolkit::Label* value = nullptr;
};

// The controls a run writes to, looked up once by their stored names.
struct RunControls {
    toolkit::Control* helpText = nullptr; // Infohelp
    toolkit::Surface* chart = nullptr; // PaintBox1
    std::array<toolkit::Label*, 11> axis {}; // X0 ... X10
    std::array<ResultRowLabels, 8> table {}; // rows 1 to 8
    std::array<MarkerLabels, 9> markers {}; // in the drawing order of the nine components
    toolkit::Dialogs* dialogs = nullptr;
};

// The message of a run that refuses its inputs because F1 is not below F2.
inline constexpr std::string_view RefusalText = "F2 muß > F1 sein! ";

RunControls BindRunControls(toolkit::ControlDirectory& directory, toolkit::Dialogs& dialogs);

// Hides the table, axis and marker labels, as the window does once when it is created.
void HideResultLabels(const RunControls& controls);

// One analysis run with the inputs f1 and f2. Returns false when it refused them.
bool RunAnalysis(double f1, double f2, const RunControls& controls);

} // namespace analysis
