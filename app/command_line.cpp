/*
 * Turns the program's arguments into an Invocation or a UsageError, using a QCommandLineParser
 * built from the same option table that HelpText lays out. ReadCommandLine settles help and
 * version first. It then checks that at most one mode is set and that each mode-bound option fits
 * that mode. After that it reads F1 and F2 and each option value in turn, returning on the first
 * error. Every number a user types goes through ReadInputNumber, which turns commas into points
 * before analysis::ReadNumber, and HelpText and VersionText only build strings.
 */
#include "app/command_line.h"

#include "analysis/numbers.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace app {

namespace {

// One row both registers an option with the parser and writes its help line, so the two always
// list the same options.
struct OptionRow {
    std::string_view shortName; // empty: none
    std::string_view longName;
    std::string_view valueName; // empty: a switch
    std::string_view description;
};

// The options in the order the help lists them.
constexpr std::array<OptionRow, 9> Options { {
    { "", "table", "", "print the result table of the window and exit" },
    { "", "products", "", "print every mixing product m*F1 + n*F2 up to an order and exit" },
    { "", "order", "N", "highest order |m| + |n| for --products, 1 to 25 (default 3)" },
    { "", "band", "LO:HI", "list only the products from LO to HI MHz, both included" },
    { "", "format", "FORMAT", "text (aligned columns, the default), csv or json" },
    { "", "export", "FILE", "write the window's picture after a run as PNG to FILE and exit" },
    { "", "scale", "N", "the exported picture at N device pixels a pixel, 1 to 4 (default 1)" },
    { "h", "help", "", "show this help and exit" },
    { "v", "version", "", "show the version and exit" },
} };

// Passes the length along, so the view need not end in a null and no byte past its size is read.
QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Quotes the text in each message, so an empty or blank value shows as "" or " " rather than
// vanishing.
std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// The window's number grammar; a comma stands for the point, as when it is typed into the window.
std::optional<double> ReadInputNumber(std::string& text)
{
    // Rewrites the caller's string in place, so "1,5" is left as "1.5"; a caller that shows the
    // typed form keeps a copy first.
    std::replace(text.begin(), text.end(), ',', '.');
    return analysis::ReadNumber(text);
}

// The value of an option that takes a whole number from 1 to highest.
std::variant<int, UsageError> ReadWholeNumber(
    const QCommandLineParser& parser, const char* option, int highest)
{
    // from_chars takes no blanks and no '+', and a value too large for int sets an error; the end
    // check refuses "3x", and the range check refuses "0" though it is read.
    const std::string text = parser.value(option).toStdString();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc {} || end != text.data() + text.size() || value < 1 || value > highest)
        return UsageError { "--" + std::string(option) + ": " + Quoted(text)
            + " is not a whole number from 1 to " + std::to_string(highest) };
    return value;
}

std::variant<InputPair, UsageError> ReadInputs(const QStringList& positional)
{
    // Exactly two are needed; one and three get different messages.
    if (positional.size() != 2)
        return UsageError { positional.size() < 2 ? "F1 and F2 are both needed"
                                                  : "more than the two inputs F1 and F2" };
    InputPair inputs { positional[0].toStdString(), positional[1].toStdString() };
    // Copies of the texts as typed, since ReadInputNumber rewrites the ones in inputs; the errors
    // quote these, while the returned InputPair keeps the rewritten texts.
    std::string shown[2] = { inputs.f1Text, inputs.f2Text };
    const std::optional<double> f1 = ReadInputNumber(inputs.f1Text);
    if (!f1)
        return UsageError { "F1: " + Quoted(shown[0]) + " is not a number" };
    const std::optional<double> f2 = ReadInputNumber(inputs.f2Text);
    if (!f2)
        return UsageError { "F2: " + Quoted(shown[1]) + " is not a number" };
    inputs.f1 = *f1;
    inputs.f2 = *f2;
    return inputs;
}

std::variant<Band, UsageError> ReadBand(std::string text)
{
    // Built once because both a missing colon and an unreadable end return it; it quotes the text
    // before any comma is rewritten.
    const UsageError malformed { "--band: " + Quoted(text) + " is not LO:HI in MHz" };
    // Only the first colon splits, so "1:2:3" hands "2:3" to the number reader as its high end.
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos)
        return malformed;
    std::string low = text.substr(0, colon);
    std::string high = text.substr(colon + 1);
    const std::optional<double> lowValue = ReadInputNumber(low);
    const std::optional<double> highValue = ReadInputNumber(high);
    if (!lowValue || !highValue)
        return malformed;
    // Equal ends pass: "20:20" is a band of the single frequency 20 MHz, both ends included.
    if (*lowValue > *highValue)
        return UsageError { "--band: " + Quoted(text) + " ends below its start" };
    return Band { *lowValue, *highValue };
}

std::string UnknownOption(const QString& name)
{
    // A one-character name was given as a short option: "x" is shown as -x, "bands" as --bands.
    const std::string dashes = name.size() == 1 ? "-" : "--";
    return "unknown option " + dashes + name.toStdString() + "; see quirnax --help";
}

// Options that belong to some modes only.
struct ModeOption {
    std::string_view option;
    std::string_view needs;
    std::array<Mode, 2> modes;
};
constexpr std::array<ModeOption, 4> ModeOptions { {
    { "order", "--products", { Mode::Products, Mode::Products } },
    { "band", "--products", { Mode::Products, Mode::Products } },
    { "format", "--table or --products", { Mode::Table, Mode::Products } },
    { "scale", "--export", { Mode::Export, Mode::Export } },
} };

} // namespace

std::variant<Invocation, UsageError> ReadCommandLine(int argc, char** argv)
{
    QStringList arguments;
    // The program path stays first, since the parser takes the first entry as the program's name;
    // all entries are decoded in the locale's encoding.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    for (const OptionRow& row : Options) {
        QStringList names;
        if (!row.shortName.empty())
            names << Q(row.shortName);
        names << Q(row.longName);
        parser.addOption(QCommandLineOption(names, Q(row.description), Q(row.valueName)));
    }
    // Only the first unknown option is named; other parse failures, such as an option missing its
    // value, keep Qt's wording.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return UsageError { UnknownOption(unknown.front()) };
        return UsageError { parser.errorText().toStdString() + " See quirnax --help." };
    }

    Invocation invocation;
    // Help and version return before any other check, so they win over a mode, a bad value or
    // missing inputs; help wins when both are given.
    if (parser.isSet("help") || parser.isSet("version")) {
        invocation.mode = parser.isSet("help") ? Mode::Help : Mode::Version;
        return invocation;
    }

    // With none of the three set, invocation.mode keeps its default; with two or more, the last in
    // this loop's order would stand, so they are counted and refused.
    int modes = 0;
    for (const auto& [option, mode] : { std::pair { "table", Mode::Table },
             std::pair { "products", Mode::Products }, std::pair { "export", Mode::Export } }) {
        if (parser.isSet(option)) {
            invocation.mode = mode;
            ++modes;
        }
    }
    if (modes > 1)
        return UsageError { "--table, --products and --export exclude each other" };
    for (const ModeOption& option : ModeOptions) {
        // Checked against the mode just chosen: --order with --table is refused, since Mode::Table
        // is not among Products, Products.
        const bool fits = std::ranges::find(option.modes, invocation.mode) != option.modes.end();
        if (parser.isSet(Q(option.option)) && !fits)
            return UsageError { "--" + std::string(option.option) + " needs "
                + std::string(option.needs) };
    }

    const QStringList positional = parser.positionalArguments();
    // Every mode but the window must have F1 and F2; the window reads them only when some
    // positional is given, so a lone F1 is refused there too.
    if (invocation.mode != Mode::Window || !positional.isEmpty()) {
        auto inputs = ReadInputs(positional);
        if (auto* error = std::get_if<UsageError>(&inputs))
            return *error;
        invocation.inputs = std::get<InputPair>(inputs);
    }

    // Compared exactly, so "CSV" is refused.
    if (parser.isSet("format")) {
        const QString format = parser.value("format");
        if (format == "text")
            invocation.format = Format::Text;
        else if (format == "csv")
            invocation.format = Format::Csv;
        else if (format == "json")
            invocation.format = Format::Json;
        else
            return UsageError { "--format: " + Quoted(format.toStdString())
                + " is none of text, csv, json" };
    }
    // The value is read only now, after the mode check, so a bad --order next to --table reports
    // the mode, not the number.
    if (parser.isSet("order")) {
        const auto order = ReadWholeNumber(parser, "order", HighestOrder);
        if (const auto* error = std::get_if<UsageError>(&order))
            return *error;
        invocation.order = std::get<int>(order);
    }
    if (parser.isSet("band")) {
        auto band = ReadBand(parser.value("band").toStdString());
        if (auto* error = std::get_if<UsageError>(&band))
            return *error;
        invocation.band = std::get<Band>(band);
    }
    // An empty value, as from --export=, gets through the parser and is refused here.
    if (parser.isSet("export")) {
        invocation.exportPath = parser.value("export").toStdString();
        if (invocation.exportPath.empty())
            return UsageError { "--export needs a file name" };
    }
    if (parser.isSet("scale")) {
        const auto scale = ReadWholeNumber(parser, "scale", HighestScale);
        if (const auto* error = std::get_if<UsageError>(&scale))
            return *error;
        invocation.scale = std::get<int>(scale);
    }
    return invocation;
}

std::string HelpText()
{
    std::string text = R"(Usage: quirnax [F1 F2]
  or:  quirnax --table F1 F2 [--format FORMAT]
  or:  quirnax --products F1 F2 [--order N] [--band LO:HI] [--format FORMAT]
  or:  quirnax --export FILE F1 F2 [--scale N]
Show the mixing products of two frequencies F1 and F2 (MHz) that feed a mixer: as spectral lines
on a chart and as a table in a window, or as text on standard output.

Without an option the window opens, with F1 and F2 in its fields if they are given (otherwise
10.00 and 12.00). F1 must lie below F2. F1 and F2 are read as the window reads them (12.5, .455,
1e3; a comma stands for the point); to give a negative F1, write -- before it.

--products lists each product once, sorted by frequency |m*F1 + n*F2|, with its order |m| + |n|,
m and n (m > 0, or m = 0 and n > 0) and its expression written the way round that is not
negative; frequencies and values are written as the window's result table writes them.

Options:
)";
    for (const OptionRow& row : Options) {
        std::string names
            = row.shortName.empty() ? "      --" : "  -" + std::string(row.shortName) + ", --";
        names += row.longName;
        if (!row.valueName.empty())
            names += " " + std::string(row.valueName);
        // Pads the names to 24 columns, or two blanks past them when longer, so descriptions line
        // up: "      --table" has 13 characters and gets 11 blanks.
        names.resize(std::max<std::size_t>(names.size() + 2, 24), ' ');
        text += names + std::string(row.description) + "\n";
    }
    text += R"(
Examples:
  quirnax 10.7 14.2
      open the window with F1 = 10.7 MHz and F2 = 14.2 MHz
  quirnax --table 10 12
      print the window's result table for 10 and 12 MHz
  quirnax --products 10 12 --order 5 --band 20:25
      list the products up to order 5 from 20 to 25 MHz
  quirnax --products 10 12 --format csv
      the products up to order 3 as CSV (also: --table ... --format json)
  quirnax --export chart.png 10 12 --scale 2
      write the window's picture at twice its size to chart.png

Exit status:
  0  done
  1  the inputs were refused (F1 not below F2), or the display or a file could not be opened
  2  the command line was not understood
)";
    return text;
}

std::string VersionText()
{
    // The version macro must expand to a string literal, since it is joined by literal
    // concatenation.
    return "quirnax " QUIRNAX_VERSION "\n";
}

} // namespace app
