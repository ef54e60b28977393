#include "analysis/result_table.h"

#include "analysis/numbers.h"

#include <string>

namespace analysis {

std::string ExpressionText(const ResultRow& row)
{
    return row.product ? ProductNotation(*row.product) + " " : "Teilung";
}

double RowValue(const ResultRow& row, double f1, double f2, const FrequencyWindow& window)
{
    return row.product ? ProductValue(*row.product, f1, f2) : window.TickStep;
}

// Negative values, and the zero of a row with a zero text, show that row's text instead of a
// number. Every other zero is written as 0, so that a negative zero gets no minus sign.
std::string ResultValueText(
    const ResultRow& row, double f1, double f2, const FrequencyWindow& window)
{
    const double value = RowValue(row, f1, f2, window);
    if (value < 0)
        return std::string(row.negativeText);
    if (value == 0)
        return row.zeroText ? std::string(*row.zeroText) : FormatFixed(0, 5, 3);
    return FormatFixed(value, 5, 3);
}

void FillResultTable(
    double f1, double f2, const FrequencyWindow& window, const ResultTableLabels& rows)
{
    for (std::size_t i = 0; i < ResultRows.size(); ++i) {
        const ResultRow& row = ResultRows[i];
        rows[i].expression->SetCaption(ExpressionText(row));
        rows[i].value->SetCaption(ResultValueText(row, f1, f2, window));
    }
}

} // namespace analysis
