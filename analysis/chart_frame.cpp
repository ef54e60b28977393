#include "analysis/chart_frame.h"

#include "analysis/chart_geometry.h"

#include <array>
#include <string_view>

namespace analysis {

namespace {

using toolkit::Color;
using toolkit::Surface;

constexpr int kRightEnd = ChartOriginX + ChartWidth; // the column of FreqMax
constexpr int TickSpacing = static_cast<int>(TickPixels);
constexpr int kLongTick = 8;
constexpr int kShortTick = 5;
constexpr int kTicksPerLabel = 10;

const Color kPlotAreaColor = toolkit::clWhite;
const Color kFrameColor = toolkit::clBlack;
const Color kLabelledTickColor { 200, 0, 250 };
const Color kLevelLineColor { 144, 144, 255 };

// One vertical line for each column from FreqMin's on; the ones beyond the surface leave no mark.
void DrawPlottingArea(Surface& surface)
{
    constexpr int kColumns = 530;
    for (int i = 0; i < kColumns; ++i) {
        const int x = ChartOriginX + i;
        surface.MoveTo(x, BaselineY);
        surface.SetPenColor(kPlotAreaColor);
        surface.LineTo(x, ChartOriginY);
    }
}

void DrawFrame(Surface& surface)
{
    surface.SetPenColor(kFrameColor);
    surface.MoveTo(ChartOriginX, ChartOriginY);
    surface.LineTo(kRightEnd, ChartOriginY);
    surface.LineTo(kRightEnd, BaselineY);
    surface.LineTo(ChartOriginX, BaselineY);
    // FreqMin's column must stand where the axis labels expect it in the window.
    surface.SetLeft(ChartOriginX);
    surface.LineTo(ChartOriginX, ChartOriginY);
}

// 100 ticks below the baseline; every tenth is long, and those that carry an axis label other
// than the first are coloured.
void DrawFrequencyTicks(Surface& surface)
{
    for (int n = 0; n < 100; ++n) {
        const int x = ChartOriginX + n * TickSpacing;
        const bool labelled = n % kTicksPerLabel == 0;
        surface.SetPenColor(labelled && n > 0 ? kLabelledTickColor : kFrameColor);
        surface.MoveTo(x, BaselineY);
        surface.LineTo(x, BaselineY + (labelled ? kLongTick : kShortTick));
    }
    // The closing tick stands in for the axis end, which lies at the surface's edge.
    constexpr int kClosingColumn = kRightEnd - 1;
    surface.SetPenColor(kFrameColor);
    surface.MoveTo(kClosingColumn, BaselineY);
    surface.LineTo(kClosingColumn, BaselineY + kLongTick);
}

// A tick every 2 dB (4 rows) left of the frame, long every 20 dB, up to the top row.
void DrawLevelTicks(Surface& surface)
{
    constexpr int kRowsPerTick = 4;
    surface.SetPenColor(kFrameColor);
    for (int n = 0; BaselineY - n * kRowsPerTick >= 0; ++n) {
        const int y = BaselineY - n * kRowsPerTick;
        const int length = n % kTicksPerLabel == 0 ? kLongTick : kShortTick;
        surface.MoveTo(ChartOriginX, y);
        surface.LineTo(ChartOriginX - length, y);
    }
}

// The 0, -20, -40 and -60 dBm lines; they stop one column short of the closing tick.
void DrawLevelLines(Surface& surface)
{
    static constexpr std::array kLevelLineRows { 132, 92, 52, 12 };
    for (const int y : kLevelLineRows) {
        surface.SetPenColor(kLevelLineColor);
        surface.MoveTo(ChartOriginX, y);
        surface.LineTo(kRightEnd - 1, y);
    }
    surface.SetPenColor(kFrameColor);
}

struct TitleStyle {
    std::string_view fontName;
    int points;
    bool bold;
    Color background;
    Color text;
};

const TitleStyle kTitleStyle { "Arial", 8, true, { 0, 0, 250 }, toolkit::clYellow };

// Written over the frame's top-left corner; its opaque box covers the corner.
void DrawTitle(Surface& surface)
{
    surface.SetFontName(kTitleStyle.fontName);
    surface.SetFontSize(kTitleStyle.points);
    surface.SetFontBold(kTitleStyle.bold);
    surface.SetColor(kTitleStyle.background);
    surface.SetFontColor(kTitleStyle.text);
    surface.TextOut(ChartOriginX, ChartOriginY, "Spektrum");
}

} // namespace

void DrawChartFrame(Surface& surface)
{
    DrawPlottingArea(surface);
    DrawFrame(surface);
    DrawFrequencyTicks(surface);
    DrawLevelTicks(surface);
    DrawLevelLines(surface);
    DrawTitle(surface);
}

} // namespace analysis
