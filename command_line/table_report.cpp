/*
 * Builds the result-table report. TableRows computes the frequency window once and evaluates each
 * result row from it, trimming the names, expressions and value texts. JSON keeps both the numeric
 * value and its text, while aligned columns and CSV show only the text.
 */
#include "command_line/table_report.h"

#include "analysis/frequency_window.h"
#include "analysis/result_table.h"
#include "command_line/report_format.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <string_view>

namespace command_line {

namespace {

struct TableRow {
    std::string name;
    std::string expression;
    double value;
    std::string text;
};

std::vector<TableRow> TableRows(const InputPair& inputs)
{
    // Computed once and shared by every row's value and text.
    const analysis::FrequencyWindow window = analysis::ComputeFrequencyWindow(inputs.f1, inputs.f2);
    std::vector<TableRow> rows;
    // One entry for each row of the shared ResultRows list, in its order.
    for (const analysis::ResultRow& row : analysis::ResultRows) {
        rows.push_back({ Trimmed(row.name), Trimmed(analysis::ExpressionText(row)),
            analysis::RowValue(row, inputs.f1, inputs.f2, window),
            Trimmed(analysis::ResultValueText(row, inputs.f1, inputs.f2, window)) });
    }
    return rows;
}

std::string Json(const InputPair& inputs, const std::vector<TableRow>& rows)
{
    QJsonArray array;
    for (const TableRow& row : rows) {
        array.append(QJsonObject { { "name", ToQString(row.name) },
            { "expression", ToQString(row.expression) }, { "value", row.value },
            { "text", ToQString(row.text) } });
    }
    const QJsonObject report { { "f1", inputs.f1 }, { "f2", inputs.f2 }, { "rows", array } };
    return QJsonDocument(report).toJson(QJsonDocument::Indented).toStdString();
}

} // namespace

std::string TableReport(const InputPair& inputs, Format format)
{
    const std::vector<TableRow> rows = TableRows(inputs);
    if (format == Format::Json)
        return Json(inputs, rows);
    // Only the value column is right-aligned, so numbers line up on their last digit.
    static constexpr auto Columns
        = std::to_array<ReportColumn>({ { "name" }, { "expression" }, { "value", true } });
    std::vector<ReportRow> cells;
    for (const TableRow& row : rows)
        cells.push_back({ row.name, row.expression, row.text });
    // Any format other than JSON or CSV gives aligned columns.
    return format == Format::Csv ? CsvRecords(Columns, cells) : AlignedColumns(Columns, cells);
}

} // namespace command_line
