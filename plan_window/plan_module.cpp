/*
 * Fills the module's table of entry points and exports it through the one C-linkage function that
 * the program looks up by name. OpenWindow builds the planning window into the caller's pointer on
 * first use, and WriteChart turns the chart writer's failure into the shared ChartFailure.
 */
#include "plan_window/plan_module.h"

#include "plan_window/plan_window.h"
#include "plan_window/spur_chart_file.h"

namespace plan_window {

namespace {

void OpenWindow(std::unique_ptr<QWidget>& window, double f1, double f2, const InputSender& sender)
{
    if (!window)
        window = std::make_unique<PlanWindow>(sender);
    auto& plan = static_cast<PlanWindow&>(*window);
    plan.SetMainInputs(f1, f2);
    plan.Present();
}

std::optional<ChartFailure> WriteChart(const ChartRequest& request)
{
    const auto failure = WriteSpurChart(request.question, QString::fromStdString(request.path),
        QSize(request.width, request.height));
    if (!failure)
        return std::nullopt;
    // Each alternative of the writer's failure becomes the same alternative of ChartFailure.
    return std::visit([](const auto& reason) { return ChartFailure(reason); }, *failure);
}

const PlanEntries Entries { .openWindow = OpenWindow, .writeChart = WriteChart };

} // namespace

} // namespace plan_window

extern "C" const plan_window::PlanEntries* QuirnaxPlanEntries()
{
    return &plan_window::Entries;
}
