/*
 * The planning window puts the two question tabs on the left and, on the right, a summary above a
 * splitter that holds the spur chart and the table of ranges. Any change to a tab's fields, or a
 * switch of tab, runs Recompute. Recompute reads the shown tab's question and asks the planner for
 * a chart, then either shows it or greys the last chart with the reason. A value picked in the
 * chart or the table becomes the pair of main-window inputs, which goes to the sender. One file
 * dialog serves saving the chart and the table and loading and saving spur tables; saving_ says
 * where its answer goes. Settings are restored on construction and saved on destruction.
 */
#include "plan_window/plan_window.h"

#include "analysis/exact_numbers.h"
#include "analysis/plan_margin.h"
#include "analysis/proposed_value.h"
#include "plan_window/plan_inputs.h"
#include "plan_window/plan_texts.h"
#include "plan_window/question_tab.h"
#include "plan_window/range_table.h"
#include "plan_window/spur_chart_file.h"
#include "plan_window/spur_chart_widget.h"
#include "plan_window/spur_table_text.h"
#include "plan_window/window_place.h"
#include "toolkit/qt/whole_file.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStringList>
#include <QTabBar>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <functional>

namespace plan_window {

namespace {

// The settings store, and the group under which all of this window's keys live.
const QString Organisation = QStringLiteral("quirnax");
const QString Application = QStringLiteral("quirnax");
const QString Group = QStringLiteral("Frequenzplan");
// FirstSize applies on a first start, or whenever the kept place is not restored. LeastSize is the
// window's minimum.
const QSize FirstSize(1180, 760);
const QSize LeastSize(720, 480);
// The chart's opacity while its question does not read or is refused.
constexpr double StaleOpacity = 0.35;
// Tab indices, in the order the constructor adds the tabs: the converter first, the receiver
// second.
constexpr int ConverterPage = 0;
constexpr int ReceiverPage = 1;
// The settings keep the page shown by its group's name; "Empfänger-ZF" is the receiver's of
// earlier versions.
const QString ConverterGroup = QStringLiteral("Umsetzer");
// ReceiverGroup is the key under which the receiver's page and fields are kept. A stored page
// equal to FormerReceiverPage is also read as the receiver's.
const QString ReceiverGroup = QStringLiteral("Empfaenger");
const QString FormerReceiverPage = QStringLiteral("Empfänger-ZF");
const QString SpurTablePathKey = QStringLiteral("spurtabelleDatei");

QSettings ProgramSettings()
{
    // Each call opens the same organisation and application store anew.
    return QSettings(Organisation, Application);
}

QString RangeText(const analysis::PrintedRange& ends)
{
    // PrintedEnds already gives both ends as text, so "27" and "30" give "27 bis 30 MHz".
    return QStringLiteral("%1 bis %2 MHz")
        .arg(QString::fromStdString(ends.from), QString::fromStdString(ends.to));
}

// "F1 frei in 2 Bereichen: 27 von 30 MHz."
QString Summary(const analysis::SpurChart& chart)
{
    const analysis::Plan& plan = chart.plan;
    const std::size_t count = plan.free.size();
    // For two free ranges 27 MHz wide in all, in a searched span from 3 to 33 MHz, this reads "F1
    // frei in 2 Bereichen: 27 von 30 MHz.". A count of 1 takes the singular "Bereich".
    return QStringLiteral("%1 frei in %2 %3: %4 von %5 MHz.")
        .arg(SearchedName(chart.search))
        .arg(count)
        .arg(count == 1 ? QStringLiteral("Bereich") : QStringLiteral("Bereichen"))
        .arg(PlainMhz(plan.freeWidth))
        .arg(PlainMhz(chart.searched.high - chart.searched.low));
}

// What a screen reader says of the chart: its free ranges.
QString ChartDescription(const analysis::SpurChart& chart)
{
    // A plan with no free range gets a sentence of its own rather than an empty list.
    if (chart.plan.free.empty())
        return QStringLiteral("Kein freier Bereich von %1.").arg(SearchedName(chart.search));
    QStringList ranges;
    for (const analysis::FreeRange& range : chart.plan.free)
        ranges << RangeText(analysis::PrintedEnds(range));
    return QStringLiteral("Freie Bereiche von %1: %2.")
        .arg(SearchedName(chart.search), ranges.join(QStringLiteral("; ")));
}

// The first filter is the default one when saving a chart.
const QString ChartFilters[] = { QStringLiteral("PNG-Bild (*.png)"),
    QStringLiteral("SVG-Grafik (*.svg)"), QStringLiteral("PDF-Dokument (*.pdf)") };
const QString CsvFilter = QStringLiteral("CSV-Tabelle (*.csv)");
const QString AnyFileFilter = QStringLiteral("Alle Dateien (*)");
const QString SpurTableName = QStringLiteral("Spurtabelle.csv");
constexpr int StatusMilliseconds = 5000;
constexpr int SplitterHandleWidth = 9;

// The suffix a filter's pattern names: "png" of "PNG-Bild (*.png)".
QString SuffixOf(const QString& filter)
{
    // section takes what follows the first "*.", here "png)", and chopped drops the closing
    // parenthesis.
    return filter.section(QStringLiteral("*."), 1).chopped(1);
}

// The splitter's handle drawn as a grip of dots across its middle, so that it is seen to move.
class GripHandle : public QSplitterHandle {
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    // Nine dots, each 2 by 2 pixels and 5 pixels apart, are centred on the handle; dot runs from
    // -4 to 4, so the grip spans 40 pixels. In a vertical splitter the handle lies across, so the
    // dots run along x.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect area = rect();
        painter.fillRect(area, palette().window());
        painter.setPen(palette().color(QPalette::Mid));
        const bool across = orientation() == Qt::Vertical;
        const QPoint middle = area.center();
        for (int dot = -GripDots / 2; dot <= GripDots / 2; ++dot) {
            const QPoint at
                = middle + (across ? QPoint(dot * GripSpacing, 0) : QPoint(0, dot * GripSpacing));
            painter.drawRect(QRect(at - QPoint(1, 1), QSize(2, 2)));
        }
    }

private:
    static constexpr int GripDots = 9;
    static constexpr int GripSpacing = 5;
};

class GripSplitter : public QSplitter {
public:
    using QSplitter::QSplitter;

protected:
    // Every handle this splitter makes is a GripHandle.
    QSplitterHandle* createHandle() override { return new GripHandle(orientation(), this); }
};

} // namespace

// Every child is made with this window as its parent, so Qt deletes it with the window. Each
// QuestionTab is then handed to a scroll area by setWidget.
PlanWindow::PlanWindow(InputSender sender, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , sender_(std::move(sender))
    , tabs_(new QTabWidget(this))
    , converter_(new QuestionTab(Tab::Converter, this))
    , receiver_(new QuestionTab(Tab::Receiver, this))
    , status_(new QLabel(this))
    , chart_(new SpurChartWidget(this))
    , table_(new RangeTable(this))
    , splitter_(new GripSplitter(Qt::Vertical, this))
    , statusBar_(new QStatusBar(this))
{
    setObjectName(QStringLiteral("frequenzplan"));
    setWindowTitle(QStringLiteral("Frequenzplan"));
    setMinimumSize(LeastSize);
    // The program ends with its main window, whether this one is open or not.
    setAttribute(Qt::WA_QuitOnClose, false);

    tabs_->setObjectName(QStringLiteral("fragen"));
    tabs_->setAccessibleName(QStringLiteral("Art der Planung"));
    tabs_->tabBar()->setAccessibleName(QStringLiteral("Art der Planung"));
    // Each page sits in its own resizable scroll area, so a long form scrolls inside its tab.
    for (auto [page, name] : { std::pair<QWidget*, QString> { converter_, "Umsetzer" },
             { receiver_, "Empfänger-ZF" } }) {
        auto* scroll = new QScrollArea(tabs_);
        scroll->setWidget(page);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setAccessibleName(name);
        tabs_->addTab(scroll, name);
    }
    // Bounds on the left column's width, so the chart and table take the rest.
    tabs_->setMinimumWidth(260);
    tabs_->setMaximumWidth(460);
    status_->setObjectName(QStringLiteral("zusammenfassung"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status_->setAccessibleName(QStringLiteral("Ergebnis"));
    splitter_->setObjectName(QStringLiteral("teilung"));
    splitter_->addWidget(chart_);
    splitter_->addWidget(table_);
    // The table keeps the room its size hint asks for, eight rows; the chart takes the rest.
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 0);
    splitter_->setChildrenCollapsible(false);
    splitter_->setHandleWidth(SplitterHandleWidth);
    // Handle 1 lies between the chart and the table; Qt never shows a splitter's first handle.
    splitter_->handle(1)->setAccessibleName(QStringLiteral("Teilung verschieben"));

    auto* answer = new QVBoxLayout;
    answer->addWidget(status_);
    answer->addWidget(splitter_, 1);
    auto* parts = new QHBoxLayout;
    parts->addWidget(tabs_);
    parts->addLayout(answer, 1);
    statusBar_->setObjectName(QStringLiteral("statuszeile"));
    statusBar_->setAccessibleName(QStringLiteral("Statuszeile"));
    statusBar_->setSizeGripEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(BuildMenus());
    layout->addLayout(parts, 1);
    layout->addWidget(statusBar_);

    // Restored before the Changed signals are connected, so filling the fields does not run
    // Recompute field by field. The single Recompute at the end plans the restored question.
    RestoreSettings();
    connect(converter_, &QuestionTab::Changed, this, &PlanWindow::Recompute);
    connect(receiver_, &QuestionTab::Changed, this, &PlanWindow::Recompute);
    // Switching tabs recomputes too, because each tab holds its own question.
    connect(tabs_, &QTabWidget::currentChanged, this, &PlanWindow::Recompute);
    connect(table_, &RangeTable::FreeRangeChosen, this, &PlanWindow::ChooseFreeRange);
    connect(table_, &RangeTable::Copied, this, [this] {
        statusBar_->showMessage(QStringLiteral("Tabelle kopiert."), StatusMilliseconds);
    });
    connect(chart_, &SpurChartWidget::ValueClicked, this, &PlanWindow::ChooseValue);
    for (QuestionTab* tab : { converter_, receiver_ }) {
        connect(tab, &QuestionTab::LoadSpurTableAsked, this, &PlanWindow::LoadSpurTableWithDialog);
        connect(tab, &QuestionTab::SaveSpurTableAsked, this, &PlanWindow::SaveSpurTableWithDialog);
    }
    Recompute();
}

PlanWindow::~PlanWindow()
{
    // Saved when the window is destroyed, not when it is closed.
    SaveSettings();
}

void PlanWindow::SetMainInputs(double f1, double f2)
{
    // Kept so the chart's cursor can be placed. ShowCursor does nothing while there is no chart,
    // and ShowChart calls it again once one is shown.
    mainF1_ = f1;
    mainF2_ = f2;
    ShowCursor();
}

void PlanWindow::Present()
{
    // The window that was active before show() is taken as the main window to place this one
    // beside.
    const QWidget* main = QApplication::activeWindow();
    show();
    // Placement runs only while placed_ is false. When a kept geometry was restored, placed_ is
    // already true and that place stands.
    if (!placed_) {
        placed_ = true;
        // Placed once shown, when the frame that the window manager adds is known.
        if (main && main != this) {
            QSize frame = frameGeometry().size() - size();
            // Some window managers add the frame only after the window is mapped: then its frame
            // is taken to be the main window's, which the same window manager framed.
            if (frame.isNull())
                frame = main->frameGeometry().size() - main->size();
            // BesideRect works on framed sizes, so the frame is added for the call and taken off
            // again for resize.
            const QRect place = BesideRect(
                main->frameGeometry(), size() + frame, main->screen()->availableGeometry());
            resize(place.size() - frame);
            move(place.topLeft());
        }
    }
    raise();
    activateWindow();
}

QuestionTab* PlanWindow::ShownTab() const
{
    // Any index other than the receiver's means the converter.
    return tabs_->currentIndex() == ReceiverPage ? receiver_ : converter_;
}

void PlanWindow::Recompute()
{
    const bool receiver = tabs_->currentIndex() == ReceiverPage;
    QuestionTab* tab = ShownTab();
    // The outcome is one of three. Fields that do not read show their hints. A question the
    // planner refuses marks its fields. In both of these cases question_ is reset and the chart
    // greyed, so saving and picking wait until the question reads again. Otherwise the question is
    // kept and its chart shown.
    const auto read = ReadQuestion(receiver ? Tab::Receiver : Tab::Converter, tab->Values());
    if (const auto* hints = std::get_if<std::vector<FieldHint>>(&read)) {
        question_.reset();
        // ShowHints marks the fields and returns the sentence that ShowStale shows.
        ShowStale(tab->ShowHints(*hints));
        return;
    }
    // Clears the hints left by an earlier reading that failed.
    tab->ShowHints({});
    analysis::PlanQuestion question = std::get<analysis::PlanQuestion>(read);
    std::visit(
        [this](auto& asked) {
            // If the tab's spur table equals the one last loaded or saved, the question is given
            // that file's path. A table edited since then no longer equals it and gets no path.
            if (asked.levels && asked.levels->table == tableOfFile_)
                asked.levels->tableFile = QDir::toNativeSeparators(spurTablePath_).toStdString();
        },
        question);
    auto made = analysis::SpurChartOf(question);
    if (const auto* refusal = std::get_if<analysis::PlanRefusal>(&made)) {
        const QString reason = RefusalText(*refusal);
        question_.reset();
        tab->MarkRefusal(*refusal, reason);
        ShowStale(reason);
        return;
    }
    // Set before ShowChart, which reads question_ to learn whether products are judged by level.
    question_ = question;
    ShowChart(std::move(std::get<analysis::SpurChart>(made)));
}

void PlanWindow::ShowChart(analysis::SpurChart chart)
{
    SetStale(false);
    ShowSummary(Summary(chart));
    chart_->setAccessibleDescription(ChartDescription(chart));
    const bool levels
        = std::visit([](const auto& question) { return question.levels.has_value(); }, *question_);
    table_->ShowPlan(chart, analysis::ProposalsOf(chart.forms, chart.plan), levels);
    // The chart is moved into the widget last, after the summary and the table have read it.
    chart_->SetChart(std::move(chart));
    // Places the cursor on the new chart, whose searched input may differ from the last one's.
    ShowCursor();
}

void PlanWindow::ShowStale(const QString& sentence)
{
    SetStale(true);
    ShowSummary(sentence);
    chart_->setAccessibleDescription(sentence);
    // A chart already shown stays in view, greyed. Only when there is none does the sentence take
    // its place.
    if (!chart_->Chart())
        chart_->SetChart(std::nullopt, sentence);
}

void PlanWindow::SetStale(bool stale)
{
    // The last plan stays in view, greyed, and takes no pick until the question reads again.
    chart_->setEnabled(!stale);
    table_->setEnabled(!stale);
    if (stale) {
        // A new effect each time. setGraphicsEffect deletes any effect it replaces, and the chart
        // is the effect's parent.
        auto* grey = new QGraphicsOpacityEffect(chart_);
        grey->setOpacity(StaleOpacity);
        chart_->setGraphicsEffect(grey);
    } else {
        chart_->setGraphicsEffect(nullptr);
    }
}

void PlanWindow::ShowSummary(const QString& text)
{
    status_->setText(text);
    // The label's name says what it is; a screen reader reads its text as the description.
    status_->setAccessibleDescription(text);
}

void PlanWindow::ShowCursor()
{
    const analysis::SpurChart* chart = chart_->Chart();
    if (!chart)
        return;
    // The cursor shows the main window's F1 or F2 for a converter, and for the receiver's IF the
    // last IF picked here.
    switch (chart->search) {
    case analysis::SearchedInput::F1:
        chart_->SetCursor(mainF1_);
        break;
    case analysis::SearchedInput::F2:
        chart_->SetCursor(mainF2_);
        break;
    case analysis::SearchedInput::If:
        chart_->SetCursor(chosenIf_);
        break;
    }
}

void PlanWindow::ChooseFreeRange(std::size_t index)
{
    const analysis::SpurChart* chart = chart_->Chart();
    // The index comes from a table row; one past the plan's free ranges is ignored. ProposedValue
    // gives the range's suggested value.
    if (chart && index < chart->plan.free.size())
        Pick(analysis::ProposedValue(chart->plan.free[index]));
}

void PlanWindow::ChooseValue(double x)
{
    const analysis::SpurChart* chart = chart_->Chart();
    // The clicked x is rounded to six decimals as text and read back as an exact fraction, so
    // 28.1234567 becomes 28.123457 and the pick matches the precision the window prints.
    const std::optional<analysis::Fraction> value
        = analysis::ReadExactFrequency(PlainMhz(x).toStdString());
    if (!chart || !value)
        return;
    // Only a click inside a free range picks, and the value is rounded as coarsely as that range
    // allows. A click on a forbidden value does nothing.
    for (const analysis::FreeRange& range : chart->plan.free) {
        if (analysis::Holds(range, *value))
            return Pick(analysis::RoundValueNear(range, *value));
    }
}

void PlanWindow::Pick(const analysis::Fraction& value)
{
    const analysis::SpurChart* chart = chart_->Chart();
    // PickedInputsOf needs the read question to find the other input, or, for the receiver, the
    // signal and the oscillator.
    if (!chart || !question_)
        return;
    const analysis::PickedInputs inputs = analysis::PickedInputsOf(*question_, value);
    const std::string f1 = analysis::DecimalText(inputs.f1);
    const std::string f2 = analysis::DecimalText(inputs.f2);
    // The inputs are also kept here, so the cursor moves to the pick at once.
    mainF1_ = analysis::ToDouble(inputs.f1);
    mainF2_ = analysis::ToDouble(inputs.f2);
    if (chart->search == analysis::SearchedInput::If)
        chosenIf_ = analysis::ToDouble(value);
    ShowCursor();
    // Until the next message: the pair handed on, in full.
    statusBar_->showMessage(
        QStringLiteral("Gewählt: %1 = %2 MHz; ins Hauptfenster F1 = %3 MHz, F2 = %4 MHz.")
            .arg(SearchedName(chart->search), QString::fromStdString(analysis::DecimalText(value)),
                QString::fromStdString(f1), QString::fromStdString(f2)));
    // With an empty sender the pick shows only in this window.
    if (sender_)
        sender_(f1, f2);
}

QMenuBar* PlanWindow::BuildMenus()
{
    // One row per action. The entries of a menu must stand together, because a new menu starts
    // whenever the title changes.
    struct Entry {
        const char* menu;
        const char* text;
        const char* name;
        QList<QKeySequence> keys;
        // Both member function pointers and lambdas fit here, since std::invoke calls either with
        // the window.
        std::function<void(PlanWindow*)> command;
    };
    const Entry entries[] = {
        { "&Datei", "Diagramm &speichern …", "diagrammSpeichern",
            QKeySequence::keyBindings(QKeySequence::Save), &PlanWindow::SaveChartWithDialog },
        { "&Datei", "&Tabelle als CSV speichern …", "tabelleSpeichern",
            QKeySequence::keyBindings(QKeySequence::SaveAs), &PlanWindow::SaveTableWithDialog },
        { "&Datei", "S&chließen", "schliessen", QKeySequence::keyBindings(QKeySequence::Close),
            [](PlanWindow* window) { window->close(); } },
        { "&Bearbeiten", "&Tabelle kopieren", "tabelleKopieren",
            QKeySequence::keyBindings(QKeySequence::Copy), &PlanWindow::CopyTable },
        { "&Bearbeiten", "&Diagramm kopieren", "diagrammKopieren",
            { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C) }, &PlanWindow::CopyChart },
        { "&Ansicht", "&Ganzes Diagramm", "ganzesDiagramm", { QKeySequence(Qt::CTRL | Qt::Key_0) },
            &PlanWindow::ShowWholeChart },
        { "&Hilfe", "&Hilfe zum Frequenzplan", "hilfeZeigen",
            QKeySequence::keyBindings(QKeySequence::HelpContents), &PlanWindow::ShowHelp },
    };
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menue"));
    bar->setAccessibleName(QStringLiteral("Menüleiste"));
    QMenu* menu = nullptr;
    for (const Entry& entry : entries) {
        const QString title = QString::fromUtf8(entry.menu);
        if (!menu || menu->title() != title) {
            menu = bar->addMenu(title);
            // The accessible name drops the mnemonic ampersand, so "&Datei" is read as "Datei".
            menu->setAccessibleName(QString(title).remove(QLatin1Char('&')));
        }
        QAction* action = menu->addAction(QString::fromUtf8(entry.text));
        action->setObjectName(QString::fromUtf8(entry.name));
        action->setShortcuts(entry.keys);
        // The shortcuts act anywhere in this window but not in the main window.
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this,
            [this, command = entry.command] { std::invoke(command, this); });
    }
    return bar;
}

void PlanWindow::SaveChartWithDialog()
{
    AskForFile(Saving::Chart);
}

void PlanWindow::SaveTableWithDialog()
{
    AskForFile(Saving::Table);
}

void PlanWindow::LoadSpurTableWithDialog()
{
    AskForFile(Saving::LoadSpurTable);
}

void PlanWindow::SaveSpurTableWithDialog()
{
    // No dialog is offered unless the shown tab's table reads.
    if (!ShownTab()->SpurTableShown()) {
        statusBar_->showMessage(
            QStringLiteral("Keine Spurtabelle zu speichern: die Tabelle ist leer oder hat "
                           "ungültige Zellen."),
            StatusMilliseconds);
        return;
    }
    AskForFile(Saving::SpurTable);
}

// The dialog is built once and reused. open() returns at once, and the answer comes later through
// fileSelected, which reads saving_ at that moment. For that reason saving_ is set before each
// open.
void PlanWindow::AskForFile(Saving saving)
{
    const bool spurTable = saving == Saving::SpurTable || saving == Saving::LoadSpurTable;
    // Saving the chart or the table needs a planned question; the spur table actions do not.
    if (!question_ && !spurTable) {
        statusBar_->showMessage(
            QStringLiteral("Nichts zu speichern: die Eingaben ergeben keinen Plan."),
            StatusMilliseconds);
        return;
    }
    if (!fileDialog_) {
        fileDialog_ = new QFileDialog(this);
        fileDialog_->setObjectName(QStringLiteral("dateiDialog"));
        fileDialog_->setOption(QFileDialog::DontUseNativeDialog);
        fileDialog_->setAcceptMode(QFileDialog::AcceptSave);
        fileDialog_->setFileMode(QFileDialog::AnyFile);
        fileDialog_->setDirectory(QDir::homePath());
        // Picking a filter sets the default suffix, so a name typed without an extension gets that
        // filter's extension.
        connect(fileDialog_, &QFileDialog::filterSelected, fileDialog_,
            [this](const QString& filter) { fileDialog_->setDefaultSuffix(SuffixOf(filter)); });
        connect(fileDialog_, &QFileDialog::fileSelected, this, [this](const QString& path) {
            // The next dialog opens in the folder of the last file chosen.
            fileDialog_->setDirectory(QFileInfo(path).absolutePath());
            switch (saving_) {
            case Saving::Chart:
                SaveChart(path);
                break;
            case Saving::Table:
                SaveTable(path);
                break;
            case Saving::SpurTable:
                SaveSpurTable(path);
                break;
            case Saving::LoadSpurTable:
                LoadSpurTable(path);
                break;
            }
        });
    }
    saving_ = saving;
    // Spur table actions start at the last spur table file. If there is none, loading starts with
    // no name and saving with Spurtabelle.csv.
    if (spurTable) {
        const bool load = saving == Saving::LoadSpurTable;
        fileDialog_->setAcceptMode(load ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        fileDialog_->setFileMode(load ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        fileDialog_->setWindowTitle(
            load ? QStringLiteral("Spurtabelle laden") : QStringLiteral("Spurtabelle speichern"));
        fileDialog_->setNameFilters({ CsvFilter, AnyFileFilter });
        fileDialog_->selectNameFilter(CsvFilter);
        fileDialog_->setDefaultSuffix(SuffixOf(CsvFilter));
        if (!spurTablePath_.isEmpty()) {
            fileDialog_->setDirectory(QFileInfo(spurTablePath_).absolutePath());
            fileDialog_->selectFile(QFileInfo(spurTablePath_).fileName());
        } else {
            fileDialog_->selectFile(load ? QString() : SpurTableName);
        }
        fileDialog_->open();
        return;
    }
    // Accept mode and file mode are set anew each time, because loading a spur table leaves them
    // set to open an existing file.
    fileDialog_->setAcceptMode(QFileDialog::AcceptSave);
    fileDialog_->setFileMode(QFileDialog::AnyFile);
    const bool chart = saving == Saving::Chart;
    fileDialog_->setWindowTitle(
        chart ? QStringLiteral("Diagramm speichern") : QStringLiteral("Tabelle speichern"));
    fileDialog_->setNameFilters(chart
            ? QStringList(std::begin(ChartFilters), std::end(ChartFilters))
            : QStringList { CsvFilter });
    const QString filter = chart ? ChartFilters[0] : CsvFilter;
    fileDialog_->selectNameFilter(filter);
    fileDialog_->setDefaultSuffix(SuffixOf(filter));
    // The proposed name is Frequenzplan.png or Frequenzplan.csv.
    fileDialog_->selectFile(QStringLiteral("Frequenzplan.") + SuffixOf(filter));
    fileDialog_->open();
}

bool PlanWindow::SaveChart(const QString& path)
{
    if (!question_)
        return false;
    const auto failure = WriteSpurChart(*question_, path);
    if (!failure) {
        statusBar_->showMessage(
            QStringLiteral("Diagramm gespeichert: %1").arg(QDir::toNativeSeparators(path)),
            StatusMilliseconds);
        return true;
    }
    // A failure that holds no text is taken as the planner's refusal and shown as its sentence.
    const auto* reason = std::get_if<std::string>(&*failure);
    TellFailure(QStringLiteral("Das Diagramm wurde nicht gespeichert."), path,
        reason ? QString::fromStdString(*reason)
               : RefusalText(std::get<analysis::PlanRefusal>(*failure)));
    return false;
}

bool PlanWindow::SaveTable(const QString& path)
{
    // The table's CSV is written as UTF-8. A failure gives a reason text, shown in a warning box.
    if (const auto failure = toolkit::WriteWholeFile(path, table_->Csv().toUtf8())) {
        TellFailure(QStringLiteral("Die Tabelle wurde nicht gespeichert."), path, *failure);
        return false;
    }
    statusBar_->showMessage(
        QStringLiteral("Tabelle gespeichert: %1").arg(QDir::toNativeSeparators(path)),
        StatusMilliseconds);
    return true;
}

bool PlanWindow::LoadSpurTable(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    // Load failures stay in the status bar rather than in a message box.
    if (!file.open(QIODevice::ReadOnly)) {
        statusBar_->showMessage(
            QStringLiteral("Spurtabelle nicht geladen: %1: %2").arg(shown, file.errorString()));
        return false;
    }
    const QByteArray bytes = file.readAll();
    const auto read = analysis::ReadSpurTable(std::string_view(bytes.constData(), bytes.size()));
    if (const auto* error = std::get_if<analysis::SpurTableError>(&read)) {
        // Until the next message, so that the line can be looked up.
        statusBar_->showMessage(QStringLiteral("Spurtabelle nicht geladen: %1, %2")
                                    .arg(shown, SpurTableErrorText(*error)));
        return false;
    }
    // The absolute path is kept for the dialog and the settings. tableOfFile_ keeps the table as
    // it was read, so that Recompute can tell whether the tab still shows this file.
    spurTablePath_ = QFileInfo(path).absoluteFilePath();
    tableOfFile_ = std::get<analysis::SpurTable>(read);
    // The table goes to the shown tab, the one whose button asked for it.
    ShownTab()->ShowSpurTable(*tableOfFile_);
    statusBar_->showMessage(
        QStringLiteral("Spurtabelle geladen: %1").arg(shown), StatusMilliseconds);
    return true;
}

bool PlanWindow::SaveSpurTable(const QString& path)
{
    const std::optional<analysis::SpurTable> table = ShownTab()->SpurTableShown();
    if (!table)
        return false;
    if (const auto failure
        = toolkit::WriteWholeFile(path, QByteArray::fromStdString(SpurTableCsv(*table)))) {
        TellFailure(QStringLiteral("Die Spurtabelle wurde nicht gespeichert."), path, *failure);
        return false;
    }
    spurTablePath_ = QFileInfo(path).absoluteFilePath();
    tableOfFile_ = table;
    // Run after the path and table are kept, so the current question now carries this file's path.
    Recompute();
    statusBar_->showMessage(
        QStringLiteral("Spurtabelle gespeichert: %1").arg(QDir::toNativeSeparators(path)),
        StatusMilliseconds);
    return true;
}

void PlanWindow::TellFailure(const QString& what, const QString& path, const QString& reason)
{
    QMessageBox box(QMessageBox::Warning, windowTitle(),
        QStringLiteral("%1\n%2\n%3").arg(what, QDir::toNativeSeparators(path), reason),
        QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("fehlermeldung"));
    // exec blocks until the warning is closed.
    box.exec();
}

void PlanWindow::CopyTable()
{
    table_->CopyRows();
}

void PlanWindow::CopyChart()
{
    const analysis::SpurChart* chart = chart_->Chart();
    if (!chart || !question_)
        return;
    // The scene is a copy of the widget's view, so the title added for the clipboard leaves the
    // widget unchanged. The image takes the widget's size.
    ChartScene scene = chart_->Scene();
    scene.title = ChartTitle(*question_);
    QApplication::clipboard()->setImage(SpurChartImage(*chart, scene, chart_->size()));
    statusBar_->showMessage(QStringLiteral("Diagramm kopiert."), StatusMilliseconds);
}

void PlanWindow::ShowWholeChart()
{
    chart_->ShowWholeChart();
    statusBar_->showMessage(QStringLiteral("Ganzes Diagramm gezeigt."), StatusMilliseconds);
}

void PlanWindow::ShowHelp()
{
    // Built once. Its Close button only hides it, and each request shows and raises it again.
    if (!help_) {
        auto* dialog = new QDialog(this);
        dialog->setObjectName(QStringLiteral("hilfe"));
        dialog->setWindowTitle(QStringLiteral("Hilfe zum Frequenzplan"));
        auto* text = new QTextBrowser(dialog);
        text->setAccessibleName(QStringLiteral("Hilfetext"));
        text->setHtml(PlanHelpHtml());
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
        connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::hide);
        auto* layout = new QVBoxLayout(dialog);
        layout->addWidget(text);
        layout->addWidget(buttons);
        dialog->resize(560, 520);
        help_ = dialog;
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void PlanWindow::SaveSettings() const
{
    // Under the window's group are its geometry, the splitter's state, the shown page by group
    // name, the spur table's path, and each tab's fields in a group of its own.
    QSettings settings = ProgramSettings();
    settings.beginGroup(Group);
    settings.setValue("fenster", saveGeometry());
    settings.setValue("teilung", splitter_->saveState());
    settings.setValue(
        "seite", tabs_->currentIndex() == ReceiverPage ? ReceiverGroup : ConverterGroup);
    // An empty path is not written, so a path kept before stays in the settings.
    if (!spurTablePath_.isEmpty())
        settings.setValue(SpurTablePathKey, spurTablePath_);
    settings.beginGroup(ConverterGroup);
    converter_->Save(settings);
    settings.endGroup();
    settings.beginGroup(ReceiverGroup);
    receiver_->Save(settings);
    settings.endGroup();
    settings.endGroup();
}

void PlanWindow::RestoreSettings()
{
    QSettings settings = ProgramSettings();
    settings.beginGroup(Group);
    // A place kept from a screen that is gone is not kept.
    placed_ = restoreGeometry(settings.value("fenster").toByteArray())
        && QGuiApplication::screenAt(frameGeometry().center());
    if (!placed_)
        resize(FirstSize);
    // A state that is empty or does not restore leaves the splitter as the constructor set it.
    splitter_->restoreState(settings.value("teilung").toByteArray());
    spurTablePath_ = settings.value(SpurTablePathKey).toString();
    const QString page = settings.value("seite").toString();
    // Any other stored page, or none, shows the converter.
    tabs_->setCurrentIndex(
        page == ReceiverGroup || page == FormerReceiverPage ? ReceiverPage : ConverterPage);
    settings.beginGroup(ConverterGroup);
    converter_->Restore(settings);
    settings.endGroup();
    settings.beginGroup(ReceiverGroup);
    receiver_->Restore(settings);
    settings.endGroup();
    settings.endGroup();
}

} // namespace plan_window
