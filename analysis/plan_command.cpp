#include "analysis/plan_command.h"

#include "analysis/exact_numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <iterator>
#include <variant>

namespace analysis {

namespace {

// The frequency as typed: the shortest decimal that is exactly it, "0.5", "144".
std::string Decimal(const Fraction& value)
{
    const Fraction steps = value * PlanStepsPerMhz;
    if (steps.Denominator() != 1 || steps.Numerator() < 0)
        return FractionText(value);
    const auto whole = static_cast<long long>(steps.Numerator() / PlanStepsPerMhz);
    auto part = static_cast<long long>(steps.Numerator() % PlanStepsPerMhz);
    std::string text = std::to_string(whole);
    if (part == 0)
        return text;
    std::string decimals(PlanDecimals, '0');
    for (int i = PlanDecimals - 1; i >= 0; --i, part /= 10)
        decimals[static_cast<std::size_t>(i)] = static_cast<char>('0' + part % 10);
    return text + "." + decimals.substr(0, decimals.find_last_not_of('0') + 1);
}

std::string Range(const Interval& range)
{
    if (range.low == range.high)
        return Decimal(range.low);
    return Decimal(range.low) + ":" + Decimal(range.high);
}

std::string Common(const Fraction& guard, int order)
{
    std::string text = " --order " + std::to_string(order);
    if (guard != Fraction {})
        text += " --guard " + Decimal(guard);
    return text;
}

// A level as short as it reads back: "70", "-2.5".
std::string Decibels(double value)
{
    char text[32];
    return std::string(text, std::to_chars(std::begin(text), std::end(text), value).ptr);
}

// A file named as a shell takes it: quoted where it holds anything but plain characters.
std::string FileArgument(const std::string& file)
{
    const bool plain = !file.empty() && std::all_of(file.begin(), file.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("/._-+,:@%", c);
    });
    if (plain)
        return file;
    std::string quoted = "'";
    for (char c : file)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The levels' options; a table that comes from no file is named FILE, as the usage names it.
std::string LevelOptions(const std::optional<PlanLevels>& levels, bool converter)
{
    if (!levels)
        return {};
    std::string text
        = " --spurs " + (levels->tableFile.empty() ? "FILE" : FileArgument(levels->tableFile));
    if (converter && levels->signal)
        text += *levels->signal == SearchedInput::F1 ? " --signal f1" : " --signal f2";
    if (levels->signalLevelDbm)
        text += " --signal-level " + Decibels(*levels->signalLevelDbm);
    if (levels->thresholdDb)
        text += " --threshold " + Decibels(*levels->thresholdDb);
    return text;
}

std::string Options(const ConverterQuestion& question)
{
    std::string text = "--plan " + Range(question.f1) + " " + Range(question.f2) + " --band "
        + Range(question.channel) + Common(question.guard, question.order);
    // A pair and its negative are one product, written the way round that is positive, as the
    // reports write it.
    for (const MixerProduct& product : question.wanted) {
        const MixerProduct positive = PositivePair(product);
        text += " --wanted \"" + ProductNotation(positive.m, positive.n) + "\"";
    }
    if (question.f1.low < question.f1.high && question.f2.low < question.f2.high)
        text += question.searched == SearchedInput::F1 ? " --search f1" : " --search f2";
    return text + LevelOptions(question.levels, true);
}

std::string Options(const ReceiverIfQuestion& question)
{
    return "--plan-if " + Range(question.band) + " --if " + Range(question.ifRange)
        + " --bandwidth " + Decimal(question.bandwidth) + Common(question.guard, question.order)
        + (question.lo == LoSide::High ? " --lo high" : " --lo low")
        + LevelOptions(question.levels, false);
}

} // namespace

std::string PlanCommandLine(const PlanQuestion& question)
{
    return "quirnax " + std::visit([](const auto& asked) { return Options(asked); }, question);
}

} // namespace analysis
