// The top-level window of a form: fixed client size, caption, icon, colours and font, and its
// first appearance centred on the screen.
#pragma once

#include "toolkit/layout.h"

#include <QWidget>
#include <memory>

namespace toolkit {

std::unique_ptr<QWidget> CreateMainWindow(const WindowSpec& window, const IconSpec& icon);

// Centres the window with its frame on the screen's available area, its frame's left and top edge
// no further left or up than the area's, and shows it.
void ShowCentred(QWidget& window);

} // namespace toolkit
