/*
 * Computes the view of a spur chart as plain values. WholeView makes the starting view from the
 * searched range and the channel, and ZoomedX, ZoomedY and Panned each derive a new view from an
 * old one. ChartMapping converts between MHz and device units, TicksOf picks the axis labels, and
 * ClippedStrip and ClippedSegment cut traces to the visible box. No function keeps state, so they
 * can be called in any order. AboveZero keeps y ranges at or above 0, and DrawnBox's bottom never
 * goes below 0.
 */
#include "plan_window/chart_view.h"

#include <algorithm>
#include <cmath>

namespace plan_window {

namespace {

constexpr double NarrowestWidth = 1e-6;
constexpr double WidestWidth = 1e7;
// Room beside the searched range in the whole view, as a share of its width.
constexpr double SideRoom = 0.03;
// The whole view's top, as a multiple of the channel's highest value over the searched range.
constexpr double TopRoom = 1.5;

// Divides the width by factor, clamps it, and keeps at at the same share of the range. For
// example, with range 100..200, factor 2 and at 150, the share is 0.5 and the width 50, giving
// 125..175.
MhzRange Zoomed(MhzRange range, double factor, double at)
{
    const double width = std::clamp((range.high - range.low) / factor, NarrowestWidth, WidestWidth);
    // An empty range has no share to keep, so at goes to the middle, which also avoids dividing by
    // zero.
    const double share = range.high > range.low ? (at - range.low) / (range.high - range.low) : 0.5;
    const double low = at - share * width;
    return { low, low + width };
}

// Keeps y at or above 0, its height unchanged.
MhzRange AboveZero(MhzRange range)
{
    if (range.low >= 0)
        return range;
    // The range is shifted rather than cut, so -10..40 becomes 0..50.
    return { 0, range.high - range.low };
}

// The rectangle of the view that is drawn into: nothing below 0.
struct Box {
    double left;
    double right;
    double bottom;
    double top;
};

Box DrawnBox(const ChartView& view)
{
    // Only the bottom is raised to 0, so nothing below 0 is ever drawn, even when view.y starts
    // lower.
    return { view.x.low, view.x.high, std::max(0.0, view.y.low), view.y.high };
}

// Sutherland-Hodgman: the convex polygon cut by one side of the box after another.
std::vector<ChartPoint> Clipped(std::vector<ChartPoint> polygon, const Box& box)
{
    struct Side {
        double ChartPoint::*axis;
        double limit;
        bool keepAbove;
    };
    // Each side keeps the points on the box's side of its limit: left and bottom keep values at or
    // above, right and top keep values at or below.
    const Side sides[] = { { &ChartPoint::x, box.left, true }, { &ChartPoint::x, box.right, false },
        { &ChartPoint::y, box.bottom, true }, { &ChartPoint::y, box.top, false } };
    for (const Side& side : sides) {
        const auto inside = [&](const ChartPoint& p) {
            return side.keepAbove ? p.*side.axis >= side.limit : p.*side.axis <= side.limit;
        };
        std::vector<ChartPoint> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const ChartPoint& a = polygon[i];
            const ChartPoint& b = polygon[(i + 1) % polygon.size()];
            if (inside(a))
                kept.push_back(a);
            // Where an edge crosses the limit, the crossing point is added. The two ends lie on
            // opposite sides of the limit, so the divisor is never zero and t stays within 0..1.
            if (inside(a) != inside(b)) {
                const double t = (side.limit - a.*side.axis) / (b.*side.axis - a.*side.axis);
                kept.push_back({ a.x + t * (b.x - a.x), a.y + t * (b.y - a.y) });
            }
        }
        polygon = std::move(kept);
        // Once a side has cut everything away, the later sides have nothing left to cut.
        if (polygon.empty())
            break;
    }
    return polygon;
}

} // namespace

ChartView WholeView(const analysis::SpurChart& chart)
{
    const MhzRange searched = chart.searched;
    // A searched range of a single value still gets some room, so the view never has zero width.
    const double room = std::max((searched.high - searched.low) * SideRoom, NarrowestWidth);
    const double reach = std::max(analysis::ChannelAt(chart, searched.low).high,
        analysis::ChannelAt(chart, searched.high).high);
    // The height is at least 1 MHz, so a channel at 0 still gives a view with some height.
    return { { searched.low - room, searched.high + room }, { 0, std::max(reach * TopRoom, 1.0) } };
}

ChartView ZoomedX(const ChartView& view, double factor, double at)
{
    return { Zoomed(view.x, factor, at), view.y };
}

ChartView ZoomedY(const ChartView& view, double factor, double at)
{
    // The zoom may push low below 0, so AboveZero shifts the result back up without changing its
    // height.
    return { view.x, AboveZero(Zoomed(view.y, factor, at)) };
}

ChartView Panned(const ChartView& view, double dx, double dy)
{
    return { { view.x.low + dx, view.x.high + dx },
        AboveZero({ view.y.low + dy, view.y.high + dy }) };
}

double ChartMapping::XToDevice(double x) const
{
    return plot_.left + (x - view_.x.low) / XPerDevice();
}

double ChartMapping::YToDevice(double y) const
{
    // Device y grows downwards, so y is measured up from the plot's bottom edge.
    return plot_.top + plot_.height - (y - view_.y.low) / YPerDevice();
}

double ChartMapping::XFromDevice(double column) const
{
    return view_.x.low + (column - plot_.left) * XPerDevice();
}

double ChartMapping::YFromDevice(double row) const
{
    return view_.y.low + (plot_.top + plot_.height - row) * YPerDevice();
}

AxisTicks TicksOf(MhzRange range, int most)
{
    const double width = range.high - range.low;
    // The negated test also rejects a NaN width.
    if (!(width > 0) || !std::isfinite(width) || most < 1)
        return { 0, 0, {} };
    // For example, range 0..10 with most 5 gives power 1. Step 1 yields 11 ticks and step 2 yields
    // 6, so step 5 yields 0, 5 and 10. If no multiple fits, the step becomes 10 times the power.
    const double power = std::pow(10.0, std::floor(std::log10(width / most)));
    double step = 10 * power;
    for (double multiple : { 1.0, 2.0, 5.0 }) {
        if (std::floor(range.high / (multiple * power)) - std::ceil(range.low / (multiple * power))
                + 1
            <= most) {
            step = multiple * power;
            break;
        }
    }
    // For step 0.2, log10 is about -0.7 and its floor is -1, so one decimal. The 1e-9 stops a
    // log10 a hair below a whole number, as for 0.1, from adding a decimal.
    AxisTicks ticks { step, std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9))),
        {} };
    const double first = std::ceil(range.low / step);
    const double last = std::floor(range.high / step);
    for (double k = first; k <= last; ++k)
        ticks.values.push_back(k * step);
    return ticks;
}

std::vector<ChartPoint> ClippedStrip(
    double slope, MhzRange offset, MhzRange xs, const ChartView& view)
{
    const double from = std::max(xs.low, view.x.low);
    const double to = std::min(xs.high, view.x.high);
    if (from > to)
        return {};
    // Equal offset ends make a line, which is clipped as a segment because a polygon of zero
    // height would clip badly.
    if (offset.low == offset.high) {
        const auto segment = ClippedSegment(
            { from, slope * from + offset.low }, { to, slope * to + offset.low }, view);
        if (!segment)
            return {};
        return { segment->first, segment->second };
    }
    // The corners go along the low edge from left to right, then back along the high edge, so the
    // parallelogram stays convex for Clipped.
    return Clipped({ { from, slope * from + offset.low }, { to, slope * to + offset.low },
                       { to, slope * to + offset.high }, { from, slope * from + offset.high } },
        DrawnBox(view));
}

std::optional<std::pair<ChartPoint, ChartPoint>> ClippedSegment(
    ChartPoint a, ChartPoint b, const ChartView& view)
{
    // Liang-Barsky: the part t from enter to leave of a + t * (b - a).
    const Box box = DrawnBox(view);
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    double enter = 0;
    double leave = 1;
    // Each pair gives p, the direction towards one side, and q, the distance from a to that side's
    // limit.
    const std::pair<double, double> limits[] = { { -dx, a.x - box.left }, { dx, box.right - a.x },
        { -dy, a.y - box.bottom }, { dy, box.top - a.y } };
    for (const auto& [p, q] : limits) {
        // A segment parallel to this side lies wholly outside the box when q is negative.
        if (p == 0) {
            if (q < 0)
                return std::nullopt;
            continue;
        }
        const double t = q / p;
        // A negative p means the segment enters the box across this side, so the latest entry
        // wins. A positive p means it leaves, so the earliest exit wins.
        if (p < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    // An entry after the exit means the segment misses the box.
    if (enter > leave)
        return std::nullopt;
    return std::pair { ChartPoint { a.x + enter * dx, a.y + enter * dy },
        ChartPoint { a.x + leave * dx, a.y + leave * dy } };
}

} // namespace plan_window
