// Printing the picture: Qt's print dialog, with the system's CUPS printers where there are any
// and printing to a PDF file always, then the picture on one page as PaintPictureOnPage places it
// in the printable area. A print job that cannot start is told in the program's message box;
// cancelling prints nothing.
#pragma once

#include <QImage>
#include <QWidget>

namespace toolkit {

void PrintPictureWithDialog(QWidget* parent, const QImage& picture);

} // namespace toolkit
