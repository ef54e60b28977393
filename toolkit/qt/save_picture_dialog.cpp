/*
 * Shows Qt's own save dialog with a PNG and a PDF filter and hands the chosen path to SavePng or
 * SavePdf. WantsPdf picks the format from the name's suffix, or from the chosen filter when the
 * suffix says nothing. A function-local static keeps the folder of the last save for the next
 * call. A returned reason is shown together with the path in a message box.
 */
#include "toolkit/qt/save_picture_dialog.h"

#include "toolkit/qt/message_box.h"
#include "toolkit/qt/picture_file.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace toolkit {

namespace {

const QString PngFilter = QStringLiteral("PNG-Bild (*.png)");
const QString PdfFilter = QStringLiteral("PDF-Dokument (*.pdf)");

// A name that ends in .pdf or .png says the format; any other takes the chosen filter's.
bool WantsPdf(const QString& path, const QString& filter)
{
    // Lowercased, so "Scan.PDF" gives "pdf" and is saved as PDF even with the PNG filter chosen,
    // while "scan.jpg" follows the filter.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf") || suffix == QLatin1String("png"))
        return suffix == QLatin1String("pdf");
    // This compares the exact text, so it must stay identical to the string given to
    // setNameFilters.
    return filter == PdfFilter;
}

} // namespace

void SavePictureWithDialog(QWidget* parent, const QImage& picture)
{
    // The folder of the last picture saved, for the next one.
    static QString folder = QDir::homePath();

    QFileDialog dialog(parent, QStringLiteral("Bild speichern"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({ PngFilter, PdfFilter });
    dialog.setDefaultSuffix(QStringLiteral("png"));
    // Keeps the default suffix in step with the chosen filter, so that a name typed without a
    // suffix gets the suffix of that filter's type.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& f) {
        dialog.setDefaultSuffix(f == PdfFilter ? QStringLiteral("pdf") : QStringLiteral("png"));
    });
    dialog.setDirectory(folder);
    dialog.selectFile(QStringLiteral("quirnax.png"));
    // Cancelling returns here, before any file is touched and before the remembered folder
    // changes.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;

    const QString path = dialog.selectedFiles().front();
    // The folder is remembered before writing, so it is kept even when the save then fails.
    folder = QFileInfo(path).absolutePath();
    const auto failure = WantsPdf(path, dialog.selectedNameFilter()) ? SavePdf(picture, path)
                                                                     : SavePng(picture, path);
    if (failure) {
        ShowMessageBox(parent,
            QStringLiteral("Das Bild wurde nicht gespeichert.\n%1\n%2")
                .arg(QDir::toNativeSeparators(path), *failure));
    }
}

} // namespace toolkit
