// The result table under the chart: the frequencies of the mixing products and the tick step,
// with short texts in place of negative values. Showing and hiding its labels is the run's job.
#pragma once

#include "analysis/analysis_run.h"
#include "analysis/frequency_window.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace analysis {

struct ResultRow {
    std::string_view expressionLabel;
    std::string_view equalsLabel;
    std::string_view valueLabel;
    std::string_view expressionText;
    double (*value)(double f1, double f2, const FrequencyWindow& window);
    std::string_view negativeText;
    // What a value of exactly zero shows in place of the number, where it is not the number.
    std::optional<std::string_view> zeroText;
};

// The rows in the order they are written. The two negative texts differ by a leading blank.
inline constexpr std::array<ResultRow, 8> kResultRows { {
    { "Ausgabe1", "gl1", "Wert1", "f2 - f1 ",
        [](double f1, double f2, const FrequencyWindow&) { return f2 - f1; }, " < 0  ",
        std::nullopt },
    { "Ausgabe2", "gl2", "Wert2", "2*f1 - f2 ",
        [](double f1, double f2, const FrequencyWindow&) { return 2 * f1 - f2; }, " < 0  ",
        "  0!  " },
    { "Ausgabe3", "gl3", "Wert3", "2*f2 - f1 ",
        [](double f1, double f2, const FrequencyWindow&) { return 2 * f2 - f1; }, "  < 0  ",
        std::nullopt },
    { "Ausgabe4", "gl4", "Wert4", "f1 + f2 ",
        [](double f1, double f2, const FrequencyWindow&) { return f1 + f2; }, " < 0  ",
        std::nullopt },
    { "Ausgabe5", "gl5", "Wert5", "2*f1 ",
        [](double f1, double, const FrequencyWindow&) { return 2 * f1; }, "  < 0  ", std::nullopt },
    { "Ausgabe6", "gl6", "Wert6", "2*f2 ",
        [](double, double f2, const FrequencyWindow&) { return 2 * f2; }, " < 0  ", std::nullopt },
    { "Ausgabe7", "gl7", "Wert7", "3*f1 ",
        [](double f1, double, const FrequencyWindow&) { return 3 * f1; }, " < 0  ", std::nullopt },
    { "Ausgabe8", "gl8", "Wert8", "Teilung",
        [](double, double, const FrequencyWindow& window) {
            const double span = window.FreqMax - window.FreqMin;
            return span / 100;
        },
        " < 0  ", std::nullopt },
} };

// The caption of the row's value label after a run with these inputs.
std::string ResultValueText(
    const ResultRow& row, double f1, double f2, const FrequencyWindow& window);

// Writes every expression caption and every value caption; visibility stays as it is.
void FillResultTable(double f1, double f2, const FrequencyWindow& window,
    const std::array<ResultRowLabels, 8>& rows);

} // namespace analysis
