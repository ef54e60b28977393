/*
 * Checks the window as start-up leaves it: the analysis has already run on the start values, the
 * chart view is set up, the chart is drawn, and the focus and tab order are as stored. The fixture
 * builds the window hidden, so tests that need focus or pixels show it first.
 */
#include "tests/widget/tquirb_test_window.h"

#include <QImage>
#include <QPixmap>

namespace {

using TquirbStartup = TquirbTest;

TEST_F(TquirbStartup, InputsHoldTheirStartValues)
{
    EXPECT_EQ(Text("FE1"), "10.00");
    EXPECT_EQ(Text("FE2"), "12.00");
    EXPECT_EQ(Caption("Wert7"), "30.000") << "3*F1 of the start-up run";
    EXPECT_EQ(Caption("Wert6"), "24.000") << "2*F2 of the start-up run";
}

TEST_F(TquirbStartup, ShowsTheChartViewWithTheResultsOfTheStartValues)
{
    // Shown reads a control's own hidden flag, so these checks hold while the window itself is
    // still hidden.
    for (const char* hidden : { "Infohelp", "HilfeAus", "mdrucken", "Bdruckweg" })
        EXPECT_FALSE(Shown(hidden)) << hidden;
    for (const char* shown : { "HilfeEin", "Buttondruck", "Spektrum", "ende", "FE1", "FE2",
             "PaintBox1", "Wert1", "gl1", "Ausgabe1", "X0", "X10", "Label9", "Panel1" })
        EXPECT_TRUE(Shown(shown)) << shown;

    EXPECT_EQ(Caption("X0"), "1.0");
    EXPECT_EQ(Caption("X10"), "31.0");
    EXPECT_EQ(Caption("Wert1"), "2.000");
}

TEST_F(TquirbStartup, TheStartUpRunsChartStaysVisible)
{
    ShowWindow();
    // Grabbing renders the widget into a pixmap, so the pixels are those the chart paints, not
    // what the screen shows around it.
    const QImage chart = Find("PaintBox1")->grab().toImage();
    EXPECT_EQ(chart.pixelColor(100, 100), QColor(Qt::white)) << "inside the plotting area";
    // The surface reaches column 531, so the frame's right edge at FreqMax shows.
    EXPECT_EQ(chart.pixelColor(531, 100), QColor(Qt::black));
}

TEST_F(TquirbStartup, ShowsTheWindowWithTheRunButtonFocused)
{
    // Checked before ShowWindow, so the captions the other tests read come from a run made while
    // the window was hidden.
    EXPECT_FALSE(window()->isVisible()) << "the start-up run happens before the window is shown";
    ShowWindow();
    EXPECT_EQ(window()->focusWidget(), Find("Spektrum"));
}

} // namespace

namespace {

TEST_F(TquirbStartup, TabMovesThroughTheInputsAndTheButtons)
{
    ShowWindow();
    // Tab moves the focus only in the active window, so the test waits for activation before
    // pressing it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    Find("FE1")->setFocus();
    QStringList visited { QApplication::focusWidget()->objectName() };
    // Six Tabs from FE1 pass the five other stops and land on FE1 again, which shows the order
    // wraps around.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited,
        QStringList({ "FE1", "FE2", "Spektrum", "HilfeEin", "Buttondruck", "ende", "FE1" }));
}

} // namespace
