// The window program: the main window on the desktop until it is closed, and the pictures it
// draws on Qt's offscreen platform for the command line, which reports how they went: the main
// window's (--export) and the planning window's spur chart (--chart).
#pragma once

#include "plan_window/plan_module.h"
#include "toolkit/application.h"
#include "window/tquirb.h"

#include <optional>
#include <string>

namespace window {

// Shows the main window with these start texts and processes user events until it is closed;
// returns the exit code.
int RunWindow(
    const StartTexts& start, const char* programPath, toolkit::Application::NoDisplay noDisplay);

// The main window with these inputs at the device pixel ratio `scale`, shown as on the screen, its
// picture written to path whole or not at all; the reason where it was not.
std::optional<std::string> ExportPicture(const StartTexts& inputs, const std::string& path,
    int scale, const char* programPath, toolkit::Application::NoDisplay noDisplay);

// The spur chart of the request, written by the plan module.
std::optional<plan_window::ChartFailure> WriteChart(const plan_window::ChartRequest& request,
    const char* programPath, toolkit::Application::NoDisplay noDisplay);

} // namespace window
