// The real main window for a widget test, and its widgets found by their stored names.
#pragma once

#include "tests/widget/toolkit_test_helpers.h" // readable QString and QColor in failures
#include "window/tquirb.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

using window::StartTexts;
using window::Tquirb;

// The top-level window that holds a control of the given name. Each test has one such window.
inline QWidget* TopLevelHolding(const char* controlName)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->findChild<QWidget*>(controlName))
            return window;
    }
    return nullptr;
}

inline QWidget* MainWindowWidget()
{
    QWidget* window = TopLevelHolding("mdrucken");
    EXPECT_NE(window, nullptr);
    return window;
}

template <class Widget = QWidget> Widget* Find(const char* name)
{
    Widget* found = MainWindowWidget()->findChild<Widget*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The control's own visibility, also while the window is hidden.
inline bool Shown(const char* name)
{
    return !Find(name)->isHidden();
}
inline QString Caption(const char* name)
{
    return Find<QLabel>(name)->text();
}
inline QString Text(const char* name)
{
    return Find<QLineEdit>(name)->text();
}

// Runs the step on the modal dialog of the type once it is shown, as the user would act on it.
template <class Dialog> void WhenShown(std::function<void(Dialog&)> step)
{
    QTimer::singleShot(10, [step] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog)
            WhenShown<Dialog>(step);
        else
            step(*dialog);
    });
}

// Runs the analysis as a click on Spektrum does and returns the caption the run leaves on the
// label.
inline QString CaptionAfterRun(const char* label)
{
    QTest::mouseClick(Find("Spektrum"), Qt::LeftButton);
    return Caption(label);
}

// Shows the window and waits until it is on screen, as the program does after start-up.
inline void ShowAndWait(Tquirb& quirb)
{
    quirb.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainWindowWidget()));
}

class TquirbTest : public ::testing::Test {
protected:
    // With the planning window's entries given, it opens without its module.
    explicit TquirbTest(const plan_window::PlanEntries* plan = nullptr)
        : quirb({}, plan)
    {
    }

    QWidget* window() { return MainWindowWidget(); }
    void ShowWindow() { ShowAndWait(quirb); }

    Tquirb quirb;
};
