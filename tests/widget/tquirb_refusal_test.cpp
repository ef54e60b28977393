/*
 * Checks that a run with F1 equal to F2 is refused. One message box, captioned with the
 * executable's file name, says why, and the fields, the result table and the view keep what they
 * showed. A timer polls for the modal box and closes it, so the click that starts the run can
 * return.
 */
#include "tests/widget/tquirb_test_window.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

namespace {

// What the message box showed, and how many boxes were closed.
struct SeenMessage {
    QString caption;
    QString text;
    int count = 0;
};

// Waits for the modal message box, notes what it says and closes it, as the user would.
void CloseMessageBoxWhenShown(SeenMessage& seen)
{
    // seen is captured by reference; the test's local outlives the click, since a shown message
    // returns only once it is closed.
    QTimer::singleShot(10, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            CloseMessageBoxWhenShown(seen);
            return;
        }
        seen.caption = box->windowTitle();
        seen.text = box->text();
        ++seen.count;
        box->accept();
    });
}

using TquirbRefusal = TquirbTest;

TEST_F(TquirbRefusal, EqualInputsAreRefusedWithAMessageAndChangeNothing)
{
    ShowWindow();
    // FE2 starts at 12.00, so F1 = 12 equals F2 and the run must be refused.
    Find<QLineEdit>("FE1")->setText("12");

    SeenMessage seen;
    CloseMessageBoxWhenShown(seen);
    QTest::mouseClick(Find("Spektrum"), Qt::LeftButton);

    // A count of 1 shows the refusal raises exactly one box, not one per check.
    EXPECT_EQ(seen.count, 1);
    EXPECT_EQ(seen.text, QString::fromUtf8("F2 muß > F1 sein! "));
    EXPECT_EQ(seen.caption, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    EXPECT_EQ(Text("FE1"), "12");
    EXPECT_EQ(Text("FE2"), "12.00");
    EXPECT_EQ(Caption("Wert1"), "2.000") << "the table keeps the last run's values";
    EXPECT_EQ(Caption("X0"), "1.0");
    EXPECT_TRUE(Shown("Wert1"));
    EXPECT_TRUE(Shown("HilfeEin"));
    EXPECT_FALSE(Shown("Infohelp"));
}

} // namespace
