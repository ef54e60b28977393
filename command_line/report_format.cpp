/*
 * Turns a header and rows of cells into text, either as columns padded to the widest cell or as
 * CSV records quoted where needed. Column widths count characters rather than bytes, so UTF-8
 * cells line up. Every row must hold at least as many cells as there are columns.
 */
#include "command_line/report_format.h"

#include <algorithm>

namespace command_line {

namespace {

// Characters a column takes on the screen: UTF-8 continuation bytes take none.
std::size_t DisplayWidth(std::string_view text)
{
    // Counts every byte except continuation bytes (10xxxxxx), so "µ", two bytes, counts as one
    // character.
    return static_cast<std::size_t>(std::ranges::count_if(
        text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string CsvField(std::string_view field)
{
    // A field is quoted when it holds a separator, a quote or a line break, or when it starts or
    // ends with a blank. Each quote inside is doubled, so a"b is written as "a""b".
    const bool quoted = field.find_first_of(",\"\r\n") != std::string_view::npos
        || (!field.empty() && (field.front() == ' ' || field.back() == ' '));
    if (!quoted)
        return std::string(field);
    std::string text = "\"";
    for (char c : field) {
        if (c == '"')
            text += '"';
        text += c;
    }
    return text + "\"";
}

void AppendRecord(std::string& text, std::span<const std::string_view> fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += ',';
        text += CsvField(fields[i]);
    }
    text += "\r\n";
}

} // namespace

std::string AlignedColumns(std::span<const ReportColumn> columns, std::span<const ReportRow> rows)
{
    std::vector<std::size_t> widths;
    for (const ReportColumn& column : columns)
        widths.push_back(DisplayWidth(column.header));
    for (const ReportRow& row : rows) {
        for (std::size_t i = 0; i < columns.size(); ++i)
            widths[i] = std::max(widths[i], DisplayWidth(row[i]));
    }
    std::string text;
    const auto appendLine = [&](auto cellOf) {
        std::string line;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const std::string_view cell = cellOf(i);
            // widths[i] is the largest width in its column, so this subtraction never wraps.
            const std::string padding(widths[i] - DisplayWidth(cell), ' ');
            if (i > 0)
                line += "  ";
            line += columns[i].rightAligned ? padding + std::string(cell)
                                            : std::string(cell) + padding;
        }
        // Trims the blanks that padding leaves at the end of a line. On a line of only blanks,
        // npos + 1 wraps to 0 and the line becomes empty.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + "\n";
    };
    appendLine([&](std::size_t i) { return columns[i].header; });
    for (const ReportRow& row : rows)
        appendLine([&](std::size_t i) { return std::string_view(row[i]); });
    return text;
}

std::string CsvRecords(std::span<const ReportColumn> columns, std::span<const ReportRow> rows)
{
    std::string text;
    std::vector<std::string_view> fields;
    for (const ReportColumn& column : columns)
        fields.push_back(column.header);
    AppendRecord(text, fields);
    for (const ReportRow& row : rows) {
        fields.assign(row.begin(), row.end());
        AppendRecord(text, fields);
    }
    return text;
}

std::string Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    // Text of only blanks gives an empty string; otherwise the result runs from the first
    // non-blank to the last.
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

} // namespace command_line
