/*
 * Checks how a value is proposed inside a free range. The coarsest step with a multiple inside the
 * range is chosen first, then the multiple nearest the middle, with ties going to the lower. When
 * not even the finest step fits, the middle itself is proposed. It also checks the proposals for
 * the worked examples, and how a picked value becomes both inputs of the main window, with the
 * other input taking the middle of its range.
 */
#include "analysis/proposed_value.h"
#include "tests/support/plan_examples.h"
#include "tests/support/plan_printing.h"

#include <gtest/gtest.h>
#include <variant>
#include <vector>

namespace analysis {
namespace {

// Used as a denominator for billionths of a MHz, the finest step the cases reach.
constexpr std::int64_t Billion = 1'000'000'000;

// Both ends are included here, and Open below leaves both out; the fields run from, from included,
// to, to included.
FreeRange Closed(Fraction from, Fraction to)
{
    return { from, true, to, true };
}

FreeRange Open(Fraction from, Fraction to)
{
    return { from, false, to, false };
}

TEST(ProposedValue, TakesTheCoarsestStepThenTheMultipleNearestTheMiddle)
{
    struct Case {
        const char* name;
        FreeRange range;
        Fraction expected;
    };
    // In (9/10, 1] the middle is 0.95, yet 1 wins as a whole MHz at the included end, because the
    // coarser step is taken before nearness. Closed(316/3, 130) has its middle near 117.67, which
    // gives 118.
    const Case cases[] = {
        { "whole MHz nearest the middle", Closed(Fraction(316, 3), 130), 118 },
        { "a tie takes the lower", Closed(10, 13), 11 },
        { "coarse step at an included end, far from the middle",
            { Fraction(9, 10), false, 1, true }, 1 },
        { "included end is the only whole MHz", { 10, true, 11, false }, 10 },
        { "open ends on whole MHz leave the step", Open(10, 11), Fraction(21, 2) },
        { "open ends around one whole MHz", Open(10, 12), 11 },
        { "tie at 100 kHz takes the lower", Open(10, Fraction(103, 10)), Fraction(101, 10) },
        { "finest step", Open(Fraction(1, 3), Fraction(1, 3) + Fraction(2, Billion)),
            Fraction(333'333'334, Billion) },
        { "narrower than the finest step: the middle",
            Open(Fraction(1, 3), Fraction(1, 3) + Fraction(1, 10 * Billion)),
            Fraction(1, 3) + Fraction(1, 20 * Billion) },
        { "a point", Closed(Fraction(7, 3), Fraction(7, 3)), Fraction(7, 3) },
        { "zero included", Closed(0, Fraction(1, 2)), 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProposedValue(c.range), c.expected);
        // The proposal must also lie within the range, respecting which of its ends are open.
        EXPECT_TRUE(Holds(c.range, ProposedValue(c.range)));
    }
}

std::vector<Fraction> ProposedValues(const PlanQuestion& question)
{
    const auto plan = PlanOf(question);
    std::vector<Fraction> values;
    for (const FreeRange& range : std::get<Plan>(plan).free)
        values.push_back(ProposedValue(range));
    return values;
}

TEST(ProposedValue, OfTheWorkedExamples)
{
    EXPECT_EQ(ProposedValues(support::ConverterExample), (std::vector<Fraction> { 103, 118 }));
    // (15/4, 187/4), (599/12, 71), (74, 140]
    EXPECT_EQ(ProposedValues(support::ReceiverExample), (std::vector<Fraction> { 25, 60, 107 }));
}

TEST(ProposedValue, APickedValueMakesBothInputsOfTheMainWindow)
{
    // Searching F2 instead picks 145 for F2 and gives F1 the middle of its range, 115.
    ConverterQuestion searchF2 = support::ConverterExample;
    searchF2.searched = SearchedInput::F2;
    ConverterQuestion pointF2 = support::ConverterExample;
    pointF2.f2 = { 145, 145 };
    // The receiver's IF of 25 puts the LO 25 above the 145 signal for a high LO (170) and 25 below
    // it for a low one (120).
    ReceiverIfQuestion lowLo = support::ReceiverExample;
    lowLo.lo = LoSide::Low;
    struct Case {
        const char* name;
        PlanQuestion question;
        Fraction picked;
        Fraction f1;
        Fraction f2;
    };
    // In the last case F2's range is one billionth of a MHz wide, so its middle lies between two
    // finest steps and is passed on without rounding.
    const Case cases[] = {
        { "F1 with the middle of F2's range", support::ConverterExample, 103, 103, 145 },
        { "F1 with F2's point", pointF2, 103, 103, 145 },
        { "F2 with the middle of F1's range", searchF2, 145, 115, 145 },
        { "receiver, high LO: signal, LO", support::ReceiverExample, 25, 145, 170 },
        { "receiver, low LO: LO, signal", lowLo, 25, 120, 145 },
        { "a middle between two steps",
            ConverterQuestion {
                .f1 = { 100, 130 }, .f2 = { 144, Fraction(144'000'000'001, Billion) } },
            103, 103, Fraction(288'000'000'001, 2 * Billion) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PickedInputs inputs = PickedInputsOf(c.question, c.picked);
        EXPECT_EQ(inputs.f1, c.f1);
        EXPECT_EQ(inputs.f2, c.f2);
    }
}

} // namespace
} // namespace analysis
