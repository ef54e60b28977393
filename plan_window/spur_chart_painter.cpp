/*
 * Paints a spur chart, whether for the window, a PNG raster or an SVG or PDF device, through
 * PaintTitled, which draws an optional title line and then hands PaintChart the area below it.
 * PaintChart derives the plot's rectangle from the legend's height and asks for ticks to suit its
 * size. It then paints in a fixed order: grid, forbidden ranges, channel area, traces, channel
 * edges and wanted strips, all clipped to the plot, and after them the marks, axes, cursor and
 * legend. LegendEntries and PlaceLegend run both in PlotAreaOf and in PaintLegend, so the room
 * left above the plot is exactly the room the legend takes. SpurChartImage takes the traces from a
 * TraceLayer image, while PaintSpurChart paints them straight onto the painter.
 */
#include "plan_window/spur_chart_painter.h"

#include "analysis/numbers.h"
#include "plan_window/chart_colours.h"
#include "plan_window/plan_texts.h"
#include "plan_window/spur_chart_traces.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QStringList>
#include <algorithm>
#include <set>
#include <vector>

namespace plan_window {

namespace {

// The colours and strokes of the chart; the chart's own colours are chart_colours.h's.
const QColor Background(255, 255, 255);
const QColor GridColour(228, 228, 228);
const QColor FrameColour(64, 64, 64);
const QColor TextColour(32, 32, 32);
const QColor CursorColour(0, 0, 0);
// These widths are shared with PaintLegend's swatches, so a legend line is exactly as thick as the
// line it names.
constexpr double ChannelEdgeWidth = 1.5;
constexpr double WantedWidth = 1.5;
constexpr double CursorWidth = 1.5;

// The room around the plot, in device units.
constexpr double LeftRoom = 74;
constexpr double RightRoom = 18;
// This room must hold everything PaintAxes puts below the plot: the tick marks, the tick labels
// from TickTextTop down, and the axis title under them.
constexpr double BottomRoom = 56;
// This is the legend's inset from the picture's edges, and also the title's inset in PaintTitle.
constexpr double LegendMargin = 10;
// Each legend row is this high; PlaceLegend adds one row's height for every line the entries wrap
// onto.
constexpr double LegendLine = 18;
constexpr double LegendGap = 14;
// A swatch's side; PlaceLegend and PaintLegend both count the swatch plus a gap of 4 before the
// entry's text.
constexpr double Swatch = 12;
constexpr double TickLength = 9;
// Below the plot: the free ranges' marks, then the bar of the wanted product's reach, then the
// ticks' labels.
constexpr double FreeMarkTop = 1;
constexpr double FreeMarkHeight = 6;
// The bar starts just under the free marks (1 + 6 + 1). PaintMarks clips at 8 + 4 = 12 below the
// plot, which stays above the tick labels at 14.
constexpr double WantedBarTop = 8;
constexpr double WantedBarHeight = 4;
// A range where all of the other input falls into the channel is often a single value; Columns
// widens it to this many units so it stays visible.
constexpr double WantedWholeMinimum = 3;
constexpr double TickTextTop = 14;
// The least room between two labelled ticks of x.
constexpr double XTickPixels = 70;

// TextPixels is used for the legend, title, cursor label and axis titles; TickTextPixels only for
// the tick labels.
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

// The legend's entries: what colours the traces (the orders present, or the rejection bands),
// then the channel, the wanted products and the two kinds of range.
enum class SwatchKind { None, Box, Line, ThinLine, Dashed };
struct LegendEntry {
    QColor colour;
    QString text;
    SwatchKind swatch;
};

// Builds a heading, then one box per colour the traces use, then optional entries for thin and
// faint traces. The legend is built from the whole chart, never from the view.
std::vector<LegendEntry> TraceEntries(const analysis::SpurChart& chart)
{
    std::vector<LegendEntry> entries;
    bool light = false;
    bool faint = false;
    for (const analysis::SpurTrace& trace : chart.traces) {
        // These flags are taken over all traces rather than those in view. The legend, and with it
        // the plot's top in PlotAreaOf, therefore depends only on the chart.
        light = light || trace.product.order > LightAboveOrder;
        faint = faint || !trace.counts;
    }
    if (chart.rated) {
        entries.push_back({ TextColour, QStringLiteral("Unterdrückung"), SwatchKind::None });
        std::vector<const RejectionBand*> present;
        for (const analysis::SpurTrace& trace : chart.traces)
            present.push_back(&BandOf(trace.product.rejectionDb));
        // Bands are listed in this fixed order, each once at most, whatever order the traces come
        // in.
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
        // The set yields each order once, in ascending order. Traces of orders 3, 1, 3 and 5 give
        // entries 1, 3 and 5.
        for (int order : orders)
            entries.push_back({ OrderColour(order), QString::number(order), SwatchKind::Box });
    }
    if (light)
        entries.push_back({ Lightened(TextColour, StrokeOf(TraceLook::Light).towardsWhite),
            QStringLiteral("dünn: Ordnung > %1, sperrt nichts im Bild").arg(LightAboveOrder),
            SwatchKind::ThinLine });
    // The faint entry prints the threshold, so without thresholdDb no such entry appears even when
    // some traces do not count.
    if (faint && chart.thresholdDb)
        entries.push_back({ Lightened(TextColour, StrokeOf(TraceLook::Faint).towardsWhite),
            QStringLiteral("≥ %1 dB: zählt nicht").arg(PlainMhz(*chart.thresholdDb)),
            SwatchKind::Dashed });
    return entries;
}

// This list is both measured by PlotAreaOf and painted by PaintLegend, so adding an entry here can
// move the plot's top down.
std::vector<LegendEntry> LegendEntries(const analysis::SpurChart& chart)
{
    std::vector<LegendEntry> entries = TraceEntries(chart);
    // PaintChannel always fills and PaintChannelEdges always strokes the channel. With slope 0 the
    // legend names the fill as a box; any other slope names the edge colour as a line.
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
        // Names the input that is not searched: F1 gives F2, and every other value gives F1.
        const QString other = SearchedName(chart.search == analysis::SearchedInput::F1
                ? analysis::SearchedInput::F2
                : analysis::SearchedInput::F1);
        entries.push_back(
            { WantedColour, QStringLiteral("erwünscht: ") + products.join(QStringLiteral(", ")),
                SwatchKind::Dashed });
        // These entries appear only when some wanted product has such ranges, matching the bars
        // PaintMarks draws.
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

// Wraps entries greedily across the width. The test on corner.x() keeps the first entry of a line
// on that line even when it is wider than the width. Example: at width 300, three entries 120 wide
// go at x 10 and 144; the third would end at 278 + 120 > 290, so it wraps to y 28, giving a height
// of 46.
LegendPlaces PlaceLegend(const std::vector<LegendEntry>& entries, double width)
{
    const QFontMetricsF metrics(ChartFont(TextPixels));
    // The height starts at one row plus the margin, even when there are no entries.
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

// An x range as device columns, at least `least` units wide so that a single value shows.
std::pair<double, double> Columns(
    const ChartMapping& mapping, double from, double to, double least = 1)
{
    double left = mapping.XToDevice(from);
    double right = mapping.XToDevice(to);
    // Example: a range from 100 to 100 MHz maps to a single column c and becomes [c − 0.5, c +
    // 0.5]; with least 3 it becomes [c − 1.5, c + 1.5].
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
    // A strip whose offset is a single value clips to the line's two ends within xs and the view;
    // any other count means nothing of it is in view.
    const std::vector<ChartPoint> ends
        = ClippedStrip(slope, { offset, offset }, xs, mapping.View());
    if (ends.size() == 2)
        painter.drawLine(OnDevice(mapping, ends[0]), OnDevice(mapping, ends[1]));
}

QString TickText(double value, int decimals)
{
    // Every label on an axis uses that axis's decimals from TicksOf, so all of them show the same
    // number of digits.
    return QString::fromStdString(analysis::FormatFixed(value, 0, decimals));
}

// Painted first and under everything else, inside the plot clip that PaintChart sets.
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
    // The save and restore confine the antialiasing switch to this function; the layers after it
    // are smoothed again.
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
    // Fewer than three corners enclose no area within the view.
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

// The wanted products' strips, hatched and with dashed edges, over everything else in the plot.
void PaintWanted(QPainter& painter, const ChartMapping& mapping, const analysis::SpurChart& chart)
{
    painter.setBrush(QBrush(WantedColour, Qt::BDiagPattern));
    for (const analysis::SpurTrace& trace : chart.wanted) {
        // A product whose offset range is a single value is only a line, so it gets no hatching
        // and its two dashed lines coincide.
        if (trace.offset.low != trace.offset.high) {
            const std::vector<ChartPoint> corners
                = ClippedStrip(trace.slope, trace.offset, chart.searched, mapping.View());
            if (corners.size() >= 3) {
                // The hatching unsmoothed: smoothing a pattern over a large strip is slow.
                painter.setRenderHint(QPainter::Antialiasing, false);
                painter.setPen(Qt::NoPen);
                painter.drawPolygon(OnDevice(mapping, corners));
                // Turned back on because PaintChart paints everything else antialiased.
                painter.setRenderHint(QPainter::Antialiasing, true);
            }
        }
        painter.setPen(QPen(WantedColour, WantedWidth, Qt::DashLine));
        for (double offset : { trace.offset.low, trace.offset.high })
            PaintLine(painter, mapping, trace.slope, offset, chart.searched);
    }
    // The hatched brush is cleared so that later fills and rectangles do not pick it up.
    painter.setBrush(Qt::NoBrush);
}

void PaintCursor(
    QPainter& painter, const ChartMapping& mapping, const analysis::SpurChart& chart, double cursor)
{
    const PlotArea& plot = mapping.Plot();
    const double column = mapping.XToDevice(cursor);
    // A cursor outside the view leaves no line and no label.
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
    // The white is slightly transparent, so what lies under the label is dimmed rather than
    // hidden.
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
    // The clip spans the plot's width and reaches down to the bar's bottom, so ranges beyond the
    // view or widened by Columns stay out of the side rooms and the tick labels.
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
        // Whole ranges are drawn after the partial ones, so where both fall on the same columns,
        // the whole colour lies on top.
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
    // The frame is drawn after the clipped layers, over their edges.
    painter.drawRect(PlotRect(plot));

    painter.setFont(ChartFont(TickTextPixels));
    const QFontMetricsF metrics(painter.font());
    for (double x : xTicks.values) {
        const double column = mapping.XToDevice(x);
        painter.setPen(QPen(FrameColour, 1));
        painter.drawLine(QPointF(column, bottom), QPointF(column, bottom + TickLength));
        painter.setPen(TextColour);
        // Each label gets a box 120 wide centred on its tick; a longer label would spill out of
        // it.
        painter.drawText(QRectF(column - 60, bottom + TickTextTop, 120, metrics.height()),
            Qt::AlignHCenter | Qt::AlignTop, TickText(x, xTicks.decimals));
    }
    for (double y : yTicks.values) {
        const double row = mapping.YToDevice(y);
        painter.setPen(QPen(FrameColour, 1));
        painter.drawLine(QPointF(plot.left - 5, row), QPointF(plot.left, row));
        painter.setPen(TextColour);
        // Each y label is right-aligned to end 8 units left of the plot and vertically centred on
        // its row.
        painter.drawText(QRectF(0, row - metrics.height() / 2, plot.left - 8, metrics.height()),
            Qt::AlignRight | Qt::AlignVCenter, TickText(y, yTicks.decimals));
    }

    painter.setFont(ChartFont(TextPixels));
    painter.setPen(TextColour);
    const QFontMetricsF titleMetrics(painter.font());
    // The x axis title sits 3 units under the tick labels' line.
    painter.drawText(QRectF(plot.left, bottom + TickTextTop + metrics.height() + 3, plot.width,
                         titleMetrics.height()),
        Qt::AlignHCenter | Qt::AlignTop, SearchedName(chart.search) + QStringLiteral(" in MHz"));
    painter.save();
    // The origin moves to x 4 at the plot's middle height, and the −90° turn makes the text read
    // upwards, centred on that middle.
    painter.translate(4, plot.top + plot.height / 2);
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height / 2, 0, plot.height, titleMetrics.height()),
        Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Mischprodukt in MHz"));
    painter.restore();
}

void PaintLegend(QPainter& painter, const analysis::SpurChart& chart, double width)
{
    const std::vector<LegendEntry> entries = LegendEntries(chart);
    // Uses the same width PlotAreaOf measured with, so the rows fall where the room above the plot
    // was left.
    const LegendPlaces places = PlaceLegend(entries, width);
    painter.setFont(ChartFont(TextPixels));
    const QFontMetricsF metrics(painter.font());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LegendEntry& entry = entries[i];
        QPointF corner = places.corners[i];
        // The swatch is centred in its row, then raised 2 units.
        const QRectF swatch(corner.x(), corner.y() + (LegendLine - Swatch) / 2 - 2, Swatch, Swatch);
        const QLineF across(
            swatch.left(), swatch.center().y(), swatch.right(), swatch.center().y());
        switch (entry.swatch) {
        case SwatchKind::None:
            break;
        case SwatchKind::Box:
            // White goes down first, so a colour with alpha shows in its box as it would over the
            // chart's background.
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
    // At least 1 wide, so a picture narrower than twice the margin still gets a valid rectangle.
    const QRectF line(LegendMargin, 0, std::max(1.0, width - 2 * LegendMargin), TitleHeight);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetricsF(font).elidedText(title, Qt::ElideRight, line.width()));
    painter.restore();
}

// The chart without a title, its traces from the layer where one is given.
void PaintChart(QPainter& painter, QSizeF size, const analysis::SpurChart& chart,
    const ChartScene& scene, const QImage* traceLayer)
{
    // The outer save and restore keep this function's render hints, fonts and pens from leaking to
    // the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(QRectF(QPointF(0, 0), size), Background);
    // The scene's view is mapped onto the plot area that PlotAreaOf finds for this size.
    const ChartMapping mapping(scene.view, PlotAreaOf(chart, size));
    const PlotArea& plot = mapping.Plot();
    const QFontMetricsF tickMetrics(ChartFont(TickTextPixels));
    const AxisTicks xTicks = TicksOf(scene.view.x, std::max(2, int(plot.width / XTickPixels)));
    // Asks for one y tick per 2.5 tick-label heights, and at least 2. A line height of 14 and a
    // plot 700 high ask for 20.
    const AxisTicks yTicks
        = TicksOf(scene.view.y, std::max(2, int(plot.height / (tickMetrics.height() * 2.5))));

    painter.save();
    // Everything up to the restore is clipped to the plot. The order puts forbidden shading under
    // the channel, the channel under the traces, and the edges and wanted strips above them.
    painter.setClipRect(PlotRect(plot));
    PaintGrid(painter, mapping, xTicks, yTicks);
    PaintForbidden(painter, mapping, chart.plan);
    PaintChannel(painter, mapping, chart);
    if (traceLayer)
        painter.drawImage(PlotRect(plot), *traceLayer,
            QRectF(PlotRect(plot).topLeft() * traceLayer->devicePixelRatio(),
                PlotRect(plot).size() * traceLayer->devicePixelRatio()));
    else
        PaintTraces(painter, mapping, chart);
    PaintChannelEdges(painter, mapping, chart);
    PaintWanted(painter, mapping, chart);
    painter.restore();
    // The marks lie below the plot, outside the clip just restored, so PaintMarks sets its own
    // clip.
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
    // Without a title, the chart takes the whole area.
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

// The plot starts 6 units under the legend. At 1280 × 800 with a one-row legend of height 28, the
// top is 34, the width is 1188 and the height is 800 − 34 − 56 = 710.
PlotArea PlotAreaOf(const analysis::SpurChart& chart, QSizeF size)
{
    const double top = PlaceLegend(LegendEntries(chart), size.width()).height + 6;
    return { LeftRoom, top, std::max(1.0, size.width() - LeftRoom - RightRoom),
        std::max(1.0, size.height() - top - BottomRoom) };
}

void PaintSpurChart(
    QPainter& painter, QSizeF size, const analysis::SpurChart& chart, const ChartScene& scene)
{
    // No trace layer is used here, so the traces are painted straight onto the painter's device.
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
    // Without a caller's layer, a fresh one serves this call only. A kept layer lets TraceImage
    // return its image unchanged when the traces, view, plot and ratio match.
    TraceLayer& traces = layer ? *layer : once;
    QPainter painter(&image);
    PaintTitled(painter, QSizeF(size), scene, [&](QSizeF chartSize, const ChartScene& untitled) {
        PaintChart(painter, chartSize, chart, untitled,
            &TraceImage(traces, ChartMapping(untitled.view, PlotAreaOf(chart, chartSize)), chart,
                chartSize, devicePixelRatio));
    });
    return image;
}

} // namespace plan_window
