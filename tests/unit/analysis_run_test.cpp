/*
 * Tests RunAnalysis and HideResultLabels on a FakeWindow whose controls are bound once per
 * fixture. A test can run several analyses on the same window, so a later run meets the chart and
 * labels the earlier one left. The checks cover label visibility and captions, chart pixels at
 * known columns, and the window's messages: none on an accepted run, one per refused run.
 */
#include "analysis/analysis_run.h"
#include "tests/support/fake_window.h"
#include "window/run_controls.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using support::FakeWindow;

// The labels a refused run must still show: the first and last table rows and three axis labels.
const std::string TableAndAxisLabels[]
    = { "Ausgabe1", "gl1", "Wert1", "Ausgabe8", "gl8", "Wert8", "X0", "X5", "X10" };

struct RunFixture : ::testing::Test {
    FakeWindow window;
    // Members initialise in declaration order, so window exists before the controls are bound to
    // it and before chart and helpText refer into it.
    analysis::RunControls controls = window::BindRunControls(window, window);
    support::RecordingSurface& chart = window.Surface("PaintBox1");
    support::FakeControl& helpText = window.Control("Infohelp");
};

TEST_F(RunFixture, AcceptedRunShowsTheTableDrawsTheChartAndWritesEveryStep)
{
    // Made visible first so that the run can be seen hiding it.
    helpText.SetVisible(true);
    EXPECT_TRUE(analysis::RunAnalysis(10, 12, controls));

    EXPECT_FALSE(helpText.Visible());
    for (const std::string& name : window.LabelNames())
        EXPECT_TRUE(window.Label(name).Visible()) << name;
    // With F1 = 10 and F2 = 12, 3*F1 = 30 beats 2*F2 = 24, so the window ends at 31. The lower end
    // is min(2, 8) - 1 = 1, so Teilung is (31 - 1) / 100 = 0.300.
    EXPECT_EQ(window.Label("X10").Caption(), "31.0");
    EXPECT_EQ(window.Label("Wert8").Caption(), "0.300");
    EXPECT_EQ(window.Label("LF1").Caption(), "10.0");
    // The lines come after the frame: they stand on its white area and cross its level lines.
    EXPECT_EQ(chart.Pixel(181, 100), toolkit::clRed);
    EXPECT_EQ(chart.Pixel(381, 132), toolkit::clBlue);
    EXPECT_EQ(chart.Pixel(214, 172), toolkit::clBlack);
    EXPECT_EQ(chart.Left(), 31);
    EXPECT_TRUE(window.Messages().empty());
}

TEST_F(RunFixture, RefusedRunOnlyShowsTheTableAndAxisAndSaysWhy)
{
    const std::pair<double, double> Refused[] = { { 12, 12 }, { 12, 10 } };
    // An accepted run first fills the chart, so that the refused runs can be shown to leave its
    // pixels and texts as they were.
    analysis::RunAnalysis(10, 12, controls);
    const auto pixelsBefore = chart.Pixels();
    const std::size_t textsBefore = chart.Texts().size();

    for (const auto& [f1, f2] : Refused) {
        SCOPED_TRACE(f2);
        // Hiding before each refused run means any label visible afterwards was shown by that run.
        analysis::HideResultLabels(controls);
        helpText.SetVisible(true);

        EXPECT_FALSE(analysis::RunAnalysis(f1, f2, controls));

        ASSERT_FALSE(window.Messages().empty());
        EXPECT_EQ(window.Messages().back(), "F2 mu\u00df > F1 sein! ");
        EXPECT_FALSE(helpText.Visible());
        for (const std::string& name : TableAndAxisLabels)
            EXPECT_TRUE(window.Label(name).Visible()) << name;
        EXPECT_FALSE(window.Label("LF1").Visible());
        // The captions still hold the accepted run's values (F2 = 12, f2 - f1 = 2), so a refused
        // run shows the table and axis without rewriting them.
        EXPECT_EQ(window.Label("X10").Caption(), "31.0");
        EXPECT_EQ(window.Label("Wert1").Caption(), "2.000");
        EXPECT_EQ(window.Label("LF2").Caption(), "12.0");
        EXPECT_EQ(chart.Pixels(), pixelsBefore);
        EXPECT_EQ(chart.Texts().size(), textsBefore);
    }
    // Two messages come from the two refused runs; the accepted run adds none.
    EXPECT_EQ(window.Messages().size(), 2u);
}

TEST_F(RunFixture, HideResultLabelsHidesEveryBoundLabelButNotTheChart)
{
    analysis::RunAnalysis(10, 12, controls);
    analysis::HideResultLabels(controls);
    // 8 rows of three labels, 11 axis labels and two markers for each of nine components.
    EXPECT_EQ(window.LabelNames().size(), 8u * 3 + 11 + 9 * 2);
    for (const std::string& name : window.LabelNames())
        EXPECT_FALSE(window.Label(name).Visible()) << name;
    EXPECT_TRUE(chart.Visible());
}

struct ExtremeCase {
    const char* name;
    double f1, f2;
    std::vector<const char*> hidden;
};

TEST_F(RunFixture, ExtremeInputsRunToTheEndAndHideWhatCannotBeDrawn)
{
    // For -1 and -0.5 the window is [0, 0], so its tick step is 0. For 1e308 and 1.5e308, 2*F2
    // overflows to infinity. In both cases no column can be computed.
    const ExtremeCase Cases[] = {
        { "empty window", -1, -0.5,
            { "LIM2OT", "LIM2O", "LF1T", "LF1", "LF2T", "LF2", "LIM3OT", "LIM3O", "LIM3UT", "LIM3U",
                "LIM2UT", "LIM2U", "LO2F1T", "LO2F1", "LO2F2T", "LO2F2", "LO3F1T", "LO3F1" } },
        { "window beyond the double range", 1e308, 1.5e308,
            { "LIM2OT", "LIM2O", "LF1T", "LF1", "LF2T", "LF2", "LIM3OT", "LIM3O", "LIM3UT", "LIM3U",
                "LIM2UT", "LIM2U", "LO2F1T", "LO2F1", "LO2F2T", "LO2F2", "LO3F1T", "LO3F1" } },
    };
    for (const ExtremeCase& c : Cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(analysis::RunAnalysis(c.f1, c.f2, controls));
        for (const char* name : c.hidden)
            EXPECT_FALSE(window.Label(name).Visible()) << name;
        // The frame is drawn whatever the inputs.
        EXPECT_EQ(chart.Pixel(300, 0), toolkit::clBlack);
    }
}

TEST_F(RunFixture, HugeButFiniteInputsAreDrawnInTheirWindow)
{
    EXPECT_TRUE(analysis::RunAnalysis(1e300, 3e300, controls));
    for (const std::string& name : window.LabelNames()) {
        const bool lowerIM3 = name == "LIM3UT" || name == "LIM3U";
        // 2*F1 - F2 = -1e300 is negative, and only that component of the nine is both guarded and
        // negative here.
        EXPECT_EQ(window.Label(name).Visible(), !lowerIM3) << name;
    }
    // F1 is the window's left end, 2*F2 its right end less 1 MHz, lost in rounding.
    EXPECT_EQ(chart.Pixel(31, 100), toolkit::clRed);
    // Column 531 is the right end and carries the grey 2*F2 line.
    EXPECT_EQ(chart.Pixel(531, 100), toolkit::clGray);
}

} // namespace
