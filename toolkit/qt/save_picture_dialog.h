// Saving the picture where the user chooses: Qt's own file dialog (the same on every desktop),
// PNG unless the user picks PDF. The file is written whole or not at all; a failure is told in
// the program's message box with its reason. Cancelling writes nothing.
#pragma once

#include <QImage>
#include <QWidget>

namespace toolkit {

void SavePictureWithDialog(QWidget* parent, const QImage& picture);

} // namespace toolkit
