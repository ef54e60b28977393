// The picture on a page, printed or in a PDF file: centred in the page's area and as wide as the
// area, its aspect kept (lower than the area allows only where the area is too low for that), and
// crisp: every pixel of the picture a sharp block of one colour, never smoothed.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

namespace toolkit {

// area is in the painter's device pixels.
void PaintPictureOnPage(QPainter& painter, const QRect& area, const QImage& picture);

} // namespace toolkit
