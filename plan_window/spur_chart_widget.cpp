/*
 * Keeps the spur chart as one image that Repaint rebuilds whenever the chart, cursor, view or size
 * changes; paintEvent only copies it. SetChart, SetCursor and SetView each change the stored chart
 * or scene and then repaint. Mapping joins the current view to the plot area, and the tooltip and
 * every mouse handler convert between pixels and chart values through it. A left press saves the
 * point and the view, moves beyond DragPixels pan from that saved view, a release without a drag
 * starts a single-shot timer that reports x, and a double click stops that timer and shows the
 * whole chart.
 */
#include "plan_window/spur_chart_widget.h"

#include "analysis/numbers.h"
#include "plan_window/plan_texts.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace plan_window {

namespace {

// How near the pointer a product counts as under it, in pixels.
constexpr double HitPixels = 4;
// A press that moves less than this is a click.
constexpr double DragPixels = 4;
// The zoom of one notch of the wheel (120 eighths of a degree).
constexpr double NotchZoom = 1.25;

// The decimals that show a step of this many MHz: 2 for 0.026 MHz, 0 from 1 MHz on.
int DecimalsFor(double step)
{
    // Zero, a negative step and NaN all fail this test and get no decimals.
    if (!(step > 0))
        return 0;
    // The offset keeps an exact power of ten at its own count even if log10 lands a hair off:
    // 0.026 gives 1.585, ceiling 2; 0.01 gives 2 minus 1e-9, ceiling 2; 1 gives a hair below 0,
    // ceiling 0. The result is held between 0 and 9.
    return std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 0, 9);
}

QString DecibelText(double db)
{
    // Six significant digits: 30 gives "30 dB" and 12.3456789 gives "12.3457 dB".
    return QString::number(db, 'g', 6) + QStringLiteral(" dB");
}

// Whether a new chart keeps the view: it searches the same range, and its channel still shows in
// the view, as after a change of the guard or the order, which should not undo a zoom.
bool KeepsView(
    const analysis::SpurChart& before, const analysis::SpurChart& chart, const ChartView& view)
{
    // All three fields must match the old chart, and the new channel's strip, clipped to the
    // searched range and the current view, must not be empty.
    return before.search == chart.search && before.searched == chart.searched
        && before.channelSlope == chart.channelSlope
        && !ClippedStrip(chart.channelSlope, chart.channel, chart.searched, view).empty();
}

} // namespace

SpurChartWidget::SpurChartWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("diagramm"));
    setAccessibleName(QStringLiteral("Störprodukt-Diagramm"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(360, 240);
    click_.setSingleShot(true);
    // The timer waits one double-click interval, so a second click can stop it in
    // mouseDoubleClickEvent before ValueClicked fires with the x that the release stored.
    click_.setInterval(QApplication::doubleClickInterval());
    connect(&click_, &QTimer::timeout, this, [this] { emit ValueClicked(clickedX_); });
}

void SpurChartWidget::SetChart(std::optional<analysis::SpurChart> chart, const QString& sentence)
{
    // KeepsView reads the old chart and the current view, so it must run before chart_ is
    // replaced; with no old or no new chart the view is not kept.
    const bool keepView = chart && chart_ && KeepsView(*chart_, *chart, scene_.view);
    chart_ = std::move(chart);
    sentence_ = sentence;
    // With no chart the view stays as it was, and Repaint draws the sentence instead.
    if (chart_ && !keepView)
        scene_.view = WholeView(*chart_);
    Repaint();
}

void SpurChartWidget::SetCursor(std::optional<double> x)
{
    // An unchanged cursor skips the repaint, which would rebuild the whole image.
    if (scene_.cursor == x)
        return;
    scene_.cursor = x;
    Repaint();
}

void SpurChartWidget::SetView(const ChartView& view)
{
    scene_.view = view;
    Repaint();
}

void SpurChartWidget::ShowWholeChart()
{
    if (chart_)
        SetView(WholeView(*chart_));
}

ChartMapping SpurChartWidget::Mapping() const
{
    // Without a chart, a 1 by 1 plot at the origin keeps the mapping defined.
    const PlotArea plot = chart_ ? PlotAreaOf(*chart_, QSizeF(size())) : PlotArea { 0, 0, 1, 1 };
    return ChartMapping(scene_.view, plot);
}

QString SpurChartWidget::ToolTipAt(QPointF point) const
{
    if (!chart_)
        return {};
    const ChartMapping mapping = Mapping();
    const PlotArea& plot = mapping.Plot();
    // A point outside the plot area gets no tooltip; the area's edges count as inside.
    if (point.x() < plot.left || point.x() > plot.left + plot.width || point.y() < plot.top
        || point.y() > plot.top + plot.height)
        return {};
    const double x = mapping.XFromDevice(point.x());
    const double y = mapping.YFromDevice(point.y());
    // The hit tolerance is HitPixels converted to chart units on each axis: at 0.05 MHz per pixel
    // in x it is 0.2 MHz.
    const analysis::Tolerance tolerance { HitPixels * mapping.XPerDevice(),
        HitPixels * mapping.YPerDevice() };
    // Every number to the decimals that a pixel of the view resolves.
    const int decimals = DecimalsFor(std::min(mapping.XPerDevice(), mapping.YPerDevice()));
    const auto mhz = [&](double value) {
        return QString::fromStdString(analysis::FormatFixed(value, 0, decimals));
    };
    const auto span = [&](double low, double high) {
        return QStringLiteral("%1 bis %2 MHz").arg(mhz(low), mhz(high));
    };
    const auto value = [&](const analysis::SpurHit& hit) {
        QString text = mhz(hit.frequency) + QStringLiteral(" MHz");
        // A hit at one frequency shows only that frequency; a hit spanning a range adds the range
        // under the pointer.
        if (hit.at.low != hit.at.high)
            text += QStringLiteral(" (hier ") + span(hit.at.low, hit.at.high) + QLatin1Char(')');
        return text;
    };

    // The first line always names the searched value at the pointer, so the tooltip is shown only
    // when a later line has been added.
    QStringList lines { SearchedName(chart_->search) + QStringLiteral(" = ") + mhz(x)
        + QStringLiteral(" MHz") };
    for (const analysis::SpurHit& hit : analysis::WantedHits(*chart_, x, y, tolerance))
        lines << QStringLiteral("erwünscht: ") + ProductLabel(*chart_, hit.product)
                + QStringLiteral(": ") + value(hit);
    for (const analysis::SpurHit& hit : analysis::SpurHits(*chart_, x, y, tolerance)) {
        QString line = ProductLabel(*chart_, hit.product) + QStringLiteral(": ") + value(hit);
        // Rejection is shown only for rated charts, as "unbekannt" where the product has none.
        if (chart_->rated)
            line += QStringLiteral(", Unterdrückung ")
                + (hit.product.rejectionDb ? DecibelText(*hit.product.rejectionDb)
                                           : QStringLiteral("unbekannt"));
        if (!chart_->traces[hit.trace].counts)
            line += QStringLiteral(", zählt nicht");
        lines << line;
    }
    const analysis::MhzRange channel = analysis::ChannelAt(*chart_, x);
    // The channel line appears when y lies within the channel at x, widened by the y tolerance.
    // The channel's low edge is shown no lower than 0.
    if (y >= channel.low - tolerance.y && y <= channel.high + tolerance.y)
        lines << (chart_->channelSlope == 0 ? QStringLiteral("Nutzkanal: ")
                                            : QStringLiteral("ZF-Durchlass (erwünscht): "))
                + span(std::max(0.0, channel.low), channel.high);
    // Each forbidden range that holds x adds a line; both ends count as inside.
    for (const analysis::ForbiddenRange& range : chart_->plan.forbidden) {
        if (x >= analysis::ToDouble(range.from) && x <= analysis::ToDouble(range.to))
            lines << QStringLiteral("gesperrt: ")
                    + span(analysis::ToDouble(range.from), analysis::ToDouble(range.to));
    }
    // Inside a free range, the margin at x to the nearest product follows, or a line saying that
    // there is none.
    if (const analysis::FreeRange* free = analysis::FreeRangeAt(*chart_, x)) {
        lines << QStringLiteral("frei: ")
                + span(analysis::ToDouble(free->from), analysis::ToDouble(free->to));
        const std::optional<analysis::Margin> margin = analysis::MarginNear(*chart_, x);
        lines << (margin ? QStringLiteral("Abstand hier: %1 MHz zu %2")
                               .arg(mhz(analysis::ToDouble(margin->mhz)),
                                   ProductLabel(*chart_, margin->nearest))
                         : QStringLiteral("Abstand hier: kein Störprodukt"));
    }
    // A single line means nothing lies under the pointer, and the empty string makes event hide
    // the tooltip.
    return lines.size() > 1 ? lines.join(QLatin1Char('\n')) : QString();
}

bool SpurChartWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString text = ToolTipAt(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        // The event counts as handled whether the tooltip was shown or hidden.
        return true;
    }
    return QWidget::event(event);
}

void SpurChartWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Nothing is computed here; the image built by Repaint is copied.
    painter.drawImage(QPoint(0, 0), picture_);
}

void SpurChartWidget::resizeEvent(QResizeEvent*)
{
    // The image has the widget's size, so each resize rebuilds it.
    Repaint();
}

void SpurChartWidget::Repaint()
{
    const double ratio = devicePixelRatioF();
    if (chart_) {
        // The painter builds the image and may reuse the trace raster kept in traces_.
        picture_ = SpurChartImage(*chart_, scene_, size(), ratio, &traces_);
    } else {
        // Without a chart, a white image at the device size carries the sentence. It is
        // word-wrapped and inset 20 pixels, drawn in widget coordinates through the pixel ratio.
        picture_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(Qt::white);
        QPainter painter(&picture_);
        painter.drawText(QRectF(rect()).adjusted(20, 20, -20, -20),
            Qt::AlignCenter | Qt::TextWordWrap, sentence_);
    }
    // update schedules paintEvent to copy the new image.
    update();
}

void SpurChartWidget::wheelEvent(QWheelEvent* event)
{
    if (!chart_ || event->angleDelta().y() == 0)
        return;
    // One notch is 120 in angleDelta: a notch one way gives a factor of 1.25, the other way 1/1.25
    // = 0.8, and half a notch gives √1.25 ≈ 1.118.
    const double factor = std::pow(NotchZoom, event->angleDelta().y() / 120.0);
    const ChartMapping mapping = Mapping();
    const QPointF at = event->position();
    // With Ctrl, y zooms around the value under the pointer; otherwise x does.
    if (event->modifiers() & Qt::ControlModifier)
        SetView(ZoomedY(scene_.view, factor, mapping.YFromDevice(at.y())));
    else
        SetView(ZoomedX(scene_.view, factor, mapping.XFromDevice(at.x())));
    event->accept();
}

void SpurChartWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !chart_)
        return;
    pressedAt_ = event->position();
    // Each move pans from the view saved at the press, so offsets do not pile up from move to
    // move.
    pressedView_ = scene_.view;
    dragged_ = false;
}

void SpurChartWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressedAt_ || !(event->buttons() & Qt::LeftButton))
        return;
    const QPointF moved = event->position() - *pressedAt_;
    // The distance from the press is measured in a straight line. Below DragPixels the press is
    // still a click, but once dragging has begun, small moves pan too.
    if (!dragged_ && std::hypot(moved.x(), moved.y()) < DragPixels)
        return;
    dragged_ = true;
    // The pressed view with the current plot keeps each pixel's size as it was at the press.
    const ChartMapping mapping(pressedView_, Mapping().Plot());
    // The pixel movement is turned into chart units: 10 pixels right at 0.1 MHz per pixel give an
    // x offset of −1.
    SetView(
        Panned(pressedView_, -moved.x() * mapping.XPerDevice(), moved.y() * mapping.YPerDevice()));
}

void SpurChartWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressedAt_)
        return;
    const bool click = !dragged_;
    // The press ends whether or not it became a drag.
    pressedAt_.reset();
    if (!click)
        return;
    const ChartMapping mapping = Mapping();
    const PlotArea& plot = mapping.Plot();
    const double column = event->position().x();
    // A click outside the plot's columns reports nothing.
    if (column < plot.left || column > plot.left + plot.width)
        return;
    // Reported once the time for a double click has passed without one.
    clickedX_ = mapping.XFromDevice(column);
    click_.start();
}

void SpurChartWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Stopping the timer drops the report of the first click. Clearing pressedAt_ makes the
    // following release and moves do nothing.
    click_.stop();
    pressedAt_.reset();
    ShowWholeChart();
}

} // namespace plan_window
