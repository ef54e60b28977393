#include "plan_window/chart_colours.h"
#include "plan_window/chart_view.h"
#include "plan_window/spur_chart_painter.h"
#include "tests/widget/plan_chart_support.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace plan_window {
namespace {

using namespace plan_chart_testing;

struct TickCase {
    const char* name;
    MhzRange range;
    int most;
    double step;
    int decimals;
    double first;
    double last;
};

TEST(ChartView, TicksStandAtOneTwoFiveSteps)
{
    const TickCase cases[] = {
        { "tens", { 0, 45 }, 10, 5, 0, 0, 45 },
        { "a step of 2 fits", { 0, 45 }, 25, 2, 0, 0, 44 },
        { "ends between ticks", { 99.1, 130.9 }, 8, 5, 0, 100, 130 },
        { "below 1 MHz", { 10.7, 10.72 }, 5, 0.005, 3, 10.7, 10.72 },
        { "a step of 10 where 5 gives too many", { 0, 101 }, 10, 20, 0, 0, 100 },
        { "negative values", { -3, 3 }, 6, 2, 0, -2, 2 },
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.name);
        const AxisTicks ticks = TicksOf(c.range, c.most);
        EXPECT_DOUBLE_EQ(ticks.step, c.step);
        EXPECT_EQ(ticks.decimals, c.decimals);
        ASSERT_FALSE(ticks.values.empty());
        EXPECT_LE(static_cast<int>(ticks.values.size()), c.most);
        EXPECT_NEAR(ticks.values.front(), c.first, 1e-12);
        EXPECT_NEAR(ticks.values.back(), c.last, 1e-12);
    }
    EXPECT_TRUE(TicksOf({ 5, 5 }, 10).values.empty()) << "an empty range has no ticks";
}

TEST(ChartView, ZoomKeepsThePointerAndPanKeepsYAboveZero)
{
    const ChartView view { { 100, 130 }, { 0, 45 } };
    const ChartView zoomed = ZoomedX(view, 2, 106);
    EXPECT_DOUBLE_EQ(zoomed.x.low, 103);
    EXPECT_DOUBLE_EQ(zoomed.x.high, 118);
    EXPECT_EQ(zoomed.y, view.y);
    const ChartView out = ZoomedX(view, 0.5, 130);
    EXPECT_DOUBLE_EQ(out.x.low, 70);
    EXPECT_DOUBLE_EQ(out.x.high, 130);
    EXPECT_NEAR(ZoomedX(view, 1e12, 110).x.high - ZoomedX(view, 1e12, 110).x.low, 1e-6, 1e-12)
        << "no narrower than 1 Hz";

    const ChartView panned = Panned(view, -5, -10);
    EXPECT_DOUBLE_EQ(panned.x.low, 95);
    EXPECT_EQ(panned.y, (MhzRange { 0, 45 })) << "y does not go below 0";
    EXPECT_EQ(Panned(view, 0, 5).y, (MhzRange { 5, 50 }));
    EXPECT_EQ(ZoomedY(view, 0.5, 0).y, (MhzRange { 0, 90 }));
}

TEST(ChartView, StripsAndLinesAreClippedToTheViewAndAboveZero)
{
    const ChartView view { { 0, 10 }, { -5, 20 } };
    // y = 2x - 4 from x = 0 to 10: it enters the view at y = 0 and ends at x = 10.
    const std::vector<ChartPoint> line = ClippedStrip(2, { -4, -4 }, { 0, 10 }, view);
    ASSERT_EQ(line.size(), 2u);
    EXPECT_DOUBLE_EQ(line[0].x, 2);
    EXPECT_DOUBLE_EQ(line[0].y, 0);
    EXPECT_DOUBLE_EQ(line[1].x, 10);
    EXPECT_DOUBLE_EQ(line[1].y, 16);
    const std::vector<ChartPoint> steep = ClippedStrip(5, { 0, 0 }, { 0, 10 }, view);
    ASSERT_EQ(steep.size(), 2u);
    EXPECT_DOUBLE_EQ(steep[1].x, 4) << "leaves the view at its top, y = 20";
    EXPECT_TRUE(ClippedStrip(1, { 30, 30 }, { 0, 10 }, view).empty()) << "above the view";
    EXPECT_TRUE(ClippedStrip(-1, { -1, -1 }, { 0, 10 }, view).empty()) << "below 0";
    EXPECT_TRUE(ClippedStrip(0, { 5, 5 }, { 11, 12 }, view).empty()) << "beside the view";

    // The strip y = x + [-2, 2] over x from 0 to 10, cut at 0 and at 10.
    const std::vector<ChartPoint> strip = ClippedStrip(1, { -2, 2 }, { 0, 30 }, view);
    ASSERT_GE(strip.size(), 4u);
    double lowestY = 1e9;
    double highestX = -1e9;
    for (const ChartPoint& p : strip) {
        lowestY = std::min(lowestY, p.y);
        highestX = std::max(highestX, p.x);
    }
    EXPECT_DOUBLE_EQ(lowestY, 0);
    EXPECT_DOUBLE_EQ(highestX, 10);
}

TEST(SpurChartPainter, PaintsRangesChannelTracesAndCursorWhereTheyLie)
{
    const analysis::SpurChart chart = ChartOf(ConverterExample);
    const ChartView view = WholeView(chart);
    const ChartScene scene { view, 112.5 };
    const QImage image = SpurChartImage(chart, scene, QSize(1280, 800));
    const double forbidden = 106.3; // from 316/3 to 322/3
    struct Probe {
        const char* name;
        double x;
        double y;
        bool (*is)(const QColor&);
    };
    const Probe probes[] = {
        { "a free value away from every trace", 118.3, 15.3, IsWhite },
        { "a forbidden range is shaded", forbidden, 5.3, IsReddish },
        { "the channel at a free value", 118.3, 29, IsGrey },
        { "3*f1 - 2*f2's strip, from 14 to 18 MHz at 102 MHz, in order 5's olive", 102, 16,
            [](const QColor& c) {
                return c.red() - c.blue() >= 25 && std::abs(c.red() - c.green()) <= 6;
            } },
        { "the cursor", 112.5, 15.3, [](const QColor& c) { return c.lightness() < 100; } },
    };
    for (const Probe& probe : probes)
        EXPECT_TRUE(probe.is(PixelAt(image, chart, view, probe.x, probe.y))) << probe.name;

    // The free ranges are marked below the x axis, the forbidden ones are not.
    const ChartMapping mapping(view, PlotAreaOf(chart, QSizeF(1280, 800)));
    const int markRow = static_cast<int>(mapping.Plot().top + mapping.Plot().height + 4);
    EXPECT_TRUE(IsGreen(image.pixelColor(int(mapping.XToDevice(118.3)), markRow)));
    EXPECT_TRUE(IsWhite(image.pixelColor(int(mapping.XToDevice(forbidden)), markRow)));
}

TEST(SpurChartPainter, TheReceiversChannelFollowsTheDiagonal)
{
    const analysis::SpurChart chart = ChartOf(ReceiverExample);
    const ChartView view = WholeView(chart);
    const QImage image = SpurChartImage(chart, { view, std::nullopt }, QSize(1280, 800));
    EXPECT_TRUE(IsGrey(PixelAt(image, chart, view, 120.3, 120.3)));
    EXPECT_FALSE(IsGrey(PixelAt(image, chart, view, 120.3, 60.3)));
}

// A transverter at order 2: F1 from 100 to 130 searched, F2 from 144 to 146, the channel 28 to 30
// and f2 - f1 wanted. No other product comes below 100 MHz, so in the whole view (x from 99.1 to
// 130.9, y from 0 to 45) only the wanted strip, 144 - F1 to 146 - F1, and the channel show. It
// reaches the channel for F1 from 114 to 118 and carries all of F2 into it at 116 alone.
// At 1000x640 the plot lies from column 74, 908 wide, 28.553 columns a MHz, and from row 34 to
// 584, 12.222 rows a MHz.
const analysis::ConverterQuestion OrderTwo { .f1 = { 100, 130 },
    .f2 = { 144, 146 },
    .channel = { 28, 30 },
    .order = 2,
    .wanted = { { -1, 1 } } };

int Column(double f1)
{
    return static_cast<int>(74 + (f1 - 99.1) * 908 / 31.8);
}

int Row(double mhz)
{
    return static_cast<int>(34 + (45 - mhz) * 550 / 45);
}

bool IsDark(const QColor& c)
{
    return c.lightness() < 100;
}

// The first trace of the product (m, n), which the chart has.
const analysis::SpurTrace& TraceOf(const analysis::SpurChart& chart, int m, int n)
{
    const auto found = std::ranges::find_if(chart.traces,
        [&](const analysis::SpurTrace& t) { return t.product.m == m && t.product.n == n; });
    EXPECT_NE(found, chart.traces.end()) << m << ", " << n;
    return *found;
}

TEST(SpurChartPainter, TheWantedProductIsADashedHatchedStripAndItsReachABarBelowTheFreeMarks)
{
    const analysis::SpurChart chart = ChartOf(OrderTwo);
    const QSize size(1000, 640);
    const ChartScene scene { WholeView(chart), std::nullopt };
    const PlotArea plot = PlotAreaOf(chart, QSizeF(size));
    ASSERT_EQ(
        std::tuple(plot.left, plot.top, plot.width, plot.height), std::tuple(74, 34, 908, 550))
        << "the layout the columns and rows below are worked out for";
    const QImage image = SpurChartImage(chart, scene, size);

    // The upper edge 146 - F1 from F1 = 101 to 113: dashes (6 pixels on, 3 off at a width of
    // 1.5) put ink on some of the pixels along it, but not on all.
    int inked = 0;
    int along = 0;
    for (double f1 = 101; f1 <= 113; f1 += 0.05, ++along) {
        // The pixel the edge runs through and the one above it, away from the hatching.
        const int row = Row(146 - f1);
        inked += IsDark(image.pixelColor(Column(f1), row))
            || IsDark(image.pixelColor(Column(f1), row - 1));
    }
    EXPECT_GT(inked, along * 4 / 10) << inked << " of " << along;
    EXPECT_LT(inked, along * 9 / 10) << inked << " of " << along;
    // Inside the strip at F1 = 107 (column 299, rows 107 to 131) a hatching, white between its
    // lines; outside it, white only.
    int hatched = 0;
    int white = 0;
    for (int row = 112; row <= 127; ++row) {
        hatched += IsDark(image.pixelColor(299, row));
        white += IsWhite(image.pixelColor(299, row));
    }
    EXPECT_GT(hatched, 0);
    EXPECT_GT(white, 0);
    for (int row : { 100, 140 }) // 39.6 and 36.3 MHz, clear of the grid's 40 and 35
        EXPECT_TRUE(IsWhite(image.pixelColor(299, row))) << row;

    // Below the plot: every value free (rows 585 to 590 green), under them (rows 592 to 595)
    // the reach from 114 to 118 (columns 499.4 to 613.7) in grey and 116 (column 556.6, drawn 3
    // wide) in black.
    const int freeRow = 587;
    const int barRow = 593;
    for (int column : { 100, 556, 900 })
        EXPECT_TRUE(IsGreen(image.pixelColor(column, freeRow))) << column;
    struct Mark {
        int column;
        bool (*is)(const QColor&);
    };
    const Mark marks[] = {
        { 497, IsWhite },
        { 501, [](const QColor& c) { return IsGrey(c) && !IsDark(c); } },
        { 540, [](const QColor& c) { return IsGrey(c) && !IsDark(c); } },
        { 556, IsDark },
        { 557, IsDark },
        { 611, [](const QColor& c) { return IsGrey(c) && !IsDark(c); } },
        { 616, IsWhite },
    };
    for (const Mark& mark : marks)
        EXPECT_TRUE(mark.is(image.pixelColor(mark.column, barRow)))
            << mark.column << " "
            << ::testing::PrintToString(image.pixelColor(mark.column, barRow));
    EXPECT_TRUE(IsWhite(image.pixelColor(556, barRow + 3))) << "the bar is 4 rows high";
}

TEST(SpurChartPainter, BeyondTheNinthOrderOnlyProductsThatForbidInViewAreDrawnInFull)
{
    // At order 12, 6*f1 - 5*f2 (order 11) forbids F1 from 115 to 117 (5*f2 - 6*f1 from 28 to
    // 30) and from 748/6 to 760/6, about 124.7 to 126.7; 11*f1 (order 11) forbids nothing;
    // 3*f1 - 2*f2 (order 5) is drawn in full wherever.
    analysis::ConverterQuestion question = ConverterExample;
    question.order = 12;
    const analysis::SpurChart chart = ChartOf(question);
    const analysis::SpurTrace& high = TraceOf(chart, 6, -5);
    const analysis::SpurTrace& never = TraceOf(chart, 11, 0);
    const analysis::SpurTrace& low = TraceOf(chart, 3, -2);
    const ChartView left { { 100, 112 }, { 0, 45 } };
    const ChartView right { { 120, 130 }, { 0, 45 } };
    EXPECT_EQ(LookOf(chart, high, right), TraceLook::Full) << "it forbids in view";
    EXPECT_EQ(LookOf(chart, high, left), TraceLook::Light) << "its forbidden range is out of view";
    EXPECT_EQ(LookOf(chart, never, right), TraceLook::Light);
    EXPECT_EQ(LookOf(chart, low, left), TraceLook::Full);

    // In the picture, 6*f1 - 5*f2 at F1 = 125.2 (from 21.2 to 31.2 MHz) is drawn in full: its
    // strip in order 11's tint at alpha 56, far darker than a light strip's alpha of 22.
    const QImage image = SpurChartImage(chart, { right, std::nullopt }, QSize(1000, 640));
    const QColor inside = PixelAt(image, chart, right, 125.2, 23.3);
    const QColor full = OrderColour(11);
    EXPECT_LT(std::abs(inside.red() - (255 - (255 - full.red()) * 56 / 255)), 12)
        << ::testing::PrintToString(inside);
}

// A spur table in which 3*f1 - 2*f2 (the signal F2's second harmonic, the LO F1's third) lies
// 62 dB down and the other products of the converter's example are unknown, at a threshold of
// 60 dB.
analysis::ConverterQuestion Rated()
{
    analysis::ConverterQuestion question = ConverterExample;
    analysis::SpurTable table;
    table.rejections = { { std::nullopt, 35, 40, 30 }, { 25, 0, 35, 12 }, { 55, 60, 66, 62 } };
    question.levels = analysis::PlanLevels {
        .table = table, .signal = std::nullopt, .signalLevelDbm = std::nullopt, .thresholdDb = 60.0
    };
    return question;
}

TEST(SpurChartPainter, AProductAtOrAboveTheThresholdIsFaintAndDashedAndColoursGoByRejection)
{
    const analysis::SpurChart chart = ChartOf(Rated());
    const ChartView view = WholeView(chart);
    const analysis::SpurTrace& trace = TraceOf(chart, 3, -2);
    EXPECT_EQ(trace.product.rejectionDb, 62);
    EXPECT_EQ(LookOf(chart, trace, view), TraceLook::Faint);
    EXPECT_EQ(LookOf(chart, TraceOf(chart, 1, 0), view), TraceLook::Full) << "unknown: counts";

    const QImage image = SpurChartImage(chart, { view, std::nullopt }, QSize(1000, 640));
    // Its strip at F1 = 102 (14 to 18 MHz) is not filled; its edges are dashed and light.
    EXPECT_TRUE(IsWhite(PixelAt(image, chart, view, 102, 16)));
    int inked = 0;
    int along = 0;
    for (double f1 = 100.5; f1 <= 103.5; f1 += 0.02, ++along) {
        const QColor c = PixelAt(image, chart, view, f1, 3 * f1 - 288 + 0.03);
        inked += !IsWhite(c);
        EXPECT_GT(c.lightness(), 150) << f1 << " light";
    }
    EXPECT_GT(inked, 0);
    EXPECT_LT(inked, along) << "dashed";
}

// Whether the legend's line (the picture's top 30 rows) holds a box swatch of this colour: a
// block of 8x8 pixels all of it.
bool LegendHasBox(const QImage& image, const QColor& colour)
{
    for (int top = 0; top + 8 <= 30; ++top) {
        for (int left = 0; left + 8 <= image.width(); ++left) {
            bool all = true;
            for (int y = top; y < top + 8 && all; ++y) {
                for (int x = left; x < left + 8 && all; ++x)
                    all = image.pixelColor(x, y) == colour;
            }
            if (all)
                return true;
        }
    }
    return false;
}

TEST(SpurChartPainter, TheLegendShowsTheConvertersChannelAsABoxAndTheReceiversPassbandAsALine)
{
    const QColor grey(214, 214, 214); // the channel's fill on white
    const analysis::SpurChart converter = ChartOf(ConverterExample);
    const analysis::SpurChart receiver = ChartOf(ReceiverExample);
    const QSize size(1280, 800);
    EXPECT_TRUE(LegendHasBox(
        SpurChartImage(converter, { WholeView(converter), std::nullopt }, size), grey));
    const QImage image = SpurChartImage(receiver, { WholeView(receiver), std::nullopt }, size);
    EXPECT_FALSE(LegendHasBox(image, grey)) << "a grey box for a diagonal";
    // The passband's line swatch: a run of dark pixels across a swatch's width in the legend,
    // which no letter makes.
    bool line = false;
    for (int y = 0; y < 30 && !line; ++y) {
        int run = 0;
        for (int x = 0; x < image.width() && !line; ++x) {
            run = IsDark(image.pixelColor(x, y)) ? run + 1 : 0;
            line = run >= 10;
        }
    }
    EXPECT_TRUE(line);
}

TEST(SpurChartPainter, DrawsAtTheDevicePixelRatio)
{
    const analysis::SpurChart chart = ChartOf(ConverterExample);
    const ChartScene scene { WholeView(chart), std::nullopt };
    const QImage doubled = SpurChartImage(chart, scene, QSize(640, 400), 2);
    EXPECT_EQ(doubled.size(), QSize(1280, 800));
    EXPECT_EQ(doubled.deviceIndependentSize(), QSizeF(640, 400));
}

} // namespace
} // namespace plan_window
