/*
 * Finds the plan module's entry table on first need and keeps it. Open and WriteChart both call
 * Load first, so whichever runs first does the lookup. The lookup takes the entries function from
 * the module by symbol, calls it and caches the table it returns. window_ goes to the module's
 * openWindow, which builds the planning window there on first opening.
 */
#include "window/plan_handle.h"

#include "toolkit/module_function.h"

#include <QWidget>

namespace window {

PlanHandle::PlanHandle(plan_window::InputSender sender, const plan_window::PlanEntries* entries)
    : sender_(std::move(sender))
    , entries_(entries)
{
}

PlanHandle::~PlanHandle() = default;

std::optional<std::string> PlanHandle::Load()
{
    // Entries given to the constructor, or from an earlier successful load, skip the lookup. A
    // failed lookup leaves entries_ null, so the next call tries again.
    if (entries_)
        return std::nullopt;
    std::string failure;
    const auto entries = reinterpret_cast<decltype(&QuirnaxPlanEntries)>(
        toolkit::ModuleFunction(QuirnaxPlanModule, QuirnaxPlanEntriesSymbol, &failure));
    if (!entries)
        return failure;
    entries_ = entries();
    return std::nullopt;
}

std::optional<std::string> PlanHandle::Open(double f1, double f2)
{
    if (auto failure = Load())
        return failure;
    entries_->openWindow(window_, f1, f2, sender_);
    return std::nullopt;
}

std::optional<plan_window::ChartFailure> PlanHandle::WriteChart(
    const plan_window::ChartRequest& request)
{
    if (auto failure = Load())
        return plan_window::ModuleNotLoaded { std::move(*failure) };
    return entries_->writeChart(request);
}

} // namespace window
