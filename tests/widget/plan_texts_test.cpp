#include "plan_window/plan_texts.h"
#include "tests/widget/plan_chart_support.h"

namespace plan_window {
namespace {

using namespace plan_chart_testing;
using analysis::ForbiddingProduct;

// The planner names nothing: the window writes the searched value and the products' inputs in its
// own words, a receiver's image the way round that is positive for its LO.
TEST(PlanTexts, TheWindowNamesTheSearchedValueAndTheProductsInItsWords)
{
    analysis::ConverterQuestion searchF2 = ConverterExample;
    searchF2.searched = analysis::SearchedInput::F2;
    analysis::ReceiverIfQuestion lowLo = ReceiverExample;
    lowLo.lo = analysis::LoSide::Low;
    struct Case {
        const char* name;
        PlanQuestion question;
        ForbiddingProduct product;
        const char* searched;
        const char* label;
    };
    const Case cases[] = {
        { "converter, F1", ConverterExample, { 3, -2, 5, false }, "F1", "3*f1 - 2*f2 (Ordnung 5)" },
        // A difference whose higher input has the larger multiple is written with it first, as
        // the command line and the product list write it; "2*f1 - f2" may have either sign.
        { "converter, F2", searchF2, { 2, -2, 4, false }, "F2", "2*f2 - 2*f1 (Ordnung 4)" },
        { "converter, F2 first", ConverterExample, { 1, -2, 3, false }, "F1",
            "2*f2 - f1 (Ordnung 3)" },
        { "receiver", ReceiverExample, { 2, -1, 3, false }, "ZF", "2*HF - LO (Ordnung 3)" },
        { "receiver, high LO first", ReceiverExample, { 1, -2, 3, false }, "ZF",
            "2*LO - HF (Ordnung 3)" },
        { "receiver, low LO", lowLo, { 1, -2, 3, false }, "ZF", "HF - 2*LO (Ordnung 3)" },
        { "image, high LO", ReceiverExample, { 1, -1, 2, true }, "ZF",
            "HF - LO (Ordnung 2, Spiegel)" },
        { "image, low LO", lowLo, { 1, -1, 2, true }, "ZF", "LO - HF (Ordnung 2, Spiegel)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const analysis::SpurChart chart = ChartOf(c.question);
        EXPECT_EQ(SearchedName(chart.search), QString::fromUtf8(c.searched));
        EXPECT_EQ(ProductLabel(chart, c.product), QString::fromUtf8(c.label));
    }
}

} // namespace
} // namespace plan_window
