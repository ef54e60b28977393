/*
 * Checks how the result table is filled for a pair of inputs. Each of the eight value labels gets
 * a number with three decimals, or its row's text for a negative or exactly zero result. The
 * expression labels get their fixed texts, while visibility and the equals-sign labels are left
 * alone. The fixture binds the run controls to a fake window, which serves as both arguments of
 * BindRunControls.
 */
#include "analysis/analysis_run.h"
#include "analysis/result_table.h"
#include "tests/support/fake_window.h"
#include "window/run_controls.h"

#include <gtest/gtest.h>

namespace {

using support::FakeWindow;

struct TableCase {
    const char* name;
    double f1, f2;
    // These are the expected captions, written out as shown, because the text for a negative value
    // differs in width from row to row.
    std::array<const char*, 8> values; // Wert1 ... Wert8
};

const TableCase TableCases[] = {
    { "start-up inputs", 10, 12,
        { "2.000", "8.000", "14.000", "22.000", "20.000", "24.000", "30.000", "0.300" } },
    { "lower IM3 exactly zero", 10, 20,
        { "10.000", "  0!  ", "30.000", "30.000", "20.000", "40.000", "30.000", "0.410" } },
    { "lower IM3 negative", 10, 25,
        { "15.000", " < 0  ", "40.000", "35.000", "20.000", "50.000", "30.000", "0.420" } },
    { "negative inputs use both negative texts", -10, -8,
        { "2.000", " < 0  ", "  < 0  ", " < 0  ", "  < 0  ", " < 0  ", " < 0  ", " < 0  " } },
    { "tiny positive value prints as zero", 10, 10.0004,
        { "0.000", "10.000", "10.001", "20.000", "20.000", "20.001", "30.000", "0.310" } },
    { "wide numbers are not cut", 1, 12346.5,
        { "12345.500", " < 0  ", "24692.000", "12347.500", "2.000", "24693.000", "3.000",
            "246.940" } },
    { "zero harmonics of F1 show as numbers", 0, 5,
        { "5.000", " < 0  ", "10.000", "5.000", "0.000", "10.000", "0.000", "0.110" } },
    { "negative zero shows as zero", -0.0, 5,
        { "5.000", " < 0  ", "10.000", "5.000", "0.000", "10.000", "0.000", "0.110" } },
    { "zero upper IM3 and empty window show as numbers", -1, -0.5,
        { "0.500", " < 0  ", "0.000", " < 0  ", "  < 0  ", " < 0  ", " < 0  ", "0.000" } },
};

struct TableFixture : ::testing::Test {
    FakeWindow window;
    analysis::RunControls controls = window::BindRunControls(window, window);

    void Fill(double f1, double f2)
    {
        // The frequency window is computed from the same inputs first, because FillResultTable
        // takes it alongside them.
        analysis::FillResultTable(f1, f2, analysis::ComputeFrequencyWindow(f1, f2), controls.table);
    }
    std::string Value(int row) { return window.Label("Wert" + std::to_string(row)).Caption(); }
};

TEST_F(TableFixture, ValueCaptionsShowNumbersOrTheRowsTexts)
{
    for (const TableCase& c : TableCases) {
        SCOPED_TRACE(c.name);
        // Every value label is first set to old, so a caption the fill left unchanged would show
        // up.
        for (int row = 1; row <= 8; ++row)
            window.Label("Wert" + std::to_string(row)).SetCaption("old");
        Fill(c.f1, c.f2);
        for (int row = 1; row <= 8; ++row)
            EXPECT_EQ(Value(row), c.values[row - 1]) << "Wert" << row;
    }
}

TEST_F(TableFixture, WritesExpressionsAndLeavesVisibilityAndEqualsSignsAlone)
{
    constexpr std::array<const char*, 8> Expressions { "f2 - f1 ", "2*f1 - f2 ", "2*f2 - f1 ",
        "f1 + f2 ", "2*f1 ", "2*f2 ", "3*f1 ", "Teilung" };
    Fill(10, 12);
    for (int row = 1; row <= 8; ++row) {
        SCOPED_TRACE(row);
        const std::string number = std::to_string(row);
        EXPECT_EQ(window.Label("Ausgabe" + number).Caption(), Expressions[row - 1]);
        // The gl labels are never written, so they still hold their own names, and no label here
        // is made visible.
        EXPECT_EQ(window.Label("gl" + number).Caption(), "gl" + number);
        EXPECT_FALSE(window.Label("Ausgabe" + number).Visible());
        EXPECT_FALSE(window.Label("Wert" + number).Visible());
    }
}

} // namespace
