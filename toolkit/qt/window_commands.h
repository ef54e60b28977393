// Commands of a window: each runs on its keys while the window is active, and one with a text
// also stands in the context menu of a control, in the order the commands were added.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace toolkit {

// keys as Qt writes them ("Ctrl+S"); menuHolder may be null for a command without a menu entry.
void AddWindowCommand(QWidget& window, QWidget* menuHolder, const QString& text,
    const QString& keys, std::function<void()> run);

} // namespace toolkit
