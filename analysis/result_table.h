// The result table under the chart: the frequencies of the mixer's products and the tick step,
// with short texts in place of negative values. Showing and hiding its labels is the run's job.
#pragma once

#include "analysis/frequency_window.h"
#include "analysis/mixer_products.h"
#include "toolkit/controls.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace analysis {

struct ResultRow {
    std::optional<MixerProduct> product; // none for the tick step
    std::string_view name; // the caption beside the row; none for the tick step, which names itself
    std::string_view negativeText;
    // What a value of exactly zero shows in place of the number, where it is not the number.
    std::optional<std::string_view> zeroText;
};

// The rows in the order they are written. The two negative texts differ by a leading blank.
inline constexpr std::array ResultRows {
    ResultRow { LowerIm2, " IM2", " < 0  ", std::nullopt },
    ResultRow { LowerIm3, " IM3", " < 0  ", "  0!  " },
    ResultRow { UpperIm3, " IM3", "  < 0  ", std::nullopt },
    ResultRow { UpperIm2, " IM2", " < 0  ", std::nullopt },
    ResultRow { SecondHarmonicF1, "OF1", "  < 0  ", std::nullopt },
    ResultRow { SecondHarmonicF2, "OF2", " < 0  ", std::nullopt },
    ResultRow { ThirdHarmonicF1, "OF3", " < 0  ", std::nullopt },
    ResultRow { std::nullopt, "", " < 0  ", std::nullopt },
};

// The name beside the product's row.
constexpr std::string_view RowName(const MixerProduct& product)
{
    for (const ResultRow& row : ResultRows) {
        if (row.product && *row.product == product)
            return row.name;
    }
    return {};
}

// Every product of the window but the two input tones has its row.
static_assert(std::ranges::all_of(MixerProducts,
                  [](const MixerProduct& product) {
                      return product == InputF1 || product == InputF2
                          || std::ranges::any_of(ResultRows,
                              [&](const ResultRow& row) { return row.product == product; });
                  }),
    "every product of the window but the input tones has its row in the result table");

// The caption of a row's expression label: the product's notation and a blank, or "Teilung".
std::string ExpressionText(const ResultRow& row);

// The row's value: its product's, or the window's tick step.
double RowValue(const ResultRow& row, double f1, double f2, const FrequencyWindow& window);

// The caption of the row's value label after a run with these inputs.
std::string ResultValueText(
    const ResultRow& row, double f1, double f2, const FrequencyWindow& window);

struct ResultRowLabels {
    toolkit::Label* expression = nullptr;
    toolkit::Label* equals = nullptr;
    toolkit::Label* value = nullptr;
};

using ResultTableLabels = std::array<ResultRowLabels, ResultRows.size()>;

// Writes every expression caption and every value caption; visibility stays as it is.
void FillResultTable(
    double f1, double f2, const FrequencyWindow& window, const ResultTableLabels& rows);

} // namespace analysis
