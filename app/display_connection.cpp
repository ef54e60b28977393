#include "app/display_connection.h"

#include "app/program_messages.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdlib>
#include <string>
#include <vector>

namespace app {

namespace {

// A message Qt gave while the platform started, kept back until it is known to have started.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

std::vector<HeldMessage> heldMessages;

std::string Described(const char* variable)
{
    const QByteArray value = qgetenv(variable);
    if (value.isEmpty())
        return std::string(": ") + variable + " is not set";
    return " \"" + value.toStdString() + "\" (" + variable + ")";
}

// Which display the platform Qt was to start would have used.
std::string DisplayDescription()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.startsWith("wayland"))
        return Described("WAYLAND_DISPLAY");
    if (platform.isEmpty() || platform.startsWith("xcb"))
        return Described("DISPLAY");
    return " of the platform \"" + platform.toStdString() + "\"";
}

// Qt ends the program with an abort when no platform starts; this handler ends it with one line.
void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        PrintError("cannot open the display" + DisplayDescription());
        std::_Exit(ExitFailure);
    }
    heldMessages.push_back(
        { type, context.file, context.line, context.function, context.category, text });
}

} // namespace

std::unique_ptr<toolkit::Application> ConnectToDisplay(char* programPath)
{
    // Qt keeps both for the application's lifetime.
    static int argc = 1;
    static char* argv[] = { programPath, nullptr };
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    auto application = std::make_unique<toolkit::Application>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : std::exchange(heldMessages, {})) {
        const QMessageLogContext context(message.file.constData(), message.line,
            message.function.constData(), message.category.constData());
        if (previous)
            previous(message.type, context, message.text);
    }
    return application;
}

} // namespace app
