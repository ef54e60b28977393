/*
 * Checks LabelFrequencyAxis, which writes a caption and a left position onto eleven labels X0 to
 * X10, in ten equal steps from freqMin to freqMax. AxisLabels hands the function toolkit::Label
 * pointers into its own FakeLabel array, and the tests read back what the fakes recorded.
 */
#include "analysis/frequency_axis.h"
#include "tests/support/fake_window.h"
#include "window/run_controls.h"

#include <gtest/gtest.h>

namespace {

using support::FakeLabel;

struct AxisCase {
    const char* name;
    double freqMin, freqMax;
    std::array<const char*, 11> captions; // X0 ... X10
};

const AxisCase AxisCases[] = {
    { "start-up window", 1, 31,
        { "1.0", "4.0", "7.0", "10.0", "13.0", "16.0", "19.0", "22.0", "25.0", "28.0", "31.0" } },
    { "window below 1 MHz", 0, 2,
        { "0.0", "0.2", "0.4", "0.6", "0.8", "1.0", "1.2", "1.4", "1.6", "1.8", "2.0" } },
    { "long captions are not cut", 499, 3001,
        { "499.0", "749.2", "999.4", "1249.6", "1499.8", "1750.0", "2000.2", "2250.4", "2500.6",
            "2750.8", "3001.0" } },
    { "empty window", 0, 0,
        { "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0" } },
    { "reversed window falls to the right", 0, -15,
        { "0.0", "-1.5", "-3.0", "-4.5", "-6.0", "-7.5", "-9.0", "-10.5", "-12.0", "-13.5",
            "-15.0" } },
};

struct AxisLabels {
    std::array<FakeLabel, 11> fakes;
    std::array<toolkit::Label*, 11> labels;

    // The pointers go into this object's own fakes, so a copy of AxisLabels would still point at
    // the original's.
    AxisLabels()
    {
        for (std::size_t k = 0; k < fakes.size(); ++k)
            labels[k] = &fakes[k];
    }
};

TEST(FrequencyAxis, CaptionsRunFromFreqMinToFreqMaxInTenSteps)
{
    for (const AxisCase& c : AxisCases) {
        SCOPED_TRACE(c.name);
        AxisLabels axis;
        analysis::LabelFrequencyAxis(c.freqMin, c.freqMax, axis.labels, window::MainChartGeometry);
        for (std::size_t k = 0; k < 11; ++k)
            EXPECT_EQ(axis.fakes[k].Caption(), c.captions[k]) << "X" << k;
    }
}

TEST(FrequencyAxis, EachLabelStandsSevenPixelsLeftOfItsTick)
{
    AxisLabels axis;
    analysis::LabelFrequencyAxis(1, 31, axis.labels, window::MainChartGeometry);
    constexpr int PaintBoxLeft = 31;
    for (int k = 0; k <= 10; ++k) {
        // For k = 0 the label must sit at 31 + 31 - 7 = 55, and for k = 10 at 555.
        const int tickInWindow = PaintBoxLeft + 31 + 50 * k;
        EXPECT_EQ(axis.fakes[k].Left(), tickInWindow - 7) << "X" << k;
    }
}

} // namespace
