// The connection to the display, made only when a window is needed.
#pragma once

#include "toolkit/form.h"

#include <memory>

namespace app {

// Creates the desktop application object, which starts Qt's platform and connects to the display.
// When that fails, prints one line naming the display and ends the program with exit code 1,
// in place of Qt's abort. Qt's own options are not offered: the command line is read before Qt
// starts.
std::unique_ptr<toolkit::Application> ConnectToDisplay(char* programPath);

} // namespace app
