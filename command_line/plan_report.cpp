#include "command_line/plan_report.h"

#include "analysis/exact_numbers.h"
#include "analysis/mixer_products.h"
#include "command_line/report_format.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace command_line {

namespace {

using analysis::Fraction;
using analysis::Rounding;
using analysis::SixDecimals;

// What the two kinds of question call their searched frequency and the two inputs of a product.
struct Names {
    std::string_view searched; // "F1", "F2", "IF"
    std::string_view first; // m multiplies it
    std::string_view second; // n multiplies it
};

std::string Expression(const analysis::ForbiddingProduct& product, const Names& names, bool lowLo)
{
    return analysis::PlanProductNotation(
        product, names.first, names.second, lowLo ? analysis::LoSide::Low : analysis::LoSide::High);
}

// "3*f1 - 2*f2 (order 5)", "rf - lo (image)".
std::string ProductsText(const std::vector<analysis::ForbiddingProduct>& products,
    const Names& names, bool lowLo, std::string_view separator)
{
    std::string text;
    for (const analysis::ForbiddingProduct& product : products) {
        if (!text.empty())
            text += separator;
        text += Expression(product, names, lowLo) + " (order " + std::to_string(product.order)
            + (product.image ? ", image)" : ")");
    }
    return text;
}

std::string Count(std::size_t count, std::string_view one, std::string_view many)
{
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string Text(
    const analysis::Plan& plan, const analysis::Interval& searched, const Names& names, bool lowLo)
{
    std::string text = std::string(names.searched) + " free in "
        + Count(plan.free.size(), "range", "ranges") + ", "
        + SixDecimals(plan.freeWidth, Rounding::Nearest) + " of "
        + SixDecimals(searched.high - searched.low, Rounding::Nearest) + " MHz\n";

    static constexpr auto FreeColumns
        = std::to_array<ReportColumn>({ { "from", true }, { "to", true }, { "width", true } });
    std::vector<ReportRow> free;
    for (const analysis::FreeRange& range : plan.free) {
        const analysis::PrintedRange ends = analysis::PrintedEnds(range);
        free.push_back(
            { ends.from, ends.to, SixDecimals(range.to - range.from, Rounding::Nearest) });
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
                ProductsText(range.products, names, lowLo, ", ") });
    }
    if (!forbidden.empty())
        text += "\nForbidden:\n" + AlignedColumns(ForbiddenColumns, forbidden);
    return text;
}

std::string Csv(const analysis::Plan& plan, const Names& names, bool lowLo)
{
    static constexpr auto Columns = std::to_array<ReportColumn>(
        { { "kind" }, { "from" }, { "to" }, { "exact_from" }, { "exact_to" }, { "products" } });
    std::vector<ReportRow> rows;
    for (const analysis::FreeRange& range : plan.free) {
        const analysis::PrintedRange ends = analysis::PrintedEnds(range);
        rows.push_back({ "free", ends.from, ends.to, analysis::FractionText(range.from),
            analysis::FractionText(range.to), "" });
    }
    for (const analysis::ForbiddenRange& range : plan.forbidden) {
        const analysis::PrintedRange ends = analysis::PrintedEnds(range);
        rows.push_back({ "forbidden", ends.from, ends.to, analysis::FractionText(range.from),
            analysis::FractionText(range.to), ProductsText(range.products, names, lowLo, "; ") });
    }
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

std::string Json(QJsonObject report, const analysis::Plan& plan, const Names& names, bool lowLo)
{
    QJsonArray free;
    for (const analysis::FreeRange& range : plan.free)
        free.append(Ends(range.from, range.fromIncluded, range.to, range.toIncluded));
    QJsonArray forbidden;
    for (const analysis::ForbiddenRange& range : plan.forbidden) {
        QJsonObject entry = Ends(range.from, true, range.to, true);
        QJsonArray products;
        for (const analysis::ForbiddingProduct& product : range.products) {
            QJsonObject object { { "m", product.m }, { "n", product.n }, { "order", product.order },
                { "expression", ToQString(Expression(product, names, lowLo)) } };
            if (product.image)
                object.insert("image", true);
            products.append(object);
        }
        entry.insert("products", products);
        forbidden.append(entry);
    }
    report.insert("free_width", ToQString(analysis::FractionText(plan.freeWidth)));
    report.insert("free", free);
    report.insert("forbidden", forbidden);
    return QJsonDocument(report).toJson(QJsonDocument::Indented).toStdString();
}

std::string Formatted(const Invocation& invocation, const analysis::Plan& plan,
    const analysis::Interval& searched, const Names& names, bool lowLo, QJsonObject inputs)
{
    if (invocation.format == Format::Csv)
        return Csv(plan, names, lowLo);
    if (invocation.format == Format::Json)
        return Json(std::move(inputs), plan, names, lowLo);
    return Text(plan, searched, names, lowLo);
}

std::variant<std::string, analysis::PlanRefusal> ConverterReport(const Invocation& invocation)
{
    const analysis::ConverterQuestion& question = invocation.converter;
    auto answer = analysis::PlanConverter(question);
    if (const auto* refusal = std::get_if<analysis::PlanRefusal>(&answer))
        return *refusal;
    const bool searchesF1 = question.searched == analysis::SearchedInput::F1;
    const Names names { searchesF1 ? "F1" : "F2", "f1", "f2" };

    QJsonArray wanted;
    for (const analysis::ProductPair& pair : question.wanted) {
        wanted.append(QJsonObject { { "m", pair.m }, { "n", pair.n },
            { "expression", ToQString(analysis::ProductNotation(pair.m, pair.n)) } });
    }
    const QJsonObject inputs { { "question", "converter" }, { "f1", InputValue(question.f1) },
        { "f2", InputValue(question.f2) }, { "search", searchesF1 ? "f1" : "f2" },
        { "band", RangeObject(question.channel) }, { "order", question.order },
        { "guard", ToQString(analysis::FractionText(question.guard)) }, { "wanted", wanted } };
    return Formatted(invocation, std::get<analysis::Plan>(answer),
        searchesF1 ? question.f1 : question.f2, names, false, inputs);
}

std::variant<std::string, analysis::PlanRefusal> ReceiverReport(const Invocation& invocation)
{
    const analysis::ReceiverIfQuestion& question = invocation.receiver;
    auto answer = analysis::PlanReceiverIf(question);
    if (const auto* refusal = std::get_if<analysis::PlanRefusal>(&answer))
        return *refusal;
    const bool lowLo = question.lo == analysis::LoSide::Low;
    const QJsonObject inputs { { "question", "receiver_if" },
        { "band", RangeObject(question.band) }, { "if", RangeObject(question.ifRange) },
        { "bandwidth", ToQString(analysis::FractionText(question.bandwidth)) },
        { "lo", lowLo ? "low" : "high" }, { "order", question.order },
        { "guard", ToQString(analysis::FractionText(question.guard)) } };
    return Formatted(invocation, std::get<analysis::Plan>(answer), question.ifRange,
        Names { "IF", "rf", "lo" }, lowLo, inputs);
}

} // namespace

std::variant<std::string, analysis::PlanRefusal> PlanReport(const Invocation& invocation)
{
    return invocation.mode == Mode::PlanIf ? ReceiverReport(invocation)
                                           : ConverterReport(invocation);
}

} // namespace command_line
