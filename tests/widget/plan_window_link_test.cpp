#include "plan_window/main_window_link.h"
#include "plan_window/plan_texts.h"
#include "plan_window/range_table.h"
#include "plan_window/spur_chart_widget.h"
#include "tests/widget/tquirb_test_window.h"

#include <QAction>
#include <QComboBox>
#include <QSettings>
#include <algorithm>

namespace {

using plan_window::PlanWindow;

class PlanWindowLinkTest : public TquirbTest {
protected:
    // The main window reaches the planning window as the program wires it, without the module.
    PlanWindowLinkTest()
    {
        ForgetSettings();
        quirb.SetPlanOpener([this](double f1, double f2) {
            plan_window::OpenPlanWindow(
                planning, f1, f2, [this](analysis::SearchedInput input, const std::string& text) {
                    quirb.EnterInput(input, text);
                });
        });
    }
    ~PlanWindowLinkTest() override
    {
        planning.reset();
        ForgetSettings();
    }

    PlanWindow* Plan() const { return static_cast<PlanWindow*>(planning.get()); }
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

    std::unique_ptr<QWidget> planning;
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

TEST_F(PlanWindowLinkTest, AChosenRowGoesIntoTheMainWindowWhichRunsAtOnce)
{
    Find<QLineEdit>("FE2")->setText("145");
    OpenFromTheMenu();
    const QImage before = Find("PaintBox1")->grab().toImage();

    ChooseRow(0); // F1 free from 100 to 316/3
    EXPECT_EQ(Text("FE1"), "102.666667");
    EXPECT_EQ(Caption("Wert1"), "42.333") << "the run's result: F2 - F1";
    EXPECT_NE(Find("PaintBox1")->grab().toImage(), before) << "the chart was drawn anew";

    // F2 searched from 144 to 150 with F1 at 100: its field takes the value.
    Plan()->findChild<QLineEdit*>("f1Bis")->setText("");
    Plan()->findChild<QLineEdit*>("f2Bis")->setText("150");
    Plan()->findChild<QComboBox*>("gesucht")->setCurrentIndex(1);
    const analysis::SpurChart& chart
        = *Plan()->findChild<plan_window::SpurChartWidget*>("diagramm")->Chart();
    ASSERT_EQ(chart.search, analysis::SearchedInput::F2);
    ASSERT_FALSE(chart.plan.free.empty());
    const analysis::FreeRange& first = chart.plan.free[0];
    ChooseRow(static_cast<int>(std::ranges::count_if(chart.plan.forbidden,
        [&](const analysis::ForbiddenRange& range) { return range.from < first.from; })));
    EXPECT_EQ(Text("FE1"), "102.666667");
    EXPECT_EQ(Text("FE2"), plan_window::PlainMhz((first.from + first.to) / 2));
    EXPECT_EQ(Caption("Wert1"), QString::number(Text("FE2").toDouble() - 102.666667, 'f', 3));
}

} // namespace
