#include "plan_window/spur_chart_painter.h"

#include "analysis/numbers.h"
#include "plan_window/plan_texts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace plan_window {

namespace {

// The colours and strokes of the chart.
const QColor Background(255, 255, 255);
const QColor GridColour(228, 228, 228);
const QColor FrameColour(64, 64, 64);
const QColor TextColour(32, 32, 32);
const QColor ForbiddenShade(220, 50, 47, 46);
const QColor FreeMark(34, 150, 60);
const QColor ChannelFill(110, 110, 110, 72);
const QColor ChannelEdge(40, 40, 40);
constexpr double ChannelEdgeWidth = 1.5;
// The low orders, which matter most, in colours far from the channel's grey and the free ranges'
// green; higher orders a golden angle apart on the colour wheel.
const QColor LowOrderColours[]
    = { QColor(31, 119, 180), QColor(214, 39, 40), QColor(255, 127, 14), QColor(148, 103, 189),
          QColor(23, 190, 207), QColor(140, 86, 75), QColor(227, 119, 194), QColor(188, 189, 34) };
const QColor CursorColour(0, 0, 0);
constexpr int StripAlpha = 56;
constexpr double LineWidth = 1.5;
constexpr double EdgeWidth = 1.0;

// The room around the plot, in device units.
constexpr double LeftRoom = 74;
constexpr double RightRoom = 18;
constexpr double BottomRoom = 52;
constexpr double LegendMargin = 10;
constexpr double LegendLine = 18;
constexpr double LegendGap = 14;
constexpr double Swatch = 12;
constexpr double FreeMarkHeight = 6;
constexpr double TickLength = 9;
// The least room between two labelled ticks of x.
constexpr double XTickPixels = 70;

constexpr int TextPixels = 12;
constexpr int TickTextPixels = 11;

QFont ChartFont(int pixels)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setStyleHint(QFont::SansSerif);
    // Every property is this font's own: a painter otherwise takes those left unset (the weight,
    // antialiasing, hinting) from the application's font, which the main window makes a bold
    // unsmoothed one, and the window's chart would differ from the file's.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

// The legend's entries: the orders present, then the channel and the two kinds of range.
struct LegendEntry {
    QColor colour;
    QString text;
    bool swatch;
};

std::vector<LegendEntry> LegendEntries(const analysis::SpurChart& chart)
{
    std::vector<LegendEntry> entries { { TextColour, QStringLiteral("Ordnung"), false } };
    std::set<int> orders;
    for (const analysis::SpurTrace& trace : chart.traces)
        orders.insert(trace.product.order);
    for (int order : orders)
        entries.push_back({ OrderColour(order), QString::number(order), true });
    entries.push_back({ ChannelFill, QStringLiteral("Nutzkanal"), true });
    entries.push_back({ ForbiddenShade, QStringLiteral("gesperrt"), true });
    entries.push_back({ FreeMark, QStringLiteral("frei"), true });
    return entries;
}

// Each entry's top left corner, flowing in lines across the width; and the height they take.
struct LegendPlaces {
    std::vector<QPointF> corners;
    double height;
};

LegendPlaces PlaceLegend(const std::vector<LegendEntry>& entries, double width)
{
    const QFontMetricsF metrics(ChartFont(TextPixels));
    LegendPlaces places { {}, LegendMargin + LegendLine };
    QPointF corner(LegendMargin, LegendMargin);
    for (const LegendEntry& entry : entries) {
        const double entryWidth
            = (entry.swatch ? Swatch + 4 : 0) + metrics.horizontalAdvance(entry.text);
        if (corner.x() > LegendMargin && corner.x() + entryWidth > width - LegendMargin) {
            corner = QPointF(LegendMargin, corner.y() + LegendLine);
            places.height += LegendLine;
        }
        places.corners.push_back(corner);
        corner.rx() += entryWidth + LegendGap;
    }
    return places;
}

QRectF PlotRect(const PlotArea& plot)
{
    return QRectF(plot.left, plot.top, plot.width, plot.height);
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

// An x range as device columns, at least one unit wide so that a single value shows.
std::pair<double, double> Columns(const ChartMapping& mapping, double from, double to)
{
    double left = mapping.XToDevice(from);
    double right = mapping.XToDevice(to);
    if (right - left < 1) {
        const double middle = (left + right) / 2;
        left = middle - 0.5;
        right = middle + 0.5;
    }
    return { left, right };
}

// The line slope * x + offset over xs, with the painter's pen.
void PaintLine(
    QPainter& painter, const ChartMapping& mapping, double slope, double offset, MhzRange xs)
{
    const std::vector<ChartPoint> ends
        = ClippedStrip(slope, { offset, offset }, xs, mapping.View());
    if (ends.size() == 2)
        painter.drawLine(OnDevice(mapping, ends[0]), OnDevice(mapping, ends[1]));
}

QString TickText(double value, int decimals)
{
    return QString::fromStdString(analysis::FormatFixed(value, 0, decimals));
}

void PaintGrid(QPainter& painter, const ChartMapping& mapping, const AxisTicks& xTicks,
    const AxisTicks& yTicks)
{
    const PlotArea& plot = mapping.Plot();
    painter.setPen(QPen(GridColour, 1));
    for (double x : xTicks.values) {
        const double column = mapping.XToDevice(x);
        painter.drawLine(QPointF(column, plot.top), QPointF(column, plot.top + plot.height));
    }
    for (double y : yTicks.values) {
        const double row = mapping.YToDevice(y);
        painter.drawLine(QPointF(plot.left, row), QPointF(plot.left + plot.width, row));
    }
}

void PaintForbidden(QPainter& painter, const ChartMapping& mapping, const analysis::Plan& plan)
{
    const PlotArea& plot = mapping.Plot();
    for (const analysis::ForbiddenRange& range : plan.forbidden) {
        const auto [left, right]
            = Columns(mapping, analysis::ToDouble(range.from), analysis::ToDouble(range.to));
        painter.fillRect(QRectF(left, plot.top, right - left, plot.height), ForbiddenShade);
    }
}

// The channel's area under the traces, its edges over them so that they stay in sight.
void PaintChannel(QPainter& painter, const ChartMapping& mapping, const analysis::SpurChart& chart)
{
    const std::vector<ChartPoint> points
        = ClippedStrip(chart.channelSlope, chart.channel, chart.searched, mapping.View());
    if (points.size() < 3)
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(ChannelFill);
    painter.drawPolygon(OnDevice(mapping, points));
}

void PaintChannelEdges(
    QPainter& painter, const ChartMapping& mapping, const analysis::SpurChart& chart)
{
    painter.setPen(QPen(ChannelEdge, ChannelEdgeWidth));
    for (double offset : { chart.channel.low, chart.channel.high })
        PaintLine(painter, mapping, chart.channelSlope, offset, chart.searched);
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

// The traces of one order in one fill and one batch of lines: where strips overlap, each pixel
// is blended once, which keeps a plan at order 25 quick to repaint.
void PaintOrder(QPainter& painter, const ChartMapping& mapping, const analysis::SpurChart& chart,
    const std::vector<const analysis::SpurTrace*>& traces)
{
    const QColor colour = OrderColour(traces.front()->product.order);
    QPainterPath strips;
    strips.setFillRule(Qt::WindingFill);
    QList<QLineF> edges; // of strips
    QList<QLineF> lines; // traces that are lines
    for (const analysis::SpurTrace* trace : traces) {
        const bool line = trace->offset.low == trace->offset.high;
        if (!line) {
            const std::vector<ChartPoint> corners
                = ClippedStrip(trace->slope, trace->offset, chart.searched, mapping.View());
            if (corners.size() >= 3)
                strips.addPolygon(OnDevice(mapping, corners));
        }
        for (double offset : { trace->offset.low, trace->offset.high }) {
            const std::vector<ChartPoint> ends
                = ClippedStrip(trace->slope, { offset, offset }, chart.searched, mapping.View());
            if (ends.size() == 2)
                (line ? lines : edges)
                    .append(QLineF(OnDevice(mapping, ends[0]), OnDevice(mapping, ends[1])));
            if (line)
                break;
        }
    }
    if (!strips.isEmpty()) {
        QColor fill = colour;
        fill.setAlpha(StripAlpha);
        // The fills without antialiasing, which is many times quicker for hundreds of strips;
        // their antialiased edges are drawn over them.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillPath(strips, fill);
        painter.setRenderHint(QPainter::Antialiasing, true);
    }
    painter.setPen(QPen(colour, EdgeWidth));
    painter.drawLines(edges);
    painter.setPen(QPen(colour, LineWidth));
    painter.drawLines(lines);
}

// The higher orders first, so that the strong low orders lie on top.
void PaintTraces(QPainter& painter, const ChartMapping& mapping, const analysis::SpurChart& chart)
{
    std::map<int, std::vector<const analysis::SpurTrace*>, std::greater<>> byOrder;
    for (const analysis::SpurTrace& trace : chart.traces) {
        if (InView(trace, mapping.View()))
            byOrder[trace.product.order].push_back(&trace);
    }
    for (const auto& [order, traces] : byOrder)
        PaintOrder(painter, mapping, chart, traces);
}

void PaintCursor(
    QPainter& painter, const ChartMapping& mapping, const analysis::SpurChart& chart, double cursor)
{
    const PlotArea& plot = mapping.Plot();
    const double column = mapping.XToDevice(cursor);
    if (column < plot.left || column > plot.left + plot.width)
        return;
    painter.setPen(QPen(CursorColour, LineWidth, Qt::DashLine));
    painter.drawLine(QPointF(column, plot.top), QPointF(column, plot.top + plot.height));
    painter.setFont(ChartFont(TextPixels));
    const QString text = SearchedName(chart.search) + QStringLiteral(" = ") + PlainMhz(cursor)
        + QStringLiteral(" MHz");
    const QFontMetricsF metrics(painter.font());
    const double width = metrics.horizontalAdvance(text) + 8;
    // Right of the line, or left of it where the plot ends.
    const double left
        = column + 4 + width <= plot.left + plot.width ? column + 4 : column - 4 - width;
    const QRectF box(left, plot.top + 4, width, metrics.height() + 2);
    painter.fillRect(box, QColor(255, 255, 255, 220));
    painter.setPen(CursorColour);
    painter.drawText(box, Qt::AlignCenter, text);
}

void PaintFreeMarks(QPainter& painter, const ChartMapping& mapping, const analysis::Plan& plan)
{
    const PlotArea& plot = mapping.Plot();
    painter.save();
    painter.setClipRect(QRectF(plot.left, plot.top, plot.width, plot.height + FreeMarkHeight + 2));
    for (const analysis::FreeRange& range : plan.free) {
        const auto [left, right]
            = Columns(mapping, analysis::ToDouble(range.from), analysis::ToDouble(range.to));
        painter.fillRect(
            QRectF(left, plot.top + plot.height + 1, right - left, FreeMarkHeight), FreeMark);
    }
    painter.restore();
}

void PaintAxes(QPainter& painter, const ChartMapping& mapping, const analysis::SpurChart& chart,
    const AxisTicks& xTicks, const AxisTicks& yTicks)
{
    const PlotArea& plot = mapping.Plot();
    const double bottom = plot.top + plot.height;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(FrameColour, 1));
    painter.drawRect(PlotRect(plot));

    painter.setFont(ChartFont(TickTextPixels));
    const QFontMetricsF metrics(painter.font());
    for (double x : xTicks.values) {
        const double column = mapping.XToDevice(x);
        painter.setPen(QPen(FrameColour, 1));
        painter.drawLine(QPointF(column, bottom), QPointF(column, bottom + TickLength));
        painter.setPen(TextColour);
        painter.drawText(QRectF(column - 60, bottom + TickLength + 1, 120, metrics.height()),
            Qt::AlignHCenter | Qt::AlignTop, TickText(x, xTicks.decimals));
    }
    for (double y : yTicks.values) {
        const double row = mapping.YToDevice(y);
        painter.setPen(QPen(FrameColour, 1));
        painter.drawLine(QPointF(plot.left - 5, row), QPointF(plot.left, row));
        painter.setPen(TextColour);
        painter.drawText(QRectF(0, row - metrics.height() / 2, plot.left - 8, metrics.height()),
            Qt::AlignRight | Qt::AlignVCenter, TickText(y, yTicks.decimals));
    }

    painter.setFont(ChartFont(TextPixels));
    painter.setPen(TextColour);
    const QFontMetricsF titleMetrics(painter.font());
    painter.drawText(QRectF(plot.left, bottom + TickLength + metrics.height() + 4, plot.width,
                         titleMetrics.height()),
        Qt::AlignHCenter | Qt::AlignTop, SearchedName(chart.search) + QStringLiteral(" in MHz"));
    painter.save();
    painter.translate(4, plot.top + plot.height / 2);
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height / 2, 0, plot.height, titleMetrics.height()),
        Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Mischprodukt in MHz"));
    painter.restore();
}

void PaintLegend(QPainter& painter, const analysis::SpurChart& chart, double width)
{
    const std::vector<LegendEntry> entries = LegendEntries(chart);
    const LegendPlaces places = PlaceLegend(entries, width);
    painter.setFont(ChartFont(TextPixels));
    const QFontMetricsF metrics(painter.font());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LegendEntry& entry = entries[i];
        QPointF corner = places.corners[i];
        if (entry.swatch) {
            const QRectF swatch(
                corner.x(), corner.y() + (LegendLine - Swatch) / 2 - 2, Swatch, Swatch);
            painter.fillRect(swatch, Background);
            painter.fillRect(swatch, entry.colour);
            corner.rx() += Swatch + 4;
        }
        painter.setPen(TextColour);
        painter.drawText(
            QRectF(corner, QSizeF(metrics.horizontalAdvance(entry.text) + 2, LegendLine - 4)),
            Qt::AlignLeft | Qt::AlignVCenter, entry.text);
    }
}

// The title on one line, cut with an ellipsis where it is wider than the picture.
void PaintTitle(QPainter& painter, const QString& title, double width)
{
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QFont font = ChartFont(TextPixels);
    painter.setFont(font);
    painter.setPen(TextColour);
    const QRectF line(LegendMargin, 0, std::max(1.0, width - 2 * LegendMargin), TitleHeight);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetricsF(font).elidedText(title, Qt::ElideRight, line.width()));
    painter.restore();
}

} // namespace

PlotArea PlotAreaOf(const analysis::SpurChart& chart, QSizeF size)
{
    const double top = PlaceLegend(LegendEntries(chart), size.width()).height + 6;
    return { LeftRoom, top, std::max(1.0, size.width() - LeftRoom - RightRoom),
        std::max(1.0, size.height() - top - BottomRoom) };
}

QColor OrderColour(int order)
{
    if (order >= 1 && order <= static_cast<int>(std::size(LowOrderColours)))
        return LowOrderColours[order - 1];
    const int hue = static_cast<int>(std::fmod(order * 137.508, 360.0));
    return QColor::fromHsv(hue, 200, 170);
}

void PaintSpurChart(
    QPainter& painter, QSizeF size, const analysis::SpurChart& chart, const ChartScene& scene)
{
    if (!scene.title.isEmpty()) {
        painter.save();
        painter.fillRect(QRectF(0, 0, size.width(), TitleHeight), Background);
        PaintTitle(painter, scene.title, size.width());
        // A whole number of pixels down, so that the chart's pixels are those without a title.
        painter.translate(0, TitleHeight);
        ChartScene untitled = scene;
        untitled.title.clear();
        PaintSpurChart(painter, QSizeF(size.width(), std::max(1.0, size.height() - TitleHeight)),
            chart, untitled);
        painter.restore();
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(QRectF(QPointF(0, 0), size), Background);
    const ChartMapping mapping(scene.view, PlotAreaOf(chart, size));
    const PlotArea& plot = mapping.Plot();
    const QFontMetricsF tickMetrics(ChartFont(TickTextPixels));
    const AxisTicks xTicks = TicksOf(scene.view.x, std::max(2, int(plot.width / XTickPixels)));
    const AxisTicks yTicks
        = TicksOf(scene.view.y, std::max(2, int(plot.height / (tickMetrics.height() * 2.5))));

    painter.save();
    painter.setClipRect(PlotRect(plot));
    PaintGrid(painter, mapping, xTicks, yTicks);
    PaintForbidden(painter, mapping, chart.plan);
    PaintChannel(painter, mapping, chart);
    PaintTraces(painter, mapping, chart);
    PaintChannelEdges(painter, mapping, chart);
    painter.restore();
    PaintFreeMarks(painter, mapping, chart.plan);
    PaintAxes(painter, mapping, chart, xTicks, yTicks);
    if (scene.cursor)
        PaintCursor(painter, mapping, chart, *scene.cursor);
    PaintLegend(painter, chart, size.width());
    painter.restore();
}

QImage SpurChartImage(
    const analysis::SpurChart& chart, const ChartScene& scene, QSize size, double devicePixelRatio)
{
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Background);
    QPainter painter(&image);
    PaintSpurChart(painter, QSizeF(size), chart, scene);
    return image;
}

} // namespace plan_window
