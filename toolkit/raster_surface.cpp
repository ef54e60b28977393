/*
 * Implements the canvas rules of RasterSurface on top of a subclass's Plot, RenderText and
 * FontChanged. LineTo moves the current position first and then draws. A line along one axis goes
 * to PlotStraight, which clips the whole run once through ClippedSpan and hands it to PlotRow or
 * PlotColumn. Any other line is walked pixel by pixel, each pixel clipped in PlotClipped. The font
 * and colour setters store a new value and call FontChanged only when it differs from the stored
 * one.
 */
#include "toolkit/raster_surface.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace toolkit {

namespace {

struct Span {
    int first = 0;
    int count = 0;
};

// The pixels a straight line from `from` towards `to` covers along its axis, its end left out,
// clipped to 0 .. size - 1.
Span ClippedSpan(int from, int to, int size)
{
    // long long keeps to + 1 and size - 1 from overflowing at the int limits. For from 5, to 2,
    // size 10: first is 3, last is 5 and count is 3, so pixels 3, 4 and 5 are covered and the end
    // 2 is not.
    const long long first = std::max(from < to ? from : to + 1LL, 0LL);
    const long long last = std::min(from < to ? to - 1LL : from, size - 1LL);
    // Also empty for a zero-length line: from 4, to 4 gives first 5, last 4, so a line to the
    // current position plots nothing.
    if (first > last)
        return {};
    return { int(first), int(last - first + 1) };
}

} // namespace

RasterSurface::RasterSurface(int width, int height, SurfaceFont font, Color color)
    : width_(width)
    , height_(height)
    , font_(std::move(font))
    , color_(color)
{
}

void RasterSurface::MoveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

void RasterSurface::PlotClipped(int x, int y, Color color)
{
    if (x >= 0 && x < width_ && y >= 0 && y < height_)
        Plot(x, y, color);
}

void RasterSurface::PlotRow(int x, int y, int count, Color color)
{
    for (int i = 0; i < count; ++i)
        Plot(x + i, y, color);
}

void RasterSurface::PlotColumn(int x, int y, int count, Color color)
{
    for (int i = 0; i < count; ++i)
        Plot(x, y + i, color);
}

// Covers the same pixels as the general line below, clipped once instead of pixel by pixel.
void RasterSurface::PlotStraight(int x0, int y0, int x, int y)
{
    if (y0 == y) {
        const Span span = ClippedSpan(x0, x, width_);
        if (span.count > 0 && y >= 0 && y < height_)
            PlotRow(span.first, y, span.count, pen_);
    } else {
        const Span span = ClippedSpan(y0, y, height_);
        if (span.count > 0 && x >= 0 && x < width_)
            PlotColumn(x, span.first, span.count, pen_);
    }
}

void RasterSurface::LineTo(int x, int y)
{
    const int x0 = penX_;
    const int y0 = penY_;
    // The position moves before any drawing, so it is updated even when the line is empty or lies
    // wholly off the surface.
    penX_ = x;
    penY_ = y;
    if (x0 == x || y0 == y) {
        PlotStraight(x0, y0, x, y);
        return;
    }
    // Bresenham from (x0, y0) towards (x, y); the end point itself is left out.
    const long dx = std::labs(long(x) - x0);
    const long dy = -std::labs(long(y) - y0);
    const int sx = x0 < x ? 1 : -1;
    const int sy = y0 < y ? 1 : -1;
    long error = dx + dy;
    int cx = x0;
    int cy = y0;
    // Trace (0, 0) to (2, 1): dx is 2, dy is -1, error starts at 1. The walk plots (0, 0), steps
    // both axes, plots (1, 1), steps x and stops on (2, 1) without plotting it.
    while (cx != x || cy != y) {
        // Clipped pixel by pixel, since part of a diagonal may lie off the surface while the rest
        // is on it.
        PlotClipped(cx, cy, pen_);
        const long twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            cx += sx;
        }
        if (twice <= dx) {
            error += dx;
            cy += sy;
        }
    }
}

void RasterSurface::TextOut(int x, int y, std::string_view text)
{
    const int width = RenderText(x, y, text);
    penX_ = x + width;
    penY_ = y;
}

void RasterSurface::SetFontName(std::string_view name)
{
    if (font_.name == name)
        return;
    font_.name = std::string(name);
    FontChanged();
}

void RasterSurface::SetFontSize(int points)
{
    // Compared after conversion, so two point sizes that give the same pixel size cause no
    // FontChanged.
    const int pixels = PointsToPixels(points);
    if (font_.pixelSize == pixels)
        return;
    font_.pixelSize = pixels;
    FontChanged();
}

void RasterSurface::SetFontBold(bool bold)
{
    if (font_.bold == bold)
        return;
    font_.bold = bold;
    FontChanged();
}

void RasterSurface::SetFontColor(Color color)
{
    if (font_.color == color)
        return;
    font_.color = color;
    FontChanged();
}

void RasterSurface::SetColor(Color color)
{
    if (color_ == color)
        return;
    color_ = color;
    FontChanged();
}

} // namespace toolkit
