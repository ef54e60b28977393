#include "toolkit/qt/picture_file.h"

#include "toolkit/qt/whole_file.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

// PDF viewers and printer drivers smooth an image they enlarge by less than about four times. The
// picture goes onto the page already enlarged by whole pixels to at least this many image pixels
// an inch, so that what they smooth is far below a picture pixel.
constexpr double LeastImagePixelsPerInch = 300;

QRect FittedPlace(const QRect& area, QSize picture)
{
    const QSize fitted = picture.scaled(area.size(), Qt::KeepAspectRatio);
    return QRect(area.left() + (area.width() - fitted.width()) / 2,
        area.top() + (area.height() - fitted.height()) / 2, fitted.width(), fitted.height());
}

constexpr double ScreenPixelsPerInch = 96;
constexpr double PointsPerInch = 72;

QPageLayout PictureSizedPage(const QImage& image)
{
    const QSizeF points = image.deviceIndependentSize() * (PointsPerInch / ScreenPixelsPerInch);
    return QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
        QPageLayout::Portrait, QMarginsF());
}

} // namespace

void PaintPictureOnPage(QPainter& painter, const QRect& area, const QImage& picture)
{
    const QRect place = FittedPlace(area, picture.size());
    const double inches = double(place.width()) / painter.device()->logicalDpiX();
    const double picturePixelsPerInch = picture.width() / inches;
    const int factor = std::max(1, int(std::ceil(LeastImagePixelsPerInch / picturePixelsPerInch)));
    QImage enlarged
        = picture.convertToFormat(QImage::Format_RGB32)
              .scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    enlarged.setDevicePixelRatio(1);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Without it a PDF gets the image in lossy JPEG.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.drawImage(place, enlarged);
    painter.restore();
}

std::optional<QString> SavePng(const QImage& image, const QString& path)
{
    // Encoded in memory first, where it cannot fail midway, then written whole.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return QStringLiteral("cannot encode the picture as PNG");
    return WriteWholeFile(path, bytes);
}

std::optional<QString> SavePdf(const QImage& image, const QString& path, const QString& creator)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(creator);
        writer.setPageLayout(PictureSizedPage(image));
        // Qt rounds the page up to whole points; the picture keeps its exact size from the top
        // left corner, which a viewer at 96 pixels an inch shows pixel for pixel.
        writer.setResolution(int(ScreenPixelsPerInch));
        QPainter painter;
        if (!painter.begin(&writer))
            return QStringLiteral("cannot start the PDF document");
        PaintPictureOnPage(painter, QRect(QPoint(), image.deviceIndependentSize().toSize()), image);
        if (!painter.end())
            return QStringLiteral("cannot finish the PDF document");
    }
    return WriteWholeFile(path, bytes);
}

} // namespace toolkit
