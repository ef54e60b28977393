/*
 * Builds the result table report for an input pair as JSON, CSV or aligned text. TableRows
 * computes the frequency window once. For each ResultRows entry, it gathers the row's name from
 * the caption of its label in the main window layout, its expression, its numeric value and its
 * formatted text. JSON carries the numeric value; the text formats print the formatted text
 * instead.
 */
#include "app/table_report.h"

#include "analysis/frequency_window.h"
#include "analysis/result_table.h"
#include "app/layout.h"
#include "app/report_format.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <string_view>

namespace app {

namespace {

// The name label beside each row of the table; the last row has none.
constexpr std::array<std::string_view, analysis::ResultRows.size()> RowNameLabels { "NIM2U",
    "NIM3U", "NIM3O", "NIM2O", "NO2F1", "NO2F2", "NO3F1", "" };

// Returns an empty caption when no control in the stored layout has that name.
std::string_view CaptionOf(std::string_view controlName)
{
    for (const toolkit::ControlSpec& control : MainWindowControls()) {
        if (control.name == controlName)
            return control.caption;
    }
    return {};
}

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
    for (std::size_t i = 0; i < analysis::ResultRows.size(); ++i) {
        const analysis::ResultRow& row = analysis::ResultRows[i];
        // Name, expression and text are trimmed; the value stays the unrounded double.
        rows.push_back(
            { Trimmed(CaptionOf(RowNameLabels[i])), Trimmed(analysis::ExpressionText(row)),
                analysis::RowValue(row, inputs.f1, inputs.f2, window),
                Trimmed(analysis::ResultValueText(row, inputs.f1, inputs.f2, window)) });
    }
    return rows;
}

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string Json(const InputPair& inputs, const std::vector<TableRow>& rows)
{
    QJsonArray array;
    for (const TableRow& row : rows) {
        array.append(QJsonObject { { "name", Q(row.name) }, { "expression", Q(row.expression) },
            { "value", row.value }, { "text", Q(row.text) } });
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
    static constexpr std::array<ReportColumn, 3> Columns { { { "name" }, { "expression" },
        { "value", true } } };
    std::vector<ReportRow> cells;
    for (const TableRow& row : rows)
        cells.push_back({ row.name, row.expression, row.text });
    // Any format other than Json and Csv gives aligned columns.
    return format == Format::Csv ? CsvRecords(Columns, cells) : AlignedColumns(Columns, cells);
}

} // namespace app
