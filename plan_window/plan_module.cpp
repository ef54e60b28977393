#include "plan_window/plan_module.h"

#include "plan_window/main_window_link.h"
#include "plan_window/spur_chart_file.h"

extern "C" bool QuirnaxWriteSpurChart(
    const plan_window::ChartRequest& request, plan_window::ChartFailure* failure)
{
    const auto written = plan_window::WriteSpurChart(request.question,
        QString::fromStdString(request.path), QSize(request.width, request.height));
    if (!written)
        return true;
    if (const auto* refusal = std::get_if<analysis::PlanRefusal>(&*written))
        *failure = *refusal;
    else
        *failure = std::get<std::string>(*written);
    return false;
}

extern "C" void QuirnaxOpenPlanWindow(
    std::unique_ptr<QWidget>& window, double f1, double f2, const plan_window::InputSender& sender)
{
    plan_window::OpenPlanWindow(window, f1, f2, sender);
}
