// The program as started from the command line: the window, or one of the analyses on standard
// output or into a file. Results go to standard output, errors to standard error in one line
// naming the program; the exit code is 0 on success, 1 for a refused or failed job and 2 for a
// command line that was not understood.
#pragma once

namespace app {

int RunCommandLine(int argc, char** argv);

} // namespace app
