// The frame a window manager puts around a top-level window, known before the window is mapped,
// so that a window can be placed on the screen by its frame rather than by its client area.
#pragma once

#include <QWidget>

namespace toolkit {

// Moves the window, not yet shown, so that it stands with its frame in the middle of its screen's
// available area, its frame's left and top edge no further left or up than the area's.
void CentreWithFrame(QWidget& window);

} // namespace toolkit
