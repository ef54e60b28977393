// The planner's two worked examples as spur charts, and pixels of a painted chart found by their
// values in MHz, for the tests of the chart's painter, its files and the planning window.
#pragma once

#include "analysis/spur_chart.h"
#include "plan_window/spur_chart_painter.h"
#include "tests/support/plan_examples.h"
#include "tests/widget/toolkit_test_helpers.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>
#include <variant>

namespace plan_chart_testing {

using support::ConverterExample;
using support::ReceiverExample;

using analysis::PlanQuestion;

inline analysis::SpurChart ChartOf(const PlanQuestion& question)
{
    return std::get<analysis::SpurChart>(analysis::SpurChartOf(question));
}

// The pixel of a chart picture at the values x and y in MHz.
inline QColor PixelAt(const QImage& image, const analysis::SpurChart& chart,
    const plan_window::ChartView& view, double x, double y)
{
    const plan_window::ChartMapping mapping(
        view, plan_window::PlotAreaOf(chart, image.deviceIndependentSize()));
    return image.pixelColor(
        static_cast<int>(mapping.XToDevice(x)), static_cast<int>(mapping.YToDevice(y)));
}

// The kinds of colour the chart paints, told apart loosely enough for antialiased edges.
inline bool IsWhite(const QColor& c)
{
    return c.red() == 255 && c.green() == 255 && c.blue() == 255;
}
inline bool IsReddish(const QColor& c)
{
    return c.red() > c.green() + 20 && c.red() > c.blue() + 20;
}
inline bool IsGreen(const QColor& c)
{
    return c.green() > c.red() + 60 && c.green() > c.blue() + 40;
}
inline bool IsGrey(const QColor& c)
{
    return std::abs(c.red() - c.green()) < 8 && std::abs(c.green() - c.blue()) < 8 && c.red() < 235;
}

} // namespace plan_chart_testing
