// The window's result table as text: the eight rows with their name, expression and the value
// exactly as the window's label shows it.
#pragma once

#include "command_line/command_line.h"

#include <string>

namespace command_line {

// The inputs must be accepted by the run (F1 < F2).
std::string TableReport(const InputPair& inputs, Format format);

} // namespace command_line
