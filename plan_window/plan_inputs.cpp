#include "plan_window/plan_inputs.h"

#include "analysis/exact_numbers.h"
#include "analysis/mixer_products.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace plan_window {

namespace {

using analysis::ConverterQuestion;
using analysis::Fraction;
using analysis::Interval;
using analysis::LoSide;
using analysis::ReceiverIfQuestion;
using analysis::SearchedInput;

// An end of one of the question's ranges.
template <class Question> struct RangeEnd {
    Interval Question::*range;
    bool high;
};
template <class Question> constexpr RangeEnd<Question> From(Interval Question::*range)
{
    return { range, false };
}
template <class Question> constexpr RangeEnd<Question> To(Interval Question::*range)
{
    return { range, true };
}

// The question's member that a field sets.
template <class Question>
using Member = std::variant<Fraction Question::*, RangeEnd<Question>, int Question::*,
    SearchedInput Question::*, LoSide Question::*, decltype(ConverterQuestion::wanted) Question::*>;

template <class Question> struct FieldRow {
    Field field;
    Member<Question> member;
};

constexpr Choice SearchedChoices[] = {
    { "F1", "F1", static_cast<int>(SearchedInput::F1) },
    { "F2", "F2", static_cast<int>(SearchedInput::F2) },
};
constexpr Choice LoChoices[] = {
    { "oberhalb: LO = Empfang + ZF", "oberhalb", static_cast<int>(LoSide::High) },
    { "unterhalb: LO = Empfang − ZF", "unterhalb", static_cast<int>(LoSide::Low) },
};

// The first-start values are the planner's worked examples: the transverter and the 2 m
// receiver.
using C = ConverterQuestion;
const FieldRow<C> ConverterRows[] = {
    { { "gesucht", "Gesuchter Eingang", "Gesuchter Eingang", Reader::Choice, "F1",
          SearchedChoices },
        &C::searched },
    { { "f1Von", "F1 (MHz)", "F1 von (MHz)", Reader::Frequency, "100" }, From(&C::f1) },
    { { "f1Bis", nullptr, "F1 bis (MHz)", Reader::SearchedAbove, "130" }, To(&C::f1) },
    { { "f2Von", "F2 (MHz)", "F2 von (MHz)", Reader::Frequency, "144" }, From(&C::f2) },
    { { "f2Bis", nullptr, "F2 bis (MHz)", Reader::SearchedAbove, "146" }, To(&C::f2) },
    { { "kanalVon", "Nutzkanal (MHz)", "Nutzkanal von (MHz)", Reader::Frequency, "28" },
        From(&C::channel) },
    { { "kanalBis", nullptr, "Nutzkanal bis (MHz)", Reader::NotBelow, "30" }, To(&C::channel) },
    { { "umsetzerSchutz", "Schutzabstand (MHz)", "Schutzabstand (MHz)", Reader::Guard, "0", {},
          "schutz" },
        &C::guard },
    { { "umsetzerOrdnung", "Ordnung", "Ordnung", Reader::Order, "5", {}, "ordnung" }, &C::order },
    { { "gewollt", "Gewollte Produkte (nicht geprüft)", "Gewollte Produkte", Reader::Products,
          "1,-1" },
        &C::wanted },
};

using R = ReceiverIfQuestion;
const FieldRow<R> ReceiverRows[] = {
    { { "bandVon", "Empfangsband (MHz)", "Band von (MHz)", Reader::Frequency, "144" },
        From(&R::band) },
    { { "bandBis", nullptr, "Band bis (MHz)", Reader::Above, "146" }, To(&R::band) },
    { { "zfVon", "ZF-Suchbereich (MHz)", "ZF von (MHz)", Reader::Frequency, "1" },
        From(&R::ifRange) },
    { { "zfBis", nullptr, "ZF bis (MHz)", Reader::Above, "140" }, To(&R::ifRange) },
    { { "bandbreite", "Bandbreite (MHz)", "Bandbreite (MHz)", Reader::Frequency, "0.5" },
        &R::bandwidth },
    { { "empfaengerSchutz", "Schutzabstand (MHz)", "Schutzabstand (MHz)", Reader::Guard, "0", {},
          "schutz" },
        &R::guard },
    { { "empfaengerOrdnung", "Ordnung", "Ordnung", Reader::Order, "5", {}, "ordnung" }, &R::order },
    { { "loLage", "Lage des LO", "Lage des LO", Reader::Choice, "oberhalb", LoChoices, "lo" },
        &R::lo },
};

const std::string Missing = "Bitte eine Frequenz in MHz eingeben.";
const std::string NotAFrequency
    = "Keine Frequenz: 0 bis 1000000 MHz, höchstens 9 Nachkommastellen.";
const std::string NotAbove = "Muss über „von“ liegen.";
const std::string Below = "Darf nicht unter „von“ liegen.";

bool Blank(const std::string& text)
{
    return text.find_first_not_of(' ') == std::string::npos;
}

// Whether the range is the input that the converter's question searches.
template <class Question> bool Searched(const Question& question, Interval Question::*range)
{
    if constexpr (std::is_same_v<Question, ConverterQuestion>)
        return range == (question.searched == SearchedInput::F1 ? &C::f1 : &C::f2);
    return false;
}

// Reads the fields in the table's order, so that a range's "bis" meets its "von" read, and F1's
// and F2's the searched input chosen.
template <class Question> class Reading {
public:
    std::variant<analysis::PlanQuestion, std::vector<FieldHint>> Read(
        std::span<const FieldRow<Question>> rows, const std::vector<std::string>& values)
    {
        for (std::size_t i = 0; i < rows.size(); ++i)
            ReadField(rows[i].field, rows[i].member, values[i]);
        if (!hints_.empty())
            return std::move(hints_);
        return analysis::PlanQuestion(question_);
    }

private:
    void ReadField(const Field& field, const Member<Question>& member, const std::string& text)
    {
        switch (field.reader) {
        case Reader::Frequency:
            return Set(member, Frequency(field, text));
        case Reader::Guard:
            return Set(member, Blank(text) ? Fraction(0) : Frequency(field, text));
        case Reader::Above:
            return ReadTo(field, member, text, false, false);
        case Reader::NotBelow:
            return ReadTo(field, member, text, true, false);
        case Reader::ValueOrRange:
            return ReadTo(field, member, text, true, true);
        case Reader::SearchedAbove: {
            const bool searched = Searched(question_, std::get<RangeEnd<Question>>(member).range);
            return ReadTo(field, member, text, !searched, !searched);
        }
        case Reader::Order:
            question_.*std::get<int Question::*>(member) = std::atoi(text.c_str());
            return;
        case Reader::Choice:
            return SetChoice(field, member, text);
        case Reader::Products:
            question_.*std::get<decltype(ConverterQuestion::wanted) Question::*>(member)
                = ProductsOf(text);
            return;
        }
    }

    std::optional<Fraction> Frequency(const Field& field, const std::string& text)
    {
        if (Blank(text))
            return Fault(field, Missing);
        const std::optional<Fraction> value = analysis::ReadExactFrequency(text);
        if (!value)
            return Fault(field, NotAFrequency);
        return value;
    }

    // A range's "bis": above its "von", or with pointAllowed also at it; with emptyAllowed an
    // empty field makes the range the one value of "von".
    void ReadTo(const Field& field, const Member<Question>& member, const std::string& text,
        bool pointAllowed, bool emptyAllowed)
    {
        const RangeEnd<Question> end = std::get<RangeEnd<Question>>(member);
        Interval& range = question_.*end.range;
        if (emptyAllowed && Blank(text)) {
            range.high = range.low;
            return;
        }
        const std::optional<Fraction> high = Frequency(field, text);
        if (!high || !fromRead_)
            return;
        if (*high < range.low || (!pointAllowed && *high == range.low)) {
            Fault(field, pointAllowed ? Below : NotAbove);
            return;
        }
        range.high = *high;
    }

    void Set(const Member<Question>& member, std::optional<Fraction> value)
    {
        if (const auto* end = std::get_if<RangeEnd<Question>>(&member)) {
            // Only a "von" is read here; its "bis" is read by ReadTo.
            fromRead_ = value.has_value();
            if (value)
                (question_.*end->range).low = *value;
        } else if (value) {
            question_.*std::get<Fraction Question::*>(member) = *value;
        }
    }

    void SetChoice(const Field& field, const Member<Question>& member, const std::string& text)
    {
        const auto chosen = std::ranges::find_if(
            field.choices, [&](const Choice& choice) { return choice.key == text; });
        const int value
            = chosen == field.choices.end() ? field.choices.front().value : chosen->value;
        if (const auto* searched = std::get_if<SearchedInput Question::*>(&member))
            question_.*(*searched) = static_cast<SearchedInput>(value);
        else
            question_.*std::get<LoSide Question::*>(member) = static_cast<LoSide>(value);
    }

    std::nullopt_t Fault(const Field& field, const std::string& hint)
    {
        hints_.push_back({ field.name, hint });
        return std::nullopt;
    }

    Question question_;
    std::vector<FieldHint> hints_;
    bool fromRead_ = false;
};

template <class Question> std::vector<Field> FieldsIn(std::span<const FieldRow<Question>> rows)
{
    std::vector<Field> fields;
    for (const FieldRow<Question>& row : rows)
        fields.push_back(row.field);
    return fields;
}

} // namespace

std::vector<Field> FieldsOf(Tab tab)
{
    return tab == Tab::Receiver ? FieldsIn<R>(ReceiverRows) : FieldsIn<C>(ConverterRows);
}

std::string ProductsText(const std::vector<analysis::MixerProduct>& products)
{
    std::string text;
    for (const analysis::MixerProduct& product : products) {
        if (!text.empty())
            text += ';';
        text += std::to_string(product.m) + ',' + std::to_string(product.n);
    }
    return text;
}

std::vector<analysis::MixerProduct> ProductsOf(const std::string& text)
{
    std::vector<analysis::MixerProduct> products;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string_view pair(text.data() + start, end - start);
        const std::size_t comma = pair.find(',');
        int m = 0;
        int n = 0;
        if (comma != std::string_view::npos
            && std::from_chars(pair.data(), pair.data() + comma, m).ptr == pair.data() + comma
            && std::from_chars(pair.data() + comma + 1, pair.data() + pair.size(), n).ptr
                == pair.data() + pair.size())
            products.push_back(analysis::ListedPair({ m, n }));
        start = end + 1;
    }
    return products;
}

std::variant<analysis::PlanQuestion, std::vector<FieldHint>> ReadQuestion(
    Tab tab, const std::vector<std::string>& values)
{
    if (tab == Tab::Receiver)
        return Reading<R>().Read(ReceiverRows, values);
    return Reading<C>().Read(ConverterRows, values);
}

} // namespace plan_window
