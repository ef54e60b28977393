// The program's message box: modal, centred on the screen, captioned with the executable's file
// name, the text in bold, no icon, one "&OK" button that Enter and Escape press.
#pragma once

#include <QString>
#include <QWidget>

namespace toolkit {

// Returns when the user has closed the box.
void ShowMessageBox(QWidget* parent, const QString& text);

} // namespace toolkit
