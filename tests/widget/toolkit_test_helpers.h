// Small layouts of the toolkit's own tests and ways to reach their widgets.
#pragma once

#include "toolkit/form.h"
#include "toolkit/layout_row.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <ostream>

// Colours and texts in failure messages.
inline void PrintTo(const QColor& color, std::ostream* out)
{
    *out << color.name(QColor::HexArgb).toStdString();
}

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace toolkit::testing {

inline constexpr IconSpec WithoutIcon {};

// The tests write their layout rows as the program does.
using toolkit::Row;

constexpr WindowSpec TestWindow(int width, int height, std::string_view activeControl = {})
{
    WindowSpec window;
    window.clientWidth = width;
    window.clientHeight = height;
    window.caption = "Test";
    window.font.bold = true;
    window.activeControl = activeControl;
    return window;
}

// The widget of a control of the one form alive in a test.
template <class Widget = QWidget> Widget* WidgetNamed(const char* name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* widget = window->findChild<Widget*>(QString::fromUtf8(name)))
            return widget;
    }
    return nullptr;
}

inline QWidget* WindowOf(const char* anyControl)
{
    return WidgetNamed(anyControl)->window();
}

// Shows the form and waits until it is on screen and active, with every pending repaint done.
inline void ShowAndSettle(Form& form, const char* anyControl)
{
    form.Show();
    QWidget* window = WindowOf(anyControl);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    QApplication::processEvents();
}

inline QColor PixelAt(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

} // namespace toolkit::testing
