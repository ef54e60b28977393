// Redraw latency of the main window: the time from a click on "Spektrum" until the changed
// pixels are painted, measured in-process on whatever platform Qt is given (offscreen for the
// benchmark). Prints one time in microseconds per run: quirnax_redraw_bench [runs]
#include "app/tquirb.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 100;
    toolkit::Application application(argc, argv);
    Tquirb quirb;
    quirb.Show();
    QCoreApplication::processEvents();

    toolkit::Edit& fe1 = quirb.EditNamed("FE1");
    toolkit::Control& spektrum = quirb.ControlNamed("Spektrum");
    // Each run has new inputs, so that the table, the axis and the markers change as when a user
    // tries input pairs, not only the chart.
    constexpr const char* inputs[] = { "9.00", "10.00", "11.00" };
    for (int run = 0; run < runs; ++run) {
        fe1.SetText(inputs[run % 3]);
        QCoreApplication::processEvents();

        const auto start = std::chrono::steady_clock::now();
        quirb.SpektrumClick(spektrum);
        QCoreApplication::processEvents();
        const auto end = std::chrono::steady_clock::now();
        std::printf("%.3f\n", std::chrono::duration<double, std::micro>(end - start).count());
    }
    return 0;
}
