#include "app/open_window.h"

#include "app/display_connection.h"
#include "app/tquirb.h"

namespace app {

int OpenWindow(const std::optional<InputPair>& inputs, char* programPath)
{
    // Qt's own options are not offered: the command line is read before Qt starts.
    int argc = 1;
    char* argv[] = { programPath, nullptr };
    const auto application = ConnectToDisplay(argc, argv);
    StartTexts start;
    if (inputs)
        start = { inputs->f1Text, inputs->f2Text };
    Tquirb quirb(start);
    quirb.Show();
    return application->Run();
}

} // namespace app
