/*
 * Creates the planning window on the first call only; every call then passes F1 and F2 and brings
 * the window forward.
 */
#include "plan_window/main_window_link.h"

namespace plan_window {

void OpenPlanWindow(
    std::unique_ptr<QWidget>& window, double f1, double f2, const PlanWindow::InputSender& sender)
{
    if (!window)
        window = std::make_unique<PlanWindow>(sender);
    auto& plan = static_cast<PlanWindow&>(*window);
    plan.SetMainInputs(f1, f2);
    plan.Present();
}

} // namespace plan_window
