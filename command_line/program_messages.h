// The program's exit codes and its one-line messages on standard error.
#pragma once

#include <string_view>

namespace command_line {

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitFailure = 1;
inline constexpr int ExitUsage = 2;

// Writes "quirnax: " and the message as one line to standard error.
void PrintError(std::string_view message);

// Says which display could not be opened (": DISPLAY is not set") and ends the program with
// ExitFailure.
[[noreturn]] void CannotOpenDisplay(std::string_view display);

} // namespace command_line
