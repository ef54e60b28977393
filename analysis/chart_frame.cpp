#include "analysis/chart_frame.h"

#include "analysis/chart_geometry.h"

#include <array>
#include <string_view>

namespace analysis {

namespace {

using toolkit::Color;
using toolkit::Surface;

constexpr int RightEnd = ChartOriginX + ChartWidth; // the column of FreqMax
constexpr int TickSpacing = static_cast<int>(TickPixels);
constexpr int LongTick = 8;
constexpr int ShortTick = 5;
constexpr int TicksPerLabel = 10;

const Color PlotAreaColor = toolkit::clWhite;
const Color FrameColor = toolkit::clBlack;
const Color LabelledTickColor { 200, 0, 250 };
const Color LevelLineColor { 144, 144, 255 };

// One vertical line for each column from FreqMin's on; the ones beyond the surface leave no mark.
void DrawPlottingArea(Surface& surface)
{
    constexpr int PlottingColumns = 530;
    for (int i = 0; i < PlottingColumns; ++i) {
        const int x = ChartOriginX + i;
        surface.MoveTo(x, BaselineY);
        surface.SetPenColor(PlotAreaColor);
        surface.LineTo(x, ChartOriginY);
    }
}

void DrawFrame(Surface& surface)
{
    surface.SetPenColor(FrameColor);
    surface.MoveTo(ChartOriginX, ChartOriginY);
    surface.LineTo(RightEnd, ChartOriginY);
    surface.LineTo(RightEnd, BaselineY);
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
        const bool labelled = n % TicksPerLabel == 0;
        surface.SetPenColor(labelled && n > 0 ? LabelledTickColor : FrameColor);
        surface.MoveTo(x, BaselineY);
        surface.LineTo(x, BaselineY + (labelled ? LongTick : ShortTick));
    }
    // The closing tick stands in for the axis end, which lies at the surface's edge.
    constexpr int ClosingColumn = RightEnd - 1;
    surface.SetPenColor(FrameColor);
    surface.MoveTo(ClosingColumn, BaselineY);
    surface.LineTo(ClosingColumn, BaselineY + LongTick);
}

// A tick every 2 dB (4 rows) left of the frame, long every 20 dB, up to the top row.
void DrawLevelTicks(Surface& surface)
{
    constexpr int RowsPerTick = 4;
    surface.SetPenColor(FrameColor);
    for (int n = 0; BaselineY - n * RowsPerTick >= 0; ++n) {
        const int y = BaselineY - n * RowsPerTick;
        const int length = n % TicksPerLabel == 0 ? LongTick : ShortTick;
        surface.MoveTo(ChartOriginX, y);
        surface.LineTo(ChartOriginX - length, y);
    }
}

// The 0, -20, -40 and -60 dBm lines; they stop one column short of the closing tick.
void DrawLevelLines(Surface& surface)
{
    static constexpr std::array LevelLineRows { 132, 92, 52, 12 };
    for (const int y : LevelLineRows) {
        surface.SetPenColor(LevelLineColor);
        surface.MoveTo(ChartOriginX, y);
        surface.LineTo(RightEnd - 1, y);
    }
    surface.SetPenColor(FrameColor);
}

struct TitleStyle {
    std::string_view fontName;
    int points;
    bool bold;
    Color background;
    Color text;
};

const TitleStyle TitleLook { "Arial", 8, true, { 0, 0, 250 }, toolkit::clYellow };

// Written over the frame's top-left corner; its opaque box covers the corner.
void DrawTitle(Surface& surface)
{
    surface.SetFontName(TitleLook.fontName);
    surface.SetFontSize(TitleLook.points);
    surface.SetFontBold(TitleLook.bold);
    surface.SetColor(TitleLook.background);
    surface.SetFontColor(TitleLook.text);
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
