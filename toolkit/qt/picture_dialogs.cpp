/*
 * Saves or prints a picture through dialogs. Saving reuses one Qt file dialog owned by the caller,
 * resets it to PNG and the document name before each run, chooses PDF or PNG from the picked name
 * or filter, and reports a failure in a message box. Printing resolves the print function from a
 * loadable module and hands it the picture, the page painter and the texts.
 */
#include "toolkit/qt/picture_dialogs.h"

#include "toolkit/module_function.h"
#include "toolkit/print/print_module.h"
#include "toolkit/qt/message_box.h"
#include "toolkit/qt/picture_file.h"
#include "toolkit/qt/qt_translation.h"
#include "toolkit/qt/qt_values.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace toolkit {

namespace {

// A name that ends in .pdf or .png says the format; any other takes the chosen filter's.
bool WantsPdf(const QString& path, const QString& filter, const QString& pdfFilter)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    // For example, "plan.PDF" saves as PDF even with the PNG filter chosen, while "plan.jpg" with
    // the PDF filter chosen saves as PDF.
    if (suffix == QLatin1String("pdf") || suffix == QLatin1String("png"))
        return suffix == QLatin1String("pdf");
    return filter == pdfFilter;
}

std::unique_ptr<QFileDialog> BuildSaveDialog(QWidget* parent, const PictureTexts& texts)
{
    auto dialog = std::make_unique<QFileDialog>(parent, ToQString(texts.saveTitle));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    const QString pdfFilter = ToQString(texts.pdfFilter);
    dialog->setNameFilters({ ToQString(texts.pngFilter), pdfFilter });
    QFileDialog* shown = dialog.get();
    // Switching filters changes the suffix added to a name typed without one, so the name matches
    // the format.
    QObject::connect(
        shown, &QFileDialog::filterSelected, shown, [shown, pdfFilter](const QString& f) {
            shown->setDefaultSuffix(f == pdfFilter ? QStringLiteral("pdf") : QStringLiteral("png"));
        });
    dialog->setDirectory(QDir::homePath());
    return dialog;
}

} // namespace

void SavePictureWithDialog(std::unique_ptr<QFileDialog>& dialog, QWidget* parent,
    const QImage& picture, const PictureTexts& texts)
{
    InstallQtTranslation();
    // One dialog for the window's lifetime: building Qt's file dialog anew for each save costs
    // memory that Qt does not give back.
    if (!dialog)
        dialog = BuildSaveDialog(parent, texts);
    // Each save starts as the first did, as PNG, in the folder of the last picture saved.
    dialog->selectNameFilter(ToQString(texts.pngFilter));
    dialog->setDefaultSuffix(QStringLiteral("png"));
    dialog->selectFile(ToQString(texts.documentName) + QStringLiteral(".png"));
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;

    const QString path = dialog->selectedFiles().front();
    // The folder is kept before saving, so the next dialog opens there even if this save fails.
    dialog->setDirectory(QFileInfo(path).absolutePath());
    const auto failure = WantsPdf(path, dialog->selectedNameFilter(), ToQString(texts.pdfFilter))
        ? SavePdf(picture, path, ToQString(texts.documentName))
        : SavePng(picture, path);
    // The box shows three lines: the not-saved text, the path with native separators, and the
    // failure text.
    if (failure) {
        ShowMessageBox(parent,
            QStringLiteral("%1\n%2\n%3")
                .arg(ToQString(texts.notSaved), QDir::toNativeSeparators(path), *failure));
    }
}

void PrintPictureWithDialog(QWidget* parent, const QImage& picture, const PictureTexts& texts)
{
    InstallQtTranslation();
    std::string loadFailure;
    // If the module or symbol cannot be resolved, the loader's error follows the cannot-print
    // text.
    const auto print = reinterpret_cast<decltype(&QuirnaxPrintPicture)>(
        ModuleFunction(QuirnaxPrintModule, QuirnaxPrintPictureSymbol, &loadFailure));
    if (!print) {
        ShowMessageBox(parent,
            QStringLiteral("%1\n%2").arg(ToQString(texts.cannotPrint), ToQString(loadFailure)));
        return;
    }
    const PrintTexts printTexts { ToQString(texts.documentName), ToQString(texts.printTitle),
        ToQString(texts.notPrinted) };
    QString failure;
    // A false return means the print function wrote its own failure text, which is shown.
    if (!print(parent, picture, &PaintPictureOnPage, printTexts, &failure))
        ShowMessageBox(parent, failure);
}

} // namespace toolkit
