#include "plan_window/spur_chart_widget.h"
#include "tests/widget/plan_chart_support.h"

#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>

namespace plan_window {
namespace {

using namespace plan_chart_testing;

// The converter's example at 1000x640: x from 99.1 to 130.9 MHz on 908 pixels (0.035 MHz a
// pixel), y from 0 to 45 MHz on 550 (0.082 MHz), so every number shows 2 decimals.
class SpurChartTips : public ::testing::Test {
protected:
    SpurChartTips()
    {
        chart_.resize(1000, 640);
        chart_.SetChart(ChartOf(ConverterExample));
    }
    QString TipAt(double x, double y) const
    {
        const ChartMapping mapping = chart_.Mapping();
        return chart_.ToolTipAt(QPointF(mapping.XToDevice(x), mapping.YToDevice(y)));
    }
    SpurChartWidget chart_ { nullptr };
};

TEST_F(SpurChartTips, NameThePointerOnceThenWhatLiesThereAtTheZoomsDecimals)
{
    struct Case {
        const char* name;
        double x;
        double y;
        const char* tip;
    };
    const Case cases[] = {
        // 3*f1 - 2*f2 at 102 runs from 306 - 292 to 306 - 288 MHz; 100 to 316/3 is free, and at
        // 102 the nearest product is that strip, from 14 to 18 MHz, 10 MHz below the channel.
        { "a product's strip over free space", 102, 16.5,
            "F1 = 102.00 MHz\n"
            "3*f1 - 2*f2 (Ordnung 5): 16.50 MHz (hier 14.00 bis 18.00 MHz)\n"
            "frei: 100.00 bis 105.33 MHz\n"
            "Abstand hier: 10.00 MHz zu 3*f1 - 2*f2 (Ordnung 5)" },
        // From 322/3 to 129 is free; at 118, 2*f2 - 2*f1 lies from 52 to 56 MHz, 22 MHz above.
        { "free space", 118, 15,
            "F1 = 118.00 MHz\n"
            "frei: 107.33 bis 129.00 MHz\n"
            "Abstand hier: 22.00 MHz zu 2*f2 - 2*f1 (Ordnung 4)" },
        // From 316/3 to 322/3 is forbidden; nothing is drawn at 106.5 MHz and 10 MHz.
        { "forbidden space", 106.5, 10,
            "F1 = 106.50 MHz\n"
            "gesperrt: 105.33 bis 107.33 MHz" },
        // At 122, 2*f2 - 2*f1 lies from 44 to 48 MHz.
        { "the channel", 122, 29,
            "F1 = 122.00 MHz\n"
            "Nutzkanal: 28.00 bis 30.00 MHz\n"
            "frei: 107.33 bis 129.00 MHz\n"
            "Abstand hier: 14.00 MHz zu 2*f2 - 2*f1 (Ordnung 4)" },
        // The wanted f2 - f1 at 110 runs from 34 to 36 MHz, and is no product to keep away from:
        // the nearest is 3*f1 - 2*f2 from 38 to 42 MHz.
        { "the wanted product", 110, 35,
            "F1 = 110.00 MHz\n"
            "erwünscht: f2 - f1 (Ordnung 2): 35.00 MHz (hier 34.00 bis 36.00 MHz)\n"
            "frei: 107.33 bis 129.00 MHz\n"
            "Abstand hier: 8.00 MHz zu 3*f1 - 2*f2 (Ordnung 5)" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(TipAt(c.x, c.y).toStdString(), c.tip) << c.name;
}

TEST_F(SpurChartTips, GiveEachProductsRejectionWhereATableRatesThem)
{
    // 3*f1 - 2*f2 lies 62 dB down (the signal F2's second harmonic, the LO F1's third), at or
    // above the threshold of 60 dB, so it does not count.
    analysis::ConverterQuestion question = ConverterExample;
    analysis::SpurTable table;
    table.rejections = { { std::nullopt, 35, 40, 30 }, { 25, 0, 35, 12 }, { 55, 60, 66, 62 } };
    question.levels = analysis::PlanLevels {
        .table = table, .signal = std::nullopt, .signalLevelDbm = std::nullopt, .thresholdDb = 60.0
    };
    chart_.SetChart(ChartOf(question));
    const QString tip = TipAt(102, 16.5);
    EXPECT_TRUE(tip.startsWith("F1 = 102.00 MHz\n"
                               "3*f1 - 2*f2 (Ordnung 5): 16.50 MHz (hier 14.00 bis 18.00 MHz), "
                               "Unterdrückung 62 dB, zählt nicht\n"))
        << tip.toStdString();
}

TEST_F(SpurChartTips, ShowOneNumberOfDecimalsThatFollowsTheZoom)
{
    // 0.3 MHz on 908 pixels: 0.00033 MHz a pixel, 4 decimals for every number.
    chart_.SetView({ { 101.9, 102.2 }, { 0, 45 } });
    const QString tip = TipAt(102, 16.5);
    ASSERT_TRUE(tip.startsWith("F1 = 102.0000 MHz\n")) << tip.toStdString();
    const QRegularExpression number(R"(\d+\.(\d+))");
    int numbers = 0;
    for (const QRegularExpressionMatch& match : number.globalMatch(tip)) {
        EXPECT_EQ(match.captured(1).size(), 4) << match.captured(0).toStdString();
        ++numbers;
    }
    EXPECT_GE(numbers, 6);
}

} // namespace
} // namespace plan_window
