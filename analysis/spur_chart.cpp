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

} // namespace

std::variant<SpurChart, PlanRefusal> SpurChartOf(const PlanQuestion& question)
{
    std::variant<PlanForms, PlanRefusal> made = FormsOf(question);
    if (const PlanRefusal* refusal = std::get_if<PlanRefusal>(&made))
        return *refusal;
    const PlanForms& forms = std::get<PlanForms>(made);
    const Searched searched = SearchedOf(question);
    SpurChart chart { .search = searched.input,
        .lo = searched.lo,
        .searched = Mhz(forms.searched),
        .channelSlope = static_cast<double>(forms.channelSlope),
        .channel = Mhz(forms.channel),
        .traces = {},
        .plan = std::get<Plan>(PlanOf(question)) };
    chart.traces.reserve(forms.branches.size());
    for (const ProductBranch& branch : forms.branches) {
        const auto [m, n] = branch.product;
        chart.traces.push_back({ { m, n, ProductOrder(m, n), branch.image, branch.rejectionDb },
            static_cast<double>(branch.slope), Mhz(branch.offset), branch.counts });
    }
    return chart;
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
