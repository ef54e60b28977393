// The arithmetic of a spur chart on a surface, free of Qt: the part of the chart shown, its zoom
// and pan, the place of the plot and the mapping of MHz onto it, the axis ticks at 1-2-5 steps,
// and traces clipped to the view. What is painted with it is spur_chart_painter's.
#pragma once

#include "analysis/spur_chart.h"

#include <optional>
#include <utility>
#include <vector>

namespace plan_window {

using analysis::MhzRange;

// The part of the chart shown: x the searched value, y the products' frequency, in MHz.
struct ChartView {
    MhzRange x;
    MhzRange y;
    friend bool operator==(const ChartView&, const ChartView&) = default;
};

// The searched range with a little room on each side, and y from 0 to half as much again as the
// channel reaches over it.
ChartView WholeView(const analysis::SpurChart& chart);

// x narrowed by factor (wider below 1) around the value at, which stays where it is; y stays.
// Never narrower than 10^-6 MHz nor wider than 10^7 MHz.
ChartView ZoomedX(const ChartView& view, double factor, double at);
// The same for y, which stays at or above 0.
ChartView ZoomedY(const ChartView& view, double factor, double at);
// Moved by dx and dy MHz; y stays at or above 0.
ChartView Panned(const ChartView& view, double dx, double dy);

// A rectangle of a paint device, y downwards.
struct PlotArea {
    double left;
    double top;
    double width;
    double height;
};

// The view placed on a plot area: MHz to device units and back.
class ChartMapping {
public:
    ChartMapping(const ChartView& view, const PlotArea& plot)
        : view_(view)
        , plot_(plot)
    {
    }
    const ChartView& View() const { return view_; }
    const PlotArea& Plot() const { return plot_; }
    double XToDevice(double x) const;
    double YToDevice(double y) const;
    double XFromDevice(double column) const;
    double YFromDevice(double row) const;
    // MHz in one device unit.
    double XPerDevice() const { return (view_.x.high - view_.x.low) / plot_.width; }
    double YPerDevice() const { return (view_.y.high - view_.y.low) / plot_.height; }

private:
    ChartView view_;
    PlotArea plot_;
};

// The multiples of a step of 1, 2 or 5 times a power of ten that lie in the range, the step the
// smallest that gives at most `most` of them; with the decimals the step needs.
struct AxisTicks {
    double step;
    int decimals;
    std::vector<double> values;
};
AxisTicks TicksOf(MhzRange range, int most);

struct ChartPoint {
    double x;
    double y;
};

// The values slope * x + offset over xs, such as a trace or the channel, where they lie in the view
// and at or above 0: for a strip the corners of a convex polygon, for a line (the offset's ends
// equal) its two ends; empty where nothing of it shows.
std::vector<ChartPoint> ClippedStrip(
    double slope, MhzRange offset, MhzRange xs, const ChartView& view);

// The segment from a to b in the view, or nothing.
std::optional<std::pair<ChartPoint, ChartPoint>> ClippedSegment(
    ChartPoint a, ChartPoint b, const ChartView& view);

} // namespace plan_window
