#include "plan_window/plan_module.h"
#include "plan_window/plan_window.h"
#include "plan_window/range_table.h"
#include "plan_window/spur_chart_widget.h"
#include "tests/widget/tquirb_test_window.h"

#include <QAction>
#include <QComboBox>
#include <QMessageBox>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>

namespace {

using plan_window::PlanWindow;

class PlanWindowLinkTest : public TquirbTest {
protected:
    // The main window reaches the planning window through the module's entries, linked here.
    PlanWindowLinkTest()
        : TquirbTest(QuirnaxPlanEntries())
    {
        ForgetSettings();
    }
    ~PlanWindowLinkTest() override { ForgetSettings(); }

    // The planning window, once the main window has built it.
    static PlanWindow* Plan()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* plan = qobject_cast<PlanWindow*>(window))
                return plan;
        }
        return nullptr;
    }
    void SetUp() override { ShowWindow(); }

    static void ForgetSettings()
    {
        QSettings(QStringLiteral("quirnax"), QStringLiteral("quirnax")).remove("Frequenzplan");
    }

    // The chart's menu entry of the main window.
    void OpenFromTheMenu()
    {
        for (QAction* action : Find("PaintBox1")->actions()) {
            if (action->text() == QStringLiteral("Frequenzplan …"))
                return action->trigger();
        }
        ADD_FAILURE() << "no menu entry";
    }

    // Chooses a row of the planning window's table as the keyboard does.
    void ChooseRow(int row)
    {
        auto* table = Plan()->findChild<plan_window::RangeTable*>("bereiche");
        table->setFocus();
        table->setCurrentCell(row, 0);
        QTest::keyClick(table, Qt::Key_Return);
    }
};

TEST_F(PlanWindowLinkTest, OpensOnFirstUseWithTheMainWindowsInputs)
{
    EXPECT_EQ(Plan(), nullptr) << "nothing is built before it is asked for";
    OpenFromTheMenu();
    PlanWindow* plan = Plan();
    ASSERT_NE(plan, nullptr);
    EXPECT_TRUE(plan->isVisible());
    EXPECT_EQ(plan->windowTitle(), "Frequenzplan");
    const auto* chart = plan->findChild<plan_window::SpurChartWidget*>("diagramm");
    EXPECT_EQ(chart->Scene().cursor, 10.0) << "F1, which the converter searches";

    plan->close();
    Find<QLineEdit>("FE1")->setText("11.5");
    QTest::keyClick(window(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(Plan(), plan) << "built once";
    EXPECT_TRUE(plan->isVisible());
    EXPECT_EQ(chart->Scene().cursor, 11.5);
}

// Closes and counts every message box that opens while it lives, so that a refusal neither blocks
// the test nor goes unseen.
class MessageBoxWatch {
public:
    MessageBoxWatch()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts.push_back(box->text());
                box->accept();
            }
        });
        timer_.start(10);
    }
    QStringList texts;

private:
    QTimer timer_;
};

TEST_F(PlanWindowLinkTest, APickedRowGivesTheMainWindowAPairThatRunsAtOnce)
{
    // The main window's defaults, 10 and 12: a pick sets both inputs, so the run is not refused.
    MessageBoxWatch messages;
    OpenFromTheMenu();
    const QImage before = Find("PaintBox1")->grab().toImage();

    ChooseRow(0); // F1 free from 100 to 316/3, proposing 103; F2 from 144 to 146
    EXPECT_EQ(Text("FE1"), "103");
    EXPECT_EQ(Text("FE2"), "145");
    EXPECT_EQ(Caption("Wert1"), "42.000") << "the run's result: F2 - F1";
    EXPECT_NE(Find("PaintBox1")->grab().toImage(), before) << "the chart was drawn anew";
    EXPECT_TRUE(Plan()->isVisible());

    // F2 searched from 144 to 150 with F1 at 100: no product up to order 5 falls from 28 to
    // 30 MHz, so the one row is all of it, proposing 147.
    Plan()->findChild<QLineEdit*>("f1Bis")->setText("");
    Plan()->findChild<QLineEdit*>("f2Bis")->setText("150");
    Plan()->findChild<QComboBox*>("gesucht")->setCurrentIndex(1);
    ASSERT_EQ(Plan()->findChild<plan_window::RangeTable*>("bereiche")->rowCount(), 1);
    ChooseRow(0);
    EXPECT_EQ(Text("FE1"), "100");
    EXPECT_EQ(Text("FE2"), "147");

    // The receiver's IF from 74 to 140 proposes 107: the signal at 145, the high LO at 252.
    Plan()->findChild<QTabWidget*>("fragen")->setCurrentIndex(1);
    const int lastRow = Plan()->findChild<plan_window::RangeTable*>("bereiche")->rowCount() - 1;
    ChooseRow(lastRow);
    EXPECT_EQ(Text("FE1"), "145");
    EXPECT_EQ(Text("FE2"), "252");
    EXPECT_EQ(Caption("Wert1"), "107.000") << "LO - signal: the IF";
    QTest::qWait(50);
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("; ").toStdString();
}

} // namespace
