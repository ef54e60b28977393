// What the program and the plan module share: the planning window, its spur chart and the chart
// files live in a library that the program loads on first use, so that neither they nor Qt SVG
// cost its start-up anything. The module gives its entry points as one table; the program reaches
// them only through window::PlanHandle. No Qt header is needed here.
#pragma once

#include "analysis/frequency_plan.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

class QWidget;

namespace plan_window {

// A chart file of a question: PNG, SVG or PDF by the path's extension, width x height pixels.
struct ChartRequest {
    analysis::PlanQuestion question;
    std::string path;
    int width;
    int height;
};

// Puts the pair of inputs that a value picked in the planning window makes, each as a plain
// decimal text, into the main window's fields of F1 and F2.
using InputSender = std::function<void(const std::string& f1, const std::string& f2)>;

// The module could not be loaded, with the reason.
struct ModuleNotLoaded {
    std::string reason;
};

// Why no chart file was written: the planner refused the question, the file could not be written
// (the reason, in English as the command line prints it), or the module was not there.
using ChartFailure = std::variant<analysis::PlanRefusal, std::string, ModuleNotLoaded>;

struct PlanEntries {
    // Builds the planning window into `window` on its first opening, gives it the main window's
    // F1 and F2 and brings it to the front; the values chosen in it go to `sender`.
    void (*openWindow)(
        std::unique_ptr<QWidget>& window, double f1, double f2, const InputSender& sender);
    // Writes the chart file, whole or not at all. Needs a QGuiApplication, which the offscreen
    // platform gives without a display.
    std::optional<ChartFailure> (*writeChart)(const ChartRequest& request);
};

} // namespace plan_window

inline constexpr const char* QuirnaxPlanModule = "libquirnax_plan.so";

// The module's one exported function: its entries.
extern "C" const plan_window::PlanEntries* QuirnaxPlanEntries();
inline constexpr const char* QuirnaxPlanEntriesSymbol = "QuirnaxPlanEntries";
