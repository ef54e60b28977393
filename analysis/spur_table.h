// A mixer's spur table as its maker publishes it, read from CSV text: for each harmonic of the
// signal and of the LO, how far that product lies below the wanted output (1x1). Also the rules
// that rate a product by the table. Reading the file and wording an error are the caller's.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace analysis {

struct SpurTable {
    // The signal level in dBm at which the table was measured, where the file gives it.
    std::optional<double> referenceDbm;
    // rejections[s][l]: the rejection in dB (0 or more) of the product of the signal's s-th and the
    // LO's l-th harmonic, or nothing where it was not measured. Every row has one entry per LO
    // harmonic of the header; a row written shorter is filled up with nothing.
    std::vector<std::vector<std::optional<double>>> rejections;
    friend bool operator==(const SpurTable&, const SpurTable&) = default;
};

enum class SpurTableFault {
    UnclosedQuote, // a quoted field runs to the end of the text
    MisplacedQuote, // a quote inside an unquoted field, or text after a closing quote
    ReferenceNotANumber, // the level of "reference,P", or a second value after it
    NoHeader, // nothing but comments (and a reference)
    NoLoHarmonic, // a header with its first cell only
    LoHarmonicOutOfTurn, // a header cell that is not the next LO harmonic
    NoRows, // a header and nothing below it
    SignalHarmonicOutOfTurn, // a row's first cell that is not the next signal harmonic
    RowLongerThanHeader,
    CellNotANumber,
    NegativeCell,
};

struct SpurTableError {
    SpurTableFault fault;
    int line = 0; // from 1; where a record spans lines, the line it starts on
    int column = 0; // the field in its record, from 0
    std::string text {}; // the field as found (without its quotes), where one is at fault
    // The harmonic that belongs where one is out of turn; the header's number of fields where a
    // row is longer.
    int expected = 0;
};

// The table in RFC 4180 CSV text (UTF-8; a byte order mark is skipped). Lines that start with '#'
// and empty lines are skipped. First an optional "reference,P", then the header (any text, then
// the LO harmonics 0, 1, 2, ...), then one row per signal harmonic from 0 in turn: the harmonic,
// then the rejections, empty where unknown. Blanks around a field are ignored; numbers are read
// as the program reads them everywhere, with a point and whatever the locale.
std::variant<SpurTable, SpurTableError> ReadSpurTable(std::string_view text);

// The rejection in dB of the product of the signal's s-th and the LO's l-th harmonic (signs are
// ignored: -2*f1 is the second harmonic) with the signal `aboveReference` dB above the table's
// reference level: T[s][l] - (s - 1) * aboveReference, since the wanted output grows by 1 dB and
// that product by s dB for each dB of signal at a fixed LO drive. Nothing where the cell is empty
// or lies beyond the table. Inline, as the next, since the planner rates hundreds of harmonics:
// called out of line, each returned optional goes through memory and stalls.
inline std::optional<double> ProductRejection(
    const SpurTable& table, int signalHarmonic, int loHarmonic, double aboveReference = 0)
{
    const auto s = static_cast<std::size_t>(std::abs(signalHarmonic));
    const auto l = static_cast<std::size_t>(std::abs(loHarmonic));
    if (s >= table.rejections.size() || l >= table.rejections[s].size() || !table.rejections[s][l])
        return std::nullopt;
    return *table.rejections[s][l] - (static_cast<double>(s) - 1) * aboveReference;
}

// Whether a product with this rejection counts against the threshold (in dB), that is forbids:
// when it lies below the threshold, or is unknown. At or above the threshold it does not.
inline bool CountsAgainst(std::optional<double> rejection, double threshold)
{
    return !rejection || *rejection < threshold;
}

} // namespace analysis
