// The window's picture written to a PNG file, without a display.
#pragma once

#include "app/command_line.h"

#include <string>

namespace app {

// Builds the window with these inputs on Qt's offscreen platform at the given device pixel ratio,
// shows it as on the screen and writes its picture to path, whole or not at all. Returns the exit
// code. The inputs must be accepted by the run (F1 < F2).
int ExportPicture(const InputPair& inputs, const std::string& path, int scale, char* programPath);

} // namespace app
