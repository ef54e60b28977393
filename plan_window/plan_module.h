// The entry points of the plan module: the planning window, its spur chart and the chart files
// live in a library that the program loads on first use, so that neither they nor Qt SVG cost
// its start-up anything. The program finds them with toolkit::ModuleFunction.
#pragma once

#include "analysis/frequency_plan.h"

#include <string>
#include <variant>

namespace plan_window {

using PlanQuestion = std::variant<analysis::ConverterQuestion, analysis::ReceiverIfQuestion>;

// A chart file of a question: PNG, SVG or PDF by the path's extension, width x height pixels.
struct ChartRequest {
    PlanQuestion question;
    std::string path;
    int width;
    int height;
};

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
