// The exact frequency planner on arbitrary questions. The input's first byte chooses a converter
// or a receiver (bit 0) and F2 searched or a low LO (bit 1), the second the order (1 to 25); then
// come the frequencies, five bytes each: a power of ten e (byte % 10) and a 32-bit little-endian
// mantissa, the frequency being mantissa * 10^e steps of 10^-9 MHz, at most 10^6 MHz, each range's
// two ends in either order. A converter reads F1, F2, the channel and the guard, then up to two
// wanted products (two bytes each); a receiver reads the band, the IF range, W and the guard.
// Then the levels: a byte whose bit 0 gives levels at all; with them a spur table of 1 to 6 rows
// and 1 to 6 columns (one byte for the sizes, one for each cell: a multiple of 10 an empty cell,
// else the rejection byte % 90), then a byte each for the threshold, the signal level and its
// reference (bit 0 present, the rest the value) and one for the signal (none, F1, F2 or IF).
// The next bytes choose what is checked, each by its index modulo the count: a product (two bytes),
// a forbidden range (one byte), a product that range lists (two bytes), a segment and a product
// it lists (three bytes) and a free range (one byte).
// Checked for each input, against the brute force of tests/support/plan_brute_force.h:
//   * a question is refused exactly when one of the documented refusals applies, and then with one
//     of those that apply;
//   * the ranges split the searched range in order and the free width is their sum;
//   * the three products forbid no free value where they count, and a forbidden range lists each
//     exactly when it counts and forbids some value in it (exactly, from the product's
//     breakpoints); the segments split the searched range in order, and each lists each of the
//     products exactly where it reaches the channel there, with its rejection;
//   * the chosen forbidden range's ends and midpoint are forbidden by a product it lists;
//   * the printed ends of the first and the chosen free range read back as values inside it, with
//     no multiple of 10^-6 inside it beyond them, and a range without a printed form holds no such
//     multiple.
// Checking every product at every breakpoint, as the unit tests do, ran a few hundred inputs a
// second; a sample for each question keeps the fuzzer at thousands.
#include "analysis/exact_numbers.h"
#include "analysis/frequency_plan.h"
#include "fuzz/property_check.h"
#include "tests/support/plan_brute_force.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace {

using analysis::ConverterQuestion;
using analysis::ForbiddingProduct;
using analysis::Fraction;
using analysis::FractionText;
using analysis::FreeRange;
using analysis::Interval;
using analysis::Plan;
using analysis::PlanRefusal;
using analysis::ReceiverIfQuestion;

const Fraction Micro(1, 1'000'000);

// The input's bytes in order; zeros once they run out.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size)
        : data_(data)
        , size_(size)
    {
    }

    std::uint8_t Next() { return next_ < size_ ? data_[next_++] : 0; }

    std::size_t Index() { return Next() | std::size_t { Next() } << 8; }

    Fraction Frequency()
    {
        const int power = Next() % 10;
        std::int64_t mantissa = 0;
        for (int i = 0; i < 4; ++i)
            mantissa |= std::int64_t { Next() } << (8 * i);
        std::int64_t steps = mantissa;
        for (int i = 0; i < power; ++i)
            steps *= 10;
        return Fraction(std::min(steps, analysis::PlanHighestMhz * analysis::PlanStepsPerMhz),
            analysis::PlanStepsPerMhz);
    }

    Interval Range()
    {
        const Fraction a = Frequency();
        const Fraction b = Frequency();
        return { std::min(a, b), std::max(a, b) };
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;
};

// Levels, or none, as described at the top.
std::optional<analysis::PlanLevels> ReadLevels(Bytes& bytes)
{
    if ((bytes.Next() & 1) == 0)
        return std::nullopt;
    analysis::PlanLevels levels;
    const std::uint8_t sizes = bytes.Next();
    const int rows = 1 + (sizes & 15) % 6;
    const int columns = 1 + (sizes >> 4) % 6;
    for (int s = 0; s < rows; ++s) {
        auto& row = levels.table.rejections.emplace_back();
        for (int l = 0; l < columns; ++l) {
            const std::uint8_t cell = bytes.Next();
            row.push_back(cell % 10 == 0 ? std::nullopt : std::optional<double>(cell % 90));
        }
    }
    const auto optional = [&bytes](int offset) {
        const std::uint8_t byte = bytes.Next();
        return byte & 1 ? std::optional<double>((byte >> 1) - offset) : std::nullopt;
    };
    levels.thresholdDb = optional(0);
    levels.signalLevelDbm = optional(64);
    levels.table.referenceDbm = optional(64);
    const std::uint8_t signal = bytes.Next() % 4;
    if (signal > 0)
        levels.signal = static_cast<analysis::SearchedInput>(signal - 1);
    return levels;
}

std::string Text(const Interval& interval)
{
    return "[" + FractionText(interval.low) + ", " + FractionText(interval.high) + "]";
}

std::string Described(const std::optional<analysis::PlanLevels>& levels)
{
    if (!levels)
        return "";
    const auto number
        = [](std::optional<double> value) { return value ? std::to_string(*value) : "none"; };
    std::string text = ", table";
    for (const auto& row : levels->table.rejections) {
        text += " |";
        for (const auto& cell : row)
            text += " " + (cell ? std::to_string(static_cast<int>(*cell)) : "-");
    }
    return text + ", reference " + number(levels->table.referenceDbm) + ", signal level "
        + number(levels->signalLevelDbm) + ", threshold " + number(levels->thresholdDb)
        + ", signal " + (levels->signal ? std::to_string(static_cast<int>(*levels->signal)) : "-");
}

std::string Described(const ConverterQuestion& q)
{
    std::string text = "converter: F1 " + Text(q.f1) + ", F2 " + Text(q.f2) + ", searched "
        + (q.searched == analysis::SearchedInput::F1 ? "F1" : "F2") + ", channel " + Text(q.channel)
        + ", guard " + FractionText(q.guard) + ", order " + std::to_string(q.order) + ", wanted";
    for (const analysis::MixerProduct& w : q.wanted)
        text += " (" + std::to_string(w.m) + ", " + std::to_string(w.n) + ")";
    return text + Described(q.levels);
}

std::string Described(const ReceiverIfQuestion& q)
{
    return "receiver: band " + Text(q.band) + ", IF " + Text(q.ifRange) + ", W "
        + FractionText(q.bandwidth) + ", guard " + FractionText(q.guard) + ", order "
        + std::to_string(q.order) + ", LO " + (q.lo == analysis::LoSide::High ? "high" : "low")
        + Described(q.levels);
}

// The levels' refusal that applies, where one does; a receiver's signal is the received one.
void AddLevelRefusals(const std::optional<analysis::PlanLevels>& levels, bool converter,
    std::set<PlanRefusal>& refusals)
{
    if (!levels)
        return;
    if (levels->signalLevelDbm && !levels->table.referenceDbm)
        refusals.insert(PlanRefusal::SignalLevelWithoutReference);
    if (converter && levels->signal == analysis::SearchedInput::If)
        refusals.insert(PlanRefusal::InvalidSignal);
}

std::set<PlanRefusal> RefusalsOf(const ConverterQuestion& q)
{
    std::set<PlanRefusal> refusals;
    if (q.searched == analysis::SearchedInput::F1 && q.f1.low == q.f1.high)
        refusals.insert(PlanRefusal::InvalidF1);
    if (q.searched == analysis::SearchedInput::F2 && q.f2.low == q.f2.high)
        refusals.insert(PlanRefusal::InvalidF2);
    if (q.f1.high >= q.f2.low)
        refusals.insert(PlanRefusal::F1NotBelowF2);
    AddLevelRefusals(q.levels, true, refusals);
    return refusals;
}

std::set<PlanRefusal> RefusalsOf(const ReceiverIfQuestion& q)
{
    std::set<PlanRefusal> refusals;
    if (q.band.low == q.band.high)
        refusals.insert(PlanRefusal::InvalidBand);
    if (q.ifRange.low == q.ifRange.high)
        refusals.insert(PlanRefusal::InvalidIfRange);
    if (q.bandwidth > q.band.high - q.band.low)
        refusals.insert(PlanRefusal::BandwidthWiderThanBand);
    const Fraction half = q.bandwidth / 2;
    if (q.ifRange.low <= half + q.guard)
        refusals.insert(PlanRefusal::IfReachesZero);
    if (q.lo == analysis::LoSide::Low && q.band.low + half - q.ifRange.high <= 0)
        refusals.insert(PlanRefusal::LowLoNotAboveZero);
    AddLevelRefusals(q.levels, false, refusals);
    return refusals;
}

bool Inside(const FreeRange& r, const Fraction& x)
{
    return (r.from < x || (r.fromIncluded && r.from == x))
        && (x < r.to || (r.toIncluded && x == r.to));
}

// The printed ends read back inside the range, one step beyond each lies outside it; without a
// printed form, the first multiple of 10^-6 from the start (read back from its text) is beyond it.
template <typename Question> void CheckPrinted(const FreeRange& r, const Question& question)
{
    const auto described = [&] {
        return Described(question) + "; free " + (r.fromIncluded ? "[" : "(") + FractionText(r.from)
            + ", " + FractionText(r.to) + (r.toIncluded ? "]" : ")");
    };
    const std::optional<analysis::PrintedRange> printed = analysis::PrintedFreeRange(r);
    if (!printed) {
        Fraction first = *analysis::ReadExactFrequency(SixDecimals(r.from, analysis::Rounding::Up));
        if (first == r.from && !r.fromIncluded)
            first = first + Micro;
        if (Inside(r, first))
            fuzz::Violated("a free range without printed ends holds no multiple of 10^-6",
                described() + " holds " + FractionText(first));
        return;
    }
    const std::optional<Fraction> from = analysis::ReadExactFrequency(printed->from);
    const std::optional<Fraction> to = analysis::ReadExactFrequency(printed->to);
    if (!from || !to || !Inside(r, *from) || !Inside(r, *to) || Inside(r, *from - Micro)
        || Inside(r, *to + Micro) || *to < *from)
        fuzz::Violated("the printed ends of a free range are its first and last multiples of 10^-6",
            described() + " printed from " + printed->from + " to " + printed->to);
}

template <typename Question>
void Check(const Question& question, const std::variant<Plan, PlanRefusal>& result, Bytes& bytes)
{
    const std::set<PlanRefusal> refusals = RefusalsOf(question);
    if (const PlanRefusal* refusal = std::get_if<PlanRefusal>(&result)) {
        if (!refusals.contains(*refusal))
            fuzz::Violated("a question is refused only for a refusal that applies",
                Described(question) + "; refused " + std::to_string(static_cast<int>(*refusal)));
        return;
    }
    if (!refusals.empty())
        fuzz::Violated("a question is refused when a refusal applies", Described(question));

    const Plan& plan = std::get<Plan>(result);
    const support::PlanBruteForce bruteForce(question);
    // Any product, which may be missing from the plan or not count, one the chosen range lists,
    // which may reach beyond the range, and one a chosen segment lists.
    std::vector<ForbiddingProduct> products;
    if (const auto& every = bruteForce.AllProducts(); !every.empty())
        products.push_back(every[bytes.Index() % every.size()]);
    std::vector<std::size_t> ranges;
    if (!plan.forbidden.empty()) {
        ranges.push_back(bytes.Next() % plan.forbidden.size());
        const auto& listed = plan.forbidden[ranges.front()].products;
        if (!listed.empty())
            products.push_back(listed[bytes.Index() % listed.size()]);
    }
    if (!plan.segments.empty()) {
        const auto& listed = plan.segments[bytes.Next() % plan.segments.size()].products;
        if (!listed.empty())
            products.push_back(listed[bytes.Index() % listed.size()]);
    }
    const std::vector<std::string> problems
        = support::SampledPlanProblems(bruteForce, plan, products, ranges);
    if (!problems.empty()) {
        std::string details = Described(question);
        for (const std::string& problem : problems)
            details += "\n  " + problem;
        fuzz::Violated("the plan agrees with the brute force", details);
    }
    // The first free range, and one more chosen.
    if (!plan.free.empty()) {
        CheckPrinted(plan.free.front(), question);
        CheckPrinted(plan.free[bytes.Next() % plan.free.size()], question);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes bytes(data, size);
    const std::uint8_t kind = bytes.Next();
    const int order = 1 + bytes.Next() % analysis::HighestOrder;
    const bool second = (kind & 2) != 0;
    if ((kind & 1) == 0) {
        ConverterQuestion question;
        question.f1 = bytes.Range();
        question.f2 = bytes.Range();
        question.searched = second ? analysis::SearchedInput::F2 : analysis::SearchedInput::F1;
        question.channel = bytes.Range();
        question.guard = bytes.Frequency();
        question.order = order;
        const int wanted = bytes.Next() % 3;
        for (int i = 0; i < wanted; ++i) {
            const int m = bytes.Next() % 51 - 25;
            const int n = bytes.Next() % 51 - 25;
            question.wanted.push_back({ m, n });
        }
        question.levels = ReadLevels(bytes);
        Check(question, analysis::PlanOf(question), bytes);
    } else {
        ReceiverIfQuestion question;
        question.band = bytes.Range();
        question.ifRange = bytes.Range();
        question.bandwidth = bytes.Frequency();
        question.guard = bytes.Frequency();
        question.order = order;
        question.lo = second ? analysis::LoSide::Low : analysis::LoSide::High;
        question.levels = ReadLevels(bytes);
        Check(question, analysis::PlanOf(question), bytes);
    }
    return 0;
}
