// The main window's stored layout: the window's own properties, its 85 controls in stored order
// with every stored property, the texts of the help and print-hint memos, and the window icon.
// Plain constant data; the toolkit builds the window from it.
#pragma once

#include "toolkit/window_spec.h"

#include <span>

namespace window {

const toolkit::WindowSpec& MainWindow();
std::span<const toolkit::ControlSpec> MainWindowControls();
const toolkit::IconSpec& MainWindowIcon();

} // namespace window
