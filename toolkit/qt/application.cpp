#include "toolkit/application.h"

#include "toolkit/qt/qt_translation.h"
#include "toolkit/qt/qt_values.h"

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QLibraryInfo>
#include <QString>
#include <QStyleFactory>
#include <QTranslator>
#include <QtGlobal>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace toolkit {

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
Application::NoDisplay noDisplayHandler = nullptr;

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

// Qt ends the program with an abort when no platform starts; this handler lets the program end
// it in its own words.
void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        noDisplayHandler(DisplayDescription());
        std::abort();
    }
    heldMessages.push_back(
        { type, context.file, context.line, context.function, context.category, text });
}

// The picture is the window as a screen of 96 dpi at this device pixel ratio shows it, whatever
// the desktop around the program is set to.
void UseOffscreenPlatform(int scale)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    for (const char* setting : { "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
             "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI" })
        qunsetenv(setting);
}

// A screen of 1.5 device pixels a pixel is served at 2, so that the chart's pixels always scale by
// whole factors and stay sharp. Takes effect only before the application object exists.
void ServeWholeScales()
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

// Qt's translation of the language named, installed on its first need: no text of Qt's shows
// before the user acts or a dialog opens, so the first frame does not wait for the file.
class QtTranslation : public QObject {
public:
    explicit QtTranslation(std::string_view language)
        : language_(ToQString(language))
    {
        if (!language_.isEmpty())
            QCoreApplication::instance()->installEventFilter(this);
    }

    void Install()
    {
        if (language_.isEmpty())
            return;
        QCoreApplication::instance()->removeEventFilter(this);
        // qtbase's translation alone holds every text of the widgets, the dialogs and the key
        // names that the program shows; a missing file leaves them English, silently.
        if (translator_.load(QStringLiteral("qtbase_") + language_,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(&translator_);
            // The windows that exist take the language now: delivered later, the change would
            // also reach a dialog built meanwhile and replace the texts it was built with by
            // others ("Speichern" for its "S&peichern").
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        }
        language_.clear();
    }

protected:
    // Every menu, dialog and field text of Qt's that a user can bring up follows one of these.
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::ContextMenu:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            Install();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QString language_; // empty once installed, or when there is none to install
    // Removes itself from the application before the application goes.
    QTranslator translator_;
};

QtTranslation* qtTranslation = nullptr;

} // namespace

void InstallQtTranslation()
{
    if (qtTranslation)
        qtTranslation->Install();
}

struct Application::Impl {
    Impl(int& argc, char** argv, std::string_view language)
        : app(argc, argv)
        , translation(language)
    {
        // One look on every desktop: the classic style, whose sunken edit frames and plain
        // bevelled buttons are the look the layout was made for, and which paints less.
        if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows")))
            QApplication::setStyle(classic);
        qtTranslation = &translation;
    }
    ~Impl() { qtTranslation = nullptr; }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    QApplication app;
    QtTranslation translation;
};

Application::Application(int& argc, char** argv, std::string_view language)
{
    ServeWholeScales();
    impl_ = std::make_unique<Impl>(argc, argv, language);
}

Application::Application(const char* programPath, std::string_view language, NoDisplay noDisplay)
{
    Start(programPath, language, noDisplay, true);
}

Application::Application(
    const char* programPath, int scale, std::string_view language, NoDisplay noDisplay)
{
    UseOffscreenPlatform(scale);
    // Qt's warnings there concern a desktop session (such as a missing runtime folder) that a
    // picture does not need; a successful export prints nothing.
    Start(programPath, language, noDisplay, false);
}

void Application::Start(
    const char* programPath, std::string_view language, NoDisplay noDisplay, bool passMessages)
{
    // Qt keeps both for the application's lifetime.
    static int argc = 1;
    static char* argv[] = { const_cast<char*>(programPath), nullptr };
    ServeWholeScales();
    noDisplayHandler = noDisplay;
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    impl_ = std::make_unique<Impl>(argc, argv, language);
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : std::exchange(heldMessages, {})) {
        const QMessageLogContext context(message.file.constData(), message.line,
            message.function.constData(), message.category.constData());
        if (previous && passMessages)
            previous(message.type, context, message.text);
    }
}

Application::~Application() = default;

int Application::Run()
{
    return impl_->app.exec();
}

} // namespace toolkit
