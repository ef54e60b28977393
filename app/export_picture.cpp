#include "app/export_picture.h"

#include "app/display_connection.h"
#include "app/program_messages.h"
#include "app/tquirb.h"
#include "toolkit/qt/picture_file.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QString>

namespace app {

int ExportPicture(const InputPair& inputs, const std::string& path, int scale, char* programPath)
{
    // The picture is the window as a screen of 96 dpi at this device pixel ratio shows it, whatever
    // the desktop around the command is set to.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    for (const char* setting : { "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
             "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI" })
        qunsetenv(setting);
    const auto application = ConnectToDisplay(programPath);
    Tquirb quirb({ inputs.f1Text, inputs.f2Text });
    quirb.Show();
    // The window becomes the active one, with the focused button framed, once the platform's
    // events have been delivered.
    QCoreApplication::processEvents();
    const QImage picture = quirb.Picture();
    if (const auto error = toolkit::SavePng(picture, QString::fromStdString(path))) {
        PrintError("cannot write " + path + ": " + error->toStdString());
        return ExitFailure;
    }
    return ExitSuccess;
}

} // namespace app
