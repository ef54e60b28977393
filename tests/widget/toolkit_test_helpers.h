// Small layouts of the toolkit's own tests and ways to reach their widgets.
#pragma once

#include "toolkit/form.h"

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

inline constexpr IconSpec kNoIcon {};

// One layout row, written as a chain: Row(1, "Feld", ControlKind::Edit, {10, 10, 80, 22}).Tab(0).
class Row {
public:
    struct Rect {
        int left, top, width, height;
    };

    constexpr Row(int order, std::string_view name, ControlKind kind, Rect rect)
    {
        spec_.order = order;
        spec_.name = name;
        spec_.kind = kind;
        spec_.left = rect.left;
        spec_.top = rect.top;
        spec_.width = rect.width;
        spec_.height = rect.height;
        spec_.font.bold = false;
    }

    constexpr Row Caption(std::string_view caption) const
    {
        return With(&ControlSpec::caption, caption);
    }
    constexpr Row In(std::string_view parent) const { return With(&ControlSpec::parent, parent); }
    constexpr Row Color(toolkit::Color color) const { return With(&ControlSpec::color, color); }
    constexpr Row Font(toolkit::Font font) const { return With(&ControlSpec::font, font); }
    constexpr Row Tab(int order) const { return With(&ControlSpec::tabOrder, order); }
    constexpr Row ReadOnly() const { return With(&ControlSpec::readOnly, true); }
    constexpr Row Lines(std::span<const MemoLine> lines) const
    {
        return With(&ControlSpec::lines, lines);
    }
    constexpr Row Bevels(Bevel outer, Bevel inner) const
    {
        return With(&ControlSpec::outerBevel, outer).With(&ControlSpec::innerBevel, inner);
    }
    constexpr Row Accessible(std::string_view name) const
    {
        return With(&ControlSpec::accessibleName, name);
    }

    constexpr operator ControlSpec() const { return spec_; }

private:
    template <class Value> constexpr Row With(Value ControlSpec::*member, Value value) const
    {
        Row row = *this;
        row.spec_.*member = value;
        return row;
    }

    ControlSpec spec_;
};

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
