// Renders the program's indexed icon picture as an image of any square size. Every source pixel
// becomes a square dot of whole pixels, so one-pixel lines stay crisp and evenly wide at sizes that
// are no whole multiple of the source, and a picture symmetrical about its middle stays so.
#pragma once

#include "toolkit/window_spec.h"

#include <QImage>

namespace packaging {

// The pixel where a source pixel's dot starts and how wide the dot is, along one axis.
struct DotSpan {
    int start = 0;
    int width = 1;
};

DotSpan DotAlongAxis(int sourceIndex, int sourceSize, int targetSize);

// The picture at targetSize × targetSize pixels (ARGB, transparent where the picture is).
QImage RenderIcon(const toolkit::IconSpec& icon, int targetSize);

// The program's application icon, for its installed icons: the picture one row higher, its
// bottom row transparent.
QImage RenderApplicationIcon(const toolkit::IconSpec& icon, int targetSize);

} // namespace packaging
