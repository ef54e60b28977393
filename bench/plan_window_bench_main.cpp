// The planning window's speed, in-process on whatever platform Qt is given (offscreen for the
// benchmark): opening it as Ctrl+F does (the plan module loaded, the window built, shown and
// painted), and recomputing and repainting the converter's plan at order 25 on a chart of
// 1280x750 pixels after a change of its guard, without and then with a spur table and a threshold
// (the made-up table of doc/spur-table-example.csv, typed into the grid). Prints the opening time,
// then the median and range of the recomputes, in milliseconds: quirnax_plan_window_bench [runs]
#include "toolkit/application.h"
#include "window/plan_handle.h"
#include "window/tquirb.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Seeing the chart painted means the change has been shown.
class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(QObject* chart)
        : chart_(chart)
    {
    }
    bool painted = false;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object == chart_ && event->type() == QEvent::Paint)
            painted = true;
        return false;
    }

private:
    QObject* chart_;
};

void ProcessUntilPainted(PaintWatcher& watcher)
{
    watcher.painted = false;
    for (int round = 0; round < 100000 && !watcher.painted; ++round)
        QCoreApplication::processEvents();
}

double Milliseconds(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The rejections of doc/spur-table-example.csv, by signal harmonic, then LO harmonic; -1 where it
// is empty.
constexpr int ExampleTable[8][8] = {
    { -1, 35, 40, 30, 45, 35, 50, 40 },
    { 25, 0, 35, 12, 40, 20, 45, 25 },
    { 55, 60, 66, 62, 68, 64, 70, 66 },
    { 70, 72, 76, 74, 75, 76, 78, 77 },
    { 80, 82, 84, 82, 85, 84, 86, 85 },
    { 85, 88, 88, 87, 90, 89, 90, 90 },
    { 90, 92, 93, 92, 94, 93, 95, 94 },
    { 95, 96, 97, 96, 98, 97, 99, 98 },
};

void TypeExampleTable(QWidget* window)
{
    window->findChild<QSpinBox*>(QStringLiteral("umsetzerSpurtabelleZeilen"))->setValue(8);
    window->findChild<QSpinBox*>(QStringLiteral("umsetzerSpurtabelleSpalten"))->setValue(8);
    auto* grid = window->findChild<QTableWidget*>(QStringLiteral("umsetzerSpurtabelle"));
    for (int s = 0; s < 8; ++s) {
        for (int l = 0; l < 8; ++l) {
            if (ExampleTable[s][l] >= 0)
                grid->item(s, l)->setText(QString::number(ExampleTable[s][l]));
        }
    }
    window->findChild<QLineEdit*>(QStringLiteral("umsetzerBezugspegel"))->setText("-10");
    window->findChild<QLineEdit*>(QStringLiteral("umsetzerSchwelle"))->setText("70");
}

// The median of runs recomputes after a change of the guard, printed with the target.
void TimeRecomputes(
    QLineEdit* guard, PaintWatcher& watcher, int runs, const char* what, double target)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        guard->setText(run % 2 == 0 ? QStringLiteral("0.001") : QStringLiteral("0"));
        ProcessUntilPainted(watcher);
        times.push_back(Milliseconds(start));
    }
    std::ranges::sort(times);
    const double median = times[times.size() / 2];
    std::printf("recompute and repaint at order 25%s: median %.2f ms (%.2f-%.2f) over %d runs "
                "(target median <= %.0f ms)  %s\n",
        what, median, times.front(), times.back(), runs, target,
        median <= target ? "met" : "MISSED");
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 50;
    // No frame pacing: the benchmark measures the program's work, not Qt's waiting.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    toolkit::Application application(argc, argv, window::Language);

    // Opening, as the main window's Ctrl+F does.
    const auto opened = Clock::now();
    window::PlanHandle plan([](const std::string&, const std::string&) {});
    if (const auto failure = plan.Open(10, 12)) {
        std::fprintf(stderr, "cannot load the plan module: %s\n", failure->c_str());
        return 1;
    }
    QWidget* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QStringLiteral("frequenzplan"))
            window = top;
    }
    QWidget* chart = window->findChild<QWidget*>(QStringLiteral("diagramm"));
    PaintWatcher watcher(chart);
    chart->installEventFilter(&watcher);
    ProcessUntilPainted(watcher);
    std::printf("open %.2f ms (target <= 50 ms)\n", Milliseconds(opened));

    // The chart at 1280x750, the plan at order 25.
    window->resize(
        window->width() + 1280 - chart->width(), window->height() + 750 - chart->height());
    window->findChild<QSpinBox*>(QStringLiteral("umsetzerOrdnung"))->setValue(25);
    ProcessUntilPainted(watcher);
    std::printf("chart %dx%d\n", chart->width(), chart->height());

    auto* guard = window->findChild<QLineEdit*>(QStringLiteral("umsetzerSchutz"));
    TimeRecomputes(guard, watcher, runs, "", 12);
    TypeExampleTable(window);
    ProcessUntilPainted(watcher);
    TimeRecomputes(guard, watcher, runs, " with a spur table", 8);
    return 0;
}
