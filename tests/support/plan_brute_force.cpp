/*
 * Checks a computed plan against a brute-force model of which mixer products fall in the wanted
 * band. PlanBruteForce lists every product up to the question's order and rates it from the spur
 * table. For one exact value x, it answers whether a product reaches the converter's channel or
 * the receiver's passband. Its breakpoints cut the searched range into pieces on which that answer
 * holds still, so probing breakpoints and midpoints covers every value. PlanProblems first checks
 * the ranges' order and stops on failure, then checks forbidden lists, wholeness, free ranges and
 * segments; SampledPlanProblems does so for chosen products and ranges.
 */
#include "tests/support/plan_brute_force.h"

#include "analysis/exact_numbers.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <tuple>
#include <utility>

namespace support {

namespace {

using analysis::ConverterQuestion;
using analysis::ForbiddingProduct;
using analysis::Fraction;
using analysis::Interval;
using analysis::Plan;
using analysis::ReceiverIfQuestion;

Fraction Abs(const Fraction& value)
{
    return value < 0 ? -value : value;
}

// Every product (m, n) with 1 <= |m| + |n| <= order, written once: of (m, n) and (-m, -n), the
// one with m > 0, or m = 0 and n > 0.
template <typename Keep> std::vector<ForbiddingProduct> EveryProduct(int order, Keep keep)
{
    std::vector<ForbiddingProduct> products;
    for (int m = -order; m <= order; ++m) {
        for (int n = -order; n <= order; ++n) {
            const int productOrder = std::abs(m) + std::abs(n);
            // Of (-1, 2) and (1, -2) only (1, -2) is kept, and (0, 0) has order 0. Worked: order 2
            // gives (0, 1), (0, 2), (1, -1), (1, 0), (1, 1) and (2, 0).
            const bool firstOfPair = m > 0 || (m == 0 && n > 0);
            if (productOrder >= 1 && productOrder <= order && firstOfPair && keep(m, n))
                products.push_back({ m, n, productOrder, false });
        }
    }
    return products;
}

// A product's rejection by the levels, from the table as written: the signal's s-th and the LO's
// l-th harmonic pick the cell; for each dB of signal above the table's reference, the product
// grows by s dB and the wanted output by 1 dB.
std::optional<double> RejectionBy(const analysis::PlanLevels& levels, int s, int l)
{
    // A harmonic's sign does not pick another cell.
    s = std::abs(s);
    l = std::abs(l);
    const auto& rows = levels.table.rejections;
    // A row or column beyond the table, or an empty cell, leaves the rejection unknown.
    if (s >= static_cast<int>(rows.size()) || l >= static_cast<int>(rows[s].size()) || !rows[s][l])
        return std::nullopt;
    // With a signal level given, the table's reference level is read too and must be present;
    // without one the table applies as written.
    const double above
        = levels.signalLevelDbm ? *levels.signalLevelDbm - *levels.table.referenceDbm : 0.0;
    // Worked: a cell of 60 dB for s = 3, with the signal 5 dB above the reference, gives 60 - 2 *
    // 5 = 50; for s = 1 the cell stands.
    return *rows[s][l] - (s - 1) * above;
}

// Each product rated by the levels, the signal's harmonic m's or n's; the products that count.
std::vector<ForbiddingProduct> Rated(std::vector<ForbiddingProduct>& products,
    const std::optional<analysis::PlanLevels>& levels, bool signalFirst)
{
    std::vector<ForbiddingProduct> counting;
    for (ForbiddingProduct& p : products) {
        if (levels) {
            // The rating is written into the caller's vector too, so the constructors' all_ keeps
            // every product's rejection, counting or not.
            p.rejectionDb
                = signalFirst ? RejectionBy(*levels, p.m, p.n) : RejectionBy(*levels, p.n, p.m);
        }
        // A product counts unless both a threshold and its rejection are known and the rejection
        // reaches the threshold: with 70 dB, 65 counts and 70 does not.
        const bool counts = !levels || !levels->thresholdDb || !p.rejectionDb
            || *p.rejectionDb < *levels->thresholdDb;
        if (counts)
            counting.push_back(p);
    }
    return counting;
}

// The two ends of the other input of a converter, and the multiples of x and of the other input.
struct ConverterTerms {
    Fraction corners[2];
    int xMultiple;
    int otherMultiple;
};

// With f1 searched, x is multiplied by m and the other input, f2, by n; with f2 searched the roles
// swap.
ConverterTerms TermsOf(const ConverterQuestion& question, const ForbiddingProduct& product)
{
    const bool f1Searched = question.searched == analysis::SearchedInput::F1;
    const Interval& other = f1Searched ? question.f2 : question.f1;
    return { { other.low, other.high }, f1Searched ? product.m : product.n,
        f1Searched ? product.n : product.m };
}

// The channel's ends, the lower never below 0.
std::pair<Fraction, Fraction> ChannelOf(const ConverterQuestion& question)
{
    // The guard widens the channel by the same amount on both sides.
    return { std::max(Fraction(), question.channel.low - question.guard),
        question.channel.high + question.guard };
}

bool ConverterReaches(
    const ConverterQuestion& question, const ForbiddingProduct& product, const Fraction& x)
{
    const ConverterTerms terms = TermsOf(question, product);
    // The value is linear in the other input, so over it the value runs between a and b, its
    // values at the two corners. Worked: a = -2 and b = 3 give |value| from 0 to 3, which reaches
    // a channel [1, 5].
    const Fraction a = terms.xMultiple * x + terms.otherMultiple * terms.corners[0];
    const Fraction b = terms.xMultiple * x + terms.otherMultiple * terms.corners[1];
    // |value| over the other input runs from `least` to `most`.
    const bool crossesZero = std::min(a, b) <= 0 && std::max(a, b) >= 0;
    const Fraction least = crossesZero ? Fraction() : std::min(Abs(a), Abs(b));
    const Fraction most = std::max(Abs(a), Abs(b));
    const auto [low, high] = ChannelOf(question);
    return least <= high && most >= low;
}

std::vector<Fraction> ConverterBreakpoints(
    const ConverterQuestion& question, const ForbiddingProduct& product)
{
    const ConverterTerms terms = TermsOf(question, product);
    const auto [low, high] = ChannelOf(question);
    std::vector<Fraction> points;
    // With no multiple of x, whether the product reaches does not change with x, so there is no
    // breakpoint.
    if (terms.xMultiple == 0)
        return points;
    for (const Fraction& corner : terms.corners) {
        for (const Fraction& end : { Fraction(), low, high, -low, -high })
            points.push_back((end - terms.otherMultiple * corner) / terms.xMultiple);
    }
    return points;
}

// The corners a received channel can take: signals at the band's ends, tuning centres half a
// bandwidth inside them, and the half passband around the IF.
struct ReceiverBox {
    Fraction signals[2];
    Fraction tuned[2];
    Fraction halfWidth; // h = W/2 + guard
    int side; // +1 for a high LO, -1 for a low one
};

ReceiverBox BoxOf(const ReceiverIfQuestion& question)
{
    // Worked: band [100, 200] with bandwidth 20 gives centres 110 and 190.
    const Fraction half = question.bandwidth / 2;
    return { { question.band.low, question.band.high },
        { question.band.low + half, question.band.high - half }, half + question.guard,
        question.lo == analysis::LoSide::High ? 1 : -1 };
}

bool ReceiverReaches(
    const ReceiverIfQuestion& question, const ForbiddingProduct& product, const Fraction& x)
{
    const ReceiverBox box = BoxOf(question);
    std::vector<Fraction> values;
    for (const Fraction& s : box.signals) {
        for (const Fraction& t : box.tuned)
            values.push_back(product.m * s + product.n * (t + box.side * x));
    }
    const Fraction least = *std::ranges::min_element(values);
    const Fraction most = *std::ranges::max_element(values);
    const Fraction& h = box.halfWidth;
    // The product reaches the passband around x, or its mirror around -x, where the value's range
    // meets [x - h, x + h] or [-x - h, -x + h].
    bool positive = least <= x + h && most >= x - h;
    bool negative = least <= -x + h && most >= -x - h;
    // For s = t the value is (m + n)*t + n*side*x; only for m + n = 0 and |n| = 1 is that +-x for
    // every t, and that branch is the wanted response.
    if (product.m + product.n == 0 && std::abs(product.n) == 1)
        (product.n * box.side > 0 ? positive : negative) = false;
    return positive || negative;
}

std::vector<Fraction> ReceiverBreakpoints(
    const ReceiverIfQuestion& question, const ForbiddingProduct& product)
{
    const ReceiverBox box = BoxOf(question);
    // A corner's value a + b*x meets an end sign*x + d of the passband or its negative.
    const int b = box.side * product.n;
    std::vector<Fraction> points;
    for (const Fraction& s : box.signals) {
        for (const Fraction& t : box.tuned) {
            const Fraction a = product.m * s + product.n * t;
            for (int sign : { 1, -1 }) {
                for (const Fraction& d : { box.halfWidth, -box.halfWidth }) {
                    // A corner's value a + b*x meets sign*x + d at x = (d - a) / (b - sign); where
                    // b equals sign both move in step, with no single crossing. Worked: a = 10, b
                    // = -1, sign = 1, d = 2 give x = 4.
                    if (b != sign)
                        points.push_back((d - a) / (b - sign));
                }
            }
        }
    }
    return points;
}

std::string Text(const Fraction& value)
{
    return analysis::FractionText(value);
}

std::string Text(const ForbiddingProduct& product)
{
    return "(" + std::to_string(product.m) + ", " + std::to_string(product.n) + ")"
        + (product.image ? " image" : "");
}

// Product lists in a plan are kept in this order: by order, then m, n and the image flag.
auto ListKey(const ForbiddingProduct& p)
{
    return std::tuple(p.order, p.m, p.n, p.image);
}

// A stretch of values with each end included or not; a point where from == to, both included.
struct Stretch {
    Fraction from;
    bool fromIncluded;
    Fraction to;
    bool toIncluded;
};

std::string Text(const Stretch& s)
{
    return (s.fromIncluded ? "[" : "(") + Text(s.from) + ", " + Text(s.to)
        + (s.toIncluded ? "]" : ")");
}

bool Overlap(const Stretch& a, const Stretch& b)
{
    // Worked: [1, 2) and [2, 3] share no value, since 2 is left out of the first; [1, 2] and [2,
    // 3] share 2.
    const auto startsBeforeEnd = [](const Stretch& first, const Stretch& second) {
        return first.from < second.to
            || (first.from == second.to && first.fromIncluded && second.toIncluded);
    };
    return startsBeforeEnd(a, b) && startsBeforeEnd(b, a);
}

Fraction Midpoint(const Fraction& a, const Fraction& b)
{
    return (a + b) / 2;
}

// The values of the searched range where the product reaches the channel, from its breakpoints:
// whether it reaches it at x is the same all over each open piece between two neighbouring
// breakpoints.
std::vector<Stretch> ReachedStretches(
    const PlanBruteForce& bruteForce, const ForbiddingProduct& product)
{
    const Interval& searched = bruteForce.Searched();
    // Both ends of the searched range are always piece ends; breakpoints on or outside them add
    // nothing.
    std::vector<Fraction> points { searched.low, searched.high };
    for (const Fraction& point : bruteForce.Breakpoints(product)) {
        if (point > searched.low && point < searched.high)
            points.push_back(point);
    }
    std::ranges::sort(points);
    points.erase(std::unique(points.begin(), points.end()), points.end());

    std::vector<Stretch> stretches;
    bool open = false; // the last stretch goes on
    // Each piece, a breakpoint or the open stretch after it, is forbidden or not; forbidden pieces
    // in a row merge into one stretch, whose end is included when its last piece is a point.
    const auto cell = [&](const Fraction& from, const Fraction& to, bool point, bool forbidden) {
        if (!forbidden) {
            open = false;
            return;
        }
        if (open) {
            stretches.back().to = to;
            stretches.back().toIncluded = point;
        } else {
            stretches.push_back({ from, point, to, point });
        }
        open = true;
    };
    // Worked: points 0, 4 and 10, reached at 4 and over (4, 10) only, give the one stretch [4,
    // 10).
    for (std::size_t i = 0; i < points.size(); ++i) {
        cell(points[i], points[i], true, bruteForce.Reaches(product, points[i]));
        if (i + 1 < points.size()) {
            cell(points[i], points[i + 1], false,
                bruteForce.Reaches(product, Midpoint(points[i], points[i + 1])));
        }
    }
    return stretches;
}

// The plan's ranges in ascending order, each marked free or forbidden, with its index.
struct Placed {
    Stretch stretch;
    bool forbidden;
    std::size_t index;
};

void CheckOrder(const Interval& searched, const Plan& plan, std::vector<std::string>& problems)
{
    // The free and forbidden ranges must tile the searched range taking turns, without gap or
    // overlap.
    std::vector<Placed> placed;
    for (std::size_t i = 0; i < plan.free.size(); ++i) {
        const analysis::FreeRange& r = plan.free[i];
        placed.push_back({ { r.from, r.fromIncluded, r.to, r.toIncluded }, false, i });
    }
    for (std::size_t i = 0; i < plan.forbidden.size(); ++i)
        placed.push_back({ { plan.forbidden[i].from, true, plan.forbidden[i].to, true }, true, i });
    // A forbidden point comes before the free range that starts open at it.
    std::ranges::sort(
        placed, {}, [](const Placed& p) { return std::pair(p.stretch.from, p.stretch.to); });

    // Where the range before ends; the first range must start at the searched range's low end.
    Fraction at = searched.low;
    const Placed* previous = nullptr;
    Fraction width;
    for (const Placed& p : placed) {
        // Written only for a problem: the fuzzer checks many plans.
        const auto what = [&p] { return (p.forbidden ? "forbidden " : "free ") + Text(p.stretch); };
        if (p.stretch.from != at)
            problems.push_back(
                what() + " does not start where the range before it ends, " + Text(at));
        if (previous && previous->forbidden == p.forbidden)
            problems.push_back(what() + " follows a range of the same kind");
        if (p.forbidden ? !(p.stretch.from <= p.stretch.to) : !(p.stretch.from < p.stretch.to))
            problems.push_back(what() + " is empty");
        if (!p.forbidden) {
            width = width + (p.stretch.to - p.stretch.from);
            // A free range includes its start only as the first range and its end only as the
            // last, since a forbidden neighbour holds the shared end. Worked: [0, 3), [3, 5], (5,
            // 10] tiles [0, 10] with free width 3 + 5 = 8.
            if (p.stretch.fromIncluded != (previous == nullptr))
                problems.push_back(what() + " includes its start against its neighbour");
            if (p.stretch.toIncluded != (&p == &placed.back()))
                problems.push_back(what() + " includes its end against its neighbour");
        }
        at = p.stretch.to;
        previous = &p;
    }
    if (at != searched.high)
        problems.push_back("the ranges end at " + Text(at) + ", not at " + Text(searched.high));
    if (width != plan.freeWidth)
        problems.push_back(
            "free width " + Text(plan.freeWidth) + ", the ranges sum to " + Text(width));
    for (const analysis::ForbiddenRange& r : plan.forbidden) {
        const bool ordered = std::ranges::is_sorted(
            r.products, [](const auto& a, const auto& b) { return ListKey(a) <= ListKey(b); });
        const bool ordersRight = std::ranges::all_of(
            r.products, [](const auto& p) { return p.order == std::abs(p.m) + std::abs(p.n); });
        if (r.products.empty() || !ordered || !ordersRight)
            problems.push_back("forbidden [" + Text(r.from) + ", " + Text(r.to)
                + "] lists its products empty, out of order, twice or with a wrong order");
    }
}

// The product's forbidden stretches against the free ranges, and collected for the forbidden
// ranges they meet, in `meeting` by the range's index. The ranges are ascending, so a binary
// search finds the first range a stretch can meet.
void CheckProduct(const PlanBruteForce& bruteForce, const Plan& plan,
    const ForbiddingProduct& product, std::vector<std::vector<ForbiddingProduct>>& meeting,
    std::vector<std::string>& problems)
{
    for (const Stretch& s : ReachedStretches(bruteForce, product)) {
        // The first free range ending at or after the stretch's start; the loop stops at the first
        // that starts after its end.
        auto free = std::ranges::lower_bound(
            plan.free, s.from, {}, [](const analysis::FreeRange& r) { return r.to; });
        for (; free != plan.free.end() && free->from <= s.to; ++free) {
            if (Overlap(s, { free->from, free->fromIncluded, free->to, free->toIncluded }))
                problems.push_back(Text(product) + " forbids " + Text(s)
                    + ", which meets the free range from " + Text(free->from) + " to "
                    + Text(free->to));
        }
        auto forbidden = std::ranges::lower_bound(
            plan.forbidden, s.from, {}, [](const analysis::ForbiddenRange& r) { return r.to; });
        for (; forbidden != plan.forbidden.end() && forbidden->from <= s.to; ++forbidden) {
            auto& listed = meeting[static_cast<std::size_t>(forbidden - plan.forbidden.begin())];
            // A product with several stretches meeting one range is recorded once, as its entries
            // for a range come in a row.
            if (Overlap(s, { forbidden->from, true, forbidden->to, true })
                && (listed.empty() || !(listed.back() == product)))
                listed.push_back(product);
        }
    }
}

std::string Text(const analysis::ForbiddenRange& range)
{
    return "forbidden [" + Text(range.from) + ", " + Text(range.to) + "]";
}

// The ends and the midpoint of a forbidden range are each forbidden by a product it lists.
void CheckEnds(const PlanBruteForce& bruteForce, const analysis::ForbiddenRange& range,
    std::vector<std::string>& problems)
{
    // The sampled check probes only these three values of each chosen range.
    for (const Fraction& x : { range.from, Midpoint(range.from, range.to), range.to }) {
        if (std::ranges::none_of(
                range.products, [&](const auto& p) { return bruteForce.Reaches(p, x); }))
            problems.push_back(Text(range) + " holds the free value " + Text(x));
    }
}

std::string Text(const analysis::PlanSegment& segment)
{
    return "segment "
        + Text(Stretch { segment.from, segment.fromIncluded, segment.to, segment.toIncluded });
}

// Whether a holds all of b.
bool Contains(const Stretch& a, const Stretch& b)
{
    // Worked: [1, 3] holds (1, 3), but (1, 3) does not hold [1, 3].
    const bool fromInside
        = a.from < b.from || (a.from == b.from && (a.fromIncluded || !b.fromIncluded));
    const bool toInside = b.to < a.to || (a.to == b.to && (a.toIncluded || !b.toIncluded));
    return fromInside && toInside;
}

// The segments split the searched range in order, each not empty, neighbours with different
// products, each list in order with the right orders.
void CheckSegmentOrder(
    const Interval& searched, const Plan& plan, std::vector<std::string>& problems)
{
    Fraction at = searched.low;
    // A segment leaving its end out hands it to the next, which must include it, so each value is
    // covered once.
    bool included = true; // whether the next segment must include `at`
    const analysis::PlanSegment* previous = nullptr;
    for (const analysis::PlanSegment& s : plan.segments) {
        if (s.from != at || s.fromIncluded != included)
            problems.push_back(Text(s) + " does not start where the segment before it ends");
        if (!(s.from < s.to || (s.from == s.to && s.fromIncluded && s.toIncluded)))
            problems.push_back(Text(s) + " is empty");
        if (previous && previous->products == s.products)
            problems.push_back(Text(s) + " lists the same products as the segment before it");
        const bool ordered = std::ranges::is_sorted(
            s.products, [](const auto& a, const auto& b) { return ListKey(a) <= ListKey(b); });
        const bool ordersRight = std::ranges::all_of(
            s.products, [](const auto& p) { return p.order == std::abs(p.m) + std::abs(p.n); });
        if (!ordered || !ordersRight)
            problems.push_back(
                Text(s) + " lists its products out of order, twice or with a wrong order");
        at = s.to;
        included = !s.toIncluded;
        previous = &s;
    }
    // After the last segment `included` must be false, the searched range's high end included.
    // Worked: [0, 2), [2, 2], (2, 5] covers [0, 5].
    if (at != searched.high || included)
        problems.push_back("the segments end at " + Text(at) + (included ? ", left out" : "")
            + ", not at " + Text(searched.high));
}

// The segments that list the product are exactly those where it reaches the channel, and it
// reaches all of each of them; listed as the brute force rates it.
void CheckSegmentsOf(const PlanBruteForce& bruteForce, const Plan& plan,
    const ForbiddingProduct& product, std::vector<std::string>& problems)
{
    const auto& segments = plan.segments;
    // Per segment, whether some reached stretch meets it.
    std::vector<char> reached(segments.size());
    for (const Stretch& s : ReachedStretches(bruteForce, product)) {
        auto segment = std::ranges::lower_bound(
            segments, s.from, {}, [](const analysis::PlanSegment& r) { return r.to; });
        for (; segment != segments.end() && segment->from <= s.to; ++segment) {
            const Stretch piece { segment->from, segment->fromIncluded, segment->to,
                segment->toIncluded };
            if (!Overlap(s, piece))
                continue;
            reached[static_cast<std::size_t>(segment - segments.begin())] = 1;
            // A segment only partly reached cannot list the product as reaching all of it.
            if (!Contains(s, piece))
                problems.push_back(
                    Text(product) + " reaches " + Text(s) + ", part of " + Text(*segment));
        }
    }
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const auto listed = std::ranges::find_if(
            segments[i].products, [&](const auto& p) { return ListKey(p) == ListKey(product); });
        const bool isListed = listed != segments[i].products.end();
        // Listed must equal reached, and a listed product must carry the rejection the brute force
        // rated, unknown included.
        if (isListed != bool(reached[i]))
            problems.push_back(Text(segments[i]) + (isListed ? " lists " : " leaves out ")
                + Text(product) + ", which reaches " + (isListed ? "no" : "some") + " value in it");
        else if (isListed && listed->rejectionDb != product.rejectionDb)
            problems.push_back(
                Text(segments[i]) + " lists " + Text(product) + " with another rejection");
    }
}

} // namespace

PlanBruteForce::PlanBruteForce(ConverterQuestion question)
    : question_(question)
    , searched_(question.searched == analysis::SearchedInput::F1 ? question.f1 : question.f2)
{
    // A product is wanted where it or its negation is among the wanted products; it is left out of
    // all_.
    const auto wanted = [&](int m, int n) {
        return std::ranges::any_of(question.wanted, [&](const analysis::MixerProduct& w) {
            return (w.m == m && w.n == n) || (w.m == -m && w.n == -n);
        });
    };
    all_ = EveryProduct(question.order, [&](int m, int n) { return !wanted(m, n); });
    // The signal is the input not searched, unless the levels name one.
    bool signalFirst = question.searched == analysis::SearchedInput::F2;
    if (question.levels && question.levels->signal)
        signalFirst = *question.levels->signal == analysis::SearchedInput::F1;
    // all_ is rated in place, so it keeps the rejections; products_ holds only the products that
    // count.
    products_ = Rated(all_, question.levels, signalFirst);
}

PlanBruteForce::PlanBruteForce(ReceiverIfQuestion question)
    : question_(question)
    , searched_(question.ifRange)
{
    all_ = EveryProduct(question.order, [](int, int) { return true; });
    // As pairs are written with m > 0, only (1, -1) is flagged; ReceiverReaches drops its wanted
    // branch, so what it reaches is the image response.
    for (ForbiddingProduct& p : all_)
        p.image = p.m + p.n == 0 && std::abs(p.n) == 1;
    // Rated with the signal's harmonic as m.
    products_ = Rated(all_, question.levels, true);
}

bool PlanBruteForce::Reaches(const ForbiddingProduct& product, const Fraction& x) const
{
    if (const auto* converter = std::get_if<ConverterQuestion>(&question_))
        return ConverterReaches(*converter, product, x);
    return ReceiverReaches(std::get<ReceiverIfQuestion>(question_), product, x);
}

std::vector<ForbiddingProduct> PlanBruteForce::ForbiddingAt(const Fraction& x) const
{
    std::vector<ForbiddingProduct> forbidding;
    // Only counting products are asked; a product rejected past the threshold forbids nothing.
    for (const ForbiddingProduct& product : products_) {
        if (Reaches(product, x))
            forbidding.push_back(product);
    }
    return forbidding;
}

std::vector<Fraction> PlanBruteForce::Breakpoints(const ForbiddingProduct& product) const
{
    if (const auto* converter = std::get_if<ConverterQuestion>(&question_))
        return ConverterBreakpoints(*converter, product);
    return ReceiverBreakpoints(std::get<ReceiverIfQuestion>(question_), product);
}

std::vector<std::string> PlanProblems(const PlanBruteForce& bruteForce, const Plan& plan)
{
    std::vector<std::string> problems;
    CheckOrder(bruteForce.Searched(), plan, problems);
    // Later checks find ranges by binary search and step through them in turn, so they need the
    // order checked first.
    if (!problems.empty())
        return problems;

    // The counting products found to meet each forbidden range, by its index.
    std::vector<std::vector<ForbiddingProduct>> meeting(plan.forbidden.size());
    for (const ForbiddingProduct& product : bruteForce.Products())
        CheckProduct(bruteForce, plan, product, meeting, problems);

    for (std::size_t i = 0; i < plan.forbidden.size(); ++i) {
        const analysis::ForbiddenRange& range = plan.forbidden[i];
        const std::string what = Text(range);
        // Sorted as the plan's lists must be, so the two compare element by element.
        std::ranges::sort(meeting[i], {}, ListKey);
        if (meeting[i] != range.products) {
            std::string text = what + " lists";
            for (const ForbiddingProduct& p : range.products)
                text += " " + Text(p);
            text += "; forbidding some value in it are";
            for (const ForbiddingProduct& p : meeting[i])
                text += " " + Text(p);
            problems.push_back(text);
        }
        // Whole: forbidden at every breakpoint of a listed product inside it, at its ends and
        // between each two neighbouring ones.
        std::vector<Fraction> points { range.from, range.to };
        for (const ForbiddingProduct& p : range.products) {
            for (const Fraction& point : bruteForce.Breakpoints(p)) {
                if (point > range.from && point < range.to)
                    points.push_back(point);
            }
        }
        std::ranges::sort(points);
        points.erase(std::unique(points.begin(), points.end()), points.end());
        const auto forbidden = [&](const Fraction& x) {
            return std::ranges::any_of(
                range.products, [&](const auto& p) { return bruteForce.Reaches(p, x); });
        };
        for (std::size_t k = 0; k < points.size(); ++k) {
            if (!forbidden(points[k]))
                problems.push_back(what + " holds the free value " + Text(points[k]));
            if (k + 1 < points.size() && !forbidden(Midpoint(points[k], points[k + 1])))
                problems.push_back(what + " holds free values between " + Text(points[k]) + " and "
                    + Text(points[k + 1]));
        }
    }

    // Free ranges, directly by every product: included ends, the midpoint and points just inside
    // both ends. Each probe asks every product, so of many free ranges a spread of them is asked.
    constexpr std::size_t Probed = 16;
    // Worked: with 31 free ranges, index k * 30 / 15 = 2k picks ranges 0, 2, ..., 30, the first
    // and the last included.
    for (std::size_t k = 0; k < std::min(plan.free.size(), Probed); ++k) {
        const analysis::FreeRange& range = plan.free.size() <= Probed
            ? plan.free[k]
            : plan.free[k * (plan.free.size() - 1) / (Probed - 1)];
        // A millionth of the width inside each end, strictly within the range even where its ends
        // are left out.
        const Fraction step = (range.to - range.from) / 1'000'000;
        std::vector<Fraction> probes { range.from + step, Midpoint(range.from, range.to),
            range.to - step };
        if (range.fromIncluded)
            probes.push_back(range.from);
        if (range.toIncluded)
            probes.push_back(range.to);
        for (const Fraction& x : probes) {
            for (const ForbiddingProduct& p : bruteForce.ForbiddingAt(x))
                problems.push_back(Text(p) + " forbids " + Text(x) + " of the free range from "
                    + Text(range.from) + " to " + Text(range.to));
        }
    }

    // Segments are checked against every product, counting or not, so they list products past the
    // threshold too, with their rejection.
    CheckSegmentOrder(bruteForce.Searched(), plan, problems);
    for (const ForbiddingProduct& product : bruteForce.AllProducts())
        CheckSegmentsOf(bruteForce, plan, product, problems);
    const auto& all = bruteForce.AllProducts();
    for (const analysis::PlanSegment& segment : plan.segments) {
        for (const ForbiddingProduct& p : segment.products) {
            // A listed product must be one the question includes, matched by ListKey; a wanted
            // product fails here.
            if (std::ranges::none_of(all, [&](const auto& q) { return ListKey(q) == ListKey(p); }))
                problems.push_back(
                    Text(segment) + " lists " + Text(p) + ", which the question leaves out");
        }
    }
    return problems;
}

std::vector<std::string> SampledPlanProblems(const PlanBruteForce& bruteForce, const Plan& plan,
    std::span<const ForbiddingProduct> products, std::span<const std::size_t> forbiddenRanges)
{
    // Like PlanProblems, but only for the given products and the forbidden ranges at the given
    // indices; the order check still covers the whole plan.
    std::vector<std::string> problems;
    CheckOrder(bruteForce.Searched(), plan, problems);
    if (!problems.empty())
        return problems;

    for (const ForbiddingProduct& product : products) {
        // A product the question leaves out, a wanted one, forbids nothing.
        std::vector<std::vector<ForbiddingProduct>> meeting(plan.forbidden.size());
        if (std::ranges::find(bruteForce.Products(), product) != bruteForce.Products().end())
            CheckProduct(bruteForce, plan, product, meeting, problems);
        for (std::size_t i = 0; i < plan.forbidden.size(); ++i) {
            const bool listed = std::ranges::find(plan.forbidden[i].products, product)
                != plan.forbidden[i].products.end();
            if (listed != !meeting[i].empty())
                problems.push_back(Text(plan.forbidden[i]) + (listed ? " lists " : " leaves out ")
                    + Text(product) + ", which forbids " + (listed ? "no" : "some")
                    + " value in it");
        }
    }
    for (std::size_t i : forbiddenRanges)
        CheckEnds(bruteForce, plan.forbidden.at(i), problems);

    CheckSegmentOrder(bruteForce.Searched(), plan, problems);
    const auto& all = bruteForce.AllProducts();
    for (const ForbiddingProduct& product : products) {
        // The rated copy is found by ListKey, so it is its rejection, not the given product's,
        // that the segments must carry.
        const auto rated = std::ranges::find_if(
            all, [&](const auto& q) { return ListKey(q) == ListKey(product); });
        if (rated != all.end()) {
            CheckSegmentsOf(bruteForce, plan, *rated, problems);
            continue;
        }
        // A product the question leaves out may be listed in no segment.
        for (const analysis::PlanSegment& segment : plan.segments) {
            if (std::ranges::find(segment.products, product) != segment.products.end())
                problems.push_back(
                    Text(segment) + " lists " + Text(product) + ", which the question leaves out");
        }
    }
    return problems;
}

} // namespace support
