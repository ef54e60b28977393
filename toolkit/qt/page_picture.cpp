#include "toolkit/qt/page_picture.h"

#include <QPaintDevice>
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

} // namespace toolkit
