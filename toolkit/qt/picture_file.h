// Writing a picture to a file whole or not at all: it goes to a temporary file in the target's
// folder first and takes the target's name only once it is complete.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace toolkit {

// Writes the image as PNG. Returns the reason when the file could not be written; the target is
// then left as it was.
std::optional<QString> SavePng(const QImage& image, const QString& path);

// Writes the image as a PDF of one page, the size of the picture on a screen of 96 pixels an inch
// (to the next whole point); failures as SavePng.
std::optional<QString> SavePdf(const QImage& image, const QString& path);

} // namespace toolkit
