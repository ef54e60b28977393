// The planning window opened from the main window: built on its first opening only, given the
// main window's F1 and F2 at each opening, and sending the values chosen in it to the main
// window, whose field then runs its analysis.
#pragma once

#include "plan_window/plan_window.h"

#include <QWidget>
#include <memory>

namespace plan_window {

// Builds the planning window into `window` if it is not built yet, gives it F1 and F2 and brings
// it to the front.
void OpenPlanWindow(
    std::unique_ptr<QWidget>& window, double f1, double f2, const PlanWindow::InputSender& sender);

} // namespace plan_window
