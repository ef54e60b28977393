/*
 * Renders the planner's answer to the invocation's question as aligned text, CSV or JSON.
 * PlanReport asks the analysis for a plan and passes back its refusal unchanged; otherwise it
 * gathers everything the writers need into one Answer. That Answer holds a proposed value for each
 * free range and, when the question carries levels, each free range's level margin and the best
 * free range. Text, Csv and Json only read that Answer, and its proposals and levels are indexed
 * in step with plan.free. Every product and input is named through the command-line naming.
 */
#include "command_line/plan_report.h"

#include "analysis/exact_numbers.h"
#include "analysis/level_margin.h"
#include "analysis/mixer_products.h"
#include "analysis/numbers.h"
#include "analysis/plan_margin.h"
#include "command_line/report_format.h"
#include "plan_window/plan_names.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace command_line {

namespace {

using analysis::Fraction;
using analysis::Rounding;
using analysis::SixDecimals;

// The naming handed to NamesOf and PlanProductNotation, so the searched input and every product
// expression are spelled as on the command line.
constexpr const analysis::PlanNaming& Names = plan_window::CommandLineNames;

// What the formats write: the plan with each free range's proposed value, and where the question
// has a spur table, each free range's level margin and the best free range.
struct Answer {
    // A reference into the variant that PlanReport holds, so an Answer must not outlive that call.
    const analysis::Plan& plan;
    // One proposal for each entry of plan.free, in the same order; the writers index both with the
    // same i.
    std::vector<analysis::Proposal> proposals;
    analysis::Searched searched;
    bool rated = false;
    // Filled only when rated, again one entry for each free range in plan.free order.
    std::vector<analysis::LevelMargin> levels {}; // where rated, by free range
    std::optional<std::size_t> best {}; // where rated
};

// dB to at most two decimals: "62", "61.5".
std::string DecibelText(double value)
{
    // The fixed text loses its trailing zeros and then a bare point, so "61.50" becomes "61.5" and
    // "62.00" becomes "62". The point stops the trim, so "60.00" keeps its integer zero as "60". A
    // value that rounds to "-0.00" ends as "-0" and is written as "0".
    std::string text = Trimmed(analysis::FormatFixed(value, 0, 2));
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string RejectionText(const std::optional<double>& rejection)
{
    // Used inside product texts, where a missing rejection reads "rejection unknown" instead of a
    // bare number.
    return rejection ? DecibelText(*rejection) + " dB" : "rejection unknown";
}

// "75", "none" where no product reaches the channel in the range.
std::string LevelMarginText(const analysis::LevelMargin& margin)
{
    // Three outcomes: "none" when no product reaches the channel, "unknown" when one does but its
    // rejection is missing, otherwise the dB number without its unit.
    if (!margin.reached)
        return "none";
    return margin.rejectionDb ? DecibelText(*margin.rejectionDb) : "unknown";
}

std::string Expression(
    const analysis::ForbiddingProduct& product, const analysis::Searched& searched)
{
    return analysis::PlanProductNotation(
        product, analysis::NamesOf(Names, searched.input), searched.lo);
}

// "3*f1 - 2*f2 (order 5)", "rf - lo (order 2, image)"; with its rejection where rated:
// "3*f1 - 2*f2 (order 5, 62 dB)".
std::string ProductText(
    const analysis::ForbiddingProduct& product, const analysis::Searched& searched, bool rated)
{
    // Builds the expression, then the order, an ", image" flag and, only when rated, the
    // rejection, all inside one pair of parentheses.
    return Expression(product, searched) + " (order " + std::to_string(product.order)
        + (product.image ? ", image" : "")
        + (rated ? ", " + RejectionText(product.rejectionDb) : "") + ")";
}

std::string ProductsText(const std::vector<analysis::ForbiddingProduct>& products,
    const Answer& answer, std::string_view separator)
{
    std::string text;
    for (const analysis::ForbiddingProduct& product : products) {
        // The separator goes only between products, so a single product has none and an empty list
        // gives "".
        if (!text.empty())
            text += separator;
        text += ProductText(product, answer.searched, answer.rated);
    }
    return text;
}

// The margin to six decimals and the nearest product, or "-" twice where no product is left. The
// margin looks at the products' places only, so the nearest has no rejection.
std::pair<std::string, std::string> MarginTexts(
    const analysis::Proposal& proposal, const Answer& answer, std::string none)
{
    // Text passes "-" and Csv passes "", so a free range with no product left shows dashes in the
    // table and empty fields in CSV.
    if (!proposal.margin)
        return { none, none };
    return { SixDecimals(proposal.margin->mhz, Rounding::Nearest),
        ProductText(proposal.margin->nearest, answer.searched, false) };
}

// Picks the singular only for exactly 1, giving "1 range", "0 ranges" and "3 ranges".
std::string Count(std::size_t count, std::string_view one, std::string_view many)
{
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// The free ranges' columns, and a last one for the level margin where rated.
constexpr auto FreeColumns
    = std::to_array<ReportColumn>({ { "from", true }, { "to", true }, { "width", true },
        { "proposed", true }, { "margin", true }, { "nearest" }, { "margin_db", true } });

template <std::size_t Size>
std::span<const ReportColumn> RatedOrNot(const std::array<ReportColumn, Size>& columns, bool rated)
{
    // Drops only the last column when not rated, so FreeColumns goes from 7 to 6 and the CSV
    // columns from 12 to 11. This relies on the level-margin column being last in every array
    // passed here.
    return std::span(columns).first(Size - (rated ? 0 : 1));
}

// Writes a header line with the free width against the searched range's width, then a Free table
// and a Forbidden table, each only when non-empty, and finally the best free range when there is
// one.
std::string Text(const Answer& answer)
{
    const analysis::Plan& plan = answer.plan;
    const analysis::Interval& range = answer.searched.range;
    std::string text = std::string(analysis::NamesOf(Names, answer.searched.input).searched)
        + " free in " + Count(plan.free.size(), "range", "ranges") + ", "
        + SixDecimals(plan.freeWidth, Rounding::Nearest) + " of "
        + SixDecimals(range.high - range.low, Rounding::Nearest) + " MHz\n";

    std::vector<ReportRow> free;
    for (std::size_t i = 0; i < plan.free.size(); ++i) {
        const analysis::FreeRange& range = plan.free[i];
        const analysis::PrintedRange ends = analysis::PrintedEnds(range);
        // proposals[i] belongs to plan.free[i], so the margin and proposal line up with this
        // range.
        auto [margin, nearest] = MarginTexts(answer.proposals[i], answer, "-");
        ReportRow& row = free.emplace_back(
            ReportRow { ends.from, ends.to, SixDecimals(range.to - range.from, Rounding::Nearest),
                SixDecimals(answer.proposals[i].value, Rounding::Nearest), std::move(margin),
                std::move(nearest) });
        // The seventh cell matches the margin_db column that RatedOrNot keeps only when rated.
        if (answer.rated)
            row.push_back(LevelMarginText(answer.levels[i]));
    }
    if (!free.empty())
        text += "\nFree:\n" + AlignedColumns(RatedOrNot(FreeColumns, answer.rated), free);

    static constexpr auto ForbiddenColumns = std::to_array<ReportColumn>(
        { { "from", true }, { "to", true }, { "width", true }, { "products" } });
    std::vector<ReportRow> forbidden;
    for (const analysis::ForbiddenRange& range : plan.forbidden) {
        const analysis::PrintedRange ends = analysis::PrintedEnds(range);
        // Products are joined with ", " here, while the CSV joins with "; ", presumably so the
        // list does not clash with CSV's comma delimiter.
        forbidden.push_back(
            { ends.from, ends.to, SixDecimals(range.to - range.from, Rounding::Nearest),
                ProductsText(range.products, answer, ", ") });
    }
    if (!forbidden.empty())
        text += "\nForbidden:\n" + AlignedColumns(ForbiddenColumns, forbidden);

    // Set only when rated, so answer.levels is filled and this index is valid. " dB" follows only
    // a known rejection, since LevelMarginText writes "unknown" otherwise.
    if (answer.best) {
        const analysis::PrintedRange ends = analysis::PrintedEnds(plan.free[*answer.best]);
        const analysis::LevelMargin& margin = answer.levels[*answer.best];
        text += "\nBest free range: " + ends.from + " to " + ends.to + ", "
            + (margin.reached
                    ? "level margin " + LevelMarginText(margin) + (margin.rejectionDb ? " dB" : "")
                    : "no product reaches the channel")
            + "\n";
    }
    return text;
}

// One record a range, free and forbidden interleaved by frequency, the kind saying which; a free
// range also has its proposed value, its margin and the nearest product, and where rated its
// level margin. Where rated, a last record of the kind "best" repeats the best free range.
std::string Csv(const Answer& answer)
{
    // Seven leading cells shared by both kinds, then four proposal cells, with margin_db last so
    // RatedOrNot can drop it.
    static constexpr auto Columns = std::to_array<ReportColumn>({ { "kind" }, { "from" }, { "to" },
        { "width" }, { "exact_from" }, { "exact_to" }, { "products" }, { "proposed" },
        { "exact_proposed" }, { "margin" }, { "nearest" }, { "margin_db" } });
    const analysis::Plan& plan = answer.plan;
    // Each row keeps its exact start so free and forbidden rows can be merged by frequency after
    // both loops have run.
    struct Record {
        Fraction from;
        ReportRow row;
    };
    std::vector<Record> records;
    // Builds the seven shared cells, with rounded width and exact ends, then appends the
    // kind-specific tail.
    const auto add = [&](std::string kind, const analysis::PrintedRange& ends, const Fraction& from,
                         const Fraction& to, std::string products, ReportRow proposal) {
        ReportRow row { std::move(kind), ends.from, ends.to,
            SixDecimals(to - from, Rounding::Nearest), analysis::FractionText(from),
            analysis::FractionText(to), std::move(products) };
        std::ranges::move(proposal, std::back_inserter(row));
        records.push_back({ from, std::move(row) });
    };
    std::optional<ReportRow> best;
    for (std::size_t i = 0; i < plan.free.size(); ++i) {
        const analysis::FreeRange& range = plan.free[i];
        const analysis::Proposal& proposal = answer.proposals[i];
        auto [margin, nearest] = MarginTexts(proposal, answer, "");
        ReportRow tail { SixDecimals(proposal.value, Rounding::Nearest),
            analysis::FractionText(proposal.value), std::move(margin), std::move(nearest) };
        if (answer.rated)
            tail.push_back(LevelMarginText(answer.levels[i]));
        add("free", analysis::PrintedEnds(range), range.from, range.to, "", std::move(tail));
        // The optional compares equal only when it holds i, so this copies the one best free row
        // and relabels its kind as "best".
        if (answer.best == i) {
            best = records.back().row;
            best->front() = "best";
        }
    }
    // Forbidden rows leave the proposal cells empty. There are 4 blanks, or 5 when rated, so each
    // row has as many cells as the columns.
    for (const analysis::ForbiddenRange& range : plan.forbidden)
        add("forbidden", analysis::PrintedEnds(range), range.from, range.to,
            ProductsText(range.products, answer, "; "),
            ReportRow(answer.rated ? 5 : 4, std::string()));
    // Sorts by exact start. The sort is stable, so at an equal start a free row stays ahead of a
    // forbidden one because free rows were added first.
    std::ranges::stable_sort(records, {}, &Record::from);
    std::vector<ReportRow> rows;
    for (Record& record : records)
        rows.push_back(std::move(record.row));
    // The best row comes after all sorted rows, so sorting never moves it among the ranges.
    if (best)
        rows.push_back(std::move(*best));
    return CsvRecords(RatedOrNot(Columns, answer.rated), rows);
}

// Ends are written as exact fraction text, not doubles, so the echo keeps the value exactly as
// read.
QJsonObject RangeObject(const analysis::Interval& range)
{
    return { { "from", ToQString(analysis::FractionText(range.low)) },
        { "to", ToQString(analysis::FractionText(range.high)) } };
}

// A point is echoed as its one value, a range as its two ends.
QJsonValue InputValue(const analysis::Interval& input)
{
    // Equal ends mean a fixed input, echoed as a single string. A searched range becomes an object
    // with from and to.
    if (input.low == input.high)
        return ToQString(analysis::FractionText(input.low));
    return RangeObject(input);
}

// Each end appears twice, as exact text and as a double in MHz, along with whether the end itself
// belongs to the range.
QJsonObject Ends(const Fraction& from, bool fromIncluded, const Fraction& to, bool toIncluded)
{
    return { { "from", ToQString(analysis::FractionText(from)) },
        { "to", ToQString(analysis::FractionText(to)) }, { "from_included", fromIncluded },
        { "to_included", toIncluded }, { "from_mhz", analysis::ToDouble(from) },
        { "to_mhz", analysis::ToDouble(to) } };
}

// A product as the JSON report lists it; where rated, with its rejection, null where unknown.
QJsonObject ProductObject(
    const analysis::ForbiddingProduct& product, const analysis::Searched& searched, bool rated)
{
    // The "image" key appears only for image products. "rejection_db" appears only when rated, and
    // then it is null when unknown.
    QJsonObject object { { "m", product.m }, { "n", product.n }, { "order", product.order },
        { "expression", ToQString(Expression(product, searched)) } };
    if (product.image)
        object.insert("image", true);
    if (rated)
        object.insert("rejection_db", NumberOrNull(product.rejectionDb));
    return object;
}

// A range's ends and the products there, as the forbidden ranges and the segments list them.
QJsonObject RangeWithProducts(const Fraction& from, bool fromIncluded, const Fraction& to,
    bool toIncluded, const std::vector<analysis::ForbiddingProduct>& products, const Answer& answer)
{
    QJsonObject entry = Ends(from, fromIncluded, to, toIncluded);
    QJsonArray array;
    for (const analysis::ForbiddingProduct& product : products)
        array.append(ProductObject(product, answer.searched, answer.rated));
    entry.insert("products", array);
    return entry;
}

std::string Json(QJsonObject report, const Answer& answer)
{
    const analysis::Plan& plan = answer.plan;
    QJsonArray free;
    for (std::size_t i = 0; i < plan.free.size(); ++i) {
        const analysis::FreeRange& range = plan.free[i];
        const analysis::Proposal& proposal = answer.proposals[i];
        // Free ranges keep their own inclusion flags. Forbidden ranges are written as closed at
        // both ends, and segments carry their own flags.
        QJsonObject entry = Ends(range.from, range.fromIncluded, range.to, range.toIncluded);
        entry.insert("proposed", ToQString(analysis::FractionText(proposal.value)));
        // Both margin_mhz and nearest are null together when the proposal has no margin.
        entry.insert("margin_mhz",
            proposal.margin ? QJsonValue(analysis::ToDouble(proposal.margin->mhz)) : QJsonValue());
        entry.insert("nearest",
            proposal.margin
                ? QJsonValue(ProductObject(proposal.margin->nearest, answer.searched, false))
                : QJsonValue());
        free.append(entry);
    }
    QJsonArray forbidden;
    for (const analysis::ForbiddenRange& range : plan.forbidden)
        forbidden.append(
            RangeWithProducts(range.from, true, range.to, true, range.products, answer));
    QJsonArray segments;
    for (const analysis::PlanSegment& segment : plan.segments)
        segments.append(RangeWithProducts(segment.from, segment.fromIncluded, segment.to,
            segment.toIncluded, segment.products, answer));
    // The report passed in already holds the echoed question and, when given, the levels, so the
    // plan's keys are added alongside them.
    report.insert("free_width", ToQString(analysis::FractionText(plan.freeWidth)));
    report.insert("free", free);
    report.insert("forbidden", forbidden);
    report.insert("segments", segments);
    return QJsonDocument(report).toJson(QJsonDocument::Indented).toStdString();
}

// The question as the JSON report echoes it.
QJsonObject Inputs(const analysis::ConverterQuestion& question)
{
    QJsonArray wanted;
    for (const analysis::MixerProduct& product : question.wanted) {
        wanted.append(QJsonObject { { "m", product.m }, { "n", product.n },
            { "expression",
                ToQString(analysis::ProductNotation(analysis::PositivePair(product))) } });
    }
    // Any searched input other than F1 is echoed as "f2".
    const bool searchesF1 = question.searched == analysis::SearchedInput::F1;
    return { { "question", "converter" }, { "f1", InputValue(question.f1) },
        { "f2", InputValue(question.f2) }, { "search", searchesF1 ? "f1" : "f2" },
        { "band", RangeObject(question.channel) }, { "order", question.order },
        { "guard", ToQString(analysis::FractionText(question.guard)) }, { "wanted", wanted } };
}

QJsonObject Inputs(const analysis::ReceiverIfQuestion& question)
{
    return { { "question", "receiver_if" }, { "band", RangeObject(question.band) },
        { "if", RangeObject(question.ifRange) },
        { "bandwidth", ToQString(analysis::FractionText(question.bandwidth)) },
        { "lo", question.lo == analysis::LoSide::Low ? "low" : "high" },
        { "order", question.order },
        { "guard", ToQString(analysis::FractionText(question.guard)) } };
}

// The levels as given: the table's file and reference level, the converter's signal, its level
// and the threshold, null where not given.
QJsonObject LevelsObject(const analysis::PlanLevels& levels, const analysis::Searched& searched)
{
    QJsonObject object { { "spurs", ToQString(levels.tableFile) },
        { "reference_dbm", NumberOrNull(levels.table.referenceDbm) },
        { "signal_level_dbm", NumberOrNull(levels.signalLevelDbm) },
        { "threshold_db", NumberOrNull(levels.thresholdDb) } };
    // The signal key exists only for converter questions, where the searched input is F1 or F2,
    // and it is null when no signal was given.
    if (searched.input != analysis::SearchedInput::If) {
        QJsonValue signal;
        if (levels.signal)
            signal = *levels.signal == analysis::SearchedInput::F1 ? "f1" : "f2";
        object.insert("signal", signal);
    }
    return object;
}

} // namespace

std::variant<std::string, analysis::PlanRefusal> PlanReport(const Invocation& invocation)
{
    const analysis::PlanQuestion& question = invocation.question;
    // The plan is computed once. A refusal goes back to the caller unchanged for it to report.
    auto planned = analysis::PlanOf(question);
    if (const auto* refusal = std::get_if<analysis::PlanRefusal>(&planned))
        return *refusal;
    // The plan is referenced inside the local variant, which lives until this function returns.
    Answer answer { std::get<analysis::Plan>(planned), {}, analysis::SearchedOf(question) };
    // The question was answered, so its forms are there.
    answer.proposals = analysis::ProposalsOf(
        std::get<analysis::PlanForms>(analysis::FormsOf(question)), answer.plan);
    // Both question types carry an optional levels field, so one generic lambda reads it from
    // whichever type is held.
    const std::optional<analysis::PlanLevels>& levels = std::visit(
        [](const auto& asked) -> const std::optional<analysis::PlanLevels>& {
            return asked.levels;
        },
        question);
    answer.rated = levels.has_value();
    if (answer.rated) {
        // One level margin for each free range, taken from the plan's segments. BestFreeRange then
        // weighs these against the proposals.
        for (const analysis::FreeRange& range : answer.plan.free)
            answer.levels.push_back(analysis::LevelMarginOf(range, answer.plan.segments));
        answer.best = analysis::BestFreeRange(answer.levels, answer.proposals);
    }
    if (invocation.format == Format::Csv)
        return Csv(answer);
    if (invocation.format == Format::Json) {
        // Overload resolution on the held question type picks the converter or receiver-IF echo.
        QJsonObject inputs = std::visit([](const auto& asked) { return Inputs(asked); }, question);
        if (levels)
            inputs.insert("levels", LevelsObject(*levels, answer.searched));
        return Json(inputs, answer);
    }
    return Text(answer);
}

} // namespace command_line
