#include "toolkit/qt/image_surface.h"

#include "toolkit/qt/qt_values.h"
#include "toolkit/qt/text_line.h"

#include <QPainter>
#include <algorithm>
#include <utility>

namespace toolkit {

ImageSurface::ImageSurface(int width, int height, SurfaceFont font, Color color)
    : RasterSurface(width, height, std::move(font), color)
    , image_(width, height, QImage::Format_ARGB32_Premultiplied)
{
    image_.fill(Qt::transparent);
}

void ImageSurface::LineTo(int x, int y)
{
    RasterSurface::LineTo(x, y);
    Drawn();
}

void ImageSurface::TextOut(int x, int y, std::string_view text)
{
    RasterSurface::TextOut(x, y, text);
    Drawn();
}

namespace {

// Opaque pixels are the same premultiplied or not.
QRgb OpaquePixel(Color color)
{
    return qRgb(color.red, color.green, color.blue);
}

} // namespace

QRgb* ImageSurface::PixelAddress(int x, int y)
{
    return reinterpret_cast<QRgb*>(image_.bits() + qsizetype(y) * image_.bytesPerLine()) + x;
}

void ImageSurface::Plot(int x, int y, Color color)
{
    *PixelAddress(x, y) = OpaquePixel(color);
}

void ImageSurface::PlotRow(int x, int y, int count, Color color)
{
    std::fill_n(PixelAddress(x, y), count, OpaquePixel(color));
}

void ImageSurface::PlotColumn(int x, int y, int count, Color color)
{
    if (count <= 0)
        return;
    const QRgb pixel = OpaquePixel(color);
    const qsizetype step = image_.bytesPerLine();
    uchar* address = reinterpret_cast<uchar*>(PixelAddress(x, y));
    // The address moves on only between pixels, so it never points below the image's last row.
    for (int i = 0;; ++i) {
        *reinterpret_cast<QRgb*>(address) = pixel;
        if (i + 1 == count)
            break;
        address += step;
    }
}

int ImageSurface::RenderText(int x, int y, std::string_view text)
{
    // The font is looked up on first use, so that a surface that shows no text loads none.
    if (!textFont_.isValid())
        textFont_ = TextFont(ToQFont(Font()));
    const TextLine line(ToQString(text), textFont_);
    const int width = line.Width();
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.fillRect(x, y, width, TextHeight(textFont_), ToQColor(BackgroundColor()));
    painter.setPen(ToQColor(Font().color));
    line.Draw(painter, x, y + TextAscent(textFont_));
    return width;
}

void ImageSurface::FontChanged()
{
    textFont_ = QRawFont();
}

} // namespace toolkit
