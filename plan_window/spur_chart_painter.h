// Paints a spur chart with QPainter, antialiased, into an area of any paint device: the forbidden
// ranges shaded, the channel, the traces (spur_chart_traces.h) with a legend, the wanted
// products dashed, the free ranges and where a wanted product reaches the channel along the x
// axis, the cursor and readable axes. The window's chart and the chart files are painted by this
// one code; what the chart holds is analysis/spur_chart.h's, its colours chart_colours.h's.
#pragma once

#include "analysis/spur_chart.h"
#include "plan_window/chart_view.h"
#include "plan_window/spur_chart_traces.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

class QPainter;

namespace plan_window {

// What a picture of a chart shows besides the chart: its part, the cursor, a value of x, and a
// title line above the chart where one is given (the files' question).
struct ChartScene {
    ChartView view;
    std::optional<double> cursor;
    QString title {};
};

// The height of the title line; the chart below it is the chart without a title at the size less
// this height.
inline constexpr int TitleHeight = 24;

// Where the plot lies in an area of this size at the painter's origin, with room for the legend
// above and the axes' labels and the free ranges' marks beside and below it.
PlotArea PlotAreaOf(const analysis::SpurChart& chart, QSizeF size);

// Paints the chart into the area of this size from the painter's origin, in its units, below the
// scene's title if it has one.
void PaintSpurChart(
    QPainter& painter, QSizeF size, const analysis::SpurChart& chart, const ChartScene& scene);

// The chart on a raster of size times the device pixel ratio: what the window shows and a PNG file
// holds, the same with or without a kept layer.
QImage SpurChartImage(const analysis::SpurChart& chart, const ChartScene& scene, QSize size,
    double devicePixelRatio = 1, TraceLayer* layer = nullptr);

} // namespace plan_window
