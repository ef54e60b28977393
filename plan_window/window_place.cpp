/*
 * Places the planning window beside the main window. Its size is clipped to the screen area, a
 * side is chosen by the room there, and its top is clamped into the area.
 */
#include "plan_window/window_place.h"

#include <algorithm>

namespace plan_window {

QRect BesideRect(const QRect& main, QSize size, const QRect& available)
{
    size = size.boundedTo(available.size());
    const int right = available.right() + 1 - (main.right() + 1);
    const int left = main.left() - available.left();
    // Left is chosen only where the window does not fit on the right and either fits on the left
    // or the left has more room.
    const bool onRight = size.width() <= right || (size.width() > left && right >= left);
    const int x = onRight ? std::min(main.right() + 1, available.right() + 1 - size.width())
                          : std::max(main.left() - size.width(), available.left());
    const int y = std::clamp(main.top(), available.top(),
        std::max(available.top(), available.bottom() + 1 - size.height()));
    return QRect(QPoint(x, y), size);
}

} // namespace plan_window
