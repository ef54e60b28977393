// The planning window's menu bar and its table: the commands, their standard keys, the files and
// the clipboard they write, and how the table sorts and shows its rows.
#include "plan_window/plan_window.h"
#include "plan_window/range_table.h"
#include "plan_window/spur_chart_file.h"
#include "plan_window/spur_chart_widget.h"
#include "tests/widget/plan_chart_support.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <functional>

namespace plan_window {
namespace {

using namespace plan_chart_testing;

// Removes the whole "Frequenzplan" group under the quirnax organisation and application, so each
// test starts from the window's first-start settings and leaves none behind for the next test.
void ForgetSettings()
{
    QSettings(QStringLiteral("quirnax"), QStringLiteral("quirnax")).remove("Frequenzplan");
}

// Reads a whole file for byte-by-byte comparison. A file that cannot be opened gives an empty
// array, so a missing file compares equal only to another missing or empty file.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test gets a fresh window with no saved settings, shown and exposed before the test body
// runs, and a temporary folder that is removed with its contents when the fixture ends.
class PlanMenuTest : public ::testing::Test {
protected:
    PlanMenuTest()
    {
        ForgetSettings();
        // Built with nullptr where the other widget tests pass the callback that receives picked
        // pairs; no test here picks a row.
        window_ = std::make_unique<PlanWindow>(nullptr);
        window_->Present();
        // The window must really be on screen, because later tests grab its pixels and send it
        // keys.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    ~PlanMenuTest() override
    {
        // The window is destroyed before the settings are removed, so whatever it writes while
        // closing is removed too.
        window_.reset();
        ForgetSettings();
    }

    QAction* Action(const char* name) const
    {
        // Searches all descendants by object name. A missing action is reported with its name but
        // still returned as null, so callers check it before use.
        auto* action = window_->findChild<QAction*>(QString::fromUtf8(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }
    RangeTable* Table() const { return window_->findChild<RangeTable*>("bereiche"); }
    SpurChartWidget* Chart() const { return window_->findChild<SpurChartWidget*>("diagramm"); }
    QString Status() const { return window_->findChild<QStatusBar*>()->currentMessage(); }
    QString Path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }
    // The window's file dialog after a save command: the file chosen in it.
    QFileDialog* ChooseFile(const char* command, const QString& path)
    {
        // Triggers the save command and looks the dialog up by its object name. A dialog that did
        // not open is reported and returned as found, possibly null.
        Action(command)->trigger();
        auto* dialog = window_->findChild<QFileDialog*>("dateiDialog");
        if (!dialog || !dialog->isVisible()) {
            ADD_FAILURE() << command << " opened no file dialog";
            return dialog;
        }
        dialog->selectFile(path);
        // accept() is protected in QFileDialog; calling it through QDialog, where it is public,
        // still dispatches virtually to the file dialog's own accept, which carries out the save.
        static_cast<QDialog*>(dialog)->accept();
        return dialog;
    }
    // The column's texts from the top row down.
    QStringList Column(int column) const
    {
        QStringList texts;
        for (int r = 0; r < Table()->rowCount(); ++r)
            texts << Table()->item(r, column)->text();
        return texts;
    }

    std::unique_ptr<PlanWindow> window_;
    QTemporaryDir folder_;
};

TEST_F(PlanMenuTest, TheMenusHoldTheCommandsOnQtsStandardKeys)
{
    QStringList titles;
    // The '&' mnemonic markers are stripped so that "&Datei" compares as "Datei".
    for (QAction* menu : window_->findChild<QMenuBar*>("menue")->actions())
        titles << menu->text().remove('&');
    EXPECT_EQ(titles, QStringList({ "Datei", "Bearbeiten", "Ansicht", "Hilfe" }));

    struct Case {
        const char* name;
        QList<QKeySequence> keys;
    };
    // keyBindings gives every binding of a standard key on the running platform, so these
    // expectations hold on each platform. Copying the chart and showing the whole chart have no
    // standard key and use fixed sequences.
    const Case cases[] = {
        { "diagrammSpeichern", QKeySequence::keyBindings(QKeySequence::Save) },
        { "tabelleSpeichern", QKeySequence::keyBindings(QKeySequence::SaveAs) },
        { "schliessen", QKeySequence::keyBindings(QKeySequence::Close) },
        { "tabelleKopieren", QKeySequence::keyBindings(QKeySequence::Copy) },
        { "diagrammKopieren", { QKeySequence(QStringLiteral("Ctrl+Shift+C")) } },
        { "ganzesDiagramm", { QKeySequence(QStringLiteral("Ctrl+0")) } },
        { "hilfeZeigen", QKeySequence::keyBindings(QKeySequence::HelpContents) },
    };
    for (const Case& c : cases) {
        // A missing action has already failed inside Action, so the loop goes on with the
        // remaining commands.
        if (QAction* action = Action(c.name)) {
            EXPECT_EQ(action->shortcuts(), c.keys) << c.name;
        }
    }
}

TEST_F(PlanMenuTest, SavingWritesTheChartFileOfTheQuestionAndTheTableAsCsv)
{
    // The file the command-line writer makes for the same question is the reference. The window's
    // save must match it byte for byte.
    ASSERT_EQ(WriteSpurChart(PlanQuestion(ConverterExample), Path("cli.png")), std::nullopt);
    // The dialog is kept so that the table save can be checked to reuse the same dialog object.
    QFileDialog* dialog = ChooseFile("diagrammSpeichern", Path("window.png"));
    EXPECT_EQ(Contents(Path("window.png")), Contents(Path("cli.png")));
    EXPECT_TRUE(Status().contains("window.png")) << Status().toStdString();

    // The name's extension says the type; a name without one is a PNG.
    ASSERT_EQ(WriteSpurChart(PlanQuestion(ConverterExample), Path("cli.svg")), std::nullopt);
    ChooseFile("diagrammSpeichern", Path("window.svg"));
    EXPECT_EQ(Contents(Path("window.svg")), Contents(Path("cli.svg")));
    // A name without an extension is written as plan.png.
    ChooseFile("diagrammSpeichern", Path("plan"));
    EXPECT_EQ(Contents(Path("plan.png")), Contents(Path("cli.png")));

    EXPECT_EQ(ChooseFile("tabelleSpeichern", Path("table.csv")), dialog) << "one dialog";
    const QByteArray csv = Contents(Path("table.csv"));
    // The file holds exactly the table's Csv text in UTF-8. Its start shows commas, CRLF line
    // ends, six decimals, and empty proposal, margin and nearest-product cells for a forbidden
    // range.
    EXPECT_EQ(csv, Table()->Csv().toUtf8());
    EXPECT_TRUE(
        csv.startsWith("Bereich,von (MHz),bis (MHz),Breite (MHz),Vorschlag (MHz),Abstand (MHz),"
                       "Nächstes Produkt,Produkte\r\n"
                       "frei,100.000000,105.333333,5.333333,103.000000,7.000000,"
                       "3*f1 - 2*f2 (Ordnung 5),\r\n"
                       "gesperrt,105.333333,107.333334,2.000000,,,,3*f1 - 2*f2 (Ordnung 5)\r\n"))
        << csv.toStdString();
}

TEST_F(PlanMenuTest, AFailedSaveIsToldInAMessageBoxAndWritesNothing)
{
    QString told;
    // The single shot fires once an event loop runs, which the modal box's own loop inside
    // SaveChart provides. It records the text and accepts the box so that SaveChart can return.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told = box->text();
            box->accept();
        }
    });
    // No "missing" folder exists in the temporary folder, so the write fails.
    EXPECT_FALSE(window_->SaveChart(Path("missing/plan.png")));
    EXPECT_TRUE(told.startsWith("Das Diagramm wurde nicht gespeichert.\n")) << told.toStdString();
    EXPECT_FALSE(QFile::exists(Path("missing/plan.png")));
}

TEST_F(PlanMenuTest, CopyingFillsTheClipboardAndSaysSo)
{
    // Clearing first makes sure the text checked below comes from this copy.
    QApplication::clipboard()->clear();
    Table()->setFocus();
    // Ctrl+C goes to the focused table and copies tab-separated text.
    QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Bereich\tvon (MHz)"));
    EXPECT_EQ(Status(), "Tabelle kopiert.");

    // Ctrl+Shift+C copies the chart's picture in device pixels. Its size is therefore the widget
    // size times the device pixel ratio.
    QTest::keyClick(window_.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), Chart()->size() * Chart()->devicePixelRatio());
    EXPECT_EQ(Status(), "Diagramm kopiert.");
}

TEST_F(PlanMenuTest, TheViewResetsAndTheHelpExplainsBothQuestions)
{
    const ChartView whole = Chart()->Scene().view;
    // Narrows x to 110 to 112 MHz and keeps y, so resetting has something to undo.
    Chart()->SetView({ { 110, 112 }, whole.y });
    Action("ganzesDiagramm")->trigger();
    EXPECT_EQ(Chart()->Scene().view.x.low, whole.x.low);
    EXPECT_EQ(Chart()->Scene().view.x.high, whole.x.high);

    Action("hilfeZeigen")->trigger();
    auto* help = window_->findChild<QWidget*>("hilfe");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    const QString text = help->findChild<QTextBrowser*>()->toPlainText();
    for (const char* part : { "Umsetzer", "Empfänger-ZF", "Diagramm lesen" })
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
}

TEST_F(PlanMenuTest, TheTableSortsEveryColumnByItsExactValue)
{
    // The widths 5.33, 2, 21.67 and 1 sort as numbers, which as text would put 21.67 before 5.33.
    Table()->sortByColumn(3, Qt::AscendingOrder);
    EXPECT_EQ(Column(3), QStringList({ "1.000000", "2.000000", "5.333333", "21.666667" }));
    Table()->sortByColumn(2, Qt::DescendingOrder);
    // Column 2 is the "bis" column, sorted from the highest end down.
    EXPECT_EQ(Column(2), QStringList({ "130.000000", "128.999999", "107.333334", "105.333333" }));
    // A row still stands for its free range: the one ending at 105.333333 is the first.
    EXPECT_EQ(Table()->FreeRangeOfRow(3), 0u);
    // After this sort, row 0 ends at 130.000000, which is a forbidden range with no free range
    // behind it.
    EXPECT_EQ(Table()->FreeRangeOfRow(0), std::nullopt);
    Table()->sortByColumn(0, Qt::AscendingOrder);
    // Sorting by label puts the two "frei" rows before the two "gesperrt" rows.
    EXPECT_EQ(Column(0), QStringList({ "frei", "frei", "gesperrt", "gesperrt" }));
}

TEST_F(PlanMenuTest, RowsAreTintedNumbersAlignRightAndCutCellsShowTheirText)
{
    ASSERT_EQ(Table()->rowCount(), 4);
    // Free rows must be tinted greener than red and forbidden rows redder, and no row is white.
    // Columns 1 to 5 hold numbers and align right, and every cell aligns like its header.
    for (int r = 0; r < Table()->rowCount(); ++r) {
        const QColor tint = Table()->item(r, 0)->background().color();
        const bool free = Table()->item(r, 0)->text() == "frei";
        EXPECT_EQ(free, tint.green() > tint.red()) << r;
        EXPECT_NE(tint, QColor(Qt::white)) << r;
        for (int c = 0; c < Table()->columnCount(); ++c) {
            const bool number = c >= 1 && c <= 5;
            EXPECT_EQ(bool(Table()->item(r, c)->textAlignment() & Qt::AlignRight), number) << c;
            EXPECT_EQ(Table()->horizontalHeaderItem(c)->textAlignment(),
                Table()->item(r, c)->textAlignment())
                << c;
        }
    }
    // The first forbidden row is the one whose products cell is tested.
    const int forbidden = Column(0).indexOf("gesperrt");
    const int last = Table()->columnCount() - 1;
    const QModelIndex products = Table()->model()->index(forbidden, last);
    // Stretching is turned off so the set width holds. At 40 pixels the products text is cut and
    // CutText returns the full text; at 600 pixels it fits and CutText returns empty. A number
    // cell also returns empty.
    Table()->horizontalHeader()->setStretchLastSection(false);
    Table()->setColumnWidth(last, 40);
    EXPECT_EQ(Table()->CutText(products), "3*f1 - 2*f2 (Ordnung 5)");
    Table()->setColumnWidth(last, 600);
    EXPECT_EQ(Table()->CutText(products), "");
    EXPECT_EQ(Table()->CutText(Table()->model()->index(forbidden, 1)), "");
}

TEST_F(PlanMenuTest, AtTheFirstSizeEightRowsShowAndTheSplitterHasAHandle)
{
    // At the window's first size, the table's viewport must hold eight rows of the default height.
    const int rowHeight = Table()->verticalHeader()->defaultSectionSize();
    EXPECT_GE(Table()->viewport()->height(), 8 * rowHeight)
        << Table()->viewport()->height() << " for rows of " << rowHeight;
    // Handle 1 lies between the splitter's first and second widgets. It must be at least 9 pixels
    // high, and at least one pixel must differ from its top-left corner.
    QSplitterHandle* handle = window_->findChild<QSplitter*>("teilung")->handle(1);
    EXPECT_GE(handle->height(), 9);
    const QImage drawn = handle->grab().toImage();
    const QColor first = drawn.pixelColor(0, 0);
    bool marked = false;
    // Both loops stop at the first pixel that differs.
    for (int y = 0; y < drawn.height() && !marked; ++y)
        for (int x = 0; x < drawn.width() && !marked; ++x)
            marked = drawn.pixelColor(x, y) != first;
    EXPECT_TRUE(marked) << "the handle is drawn as a plain strip";
}

} // namespace
} // namespace plan_window
