/*
 * Checks that the margin at a value of the searched input is the distance from the channel to the
 * nearest product that is not wanted, and that it names that product. It also checks that the
 * proposals for the converter example carry the same margins at their proposed values. The cases
 * build on the shared converter and receiver examples, changing the guard, the order or the wanted
 * list.
 */
#include "analysis/plan_margin.h"
#include "tests/support/plan_examples.h"
#include "tests/support/plan_printing.h"

#include <gtest/gtest.h>
#include <optional>
#include <variant>

namespace analysis {
namespace {

PlanForms Forms(const PlanQuestion& question)
{
    // std::get throws std::bad_variant_access when FormsOf gives another alternative, so a refused
    // question makes the test fail instead of going unnoticed.
    return std::get<PlanForms>(FormsOf(question));
}

TEST(PlanMargin, IsTheDistanceFromTheChannelToTheNearestUnwantedProduct)
{
    ConverterQuestion guarded = support::ConverterExample;
    // A guard of 1 widens the 28 to 30 channel to 27 to 31, so at F1 = 103 the product's top edge
    // of 21 is 6 away, not 7. At F1 = 103 1/3, 3*x is 310, the product spans 18 to 22, and the
    // margin is again 6.
    guarded.guard = 1;
    ConverterQuestion nothingLeft = support::ConverterExample;
    // With order 1 and both first-order products wanted, no product is left to measure, so the
    // margin is empty.
    nothingLeft.order = 1;
    nothingLeft.wanted = { { 1, 0 }, { 0, 1 } };
    struct Case {
        const char* name;
        PlanQuestion question;
        Fraction x;
        std::optional<Margin> expected;
    };
    // Worked by hand with F2 from 144 to 146 and the channel from 28 to 30.
    const Case cases[] = {
        { "3*f1 - 2*f2 from 17 to 21 at F1 = 103", support::ConverterExample, 103,
            Margin { 7, { 3, -2, 5, false } } },
        { "2*f1 - 2*f2 from 52 to 56 at F1 = 118", support::ConverterExample, 118,
            Margin { 22, { 2, -2, 4, false } } },
        { "3*f1 - 2*f2 from 23 to 27 at F1 = 105", support::ConverterExample, 105,
            Margin { 1, { 3, -2, 5, false } } },
        { "the guard widens the channel", guarded, 103, Margin { 6, { 3, -2, 5, false } } },
        { "a fraction", support::ConverterExample, Fraction(206, 2) + Fraction(1, 3),
            Margin { 6, { 3, -2, 5, false } } },
        // IF 25: the passband from 24.75 to 25.25; 2*rf - 2*lo = 2*(IF - (s - t)) from 46.5 to
        // 53.5 over s - t from -1.75 to 1.75; the image s - LO lies below 0.
        { "the receiver over every signal and tuning", support::ReceiverExample, 25,
            Margin { Fraction(85, 4), { 2, -2, 4, false } } },
        { "every product wanted", nothingLeft, 103, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Margin> margin = MarginAt(Forms(c.question), c.x);
        ASSERT_EQ(margin.has_value(), c.expected.has_value());
        if (margin) {
            EXPECT_EQ(margin->mhz, c.expected->mhz);
            EXPECT_EQ(margin->nearest, c.expected->nearest);
        }
    }
}

TEST(PlanMargin, EachFreeRangeHasItsProposedValueAndTheMarginThere)
{
    const auto plan = PlanOf(support::ConverterExample);
    const std::vector<Proposal> proposals
        = ProposalsOf(Forms(support::ConverterExample), std::get<Plan>(plan));
    ASSERT_EQ(proposals.size(), 2u);
    EXPECT_EQ(proposals[0].value, 103);
    EXPECT_EQ(proposals[0].margin->mhz, 7);
    EXPECT_EQ(proposals[1].value, 118);
    EXPECT_EQ(proposals[1].margin->mhz, 22);
}

} // namespace
} // namespace analysis
