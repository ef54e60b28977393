#include "toolkit/qt/main_window.h"

#include "toolkit/color.h"
#include "toolkit/qt/qt_values.h"
#include "toolkit/qt/window_frame.h"
#include "toolkit/qt/window_icon.h"

#include <QApplication>

namespace toolkit {

namespace {

constexpr Qt::WindowFlags MainWindowFlags = Qt::Window | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
    | Qt::WindowCloseButtonHint;

// The desktop colours, fixed to the classic scheme; controls inherit them from the window.
QPalette WindowPalette(const WindowSpec& window)
{
    QPalette colours;
    colours.setColor(QPalette::Window, ToQColor(window.color));
    colours.setColor(QPalette::WindowText, ToQColor(window.font.color));
    colours.setColor(QPalette::Button, ToQColor(clBtnFace));
    colours.setColor(QPalette::ButtonText, ToQColor(clBlack));
    colours.setColor(QPalette::Base, ToQColor(clWindow));
    colours.setColor(QPalette::Text, ToQColor(clBlack));
    colours.setColor(QPalette::Light, ToQColor(clBtnHighlight));
    colours.setColor(QPalette::Midlight, ToQColor(clBtnFace));
    colours.setColor(QPalette::Mid, ToQColor(clBtnShadow));
    colours.setColor(QPalette::Dark, ToQColor(clBtnShadow));
    colours.setColor(QPalette::Shadow, ToQColor(clBlack));
    return colours;
}

} // namespace

std::unique_ptr<QWidget> CreateMainWindow(const WindowSpec& window, const IconSpec& icon)
{
    // Every control sets its own font; making the window's the application's, before the first
    // control is built, spares loading the desktop's default font that no control would show.
    QApplication::setFont(ToQFont(window.font));
    auto widget = std::make_unique<QWidget>(nullptr, MainWindowFlags);
    // A fixed size also leaves the maximise button without effect.
    widget->setFixedSize(window.clientWidth, window.clientHeight);
    widget->setWindowTitle(ToQString(window.caption));
    widget->setPalette(WindowPalette(window));
    widget->setAutoFillBackground(true);
    widget->setFont(ToQFont(window.font));
    const QImage iconImage = IconImage(icon);
    widget->setWindowIcon(QIcon(QPixmap::fromImage(iconImage)));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(ApplicationIconImage(icon))));
    return widget;
}

void ShowCentred(QWidget& window)
{
    CentreWithFrame(window);
    window.show();
}

} // namespace toolkit
