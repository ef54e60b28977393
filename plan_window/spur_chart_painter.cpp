#include "plan_window/spur_chart_painter.h"

#include "analysis/numbers.h"
#include "plan_window/chart_colours.h"
#include "plan_window/plan_texts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <span>
#include <tuple>
#include <vector>

namespace plan_window {

namespace {

// The colours and strokes of the chart; the chart's own colours are chart_colours.h's.
const QColor Background(255, 255, 255);
const QColor GridColour(228, 228, 228);
const QColor FrameColour(64, 64, 64);
const QColor TextColour(32, 32, 32);
const QColor CursorColour(0, 0, 0);
constexpr double ChannelEdgeWidth = 1.5;
constexpr double WantedWidth = 1.5;
constexpr double CursorWidth = 1.5;

// The strokes of a trace by its look: strip fill alpha, strip edges' and lines' widths, the pen's
// dashes and how far the colour is taken towards white.
struct LookStroke {
    int stripAlpha;
    double edgeWidth;
    double lineWidth;
    Qt::PenStyle pen;
    double towardsWhite;
};
constexpr LookStroke Strokes[] = {
    { 56, 1.0, 1.5, Qt::SolidLine, 0 }, // Full
    { 22, 0.6, 1.0, Qt::SolidLine, 0.45 }, // Light
    { 0, 1.0, 1.0, Qt::DashLine, 0.5 }, // Faint
};
// Above this order a product is drawn light where it forbids nothing in view.
constexpr int LightAboveOrder = 9;

const LookStroke& StrokeOf(TraceLook look)
{
    return Strokes[static_cast<int>(look)];
}

// The room around the plot, in device units.
constexpr double LeftRoom = 74;
constexpr double RightRoom = 18;
constexpr double BottomRoom = 56;
constexpr double LegendMargin = 10;
constexpr double LegendLine = 18;
constexpr double LegendGap = 14;
constexpr double Swatch = 12;
constexpr double TickLength = 9;
// Below the plot: the free ranges' marks, then the bar of the wanted product's reach, then the
// ticks' labels.
constexpr double FreeMarkTop = 1;
constexpr double FreeMarkHeight = 6;
constexpr double WantedBarTop = 8;
constexpr double WantedBarHeight = 4;
constexpr double WantedWholeMinimum = 3;
constexpr double TickTextTop = 14;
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

// The legend's entries: what colours the traces (the orders present, or the rejection bands),
// then the channel, the wanted products and the two kinds of range.
enum class SwatchKind { None, Box, Line, ThinLine, Dashed };
struct LegendEntry {
    QColor colour;
    QString text;
    SwatchKind swatch;
};

std::vector<LegendEntry> TraceEntries(const analysis::SpurChart& chart)
{
    std::vector<LegendEntry> entries;
    bool light = false;
    bool faint = false;
    for (const analysis::SpurTrace& trace : chart.traces) {
        light = light || trace.product.order > LightAboveOrder;
        faint = faint || !trace.counts;
    }
    if (chart.rated) {
        entries.push_back({ TextColour, QStringLiteral("Unterdrückung"), SwatchKind::None });
        std::vector<const RejectionBand*> present;
        for (const analysis::SpurTrace& trace : chart.traces)
            present.push_back(&BandOf(trace.product.rejectionDb));
        for (const RejectionBand* band : { &RejectionBands()[0], &RejectionBands()[1],
                 &RejectionBands()[2], &RejectionBands()[3], &UnknownRejection() }) {
            if (std::ranges::find(present, band) != present.end())
                entries.push_back({ band->colour, band->text, SwatchKind::Box });
        }
    } else {
        entries.push_back({ TextColour, QStringLiteral("Ordnung"), SwatchKind::None });
        std::set<int> orders;
        for (const analysis::SpurTrace& trace : chart.traces)
            orders.insert(trace.product.order);
        for (int order : orders)
            entries.push_back({ OrderColour(order), QString::number(order), SwatchKind::Box });
    }
    if (light)
        entries.push_back({ Lightened(TextColour, StrokeOf(TraceLook::Light).towardsWhite),
            QStringLiteral("dünn: Ordnung > %1, sperrt nichts im Bild").arg(LightAboveOrder),
            SwatchKind::ThinLine });
    if (faint && chart.thresholdDb)
        entries.push_back({ Lightened(TextColour, StrokeOf(TraceLook::Faint).towardsWhite),
            QStringLiteral("≥ %1 dB: zählt nicht").arg(PlainMhz(*chart.thresholdDb)),
            SwatchKind::Dashed });
    return entries;
}

std::vector<LegendEntry> LegendEntries(const analysis::SpurChart& chart)
{
    std::vector<LegendEntry> entries = TraceEntries(chart);
    if (chart.channelSlope == 0)
        entries.push_back({ ChannelFill, QStringLiteral("Nutzkanal"), SwatchKind::Box });
    else
        entries.push_back(
            { ChannelEdge, QStringLiteral("ZF-Durchlass (erwünscht)"), SwatchKind::Line });
    if (!chart.wantedReach.empty()) {
        QStringList products;
        bool whole = false;
        bool reach = false;
        for (const analysis::WantedReach& wanted : chart.wantedReach) {
            products << WantedProductText(wanted.product);
            whole = whole || !wanted.whole.empty();
            reach = reach || !wanted.reach.empty();
        }
        const QString other = SearchedName(chart.search == analysis::SearchedInput::F1
                ? analysis::SearchedInput::F2
                : analysis::SearchedInput::F1);
        entries.push_back(
            { WantedColour, QStringLiteral("erwünscht: ") + products.join(QStringLiteral(", ")),
                SwatchKind::Dashed });
        if (reach)
            entries.push_back(
                { WantedPartly, other + QStringLiteral(" teils im Kanal"), SwatchKind::Box });
        if (whole)
            entries.push_back(
                { WantedColour, other + QStringLiteral(" ganz im Kanal"), SwatchKind::Box });
    }
    entries.push_back({ ForbiddenShade, QStringLiteral("gesperrt"), SwatchKind::Box });
    entries.push_back({ FreeMark, QStringLiteral("frei"), SwatchKind::Box });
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
        const double entryWidth = (entry.swatch != SwatchKind::None ? Swatch + 4 : 0)
            + metrics.horizontalAdvance(entry.text);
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

// An x range as device columns, at least `least` units wide so that a single value shows.
std::pair<double, double> Columns(
    const ChartMapping& mapping, double from, double to, double least = 1)
{
    double left = mapping.XToDevice(from);
    double right = mapping.XToDevice(to);
    if (right - left < least) {
        const double middle = (left + right) / 2;
        left = middle - least / 2;
        right = middle + least / 2;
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

// In whole columns without antialiasing: at order 25 there are hundreds of ranges, and blending
// their antialiased edges took longer than the rest of the chart.
void PaintForbidden(QPainter& painter, const ChartMapping& mapping, const analysis::Plan& plan)
{
    const PlotArea& plot = mapping.Plot();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const analysis::ForbiddenRange& range : plan.forbidden) {
        const auto [left, right]
            = Columns(mapping, analysis::ToDouble(range.from), analysis::ToDouble(range.to));
        painter.fillRect(QRectF(left, plot.top, right - left, plot.height), ForbiddenShade);
    }
    painter.restore();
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

void PaintTraces(QPainter& painter, const ChartMapping& mapping, const analysis::SpurChart& chart,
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

// The wanted products' strips, hatched and with dashed edges, over everything else in the plot.
void PaintWanted(QPainter& painter, const ChartMapping& mapping, const analysis::SpurChart& chart)
{
    painter.setBrush(QBrush(WantedColour, Qt::BDiagPattern));
    for (const analysis::SpurTrace& trace : chart.wanted) {
        if (trace.offset.low != trace.offset.high) {
            const std::vector<ChartPoint> corners
                = ClippedStrip(trace.slope, trace.offset, chart.searched, mapping.View());
            if (corners.size() >= 3) {
                // The hatching unsmoothed: smoothing a pattern over a large strip is slow.
                painter.setRenderHint(QPainter::Antialiasing, false);
                painter.setPen(Qt::NoPen);
                painter.drawPolygon(OnDevice(mapping, corners));
                painter.setRenderHint(QPainter::Antialiasing, true);
            }
        }
        painter.setPen(QPen(WantedColour, WantedWidth, Qt::DashLine));
        for (double offset : { trace.offset.low, trace.offset.high })
            PaintLine(painter, mapping, trace.slope, offset, chart.searched);
    }
    painter.setBrush(Qt::NoBrush);
}

void PaintCursor(
    QPainter& painter, const ChartMapping& mapping, const analysis::SpurChart& chart, double cursor)
{
    const PlotArea& plot = mapping.Plot();
    const double column = mapping.XToDevice(cursor);
    if (column < plot.left || column > plot.left + plot.width)
        return;
    painter.setPen(QPen(CursorColour, CursorWidth, Qt::DashLine));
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

// Below the plot: the free ranges, and under them where a wanted product carries some of the
// other input into the channel, and where all of it, at least a few units wide (often a point).
void PaintMarks(QPainter& painter, const ChartMapping& mapping, const analysis::SpurChart& chart)
{
    const PlotArea& plot = mapping.Plot();
    const double bottom = plot.top + plot.height;
    painter.save();
    painter.setClipRect(
        QRectF(plot.left, plot.top, plot.width, plot.height + WantedBarTop + WantedBarHeight));
    for (const analysis::FreeRange& range : chart.plan.free) {
        const auto [left, right]
            = Columns(mapping, analysis::ToDouble(range.from), analysis::ToDouble(range.to));
        painter.fillRect(
            QRectF(left, bottom + FreeMarkTop, right - left, FreeMarkHeight), FreeMark);
    }
    for (const analysis::WantedReach& wanted : chart.wantedReach) {
        for (const MhzRange& range : wanted.reach) {
            const auto [left, right] = Columns(mapping, range.low, range.high);
            painter.fillRect(
                QRectF(left, bottom + WantedBarTop, right - left, WantedBarHeight), WantedPartly);
        }
        for (const MhzRange& range : wanted.whole) {
            const auto [left, right] = Columns(mapping, range.low, range.high, WantedWholeMinimum);
            painter.fillRect(
                QRectF(left, bottom + WantedBarTop, right - left, WantedBarHeight), WantedColour);
        }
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
        painter.drawText(QRectF(column - 60, bottom + TickTextTop, 120, metrics.height()),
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
    painter.drawText(QRectF(plot.left, bottom + TickTextTop + metrics.height() + 3, plot.width,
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
        const QRectF swatch(corner.x(), corner.y() + (LegendLine - Swatch) / 2 - 2, Swatch, Swatch);
        const QLineF across(
            swatch.left(), swatch.center().y(), swatch.right(), swatch.center().y());
        switch (entry.swatch) {
        case SwatchKind::None:
            break;
        case SwatchKind::Box:
            painter.fillRect(swatch, Background);
            painter.fillRect(swatch, entry.colour);
            break;
        case SwatchKind::Line:
            painter.setPen(QPen(entry.colour, ChannelEdgeWidth));
            painter.drawLine(across);
            break;
        case SwatchKind::ThinLine:
            painter.setPen(QPen(entry.colour, StrokeOf(TraceLook::Light).lineWidth));
            painter.drawLine(across);
            break;
        case SwatchKind::Dashed:
            painter.setPen(QPen(entry.colour, WantedWidth, Qt::DashLine));
            painter.drawLine(across);
            break;
        }
        if (entry.swatch != SwatchKind::None)
            corner.rx() += Swatch + 4;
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

// The chart without a title, its traces from the layer where one is given.
void PaintChart(QPainter& painter, QSizeF size, const analysis::SpurChart& chart,
    const ChartScene& scene, const QImage* traceLayer)
{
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
    if (traceLayer)
        painter.drawImage(PlotRect(plot), *traceLayer,
            QRectF(PlotRect(plot).topLeft() * traceLayer->devicePixelRatio(),
                PlotRect(plot).size() * traceLayer->devicePixelRatio()));
    else
        PaintTraces(painter, mapping, chart, DrawnTraces(chart, scene.view));
    PaintChannelEdges(painter, mapping, chart);
    PaintWanted(painter, mapping, chart);
    painter.restore();
    PaintMarks(painter, mapping, chart);
    PaintAxes(painter, mapping, chart, xTicks, yTicks);
    if (scene.cursor)
        PaintCursor(painter, mapping, chart, *scene.cursor);
    PaintLegend(painter, chart, size.width());
    painter.restore();
}

// The title line where the scene has one, then the chart below it, painted by paint(size, scene).
template <typename Paint>
void PaintTitled(QPainter& painter, QSizeF size, const ChartScene& scene, Paint paint)
{
    if (scene.title.isEmpty()) {
        paint(size, scene);
        return;
    }
    painter.save();
    painter.fillRect(QRectF(0, 0, size.width(), TitleHeight), Background);
    PaintTitle(painter, scene.title, size.width());
    // A whole number of pixels down, so that the chart's pixels are those without a title.
    painter.translate(0, TitleHeight);
    ChartScene untitled = scene;
    untitled.title.clear();
    paint(QSizeF(size.width(), std::max(1.0, size.height() - TitleHeight)), untitled);
    painter.restore();
}

} // namespace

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

namespace {

// The traces of a chart of this size on a transparent raster, repainted only where what it shows
// has changed. Blended over the rest it gives the pixels that painting them there would.
const QImage& TraceImage(TraceLayer::Kept& kept, const analysis::SpurChart& chart,
    const ChartScene& scene, QSizeF size, double ratio)
{
    const ChartMapping mapping(scene.view, PlotAreaOf(chart, size));
    std::vector<DrawnTrace> drawn = DrawnTraces(chart, scene.view);
    const QRectF plot = PlotRect(mapping.Plot());
    const QSize pixels = size.toSize() * ratio;
    if (!kept.image.isNull() && kept.image.size() == pixels && kept.ratio == ratio
        && kept.view == scene.view && kept.plot == plot && kept.drawn == drawn)
        return kept.image;
    kept.image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    kept.image.setDevicePixelRatio(ratio);
    kept.image.fill(Qt::transparent);
    QPainter painter(&kept.image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setClipRect(plot);
    PaintTraces(painter, mapping, chart, drawn);
    kept.drawn = std::move(drawn);
    kept.view = scene.view;
    kept.plot = plot;
    kept.ratio = ratio;
    return kept.image;
}

} // namespace

PlotArea PlotAreaOf(const analysis::SpurChart& chart, QSizeF size)
{
    const double top = PlaceLegend(LegendEntries(chart), size.width()).height + 6;
    return { LeftRoom, top, std::max(1.0, size.width() - LeftRoom - RightRoom),
        std::max(1.0, size.height() - top - BottomRoom) };
}

TraceLook LookOf(
    const analysis::SpurChart& chart, const analysis::SpurTrace& trace, const ChartView& view)
{
    return Look(trace, ForbiddingInView(chart.plan, view));
}

void PaintSpurChart(
    QPainter& painter, QSizeF size, const analysis::SpurChart& chart, const ChartScene& scene)
{
    PaintTitled(painter, size, scene, [&](QSizeF chartSize, const ChartScene& untitled) {
        PaintChart(painter, chartSize, chart, untitled, nullptr);
    });
}

QImage SpurChartImage(const analysis::SpurChart& chart, const ChartScene& scene, QSize size,
    double devicePixelRatio, TraceLayer* layer)
{
    // Opaque, so that the window copies it to the screen without blending.
    QImage image(size * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Background);
    TraceLayer once;
    TraceLayer& traces = layer ? *layer : once;
    QPainter painter(&image);
    PaintTitled(painter, QSizeF(size), scene, [&](QSizeF chartSize, const ChartScene& untitled) {
        PaintChart(painter, chartSize, chart, untitled,
            &TraceImage(traces.Get(), chart, untitled, chartSize, devicePixelRatio));
    });
    return image;
}

} // namespace plan_window
