// The picture on paper and in files. A file is written whole or not at all: it goes to a temporary
// file in the target's folder first and takes the target's name only once it is complete. On a
// page, printed or in a PDF file, the picture is centred in the page's area and as wide as the
// area, its aspect kept (lower than the area allows only where the area is too low for that), and
// crisp: every pixel of the picture a sharp block of one colour, never smoothed.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <optional>

namespace toolkit {

// Paints the picture on a page; area is in the painter's device pixels.
void PaintPictureOnPage(QPainter& painter, const QRect& area, const QImage& picture);

// Writes the image as PNG. Returns the reason when the file could not be written; the target is
// then left as it was.
std::optional<QString> SavePng(const QImage& image, const QString& path);

// Writes the image as a PDF of one page, the size of the picture on a screen of 96 pixels an inch
// (to the next whole point), made by `creator`; failures as SavePng.
std::optional<QString> SavePdf(const QImage& image, const QString& path, const QString& creator);

} // namespace toolkit
