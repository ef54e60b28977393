// The entry of the print module. Qt Print Support is loaded with this module on the first print
// only, so that it costs the program's start-up nothing.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QWidget>

namespace toolkit {

// Draws the picture on a page: PaintPictureOnPage, handed in so that the module holds no copy.
using PaintOnPage = void (*)(QPainter& painter, const QRect& area, const QImage& picture);

// The program's texts for the print dialog and its job.
struct PrintTexts {
    QString documentName; // the print job's name and the PDF's creator
    QString dialogTitle;
    QString notPrinted; // a failed print's message, before the printer or file
};

} // namespace toolkit

// Shows Qt's print dialog and prints the picture on one page. Returns false when the print job
// could not start; failure then holds the message for the user. Cancelling returns true.
extern "C" bool QuirnaxPrintPicture(QWidget* parent, const QImage& picture,
    toolkit::PaintOnPage paint, const toolkit::PrintTexts& texts, QString* failure);

inline constexpr const char* QuirnaxPrintModule = "libquirnax_print.so";
inline constexpr const char* QuirnaxPrintPictureSymbol = "QuirnaxPrintPicture";
