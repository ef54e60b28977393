// The jobs of the command line: reports on standard output, or a picture into a file. Results go
// to standard output, errors to standard error in one line naming the program; the exit code is 0
// on success, 1 for a refused or failed job and 2 for a command line that was not understood.
#pragma once

#include "command_line/command_line.h"
#include "plan_window/plan_module.h"

#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace command_line {

// The jobs that draw, which the window program does; each writes its file whole or not at all and
// returns why it did not. The command line checks their inputs first and reports how they went.
struct Drawing {
    // --export: the main window with the inputs, its picture at `scale` device pixels a pixel.
    std::function<std::optional<std::string>(
        const InputPair& inputs, const std::string& path, int scale)>
        picture;
    // --chart: the planning window's spur chart.
    std::function<std::optional<plan_window::ChartFailure>(const plan_window::ChartRequest&)> chart;
};

// A job of the command line (any mode but the window's), or the one line of a command line not
// understood.
int RunJob(const std::variant<Invocation, UsageError>& read, const Drawing& drawing);

} // namespace command_line
