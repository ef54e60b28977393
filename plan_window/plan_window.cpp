#include "plan_window/plan_window.h"

#include "analysis/exact_numbers.h"
#include "analysis/plan_margin.h"
#include "analysis/proposed_value.h"
#include "plan_window/plan_inputs.h"
#include "plan_window/plan_texts.h"
#include "plan_window/question_tab.h"
#include "plan_window/range_table.h"
#include "plan_window/spur_chart_widget.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QSettings>
#include <QStringList>
#include <QTabBar>
#include <QVBoxLayout>

namespace plan_window {

namespace {

const QString Organisation = QStringLiteral("quirnax");
const QString Application = QStringLiteral("quirnax");
const QString Group = QStringLiteral("Frequenzplan");
const QSize FirstSize(1180, 760);
const QSize LeastSize(860, 560);
constexpr int ConverterPage = 0;
constexpr int ReceiverPage = 1;
// The settings keep the page shown by its group's name; "Empfänger-ZF" is the receiver's of
// earlier versions.
const QString ConverterGroup = QStringLiteral("Umsetzer");
const QString ReceiverGroup = QStringLiteral("Empfaenger");
const QString FormerReceiverPage = QStringLiteral("Empfänger-ZF");

QSettings ProgramSettings()
{
    return QSettings(Organisation, Application);
}

QString RangeText(const analysis::PrintedRange& ends)
{
    return QStringLiteral("%1 bis %2 MHz")
        .arg(QString::fromStdString(ends.from), QString::fromStdString(ends.to));
}

// "F1 frei in 2 Bereichen: 27 von 30 MHz."
QString Summary(const analysis::SpurChart& chart)
{
    const analysis::Plan& plan = chart.plan;
    const std::size_t count = plan.free.size();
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
    if (chart.plan.free.empty())
        return QStringLiteral("Kein freier Bereich von %1.").arg(SearchedName(chart.search));
    QStringList ranges;
    for (const analysis::FreeRange& range : chart.plan.free)
        ranges << RangeText(analysis::PrintedEnds(range));
    return QStringLiteral("Freie Bereiche von %1: %2.")
        .arg(SearchedName(chart.search), ranges.join(QStringLiteral("; ")));
}

} // namespace

PlanWindow::PlanWindow(InputSender sender, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , sender_(std::move(sender))
    , tabs_(new QTabWidget(this))
    , converter_(new QuestionTab(Tab::Converter, this))
    , receiver_(new QuestionTab(Tab::Receiver, this))
    , status_(new QLabel(this))
    , chart_(new SpurChartWidget(this))
    , table_(new RangeTable(this))
    , splitter_(new QSplitter(Qt::Vertical, this))
{
    setObjectName(QStringLiteral("frequenzplan"));
    setWindowTitle(QStringLiteral("Frequenzplan"));
    setMinimumSize(LeastSize);
    // The program ends with its main window, whether this one is open or not.
    setAttribute(Qt::WA_QuitOnClose, false);

    tabs_->setObjectName(QStringLiteral("fragen"));
    tabs_->setAccessibleName(QStringLiteral("Art der Planung"));
    tabs_->tabBar()->setAccessibleName(QStringLiteral("Art der Planung"));
    for (auto [page, name] : { std::pair<QWidget*, QString> { converter_, "Umsetzer" },
             { receiver_, "Empfänger-ZF" } }) {
        auto* scroll = new QScrollArea(tabs_);
        scroll->setWidget(page);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setAccessibleName(name);
        tabs_->addTab(scroll, name);
    }
    tabs_->setMinimumWidth(360);
    tabs_->setMaximumWidth(460);
    status_->setObjectName(QStringLiteral("zusammenfassung"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status_->setAccessibleName(QStringLiteral("Ergebnis"));
    splitter_->setObjectName(QStringLiteral("teilung"));
    splitter_->addWidget(chart_);
    splitter_->addWidget(table_);
    splitter_->setStretchFactor(0, 3);
    splitter_->setStretchFactor(1, 1);
    splitter_->setChildrenCollapsible(false);

    auto* answer = new QVBoxLayout;
    answer->addWidget(status_);
    answer->addWidget(splitter_, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(answer, 1);

    RestoreSettings();
    connect(converter_, &QuestionTab::Changed, this, &PlanWindow::Recompute);
    connect(receiver_, &QuestionTab::Changed, this, &PlanWindow::Recompute);
    connect(tabs_, &QTabWidget::currentChanged, this, &PlanWindow::Recompute);
    connect(table_, &RangeTable::FreeRangeChosen, this, &PlanWindow::ChooseFreeRange);
    connect(chart_, &SpurChartWidget::ValueClicked, this, &PlanWindow::ChooseValue);
    Recompute();
}

PlanWindow::~PlanWindow()
{
    SaveSettings();
}

void PlanWindow::SetMainInputs(double f1, double f2)
{
    mainF1_ = f1;
    mainF2_ = f2;
    ShowCursor();
}

void PlanWindow::Present()
{
    show();
    raise();
    activateWindow();
}

void PlanWindow::Recompute()
{
    const bool receiver = tabs_->currentIndex() == ReceiverPage;
    QuestionTab* tab = receiver ? receiver_ : converter_;
    const auto read = ReadQuestion(receiver ? Tab::Receiver : Tab::Converter, tab->Values());
    if (const auto* hints = std::get_if<std::vector<FieldHint>>(&read)) {
        tab->ShowHints(*hints);
        ShowChart(std::nullopt);
        return;
    }
    tab->ShowHints({});
    question_ = std::get<analysis::PlanQuestion>(read);
    ShowChart(analysis::SpurChartOf(*question_));
}

void PlanWindow::ShowChart(
    std::optional<std::variant<analysis::SpurChart, analysis::PlanRefusal>> made)
{
    QString sentence = QStringLiteral("Bitte die markierten Eingaben berichtigen.");
    if (made) {
        if (auto* chart = std::get_if<analysis::SpurChart>(&*made)) {
            summary_ = Summary(*chart);
            ShowSummary(summary_);
            chart_->setAccessibleDescription(ChartDescription(*chart));
            table_->ShowPlan(*chart,
                analysis::ProposalsOf(
                    std::get<analysis::PlanForms>(analysis::FormsOf(*question_)), chart->plan));
            chart_->SetChart(std::move(*chart));
            ShowCursor();
            return;
        }
        sentence = RefusalText(std::get<analysis::PlanRefusal>(*made));
    }
    ShowSummary(sentence);
    chart_->setAccessibleDescription(sentence);
    table_->ShowNothing();
    chart_->SetChart(std::nullopt, sentence);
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
    if (chart && index < chart->plan.free.size())
        Pick(analysis::ProposedValue(chart->plan.free[index]));
}

void PlanWindow::ChooseValue(double x)
{
    const analysis::SpurChart* chart = chart_->Chart();
    const std::optional<analysis::Fraction> value
        = analysis::ReadExactFrequency(PlainMhz(x).toStdString());
    if (!chart || !value)
        return;
    for (const analysis::FreeRange& range : chart->plan.free) {
        if (analysis::Holds(range, *value))
            return Pick(analysis::RoundValueNear(range, *value));
    }
}

void PlanWindow::Pick(const analysis::Fraction& value)
{
    const analysis::SpurChart* chart = chart_->Chart();
    if (!chart || !question_)
        return;
    const analysis::PickedInputs inputs = analysis::PickedInputsOf(*question_, value);
    const std::string f1 = analysis::DecimalText(inputs.f1);
    const std::string f2 = analysis::DecimalText(inputs.f2);
    mainF1_ = analysis::ToDouble(inputs.f1);
    mainF2_ = analysis::ToDouble(inputs.f2);
    if (chart->search == analysis::SearchedInput::If)
        chosenIf_ = analysis::ToDouble(value);
    ShowCursor();
    ShowSummary(
        QStringLiteral("%1 Gewählt: %2 = %3 MHz; ins Hauptfenster F1 = %4 MHz, F2 = %5 MHz.")
            .arg(summary_, SearchedName(chart->search),
                QString::fromStdString(analysis::DecimalText(value)), QString::fromStdString(f1),
                QString::fromStdString(f2)));
    if (sender_)
        sender_(f1, f2);
}

void PlanWindow::SaveSettings() const
{
    QSettings settings = ProgramSettings();
    settings.beginGroup(Group);
    settings.setValue("fenster", saveGeometry());
    settings.setValue("teilung", splitter_->saveState());
    settings.setValue(
        "seite", tabs_->currentIndex() == ReceiverPage ? ReceiverGroup : ConverterGroup);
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
    if (!restoreGeometry(settings.value("fenster").toByteArray()))
        resize(FirstSize);
    splitter_->restoreState(settings.value("teilung").toByteArray());
    const QString page = settings.value("seite").toString();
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
