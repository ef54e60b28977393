// quirnax: the window, or with an option one job of the command line. The window program draws;
// the command line reads the options and reports.
#include "command_line/program_messages.h"
#include "command_line/run_command_line.h"
#include "window/window_program.h"

int main(int argc, char** argv)
{
    const char* program = argv[0];
    const auto read = command_line::ReadCommandLine(argc, argv);
    const auto* invocation = std::get_if<command_line::Invocation>(&read);
    if (invocation && invocation->mode == command_line::Mode::Window) {
        window::StartTexts start;
        if (invocation->inputs)
            start = { invocation->inputs->f1Text, invocation->inputs->f2Text };
        return window::RunWindow(start, program, command_line::CannotOpenDisplay);
    }
    return command_line::RunJob(read,
        { .picture =
                [program](
                    const command_line::InputPair& inputs, const std::string& path, int scale) {
                    return window::ExportPicture({ inputs.f1Text, inputs.f2Text }, path, scale,
                        program, command_line::CannotOpenDisplay);
                },
            .chart =
                [program](const plan_window::ChartRequest& request) {
                    return window::WriteChart(request, program, command_line::CannotOpenDisplay);
                } });
}
