#include "command_line/plan_report.h"

#include "analysis/exact_numbers.h"
#include "analysis/mixer_products.h"
#include "analysis/plan_margin.h"
#include "command_line/report_format.h"
#include "plan_window/plan_names.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace command_line {

namespace {

using analysis::Fraction;
using analysis::Rounding;
using analysis::SixDecimals;

constexpr const analysis::PlanNaming& Names = plan_window::CommandLineNames;

std::string Expression(
    const analysis::ForbiddingProduct& product, const analysis::Searched& searched)
{
    return analysis::PlanProductNotation(
        product, analysis::NamesOf(Names, searched.input), searched.lo);
}

// "3*f1 - 2*f2 (order 5)", "rf - lo (image)".
std::string ProductsText(const std::vector<analysis::ForbiddingProduct>& products,
    const analysis::Searched& searched, std::string_view separator)
{
    std::string text;
    for (const analysis::ForbiddingProduct& product : products) {
        if (!text.empty())
            text += separator;
        text += Expression(product, searched) + " (order " + std::to_string(product.order)
            + (product.image ? ", image)" : ")");
    }
    return text;
}

// The margin to six decimals and the nearest product, or "-" twice where no product is left.
std::pair<std::string, std::string> MarginTexts(
    const analysis::Proposal& proposal, const analysis::Searched& searched, std::string none)
{
    if (!proposal.margin)
        return { none, none };
    return { SixDecimals(proposal.margin->mhz, Rounding::Nearest),
        ProductsText({ proposal.margin->nearest }, searched, "") };
}

std::string Count(std::size_t count, std::string_view one, std::string_view many)
{
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string Text(const analysis::Plan& plan, const std::vector<analysis::Proposal>& proposals,
    const analysis::Searched& searched)
{
    const analysis::Interval& range = searched.range;
    std::string text = std::string(analysis::NamesOf(Names, searched.input).searched) + " free in "
        + Count(plan.free.size(), "range", "ranges") + ", "
        + SixDecimals(plan.freeWidth, Rounding::Nearest) + " of "
        + SixDecimals(range.high - range.low, Rounding::Nearest) + " MHz\n";

    static constexpr auto FreeColumns
        = std::to_array<ReportColumn>({ { "from", true }, { "to", true }, { "width", true },
            { "proposed", true }, { "margin", true }, { "nearest" } });
    std::vector<ReportRow> free;
    for (std::size_t i = 0; i < plan.free.size(); ++i) {
        const analysis::FreeRange& range = plan.free[i];
        const analysis::PrintedRange ends = analysis::PrintedEnds(range);
        auto [margin, nearest] = MarginTexts(proposals[i], searched, "-");
        free.push_back({ ends.from, ends.to, SixDecimals(range.to - range.from, Rounding::Nearest),
            SixDecimals(proposals[i].value, Rounding::Nearest), std::move(margin),
            std::move(nearest) });
    }
    if (!free.empty())
        text += "\nFree:\n" + AlignedColumns(FreeColumns, free);

    static constexpr auto ForbiddenColumns = std::to_array<ReportColumn>(
        { { "from", true }, { "to", true }, { "width", true }, { "products" } });
    std::vector<ReportRow> forbidden;
    for (const analysis::ForbiddenRange& range : plan.forbidden) {
        const analysis::PrintedRange ends = analysis::PrintedEnds(range);
        forbidden.push_back(
            { ends.from, ends.to, SixDecimals(range.to - range.from, Rounding::Nearest),
                ProductsText(range.products, searched, ", ") });
    }
    if (!forbidden.empty())
        text += "\nForbidden:\n" + AlignedColumns(ForbiddenColumns, forbidden);
    return text;
}

// One record a range, free and forbidden interleaved by frequency, the kind saying which; a free
// range also has its proposed value, its margin and the nearest product.
std::string Csv(const analysis::Plan& plan, const std::vector<analysis::Proposal>& proposals,
    const analysis::Searched& searched)
{
    static constexpr auto Columns = std::to_array<ReportColumn>(
        { { "kind" }, { "from" }, { "to" }, { "width" }, { "exact_from" }, { "exact_to" },
            { "products" }, { "proposed" }, { "exact_proposed" }, { "margin" }, { "nearest" } });
    struct Record {
        Fraction from;
        ReportRow row;
    };
    std::vector<Record> records;
    const auto add = [&](std::string kind, const analysis::PrintedRange& ends, const Fraction& from,
                         const Fraction& to, std::string products, ReportRow proposal) {
        ReportRow row { std::move(kind), ends.from, ends.to,
            SixDecimals(to - from, Rounding::Nearest), analysis::FractionText(from),
            analysis::FractionText(to), std::move(products) };
        std::ranges::move(proposal, std::back_inserter(row));
        records.push_back({ from, std::move(row) });
    };
    for (std::size_t i = 0; i < plan.free.size(); ++i) {
        const analysis::FreeRange& range = plan.free[i];
        auto [margin, nearest] = MarginTexts(proposals[i], searched, "");
        add("free", analysis::PrintedEnds(range), range.from, range.to, "",
            { SixDecimals(proposals[i].value, Rounding::Nearest),
                analysis::FractionText(proposals[i].value), std::move(margin),
                std::move(nearest) });
    }
    for (const analysis::ForbiddenRange& range : plan.forbidden)
        add("forbidden", analysis::PrintedEnds(range), range.from, range.to,
            ProductsText(range.products, searched, "; "), { "", "", "", "" });
    std::ranges::stable_sort(records, {}, &Record::from);
    std::vector<ReportRow> rows;
    for (Record& record : records)
        rows.push_back(std::move(record.row));
    return CsvRecords(Columns, rows);
}

QJsonObject RangeObject(const analysis::Interval& range)
{
    return { { "from", ToQString(analysis::FractionText(range.low)) },
        { "to", ToQString(analysis::FractionText(range.high)) } };
}

// A point is echoed as its one value, a range as its two ends.
QJsonValue InputValue(const analysis::Interval& input)
{
    if (input.low == input.high)
        return ToQString(analysis::FractionText(input.low));
    return RangeObject(input);
}

QJsonObject Ends(const Fraction& from, bool fromIncluded, const Fraction& to, bool toIncluded)
{
    return { { "from", ToQString(analysis::FractionText(from)) },
        { "to", ToQString(analysis::FractionText(to)) }, { "from_included", fromIncluded },
        { "to_included", toIncluded }, { "from_mhz", analysis::ToDouble(from) },
        { "to_mhz", analysis::ToDouble(to) } };
}

// A product as the JSON report lists it.
QJsonObject ProductObject(
    const analysis::ForbiddingProduct& product, const analysis::Searched& searched)
{
    QJsonObject object { { "m", product.m }, { "n", product.n }, { "order", product.order },
        { "expression", ToQString(Expression(product, searched)) } };
    if (product.image)
        object.insert("image", true);
    return object;
}

std::string Json(QJsonObject report, const analysis::Plan& plan,
    const std::vector<analysis::Proposal>& proposals, const analysis::Searched& searched)
{
    QJsonArray free;
    for (std::size_t i = 0; i < plan.free.size(); ++i) {
        const analysis::FreeRange& range = plan.free[i];
        const analysis::Proposal& proposal = proposals[i];
        QJsonObject entry = Ends(range.from, range.fromIncluded, range.to, range.toIncluded);
        entry.insert("proposed", ToQString(analysis::FractionText(proposal.value)));
        entry.insert("margin_mhz",
            proposal.margin ? QJsonValue(analysis::ToDouble(proposal.margin->mhz)) : QJsonValue());
        entry.insert("nearest",
            proposal.margin ? QJsonValue(ProductObject(proposal.margin->nearest, searched))
                            : QJsonValue());
        free.append(entry);
    }
    QJsonArray forbidden;
    for (const analysis::ForbiddenRange& range : plan.forbidden) {
        QJsonObject entry = Ends(range.from, true, range.to, true);
        QJsonArray products;
        for (const analysis::ForbiddingProduct& product : range.products)
            products.append(ProductObject(product, searched));
        entry.insert("products", products);
        forbidden.append(entry);
    }
    report.insert("free_width", ToQString(analysis::FractionText(plan.freeWidth)));
    report.insert("free", free);
    report.insert("forbidden", forbidden);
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

} // namespace

std::variant<std::string, analysis::PlanRefusal> PlanReport(const Invocation& invocation)
{
    const analysis::PlanQuestion& question = invocation.question;
    auto answer = analysis::PlanOf(question);
    if (const auto* refusal = std::get_if<analysis::PlanRefusal>(&answer))
        return *refusal;
    const analysis::Plan& plan = std::get<analysis::Plan>(answer);
    const analysis::Searched searched = analysis::SearchedOf(question);
    // The question was answered, so its forms are there.
    const std::vector<analysis::Proposal> proposals
        = analysis::ProposalsOf(std::get<analysis::PlanForms>(analysis::FormsOf(question)), plan);
    if (invocation.format == Format::Csv)
        return Csv(plan, proposals, searched);
    if (invocation.format == Format::Json)
        return Json(std::visit([](const auto& asked) { return Inputs(asked); }, question), plan,
            proposals, searched);
    return Text(plan, proposals, searched);
}

} // namespace command_line
