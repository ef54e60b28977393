#include "window/window_program.h"

#include "window/plan_handle.h"

namespace window {

int RunWindow(
    const StartTexts& start, const char* programPath, toolkit::Application::NoDisplay noDisplay)
{
    toolkit::Application application(programPath, Language, noDisplay);
    Tquirb quirb(start);
    quirb.Show();
    return application.Run();
}

// The pictures start without Qt's translation: they hold no text of Qt, and the reason of a
// failed write ends a message of the command line, which is English.

std::optional<std::string> ExportPicture(const StartTexts& inputs, const std::string& path,
    int scale, const char* programPath, toolkit::Application::NoDisplay noDisplay)
{
    const toolkit::Application application(programPath, scale, {}, noDisplay);
    Tquirb quirb(inputs);
    quirb.Show();
    return quirb.WritePicture(path);
}

std::optional<plan_window::ChartFailure> WriteChart(const plan_window::ChartRequest& request,
    const char* programPath, toolkit::Application::NoDisplay noDisplay)
{
    const toolkit::Application application(programPath, 1, {}, noDisplay);
    return PlanHandle(nullptr).WriteChart(request);
}

} // namespace window
