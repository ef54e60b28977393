// The entry points of the plan module: the planning window, its spur chart and the chart files
// live in a library that the program loads on first use, so that neither they nor Qt SVG cost
// its start-up anything. The program finds them with toolkit::ModuleFunction.
#pragma once

#include "analysis/frequency_plan.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace plan_window {

// A chart file of a question: PNG, SVG or PDF by the path's extension, width x height pixels.
struct ChartRequest {
    analysis::PlanQuestion question;
    std::string path;
    int width;
    int height;
};

// Sends a value chosen in the planning window to the main window's field of F1 or F2.
using InputSender = std::function<void(analysis::SearchedInput input, const std::string& text)>;

// Why no chart file was written: the planner refused the question, or the file could not be
// written, with the reason.
using ChartFailure = std::variant<std::monostate, analysis::PlanRefusal, std::string>;

} // namespace plan_window

inline constexpr const char* QuirnaxPlanModule = "libquirnax_plan.so";

// Writes the chart file, whole or not at all; false with the failure where it did not. Needs a
// QGuiApplication, which the offscreen platform gives without a display.
extern "C" bool QuirnaxWriteSpurChart(
    const plan_window::ChartRequest& request, plan_window::ChartFailure* failure);
inline constexpr const char* QuirnaxWriteSpurChartSymbol = "QuirnaxWriteSpurChart";

// Builds the planning window into `window` on its first opening, gives it the main window's F1 and
// F2 and brings it to the front; the values chosen in it go to `sender`.
extern "C" void QuirnaxOpenPlanWindow(
    std::unique_ptr<QWidget>& window, double f1, double f2, const plan_window::InputSender& sender);
inline constexpr const char* QuirnaxOpenPlanWindowSymbol = "QuirnaxOpenPlanWindow";
