// quirnax: the window, or with an option one job of the command line.
#include "command_line/run_command_line.h"

int main(int argc, char** argv)
{
    const auto read = command_line::ReadCommandLine(argc, argv);
    const auto* invocation = std::get_if<command_line::Invocation>(&read);
    if (invocation && invocation->mode == command_line::Mode::Window)
        return command_line::OpenWindow(invocation->inputs, argv[0]);
    return command_line::RunJob(read, argv[0]);
}
