#include "analysis/frequency_plan.h"

#include "analysis/plan_forms.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <tuple>
#include <utility>

namespace analysis {

namespace {

constexpr std::int64_t Scale = PlanHalfStepsPerMhz;
constexpr std::int64_t HighestScaled = PlanHighestMhz * Scale;

// For each branch of a product the condition is linear in the searched value x: c*x lies from lo
// to hi, where c is the branch's slope less the channel's (at most the order plus 1 in size) and
// lo, hi are the branch's extremes over the other inputs' box, widened by a channel end. So each
// end of x is k / c with |k| within this bound, and comparing two ends, k1*c2 against k2*c1, stays
// far inside the 128 bits it is done in.
constexpr int HighestCoefficient = HighestOrder + 1;
constexpr std::int64_t HighestK = HighestOrder * HighestScaled + 3 * HighestScaled;
static_assert(HighestK < (std::int64_t { 1 } << 62) / HighestCoefficient);

// The total free width is summed over one denominator, Scale times this multiple of every
// coefficient, and made a fraction once.
constexpr std::int64_t CommonMultiple = []() {
    std::int64_t multiple = 1;
    for (std::int64_t c = 2; c <= HighestCoefficient; ++c)
        multiple = std::lcm(multiple, c);
    return multiple;
}();
// Each term and each partial sum lies within the searched range's width.
static_assert(__int128 { HighestScaled } * CommonMultiple < Fraction::Bound);

// x = k / c half steps, c > 0.
struct End {
    std::int64_t k;
    std::int64_t c;
};

bool Below(End a, End b)
{
    return __int128 { a.k } * b.c < __int128 { b.k } * a.c;
}

bool Same(End a, End b)
{
    return __int128 { a.k } * b.c == __int128 { b.k } * a.c;
}

// A closed stretch of x where one branch of a product, by its index in the question's products,
// reaches the channel.
struct Stretch {
    End from;
    End to;
    std::uint32_t product;
};

// Collects, for each product, the stretches of the searched range where it reaches the channel.
class Stretches {
public:
    Stretches(HalfStepRange searched, std::size_t most)
        : searched_(searched)
    {
        stretches_.reserve(most);
    }

    // The x in the searched range with coefficient * x from lo to hi.
    void Add(std::int64_t coefficient, std::int64_t lo, std::int64_t hi, std::uint32_t product)
    {
        assert(std::abs(coefficient) <= HighestCoefficient && std::abs(lo) <= HighestK
            && std::abs(hi) <= HighestK);
        End from { searched_.low, 1 };
        End to { searched_.high, 1 };
        if (coefficient == 0) {
            if (lo > 0 || hi < 0)
                return;
        } else {
            if (coefficient < 0)
                std::tie(coefficient, lo, hi) = std::tuple(-coefficient, -hi, -lo);
            if (Below(from, End { lo, coefficient }))
                from = { lo, coefficient };
            if (Below(End { hi, coefficient }, to))
                to = { hi, coefficient };
            if (Below(to, from))
                return;
        }
        stretches_.push_back({ from, to, product });
    }

    std::vector<Stretch> Sorted()
    {
        std::ranges::sort(
            stretches_, [](const Stretch& a, const Stretch& b) { return Below(a.from, b.from); });
        return std::move(stretches_);
    }

private:
    HalfStepRange searched_;
    std::vector<Stretch> stretches_;
};

Fraction InMhz(End end)
{
    return Fraction(end.k, __int128 { end.c } * Scale);
}

// The question's products, each known by the index of its first branch in the forms, with whether
// it counts and its place in a list: by order, then m, then n, packed into one number.
class Products {
public:
    explicit Products(const std::vector<ProductBranch>& branches)
        : branches_(branches)
    {
    }

    bool Counts(std::uint32_t product) const { return branches_[product].counts; }

    // The product as a number that sorts as a list does, from which Listed takes it.
    std::uint64_t Ranked(std::uint32_t product) const
    {
        static_assert(HighestOrder < 64);
        const auto [m, n] = branches_[product].product;
        const auto rank = static_cast<std::uint64_t>(
            (std::abs(m) + std::abs(n)) << 16 | (m + 64) << 8 | (n + 64));
        return rank << 32 | product;
    }

    // The ranked products, ascending, as a list.
    std::vector<ForbiddingProduct> Listed(const std::vector<std::uint64_t>& ranked) const
    {
        std::vector<ForbiddingProduct> products;
        products.reserve(ranked.size());
        for (std::uint64_t r : ranked) {
            const ProductBranch& branch = branches_[static_cast<std::uint32_t>(r)];
            const auto [m, n] = branch.product;
            products.push_back(
                { m, n, std::abs(m) + std::abs(n), branch.image, branch.rejectionDb });
        }
        return products;
    }

    // The ranked products as a list, each once.
    std::vector<ForbiddingProduct> ListedOnce(std::vector<std::uint64_t>& ranked) const
    {
        std::ranges::sort(ranked);
        // std::unique rather than the ranges form, whose subrange clang 14 cannot build with
        // libstdc++ 12.
        ranked.erase(std::unique(ranked.begin(), ranked.end()), ranked.end());
        return Listed(ranked);
    }

private:
    const std::vector<ProductBranch>& branches_;
};

// Merges the stretches of the products that count, where they overlap or touch, into forbidden
// ranges, and the rest of the searched range into free ranges.
Plan Merged(HalfStepRange searched, const std::vector<Stretch>& stretches, const Products& products)
{
    Plan plan;
    std::vector<std::pair<End, End>> forbiddenEnds;
    std::vector<std::uint64_t> merged;
    const auto counts = [&](std::size_t i) { return products.Counts(stretches[i].product); };
    const auto nextCounting = [&](std::size_t i) {
        while (i < stretches.size() && !counts(i))
            ++i;
        return i;
    };
    for (std::size_t i = nextCounting(0); i < stretches.size();) {
        const End from = stretches[i].from;
        End to = stretches[i].to;
        merged.clear();
        for (; i < stretches.size() && !Below(to, stretches[i].from); i = nextCounting(i + 1)) {
            if (Below(to, stretches[i].to))
                to = stretches[i].to;
            merged.push_back(products.Ranked(stretches[i].product));
        }
        forbiddenEnds.emplace_back(from, to);
        plan.forbidden.push_back({ InMhz(from), InMhz(to), products.ListedOnce(merged) });
    }

    // The gaps, each end made a fraction once, the total width summed in integers first.
    End cursor { searched.low, 1 };
    Fraction cursorMhz = InMhz(cursor);
    bool cursorIncluded = true;
    __int128 width = 0; // in units of 1 / (Scale * CommonMultiple) MHz
    const auto addFree = [&](End to, const Fraction& toMhz, bool toIncluded) {
        plan.free.push_back({ cursorMhz, cursorIncluded, toMhz, toIncluded });
        width += __int128 { to.k } * (CommonMultiple / to.c)
            - __int128 { cursor.k } * (CommonMultiple / cursor.c);
    };
    for (std::size_t i = 0; i < forbiddenEnds.size(); ++i) {
        const auto [from, to] = forbiddenEnds[i];
        if (Below(cursor, from))
            addFree(from, plan.forbidden[i].from, false);
        cursor = to;
        cursorMhz = plan.forbidden[i].to;
        cursorIncluded = false;
    }
    const End high { searched.high, 1 };
    if (Below(cursor, high))
        addFree(high, InMhz(high), true);
    plan.freeWidth = Fraction(width, __int128 { Scale } * CommonMultiple);
    return plan;
}

// The searched range in pieces over which the same products reach the channel. Sweeping up the
// ends of the stretches (sorted by their start), a piece ends where a product comes in, just
// before the value, or goes, at the value; at one value those that come in do so first.
std::vector<PlanSegment> Segments(HalfStepRange searched, const std::vector<Stretch>& stretches,
    const Products& products, std::size_t branches)
{
    std::vector<Stretch> byEnd = stretches;
    std::ranges::sort(byEnd, [](const Stretch& a, const Stretch& b) { return Below(a.to, b.to); });

    std::vector<PlanSegment> segments;
    std::vector<std::uint32_t> reaching(branches); // the stretches at the value, by product
    std::vector<std::uint64_t> active; // the piece's products, ranked, ascending
    std::vector<std::uint32_t> changed;
    End start { searched.low, 1 };
    Fraction startMhz = InMhz(start);
    bool startIncluded = true;
    // Ends the piece at `at` and starts the next there, unless the piece would be empty.
    const auto cut = [&](End at, bool included) {
        if (Same(start, at) && !(startIncluded && included))
            return;
        Fraction atMhz = InMhz(at);
        segments.push_back({ startMhz, startIncluded, atMhz, included, products.Listed(active) });
        start = at;
        startMhz = std::move(atMhz);
        startIncluded = !included;
    };

    std::size_t i = 0;
    std::size_t j = 0;
    while (j < byEnd.size()) {
        const bool starts = i < stretches.size() && !Below(byEnd[j].to, stretches[i].from);
        const End at = starts ? stretches[i].from : byEnd[j].to;
        changed.clear();
        for (; i < stretches.size() && Same(stretches[i].from, at); ++i) {
            if (reaching[stretches[i].product]++ == 0)
                changed.push_back(stretches[i].product);
        }
        if (!changed.empty()) {
            cut(at, false);
            for (std::uint32_t product : changed) {
                const std::uint64_t ranked = products.Ranked(product);
                active.insert(std::ranges::upper_bound(active, ranked), ranked);
            }
        }
        changed.clear();
        for (; j < byEnd.size() && Same(byEnd[j].to, at); ++j) {
            if (--reaching[byEnd[j].product] == 0)
                changed.push_back(byEnd[j].product);
        }
        if (!changed.empty()) {
            cut(at, true);
            std::erase_if(active,
                [&](std::uint64_t r) { return reaching[static_cast<std::uint32_t>(r)] == 0; });
        }
    }
    cut({ searched.high, 1 }, true);
    return segments;
}

// The x of the searched range where some branch meets the channel, as free and forbidden ranges
// and the segments.
Plan Solved(const PlanForms& forms)
{
    const Products products(forms.branches);
    Stretches stretches(forms.searched, forms.branches.size());
    std::uint32_t product = 0;
    for (std::uint32_t i = 0; i < forms.branches.size(); ++i) {
        const ProductBranch& branch = forms.branches[i];
        if (!(branch.product == forms.branches[product].product))
            product = i;
        stretches.Add(branch.slope - forms.channelSlope, forms.channel.low - branch.offset.high,
            forms.channel.high - branch.offset.low, product);
    }
    const std::vector<Stretch> sorted = stretches.Sorted();
    Plan plan = Merged(forms.searched, sorted, products);
    plan.segments = Segments(forms.searched, sorted, products, forms.branches.size());
    return plan;
}

Searched SearchedBy(const ConverterQuestion& question)
{
    const bool f1 = question.searched == SearchedInput::F1;
    return { question.searched, f1 ? question.f1 : question.f2, LoSide::High };
}

Searched SearchedBy(const ReceiverIfQuestion& question)
{
    return { SearchedInput::If, question.ifRange, question.lo };
}

} // namespace

Searched SearchedOf(const PlanQuestion& question)
{
    return std::visit([](const auto& asked) { return SearchedBy(asked); }, question);
}

std::variant<Plan, PlanRefusal> PlanOf(const PlanQuestion& question)
{
    std::variant<PlanForms, PlanRefusal> forms = FormsOf(question);
    if (const PlanRefusal* refusal = std::get_if<PlanRefusal>(&forms))
        return *refusal;
    return Solved(std::get<PlanForms>(forms));
}

std::string PlanProductNotation(const ForbiddingProduct& product, const PlanNames& names, LoSide lo)
{
    // The converter's F1 lies below its F2, and so does a receiver's signal below a high LO; the
    // image lies on the LO's other side.
    const bool firstBelowSecond = (lo == LoSide::High) != product.image;
    const MixerProduct written = PositivePair({ product.m, product.n }, firstBelowSecond);
    return ProductNotation(written.m, written.n, names.first, names.second);
}

} // namespace analysis
