// Runs the widget tests inside one application object, on Qt's offscreen platform unless another
// is chosen, with the settings in a folder of their own so that the user's are never touched.
#include "toolkit/application.h"
#include "window/tquirb.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir settingsHome;
    if (!settingsHome.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", settingsHome.path().toLocal8Bit());
    // The program's application object, so that the tests see the program's style and Qt's own
    // texts in the window's language.
    toolkit::Application application(argc, argv, window::Language);
    // Each test closes its own windows; the program's rule of ending with the last one does not
    // apply here.
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
