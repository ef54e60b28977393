/*
 * Writes the program's one-line error messages to standard error and ends the program when the
 * display cannot be opened.
 */
#include "command_line/program_messages.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace command_line {

void PrintError(std::string_view message)
{
    const std::string line = "quirnax: " + std::string(message) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    // Flushed here, since _Exit need not flush streams.
    std::fflush(stderr);
}

[[noreturn]] void CannotOpenDisplay(std::string_view display)
{
    PrintError("cannot open the display" + std::string(display));
    std::_Exit(ExitFailure);
}

} // namespace command_line
