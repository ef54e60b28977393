#include "raster_surface.h"

#include <cstdlib>
#include <utility>

namespace toolkit {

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

void RasterSurface::LineTo(int x, int y)
{
    const int x0 = penX_;
    const int y0 = penY_;
    penX_ = x;
    penY_ = y;
    // Bresenham from (x0, y0) towards (x, y); the end point itself is left out.
    const long dx = std::labs(long(x) - x0);
    const long dy = -std::labs(long(y) - y0);
    const int sx = x0 < x ? 1 : -1;
    const int sy = y0 < y ? 1 : -1;
    long error = dx + dy;
    int cx = x0;
    int cy = y0;
    while (cx != x || cy != y) {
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
