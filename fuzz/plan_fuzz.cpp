// The exact frequency planner on arbitrary questions. The input's first byte chooses a converter
// or a receiver (bit 0) and F2 searched or a low LO (bit 1), the second the order (1 to 25); then
// come the frequencies, five bytes each: a power of ten e (byte % 10) and a 32-bit little-endian
// mantissa, the frequency being mantissa * 10^e steps of 10^-9 MHz, at most 10^6 MHz, each range's
// two ends in either order. A converter reads F1, F2, the channel and the guard, then up to two
// wanted products (two bytes each); a receiver reads the band, the IF range, W and the guard.
// Checked for each input, against the brute force of tests/support/plan_brute_force.h:
//   * a question is refused exactly when one of the documented refusals applies, and then with one
//     of those that apply;
//   * the ranges split the searched range in order and the free width is their sum; no value of a
//     free range is forbidden, every value of a forbidden range is, and each forbidden range lists
//     exactly the products that forbid some value in it (exactly, from each product's
//     breakpoints; the ends, midpoints and points near the ends of every range also directly);
//   * the printed ends of a free range read back as values inside it, with no multiple of 10^-6
//     inside it beyond them, and a range without a printed form holds no such multiple.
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

std::string Text(const Interval& interval)
{
    return "[" + FractionText(interval.low) + ", " + FractionText(interval.high) + "]";
}

std::string Described(const ConverterQuestion& q)
{
    std::string text = "converter: F1 " + Text(q.f1) + ", F2 " + Text(q.f2) + ", searched "
        + (q.searched == analysis::SearchedInput::F1 ? "F1" : "F2") + ", channel " + Text(q.channel)
        + ", guard " + FractionText(q.guard) + ", order " + std::to_string(q.order) + ", wanted";
    for (const analysis::MixerProduct& w : q.wanted)
        text += " (" + std::to_string(w.m) + ", " + std::to_string(w.n) + ")";
    return text;
}

std::string Described(const ReceiverIfQuestion& q)
{
    return "receiver: band " + Text(q.band) + ", IF " + Text(q.ifRange) + ", W "
        + FractionText(q.bandwidth) + ", guard " + FractionText(q.guard) + ", order "
        + std::to_string(q.order) + ", LO " + (q.lo == analysis::LoSide::High ? "high" : "low");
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
    return refusals;
}

bool Inside(const FreeRange& r, const Fraction& x)
{
    return (r.from < x || (r.fromIncluded && r.from == x))
        && (x < r.to || (r.toIncluded && x == r.to));
}

// The printed ends read back inside the range, one step beyond each lies outside it; without a
// printed form, the first multiple of 10^-6 from the start (read back from its text) is beyond it.
void CheckPrinted(const FreeRange& r, const std::string& question)
{
    const std::string range = (r.fromIncluded ? "[" : "(") + FractionText(r.from) + ", "
        + FractionText(r.to) + (r.toIncluded ? "]" : ")");
    const std::optional<analysis::PrintedRange> printed = analysis::PrintedFreeRange(r);
    if (!printed) {
        Fraction first = *analysis::ReadExactFrequency(SixDecimals(r.from, analysis::Rounding::Up));
        if (first == r.from && !r.fromIncluded)
            first = first + Micro;
        if (Inside(r, first))
            fuzz::Violated("a free range without printed ends holds no multiple of 10^-6",
                question + "; free " + range + " holds " + FractionText(first));
        return;
    }
    const std::optional<Fraction> from = analysis::ReadExactFrequency(printed->from);
    const std::optional<Fraction> to = analysis::ReadExactFrequency(printed->to);
    if (!from || !to || !Inside(r, *from) || !Inside(r, *to) || Inside(r, *from - Micro)
        || Inside(r, *to + Micro) || *to < *from)
        fuzz::Violated("the printed ends of a free range are its first and last multiples of 10^-6",
            question + "; free " + range + " printed from " + printed->from + " to " + printed->to);
}

template <typename Question>
void Check(const Question& question, const std::variant<Plan, PlanRefusal>& result)
{
    const std::string described = Described(question);
    const std::set<PlanRefusal> refusals = RefusalsOf(question);
    if (const PlanRefusal* refusal = std::get_if<PlanRefusal>(&result)) {
        if (!refusals.contains(*refusal))
            fuzz::Violated("a question is refused only for a refusal that applies",
                described + "; refused " + std::to_string(static_cast<int>(*refusal)));
        return;
    }
    if (!refusals.empty())
        fuzz::Violated("a question is refused when a refusal applies", described);

    const Plan& plan = std::get<Plan>(result);
    const std::vector<std::string> problems
        = support::PlanProblems(support::PlanBruteForce(question), plan);
    if (!problems.empty()) {
        std::string details = described;
        for (const std::string& problem : problems)
            details += "\n  " + problem;
        fuzz::Violated("the plan agrees with the brute force", details);
    }
    for (const FreeRange& r : plan.free)
        CheckPrinted(r, described);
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
        Check(question, analysis::PlanOf(question));
    } else {
        ReceiverIfQuestion question;
        question.band = bytes.Range();
        question.ifRange = bytes.Range();
        question.bandwidth = bytes.Frequency();
        question.guard = bytes.Frequency();
        question.order = order;
        question.lo = second ? analysis::LoSide::Low : analysis::LoSide::High;
        Check(question, analysis::PlanOf(question));
    }
    return 0;
}
