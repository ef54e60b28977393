// The planning window's fields as the tables of plan_inputs.cpp make them: their names, which are
// also their settings keys, their order on the tab chain, and the settings of earlier versions.
#include "plan_window/plan_inputs.h"
#include "plan_window/plan_window.h"
#include "plan_window/spur_chart_widget.h"
#include "plan_window/window_place.h"
#include "tests/widget/toolkit_test_helpers.h" // readable QString in failures
#include "toolkit/qt/qt_values.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace plan_window {
namespace {

// Opens the store the planning window keeps its fields in, by the same two names. Each call gives
// a fresh QSettings on that store, so the fixture can clear the group and the tests can read back
// what a closed window left there.
QSettings ProgramSettings()
{
    return QSettings(QStringLiteral("quirnax"), QStringLiteral("quirnax"));
}

// A setting as its text, "" where there is none.
QString Setting(const char* key)
{
    return ProgramSettings().value(key).toString();
}

// Each test starts and ends with no "Frequenzplan" group, so a window opened here reads only the
// defaults or what the test itself wrote. No window exists until a test calls Open, which lets a
// test write old settings first.
class PlanWindowFieldsTest : public ::testing::Test {
protected:
    // Cleared before as well as after, so leftovers of a test that stopped early cannot feed the
    // next window.
    PlanWindowFieldsTest() { ProgramSettings().remove("Frequenzplan"); }
    ~PlanWindowFieldsTest() override
    {
        // The window goes first. The tests read its fields from the settings right after
        // destroying it, so it writes them as it closes, and clearing the group before that would
        // leave them behind for the next test.
        window_.reset();
        ProgramSettings().remove("Frequenzplan");
    }

    void Open()
    {
        window_ = std::make_unique<PlanWindow>(nullptr);
        window_->Present();
        // On failure this returns only from Open; the test goes on with the failure recorded.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    // Searches all of the window's descendants by object name, which is the name the field tables
    // give. A missing one is recorded with its name and comes back as null.
    template <class Widget = QWidget> Widget* Find(const char* name) const
    {
        auto* found = window_->findChild<Widget*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The named control that holds the focus, or whose part does.
    QString Focused() const
    {
        // Walks up from the focus widget past Qt's own inner widgets, whose names begin with
        // "qt_", such as the editor inside a spin box, so focus in that editor counts as the spin
        // box. The first widget without that prefix ends the walk, even when its name is empty.
        for (QWidget* widget = QApplication::focusWidget(); widget;
             widget = widget->parentWidget()) {
            if (widget->objectName().startsWith("qt_"))
                continue;
            return widget->objectName();
        }
        // No widget has the focus.
        return QString();
    }

    std::unique_ptr<PlanWindow> window_;
};

TEST_F(PlanWindowFieldsTest, TabMovesThroughTheFieldsInTheFormsOrder)
{
    struct Case {
        const char* tab;
        int index;
        QStringList chain;
    };
    // Each chain lists one tab's controls from the first to the last. A chain of 19 names takes 18
    // presses of Tab, one after each name but the last.
    const Case cases[] = {
        { "converter", 0,
            { "gesucht", "f1Von", "f1Bis", "f2Von", "f2Bis", "kanalVon", "kanalBis",
                "umsetzerSchutz", "umsetzerOrdnung", "gewollt", "umsetzerSpurtabelleLaden",
                "umsetzerSpurtabelleSpeichern", "umsetzerSpurtabelleZeilen",
                "umsetzerSpurtabelleSpalten", "umsetzerSpurtabelle", "umsetzerBezugspegel",
                "umsetzerSignalpegel", "umsetzerSchwelle", "signalEingang" } },
        { "receiver", 1,
            { "bandVon", "bandBis", "zfVon", "zfBis", "bandbreite", "empfaengerSchutz",
                "empfaengerOrdnung", "loLage", "empfaengerSpurtabelleLaden",
                "empfaengerSpurtabelleSpeichern", "empfaengerSpurtabelleZeilen",
                "empfaengerSpurtabelleSpalten", "empfaengerSpurtabelle", "empfaengerBezugspegel",
                "empfaengerSignalpegel", "empfaengerSchwelle" } },
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // The tab is shown first, since fields on a hidden page cannot take the focus.
        Find<QTabWidget>("fragen")->setCurrentIndex(c.index);
        // The focus is put on the chain's first field by hand, so the result does not depend on
        // where the window placed it when opening.
        Find(c.chain.front().toUtf8().constData())->setFocus();
        QStringList reached { Focused() };
        for (qsizetype step = 1; step < c.chain.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << Focused();
        }
        // Joined into one line each, so a failure shows both chains whole and where a field is
        // missing or out of place.
        EXPECT_EQ(reached.join(' '), c.chain.join(' '));
    }
}

TEST_F(PlanWindowFieldsTest, EachFieldIsKeptUnderItsOwnName)
{
    Open();
    Find<QLineEdit>("umsetzerSchutz")->setText("0.25");
    Find<QLineEdit>("empfaengerSchutz")->setText("0.5");
    // Destroying the window is what stores its fields; everything below reads the store after it.
    window_.reset();

    QSettings settings = ProgramSettings();
    // One group per tab, checked against the field table of that tab.
    for (auto [tab, group] : { std::pair(Tab::Converter, "Frequenzplan/Umsetzer"),
             std::pair(Tab::Receiver, "Frequenzplan/Empfaenger") }) {
        SCOPED_TRACE(group);
        settings.beginGroup(group);
        QStringList names;
        // The expected keys come from the same tables the window is built from, so a field added
        // to a table is expected here too.
        for (const Field& field : FieldsOf(tab))
            names << field.name;
        // childKeys lists only keys directly in the group, so the page key one level up is not
        // counted. Any key beside the fields' names, such as an old one left behind, makes the
        // lists differ.
        QStringList keys = settings.childKeys();
        // Neither order follows the other, so both are sorted before comparing.
        names.sort();
        keys.sort();
        EXPECT_EQ(keys.join(' '), names.join(' '));
        settings.endGroup();
    }
    EXPECT_EQ(Setting("Frequenzplan/Umsetzer/umsetzerSchutz"), "0.25");
    EXPECT_EQ(Setting("Frequenzplan/Empfaenger/empfaengerSchutz"), "0.5");
}

TEST_F(PlanWindowFieldsTest, ReadsTheSettingsOfEarlierVersions)
{
    {
        QSettings settings = ProgramSettings();
        // The page was kept under its shown, translated title. The window must still open on index
        // 1, the receiver tab.
        settings.setValue("Frequenzplan/seite", "Empfänger-ZF");
        settings.setValue("Frequenzplan/Umsetzer/schutz", "0.125");
        settings.setValue("Frequenzplan/Umsetzer/ordnung", 7);
        // Three entries. The "x" is dropped on reading and "-3,2" comes back written as "3,-2", as
        // the value stored on closing shows.
        settings.setValue("Frequenzplan/Umsetzer/gewollt", "2,-1;x;-3,2");
        settings.setValue("Frequenzplan/Empfaenger/schutz", "0.1");
        settings.setValue("Frequenzplan/Empfaenger/ordnung", 3);
        settings.setValue("Frequenzplan/Empfaenger/lo", "unterhalb");
    }
    Open();
    EXPECT_EQ(Find<QTabWidget>("fragen")->currentIndex(), 1);
    EXPECT_EQ(Find<QLineEdit>("umsetzerSchutz")->text(), "0.125");
    EXPECT_EQ(Find<QSpinBox>("umsetzerOrdnung")->value(), 7);
    EXPECT_EQ(Find<QLineEdit>("empfaengerSchutz")->text(), "0.1");
    EXPECT_EQ(Find<QSpinBox>("empfaengerOrdnung")->value(), 3);
    EXPECT_EQ(Find<QComboBox>("loLage")->currentIndex(), 1);
    // Closing rewrites everything under the current keys.
    window_.reset();

    // Kept under the fields' names from now on, the page by a key that no translation changes.
    EXPECT_EQ(Setting("Frequenzplan/seite"), "Empfaenger");
    EXPECT_EQ(Setting("Frequenzplan/Umsetzer/umsetzerSchutz"), "0.125");
    EXPECT_EQ(Setting("Frequenzplan/Umsetzer/gewollt"), "2,-1;3,-2");
    // The old key is removed, not left beside the new one.
    EXPECT_FALSE(ProgramSettings().contains("Frequenzplan/Umsetzer/schutz"));
    EXPECT_EQ(Setting("Frequenzplan/Empfaenger/loLage"), "unterhalb");
}

TEST_F(PlanWindowFieldsTest, WantedProductsStayTickedThroughEveryOrder)
{
    Open();
    auto* products = Find<QListWidget>("gewollt");
    // Finds a product by the start of its text. The trailing space in each start keeps it from
    // matching a longer label that begins alike, since a label goes on with its order in
    // parentheses. Gives the first match, or null.
    const auto item = [&](const char* start) -> QListWidgetItem* {
        for (int row = 0; row < products->count(); ++row) {
            if (products->item(row)->text().startsWith(QString::fromUtf8(start)))
                return products->item(row);
        }
        return nullptr;
    };
    // Only this product is ticked by hand. "f2 - f1" is not touched, so the checks below also hold
    // that it is ticked on a fresh start.
    item("3*f1 - 2*f2 ")->setCheckState(Qt::Checked);
    // Typed as a user types it: "12" passes through order 1, which both products lie above.
    auto* order = Find<QSpinBox>("umsetzerOrdnung");
    order->setFocus();
    // Selecting all makes the next key replace the text, so the value becomes 1 before it becomes
    // 12.
    order->selectAll();
    QTest::keyClick(order, Qt::Key_1);
    EXPECT_EQ(order->value(), 1);
    for (const char* start : { "f2 - f1 ", "3*f1 - 2*f2 " }) {
        SCOPED_TRACE(start);
        ASSERT_NE(item(start), nullptr);
        EXPECT_EQ(item(start)->checkState(), Qt::Checked);
        // Above the order a product loses ItemIsEnabled but keeps its tick, and the tick must
        // still be there when the order rises again.
        EXPECT_FALSE(item(start)->flags() & Qt::ItemIsEnabled) << "greyed above the order";
    }
    QTest::keyClick(order, Qt::Key_2);
    EXPECT_EQ(order->value(), 12);
    for (const char* start : { "f2 - f1 ", "3*f1 - 2*f2 " }) {
        SCOPED_TRACE(start);
        ASSERT_NE(item(start), nullptr);
        EXPECT_EQ(item(start)->checkState(), Qt::Checked);
        EXPECT_TRUE(item(start)->flags() & Qt::ItemIsEnabled);
    }
    window_.reset();
    // Both ticked products reach the store.
    EXPECT_EQ(Setting("Frequenzplan/Umsetzer/gewollt"), "1,-1;3,-2");
}

TEST_F(PlanWindowFieldsTest, AnOrderBeyondTheRangeIsRefusedWithAHint)
{
    Open();
    auto* order = Find<QSpinBox>("umsetzerOrdnung");
    auto* chart = Find<SpurChartWidget>("diagramm");
    const auto* hint = Find<QLabel>("umsetzerOrdnungHinweis");
    order->setFocus();
    order->selectAll();
    // keyClicks types one character at a time, so the field holds "3" before "30"; 30 lies above
    // the range the hint gives.
    QTest::keyClicks(order, "30");
    EXPECT_EQ(order->text(), "30") << "not cut to 3";
    EXPECT_FALSE(hint->isHidden());
    EXPECT_EQ(hint->text(), QString::fromUtf8("Eine Ordnung von 1 bis 25."));
    // While the order cannot be read, the chart is disabled rather than showing a plan for another
    // order.
    EXPECT_FALSE(chart->isEnabled());
    // Leaving the field keeps what was typed and its hint.
    Find("f1Von")->setFocus();
    EXPECT_EQ(order->text(), "30");
    EXPECT_FALSE(hint->isHidden());

    order->setFocus();
    // End puts the cursor after the "0", so Backspace leaves "3". That is a valid order, which
    // must hide the hint and enable the chart again.
    QTest::keyClick(order, Qt::Key_End);
    QTest::keyClick(order, Qt::Key_Backspace);
    EXPECT_EQ(order->value(), 3);
    EXPECT_TRUE(hint->isHidden());
    EXPECT_TRUE(chart->isEnabled());
    EXPECT_EQ(chart->Chart()->plan.free.size(), 1u) << "order 3 leaves 100 to 130 free";
}

TEST_F(PlanWindowFieldsTest, EveryFieldSaysWhatItMeansAndItsUnit)
{
    Open();
    for (const Tab tab : { Tab::Converter, Tab::Receiver }) {
        for (const Field& field : FieldsOf(tab)) {
            SCOPED_TRACE(field.name);
            const QString tip = QString::fromUtf8(field.tooltip);
            // Level fields must say "dB" and not "MHz". Every reader other than order, choice,
            // products and the two level readers takes frequencies and must say "MHz" and not
            // "dB". Those three others say neither.
            const bool level = field.reader == Reader::Decibels || field.reader == Reader::SpurGrid;
            const bool frequency = field.reader != Reader::Order && field.reader != Reader::Choice
                && field.reader != Reader::Products && !level;
            EXPECT_EQ(tip.contains("MHz"), frequency);
            EXPECT_EQ(tip.contains("dB"), level);
            const QWidget* control = Find(field.name);
            // The control is found under the field's name, so each field's object name is its
            // table name.
            EXPECT_EQ(control->toolTip(), tip);
            // What a screen reader reads beside the field's name.
            EXPECT_EQ(control->accessibleDescription(), tip);
        }
    }
    // Labels are collected from both tabs, the hidden one included, so each text below may be on
    // either.
    QStringList labels;
    for (const QLabel* label : window_->findChildren<QLabel*>())
        labels << label->text();
    for (const char* label : { "LO (F1) in MHz", "HF (F2) in MHz", "ZF-Kanal in MHz",
             "Erwünschte Produkte (nicht als Störer gezählt)" })
        EXPECT_TRUE(labels.contains(QString::fromUtf8(label))) << label;
}

TEST(PlanWindowPlace, OpensBesideTheMainWindowOnItsScreen)
{
    struct Case {
        const char* name;
        QRect main;
        QSize size;
        QRect expected;
    };
    const QRect screen(0, 0, 1920, 1080);
    // On a 1920 by 1080 screen. Right of it: the main window ends at x 700, so the window starts
    // there, at the main window's top. Left: from 1800 only 120 pixels are free on the right, so
    // it goes to 1200 - 1000 = 200.
    const Case cases[] = {
        { "right of it", { 100, 50, 600, 400 }, { 1000, 700 }, { 700, 50, 1000, 700 } },
        { "left where the right has no room", { 1200, 50, 600, 400 }, { 1000, 700 },
            { 200, 50, 1000, 700 } },
        { "over its edge on the right", { 0, 0, 1100, 400 }, { 1000, 700 }, { 920, 0, 1000, 700 } },
        { "over the main window's edge on the roomier side", { 600, 0, 800, 400 }, { 1000, 700 },
            { 0, 0, 1000, 700 } },
        { "moved up into the screen", { 0, 900, 600, 150 }, { 1000, 700 },
            { 600, 380, 1000, 700 } },
        { "no larger than the screen", { 0, 0, 100, 100 }, { 3000, 2000 }, { 0, 0, 1920, 1080 } },
    };
    // Over its edge: 820 pixels free on the right and none on the left, so it stays right, pushed
    // in to 1920 - 1000 = 920. Roomier side: 600 on the left against 520 on the right, so left,
    // held at 0. Moved up: 900 + 700 passes 1080, so the top becomes 1080 - 700 = 380. Too large:
    // cut to the screen.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BesideRect(c.main, c.size, screen), c.expected);
    }
    // On a second screen right of the first.
    EXPECT_EQ(BesideRect({ 2000, 100, 600, 400 }, { 1000, 700 }, { 1920, 0, 1920, 1080 }),
        QRect(2600, 100, 1000, 700));
}

TEST_F(PlanWindowFieldsTest, OpensBesideTheActiveWindowUnlessItKeptAPlace)
{
    // A narrow window made active, so the planning window has one to open beside.
    QWidget main;
    main.setGeometry(20, 20, 40, 200);
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    Open();
    // Right of it, as far as the screen lets it, which here is narrower than the window.
    const QRect frame = window_->frameGeometry();
    // Either clear of the main window's right edge, or pushed left until flush with the screen's
    // right edge, overlapping it.
    EXPECT_TRUE(frame.left() > main.frameGeometry().right()
        || frame.right() == window_->screen()->availableGeometry().right());
    // Whatever the placing, the whole frame stays within the screen's available area; on failure
    // the message prints the frame's size and position.
    EXPECT_TRUE(window_->screen()->availableGeometry().contains(window_->frameGeometry()))
        << window_->frameGeometry().width() << "x" << window_->frameGeometry().height() << "+"
        << window_->frameGeometry().x() << "+" << window_->frameGeometry().y() << " on "
        << window_->screen()->availableGeometry().width();

    // A place kept on a screen is kept.
    window_->move(window_->pos() + QPoint(5, 7));
    // Read after the move, since the place to be kept is the moved one.
    const QPoint kept = window_->pos();
    window_.reset();
    // The same window is active again, so only the kept place can make the second opening differ
    // from the first.
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    Open();
    EXPECT_EQ(window_->pos(), kept);
}

TEST_F(PlanWindowFieldsTest, ShrinksTo720By480WithTheFormScrollingAndTheChartWide)
{
    Open();
    // The minimum size must allow 720 by 480 before the resize can reach it.
    EXPECT_LE(window_->minimumSize().width(), 720);
    EXPECT_LE(window_->minimumSize().height(), 480);
    window_->resize(720, 480);
    // Lets the resize be handled before the sizes are read.
    QTest::qWait(50);
    EXPECT_EQ(window_->size(), QSize(720, 480));
    const auto* form = Find<QTabWidget>("fragen");
    const auto* chart = Find<SpurChartWidget>("diagramm");
    // The chart keeps at least half of the 720 pixels, and form and chart together fit the width
    // side by side.
    EXPECT_GE(chart->width(), 360);
    EXPECT_LE(form->width() + chart->width(), 720);
    // The form scrolls where it does not fit.
    const auto* scroll = qobject_cast<const QScrollArea*>(form->currentWidget());
    ASSERT_NE(scroll, nullptr);
    // A resizable scroll area widens its page with the tab and scrolls it where it does not fit.
    EXPECT_TRUE(scroll->widgetResizable());
}

TEST_F(PlanWindowFieldsTest, AtItsFirstSizeEachFormFitsItsWidthAndShowsEightWantedProducts)
{
    // The main window makes its bold font the application's, which the planning window inherits.
    const QFont before = QApplication::font();
    QApplication::setFont(toolkit::ToQFont("Arial", 13, true));
    // Puts the old font back even when a check fails, since every test shares the one application
    // object.
    const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
    Open();
    auto* form = Find<QTabWidget>("fragen");
    for (int tab = 0; tab < form->count(); ++tab) {
        form->setCurrentIndex(tab);
        // Lets the page lay itself out before its widths are read.
        QTest::qWait(20);
        const auto* scroll = qobject_cast<const QScrollArea*>(form->currentWidget());
        ASSERT_NE(scroll, nullptr);
        // The page's least width must fit the viewport, and no sideways scroll bar may show.
        EXPECT_LE(scroll->widget()->minimumSizeHint().width(), scroll->viewport()->width())
            << "tab " << tab << " scrolls sideways";
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << "tab " << tab;
    }
    const auto* wanted = Find<QListWidget>("gewollt");
    // Eight rows, measured by the first row's height.
    EXPECT_GE(wanted->viewport()->height(), 8 * wanted->sizeHintForRow(0));
}

} // namespace
} // namespace plan_window
