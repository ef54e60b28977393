/*
 * Builds a SpurChart in MHz doubles from a planner question, then answers what lies at an x or at
 * a point of it. SpurChartOf takes the exact branches from FormsOf and turns each into a trace,
 * with a slope and an offset range. For a converter it also adds the wanted traces and their reach
 * through AddWanted. TraceAt, ChannelAt, SpurHits, WantedHits, FreeRangeAt and MarginNear read the
 * finished chart and never change it.
 */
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

MhzRange Mhz(const Interval& interval)
{
    return { ToDouble(interval.low), ToDouble(interval.high) };
}

// The values of x in xs with slope * x in as, in order; empty (low above high) where none is.
MhzRange XsWhere(double slope, MhzRange as, MhzRange xs)
{
    MhzRange found = xs;
    // An empty range of values (low above high) gives an empty result. {1, 0} is the empty marker.
    if (as.low > as.high) {
        found = { 1, 0 };
    } else if (slope == 0) {
        if (as.low > 0 || as.high < 0)
            found = { 1, 0 };
    } else {
        // Dividing by a negative slope swaps the ends, hence the min and max. Slope -2 with as =
        // [4, 10] gives x from -5 to -2, then clipped to xs.
        const double a = as.low / slope;
        const double b = as.high / slope;
        found = { std::max(xs.low, std::min(a, b)), std::min(xs.high, std::max(a, b)) };
    }
    return found;
}

// Ranges in order with those that overlap joined; empty ones left out.
std::vector<MhzRange> Joined(std::vector<MhzRange> ranges)
{
    // Empty ranges are dropped first, so that they cannot stretch a joined range.
    std::erase_if(ranges, [](const MhzRange& r) { return r.low > r.high; });
    std::ranges::sort(ranges, {}, &MhzRange::low);
    std::vector<MhzRange> joined;
    for (const MhzRange& range : ranges) {
        // After sorting by low, a range starting at or before the last joined end merges with it,
        // touching ends included. [1,3], [2,5], [6,7] becomes [1,5], [6,7].
        if (!joined.empty() && range.low <= joined.back().high)
            joined.back().high = std::max(joined.back().high, range.high);
        else
            joined.push_back(range);
    }
    return joined;
}

// A converter's wanted products within the order as traces, and where each carries the other
// input into the channel (the channel as asked, without the guard): with a = slope * x and the
// other input's term k * o from K.low to K.high, the sign v = a + k*o lies wholly in the channel
// for a from c.low - K.low to c.high - K.high and partly for a from c.low - K.high to
// c.high - K.low; the sign -v likewise with the channel negated.
void AddWanted(SpurChart& chart, const ConverterQuestion& question)
{
    const bool searchF1 = question.searched == SearchedInput::F1;
    const MhzRange other = Mhz(searchF1 ? question.f2 : question.f1);
    const MhzRange channel = Mhz(question.channel);
    std::vector<MixerProduct> done;
    for (const MixerProduct asked : question.wanted) {
        const MixerProduct listed = ListedPair(asked);
        const auto [m, n] = listed;
        // Asked pairs that list as the same pair are added once, tracked in done. Pairs above the
        // question's order are skipped.
        if (ProductOrder(m, n) > question.order || std::ranges::find(done, listed) != done.end())
            continue;
        done.push_back(listed);
        // slope is the coefficient of the searched input, and k that of the other input.
        const double slope = searchF1 ? m : n;
        const double k = searchF1 ? n : m;
        // k may be negative, so the term's ends are sorted. k = -1 with the other input at [10,
        // 20] gives [-20, -10].
        const MhzRange term { std::min(k * other.low, k * other.high),
            std::max(k * other.low, k * other.high) };
        const ForbiddingProduct product { m, n, ProductOrder(m, n), false };
        chart.wanted.push_back({ product, slope, term });
        // The other sign, -v, has the negated slope and the negated term.
        chart.wanted.push_back({ product, -slope, { -term.high, -term.low } });
        const MhzRange negated { -channel.high, -channel.low };
        WantedReach reach { PositivePair(listed), {}, {} };
        for (const MhzRange& c : { channel, negated }) {
            // Example: channel [70, 71] and term [10, 20]. whole needs a from 60 to 51, which is
            // empty; reach takes a from 50 to 61.
            reach.whole.push_back(
                XsWhere(slope, { c.low - term.low, c.high - term.high }, chart.searched));
            reach.reach.push_back(
                XsWhere(slope, { c.low - term.high, c.high - term.low }, chart.searched));
        }
        reach.whole = Joined(reach.whole);
        reach.reach = Joined(reach.reach);
        chart.wantedReach.push_back(std::move(reach));
    }
}

} // namespace

std::variant<SpurChart, PlanRefusal> SpurChartOf(const PlanQuestion& question)
{
    std::variant<PlanForms, PlanRefusal> made = FormsOf(question);
    // A refusal from FormsOf is passed on and no chart is built.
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
        .plan = std::get<Plan>(PlanOf(question)),
        .forms = forms,
        .wanted = {},
        .wantedReach = {},
        .rated = false,
        .thresholdDb = std::nullopt };
    chart.traces.reserve(forms.branches.size());
    for (const ProductBranch& branch : forms.branches) {
        const auto [m, n] = branch.product;
        chart.traces.push_back({ { m, n, ProductOrder(m, n), branch.image, branch.rejectionDb },
            static_cast<double>(branch.slope), Mhz(branch.offset), branch.counts });
    }
    if (const auto* converter = std::get_if<ConverterQuestion>(&question))
        AddWanted(chart, *converter);
    // Both question kinds hold levels; the lambda returns a reference to the alternative's own
    // member.
    const std::optional<PlanLevels>& levels = std::visit(
        [](const auto& asked) -> const auto& { return asked.levels; }, question);
    chart.rated = levels.has_value();
    // The threshold is taken only when the question has levels; without levels it stays empty.
    chart.thresholdDb = levels ? levels->thresholdDb : std::nullopt;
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

namespace {

std::vector<SpurHit> HitsAmong(const std::vector<SpurTrace>& traces, MhzRange searched, double x,
    double y, Tolerance tolerance)
{
    // The stretch around x is clipped to the chart's searched range; a stretch wholly outside it
    // gives no hits.
    const double from = std::max(x - tolerance.x, searched.low);
    const double to = std::min(x + tolerance.x, searched.high);
    std::vector<SpurHit> hits;
    if (from > to)
        return hits;
    const double atX = std::clamp(x, from, to);
    for (std::size_t i = 0; i < traces.size(); ++i) {
        const SpurTrace& trace = traces[i];
        const MhzRange atFrom = TraceAt(trace, from);
        const MhzRange atTo = TraceAt(trace, to);
        // The drawn part of the trace over the stretch, which lies at or above 0.
        const double low = std::max(0.0, std::min(atFrom.low, atTo.low));
        const double high = std::max(atFrom.high, atTo.high);
        // high < 0 means the trace lies wholly below 0 on the stretch. Otherwise y must fall
        // within the drawn span widened by tolerance.y.
        if (high < 0 || y < low - tolerance.y || y > high + tolerance.y)
            continue;
        const MhzRange value = TraceAt(trace, atX);
        const MhzRange at { std::max(0.0, value.low), std::max(0.0, value.high) };
        // The reported frequency is y clamped into the values at x, which is the value nearest the
        // point.
        const SpurHit hit { trace.product, i, at, std::clamp(y, at.low, at.high) };
        // A product's two signs meet near 0: it is named once, by the sign nearer the point.
        const auto same = std::ranges::find(hits, trace.product, &SpurHit::product);
        if (same == hits.end())
            hits.push_back(hit);
        else if (std::abs(hit.frequency - y) < std::abs(same->frequency - y))
            *same = hit;
    }
    // Sorting by order, m, n, then image gives a fixed order for equal products of different
    // image.
    std::ranges::sort(hits, {}, [](const SpurHit& hit) {
        const ForbiddingProduct& p = hit.product;
        return std::tuple(p.order, p.m, p.n, p.image);
    });
    return hits;
}

} // namespace

std::vector<SpurHit> SpurHits(const SpurChart& chart, double x, double y, Tolerance tolerance)
{
    return HitsAmong(chart.traces, chart.searched, x, y, tolerance);
}

std::vector<SpurHit> WantedHits(const SpurChart& chart, double x, double y, Tolerance tolerance)
{
    return HitsAmong(chart.wanted, chart.searched, x, y, tolerance);
}

const FreeRange* FreeRangeAt(const SpurChart& chart, double x)
{
    for (const FreeRange& range : chart.plan.free) {
        const double from = ToDouble(range.from);
        const double to = ToDouble(range.to);
        // Uses the same inclusion rule as Holds, on doubles, and returns the first range in
        // plan.free that holds x.
        if ((x > from || (x == from && range.fromIncluded))
            && (x < to || (x == to && range.toIncluded)))
            return &range;
    }
    return nullptr;
}

std::optional<Margin> MarginNear(const SpurChart& chart, double x)
{
    // x is rounded to the nearest whole planner step and handed to MarginAt as an exact fraction
    // steps / PlanStepsPerMhz.
    const double steps = std::round(x * static_cast<double>(PlanStepsPerMhz));
    return MarginAt(chart.forms,
        Fraction(static_cast<Fraction::Integer>(steps), Fraction::Integer { PlanStepsPerMhz }));
}

} // namespace analysis
