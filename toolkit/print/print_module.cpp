#include "toolkit/print/print_module.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

namespace {

// Qt's printer says only that it failed; for a PDF file the folder tells why, found out with a
// temporary file that is removed again.
QString Failure(const QPrinter& printer, const QString& notPrinted)
{
    const QString file = printer.outputFileName();
    if (file.isEmpty())
        return QStringLiteral("%1\n%2").arg(notPrinted, printer.printerName());
    QSaveFile probe(file);
    const QString reason = probe.open(QIODevice::WriteOnly) ? QString() : probe.errorString();
    probe.cancelWriting();
    return QStringLiteral("%1\n%2\n%3").arg(notPrinted, QDir::toNativeSeparators(file), reason);
}

} // namespace

extern "C" bool QuirnaxPrintPicture(QWidget* parent, const QImage& picture,
    toolkit::PaintOnPage paint, const toolkit::PrintTexts& texts, QString* failure)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(texts.documentName);
    printer.setCreator(texts.documentName);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(texts.dialogTitle);
    // One page: there is no range to choose.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialog.exec() != QDialog::Accepted)
        return true;

    QPainter painter;
    if (!painter.begin(&printer)) {
        *failure = Failure(printer, texts.notPrinted);
        return false;
    }
    // The painter's origin is the top left corner of the printable area.
    paint(
        painter, QRect(QPoint(), printer.pageRect(QPrinter::DevicePixel).size().toSize()), picture);
    painter.end();
    return true;
}
