/*
 * Connects to the display, opens the main window seeded with the input pair's texts when one was
 * given, and runs the event loop until it ends.
 */
#include "app/open_window.h"

#include "app/display_connection.h"
#include "app/tquirb.h"

namespace app {

int OpenWindow(const std::optional<InputPair>& inputs, char* programPath)
{
    const auto application = ConnectToDisplay(programPath);
    StartTexts start;
    // Without inputs, start keeps its default value.
    if (inputs)
        start = { inputs->f1Text, inputs->f2Text };
    Tquirb quirb(start);
    quirb.Show();
    return application->Run();
}

} // namespace app
