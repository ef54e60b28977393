// The spur chart of a planner's question written into a file: PNG, SVG or PDF by the file's
// extension, whole or not at all. Needs a QGuiApplication, which Qt's offscreen platform gives
// without a display; reading a command line and wording a refusal are left to the callers.
#pragma once

#include "analysis/frequency_plan.h"
#include "analysis/spur_chart.h"
#include "plan_window/spur_chart_painter.h"

#include <QSize>
#include <QString>
#include <optional>
#include <string>
#include <variant>

namespace plan_window {

inline constexpr QSize DefaultChartSize(1280, 800);

// Why a chart file was not written: the planner refused the question, or the file could not be
// written, with the reason in English as the command line prints it.
using ChartFileFailure = std::variant<analysis::PlanRefusal, std::string>;

// The title line of a chart file: the command line that asks the question again.
QString ChartTitle(const analysis::PlanQuestion& question);

// Writes the chart of the question at this size in pixels (a point of a PDF is 4/3 of them), the
// whole searched range in view, with the cursor at a value of the searched frequency if given, and
// its ChartTitle above it, which is also the SVG's and the PDF's document title.
// Nothing where it was written; the target is left as it was otherwise.
std::optional<ChartFileFailure> WriteSpurChart(const analysis::PlanQuestion& question,
    const QString& path, QSize size = DefaultChartSize,
    std::optional<double> cursor = std::nullopt);

// The same for a chart already made, in the scene given. A PNG file holds exactly the pixels of
// SpurChartImage at this size.
std::optional<std::string> WriteSpurChart(
    const analysis::SpurChart& chart, const ChartScene& scene, const QString& path, QSize size);

} // namespace plan_window
