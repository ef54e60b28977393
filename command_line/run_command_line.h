// The program as started from the command line: the window, or one of the jobs on standard output
// or into a file. Results go to standard output, errors to standard error in one line naming the
// program; the exit code is 0 on success, 1 for a refused or failed job and 2 for a command line
// that was not understood.
#pragma once

#include "command_line/command_line.h"

#include <variant>

namespace command_line {

// The window with the inputs of the command line, or its own start values; processes user
// events until it is closed and returns the exit code.
int OpenWindow(const std::optional<InputPair>& inputs, const char* programPath);

// A job of the command line (any mode but the window's), or the one line of a command line not
// understood.
int RunJob(const std::variant<Invocation, UsageError>& read, const char* programPath);

} // namespace command_line
