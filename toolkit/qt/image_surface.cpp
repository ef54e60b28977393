#include "toolkit/qt/image_surface.h"

#include "toolkit/qt/qt_values.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace toolkit {

ImageSurface::ImageSurface(int width, int height, SurfaceFont font, Color color)
    : RasterSurface(width, height, std::move(font), color)
    , image_(width, height, QImage::Format_ARGB32_Premultiplied)
    , qfont_(ToQFont(Font()))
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
    const QString qtext = ToQString(text);
    const QFontMetrics metrics(qfont_);
    const int width = metrics.horizontalAdvance(qtext);
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.fillRect(x, y, width, metrics.height(), ToQColor(BackgroundColor()));
    painter.setFont(qfont_);
    painter.setPen(ToQColor(Font().color));
    painter.drawText(x, y + metrics.ascent(), qtext);
    return width;
}

void ImageSurface::FontChanged()
{
    qfont_ = ToQFont(Font());
}

} // namespace toolkit
