#include "analysis/spur_chart.h"

#include "analysis/plan_forms.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace analysis {

namespace {

double Mhz(std::int64_t halfSteps)
{
    return static_cast<double>(halfSteps) / PlanHalfStepsPerMhz;
}

MhzRange Mhz(HalfStepRange range)
{
    return { Mhz(range.low), Mhz(range.high) };
}

SpurChart Charted(const PlanForms& forms, ChartSearch search, LoSide lo, Plan plan)
{
    SpurChart chart { .search = search,
        .lo = lo,
        .searched = Mhz(forms.searched),
        .channelSlope = static_cast<double>(forms.channelSlope),
        .channel = Mhz(forms.channel),
        .traces = {},
        .plan = std::move(plan) };
    chart.traces.reserve(forms.branches.size());
    for (const ProductBranch& branch : forms.branches) {
        const auto [m, n] = branch.pair;
        chart.traces.push_back({ { m, n, ProductOrder(m, n), branch.image },
            static_cast<double>(branch.slope), Mhz(branch.offset) });
    }
    return chart;
}

std::variant<SpurChart, PlanRefusal> Charted(std::variant<PlanForms, PlanRefusal> forms,
    std::variant<Plan, PlanRefusal> plan, ChartSearch search, LoSide lo)
{
    if (const PlanRefusal* refusal = std::get_if<PlanRefusal>(&forms))
        return *refusal;
    return Charted(std::get<PlanForms>(forms), search, lo, std::get<Plan>(std::move(plan)));
}

} // namespace

std::variant<SpurChart, PlanRefusal> ConverterSpurChart(const ConverterQuestion& question)
{
    const ChartSearch search
        = question.searched == SearchedInput::F1 ? ChartSearch::F1 : ChartSearch::F2;
    return Charted(ConverterForms(question), PlanConverter(question), search, LoSide::High);
}

std::variant<SpurChart, PlanRefusal> ReceiverIfSpurChart(const ReceiverIfQuestion& question)
{
    return Charted(
        ReceiverIfForms(question), PlanReceiverIf(question), ChartSearch::If, question.lo);
}

MhzRange TraceAt(const SpurTrace& trace, double x)
{
    return { trace.slope * x + trace.offset.low, trace.slope * x + trace.offset.high };
}

MhzRange ChannelAt(const SpurChart& chart, double x)
{
    return { chart.channelSlope * x + chart.channel.low,
        chart.channelSlope * x + chart.channel.high };
}

std::string ProductExpression(const SpurChart& chart, const ForbiddingProduct& product)
{
    if (chart.search == ChartSearch::If)
        return PlanProductNotation(product, "hf", "lo", chart.lo);
    return PlanProductNotation(product, "f1", "f2");
}

std::vector<SpurHit> SpurHits(const SpurChart& chart, double x, double y, Tolerance tolerance)
{
    const double from = std::max(x - tolerance.x, chart.searched.low);
    const double to = std::min(x + tolerance.x, chart.searched.high);
    std::vector<SpurHit> hits;
    if (from > to)
        return hits;
    const double atX = std::clamp(x, from, to);
    for (std::size_t i = 0; i < chart.traces.size(); ++i) {
        const SpurTrace& trace = chart.traces[i];
        const MhzRange atFrom = TraceAt(trace, from);
        const MhzRange atTo = TraceAt(trace, to);
        // The drawn part of the trace over the stretch, which lies at or above 0.
        const double low = std::max(0.0, std::min(atFrom.low, atTo.low));
        const double high = std::max(atFrom.high, atTo.high);
        if (high < 0 || y < low - tolerance.y || y > high + tolerance.y)
            continue;
        const MhzRange value = TraceAt(trace, atX);
        const MhzRange at { std::max(0.0, value.low), std::max(0.0, value.high) };
        const SpurHit hit { trace.product, i, at, std::clamp(y, at.low, at.high) };
        // A product's two signs meet near 0: it is named once, by the sign nearer the point.
        const auto same = std::ranges::find(hits, trace.product, &SpurHit::product);
        if (same == hits.end())
            hits.push_back(hit);
        else if (std::abs(hit.frequency - y) < std::abs(same->frequency - y))
            *same = hit;
    }
    std::ranges::sort(hits, {}, [](const SpurHit& hit) {
        const ForbiddingProduct& p = hit.product;
        return std::tuple(p.order, p.m, p.n, p.image);
    });
    return hits;
}

} // namespace analysis
