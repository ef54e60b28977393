// The program's one way into the plan module: it loads the module on first use, holds the
// planning window that the module builds, opens it with the main window's inputs and hands the
// values chosen in it to the sender; it also has the module write a spur chart file.
#pragma once

#include "plan_window/plan_module.h"

#include <memory>
#include <optional>
#include <string>

namespace window {

class PlanHandle {
public:
    // The entries are looked up in the plan module on first use unless given (the tests give
    // those linked into them).
    explicit PlanHandle(
        plan_window::InputSender sender, const plan_window::PlanEntries* entries = nullptr);
    ~PlanHandle();
    PlanHandle(const PlanHandle&) = delete;
    PlanHandle& operator=(const PlanHandle&) = delete;

    // Shows the planning window with F1 and F2, built on its first opening; the reason where the
    // module cannot be loaded.
    std::optional<std::string> Open(double f1, double f2);
    // Writes the chart file through the module, whole or not at all.
    std::optional<plan_window::ChartFailure> WriteChart(const plan_window::ChartRequest& request);

private:
    // The module's entries, loaded where not yet; the reason where they cannot be.
    std::optional<std::string> Load();

    plan_window::InputSender sender_;
    const plan_window::PlanEntries* entries_;
    std::unique_ptr<QWidget> window_;
};

} // namespace window
