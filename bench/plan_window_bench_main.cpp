// The planning window's speed, in-process on whatever platform Qt is given (offscreen for the
// benchmark): opening it as Ctrl+F does (the plan module loaded, the window built, shown and
// painted), and recomputing and repainting the converter's plan at order 25 on a chart of
// 1280x750 pixels after a change of its guard. Prints the opening time, then the median and range
// of the recomputes, in milliseconds: quirnax_plan_window_bench [runs]
#include "toolkit/application.h"
#include "window/plan_handle.h"
#include "window/tquirb.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QSpinBox>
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
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        guard->setText(run % 2 == 0 ? QStringLiteral("0.001") : QStringLiteral("0"));
        ProcessUntilPainted(watcher);
        times.push_back(Milliseconds(start));
    }
    std::ranges::sort(times);
    const double median = times[times.size() / 2];
    std::printf("recompute and repaint at order 25: median %.2f ms (%.2f-%.2f) over %d runs "
                "(target median <= 12 ms)  %s\n",
        median, times.front(), times.back(), runs, median <= 12 ? "met" : "MISSED");
    return 0;
}
