/*
 * Hands the command-line arguments to RunCommandLine and returns its exit code.
 */
#include "app/run_command_line.h"

int main(int argc, char** argv)
{
    return app::RunCommandLine(argc, argv);
}
