/*
 * Parses spur-table CSV text into a SpurTable. SplitRecords cuts the text into records of fields,
 * dropping a UTF-8 byte order mark, comment lines and blank lines. ReadSpurTable then reads an
 * optional reference line, a header of LO harmonics 0, 1, 2, ..., and rows of signal harmonics 0,
 * 1, 2, ... in turn. Row cells are non-negative numbers or empty, and an empty cell stays absent.
 * The first fault ends the read with a SpurTableError that carries its line and field index.
 */
#include "analysis/spur_table.h"

#include "analysis/numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

namespace analysis {

namespace {

struct Record {
    int line; // where it starts
    std::vector<std::string> fields;
};

using Records = std::vector<Record>;

// Where the text is read: the position and the line (from 1) it lies on.
struct Cursor {
    std::string_view text;
    std::size_t at = 0;
    int line = 1;

    // Assumes at < size. A CR counts as a line end only before an LF or at the text's end;
    // elsewhere it is an ordinary character.
    bool AtLineEnd() const
    {
        return text[at] == '\n'
            || (text[at] == '\r' && (at + 1 == text.size() || text[at + 1] == '\n'));
    }
    void SkipLineEnd()
    {
        // CRLF skips two characters; an LF, or a CR at the text's end, skips one.
        at += text[at] == '\r' && at + 1 < text.size() ? 2 : 1;
        ++line;
    }
};

// The record that starts at the cursor, which moves past its line end. Line breaks inside quotes
// belong to the field.
std::variant<Record, SpurTableError> NextRecord(Cursor& cursor)
{
    const std::string_view text = cursor.text;
    Record record { cursor.line, {} };
    std::string field;
    bool quoted = false; // the field began with a quote
    bool inQuotes = false;
    // The field index of a fault is the number of fields completed so far.
    const auto fault = [&](SpurTableFault kind, int line, std::string found) {
        return SpurTableError { kind, line, static_cast<int>(record.fields.size()),
            std::move(found) };
    };
    while (cursor.at < text.size()) {
        const char c = text[cursor.at];
        if (inQuotes) {
            // Inside quotes, a doubled quote stands for one quote and a single quote closes the
            // field: "a""b" reads a"b.
            const bool doubled
                = c == '"' && cursor.at + 1 < text.size() && text[cursor.at + 1] == '"';
            if (c != '"' || doubled)
                field += c;
            inQuotes = c != '"' || doubled;
            // Line breaks inside quotes still count, so faults in later records name the right
            // line.
            cursor.line += c == '\n';
            cursor.at += doubled ? 2 : 1;
            continue;
        }
        // Empty fields are kept, so "a,,b" gives three fields.
        if (c == ',' || cursor.AtLineEnd()) {
            record.fields.push_back(std::move(field));
            field.clear();
            quoted = false;
            if (c != ',') {
                cursor.SkipLineEnd();
                return record;
            }
            ++cursor.at;
            continue;
        }
        // Blanks may stand around a quoted field; anything else beside quotes is malformed.
        const bool blank = c == ' ' || c == '\t';
        // A quote opens a quoted field only after blanks alone; the blanks are then discarded.
        if (c == '"' && !quoted && field.find_first_not_of(" \t") == std::string::npos) {
            quoted = inQuotes = true;
            field.clear();
        } else if (c == '"' || (quoted && !blank)) {
            return fault(SpurTableFault::MisplacedQuote, cursor.line, field + c);
        } else if (!quoted) {
            field += c;
        }
        ++cursor.at;
    }
    // Text that ends inside quotes is reported at the record's first line.
    if (inQuotes)
        return fault(SpurTableFault::UnclosedQuote, record.line, field);
    // A last record without a line end still gets its final field.
    record.fields.push_back(std::move(field));
    return record;
}

// The records of RFC 4180 text, ended by LF or CRLF; comment and empty lines left out.
std::variant<Records, SpurTableError> SplitRecords(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    Records records;
    Cursor cursor { text };
    while (cursor.at < text.size()) {
        const std::size_t lineEnd = std::min(text.find('\n', cursor.at), text.size());
        const std::string_view whole = text.substr(cursor.at, lineEnd - cursor.at);
        // Only the physical line at a record's start is tested. A line that starts with # or holds
        // nothing but spaces, tabs and CR is skipped.
        if (whole.starts_with('#') || whole.find_first_not_of(" \t\r") == std::string_view::npos) {
            cursor.at = lineEnd;
            // At the text's end there is no line end left to skip.
            if (cursor.at < text.size())
                cursor.SkipLineEnd();
            continue;
        }
        auto record = NextRecord(cursor);
        if (const auto* error = std::get_if<SpurTableError>(&record))
            return *error;
        records.push_back(std::move(std::get<Record>(record)));
    }
    return records;
}

std::string_view WithoutBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // Trims spaces and tabs at both ends; text made only of blanks gives an empty view.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A number in the program's grammar with at least one digit ("." alone is no number here).
std::optional<double> ReadDecibels(std::string_view text)
{
    if (text.find_first_of("0123456789") == std::string_view::npos)
        return std::nullopt;
    return ReadNumber(text);
}

bool IsHarmonic(std::string_view text, int harmonic)
{
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number, so "+1" and "1x" are rejected.
    return error == std::errc {} && end == text.data() + text.size() && value == harmonic;
}

bool IsReferenceLine(const Record& record)
{
    std::string name(WithoutBlanks(record.fields.front()));
    // The cast to unsigned char keeps tolower defined for bytes above 127; the match ignores case.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name == "reference";
}

// "reference,P", also with empty fields after P as spreadsheets write them.
std::optional<SpurTableError> ReadReference(const Record& record, SpurTable& table)
{
    // A missing level field reads as empty and fails as not a number at field 1.
    const std::string level = record.fields.size() > 1 ? record.fields[1] : std::string();
    const std::optional<double> read = ReadDecibels(WithoutBlanks(level));
    if (!read)
        return SpurTableError { SpurTableFault::ReferenceNotANumber, record.line, 1, level };
    // Fields after the level must be blank.
    for (std::size_t i = 2; i < record.fields.size(); ++i) {
        if (!WithoutBlanks(record.fields[i]).empty())
            return SpurTableError { SpurTableFault::ReferenceNotANumber, record.line,
                static_cast<int>(i), record.fields[i] };
    }
    table.referenceDbm = *read;
    return std::nullopt;
}

std::optional<SpurTableError> ReadHeader(const Record& header)
{
    // The header's first field is not checked. At least one harmonic column must follow it.
    if (header.fields.size() < 2)
        return SpurTableError { SpurTableFault::NoLoHarmonic, header.line, 1 };
    for (std::size_t i = 1; i < header.fields.size(); ++i) {
        // Field i must read harmonic i - 1, as in ",0,1,2".
        const int harmonic = static_cast<int>(i) - 1;
        if (!IsHarmonic(WithoutBlanks(header.fields[i]), harmonic))
            return SpurTableError { SpurTableFault::LoHarmonicOutOfTurn, header.line,
                static_cast<int>(i), header.fields[i], harmonic };
    }
    return std::nullopt;
}

std::optional<SpurTableError> ReadRow(
    const Record& record, std::size_t headerFields, SpurTable& table)
{
    // The k-th data row, counting from 0, must start with signal harmonic k.
    const int harmonic = static_cast<int>(table.rejections.size());
    if (!IsHarmonic(WithoutBlanks(record.fields.front()), harmonic))
        return SpurTableError { SpurTableFault::SignalHarmonicOutOfTurn, record.line, 0,
            record.fields.front(), harmonic };
    if (record.fields.size() > headerFields)
        return SpurTableError { SpurTableFault::RowLongerThanHeader, record.line,
            static_cast<int>(headerFields), record.fields[headerFields],
            static_cast<int>(headerFields) };
    // Each row has one slot per header column, all empty at first, so a shorter record leaves its
    // missing cells absent.
    std::vector<std::optional<double>>& row = table.rejections.emplace_back(headerFields - 1);
    for (std::size_t i = 1; i < record.fields.size(); ++i) {
        const std::string_view cell = WithoutBlanks(record.fields[i]);
        if (cell.empty())
            continue;
        const std::optional<double> rejection = ReadDecibels(cell);
        const int column = static_cast<int>(i);
        if (!rejection)
            return SpurTableError { SpurTableFault::CellNotANumber, record.line, column,
                record.fields[i] };
        if (*rejection < 0)
            return SpurTableError { SpurTableFault::NegativeCell, record.line, column,
                record.fields[i] };
        // Field i holds the cell of LO harmonic i - 1.
        row[i - 1] = *rejection;
    }
    return std::nullopt;
}

} // namespace

std::variant<SpurTable, SpurTableError> ReadSpurTable(std::string_view text)
{
    auto split = SplitRecords(text);
    if (const auto* error = std::get_if<SpurTableError>(&split))
        return *error;
    const Records& records = std::get<Records>(split);
    // Counts the text's lines, without an extra one for a final line break: "a\nb\n" gives 2 and
    // empty text gives 1.
    const int lastLine
        = 1 + static_cast<int>(std::ranges::count(text, '\n')) - (text.ends_with('\n') ? 1 : 0);

    SpurTable table;
    auto record = records.begin();
    if (record != records.end() && IsReferenceLine(*record)) {
        if (auto error = ReadReference(*record, table))
            return *error;
        ++record;
    }
    if (record == records.end())
        return SpurTableError { SpurTableFault::NoHeader, std::max(lastLine, 1) };
    if (auto error = ReadHeader(*record))
        return *error;
    const Record& header = *record;
    for (++record; record != records.end(); ++record) {
        if (auto error = ReadRow(*record, header.fields.size(), table))
            return *error;
    }
    // A header with no rows after it is reported at the header's line.
    if (table.rejections.empty())
        return SpurTableError { SpurTableFault::NoRows, header.line };
    return table;
}

} // namespace analysis
