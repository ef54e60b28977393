// The window icon drawn from its stored rows: one character a pixel, looked up in the palette,
// transparent where a character is not listed or a row is short.
#pragma once

#include "toolkit/window_spec.h"

#include <QImage>

namespace toolkit {

QImage IconImage(const IconSpec& icon);

// The program's own icon: the same picture one row higher, its bottom row transparent.
QImage ApplicationIconImage(const IconSpec& icon);

} // namespace toolkit
