// The program's window, opened with the inputs of the command line.
#pragma once

#include "app/command_line.h"

namespace app {

// Opens the window and processes user events until it is closed; returns the exit code.
int OpenWindow(const std::optional<InputPair>& inputs, char* programPath);

} // namespace app
