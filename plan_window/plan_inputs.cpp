#include "plan_window/plan_inputs.h"

#include "analysis/exact_numbers.h"

#include <optional>

namespace plan_window {

namespace {

using analysis::Fraction;
using analysis::Interval;

const std::string Missing = "Bitte eine Frequenz in MHz eingeben.";
const std::string NotAFrequency
    = "Keine Frequenz: 0 bis 1000000 MHz, höchstens 9 Nachkommastellen.";
const std::string NotAbove = "Muss über „von“ liegen.";
const std::string Below = "Darf nicht unter „von“ liegen.";

// Collects the hints while the fields are read one by one.
class Reader {
public:
    std::optional<Fraction> Frequency(const std::string& text, Field field)
    {
        if (text.find_first_not_of(' ') == std::string::npos)
            return Fault(field, Missing);
        const std::optional<Fraction> value = analysis::ReadExactFrequency(text);
        if (!value)
            return Fault(field, NotAFrequency);
        return value;
    }

    // A guard: an empty field is no guard.
    std::optional<Fraction> Guard(const std::string& text, Field field)
    {
        if (text.find_first_not_of(' ') == std::string::npos)
            return Fraction(0);
        return Frequency(text, field);
    }

    // A range whose "bis" lies above its "von", or with pointAllowed also at it.
    std::optional<Interval> Range(const RangeTexts& texts, Field from, Field to, bool pointAllowed)
    {
        const std::optional<Fraction> low = Frequency(texts.from, from);
        const std::optional<Fraction> high = Frequency(texts.to, to);
        if (!low || !high)
            return std::nullopt;
        if (*high < *low || (!pointAllowed && *high == *low)) {
            Fault(to, pointAllowed ? Below : NotAbove);
            return std::nullopt;
        }
        return Interval { *low, *high };
    }

    // A value, where "bis" is empty, or a range.
    std::optional<Interval> ValueOrRange(const RangeTexts& texts, Field from, Field to)
    {
        if (texts.to.find_first_not_of(' ') != std::string::npos)
            return Range(texts, from, to, true);
        const std::optional<Fraction> value = Frequency(texts.from, from);
        if (!value)
            return std::nullopt;
        return Interval { *value, *value };
    }

    std::vector<FieldHint> Hints() && { return std::move(hints_); }
    bool Failed() const { return !hints_.empty(); }

private:
    std::nullopt_t Fault(Field field, const std::string& hint)
    {
        hints_.push_back({ field, hint });
        return std::nullopt;
    }

    std::vector<FieldHint> hints_;
};

} // namespace

ReadQuestion ReadConverter(const ConverterTexts& texts)
{
    Reader reader;
    const bool searchF1 = texts.searched == analysis::SearchedInput::F1;
    const std::optional<Interval> f1 = searchF1
        ? reader.Range(texts.f1, Field::F1From, Field::F1To, false)
        : reader.ValueOrRange(texts.f1, Field::F1From, Field::F1To);
    const std::optional<Interval> f2 = searchF1
        ? reader.ValueOrRange(texts.f2, Field::F2From, Field::F2To)
        : reader.Range(texts.f2, Field::F2From, Field::F2To, false);
    const std::optional<Interval> channel
        = reader.Range(texts.channel, Field::ChannelFrom, Field::ChannelTo, true);
    const std::optional<Fraction> guard = reader.Guard(texts.guard, Field::ConverterGuard);
    if (reader.Failed())
        return std::move(reader).Hints();
    return analysis::ConverterQuestion { .f1 = *f1,
        .f2 = *f2,
        .searched = texts.searched,
        .channel = *channel,
        .guard = *guard,
        .order = texts.order,
        .wanted = texts.wanted };
}

ReadQuestion ReadReceiver(const ReceiverTexts& texts)
{
    Reader reader;
    const std::optional<Interval> band
        = reader.Range(texts.band, Field::BandFrom, Field::BandTo, false);
    const std::optional<Interval> ifRange
        = reader.Range(texts.ifRange, Field::IfFrom, Field::IfTo, false);
    const std::optional<Fraction> bandwidth = reader.Frequency(texts.bandwidth, Field::Bandwidth);
    const std::optional<Fraction> guard = reader.Guard(texts.guard, Field::ReceiverGuard);
    if (reader.Failed())
        return std::move(reader).Hints();
    return analysis::ReceiverIfQuestion { .band = *band,
        .ifRange = *ifRange,
        .bandwidth = *bandwidth,
        .guard = *guard,
        .order = texts.order,
        .lo = texts.lo };
}

} // namespace plan_window
