// Where the planning window opens on its first showing: beside the main window, on its screen.
#pragma once

#include <QRect>
#include <QSize>

namespace plan_window {

// The frame of a window of the size given, beside the frame `main` within the screen's
// `available` area: right of it where it fits there, else left, else on the side with more room
// and over `main`'s edge. Its size is kept within the area; its top is main's, moved into it.
QRect BesideRect(const QRect& main, QSize size, const QRect& available);

} // namespace plan_window
