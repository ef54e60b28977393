// Redraw latency of the main window: the time from a click on "Spektrum" until Qt has painted
// the changed regions into the window's backing store and flushed them, measured in-process on
// whatever platform Qt is given (offscreen for the benchmark). Prints one time in microseconds
// per run: quirnax_redraw_bench [runs]
#include "toolkit/application.h"
#include "window/tquirb.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// Qt paints pending updates when an UpdateRequest is delivered; seeing one delivered means the
// repaint that the click asked for has been carried out.
class RepaintWatcher : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            seen = true;
        return false;
    }
};

void ProcessUntilRepainted(RepaintWatcher& watcher)
{
    watcher.seen = false;
    for (int round = 0; round < 100000 && !watcher.seen; ++round)
        QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 100;
    // Qt holds a window's repaint back for a few milliseconds of frame pacing; the bench asks
    // for none, so that it measures the program's work and not Qt's waiting.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    toolkit::Application application(argc, argv, window::Language);
    window::Tquirb quirb;
    quirb.Show();
    RepaintWatcher watcher;
    QCoreApplication::instance()->installEventFilter(&watcher);
    ProcessUntilRepainted(watcher);

    toolkit::Edit& fe1 = quirb.EditNamed("FE1");
    toolkit::Control& spektrum = quirb.ControlNamed("Spektrum");
    // Each run has new inputs, so that the table, the axis and the markers change as when a user
    // tries input pairs, not only the chart.
    constexpr const char* inputs[] = { "9.00", "10.00", "11.00" };
    for (int run = 0; run < runs; ++run) {
        fe1.SetText(inputs[run % 3]);
        ProcessUntilRepainted(watcher);

        const auto start = std::chrono::steady_clock::now();
        quirb.SpektrumClick(spektrum);
        ProcessUntilRepainted(watcher);
        const auto end = std::chrono::steady_clock::now();
        std::printf("%.3f\n", std::chrono::duration<double, std::micro>(end - start).count());
    }
    return 0;
}
