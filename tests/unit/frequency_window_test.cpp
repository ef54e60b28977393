/*
 * Checks ComputeFrequencyWindow, which turns F1 and F2 into FreqMin, FreqMax and TickStep, and
 * FrequencyToX, which maps a frequency to a column under window::MainChartGeometry or gives
 * nullopt. Across these cases the expected column is 31 + (p - FreqMin) · 5 / TickStep, rounded
 * half to even. A column outside -32768 to 32767, a quotient that is not finite, or an empty or
 * reversed window gives nullopt. The parameterized tables name each generated test after its row.
 */
#include "analysis/frequency_window.h"
#include "window/run_controls.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

namespace analysis {
namespace {

constexpr const ChartGeometry& Chart = window::MainChartGeometry;

struct WindowRow {
    const char* name;
    double f1;
    double f2;
    double freqMin;
    double freqMax;
    double tickStep;
};

class FrequencyWindowTest : public testing::TestWithParam<WindowRow> { };

TEST_P(FrequencyWindowTest, ComputesEnds)
{
    const WindowRow& row = GetParam();
    const FrequencyWindow window = ComputeFrequencyWindow(row.f1, row.f2);
    EXPECT_EQ(window.FreqMin, row.freqMin);
    EXPECT_EQ(window.FreqMax, row.freqMax);
    EXPECT_EQ(window.TickStep, row.tickStep);
}

// In every row FreqMax is one above the larger of 3·F1 and 2·F2 (3·10 + 1 = 31 for StartUp,
// 2·2000000 + 1 for Million), TickStep is (FreqMax - FreqMin)/100, and FreqMin is never below 0.
INSTANTIATE_TEST_SUITE_P(FrequencyWindow, FrequencyWindowTest,
    testing::Values(WindowRow { "StartUp", 10, 12, 1, 31, 0.3 },
        WindowRow { "ThreeF1AboveTwoF2", 10, 14, 3, 31, 0.28 },
        WindowRow { "ThreeF1EqualsTwoF2", 10, 15, 4, 31, 0.27 },
        WindowRow { "LowestIsTwoF1MinusF2", 10, 16, 3, 33, 0.3 },
        WindowRow { "TwoF1MinusF2IsZero", 10, 20, 0, 41, 0.41 },
        WindowRow { "LowestIsF1", 10, 25, 9, 51, 0.42 },
        WindowRow { "DifferenceOfOne", 7, 8, 0, 22, 0.22 },
        WindowRow { "F1BelowOne", 0.5, 2, 0, 5, 0.05 }, WindowRow { "F1Zero", 0, 5, 0, 11, 0.11 },
        WindowRow { "Million", 1000000, 2000000, 0, 4000001, 40000.01 },
        WindowRow { "NearlyEqual", 10, 10.001, 0, 31, 0.31 },
        // Only pasted negative text gets here: the window is empty or reversed.
        WindowRow { "NegativeEmpty", -1, -0.5, 0, 0, 0 },
        WindowRow { "NegativeReversed", -3, -1, 0, -1, -0.01 },
        WindowRow { "NegativeF1", -1000, 1, 0, 3, 0.03 },
        // The window does not refuse F1 >= F2; the run does.
        WindowRow { "F1AboveF2", 12, 10, 11, 37, 0.26 }),
    [](const testing::TestParamInfo<WindowRow>& info) { return std::string(info.param.name); });

struct ColumnRow {
    const char* name;
    double p;
    std::optional<int> expected;
};

class StartUpColumnTest : public testing::TestWithParam<ColumnRow> { };

TEST_P(StartUpColumnTest, MapsFrequency)
{
    // StartUp gives FreqMin 1 and TickStep 0.3, which is 50/3 columns per unit: F1 = 10 goes to 31
    // + 150 = 181, F2 = 12 goes to 31 + 183.3, rounded to 214, and 0 goes to 14.
    const FrequencyWindow window = ComputeFrequencyWindow(10, 12);
    EXPECT_EQ(FrequencyToX(window, Chart, GetParam().p), GetParam().expected);
}

constexpr double Infinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(FrequencyWindow, StartUpColumnTest,
    testing::Values(ColumnRow { "F1", 10, 181 }, ColumnRow { "F2", 12, 214 },
        ColumnRow { "FreqMin", 1, 31 }, ColumnRow { "FreqMax", 31, 531 },
        ColumnRow { "LeftOfWindow", 0, 14 }, ColumnRow { "FarRight", 1e300, std::nullopt },
        ColumnRow { "FarLeft", -1e300, std::nullopt },
        ColumnRow { "Infinite", Infinity, std::nullopt },
        ColumnRow { "NotANumber", std::numeric_limits<double>::quiet_NaN(), std::nullopt }),
    [](const testing::TestParamInfo<ColumnRow>& info) { return std::string(info.param.name); });

// One frequency unit per column makes the 16-bit edges exact.
FrequencyWindow UnitWindow()
{
    // The fields are set directly rather than computed; with FreqMin 0 and TickStep 5, p · 5 / 5 =
    // p, so a frequency's column is p + 31.
    FrequencyWindow window;
    window.FreqMin = 0;
    window.FreqMax = 500;
    window.TickStep = 5;
    return window;
}

TEST(FrequencyToX, KeepsColumnsWithinSixteenBits)
{
    const FrequencyWindow window = UnitWindow();
    // 32736 + 31 = 32767 is the largest 16-bit column; 32737 would give 32768 and -32800 would
    // give -32769, both out of range.
    EXPECT_EQ(FrequencyToX(window, Chart, 32736), 32767);
    EXPECT_EQ(FrequencyToX(window, Chart, 32736.5), 32767); // the tie goes to the even 32736
    EXPECT_EQ(FrequencyToX(window, Chart, 32737), std::nullopt);
    EXPECT_EQ(FrequencyToX(window, Chart, 32737.5), std::nullopt);
    EXPECT_EQ(FrequencyToX(window, Chart, -32799), -32768);
    EXPECT_EQ(FrequencyToX(window, Chart, -32800), std::nullopt);
}

TEST(FrequencyToX, RoundsTheDoubleQuotientHalfToEven)
{
    // 0.75 * 5 / 0.02 is an exact half in double, 187.5, which goes to 188.
    const FrequencyWindow window = ComputeFrequencyWindow(0.25, 0.5);
    // FreqMin is 0 and TickStep 0.02 here, and 188 + 31 = 219.
    EXPECT_EQ(FrequencyToX(window, Chart, 0.75), 219);
}

TEST(FrequencyToX, MapsNothingInAnEmptyOrReversedWindow)
{
    for (const auto& [f1, f2] : { std::pair { -1.0, -0.5 }, std::pair { -3.0, -1.0 } }) {
        const FrequencyWindow window = ComputeFrequencyWindow(f1, f2);
        // TickStep is 0 for the first pair and -0.01 for the second, and no frequency gets a
        // column, not even the window's own ends.
        for (double p : { f1, f2, 0.0, window.FreqMax })
            EXPECT_EQ(FrequencyToX(window, Chart, p), std::nullopt) << f1 << " " << f2 << " " << p;
    }
}

TEST(FrequencyToX, NegativeF1LiesFarOutsideTheSurface)
{
    const FrequencyWindow window = ComputeFrequencyWindow(-1000, 1);
    // FreqMin is 0 and TickStep 0.03: -1000 gives about -166667 columns, far past 16 bits, while 1
    // gives 166.7, rounded to 167.
    EXPECT_EQ(FrequencyToX(window, Chart, -1000), std::nullopt);
    EXPECT_EQ(FrequencyToX(window, Chart, 1), 31 + 167);
}

TEST(FrequencyToX, OverflowingWindowMapsNothingUndefined)
{
    // 3 * F1 overflows: FreqMax and TickStep are infinite. The quotient for F1 is not finite,
    // and that for a small frequency would be 0, the window's left end, which it is not.
    const FrequencyWindow window = ComputeFrequencyWindow(1e308, 1.5e308);
    EXPECT_EQ(window.FreqMax, std::numeric_limits<double>::infinity());
    EXPECT_EQ(FrequencyToX(window, Chart, 1e308), std::nullopt);
    EXPECT_EQ(FrequencyToX(window, Chart, 1.0), std::nullopt);
}

} // namespace
} // namespace analysis
