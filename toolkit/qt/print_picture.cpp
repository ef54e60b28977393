#include "toolkit/qt/print_picture.h"

#include "toolkit/print/print_module.h"
#include "toolkit/qt/message_box.h"
#include "toolkit/qt/page_picture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#ifndef QUIRNAX_PRINT_MODULE_DIR
#error "QUIRNAX_PRINT_MODULE_DIR names the print module's folder relative to the program's"
#endif

namespace toolkit {

namespace {

// Beside the program in the build tree, in its library folder once installed.
QString PrintModulePath()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString installed
        = programFolder.filePath(QStringLiteral(QUIRNAX_PRINT_MODULE_DIR "/libquirnax_print.so"));
    if (QFileInfo::exists(installed))
        return installed;
    return QStringLiteral(QUIRNAX_PRINT_MODULE_BUILD_PATH);
}

} // namespace

void PrintPictureWithDialog(QWidget* parent, const QImage& picture)
{
    // Stays loaded for the next print; the program ends with it still loaded.
    static QLibrary module(PrintModulePath());
    const auto print = reinterpret_cast<decltype(&QuirnaxPrintPicture)>(
        module.resolve(QuirnaxPrintPictureSymbol));
    if (!print) {
        ShowMessageBox(
            parent, QStringLiteral("Drucken ist nicht möglich.\n%1").arg(module.errorString()));
        return;
    }
    QString failure;
    if (!print(parent, picture, &PaintPictureOnPage, &failure))
        ShowMessageBox(parent, failure);
}

} // namespace toolkit
