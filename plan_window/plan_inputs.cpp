/*
 * Describes each tab's fields as a table of rows, each pairing a field with the question member it
 * sets. Reads the tabs' texts, one per row in table order, into a converter or receiver question.
 * A Reading walks the rows once, dispatching on each field's reader; faults become German hints
 * keyed by field name, and any hint means the hints are returned instead of a question. The same
 * rows read or write the spur table and its reference level alone. Helpers turn wanted products to
 * and from "m,n;m,n" text and turn planner refusals into the names of the fields to mark.
 */
#include "plan_window/plan_inputs.h"

#include "analysis/exact_numbers.h"
#include "analysis/mixer_products.h"
#include "analysis/numbers.h"
#include "plan_window/spur_table_text.h"

#include <algorithm>
#include <charconv>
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

// The part of the question's levels that a field sets.
enum class LevelPart { Table, Reference, SignalLevel, Threshold, Signal };

// The question's member that a field sets.
template <class Question>
using Member = std::variant<Fraction Question::*, RangeEnd<Question>, int Question::*,
    SearchedInput Question::*, LoSide Question::*, decltype(ConverterQuestion::wanted) Question::*,
    LevelPart>;

// Each row's reader must match the kind of member it holds. The readers fetch the member with
// std::get, which throws std::bad_variant_access on a mismatch; for example, an Order row must
// hold an int member.
template <class Question> struct FieldRow {
    Field field;
    Member<Question> member;
};

// A choice's value is the enum cast to int and is cast back in SetChoice. A text that matches no
// key falls back to the first choice.
constexpr Choice SearchedChoices[] = {
    { "F1", "F1", static_cast<int>(SearchedInput::F1) },
    { "F2", "F2", static_cast<int>(SearchedInput::F2) },
};
// Automatic leaves the signal to the planner: the input that is not searched.
constexpr int AutomaticSignal = -1;
constexpr Choice SignalChoices[] = {
    { "automatisch", "automatisch", AutomaticSignal },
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
// Row order matters. "gesucht" comes first so that F1's and F2's "bis" know the searched input,
// and each "bis" directly follows its "von". The values handed to the readers are indexed by row,
// so they must come in the order FieldsOf gives.
const FieldRow<C> ConverterRows[] = {
    { { "gesucht", "Gesuchter Eingang", "Gesuchter Eingang",
          "Der Eingang, dessen freie Werte gesucht werden: F1 (meist der LO) oder F2 (die HF).",
          Reader::Choice, "F1", SearchedChoices },
        &C::searched },
    { { "f1Von", "LO (F1) in MHz", "F1 von (MHz)",
          "F1, meist der LO: unteres Ende in MHz, oder sein einziger Wert.", Reader::Frequency,
          "100" },
        From(&C::f1) },
    { { "f1Bis", nullptr, "F1 bis (MHz)",
          "F1: oberes Ende in MHz; leer, wo F1 ein einziger Wert ist.", Reader::SearchedAbove,
          "130" },
        To(&C::f1) },
    { { "f2Von", "HF (F2) in MHz", "F2 von (MHz)",
          "F2, meist die HF: unteres Ende in MHz, oder sein einziger Wert.", Reader::Frequency,
          "144" },
        From(&C::f2) },
    { { "f2Bis", nullptr, "F2 bis (MHz)",
          "F2: oberes Ende in MHz; leer, wo F2 ein einziger Wert ist.", Reader::SearchedAbove,
          "146" },
        To(&C::f2) },
    { { "kanalVon", "ZF-Kanal in MHz", "Nutzkanal von (MHz)",
          "Unteres Ende des ZF-Kanals in MHz, in den kein Störer fallen darf.", Reader::Frequency,
          "28" },
        From(&C::channel) },
    { { "kanalBis", nullptr, "Nutzkanal bis (MHz)", "Oberes Ende des ZF-Kanals in MHz.",
          Reader::NotBelow, "30" },
        To(&C::channel) },
    { { "umsetzerSchutz", "Schutzabstand in MHz", "Schutzabstand (MHz)",
          "Abstand in MHz, um den der ZF-Kanal zu beiden Seiten erweitert wird; leer: keiner.",
          Reader::Guard, "0", {}, "schutz" },
        &C::guard },
    { { "umsetzerOrdnung", "Ordnung", "Ordnung",
          "Höchste Ordnung |m| + |n| der geprüften Produkte m·f1 + n·f2, von 1 bis 25.",
          Reader::Order, "5", {}, "ordnung" },
        &C::order },
    { { "gewollt", "Erwünschte Produkte (nicht als Störer gezählt)", "Erwünschte Produkte",
          "Produkte, die in den ZF-Kanal fallen sollen, etwa f2 - f1; sie zählen nicht als "
          "Störer.",
          Reader::Products, "1,-1" },
        &C::wanted },
    { { "umsetzerSpurtabelle", "Spurtabelle", "Spurtabelle",
          "Unterdrückung jedes Produkts in dB unter dem Nutzprodukt: Zeilen die Oberwellen des "
          "Signals, Spalten die des LO; leer, wo unbekannt.",
          Reader::SpurGrid, "", {}, nullptr, LevelsGroup },
        LevelPart::Table },
    { { "umsetzerBezugspegel", "Bezugspegel in dBm", "Bezugspegel (dBm)",
          "Signalpegel in dBm, bei dem die Tabelle gemessen wurde; leer, wo unbekannt.",
          Reader::Decibels, "", {}, nullptr, LevelsGroup },
        LevelPart::Reference },
    { { "umsetzerSignalpegel", "Signalpegel in dBm", "Signalpegel (dBm)",
          "Pegel des Signals in dBm; ein stärkeres Signal hebt seine Oberwellen-Produkte. Leer: "
          "der Bezugspegel der Tabelle.",
          Reader::Decibels, "", {}, nullptr, LevelsGroup },
        LevelPart::SignalLevel },
    { { "umsetzerSchwelle", "Schwelle in dB", "Schwelle (dB)",
          "Ein Produkt sperrt, wenn seine Unterdrückung in dB unter der Schwelle liegt oder "
          "unbekannt ist. Leer: jedes Produkt sperrt.",
          Reader::Decibels, "", {}, nullptr, LevelsGroup },
        LevelPart::Threshold },
    { { "signalEingang", "Signal", "Signal-Eingang",
          "Welcher Eingang das Signal ist, dessen Oberwelle die Zeile der Tabelle wählt; die des "
          "anderen wählt die Spalte. Automatisch: der Eingang, der nicht gesucht wird.",
          Reader::Choice, "automatisch", SignalChoices, nullptr, LevelsGroup },
        LevelPart::Signal },
};

using R = ReceiverIfQuestion;
// The band and the ZF search range use Above, so their "bis" must be given and must lie strictly
// over "von"; this table has no signal choice row.
const FieldRow<R> ReceiverRows[] = {
    { { "bandVon", "Empfangsband (HF) in MHz", "Band von (MHz)",
          "Unteres Ende des Empfangsbands (HF) in MHz.", Reader::Frequency, "144" },
        From(&R::band) },
    { { "bandBis", nullptr, "Band bis (MHz)", "Oberes Ende des Empfangsbands (HF) in MHz.",
          Reader::Above, "146" },
        To(&R::band) },
    { { "zfVon", "ZF-Suchbereich in MHz", "ZF von (MHz)",
          "Unteres Ende des Bereichs in MHz, in dem die ZF gesucht wird.", Reader::Frequency, "1" },
        From(&R::ifRange) },
    { { "zfBis", nullptr, "ZF bis (MHz)",
          "Oberes Ende des Bereichs in MHz, in dem die ZF gesucht wird.", Reader::Above, "140" },
        To(&R::ifRange) },
    { { "bandbreite", "ZF-Bandbreite in MHz", "Bandbreite (MHz)",
          "Breite des ZF-Durchlasses in MHz, um die ZF herum.", Reader::Frequency, "0.5" },
        &R::bandwidth },
    { { "empfaengerSchutz", "Schutzabstand in MHz", "Schutzabstand (MHz)",
          "Abstand in MHz, um den der ZF-Durchlass zu beiden Seiten erweitert wird; leer: "
          "keiner.",
          Reader::Guard, "0", {}, "schutz" },
        &R::guard },
    { { "empfaengerOrdnung", "Ordnung", "Ordnung",
          "Höchste Ordnung |m| + |n| der geprüften Produkte m·HF + n·LO, von 1 bis 25.",
          Reader::Order, "5", {}, "ordnung" },
        &R::order },
    { { "loLage", "Lage des LO", "Lage des LO",
          "Ob der LO über oder unter der Empfangsfrequenz liegt.", Reader::Choice, "oberhalb",
          LoChoices, "lo" },
        &R::lo },
    { { "empfaengerSpurtabelle", "Spurtabelle", "Spurtabelle",
          "Unterdrückung jedes Produkts in dB unter dem Nutzprodukt: Zeilen die Oberwellen der "
          "HF, Spalten die des LO; leer, wo unbekannt.",
          Reader::SpurGrid, "", {}, nullptr, LevelsGroup },
        LevelPart::Table },
    { { "empfaengerBezugspegel", "Bezugspegel in dBm", "Bezugspegel (dBm)",
          "HF-Pegel in dBm, bei dem die Tabelle gemessen wurde; leer, wo unbekannt.",
          Reader::Decibels, "", {}, nullptr, LevelsGroup },
        LevelPart::Reference },
    { { "empfaengerSignalpegel", "Signalpegel in dBm", "Signalpegel (dBm)",
          "Pegel des Empfangssignals in dBm; ein stärkeres Signal hebt seine "
          "Oberwellen-Produkte. Leer: der Bezugspegel der Tabelle.",
          Reader::Decibels, "", {}, nullptr, LevelsGroup },
        LevelPart::SignalLevel },
    { { "empfaengerSchwelle", "Schwelle in dB", "Schwelle (dB)",
          "Ein Produkt sperrt, wenn seine Unterdrückung in dB unter der Schwelle liegt oder "
          "unbekannt ist. Leer: jedes Produkt sperrt.",
          Reader::Decibels, "", {}, nullptr, LevelsGroup },
        LevelPart::Threshold },
};

const std::string Missing = "Bitte eine Frequenz in MHz eingeben.";
const std::string NotAFrequency = "Keine Frequenz in MHz (0 bis 1000000).";
const std::string TooPrecise = "Höchstens 9 Nachkommastellen.";
const std::string Negative = "Darf nicht unter 0 MHz liegen.";
const std::string NotAbove = "Muss über dem Wert vor „bis“ liegen.";
const std::string Below = "Darf nicht unter dem Wert vor „bis“ liegen.";
const std::string NotAnOrder = "Eine Ordnung von 1 bis 25.";
const std::string NotALevel = "Keine Zahl; leer lassen, wo keine gilt.";
const std::string NoReference = "Braucht den Bezugspegel der Spurtabelle.";

// Only spaces count as blank: an empty string is blank, while a tab is not.
bool Blank(const std::string& text)
{
    return text.find_first_not_of(' ') == std::string::npos;
}

// Which rule a text that is no frequency breaks.
const std::string& WhyNotAFrequency(const std::string& text)
{
    // Callers pass non-blank text only, so start is a valid index. For example, with "  -5" the
    // rest "5" reads as a frequency, giving the Negative hint rather than the general one.
    const std::size_t start = text.find_first_not_of(' ');
    if (text[start] == '-' && analysis::ReadExactFrequency(text.substr(start + 1)))
        return Negative;
    const std::size_t point = text.find_first_of(".,");
    if (point != std::string::npos) {
        // Counts the digits right after the first '.' or ','; "1.1234567890" has 10 and gets
        // TooPrecise.
        const std::size_t digits = text.find_first_not_of("0123456789", point + 1);
        if ((digits == std::string::npos ? text.size() : digits) - point - 1 > 9)
            return TooPrecise;
    }
    return NotAFrequency;
}

std::optional<int> Order(const std::string& text)
{
    int order = 0;
    const char* end = text.data() + text.size();
    // from_chars accepts no spaces and no '+', so "5 " and "+5" fail the end check. Empty text
    // passes the end check with order still 0, and an overflowing number also leaves order at 0;
    // both then fail the range check, as "-3" does.
    if (std::from_chars(text.data(), end, order).ptr != end || order < 1
        || order > analysis::HighestOrder)
        return std::nullopt;
    return order;
}

// Whether the range is the input that the converter's question searches.
template <class Question> bool Searched(const Question& question, Interval Question::*range)
{
    // Only the converter question has a searched input; for the receiver every range counts as not
    // searched.
    if constexpr (std::is_same_v<Question, ConverterQuestion>)
        return range == (question.searched == SearchedInput::F1 ? &C::f1 : &C::f2);
    return false;
}

// Reads the fields in the table's order, so that a range's "bis" meets its "von" read, and F1's
// and F2's the searched input chosen.
template <class Question> class Reading {
public:
    // The table alone: its grid and its reference level.
    std::optional<analysis::SpurTable> ReadTable(
        std::span<const FieldRow<Question>> rows, const std::vector<std::string>& values)
    {
        // Only the table and reference rows are read, so faults in other fields do not stop the
        // table from being taken.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto* part = std::get_if<LevelPart>(&rows[i].member);
            if (part && (*part == LevelPart::Table || *part == LevelPart::Reference))
                ReadField(rows[i].field, rows[i].member, values[i]);
        }
        // A grid with no cells in its first row gives no table, even without faults.
        if (!hints_.empty() || !table_)
            return std::nullopt;
        return levels_.table;
    }

    std::variant<analysis::PlanQuestion, std::vector<FieldHint>> Read(
        std::span<const FieldRow<Question>> rows, const std::vector<std::string>& values)
    {
        // Every row is read even after a fault, so all faulty fields get their hints in one pass.
        for (std::size_t i = 0; i < rows.size(); ++i)
            ReadField(rows[i].field, rows[i].member, values[i]);
        // Levels apply with a table only; a signal level is measured against its reference.
        if (table_) {
            // signalLevelField_ is set whenever the signal-level row is read, and that row is the
            // only place signalLevelDbm is set, so the pointer is non-null here.
            if (levels_.signalLevelDbm && !levels_.table.referenceDbm)
                Fault(*signalLevelField_, NoReference);
            // Without a table, the levels typed are dropped, the threshold and the signal choice
            // included.
            question_.levels = levels_;
        }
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
            // The searched input must be a true range, so its "bis" must be given and lie above
            // "von". The other input may leave "bis" empty or equal to "von" to be a single value:
            // F2 144 with an empty "bis" becomes 144 to 144.
            return ReadTo(field, member, text, !searched, !searched);
        }
        case Reader::Order:
            // For example, "0", or a number above the highest order, gets NotAnOrder.
            if (const std::optional<int> order = Order(text))
                question_.*std::get<int Question::*>(member) = *order;
            else
                Fault(field, NotAnOrder);
            return;
        case Reader::Choice:
            return SetChoice(field, member, text);
        case Reader::Products:
            // Products never fault: pairs that do not read are dropped by ProductsOf.
            question_.*std::get<decltype(ConverterQuestion::wanted) Question::*>(member)
                = ProductsOf(text);
            return;
        case Reader::SpurGrid:
            return ReadGrid(field, text);
        case Reader::Decibels:
            return ReadLevel(field, std::get<LevelPart>(member), text);
        }
    }

    void ReadGrid(const Field& field, const std::string& text)
    {
        const GridCells cells = GridCellsOf(text);
        const auto read = ReadCells(cells);
        // Only the first bad cell is reported, as "Signal <row>, LO <column>: <fault>" on the grid
        // field.
        if (const auto* bad = std::get_if<std::vector<BadCell>>(&read)) {
            const BadCell& first = bad->front();
            Fault(field,
                "Signal " + std::to_string(first.row) + ", LO " + std::to_string(first.column)
                    + ": " + first.fault);
            return;
        }
        levels_.table.rejections = std::get<0>(read);
        table_ = !cells.empty() && !cells.front().empty();
    }

    void ReadLevel(const Field& field, LevelPart part, const std::string& text)
    {
        // The field is remembered so that Read can attach the NoReference hint to it.
        if (part == LevelPart::SignalLevel)
            signalLevelField_ = &field;
        std::optional<double> level;
        // A blank level stays empty, meaning no reference, no signal level or no threshold.
        if (!Blank(text)) {
            level = analysis::ReadNumber(text);
            if (!level) {
                Fault(field, NotALevel);
                return;
            }
        }
        switch (part) {
        case LevelPart::Reference:
            levels_.table.referenceDbm = level;
            break;
        case LevelPart::SignalLevel:
            levels_.signalLevelDbm = level;
            break;
        case LevelPart::Threshold:
            levels_.thresholdDb = level;
            break;
        // The table and signal parts come through other readers, not this one.
        default:
            break;
        }
    }

    std::optional<Fraction> Frequency(const Field& field, const std::string& text)
    {
        // Fault returns std::nullopt, so each failure both records its hint and yields the empty
        // result.
        if (Blank(text))
            return Fault(field, Missing);
        const std::optional<Fraction> value = analysis::ReadExactFrequency(text);
        if (!value)
            return Fault(field, WhyNotAFrequency(text));
        return value;
    }

    // A range's "bis": above its "von", or with pointAllowed also at it; with emptyAllowed an
    // empty field makes the range the one value of "von".
    void ReadTo(const Field& field, const Member<Question>& member, const std::string& text,
        bool pointAllowed, bool emptyAllowed)
    {
        const RangeEnd<Question> end = std::get<RangeEnd<Question>>(member);
        Interval& range = question_.*end.range;
        // A blank "bis" copies "von" even when "von" failed; in that case a hint is already
        // queued.
        if (emptyAllowed && Blank(text)) {
            range.high = range.low;
            return;
        }
        const std::optional<Fraction> high = Frequency(field, text);
        // When "von" did not read, the "bis" text is still checked for form but not compared, so a
        // bad "von" does not also raise a hint on "bis".
        if (!high || !fromRead_)
            return;
        // Channel 30 to 28 gives Below, band 144 to 144 (points not allowed) gives NotAbove, and
        // channel 28 to 28 is taken.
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
        // The kind of member the row holds picks the target: the searched input, the level signal
        // (where AutomaticSignal means none), or otherwise the LO side.
        if (const auto* searched = std::get_if<SearchedInput Question::*>(&member))
            question_.*(*searched) = static_cast<SearchedInput>(value);
        else if (std::holds_alternative<LevelPart>(member))
            levels_.signal = value == AutomaticSignal
                ? std::nullopt
                : std::optional(static_cast<SearchedInput>(value));
        else
            question_.*std::get<LoSide Question::*>(member) = static_cast<LoSide>(value);
    }

    std::nullopt_t Fault(const Field& field, const std::string& hint)
    {
        hints_.push_back({ field.name, hint });
        return std::nullopt;
    }

    // The question starts default-built. Fields that fault keep their default, which never leaves
    // the Reading, since any hint replaces the question.
    Question question_;
    std::vector<FieldHint> hints_;
    // Whether the last "von" read; the "bis" row that follows it consumes this.
    bool fromRead_ = false;
    analysis::PlanLevels levels_;
    bool table_ = false; // the grid has cells
    const Field* signalLevelField_ = nullptr;
};

template <class Question> std::vector<Field> FieldsIn(std::span<const FieldRow<Question>> rows)
{
    std::vector<Field> fields;
    for (const FieldRow<Question>& row : rows)
        fields.push_back(row.field);
    return fields;
}

// Writes the table's grid and reference as text into their rows' values and leaves every other
// value as given; an absent reference gives an empty field.
template <class Question>
std::vector<std::string> PutTable(std::span<const FieldRow<Question>> rows,
    std::vector<std::string> values, const analysis::SpurTable& table)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto* part = std::get_if<LevelPart>(&rows[i].member);
        if (part && *part == LevelPart::Table)
            values[i] = GridText(CellsOf(table));
        else if (part && *part == LevelPart::Reference)
            values[i] = table.referenceDbm ? DecibelText(*table.referenceDbm) : std::string();
    }
    return values;
}

} // namespace

std::vector<Field> FieldsOf(Tab tab)
{
    return tab == Tab::Receiver ? FieldsIn<R>(ReceiverRows) : FieldsIn<C>(ConverterRows);
}

std::string ProductsText(const std::vector<analysis::MixerProduct>& products)
{
    std::string text;
    // For example, {1,-1} and {2,-1} give "1,-1;2,-1", and no products give "".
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
    // The "<=" also visits the piece after a trailing ';', and the whole text when it is empty; an
    // empty piece has no comma and is skipped.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string_view pair(text.data() + start, end - start);
        const std::size_t comma = pair.find(',');
        int m = 0;
        int n = 0;
        // Each piece must be exactly two integers around a comma, with no spaces. In "1,-1; 2,-1"
        // the second piece starts with a space, from_chars stops at once, and that pair is
        // dropped.
        if (comma != std::string_view::npos
            && std::from_chars(pair.data(), pair.data() + comma, m).ptr == pair.data() + comma
            && std::from_chars(pair.data() + comma + 1, pair.data() + pair.size(), n).ptr
                == pair.data() + pair.size())
            products.push_back(analysis::ListedPair({ m, n }));
        start = end + 1;
    }
    return products;
}

std::vector<std::string> FieldsAtFault(analysis::PlanRefusal refusal)
{
    using analysis::PlanRefusal;
    // Names the fields to mark for each refusal listed here; any other refusal marks none. The
    // signal-level case names both tabs' fields, so one list serves either tab.
    switch (refusal) {
    case PlanRefusal::F1NotBelowF2:
        return { "f1Von", "f1Bis", "f2Von", "f2Bis" };
    case PlanRefusal::BandwidthWiderThanBand:
        return { "bandVon", "bandBis", "bandbreite" };
    case PlanRefusal::IfReachesZero:
        return { "zfVon", "bandbreite", "empfaengerSchutz" };
    case PlanRefusal::LowLoNotAboveZero:
        return { "bandVon", "zfBis", "loLage" };
    case PlanRefusal::SignalLevelWithoutReference:
        return { "umsetzerSignalpegel", "umsetzerBezugspegel", "empfaengerSignalpegel",
            "empfaengerBezugspegel" };
    case PlanRefusal::InvalidSignal:
        return { "signalEingang" };
    default:
        return {};
    }
}

std::variant<analysis::PlanQuestion, std::vector<FieldHint>> ReadQuestion(
    Tab tab, const std::vector<std::string>& values)
{
    // Each call uses a fresh Reading, so nothing from an earlier read carries over.
    if (tab == Tab::Receiver)
        return Reading<R>().Read(ReceiverRows, values);
    return Reading<C>().Read(ConverterRows, values);
}

std::optional<analysis::SpurTable> SpurTableOf(Tab tab, const std::vector<std::string>& values)
{
    if (tab == Tab::Receiver)
        return Reading<R>().ReadTable(ReceiverRows, values);
    return Reading<C>().ReadTable(ConverterRows, values);
}

std::vector<std::string> WithSpurTable(
    Tab tab, std::vector<std::string> values, const analysis::SpurTable& table)
{
    if (tab == Tab::Receiver)
        return PutTable<R>(ReceiverRows, std::move(values), table);
    return PutTable<C>(ConverterRows, std::move(values), table);
}

} // namespace plan_window
