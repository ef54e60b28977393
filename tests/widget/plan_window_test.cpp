/*
 * Tests the planning window on its own. Each test builds the window with a callback that records
 * every F1, F2 pair it sends, shows it with no saved settings, and checks what it computes against
 * the brute-force solver. Tests cover the converter and receiver tabs: the chart, table and
 * accessible texts agree on each range, every control recomputes the plan, and bad or refused
 * inputs grey the last plan and mark their fields. Picks from the table or chart send proposed
 * pairs, the pointer zooms and pans, and settings return in a new window. Pixel checks find a
 * frequency's column in the chart's picture through ColumnOf.
 */
#include "plan_window/plan_texts.h"
#include "plan_window/plan_window.h"
#include "plan_window/range_table.h"
#include "plan_window/spur_chart_file.h"
#include "plan_window/spur_chart_widget.h"
#include "tests/support/plan_brute_force.h"
#include "tests/support/plan_printing.h"
#include "tests/widget/plan_chart_support.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace plan_window {
namespace {

using namespace plan_chart_testing;
using analysis::Fraction;

// Every setting of the planning window back to its first start.
void ForgetSettings()
{
    // Removes the whole "Frequenzplan" group, so every test begins with the window's first-start
    // inputs.
    QSettings(QStringLiteral("quirnax"), QStringLiteral("quirnax")).remove("Frequenzplan");
}

// The window's chart and table against the brute force's answers to a question.
void ExpectAnswers(PlanWindow& window, const PlanQuestion& question)
{
    // The widget's computed chart carries the plan whose free and forbidden ranges are checked.
    const auto* chart = window.findChild<SpurChartWidget*>("diagramm")->Chart();
    ASSERT_NE(chart, nullptr);
    // PlanQuestion is a variant. The visit builds the brute force for whichever question it holds,
    // and every disagreement PlanProblems lists becomes its own failure.
    const support::PlanBruteForce bruteForce
        = std::visit([](const auto& q) { return support::PlanBruteForce(q); }, question);
    for (const std::string& problem : support::PlanProblems(bruteForce, chart->plan))
        ADD_FAILURE() << problem;
    const auto* table = window.findChild<RangeTable*>("bereiche");
    // The table has one row for each free and each forbidden range.
    EXPECT_EQ(table->rowCount(),
        static_cast<int>(chart->plan.free.size() + chart->plan.forbidden.size()));
}

// The column of the chart's picture that shows x MHz where the view runs from x0 to x1 MHz: the
// plot lies from 74 pixels after the left edge to 18 before the right one.
int ColumnOf(double x, double x0, double x1, int width)
{
    // For a picture 800 wide with the view from 99.1 to 130.9, 118.17 MHz gives 74 + 19.07 × 708 /
    // 31.8 = 74 + 424.57, truncated to column 498.
    return static_cast<int>(74 + (x - x0) * (width - 74 - 18) / (x1 - x0));
}

class PlanWindowTest : public ::testing::Test {
protected:
    // Settings are removed before SetUp builds the window, so it reads none.
    PlanWindowTest() { ForgetSettings(); }
    ~PlanWindowTest() override
    {
        // The window goes first so that the settings it saves while closing are removed
        // afterwards.
        window_.reset();
        ForgetSettings();
    }

    void SetUp() override
    {
        window_ = std::make_unique<PlanWindow>(
            [this](const std::string& f1, const std::string& f2) { sent_.emplace_back(f1, f2); });
        window_->Present();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    template <class Widget = QWidget> Widget* Find(const char* name) const
    {
        // A missing widget is reported with its name and returned as null.
        auto* found = window_->findChild<Widget*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void Type(const char* field, const QString& text) { Find<QLineEdit>(field)->setText(text); }
    void ShowTab(int index) { Find<QTabWidget>("fragen")->setCurrentIndex(index); }
    SpurChartWidget* Chart() const { return Find<SpurChartWidget>("diagramm"); }
    RangeTable* Table() const { return Find<RangeTable>("bereiche"); }
    // The hint is the label named after the field plus "Hinweis", such as "f1BisHinweis". A hidden
    // label counts as no hint and gives an empty string.
    QString Hint(const char* field) const
    {
        const auto* hint = Find<QLabel>((std::string(field) + "Hinweis").c_str());
        return hint->isHidden() ? QString() : hint->text();
    }

    std::unique_ptr<PlanWindow> window_;
    // The pairs F1, F2 sent to the main window.
    std::vector<std::pair<std::string, std::string>> sent_;
};

TEST_F(PlanWindowTest, ChartTableAndSolverAgreeOnEveryRange)
{
    struct Row {
        const char* start; // of the table's line
        double middle; // MHz
        bool free;
    };
    struct Case {
        const char* name;
        int tab;
        PlanQuestion question;
        double x0; // the view: the searched range and 3 % of its width beside it
        double x1;
        std::vector<Row> rows;
    };
    // The views are the searched ranges widened by 3 % of their width on each side. For the
    // converter, 100 to 130 widens by 0.9 to 99.1 to 130.9; for the receiver, 1 to 140 widens by
    // 4.17 to −3.17 to 144.17.
    const Case cases[] = {
        { "the converter's first start", 0, ConverterExample, 99.1, 130.9,
            {
                { "frei\t100.000000\t105.333333\t", 102.67, true },
                { "gesperrt\t105.333333\t107.333334\t", 106.33, false },
                { "frei\t107.333334\t128.999999\t", 118.17, true },
                { "gesperrt\t129.000000\t130.000000\t", 129.5, false },
            } },
        { "the receiver's first start", 1, ReceiverExample, -3.17, 144.17,
            {
                { "gesperrt\t1.000000\t3.750000\t", 2.38, false },
                { "frei\t3.750001\t46.749999\t", 25.25, true },
                { "gesperrt\t46.750000\t49.916667\t", 48.33, false },
                { "frei\t49.916667\t70.999999\t", 60.46, true },
                { "gesperrt\t71.000000\t74.000000\t", 72.5, false },
                { "frei\t74.000001\t140.000000\t", 107, true },
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Showing a tab makes its question the one the window solves.
        ShowTab(c.tab);
        ExpectAnswers(*window_, c.question);
        const QImage& picture = Chart()->Picture();
        // The free ranges are marked 4 pixels below the plot, which ends 56 above the bottom.
        const int markRow = Chart()->height() - 56 + 4;
        const QString description = Chart()->accessibleDescription();

        // Each row of the table stands for one range, in order, as the command line prints it.
        const QStringList lines = Table()->Text().split('\n', Qt::SkipEmptyParts);
        // One line more than the rows, for the header.
        ASSERT_EQ(lines.size(), static_cast<qsizetype>(c.rows.size() + 1));
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            const Row& row = c.rows[i];
            const QString line = lines[static_cast<qsizetype>(i + 1)];
            EXPECT_TRUE(line.startsWith(row.start)) << line.toStdString();
            // A free range's ends appear in the chart's accessible description exactly as the
            // table prints them, such as "100.000000 bis 105.333333 MHz".
            if (row.free) {
                const QStringList ends = line.split('\t');
                EXPECT_TRUE(
                    description.contains(QStringLiteral("%1 bis %2 MHz").arg(ends[1], ends[2])))
                    << description.toStdString();
            }
            // Below the chart's axis a free range is marked, a forbidden one is not.
            const QColor mark
                = picture.pixelColor(ColumnOf(row.middle, c.x0, c.x1, Chart()->width()), markRow);
            EXPECT_EQ(IsGreen(mark), row.free) << line.toStdString();
        }
    }
}

TEST_F(PlanWindowTest, EachControlRecomputesAtOnce)
{
    // Copies of the example questions change in step with the controls. Each step's expectation
    // builds on all earlier steps, since the window keeps every earlier input.
    analysis::ConverterQuestion converter = ConverterExample;
    analysis::ReceiverIfQuestion receiver = ReceiverExample;
    struct Step {
        const char* name;
        std::function<void()> act;
        std::function<void()> expect;
        int tab;
    };
    // Exactly one item of the wanted list must begin with the given text; value(0) gives that
    // item.
    const auto listed = [this](const char* text) {
        const QList<QListWidgetItem*> items
            = Find<QListWidget>("gewollt")->findItems(text, Qt::MatchStartsWith);
        EXPECT_EQ(items.size(), 1) << text;
        return items.value(0);
    };
    // "129,5" with a comma reads as 259/2. Clearing "F1 bis" for F2 makes F2 the single value 144,
    // the low end of the example.
    const Step steps[] = {
        { "F1 from", [&] { Type("f1Von", "101"); }, [&] { converter.f1.low = 101; }, 0 },
        { "F1 to", [&] { Type("f1Bis", "129,5"); }, [&] { converter.f1.high = Fraction(259, 2); },
            0 },
        { "F2 a value", [&] { Type("f2Bis", ""); }, [&] { converter.f2.high = 144; }, 0 },
        { "F2 from", [&] { Type("f2Von", "145"); },
            [&] {
                // With "bis" empty, F2 is one value, so typing 145 into "von" moves both ends.
                converter.f2 = { 145, 145 };
            },
            0 },
        { "channel from", [&] { Type("kanalVon", "27"); }, [&] { converter.channel.low = 27; }, 0 },
        { "channel to", [&] { Type("kanalBis", "31"); }, [&] { converter.channel.high = 31; }, 0 },
        { "guard", [&] { Type("umsetzerSchutz", "0.25"); },
            [&] { converter.guard = Fraction(1, 4); }, 0 },
        { "order", [&] { Find<QSpinBox>("umsetzerOrdnung")->setValue(7); },
            [&] { converter.order = 7; }, 0 },
        { "a wanted product dropped", [&] { listed("f2 - f1 ")->setCheckState(Qt::Unchecked); },
            [&] { converter.wanted = {}; }, 0 },
        { "a wanted product added", [&] { listed("3*f1 - 2*f2 ")->setCheckState(Qt::Checked); },
            [&] {
                // After f2 - f1 was dropped, checking 3*f1 - 2*f2 leaves it as the only wanted
                // product, with coefficients 3 for f1 and −2 for f2.
                converter.wanted = { { 3, -2 } };
            },
            0 },
        { "F2 searched",
            [&] {
                Type("f2Bis", "150");
                // Index 1 of "gesucht" makes F2 the searched input, now over 145 to 150.
                Find<QComboBox>("gesucht")->setCurrentIndex(1);
            },
            [&] {
                converter.f2 = { 145, 150 };
                converter.searched = analysis::SearchedInput::F2;
            },
            0 },
        { "band from", [&] { Type("bandVon", "144.5"); },
            [&] { receiver.band.low = Fraction(289, 2); }, 1 },
        { "band to", [&] { Type("bandBis", "146.5"); },
            [&] { receiver.band.high = Fraction(293, 2); }, 1 },
        { "IF from", [&] { Type("zfVon", "2"); }, [&] { receiver.ifRange.low = 2; }, 1 },
        { "IF to", [&] { Type("zfBis", "100"); }, [&] { receiver.ifRange.high = 100; }, 1 },
        { "bandwidth", [&] { Type("bandbreite", "1"); }, [&] { receiver.bandwidth = 1; }, 1 },
        { "guard", [&] { Type("empfaengerSchutz", "0.1"); },
            [&] { receiver.guard = Fraction(1, 10); }, 1 },
        { "order", [&] { Find<QSpinBox>("empfaengerOrdnung")->setValue(3); },
            [&] { receiver.order = 3; }, 1 },
        { "LO below", [&] { Find<QComboBox>("loLage")->setCurrentIndex(1); },
            [&] { receiver.lo = analysis::LoSide::Low; }, 1 },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        ShowTab(step.tab);
        // The table's text before the step; the step must change it, so a control whose input is
        // ignored fails.
        const QString before = Table()->Text();
        step.act();
        step.expect();
        if (step.tab == 0)
            ExpectAnswers(*window_, converter);
        else
            ExpectAnswers(*window_, receiver);
        EXPECT_NE(Table()->Text(), before) << "the table was computed anew";
    }
}

TEST_F(PlanWindowTest, ABadFieldKeepsTheLastPlanGreyedAndShowsItsHint)
{
    struct Case {
        const char* field;
        const char* text;
        const char* hint;
        const char* summary; // its start: the row's label
        int tab;
    };
    const Case cases[] = {
        { "umsetzerSchutz", "abc", "Keine Frequenz in MHz (0 bis 1000000).", "Schutzabstand", 0 },
        { "f1Bis", "", "Bitte eine Frequenz in MHz eingeben.", "LO (F1) in MHz", 0 },
        { "f1Bis", "90", "Muss über dem Wert vor „bis“ liegen.", "LO (F1) in MHz", 0 },
        { "kanalBis", "27.5", "Darf nicht unter dem Wert vor „bis“ liegen.", "ZF-Kanal", 0 },
        { "f2Von", "1.0000000001", "Höchstens 9 Nachkommastellen.", "HF (F2)", 0 },
        { "bandbreite", "1,2,3", "Keine Frequenz in MHz (0 bis 1000000).", "ZF-Bandbreite", 1 },
        { "bandbreite", "-0.5", "Darf nicht unter 0 MHz liegen.", "ZF-Bandbreite", 1 },
        { "zfVon", "-1", "Darf nicht unter 0 MHz liegen.", "ZF-Suchbereich", 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        ShowTab(c.tab);
        // The valid text is kept so the field can be restored after the bad one.
        const QString good = Find<QLineEdit>(c.field)->text();
        // The current chart object must stay the same while the input is bad.
        const analysis::SpurChart* before = Chart()->Chart();
        const int rows = Table()->rowCount();
        Type(c.field, QString::fromUtf8(c.text));
        EXPECT_EQ(Hint(c.field), QString::fromUtf8(c.hint));
        // While the field is bad, its accessible description carries the hint. Once it is
        // restored, the description equals the tooltip again.
        EXPECT_EQ(Find<QLineEdit>(c.field)->accessibleDescription(), Hint(c.field));
        EXPECT_TRUE(
            Find<QLabel>("zusammenfassung")->text().startsWith(QString::fromUtf8(c.summary)))
            << Find<QLabel>("zusammenfassung")->text().toStdString();
        // The summary line starts with the row's label and ends with the hint.
        EXPECT_TRUE(Find<QLabel>("zusammenfassung")->text().endsWith(QString::fromUtf8(c.hint)));
        // The last plan stays, greyed, and takes no pick.
        EXPECT_EQ(Chart()->Chart(), before);
        EXPECT_FALSE(Chart()->isEnabled());
        // Greying is done by a graphics effect, which is removed once the input is valid again.
        EXPECT_NE(Chart()->graphicsEffect(), nullptr);
        EXPECT_EQ(Table()->rowCount(), rows);
        EXPECT_FALSE(Table()->isEnabled());
        Type(c.field, good);
        EXPECT_EQ(Hint(c.field), QString());
        EXPECT_EQ(
            Find<QLineEdit>(c.field)->accessibleDescription(), Find<QLineEdit>(c.field)->toolTip());
        EXPECT_TRUE(Chart()->isEnabled());
        EXPECT_EQ(Chart()->graphicsEffect(), nullptr);
    }
}

TEST_F(PlanWindowTest, AQuestionThePlannerRefusesMarksTheFieldsAtFault)
{
    struct Case {
        const char* name;
        int tab;
        std::vector<std::pair<const char*, const char*>> typed;
        analysis::PlanRefusal refusal;
        std::vector<const char*> marked;
    };
    const Case cases[] = {
        { "F1 reaches F2", 0, { { "f1Bis", "145" } }, analysis::PlanRefusal::F1NotBelowF2,
            { "f1Von", "f1Bis", "f2Von", "f2Bis" } },
        { "the bandwidth wider than the band", 1, { { "bandbreite", "3" } },
            analysis::PlanRefusal::BandwidthWiderThanBand, { "bandVon", "bandBis", "bandbreite" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowTab(c.tab);
        // Each field's earlier text is saved before typing, so it can be restored later.
        std::vector<std::pair<const char*, QString>> good;
        for (const auto& [field, text] : c.typed) {
            good.emplace_back(field, Find<QLineEdit>(field)->text());
            Type(field, QString::fromUtf8(text));
        }
        // RefusalText gives the sentence shown above the chart for this refusal.
        const QString reason = RefusalText(c.refusal);
        EXPECT_EQ(Find<QLabel>("zusammenfassung")->text(), reason);
        // A chart still exists, kept from before the refusal, but it is disabled.
        EXPECT_NE(Chart()->Chart(), nullptr);
        EXPECT_FALSE(Chart()->isEnabled());
        for (const char* field : c.marked) {
            // Marked, with the reason read out, and no hint below: the reason is above the chart.
            EXPECT_EQ(Find<QLineEdit>(field)->accessibleDescription(), reason) << field;
            // A non-empty style sheet is what marks a field. Restoring the inputs must clear it on
            // every marked field.
            EXPECT_FALSE(Find<QLineEdit>(field)->styleSheet().isEmpty()) << field;
            EXPECT_EQ(Hint(field), QString()) << field;
        }
        for (const auto& [field, text] : good)
            Type(field, text);
        for (const char* field : c.marked)
            EXPECT_TRUE(Find<QLineEdit>(field)->styleSheet().isEmpty()) << field;
        EXPECT_TRUE(Chart()->isEnabled());
    }
}

TEST_F(PlanWindowTest, APickSendsTheProposedValueWithTheOtherInput)
{
    using Pair = std::pair<std::string, std::string>;
    // A row: free from 100 to 316/3, whose coarsest value nearest its middle is 103 MHz, with F2
    // at the middle of 144 to 146.
    Table()->setFocus();
    // Row 0 of the converter's first-start table is the free range from 100 to 105.333333.
    Table()->setCurrentCell(0, 0);
    QTest::keyClick(Table(), Qt::Key_Return);
    ASSERT_EQ(sent_.size(), 1u);
    // 103 is the proposal, and 145 is the middle of F2's 144 to 146.
    EXPECT_EQ(sent_[0], Pair("103", "145"));
    EXPECT_EQ(Chart()->Scene().cursor, 103);
    const QString status = Find<QStatusBar>("statuszeile")->currentMessage();
    EXPECT_TRUE(status.contains("F1 = 103 MHz, F2 = 145 MHz")) << status.toStdString();
    // A forbidden range's row sends nothing.
    Table()->setCurrentCell(1, 0);
    QTest::keyClick(Table(), Qt::Key_Return);
    EXPECT_EQ(sent_.size(), 1u);

    // A click into a free range of the chart, once no double click follows, rounds to whole MHz
    // near the pointer. The converter's view runs from 99.1 to 130.9 MHz over the plot, 74
    // pixels from the left edge to 18 from the right one.
    const int width = Chart()->width();
    // Clicking at 120.2 MHz, a pick is sent only after the double-click interval passes, so the
    // test polls for the second pair instead of checking at once.
    QTest::mouseClick(
        Chart(), Qt::LeftButton, {}, QPoint(ColumnOf(120.2, 99.1, 130.9, width), 200));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent_.size() == 2; }));
    EXPECT_EQ(sent_[1], Pair("120", "145"));
    EXPECT_EQ(Chart()->Scene().cursor, 120);
    // Into a forbidden one, nothing.
    QTest::mouseClick(
        Chart(), Qt::LeftButton, {}, QPoint(ColumnOf(106.3, 99.1, 130.9, width), 200));
    // Waiting past the double-click interval with a margin lets any delayed pick arrive before the
    // count is checked.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    EXPECT_EQ(sent_.size(), 2u);

    // The receiver's IF from 74 to 140 proposes 107: the signal at the band's middle 145 and
    // the high LO at 145 + 107.
    ShowTab(1);
    // The receiver table's last row is the free IF range from 74 to 140.
    Table()->setCurrentCell(Table()->rowCount() - 1, 0);
    QTest::keyClick(Table(), Qt::Key_Return);
    ASSERT_EQ(sent_.size(), 3u);
    // The signal is at 145, and the high LO is at 145 + 107 = 252.
    EXPECT_EQ(sent_[2], Pair("145", "252"));
    EXPECT_EQ(Chart()->Scene().cursor, 107);
}

TEST_F(PlanWindowTest, TheChartNamesWhatLiesUnderThePointerAndZoomsPansAndResets)
{
    const ChartView whole = Chart()->Scene().view;
    // The mapping converts between MHz and device pixels for the current view.
    ChartMapping mapping = Chart()->Mapping();
    // 3*f1 - 2*f2 runs from 26 to 30 MHz at F1 = 106.
    const QPoint onStrip(
        static_cast<int>(mapping.XToDevice(106)), static_cast<int>(mapping.YToDevice(28)));
    // Over a product's strip, the tip names the product and its order.
    const QString tip = Chart()->ToolTipAt(onStrip);
    EXPECT_TRUE(tip.contains("3*f1 - 2*f2 (Ordnung 5): ")) << tip.toStdString();
    EXPECT_TRUE(tip.contains(" MHz (hier 2")) << tip.toStdString();
    EXPECT_TRUE(Chart()
                    ->ToolTipAt(QPointF(mapping.XToDevice(118), mapping.YToDevice(15)))
                    .contains("\nfrei: 107."))
        << "over free space, the free range";
    // A real tooltip event must show the same text that ToolTipAt returns.
    QHelpEvent help(QEvent::ToolTip, onStrip, Chart()->mapToGlobal(onStrip));
    QApplication::sendEvent(Chart(), &help);
    EXPECT_EQ(QToolTip::text(), tip);
    QToolTip::hideText();

    // The wheel zooms x around the pointer.
    const QPoint at(static_cast<int>(mapping.XToDevice(110)), 300);
    const double xAt = mapping.XFromDevice(at.x());
    // An angle delta of 120 is one wheel step forward. After zooming, the MHz under the pointer
    // stays within 1e-9, x narrows, and y is unchanged.
    QWheelEvent wheel(
        at, Chart()->mapToGlobal(at), {}, { 0, 120 }, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Chart(), &wheel);
    mapping = Chart()->Mapping();
    EXPECT_NEAR(mapping.XFromDevice(at.x()), xAt, 1e-9);
    EXPECT_LT(mapping.View().x.high - mapping.View().x.low, whole.x.high - whole.x.low);
    EXPECT_EQ(mapping.View().y, whole.y);

    // Dragging pans; it is no click.
    const ChartView zoomed = mapping.View();
    // Press, a 50-pixel move with the left button held, then release. Dragging right moves the
    // view's low end down by 50 times the MHz per pixel.
    QTest::mousePress(Chart(), Qt::LeftButton, {}, at);
    QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(50, 0)),
        Chart()->mapToGlobal(QPointF(at + QPoint(50, 0))), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(Chart(), &move);
    QTest::mouseRelease(Chart(), Qt::LeftButton, {}, at + QPoint(50, 0));
    EXPECT_NEAR(Chart()->Scene().view.x.low, zoomed.x.low - 50 * mapping.XPerDevice(), 1e-9);
    // Waiting past the double-click interval shows that the drag sent no pick.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    EXPECT_TRUE(sent_.empty());

    // A double click shows the whole chart again and sends nothing.
    QTest::mouseDClick(Chart(), Qt::LeftButton, {}, at);
    EXPECT_EQ(Chart()->Scene().view, whole);
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    EXPECT_TRUE(sent_.empty());
}

TEST_F(PlanWindowTest, TheChartOnScreenIsTheChartFilesPicture)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("plan.png");
    const QSize size = Chart()->size();
    // Writing with the widget's chart, scene and size must give the same picture as the screen.
    // Both sides are converted to ARGB32, so a different image format does not count as a
    // difference.
    ASSERT_EQ(WriteSpurChart(*Chart()->Chart(), Chart()->Scene(), path, size), std::nullopt);
    EXPECT_TRUE(QImage(path).convertToFormat(QImage::Format_ARGB32)
        == Chart()->Picture().convertToFormat(QImage::Format_ARGB32));
    EXPECT_TRUE(Chart()->grab().toImage().convertToFormat(QImage::Format_ARGB32)
        == Chart()->Picture().convertToFormat(QImage::Format_ARGB32));
    // And the picture is the converter's chart: 106.33 MHz forbidden, 118.17 MHz free, seen
    // just above the plot's bottom (56 pixels above the picture's), where no trace runs.
    const int row = size.height() - 56 - 10;
    EXPECT_TRUE(
        IsReddish(Chart()->Picture().pixelColor(ColumnOf(106.33, 99.1, 130.9, size.width()), row)));
    EXPECT_TRUE(
        IsWhite(Chart()->Picture().pixelColor(ColumnOf(118.17, 99.1, 130.9, size.width()), row)));
}

TEST_F(PlanWindowTest, TheTableCopiesAsText)
{
    Table()->setFocus();
    QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
    // The clipboard holds a header and one newline-terminated line per row, hence rows + 1
    // newlines.
    const QString all = QApplication::clipboard()->text();
    EXPECT_TRUE(all.startsWith("Bereich\tvon (MHz)\tbis (MHz)\tBreite (MHz)\tVorschlag (MHz)\t"
                               "Abstand (MHz)\tNächstes Produkt\tProdukte\n"));
    EXPECT_EQ(all.count('\n'), Table()->rowCount() + 1);
    EXPECT_TRUE(
        all.contains("gesperrt\t105.333333\t107.333334\t2.000000\t\t\t\t3*f1 - 2*f2 (Ordnung 5)\n"))
        << all.toStdString();
    // A free range: its proposed value, the margin there and the nearest product.
    EXPECT_TRUE(all.contains("frei\t100.000000\t105.333333\t5.333333\t103.000000\t7.000000\t"
                             "3*f1 - 2*f2 (Ordnung 5)\t\n"))
        << all.toStdString();
    EXPECT_TRUE(all.contains("frei\t107.333334\t128.999999\t21.666667\t118.000000\t22.000000\t"
                             "2*f2 - 2*f1 (Ordnung 4)\t\n"))
        << all.toStdString();

    // With only row 1 selected, the table's "Kopieren" action copies the header and that row: two
    // newlines.
    Table()->selectRow(1);
    const QList<QAction*> actions = Table()->actions();
    const auto copy = std::ranges::find_if(
        actions, [](QAction* action) { return action->text() == "Kopieren"; });
    ASSERT_NE(copy, actions.end());
    (*copy)->trigger();
    EXPECT_EQ(QApplication::clipboard()->text().count('\n'), 2);
}

TEST_F(PlanWindowTest, EveryControlHasAGermanNameAndTheTableReadsAsATable)
{
    // On both tabs, every visible control that takes focus must have an accessible name. Children
    // of scroll areas and spin boxes are skipped, since they are read as their parent.
    for (int tab : { 0, 1 }) {
        ShowTab(tab);
        for (QWidget* widget : window_->findChildren<QWidget*>()) {
            // A list's viewport and a spin box's edit are read as the list and the spin box.
            if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(window_.get())
                || qobject_cast<QAbstractScrollArea*>(widget->parentWidget())
                || qobject_cast<QAbstractSpinBox*>(widget->parentWidget()))
                continue;
            EXPECT_FALSE(widget->accessibleName().isEmpty())
                << widget->metaObject()->className() << " " << widget->objectName().toStdString();
        }
    }
    // The table must report the Table role to accessibility tools.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Table())->role(), QAccessible::Table);
    ShowTab(0);
    // The converter's description lists its two free ranges of F1.
    EXPECT_EQ(Chart()->accessibleDescription(),
        "Freie Bereiche von F1: 100.000000 bis 105.333333 MHz; 107.333334 bis 128.999999 MHz.");
}

TEST_F(PlanWindowTest, RemembersItsPlaceSizeAndInputs)
{
    // Inputs are changed on both tabs, and the window is destroyed while showing tab 1, which
    // saves its settings.
    window_->resize(1000, 700);
    Type("f1Von", "90");
    Find<QSpinBox>("umsetzerOrdnung")->setValue(9);
    ShowTab(1);
    Find<QComboBox>("loLage")->setCurrentIndex(1);
    Type("bandbreite", "0.25");
    const QRect geometry = window_->geometry();
    window_.reset();

    // A new window, not shown, must come back with the saved size, tab and inputs.
    window_ = std::make_unique<PlanWindow>(nullptr);
    EXPECT_EQ(window_->size(), geometry.size());
    EXPECT_EQ(Find<QTabWidget>("fragen")->currentIndex(), 1);
    EXPECT_EQ(Find<QComboBox>("loLage")->currentIndex(), 1);
    EXPECT_EQ(Find<QLineEdit>("bandbreite")->text(), "0.25");
    EXPECT_EQ(Find<QLineEdit>("f1Von")->text(), "90");
    EXPECT_EQ(Find<QSpinBox>("umsetzerOrdnung")->value(), 9);
    // The wanted list's length follows the restored order: order 9 gives 9 × 10 = 90 items.
    EXPECT_EQ(Find<QListWidget>("gewollt")->count(), 9 * 10);
    // The restored receiver question is band 144 to 146, IF 1 to 140, bandwidth 1/4 from "0.25",
    // order 5, and LO below.
    ExpectAnswers(*window_,
        analysis::ReceiverIfQuestion { .band = { 144, 146 },
            .ifRange = { 1, 140 },
            .bandwidth = Fraction(1, 4),
            .order = 5,
            .lo = analysis::LoSide::Low });
}

} // namespace
} // namespace plan_window
