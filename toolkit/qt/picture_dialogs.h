// Saving and printing the picture through Qt's own dialogs, the same on every desktop. A file is
// written whole or not at all; a failure is told in the program's message box with its reason;
// cancelling writes and prints nothing.
#pragma once

#include "toolkit/form.h"

#include <QFileDialog>
#include <QImage>
#include <QWidget>
#include <memory>

namespace toolkit {

// Asks for a file in `dialog` (built on the first save, then shown again with its folder and
// type kept) and saves the picture there: PNG, or PDF where the user picks that type or types a
// name ending in .pdf.
void SavePictureWithDialog(std::unique_ptr<QFileDialog>& dialog, QWidget* parent,
    const QImage& picture, const PictureTexts& texts);

// Qt's print dialog, with the system's CUPS printers where there are any and printing to a PDF
// file always, then the picture on one page as PaintPictureOnPage places it in the printable
// area. Qt Print Support is loaded with the print module on the first print.
void PrintPictureWithDialog(QWidget* parent, const QImage& picture, const PictureTexts& texts);

} // namespace toolkit
