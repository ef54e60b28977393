#include "plan_window/spur_chart_traces.h"

#include "plan_window/chart_colours.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <set>
#include <span>
#include <tuple>

namespace plan_window {

namespace {

// The strokes, in TraceLook's order.
constexpr LookStroke Strokes[] = {
    { 56, 1.0, 1.5, Qt::SolidLine, 0 }, // Full
    { 22, 0.6, 1.0, Qt::SolidLine, 0.45 }, // Light
    { 0, 1.0, 1.0, Qt::DashLine, 0.5 }, // Faint
};

// The products that forbid some value in view, by pair and image.
using ProductKey = std::tuple<int, int, bool>;
ProductKey KeyOf(const analysis::ForbiddingProduct& p)
{
    return { p.m, p.n, p.image };
}

std::set<ProductKey> ForbiddingInView(const analysis::Plan& plan, const ChartView& view)
{
    std::set<ProductKey> found;
    for (const analysis::ForbiddenRange& range : plan.forbidden) {
        if (analysis::ToDouble(range.to) < view.x.low
            || analysis::ToDouble(range.from) > view.x.high)
            continue;
        for (const analysis::ForbiddingProduct& product : range.products)
            found.insert(KeyOf(product));
    }
    return found;
}

TraceLook Look(const analysis::SpurTrace& trace, const std::set<ProductKey>& forbidding)
{
    if (!trace.counts)
        return TraceLook::Faint;
    if (trace.product.order > LightAboveOrder && !forbidding.contains(KeyOf(trace.product)))
        return TraceLook::Light;
    return TraceLook::Full;
}

QColor BaseColour(const analysis::SpurChart& chart, const analysis::ForbiddingProduct& product)
{
    return chart.rated ? BandOf(product.rejectionDb).colour : OrderColour(product.order);
}

// Whether any of the trace lies in the view: at order 25 most traces run far above it, and
// leaving them out spares the painter its clipping.
bool InView(const analysis::SpurTrace& trace, const ChartView& view)
{
    const double from = trace.slope * view.x.low;
    const double to = trace.slope * view.x.high;
    const double lowest = std::min(from, to) + trace.offset.low;
    const double highest = std::max(from, to) + trace.offset.high;
    return highest >= view.y.low && lowest <= view.y.high;
}

// A trace as it is painted.
struct DrawnTrace {
    analysis::SpurTrace trace;
    TraceLook look;
    QRgb colour;
    friend bool operator==(const DrawnTrace&, const DrawnTrace&) = default;
};

// The traces in view in the order they are painted: the faint ones first, then the light ones,
// each by order from the highest, so that the strong low orders lie on top.
std::vector<DrawnTrace> DrawnTraces(const analysis::SpurChart& chart, const ChartView& view)
{
    const std::set<ProductKey> forbidding = ForbiddingInView(chart.plan, view);
    std::vector<DrawnTrace> drawn;
    for (const analysis::SpurTrace& trace : chart.traces) {
        if (InView(trace, view))
            drawn.push_back(
                { trace, Look(trace, forbidding), BaseColour(chart, trace.product).rgb() });
    }
    std::ranges::stable_sort(drawn, [](const DrawnTrace& a, const DrawnTrace& b) {
        return std::tuple(a.look, -a.trace.product.order, a.colour)
            < std::tuple(b.look, -b.trace.product.order, b.colour);
    });
    return drawn;
}

// Traces of one look and colour in one fill and one batch of lines: where strips overlap, each
// pixel is blended once, which keeps a plan at order 25 quick to repaint.
void PaintBatch(QPainter& painter, const ChartMapping& mapping, const analysis::SpurChart& chart,
    std::span<const DrawnTrace> batch)
{
    const LookStroke& stroke = StrokeOf(batch.front().look);
    const QColor colour = Lightened(QColor(batch.front().colour), stroke.towardsWhite);
    QPainterPath strips;
    strips.setFillRule(Qt::WindingFill);
    QList<QLineF> edges; // of strips
    QList<QLineF> lines; // traces that are lines
    for (const DrawnTrace& drawn : batch) {
        const analysis::SpurTrace& trace = drawn.trace;
        const bool line = trace.offset.low == trace.offset.high;
        if (!line && stroke.stripAlpha > 0) {
            const std::vector<ChartPoint> corners
                = ClippedStrip(trace.slope, trace.offset, chart.searched, mapping.View());
            if (corners.size() >= 3)
                strips.addPolygon(OnDevice(mapping, corners));
        }
        for (double offset : { trace.offset.low, trace.offset.high }) {
            const std::vector<ChartPoint> ends
                = ClippedStrip(trace.slope, { offset, offset }, chart.searched, mapping.View());
            if (ends.size() == 2)
                (line ? lines : edges)
                    .append(QLineF(OnDevice(mapping, ends[0]), OnDevice(mapping, ends[1])));
            if (line)
                break;
        }
    }
    if (!strips.isEmpty()) {
        QColor fill = colour;
        fill.setAlpha(stroke.stripAlpha);
        // The fills without antialiasing, which is many times quicker for hundreds of strips;
        // their antialiased edges are drawn over them.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillPath(strips, fill);
        painter.setRenderHint(QPainter::Antialiasing, true);
    }
    painter.setPen(QPen(colour, stroke.edgeWidth, stroke.pen));
    painter.drawLines(edges);
    painter.setPen(QPen(colour, stroke.lineWidth, stroke.pen));
    painter.drawLines(lines);
}

void PaintDrawn(QPainter& painter, const ChartMapping& mapping, const analysis::SpurChart& chart,
    const std::vector<DrawnTrace>& drawn)
{
    for (auto from = drawn.begin(); from != drawn.end();) {
        const auto to = std::find_if(from, drawn.end(), [&](const DrawnTrace& d) {
            return d.look != from->look || d.colour != from->colour
                || d.trace.product.order != from->trace.product.order;
        });
        PaintBatch(painter, mapping, chart, std::span(from, to));
        from = to;
    }
}

} // namespace

const LookStroke& StrokeOf(TraceLook look)
{
    return Strokes[static_cast<int>(look)];
}

TraceLook LookOf(
    const analysis::SpurChart& chart, const analysis::SpurTrace& trace, const ChartView& view)
{
    return Look(trace, ForbiddingInView(chart.plan, view));
}

QPointF OnDevice(const ChartMapping& mapping, ChartPoint point)
{
    return QPointF(mapping.XToDevice(point.x), mapping.YToDevice(point.y));
}

QPolygonF OnDevice(const ChartMapping& mapping, const std::vector<ChartPoint>& points)
{
    QPolygonF polygon;
    for (const ChartPoint& point : points)
        polygon << OnDevice(mapping, point);
    return polygon;
}

void PaintTraces(QPainter& painter, const ChartMapping& mapping, const analysis::SpurChart& chart)
{
    PaintDrawn(painter, mapping, chart, DrawnTraces(chart, mapping.View()));
}

struct TraceLayer::Kept {
    std::vector<DrawnTrace> drawn;
    ChartView view {};
    QRectF plot;
    double ratio = 0;
    QImage image;
};

TraceLayer::TraceLayer()
    : kept_(std::make_unique<Kept>())
{
}

TraceLayer::~TraceLayer() = default;

const QImage& TraceImage(TraceLayer& layer, const ChartMapping& mapping,
    const analysis::SpurChart& chart, QSizeF size, double ratio)
{
    TraceLayer::Kept& kept = layer.Get();
    std::vector<DrawnTrace> drawn = DrawnTraces(chart, mapping.View());
    const PlotArea& area = mapping.Plot();
    const QRectF plot(area.left, area.top, area.width, area.height);
    const QSize pixels = size.toSize() * ratio;
    if (!kept.image.isNull() && kept.image.size() == pixels && kept.ratio == ratio
        && kept.view == mapping.View() && kept.plot == plot && kept.drawn == drawn)
        return kept.image;
    kept.image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    kept.image.setDevicePixelRatio(ratio);
    kept.image.fill(Qt::transparent);
    QPainter painter(&kept.image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setClipRect(plot);
    PaintDrawn(painter, mapping, chart, drawn);
    kept.drawn = std::move(drawn);
    kept.view = mapping.View();
    kept.plot = plot;
    kept.ratio = ratio;
    return kept.image;
}

} // namespace plan_window
