/*
 * Converts the spur table between three forms: analysis::SpurTable, a grid of cell strings written
 * as tab-separated lines, and CSV text. A cell is checked by wrapping it in a table of one cell
 * and reading that with analysis::ReadSpurTable, so a grid cell is accepted exactly when the same
 * text would be accepted in a file. CellFault and ReadCells both check cells this way.
 */
#include "plan_window/spur_table_text.h"

#include <charconv>

namespace plan_window {

namespace {

// A CSV field, quoted where it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text)
{
    // Plain text passes unchanged; otherwise it is quoted and each quote doubled, so a"b becomes
    // "a""b".
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

// A cell's rejection, or what is wrong with it. The cell is read as the only one of a table, so
// that it reads exactly as a file's cell.
std::variant<std::optional<double>, std::string> ReadCell(const std::string& cell)
{
    // The table has one LO column, 0, and one signal row, 0, that holds the cell, so its first
    // rejection is the cell's.
    const auto read = analysis::ReadSpurTable("signal\\lo,0\n0," + CsvField(cell) + '\n');
    if (const auto* table = std::get_if<analysis::SpurTable>(&read))
        return table->rejections.front().front();
    // Only a negative value gets its own message; every other fault reads as not a number.
    if (std::get<analysis::SpurTableError>(read).fault == analysis::SpurTableFault::NegativeCell)
        return std::string("Darf nicht unter 0 dB liegen.");
    return std::string("Keine Zahl in dB; leer, wo unbekannt.");
}

} // namespace

std::string DecibelText(double value)
{
    char text[32];
    // to_chars with no format gives the shortest text that reads back to the same double, 3 as "3"
    // and 0.5 as "0.5"; if it fails, the text is empty.
    const auto [end, error] = std::to_chars(std::begin(text), std::end(text), value);
    return std::string(text, error == std::errc {} ? end : text);
}

GridCells CellsOf(const analysis::SpurTable& table)
{
    GridCells cells;
    for (const auto& row : table.rejections) {
        std::vector<std::string>& texts = cells.emplace_back();
        for (const std::optional<double>& rejection : row)
            texts.push_back(rejection ? DecibelText(*rejection) : std::string());
    }
    return cells;
}

std::string GridText(const GridCells& cells)
{
    std::string text;
    // Rows are joined by newlines, with none after the last, and cells by tabs; GridCellsOf splits
    // this text back.
    for (std::size_t r = 0; r < cells.size(); ++r) {
        if (r > 0)
            text += '\n';
        for (std::size_t c = 0; c < cells[r].size(); ++c)
            text += (c > 0 ? "\t" : "") + cells[r][c];
    }
    return text;
}

GridCells GridCellsOf(const std::string& text)
{
    GridCells cells;
    // Empty text has no rows; any other text has at least one, so "\t" is one row of two empty
    // cells.
    if (text.empty())
        return cells;
    std::size_t start = 0;
    // start may equal the size after a trailing newline, which adds a last row of one empty cell:
    // "a\n" gives two rows.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::vector<std::string>& row = cells.emplace_back();
        std::size_t cell = start;
        while (cell <= end) {
            const std::size_t next = std::min(text.find('\t', cell), end);
            row.push_back(text.substr(cell, next - cell));
            cell = next + 1;
        }
        start = end + 1;
    }
    // Rows written shorter than the widest are filled up with empty cells.
    std::size_t width = 0;
    for (const auto& row : cells)
        width = std::max(width, row.size());
    for (auto& row : cells)
        row.resize(width);
    return cells;
}

std::optional<std::string> CellFault(const std::string& cell)
{
    const auto read = ReadCell(cell);
    if (const auto* fault = std::get_if<std::string>(&read))
        return *fault;
    return std::nullopt;
}

std::variant<std::vector<std::vector<std::optional<double>>>, std::vector<BadCell>> ReadCells(
    const GridCells& cells)
{
    std::vector<std::vector<std::optional<double>>> rejections;
    std::vector<BadCell> bad;
    // Every cell is read even after a fault, so each fault is listed with its row and column
    // counted from 0. Rejections are returned only when no cell has a fault.
    for (std::size_t r = 0; r < cells.size(); ++r) {
        auto& row = rejections.emplace_back();
        for (std::size_t c = 0; c < cells[r].size(); ++c) {
            const auto read = ReadCell(cells[r][c]);
            if (const auto* fault = std::get_if<std::string>(&read))
                bad.push_back({ static_cast<int>(r), static_cast<int>(c), *fault });
            else
                row.push_back(std::get<std::optional<double>>(read));
        }
    }
    if (!bad.empty())
        return bad;
    return rejections;
}

std::string SpurTableCsv(const analysis::SpurTable& table)
{
    std::string text;
    // The reference line comes first, and only when the table has a reference.
    if (table.referenceDbm)
        text += "reference," + DecibelText(*table.referenceDbm) + '\n';
    // The header numbers the columns from 0 to the first row's width, and each row starts with its
    // signal harmonic.
    const std::size_t columns = table.rejections.empty() ? 0 : table.rejections.front().size();
    text += "signal\\lo";
    for (std::size_t l = 0; l < columns; ++l)
        text += ',' + std::to_string(l);
    text += '\n';
    for (std::size_t s = 0; s < table.rejections.size(); ++s) {
        text += std::to_string(s);
        for (const std::optional<double>& rejection : table.rejections[s])
            text += ',' + (rejection ? DecibelText(*rejection) : std::string());
        text += '\n';
    }
    return text;
}

} // namespace plan_window
