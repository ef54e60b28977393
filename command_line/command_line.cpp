/*
 * Turns the program's arguments into an Invocation that names a mode and holds its inputs and
 * question, or into a UsageError, and writes the help and version texts. The Options table drives
 * all of it: it registers each option with Qt's parser, supplies the mode and dependency rules,
 * sets the order in which values are read, and gives the help its usage lines and option list.
 * ReadCommandLine first settles the mode from the job option given, with help and version taking
 * precedence. It then checks that each option belongs to that mode and has the options it needs.
 * Only after that does it read the positional inputs and pass each option's values to its row's
 * reader, which writes into the invocation or into the question variant that the mode selected.
 */
#include "command_line/command_line.h"

#include "analysis/exact_numbers.h"
#include "analysis/numbers.h"
#include "command_line/report_format.h"
#include "command_line/spur_table_file.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace command_line {

namespace {

using ModeSet = unsigned;

// Each mode sets the bit at its enumerator's value, so In({ Mode::Plan, Mode::PlanIf }) holds two
// bits. An empty list gives 0, which Contains finds no mode in, so ReadCommandLine tests for 0
// before it checks membership.
constexpr ModeSet In(std::initializer_list<Mode> modes)
{
    ModeSet set = 0;
    for (Mode mode : modes)
        set |= 1u << static_cast<unsigned>(mode);
    return set;
}

constexpr bool Contains(ModeSet set, Mode mode)
{
    // A set holds a mode when the single bit of that mode is present in it.
    return (set & In({ mode })) != 0;
}

// Reads one value of an option into the invocation, or says what is wrong with it.
using ValueReader = std::optional<UsageError> (*)(std::string value, Invocation& invocation);

// Rows are aggregates, so the trailing fields a row leaves out keep their defaults: no reader,
// required in no mode, inputs "F1 F2" and no needed option.
struct OptionRow {
    std::string_view shortName; // empty: none
    std::string_view longName;
    std::string_view valueName; // empty: a switch
    std::string description;
    std::optional<Mode> selects; // the mode the option asks for
    ModeSet modes; // the modes it belongs to; 0: every mode
    // Null for a switch whose whole effect is the mode it selects, such as --table;
    // ReadCommandLine skips such rows when it reads values.
    ValueReader read = nullptr;
    ModeSet requiredIn = 0; // the modes that cannot do without it
    // UsageLine prints this after the job option. The --plan-if row sets it empty, since that mode
    // refuses positional inputs.
    std::string_view inputs = "F1 F2"; // of a mode's own option: what the mode reads besides
    // Must be the longName of another row, because ReadCommandLine looks it up in Options by that
    // name and dereferences the match.
    std::string_view needs = ""; // the option it cannot do without
};

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// "--option: "text" why".
UsageError BadValue(std::string_view option, const std::string& text, const std::string& why)
{
    // The reason starts with its own space: BadValue("order", "0", " is not ...") gives --order:
    // "0" is not ..., with Dashed adding the two dashes.
    return { Dashed(option) + ": " + Quoted(text) + why };
}

// The window's number grammar; a comma stands for the point, as when it is typed into the window.
std::optional<double> ReadInputNumber(std::string text)
{
    // Every comma is replaced, so "12,5" reads as 12.5. The text arrives by value, so the caller's
    // string keeps its commas.
    std::replace(text.begin(), text.end(), ',', '.');
    return analysis::ReadNumber(text);
}

// A whole number from 1 to highest, as the value of an option.
std::optional<UsageError> ReadWholeNumber(
    const std::string& text, std::string_view option, int highest, int& value)
{
    // from_chars must consume the whole text. "5x" stops at the x and fails the end check, "+5"
    // and " 5" do not parse at all, and "0" parses but lies below 1. value may already be written
    // when the text is refused, but the error ends the whole read.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc {} || end != text.data() + text.size() || value < 1 || value > highest)
        return BadValue(
            option, text, " is not a whole number from 1 to " + std::to_string(highest));
    return std::nullopt;
}

// The question of --plan or of --plan-if, whose mode is known before any value is read.
analysis::ConverterQuestion& Converter(Invocation& invocation)
{
    // std::get throws if the question holds the other alternative. ReadCommandLine switches to
    // ReceiverIfQuestion only for --plan-if, before any reader runs, so readers that only --plan
    // accepts find the converter question here.
    return std::get<analysis::ConverterQuestion>(invocation.question);
}

analysis::ReceiverIfQuestion& Receiver(Invocation& invocation)
{
    // The counterpart for rows that only --plan-if accepts; those rows can only be read once the
    // variant has been switched.
    return std::get<analysis::ReceiverIfQuestion>(invocation.question);
}

std::optional<UsageError> ReadFormat(std::string text, Invocation& invocation)
{
    // An exact, case-sensitive match, so "CSV" is refused.
    constexpr std::pair<std::string_view, Format> Formats[]
        = { { "text", Format::Text }, { "csv", Format::Csv }, { "json", Format::Json } };
    for (const auto& [name, format] : Formats) {
        if (text == name) {
            invocation.format = format;
            return std::nullopt;
        }
    }
    return BadValue(option::Format, text, " is none of text, csv, json");
}

// The planner's frequencies: exactly, from 0 to 10^6 MHz with at most nine decimals.
const std::string ExactFrequencyRule = "from 0 to " + std::to_string(analysis::PlanHighestMhz)
    + " MHz with at most " + std::to_string(analysis::PlanDecimals) + " decimals";

std::optional<UsageError> ReadExactRange(const std::string& text, std::string_view option,
    std::string_view name, analysis::Interval& range)
{
    // The message takes its wording apart at the colon of name. For --band "30:28" it reads:
    // --band: "30:28" is not LO:HI with LO below HI, followed by the exact frequency rule.
    const auto read = analysis::ReadExactRange(text);
    if (!read)
        return BadValue(option, text,
            " is not " + std::string(name) + " with " + std::string(name.substr(0, name.find(':')))
                + " below " + std::string(name.substr(name.find(':') + 1)) + ", "
                + ExactFrequencyRule);
    range = *read;
    return std::nullopt;
}

std::optional<UsageError> ReadExactFrequency(
    const std::string& text, std::string_view option, analysis::Fraction& value)
{
    const auto read = analysis::ReadExactFrequency(text);
    // A refusal also repeats the exact rule, so the user sees both the range and the decimal
    // limit.
    if (!read)
        return BadValue(option, text, " is not a frequency " + ExactFrequencyRule);
    value = *read;
    return std::nullopt;
}

std::optional<UsageError> ReadBand(std::string text, Invocation& invocation)
{
    // --plan reads the channel exactly into the converter question. --products, the only other
    // mode the row accepts, reads it as two doubles into invocation.band.
    if (invocation.mode == Mode::Plan)
        return ReadExactRange(text, option::Band, "LO:HI", Converter(invocation).channel);
    const UsageError malformed = BadValue(option::Band, text, " is not LO:HI in MHz");
    // The text is split at its first colon: "20:25" gives 20 and 25, while "20" has no colon and
    // is malformed.
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos)
        return malformed;
    const std::optional<double> low = ReadInputNumber(text.substr(0, colon));
    const std::optional<double> high = ReadInputNumber(text.substr(colon + 1));
    if (!low || !high)
        return malformed;
    // Only a reversed band is refused. Equal ends give a band that is a single frequency.
    if (*low > *high)
        return BadValue(option::Band, text, " ends below its start");
    invocation.band = analysis::MhzRange { *low, *high };
    return std::nullopt;
}

// A level in dBm, read as the inputs are.
std::optional<UsageError> ReadLevel(const std::string& text, std::string_view option, double& level)
{
    const std::optional<double> read = ReadInputNumber(text);
    if (!read)
        return BadValue(option, text, " is not a level in dBm");
    level = *read;
    return std::nullopt;
}

std::optional<UsageError> ReadToneLevel(std::string text, Invocation& invocation)
{
    // emplace starts a fresh set of two-tone values on each --tone-level, which drops earlier
    // intercept points. The --iip2 and --iip3 values are read after it because of their place in
    // the table.
    return ReadLevel(text, option::ToneLevel, invocation.twoTone.emplace().toneLevel);
}

// After --tone-level, which they need.
std::optional<UsageError> ReadIip2(std::string text, Invocation& invocation)
{
    // twoTone is dereferenced unchecked. The row's needs field makes ReadCommandLine refuse --iip2
    // without --tone-level, and the --tone-level row is read first, so twoTone exists by now.
    return ReadLevel(text, option::Iip2, invocation.twoTone->iip2.emplace());
}

std::optional<UsageError> ReadIip3(std::string text, Invocation& invocation)
{
    return ReadLevel(text, option::Iip3, invocation.twoTone->iip3.emplace());
}

std::optional<UsageError> ReadGuard(std::string text, Invocation& invocation)
{
    analysis::Fraction guard;
    if (auto error = ReadExactFrequency(text, option::Guard, guard))
        return error;
    // Both question types carry a guard, so the visit writes into whichever alternative the mode
    // selected.
    std::visit([&](auto& question) { question.guard = guard; }, invocation.question);
    return std::nullopt;
}

std::optional<UsageError> ReadWanted(std::string text, Invocation& invocation)
{
    // The product is checked against invocation.order. That already holds the --order value,
    // because the --order row comes before this one; a product above the order is refused.
    const auto product = analysis::ReadProduct(text, invocation.order);
    if (!product)
        return BadValue(option::Wanted, text,
            " is no product up to order " + std::to_string(invocation.order) + " (write it as "
                + Dashed(option::Products) + " does, or as M,N)");
    // Each --wanted appends a product, and repeats are kept.
    Converter(invocation).wanted.push_back(*product);
    return std::nullopt;
}

std::optional<UsageError> ReadSearch(std::string text, Invocation& invocation)
{
    if (text != "f1" && text != "f2")
        return BadValue(option::Search, text, " is neither f1 nor f2");
    // This only records the choice. ReadPlanInputs checks it once the inputs are known, because
    // the positional inputs are read after every option.
    invocation.search = text == "f1" ? analysis::SearchedInput::F1 : analysis::SearchedInput::F2;
    return std::nullopt;
}

std::optional<UsageError> ReadLoSide(std::string text, Invocation& invocation)
{
    if (text != "high" && text != "low")
        return BadValue(option::Lo, text, " is neither high nor low");
    Receiver(invocation).lo = text == "high" ? analysis::LoSide::High : analysis::LoSide::Low;
    return std::nullopt;
}

// The question's levels: new (`given`) for --spurs, which is read before the options that need it.
analysis::PlanLevels& Levels(Invocation& invocation, bool given = false)
{
    // Reaches the optional levels of either question alternative.
    auto& levels = std::visit(
        [](auto& question) -> std::optional<analysis::PlanLevels>& { return question.levels; },
        invocation.question);
    // With given set, the levels are replaced by a new default. Without it they are dereferenced,
    // which is valid only after --spurs has been read; the needs fields and the table order ensure
    // that.
    return given ? levels.emplace() : *levels;
}

std::optional<UsageError> ReadSpurs(std::string text, Invocation& invocation)
{
    if (text.empty())
        return UsageError { Dashed(option::Spurs) + " needs a file name" };
    auto table = ReadSpurTableFile(text);
    // The file reader's message becomes the usage error unchanged.
    if (const auto* failure = std::get_if<std::string>(&table))
        return UsageError { *failure };
    // A second --spurs starts the levels over. The --signal, --signal-level and --threshold rows
    // are read after every --spurs value, so they always end up in the last file's levels.
    analysis::PlanLevels& levels = Levels(invocation, true);
    levels.table = std::get<analysis::SpurTable>(std::move(table));
    levels.tableFile = std::move(text);
    return std::nullopt;
}

std::optional<UsageError> ReadSignal(std::string text, Invocation& invocation)
{
    if (text != "f1" && text != "f2")
        return BadValue(option::Signal, text, " is neither f1 nor f2");
    Levels(invocation).signal
        = text == "f1" ? analysis::SearchedInput::F1 : analysis::SearchedInput::F2;
    return std::nullopt;
}

std::optional<UsageError> ReadSignalLevel(std::string text, Invocation& invocation)
{
    return ReadLevel(text, option::SignalLevel, Levels(invocation).signalLevelDbm.emplace());
}

std::optional<UsageError> ReadThreshold(std::string text, Invocation& invocation)
{
    const std::optional<double> read = ReadInputNumber(text);
    if (!read)
        return BadValue(option::Threshold, text, " is not a number of dB");
    Levels(invocation).thresholdDb = *read;
    return std::nullopt;
}

std::optional<UsageError> ReadChartPath(std::string text, Invocation& invocation)
{
    // The extension is compared on a lowercase copy, so "Chart.PNG" is accepted while the path is
    // stored as typed. The cast to unsigned char keeps std::tolower defined for bytes above 127.
    const std::string lower = [&] {
        std::string folded = text;
        std::ranges::transform(
            folded, folded.begin(), [](unsigned char c) { return std::tolower(c); });
        return folded;
    }();
    if (!lower.ends_with(".png") && !lower.ends_with(".svg") && !lower.ends_with(".pdf"))
        return BadValue(option::Chart, text, " names no .png, .svg or .pdf file");
    invocation.chartPath = std::move(text);
    return std::nullopt;
}

std::optional<UsageError> ReadChartSize(std::string text, Invocation& invocation)
{
    // The text is split at the first lowercase x: "1280x750" gives 1280 and 750, and each must lie
    // from SmallestChartSide to LargestChartSide. "1280X750" has no x and is refused, and the npos
    // test short-circuits before either substr runs.
    const std::size_t x = text.find('x');
    int width = 0;
    int height = 0;
    const auto whole = [](std::string_view digits, int& value) {
        const auto [end, error]
            = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return error == std::errc {} && end == digits.data() + digits.size()
            && value >= SmallestChartSide && value <= LargestChartSide;
    };
    if (x == std::string::npos || !whole(std::string_view(text).substr(0, x), width)
        || !whole(std::string_view(text).substr(x + 1), height))
        return BadValue(option::Size, text,
            " is not WxH in pixels, each from " + std::to_string(SmallestChartSide) + " to "
                + std::to_string(LargestChartSide));
    // Both sides are written only after both have passed.
    invocation.chartWidth = width;
    invocation.chartHeight = height;
    return std::nullopt;
}

std::optional<UsageError> ReadExportPath(std::string text, Invocation& invocation)
{
    if (text.empty())
        return UsageError { Dashed(option::Export) + " needs a file name" };
    invocation.exportPath = std::move(text);
    return std::nullopt;
}

// The options in the order the help lists them, which is also the order their values are read
// in (--order before --wanted); an option that asks for a mode belongs to it.
const OptionRow Options[] = {
    { "", option::Table, "", "print the result table of the window and exit", Mode::Table,
        In({ Mode::Table }) },
    { "", option::Products, "", "print every mixing product m*F1 + n*F2 up to an order and exit",
        Mode::Products, In({ Mode::Products }) },
    { "", option::Plan, "",
        "search the input given as a range A:B for the values that keep every product not "
        "wanted out of the channel --band, exactly, and exit",
        Mode::Plan, In({ Mode::Plan }) },
    { "", option::PlanIf, "RFLO:RFHI",
        "search --if for the IFs of a receiver covering RFLO to RFHI MHz that keep every product "
        "of the signal and the LO but the wanted one out of the IF passband, and exit",
        Mode::PlanIf, In({ Mode::PlanIf }),
        [](std::string text, Invocation& invocation) {
            // The receiver's RF band is the value of --plan-if itself, so this job row has a
            // reader. Its empty inputs keep F1 F2 out of the usage line.
            return ReadExactRange(text, option::PlanIf, "RFLO:RFHI", Receiver(invocation).band);
        },
        0, "" },
    { "", option::Order, "N",
        "highest order |m| + |n| of the products, 1 to " + std::to_string(analysis::HighestOrder)
            + " (default " + std::to_string(DefaultOrder) + ")",
        {}, In({ Mode::Products, Mode::Plan, Mode::PlanIf }),
        [](std::string text, Invocation& invocation) {
            // Read into invocation.order rather than the question. ReadCommandLine copies it into
            // the question once all readers have run, so the default also reaches the question
            // when --order is absent.
            return ReadWholeNumber(text, option::Order, analysis::HighestOrder, invocation.order);
        } },
    { "", option::Band, "LO:HI",
        "--products: list only the products from LO to HI MHz, both included; --plan: the "
        "channel to keep free",
        {}, In({ Mode::Products, Mode::Plan }), ReadBand, In({ Mode::Plan }) },
    { "", option::ToneLevel, "P",
        "--products: the level of each of two tones at an amplifier's input in dBm; each product "
        "gets its level as far as --iip2 and --iip3 give it",
        {}, In({ Mode::Products }), ReadToneLevel },
    { "", option::Iip2, "X", "the amplifier's second-order input intercept point in dBm", {},
        In({ Mode::Products }), ReadIip2, 0, "F1 F2", option::ToneLevel },
    { "", option::Iip3, "Y", "the amplifier's third-order input intercept point in dBm", {},
        In({ Mode::Products }), ReadIip3, 0, "F1 F2", option::ToneLevel },
    { "", option::Wanted, "P",
        "a product --plan leaves out, as --products writes it (\"f2 - f1\") or as M,N; may be "
        "given more than once",
        {}, In({ Mode::Plan }), ReadWanted },
    { "", option::Guard, "G",
        "widen the channel or the IF passband by G MHz on each side (default 0)", {},
        In({ Mode::Plan, Mode::PlanIf }), ReadGuard },
    { "", option::Search, "f1|f2", "the input --plan searches where both are ranges", {},
        In({ Mode::Plan }), ReadSearch },
    { "", option::If, "IFLO:IFHI", "the range of IFs --plan-if searches", {}, In({ Mode::PlanIf }),
        [](std::string text, Invocation& invocation) {
            // Both --if and --bandwidth list PlanIf in requiredIn, so ReadCommandLine refuses
            // --plan-if when either is absent, before any reader runs.
            return ReadExactRange(text, option::If, "IFLO:IFHI", Receiver(invocation).ifRange);
        },
        In({ Mode::PlanIf }) },
    { "", option::Bandwidth, "W", "the IF bandwidth in MHz", {}, In({ Mode::PlanIf }),
        [](std::string text, Invocation& invocation) {
            // The bandwidth is read exactly, under the same limits as the planner's other
            // frequencies.
            return ReadExactFrequency(text, option::Bandwidth, Receiver(invocation).bandwidth);
        },
        In({ Mode::PlanIf }) },
    { "", option::Lo, "high|low",
        "the LO above the tuned frequency (high, the default) or below it", {},
        In({ Mode::PlanIf }), ReadLoSide },
    { "", option::Spurs, "FILE",
        "rate each product by the mixer's spur table in FILE: CSV, the rejection in dB below the "
        "wanted output of each harmonic of the signal (a row) and of the LO (a column)",
        {}, In({ Mode::Plan, Mode::PlanIf }), ReadSpurs },
    { "", option::Signal, "f1|f2",
        "the input of --plan that is the mixer's signal, whose harmonic picks the spur table's "
        "row (default: the input not searched)",
        {}, In({ Mode::Plan }), ReadSignal, 0, "F1 F2", option::Spurs },
    { "", option::SignalLevel, "DBM",
        "the signal's level in dBm, to which the rejections are scaled from the spur table's "
        "reference level (default: that level)",
        {}, In({ Mode::Plan, Mode::PlanIf }), ReadSignalLevel, 0, "F1 F2", option::Spurs },
    { "", option::Threshold, "DB",
        "only products rejected by less than DB dB, or by an amount the table does not give, "
        "forbid (default: every product forbids)",
        {}, In({ Mode::Plan, Mode::PlanIf }), ReadThreshold, 0, "F1 F2", option::Spurs },
    { "", option::Format, "FORMAT", "text (aligned columns, the default), csv or json", {},
        In({ Mode::Table, Mode::Products, Mode::Plan, Mode::PlanIf }), ReadFormat },
    { "", option::Chart, "FILE",
        "write the plan's spur chart to FILE (.png, .svg or .pdf) in place of the report", {},
        In({ Mode::Plan, Mode::PlanIf }), ReadChartPath },
    { "", option::Size, "WxH",
        "the chart's size in pixels (default " + std::to_string(DefaultChartWidth) + "x"
            + std::to_string(DefaultChartHeight) + ")",
        {}, In({ Mode::Plan, Mode::PlanIf }), ReadChartSize },
    { "", option::Export, "FILE", "write the window's picture after a run as PNG to FILE and exit",
        Mode::Export, In({ Mode::Export }), ReadExportPath },
    { "", option::Scale, "N",
        "the exported picture at N device pixels a pixel, 1 to " + std::to_string(HighestScale)
            + " (default " + std::to_string(DefaultScale) + ")",
        {}, In({ Mode::Export }),
        [](std::string text, Invocation& invocation) {
            // The scale shares the whole-number reader with --order, here limited to 1 to
            // HighestScale.
            return ReadWholeNumber(text, option::Scale, HighestScale, invocation.scale);
        } },
    { "h", option::Help, "", "show this help and exit", Mode::Help, 0 },
    { "v", option::Version, "", "show the version and exit", Mode::Version, 0 },
};

// The options that ask for a job on standard output or into a file. A list rather than a filter
// view, which clang 14 cannot build with libstdc++ 12.
std::vector<std::reference_wrapper<const OptionRow>> JobOptions()
{
    // The rows that select a mode other than Help and Version, in table order. Their names give
    // both the error lists and the usage lines.
    std::vector<std::reference_wrapper<const OptionRow>> rows;
    for (const OptionRow& row : Options) {
        if (row.selects && *row.selects != Mode::Help && *row.selects != Mode::Version)
            rows.push_back(row);
    }
    return rows;
}

// "--a", "--a or --b", "--a, --b and --c": the names of the job options whose mode is in modes.
std::string JobOptionNames(ModeSet modes, std::string_view lastJoin)
{
    // The names are collected in table order, so the list always reads the same way regardless of
    // the order the user gave.
    std::vector<std::string> names;
    for (const OptionRow& row : JobOptions()) {
        if (Contains(modes, *row.selects))
            names.push_back(Dashed(row.longName));
    }
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // For three names, i = 1 gets ", " and i = 2, the last, gets lastJoin, giving "--a, --b
        // and --c". A single name gets no join at all, which is why an empty lastJoin suffices for
        // one mode.
        if (i > 0)
            text += i + 1 == names.size() ? lastJoin : ", ";
        text += names[i];
    }
    return text;
}

std::optional<UsageError> ReadInputs(const QStringList& positional, Invocation& invocation)
{
    // Exactly two positionals are accepted; too few and too many get different messages.
    if (positional.size() != 2)
        return UsageError { positional.size() < 2 ? "F1 and F2 are both needed"
                                                  : "more than the two inputs F1 and F2" };
    InputPair inputs { positional[0].toStdString(), positional[1].toStdString() };
    // Each text is read as the window reads it. The order of F1 and F2 is not checked here.
    const std::optional<double> f1 = ReadInputNumber(inputs.f1Text);
    if (!f1)
        return UsageError { "F1: " + Quoted(inputs.f1Text) + " is not a number" };
    const std::optional<double> f2 = ReadInputNumber(inputs.f2Text);
    if (!f2)
        return UsageError { "F2: " + Quoted(inputs.f2Text) + " is not a number" };
    // The window's fields take the texts as typed, where a comma becomes the point.
    std::ranges::replace(inputs.f1Text, ',', '.');
    std::ranges::replace(inputs.f2Text, ',', '.');
    inputs.f1 = *f1;
    inputs.f2 = *f2;
    invocation.inputs = std::move(inputs);
    return std::nullopt;
}

// F1 and F2 of --plan, each a frequency or a range; the searched one is the range, or the one
// --search names where both are.
std::optional<UsageError> ReadPlanInputs(const QStringList& positional, Invocation& invocation)
{
    if (positional.size() != 2)
        return UsageError { positional.size() < 2 ? "F1 and F2 are both needed"
                                                  : "more than the two inputs F1 and F2" };
    // Every option value has been read by now, so invocation.search and the exact question are
    // complete apart from the inputs.
    analysis::ConverterQuestion& question = Converter(invocation);
    // Each tuple pairs a text with its label and a pointer to the interval it fills, so one loop
    // reads both inputs.
    for (const auto& [text, name, range] :
        { std::tuple { positional[0].toStdString(), "F1", &question.f1 },
            std::tuple { positional[1].toStdString(), "F2", &question.f2 } }) {
        // A single frequency comes back with equal ends; a range comes back with low below high.
        const auto read = analysis::ReadExactRangeOrPoint(text);
        if (!read)
            return UsageError { std::string(name) + ": " + Quoted(text)
                + " is neither a frequency nor a range A:B with A below B, " + ExactFrequencyRule };
        *range = *read;
    }
    const bool f1Range = question.f1.low < question.f1.high;
    const bool f2Range = question.f2.low < question.f2.high;
    // For "100:130 145" without --search, only F1 is a range and F1 is searched. With --search f2,
    // the same inputs are refused because F2 is a point. "100:130 144:146" needs --search, and
    // "120 145" has nothing to search.
    if (invocation.search) {
        question.searched = *invocation.search;
        const bool searchedRange
            = question.searched == analysis::SearchedInput::F1 ? f1Range : f2Range;
        if (!searchedRange)
            return UsageError { Dashed(option::Search) + ": "
                + (question.searched == analysis::SearchedInput::F1 ? "F1" : "F2")
                + " is no range A:B to search" };
    } else if (f1Range && f2Range) {
        return UsageError { "F1 and F2 are both ranges: " + Dashed(option::Search) + " f1 or "
            + Dashed(option::Search) + " f2 names the one searched" };
    } else if (!f1Range && !f2Range) {
        return UsageError { Dashed(option::Plan)
            + " searches F1 or F2 given as a range A:B; both are frequencies" };
    } else {
        question.searched = f1Range ? analysis::SearchedInput::F1 : analysis::SearchedInput::F2;
    }
    return std::nullopt;
}

std::string UnknownOption(const QString& name)
{
    // Qt reports names without dashes. A one-character name gets one dash ("-x") and any longer
    // name two.
    const std::string dashes = name.size() == 1 ? "-" : "--";
    return "unknown option " + dashes + name.toStdString() + "; see quirnax --help";
}

// "  or:  quirnax --export FILE F1 F2 [--scale N]": a job option and the options of its mode.
std::string UsageLine(const OptionRow& job)
{
    // For --plan this gives "  or:  quirnax --plan F1 F2", then each option of that mode. Required
    // ones, such as --band LO:HI, appear bare and the rest appear in brackets.
    std::string line = "  or:  quirnax " + Dashed(job.longName);
    if (!job.valueName.empty())
        line += " " + std::string(job.valueName);
    if (!job.inputs.empty())
        line += " " + std::string(job.inputs);
    for (const OptionRow& row : Options) {
        // Job rows are skipped, and so are options outside this job's mode.
        if (row.selects || !Contains(row.modes, *job.selects))
            continue;
        const std::string option = Dashed(row.longName) + " " + std::string(row.valueName);
        line += Contains(row.requiredIn, *job.selects) ? " " + option : " [" + option + "]";
    }
    return line + "\n";
}

} // namespace

std::string Dashed(std::string_view longName)
{
    return "--" + std::string(longName);
}

std::variant<Invocation, UsageError> ReadCommandLine(int argc, char** argv)
{
    // argv[0] is kept because QCommandLineParser::parse treats the first entry as the program
    // name. Each argument is decoded with the local 8-bit encoding.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // A row with an empty valueName registers as a switch, so Qt refuses a value after it and
    // reports a missing value after the others.
    for (const OptionRow& row : Options) {
        QStringList names;
        if (!row.shortName.empty())
            names << ToQString(row.shortName);
        names << ToQString(row.longName);
        parser.addOption(
            QCommandLineOption(names, ToQString(row.description), ToQString(row.valueName)));
    }
    // An unknown option gets its own message, naming the first one. Other failures, such as a
    // missing value, use Qt's text.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return UsageError { UnknownOption(unknown.front()) };
        return UsageError { parser.errorText().toStdString() + " See quirnax --help." };
    }

    Invocation invocation;
    // Help and Version return at once, before any mode, dependency or input check. Help comes
    // first in the table, so -h -v shows the help.
    for (const OptionRow& row : Options) {
        if ((row.selects == Mode::Help || row.selects == Mode::Version)
            && parser.isSet(ToQString(row.longName))) {
            invocation.mode = *row.selects;
            return invocation;
        }
    }

    // The mode becomes the last job option set in table order. The count catches a second one, so
    // the choice between them never matters.
    int jobs = 0;
    for (const OptionRow& row : JobOptions()) {
        if (parser.isSet(ToQString(row.longName))) {
            invocation.mode = *row.selects;
            ++jobs;
        }
    }
    // The variant is switched before the checks and readers. Readers that only --plan-if accepts
    // depend on this through Receiver.
    if (invocation.mode == Mode::PlanIf)
        invocation.question = analysis::ReceiverIfQuestion {};
    if (jobs > 1)
        return UsageError { JobOptionNames(~ModeSet { 0 }, " and ") + " exclude each other" };
    // Rows with modes 0, help and version, are exempt. Without a job option any mode-bound option
    // is refused: --order alone gives "--order needs --products, --plan or --plan-if".
    for (const OptionRow& row : Options) {
        if (row.modes != 0 && parser.isSet(ToQString(row.longName))
            && !Contains(row.modes, invocation.mode))
            return UsageError { Dashed(row.longName) + " needs "
                + JobOptionNames(row.modes, " or ") };
    }

    // A one-mode set gives just that job's name, as in "--plan needs --band LO:HI".
    for (const OptionRow& row : Options) {
        if (Contains(row.requiredIn, invocation.mode) && !parser.isSet(ToQString(row.longName)))
            return UsageError { JobOptionNames(In({ invocation.mode }), "") + " needs "
                + Dashed(row.longName) + " " + std::string(row.valueName) };
    }
    // Skips rows that need nothing, rows not given, and rows whose needed option is also given.
    // For the rest the needed row's value name goes into the message, as in "--signal needs
    // --spurs FILE".
    for (const OptionRow& row : Options) {
        if (row.needs.empty() || !parser.isSet(ToQString(row.longName))
            || parser.isSet(ToQString(row.needs)))
            continue;
        const OptionRow& needed = *std::ranges::find(Options, row.needs, &OptionRow::longName);
        return UsageError { Dashed(row.longName) + " needs " + Dashed(needed.longName) + " "
            + std::string(needed.valueName) };
    }
    const QStringList positional = parser.positionalArguments();
    // --plan reads its inputs later in its own grammar, and --plan-if takes none. The window mode
    // takes none or two; every other mode must have exactly two.
    if (invocation.mode != Mode::Plan && invocation.mode != Mode::PlanIf
        && (invocation.mode != Mode::Window || !positional.isEmpty())) {
        if (auto error = ReadInputs(positional, invocation))
            return *error;
    }
    // Values are read in table order and, for each option, in the order given, so every
    // cross-option dependency follows from the table order. Malformed values are reported only
    // after all the structural checks.
    for (const OptionRow& row : Options) {
        if (!row.read)
            continue;
        for (const QString& value : parser.values(ToQString(row.longName))) {
            if (auto error = row.read(value.toStdString(), invocation))
                return *error;
        }
    }
    // The order reaches whichever question alternative is held, whether the --order value or the
    // default.
    std::visit([&](auto& question) { question.order = invocation.order; }, invocation.question);

    // This is checked after the readers, so a bad option value is reported before stray inputs.
    if (invocation.mode == Mode::PlanIf && !positional.isEmpty())
        return UsageError { Dashed(option::PlanIf) + " takes no F1 and F2" };
    if (invocation.mode == Mode::Plan) {
        // This runs last because it needs invocation.search, which the readers have just set.
        if (auto error = ReadPlanInputs(positional, invocation))
            return *error;
    }
    return invocation;
}

std::string HelpText()
{
    // Each job option adds a usage line built from the table, so a new row appears in the help
    // without further editing.
    std::string text = "Usage: quirnax [F1 F2]\n";
    for (const OptionRow& job : JobOptions())
        text += UsageLine(job);
    // ExactFrequencyRule is spliced into the prose, so the stated limits follow the analysis
    // constants.
    text
        += R"(Show the mixing products of two frequencies F1 and F2 (MHz) that feed a mixer: as spectral lines
on a chart and as a table in a window, or as text on standard output.

Without an option the window opens, with F1 and F2 in its fields if they are given (otherwise
10.00 and 12.00). F1 must lie below F2. F1 and F2 are read as the window reads them (12.5, .455,
1e3; a comma stands for the point); to give a negative F1, write -- before it.

--products lists each product once, sorted by frequency |m*F1 + n*F2|, with its order |m| + |n|,
m and n (m > 0, or m = 0 and n > 0) and its expression written the way round that is not
negative; frequencies and values are written as the window's result table writes them.

With --tone-level P, both tones at P dBm into an amplifier, --products gives each product its level
in dBm referred to the amplifier's input: P for the tones, 2P - IIP2 for f2 - f1 and f1 + f2
(--iip2), 3P - 2*IIP3 for 2*f1 - f2, 2*f2 - f1, 2*f1 + f2 and f1 + 2*f2 (--iip3), and for the
harmonics 2*f and 3*f those less 20*log10(2) and 20*log10(3) dB. A product of another order, or
one whose intercept point is not given, has no level.

--plan and --plan-if choose frequencies: they split the searched range into free values and
forbidden ones, exactly (with integers and fractions), and name the products that forbid each
range. --plan searches F1 or F2 for a converter: a value is forbidden when some product of the
order that is not --wanted falls into the channel --band, widened by --guard, for some value of
the other input. --plan-if searches the IF of a receiver covering RFLO to RFHI: an IF is forbidden
when some product m*signal + n*LO falls into its passband (--bandwidth, widened by --guard) for
some signal in the band and some tuned channel, the wanted response aside; the image counts.
Their frequencies are read exactly, )"
        + ExactFrequencyRule + R"(. A printed free
range holds only free values: its ends are rounded inwards to 6 decimals.

With --spurs FILE the plan knows levels. The file is a mixer's spur table as CSV: comment lines
starting with #, an optional line "reference,P" with the signal level in dBm it was measured at,
a header row "signal\lo,0,1,2,..." and one row per signal harmonic 0, 1, 2, ..., each cell the
rejection in dB of that product below the wanted output, empty where it is not known. The
signal's harmonic picks the row: for --plan the input --signal names, by default the one not
searched; for --plan-if the received signal. At --signal-level P a product of the signal's s-th
harmonic has the table's rejection less (s - 1)*(P - reference). With --threshold T a product
forbids only where its rejection is below T dB or not known; the others reach the channel
without forbidding it. Each forbidding product is given with its rejection, each free range with
its level margin, the smallest rejection of a product reaching the channel in it ("none" where
none does), and the best free range is named: the largest level margin, then the largest margin
in MHz.

Options:
)";
    // Rows without a short name are indented to line up with "-h, " in the rows that have one.
    for (const OptionRow& row : Options) {
        std::string names
            = row.shortName.empty() ? "      --" : "  -" + std::string(row.shortName) + ", --";
        names += row.longName;
        if (!row.valueName.empty())
            names += " " + std::string(row.valueName);
        // Each column is padded to at least 24 characters, with two spaces guaranteed after it. "
        // --order N" (15 characters) pads to 24, while "      --signal-level DBM" (24 characters)
        // grows to 26.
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
  quirnax --products 10 10.1 --tone-level -10 --iip2 40 --iip3 20
      the levels of the products of two tones at -10 dBm into an amplifier
  quirnax --export chart.png 10 12 --scale 2
      write the window's picture at twice its size to chart.png
  quirnax --plan 100:130 144:146 --band 28:30 --order 5 --wanted "f2 - f1" --search f1
      the LOs from 100 to 130 MHz that keep a 2 m transverter's products out of its 28-30 MHz IF
  quirnax --plan 100:130 145 --band 28:30 --order 7 --wanted 1,-1 --spurs mixer.csv --threshold 70
      the LOs for 145 MHz up to order 7, where only the products that the mixer's spur table puts
      less than 70 dB below the IF forbid
  quirnax --plan-if 144:146 --if 1:140 --bandwidth 0.5 --order 5
      the IFs from 1 to 140 MHz of a 144-146 MHz receiver that no spurious response reaches

Exit status:
  0  done
  1  the inputs were refused (F1 not below F2), or the display, a file or standard output could
     not be written
  2  the command line was not understood
)";
    return text;
}

std::string VersionText()
{
    // Adjacent string literals concatenate, so QUIRNAX_VERSION must expand to a string literal.
    return "quirnax " QUIRNAX_VERSION "\n";
}

} // namespace command_line
