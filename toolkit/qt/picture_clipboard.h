// The picture on the desktop's clipboard, where paint programs and word processors take it from.
#pragma once

#include <QImage>

namespace toolkit {

// Offers the image pixel for pixel, among its formats as PNG.
void CopyToClipboard(const QImage& image);

} // namespace toolkit
