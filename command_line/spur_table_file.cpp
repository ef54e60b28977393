/*
 * Reads a spur table file through Qt, hands its text to the table reader and turns either kind of
 * failure into one line of text. Read failures name the file. Faults in the text name the file and
 * the line, with FaultText choosing the wording for each kind of fault and quoting the offending
 * text.
 */
#include "command_line/spur_table_file.h"

#include <QFile>
#include <optional>

namespace command_line {

namespace {

// Far more than any datasheet's table; a file beyond it is none.
constexpr std::size_t LargestTableBytes = 1 << 20;

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

std::string FaultText(const analysis::SpurTableError& error)
{
    using analysis::SpurTableFault;
    // expected is the harmonic or cell count the fault refers to, turned into text for the
    // messages that use it.
    const std::string expected = std::to_string(error.expected);
    switch (error.fault) {
    case SpurTableFault::UnclosedQuote:
        return "a quoted cell is not closed";
    case SpurTableFault::MisplacedQuote:
        return "a quote out of place in " + Quoted(error.text);
    case SpurTableFault::ReferenceNotANumber:
        // Column 1 holds the reference level itself; a fault in a later column means extra text
        // after it.
        return error.column == 1 ? "the reference level " + Quoted(error.text) + " is not a number"
                                 : Quoted(error.text) + " follows the reference level";
    case SpurTableFault::NoHeader:
        return "no header row with the LO harmonics 0, 1, 2, ...";
    case SpurTableFault::NoLoHarmonic:
        return "the header row names no LO harmonic";
    case SpurTableFault::LoHarmonicOutOfTurn:
        return "header cell " + Quoted(error.text) + " where LO harmonic " + expected + " belongs";
    case SpurTableFault::NoRows:
        return "no rows below the header";
    case SpurTableFault::SignalHarmonicOutOfTurn:
        return "row " + Quoted(error.text) + " where signal harmonic " + expected + " belongs";
    case SpurTableFault::RowLongerThanHeader:
        return "the row is longer than the header's " + expected + " cells";
    case SpurTableFault::CellNotANumber:
        return "cell " + Quoted(error.text) + " is not a number";
    case SpurTableFault::NegativeCell:
        return "cell " + Quoted(error.text) + " is negative; a rejection is 0 dB or more";
    }
    // Reached only for a fault value outside the cases listed.
    return "not a spur table";
}

// Reads the whole file into text, or says why it cannot.
std::optional<std::string> ReadWhole(const std::string& path, std::string& text)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString().toStdString();
    // Reads one byte beyond the limit, so a file of exactly 1 MiB (1048576 bytes) passes and one
    // byte more is refused.
    const QByteArray bytes = file.read(LargestTableBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return file.errorString().toStdString();
    if (static_cast<std::size_t>(bytes.size()) > LargestTableBytes)
        return "larger than " + std::to_string(LargestTableBytes >> 20) + " MiB";
    text.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return std::nullopt;
}

} // namespace

std::variant<analysis::SpurTable, std::string> ReadSpurTableFile(const std::string& path)
{
    std::string text;
    if (const auto failure = ReadWhole(path, text))
        return "cannot read " + path + ": " + *failure;
    auto table = analysis::ReadSpurTable(text);
    if (const auto* error = std::get_if<analysis::SpurTableError>(&table))
        return path + ":" + std::to_string(error->line) + ": " + FaultText(*error);
    return std::get<analysis::SpurTable>(std::move(table));
}

} // namespace command_line
