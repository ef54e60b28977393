// The exact planner against a grid search. Times the solver on the two questions of the manual
// page at order 25, then a grid search at 1 kHz steps over the same ranges (each grid value checked
// product by product in double arithmetic, as stepped planning tools do), and prints how much
// slower the grid is and a forbidden strip of the exact plan that no grid value falls into. Then
// the same questions judged by level, with a spur table and a threshold, segments included.
//     quirnax_plan_bench [runs]
#include "analysis/exact_numbers.h"
#include "analysis/frequency_plan.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using analysis::Fraction;
using Clock = std::chrono::steady_clock;

constexpr double GridStepMhz = 0.001;
constexpr int Order = 25;

double Mhz(const Fraction& value)
{
    return static_cast<double>(static_cast<long double>(value.Numerator())
        / static_cast<long double>(value.Denominator()));
}

analysis::Interval Range(std::string_view text)
{
    return *analysis::ReadExactRange(text);
}

// The median of runs of work, in microseconds.
double MedianMicroseconds(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

struct Pair {
    int m;
    int n;
};

std::vector<Pair> Pairs()
{
    std::vector<Pair> pairs;
    for (const analysis::MixerProduct& pair : analysis::MixerProductsUpToOrder(Order))
        pairs.push_back({ pair.m, pair.n });
    return pairs;
}

// Whether some value of a*x + b*y + c*z, y and z over their ranges, lies in [low, high].
bool Reaches(double fixed, double b, double yLow, double yHigh, double c, double zLow, double zHigh,
    double low, double high)
{
    const double least = fixed + std::min(b * yLow, b * yHigh) + std::min(c * zLow, c * zHigh);
    const double most = fixed + std::max(b * yLow, b * yHigh) + std::max(c * zLow, c * zHigh);
    return most >= low && least <= high;
}

// The grid values from low to high, 1 kHz apart, at which some product forbids the value.
std::vector<double> GridSearch(const analysis::Interval& range,
    const std::function<bool(double x, const Pair& product)>& forbids)
{
    const std::vector<Pair> pairs = Pairs();
    std::vector<double> forbidden;
    const double from = Mhz(range.low);
    const long steps = std::lround((Mhz(range.high) - from) / GridStepMhz);
    for (long i = 0; i <= steps; ++i) {
        const double x = from + i * GridStepMhz;
        if (std::ranges::any_of(pairs, [&](const Pair& p) { return forbids(x, p); }))
            forbidden.push_back(x);
    }
    return forbidden;
}

// A converter with F1 searched: forbidden where a product not wanted reaches the channel.
std::vector<double> ConverterGrid(const analysis::ConverterQuestion& question)
{
    const double yLow = Mhz(question.f2.low);
    const double yHigh = Mhz(question.f2.high);
    const double low = std::max(0.0, Mhz(question.channel.low));
    const double high = Mhz(question.channel.high);
    const auto wanted = [&](const Pair& p) {
        return std::ranges::any_of(question.wanted, [&](const analysis::MixerProduct& w) {
            return (w.m == p.m && w.n == p.n) || (w.m == -p.m && w.n == -p.n);
        });
    };
    return GridSearch(question.f1, [&](double x, const Pair& p) {
        return !wanted(p)
            && (Reaches(p.m * x, p.n, yLow, yHigh, 0, 0, 0, low, high)
                || Reaches(p.m * x, p.n, yLow, yHigh, 0, 0, 0, -high, -low));
    });
}

// A receiver with a high LO = t + x: forbidden where m*s + n*LO reaches [x - h, x + h], the
// wanted branch of rf - lo aside.
std::vector<double> ReceiverGrid(const analysis::ReceiverIfQuestion& question)
{
    const double h = Mhz(question.bandwidth) / 2 + Mhz(question.guard);
    const double sLow = Mhz(question.band.low);
    const double sHigh = Mhz(question.band.high);
    const double tLow = sLow + Mhz(question.bandwidth) / 2;
    const double tHigh = sHigh - Mhz(question.bandwidth) / 2;
    return GridSearch(question.ifRange, [&](double x, const Pair& p) {
        const bool wantedBranch = p.m == 1 && p.n == -1;
        return Reaches(p.n * x - x, p.m, sLow, sHigh, p.n, tLow, tHigh, -h, h)
            || (!wantedBranch && Reaches(p.n * x + x, p.m, sLow, sHigh, p.n, tLow, tHigh, -h, h));
    });
}

// A forbidden range of the plan with no grid value inside it.
std::optional<analysis::ForbiddenRange> MissedStrip(
    const analysis::Plan& plan, const analysis::Interval& range)
{
    const double low = Mhz(range.low);
    for (const analysis::ForbiddenRange& strip : plan.forbidden) {
        const double from = Mhz(strip.from);
        const double to = Mhz(strip.to);
        const double firstGridValue = low + std::ceil((from - low) / GridStepMhz) * GridStepMhz;
        if (firstGridValue > to)
            return strip;
    }
    return std::nullopt;
}

void ReportSolver(const char* name, const analysis::Plan& plan, double solverMicroseconds,
    double targetMicroseconds)
{
    std::printf("%s: %zu forbidden ranges, %zu segments at order %d\n", name, plan.forbidden.size(),
        plan.segments.size(), Order);
    std::printf("  exact solver  %10.1f us (target <= %.0f us)  %s\n", solverMicroseconds,
        targetMicroseconds, solverMicroseconds <= targetMicroseconds ? "met" : "MISSED");
}

void Report(const char* name, const analysis::Plan& plan, const analysis::Interval& range,
    double solverMicroseconds, double gridMicroseconds)
{
    ReportSolver(name, plan, solverMicroseconds, 100);
    std::printf("  grid, 1 kHz   %10.1f us  %.0f times slower\n", gridMicroseconds,
        gridMicroseconds / solverMicroseconds);
    if (const auto strip = MissedStrip(plan, range)) {
        std::printf("  the grid misses the forbidden strip %s to %s MHz (%s to %s), %s MHz wide\n",
            analysis::SixDecimals(strip->from, analysis::Rounding::Down).c_str(),
            analysis::SixDecimals(strip->to, analysis::Rounding::Up).c_str(),
            analysis::FractionText(strip->from).c_str(), analysis::FractionText(strip->to).c_str(),
            analysis::SixDecimals(strip->to - strip->from, analysis::Rounding::Nearest).c_str());
    } else {
        std::printf("  every forbidden range holds a grid value\n");
    }
}

void MeasureConverter(const char* name, const analysis::ConverterQuestion& question, int runs)
{
    analysis::Plan plan;
    const double solver = MedianMicroseconds(
        runs, [&] { plan = std::get<analysis::Plan>(analysis::PlanOf(question)); });
    const double grid
        = MedianMicroseconds(std::max(1, runs / 50), [&] { ConverterGrid(question); });
    Report(name, plan, question.f1, solver, grid);
}

analysis::ConverterQuestion Converter(std::string_view f1, std::string_view f2,
    std::string_view channel, std::vector<analysis::MixerProduct> wanted)
{
    analysis::ConverterQuestion question;
    question.f1 = Range(f1);
    question.f2 = *analysis::ReadExactRangeOrPoint(f2);
    question.channel = Range(channel);
    question.order = Order;
    question.wanted = std::move(wanted);
    return question;
}

// The made-up example table that the program ships, measured at -10 dBm.
constexpr std::string_view ExampleTable = "reference,-10\n"
                                          "signal\\lo,0,1,2,3,4,5,6,7\n"
                                          "0,,35,40,30,45,35,50,40\n"
                                          "1,25,0,35,12,40,20,45,25\n"
                                          "2,55,60,66,62,68,64,70,66\n"
                                          "3,70,72,76,74,75,76,78,77\n"
                                          "4,80,82,84,82,85,84,86,85\n"
                                          "5,85,88,88,87,90,89,90,90\n"
                                          "6,90,92,93,92,94,93,95,94\n"
                                          "7,95,96,97,96,98,97,99,98\n";

// The question judged by the example table with a threshold of 70 dB and a signal at 0 dBm, so
// that high orders, beyond the table, count and low ones mostly do not.
template <typename Question> void MeasureWithLevels(const char* name, Question question, int runs)
{
    question.levels = analysis::PlanLevels { .table
        = std::get<analysis::SpurTable>(analysis::ReadSpurTable(ExampleTable)),
        .signalLevelDbm = 0,
        .thresholdDb = 70 };
    analysis::Plan plan;
    const double solver = MedianMicroseconds(
        runs, [&] { plan = std::get<analysis::Plan>(analysis::PlanOf(question)); });
    ReportSolver(name, plan, solver, 50);
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 200;

    MeasureConverter("converter (LO 100:130, band 144:146, IF 28:30)",
        Converter("100:130", "144:146", "28:30", { { 1, -1 } }), runs);
    // A CW receiver's 500 Hz filter at 10.7 MHz and one signal: strips of 500 Hz / m and less.
    MeasureConverter("converter (LO 100:130, signal 144.2, IF 10.7:10.7005)",
        Converter("100:130", "144.2", "10.7:10.7005", { { 1, -1 } }), runs);

    analysis::ReceiverIfQuestion receiver;
    receiver.band = Range("144:146");
    receiver.ifRange = Range("1:140");
    receiver.bandwidth = Fraction(1, 2);
    receiver.order = Order;
    analysis::Plan receiverPlan;
    const double receiverSolver = MedianMicroseconds(
        runs, [&] { receiverPlan = std::get<analysis::Plan>(analysis::PlanOf(receiver)); });
    const double receiverGrid
        = MedianMicroseconds(std::max(1, runs / 50), [&] { ReceiverGrid(receiver); });
    Report("receiver IF (band 144:146, IF 1:140, 0.5 MHz wide)", receiverPlan, receiver.ifRange,
        receiverSolver, receiverGrid);

    MeasureWithLevels("converter by level (LO 100:130, band 144:146, IF 28:30, threshold 70 dB)",
        Converter("100:130", "144:146", "28:30", { { 1, -1 } }), runs);
    MeasureWithLevels(
        "receiver IF by level (band 144:146, IF 1:140, threshold 70 dB)", receiver, runs);
    return 0;
}
