// Tables of text for standard output: aligned columns for people, or RFC 4180 CSV for programs;
// the text helpers the reports share.
#pragma once

#include <QJsonValue>
#include <QString>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace command_line {

struct ReportColumn {
    std::string_view header;
    bool rightAligned = false;
};

using ReportRow = std::vector<std::string>;

// A header line and one line per row, the columns two blanks apart, no trailing blanks.
std::string AlignedColumns(std::span<const ReportColumn> columns, std::span<const ReportRow> rows);

// A header record and one record per row, CRLF-terminated; fields are quoted where they hold a
// comma, a quote, a line break or a blank at an end.
std::string CsvRecords(std::span<const ReportColumn> columns, std::span<const ReportRow> rows);

// UTF-8 text for Qt's JSON documents and the option reader. Inline: the option reader runs at
// every start, and the reports' own code lies apart from what the window's start touches.
inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A number for JSON, null where there is none.
inline QJsonValue NumberOrNull(const std::optional<double>& value)
{
    return value ? QJsonValue(*value) : QJsonValue();
}

// The text without blanks at either end.
std::string Trimmed(std::string_view text);

} // namespace command_line
