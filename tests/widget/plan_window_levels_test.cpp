// The planning window's "Pegel" group: the spur table loaded into its grid, edited, checked and
// saved, the levels' fields read into the question and kept in the settings, and the range
// table's column of level margins and rejections.
#include "analysis/spur_table.h"
#include "plan_window/plan_window.h"
#include "plan_window/range_table.h"
#include "plan_window/spur_grid.h"
#include "tests/widget/toolkit_test_helpers.h" // readable QString in failures

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace plan_window {
namespace {

// The example table in the source tree's doc folder, found through the source folder set at build
// time.
const QString Example = QStringLiteral(QUIRNAX_SOURCE_DIR "/doc/spur-table-example.csv");

// The group the window keeps its fields in, cleared through a fresh QSettings.
void ForgetSettings()
{
    QSettings(QStringLiteral("quirnax"), QStringLiteral("quirnax")).remove("Frequenzplan");
}

// A file that cannot be opened reads as no bytes, just like an empty file.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file that does not parse records a failure with its path and gives an empty table, so the
// comparison after it still runs.
analysis::SpurTable TableIn(const QString& path)
{
    const QByteArray bytes = Contents(path);
    const auto read = analysis::ReadSpurTable(std::string_view(bytes.constData(), bytes.size()));
    EXPECT_TRUE(std::holds_alternative<analysis::SpurTable>(read)) << path.toStdString();
    return std::holds_alternative<analysis::SpurTable>(read) ? std::get<analysis::SpurTable>(read)
                                                             : analysis::SpurTable {};
}

// Unlike the fields fixture, the window opens with each test, on cleared settings. The files a
// test writes go into a temporary folder that is removed with the fixture.
class PlanLevelsTest : public ::testing::Test {
protected:
    PlanLevelsTest()
    {
        ForgetSettings();
        Open();
    }
    ~PlanLevelsTest() override
    {
        // Closed first, so what the window stores on closing is cleared too.
        window_.reset();
        ForgetSettings();
    }

    void Open()
    {
        window_ = std::make_unique<PlanWindow>(nullptr);
        window_->Present();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    template <class Widget = QWidget> Widget* Find(const char* name) const
    {
        auto* found = window_->findChild<Widget*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Always the converter tab's table.
    QTableWidget* Grid() const { return Find<QTableWidget>("umsetzerSpurtabelle"); }
    // The grid control around the table of this name.
    SpurGrid* UsedGrid(const char* name) const
    {
        // The table sits inside its grid control; a parent of another kind gives null.
        return qobject_cast<SpurGrid*>(Find<QTableWidget>(name)->parentWidget());
    }
    QString Cell(int row, int column) const
    {
        // A cell without an item reads as empty, so "" covers both an unset cell and an emptied
        // one.
        const QTableWidgetItem* item = Grid()->item(row, column);
        return item ? item->text() : QString();
    }
    // The message the status bar shows now, empty when it shows none.
    QString Status() const { return window_->findChild<QStatusBar*>()->currentMessage(); }
    QString Path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }
    // Gives the path even when the file could not be written; that failure is recorded.
    QString Write(const char* name, const char* text) const
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return Path(name);
    }
    RangeTable* Ranges() const { return Find<RangeTable>("bereiche"); }
    // The range table's column under this header, as shown from the top row down.
    QStringList Column(const QString& header) const
    {
        QStringList cells;
        // Every column is searched by its header text. Without such a header the list stays empty,
        // which the tests take to mean the column is absent.
        for (int c = 0; c < Ranges()->columnCount(); ++c) {
            if (Ranges()->horizontalHeaderItem(c)->text() != header)
                continue;
            for (int r = 0; r < Ranges()->rowCount(); ++r)
                cells << Ranges()->item(r, c)->text();
        }
        return cells;
    }

    std::unique_ptr<PlanWindow> window_;
    QTemporaryDir folder_;
};

TEST_F(PlanLevelsTest, TheExampleLoadsIntoTheGridWithItsReferenceLevel)
{
    // Rows are the signal's harmonics and columns the LO's, 0 to 7 each, as the saved file's
    // header further down shows. The file's reference line fills the reference field.
    ASSERT_TRUE(window_->LoadSpurTable(Example));
    EXPECT_EQ(Grid()->rowCount(), 8);
    EXPECT_EQ(Grid()->columnCount(), 8);
    // The row count field follows the loaded table.
    EXPECT_EQ(Find<QSpinBox>("umsetzerSpurtabelleZeilen")->value(), 8);
    EXPECT_EQ(Cell(0, 0), "") << "not measured";
    EXPECT_EQ(Cell(1, 1), "0");
    EXPECT_EQ(Cell(2, 3), "62");
    EXPECT_EQ(Cell(7, 7), "98");
    EXPECT_EQ(Find<QLineEdit>("umsetzerBezugspegel")->text(), "-10");
    EXPECT_TRUE(Status().contains("geladen")) << Status().toStdString();
}

TEST_F(PlanLevelsTest, TheButtonsAskForTheFileInTheWindowsDialog)
{
    // The button opens the window's own file dialog, a child found by its name, which the test
    // fills in and accepts directly.
    QTest::mouseClick(Find<QPushButton>("umsetzerSpurtabelleLaden"), Qt::LeftButton);
    auto* dialog = window_->findChild<QFileDialog*>("dateiDialog");
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    dialog->selectFile(Example);
    static_cast<QDialog*>(dialog)->accept();
    EXPECT_EQ(Grid()->rowCount(), 8);

    QTest::mouseClick(Find<QPushButton>("umsetzerSpurtabelleSpeichern"), Qt::LeftButton);
    // The same dialog is shown again, now in save mode.
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    dialog->selectFile(Path("copy.csv"));
    static_cast<QDialog*>(dialog)->accept();
    // Compared as read back, not byte for byte.
    EXPECT_EQ(TableIn(Path("copy.csv")).rejections, TableIn(Example).rejections);
}

TEST_F(PlanLevelsTest, AFileThatDoesNotReadIsToldWithItsLineAndLeavesTheGrid)
{
    ASSERT_TRUE(window_->LoadSpurTable(Example));
    // The grid's text before the bad files; none of them may change it.
    const QString before = QString::fromStdString(UsedGrid("umsetzerSpurtabelle")->Text());
    struct Case {
        const char* name;
        const char* text;
        const char* told;
    };
    const Case cases[] = {
        { "not a number", "reference,-10\nx,0,1\n0,,35\n1,25,abc\n",
            "Zeile 4: „abc“ ist keine Zahl." },
        { "negative", "x,0,1\n0,1,-3\n", "Zeile 2: -3 dB liegt unter 0." },
        { "a gap in the harmonics", "x,0,2\n0,1,2\n", "Zeile 1: „2“ statt der LO-Oberwelle 1." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Write("bad.csv", c.text);
        EXPECT_FALSE(window_->LoadSpurTable(path));
        EXPECT_TRUE(Status().contains(QString::fromUtf8(c.told))) << Status().toStdString();
        EXPECT_TRUE(Status().contains("bad.csv")) << Status().toStdString();
        EXPECT_EQ(QString::fromStdString(UsedGrid("umsetzerSpurtabelle")->Text()), before);
    }
    // A file that does not exist fails too, and the message names it.
    EXPECT_FALSE(window_->LoadSpurTable(Path("missing.csv")));
    EXPECT_TRUE(Status().contains("missing.csv"));
}

TEST_F(PlanLevelsTest, ABadCellIsMarkedWithItsHintAndTheChartKeepsTheLastPlan)
{
    ASSERT_TRUE(window_->LoadSpurTable(Example));
    const auto* hint = Find<QLabel>("umsetzerSpurtabelleHinweis");
    struct Case {
        const char* text;
        const char* hint;
    };
    // Row 2, column 3 is signal harmonic 2 against LO harmonic 3, the place the hint names first.
    for (const Case& c : { Case { "abc", "Signal 2, LO 3: Keine Zahl" },
             Case { "-3", "Signal 2, LO 3: Darf nicht unter 0 dB liegen." } }) {
        SCOPED_TRACE(c.text);
        Grid()->item(2, 3)->setText(c.text);
        // Marked means any background other than the default brush.
        EXPECT_NE(Grid()->item(2, 3)->background(), QBrush()) << "marked";
        EXPECT_FALSE(Grid()->item(2, 3)->toolTip().isEmpty());
        EXPECT_FALSE(hint->isHidden());
        EXPECT_TRUE(hint->text().startsWith(QString::fromUtf8(c.hint)))
            << hint->text().toStdString();
        EXPECT_FALSE(Find("diagramm")->isEnabled());
    }
    // A number with a fraction is valid, so the mark, the hint and the disabling all go.
    Grid()->item(2, 3)->setText("62.5");
    EXPECT_EQ(Grid()->item(2, 3)->background(), QBrush());
    EXPECT_TRUE(hint->isHidden());
    EXPECT_TRUE(Find("diagramm")->isEnabled());
}

TEST_F(PlanLevelsTest, ASignalLevelNeedsTheReferenceLevel)
{
    ASSERT_TRUE(window_->LoadSpurTable(Example));
    // With the example's reference of -10, a signal level of 0 is accepted. Once the reference is
    // cleared, the hint shows at the signal's field.
    Find<QLineEdit>("umsetzerSignalpegel")->setText("0");
    EXPECT_TRUE(Find<QLabel>("umsetzerSignalpegelHinweis")->isHidden());
    Find<QLineEdit>("umsetzerBezugspegel")->clear();
    const auto* hint = Find<QLabel>("umsetzerSignalpegelHinweis");
    EXPECT_FALSE(hint->isHidden());
    EXPECT_EQ(hint->text(), QString::fromUtf8("Braucht den Bezugspegel der Spurtabelle."));
    EXPECT_FALSE(Find("diagramm")->isEnabled());
}

TEST_F(PlanLevelsTest, CellsFromASpreadsheetPasteFromTheCurrentCellOn)
{
    ASSERT_TRUE(window_->LoadSpurTable(Example));
    // Row 6, column 7: the last column of the 8 by 8 example.
    Grid()->setCurrentCell(6, 7);
    // Two rows of tab-separated cells with CR LF line ends: an empty cell and 91, then 92 and 93.
    QApplication::clipboard()->setText("\t91\r\n92\t93\r\n");
    Grid()->setFocus();
    QTest::keySequence(Grid(), QKeySequence::Paste);
    EXPECT_EQ(Grid()->rowCount(), 8);
    // Starting at column 7, two cells need column 8, so a ninth column is added. Rows 6 and 7
    // already exist, so no row is added.
    EXPECT_EQ(Grid()->columnCount(), 9) << "grown by a column";
    EXPECT_EQ(Cell(6, 7), "") << "an empty cell pastes empty";
    EXPECT_EQ(Cell(6, 8), "91");
    EXPECT_EQ(Cell(7, 7), "92");
    EXPECT_EQ(Cell(7, 8), "93");
    // The new column stays empty above the pasted block.
    EXPECT_EQ(Cell(5, 8), "");
    EXPECT_EQ(Cell(2, 3), "62") << "the rest stays";
}

TEST_F(PlanLevelsTest, SelectedCellsCopyAsASpreadsheetTakesThemNotTheRangeTable)
{
    ASSERT_TRUE(window_->LoadSpurTable(Example));
    Grid()->setFocus();
    // Rows 2 to 3 and columns 3 to 4, a block of four cells.
    Grid()->setRangeSelected(QTableWidgetSelectionRange(2, 3, 3, 4), true);
    QApplication::clipboard()->clear();
    QTest::keySequence(Grid(), QKeySequence::Copy);
    // Tabs between cells, a newline between rows and none after the last.
    EXPECT_EQ(QApplication::clipboard()->text(), "62\t68\n74\t75");
    EXPECT_NE(Status(), "Tabelle kopiert.") << "the window's copy of the range table ran";
}

TEST_F(PlanLevelsTest, ASavedChartsTitleNamesTheTablesFileUntilACellChanges)
{
    // The title of a saved SVG, as its document's title.
    const auto title = [this] {
        EXPECT_TRUE(window_->SaveChart(Path("plan.svg")));
        QFile file(Path("plan.svg"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());
        const int start = svg.indexOf("<title>") + 7;
        return svg.mid(start, svg.indexOf("</title>") - start);
    };
    ASSERT_TRUE(window_->LoadSpurTable(Example));
    Find<QLineEdit>("umsetzerSchwelle")->setText("70");
    // While the grid matches the loaded file, the title ends with options naming that file, in the
    // platform's separators, and the threshold.
    EXPECT_TRUE(
        title().endsWith(" --spurs " + QDir::toNativeSeparators(Example) + " --threshold 70"))
        << title().toStdString();
    Grid()->item(2, 3)->setText("62.5");
    // Once a cell changes, the grid no longer matches a file, so the title names none.
    EXPECT_TRUE(title().endsWith(" --spurs FILE --threshold 70")) << title().toStdString();
}

TEST_F(PlanLevelsTest, TheSavedTableReadsBackTheSame)
{
    ASSERT_TRUE(window_->LoadSpurTable(Example));
    // One value is changed and one cleared; the expected table below gets the same two changes.
    Grid()->item(3, 4)->setText("75.5");
    Grid()->item(0, 1)->setText("");
    ASSERT_TRUE(window_->SaveSpurTable(Path("saved.csv")));
    const analysis::SpurTable saved = TableIn(Path("saved.csv"));
    analysis::SpurTable expected = TableIn(Example);
    expected.rejections[3][4] = 75.5;
    expected.rejections[0][1] = std::nullopt;
    EXPECT_EQ(saved.referenceDbm, expected.referenceDbm);
    EXPECT_EQ(saved.rejections, expected.rejections);
    // The file starts with the reference line and the header of LO harmonics, and unmeasured cells
    // are written empty.
    EXPECT_TRUE(Contents(Path("saved.csv"))
                    .startsWith("reference,-10\nsignal\\lo,0,1,2,3,4,5,6,7\n0,,,40,"));

    // A table with a bad cell is not saved, and an existing file stays as it was.
    Grid()->item(1, 1)->setText("x");
    EXPECT_FALSE(window_->SaveSpurTable(Path("saved.csv")));
    // The earlier file still reads as it was saved.
    EXPECT_EQ(TableIn(Path("saved.csv")).rejections, expected.rejections);
}

// The worked example of the planner's levels: the 2 m transverter at order 7, whose usual LO
// at 116 MHz only 4*f1 - 3*f2 reaches, 75 dB down, under a threshold of 70 dB.
TEST_F(PlanLevelsTest, TheRangeTableGivesTheLevelMarginsAndRejections)
{
    // The order is set before a table exists, so the column's absence is checked first.
    Find<QSpinBox>("umsetzerOrdnung")->setValue(7);
    EXPECT_EQ(Column("Pegelabstand (dB)"), QStringList()) << "no column without a table";
    ASSERT_TRUE(window_->LoadSpurTable(Example));
    Find<QLineEdit>("umsetzerSchwelle")->setText("70");
    // Four ranges between 100 and 130 MHz, given to six places.
    EXPECT_EQ(Column("von (MHz)").join(' '), "100.000000 105.333333 107.333334 129.000000");
    EXPECT_EQ(Column("bis (MHz)").join(' '), "105.333333 107.333334 128.999999 130.000000");
    EXPECT_EQ(Column("Pegelabstand (dB)").join('|'), "75 dB|62 dB|75 dB|66 dB");

    // Sorted by the level column: the forbidden ranges first, the weakest product at the top.
    Ranges()->sortByColumn(Ranges()->columnCount() - 3, Qt::AscendingOrder);
    // Ascending puts the smallest margin, 62 dB, at the top.
    EXPECT_EQ(Column("Pegelabstand (dB)").join('|'), "62 dB|66 dB|75 dB|75 dB");

    // A signal 10 dB stronger raises the third harmonic's products by 20 dB.
    Find<QLineEdit>("umsetzerSignalpegel")->setText("0");
    // Sorted back by column 1. The rows now number eight, with "keiner" in every other one.
    Ranges()->sortByColumn(1, Qt::AscendingOrder);
    EXPECT_EQ(Column("Pegelabstand (dB)").join('|'),
        "keiner|55 dB|keiner|52 dB|keiner|55 dB|keiner|56 dB");

    // An empty grid is no table: the column goes.
    Find<QSpinBox>("umsetzerSpurtabelleZeilen")->setValue(0);
    EXPECT_EQ(Column("Pegelabstand (dB)"), QStringList());
    // Eight columns remain once the level column is gone.
    EXPECT_EQ(Ranges()->columnCount(), 8);
}

TEST_F(PlanLevelsTest, TheLevelsAreKeptForTheNextStart)
{
    ASSERT_TRUE(window_->LoadSpurTable(Example));
    // Changes in the grid, the level fields and the input choice, on both tabs, all made before
    // the window closes and stores them.
    Grid()->item(2, 3)->setText("61");
    Find<QLineEdit>("umsetzerSignalpegel")->setText("-5");
    Find<QLineEdit>("umsetzerSchwelle")->setText("70");
    // Index 2 is the entry shown as F2, as the check after reopening reads it.
    Find<QComboBox>("signalEingang")->setCurrentIndex(2);
    Find<QLineEdit>("empfaengerSchwelle")->setText("60");
    // The grid's whole text, to compare after reopening.
    const std::string grid = UsedGrid("umsetzerSpurtabelle")->Text();
    window_.reset();
    Open();
    EXPECT_EQ(UsedGrid("umsetzerSpurtabelle")->Text(), grid);
    EXPECT_EQ(Cell(2, 3), "61");
    EXPECT_EQ(Find<QLineEdit>("umsetzerBezugspegel")->text(), "-10");
    EXPECT_EQ(Find<QLineEdit>("umsetzerSignalpegel")->text(), "-5");
    EXPECT_EQ(Find<QLineEdit>("umsetzerSchwelle")->text(), "70");
    EXPECT_EQ(Find<QComboBox>("signalEingang")->currentText(), "F2");
    EXPECT_EQ(Find<QLineEdit>("empfaengerSchwelle")->text(), "60");
    EXPECT_EQ(UsedGrid("empfaengerSpurtabelle")->Text(), "") << "each tab its own table";
    // The loaded file's path is kept as an absolute path, in one key directly under the window's
    // group.
    EXPECT_EQ(QSettings(QStringLiteral("quirnax"), QStringLiteral("quirnax"))
                  .value("Frequenzplan/spurtabelleDatei")
                  .toString(),
        QFileInfo(Example).absoluteFilePath());
}

TEST_F(PlanLevelsTest, TheSortedColumnTellsItsOrderToAScreenReader)
{
    // The description a screen reader gets for a header section.
    const auto description = [&](int column) {
        return Ranges()
            ->model()
            ->headerData(column, Qt::Horizontal, Qt::AccessibleDescriptionRole)
            .toString();
    };
    // On opening, the range table is sorted by column 1, ascending.
    EXPECT_EQ(description(1), "sortiert, aufsteigend");
    // A click 5 pixels into header section 3 sorts by that column and clears column 1's
    // description.
    QTest::mouseClick(Ranges()->horizontalHeader()->viewport(), Qt::LeftButton, {},
        QPoint(Ranges()->horizontalHeader()->sectionViewportPosition(3) + 5, 5));
    EXPECT_EQ(description(1), "");
    EXPECT_EQ(description(3), "sortiert, aufsteigend");
    // A second click on the same section turns the order to descending.
    QTest::mouseClick(Ranges()->horizontalHeader()->viewport(), Qt::LeftButton, {},
        QPoint(Ranges()->horizontalHeader()->sectionViewportPosition(3) + 5, 5));
    EXPECT_EQ(description(3), "sortiert, absteigend");
    // The table's own description names the sorted column by its header text, and the order.
    EXPECT_EQ(Ranges()->accessibleDescription(),
        QString::fromUtf8("Sortiert nach „Breite (MHz)“, absteigend"));
}

} // namespace
} // namespace plan_window
