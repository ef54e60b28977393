/*
 * Keeps the chart's colours visually distinct by converting sRGB to CIELAB and measuring the CIE
 * 1976 difference between colours. Translucent colours are first blended onto white by OnWhite, so
 * they are compared as they show. The first test requires the 25 order colours to lie at least 20
 * apart from each other and at least 30 from every fixed shading, with each order's alpha-56 tint
 * at least 10 from the forbidden tint and the channel grey. The second test checks where the
 * rejection bands' limits fall and that the band colours, together with the unknown one, differ
 * from each other and from the forbidden tint.
 */
#include "plan_window/chart_colours.h"

#include <QColor>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace plan_window {
namespace {

// CIE 1976 colour difference in CIELAB (D65), from sRGB, written out here: Qt has no Lab.
struct Lab {
    double l;
    double a;
    double b;
};

// Standard sRGB decoding: it scales 0–255 to 0–1, is linear below 0.04045 and otherwise applies
// the 2.4 power curve; 255 gives 1.0 and 0 gives 0.
double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Converts linear RGB to XYZ with the sRGB matrix, with X and Z divided by the D65 white, so white
// gives x = y = z = 1 and Lab (100, 0, 0). f is a cube root above (6/29)³ = 216/24389 and linear
// below it.
Lab LabOf(const QColor& colour)
{
    const double r = Linear(colour.red());
    const double g = Linear(colour.green());
    const double b = Linear(colour.blue());
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    const auto f
        = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return { 116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z)) };
}

double DeltaE(const QColor& p, const QColor& q)
{
    const Lab a = LabOf(p);
    const Lab b = LabOf(q);
    // Plain Euclidean distance in Lab, which is the 1976 difference.
    return std::hypot(a.l - b.l, a.a - b.a, a.b - b.b);
}

// A translucent colour as it shows on the chart's white.
QColor OnWhite(const QColor& colour)
{
    // Alpha-blends one channel over white and rounds it; at alpha 56 (alphaF ≈ 0.2196), channel 0
    // becomes 255 · 0.7804 ≈ 199.
    const auto mix = [&](int c) {
        return static_cast<int>(std::lround(c * colour.alphaF() + 255 * (1 - colour.alphaF())));
    };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

TEST(ChartColours, EveryOrderHasAColourApartFromTheOthersAndFromTheShadings)
{
    // Order colours are reached through OrderColour with indices 1 to 25, which is what the loops
    // below use.
    ASSERT_EQ(OrderColours().size(), 25u);
    // A difference of 20 is plain side by side; a just noticeable one is about 2.3. The golden
    // angle's colours came within 9 of each other (orders 1 and 12), and order 2 within 3 of the
    // forbidden red.
    constexpr double Apart = 20;
    for (int i = 1; i <= 25; ++i) {
        for (int j = i + 1; j <= 25; ++j)
            EXPECT_GE(DeltaE(OrderColour(i), OrderColour(j)), Apart)
                << "orders " << i << " and " << j;
    }
    struct Shade {
        const char* name;
        QColor colour;
    };
    const Shade shades[] = {
        { "the forbidden tint", OnWhite(ForbiddenShade) },
        { "the forbidden red", QColor(ForbiddenShade.rgb()) },
        { "the free marks", FreeMark },
        { "the channel's grey", OnWhite(ChannelFill) },
        { "the channel's edges", ChannelEdge },
        { "the wanted product", WantedColour },
        { "the wanted product's partial reach", WantedPartly },
        { "the background", QColor(Qt::white) },
    };
    for (int order = 1; order <= 25; ++order) {
        for (const Shade& shade : shades)
            EXPECT_GE(DeltaE(OrderColour(order), shade.colour), 30)
                << "order " << order << " and " << shade.name;
        // A strip's tint (alpha 56) must not pass for the forbidden tint nor the channel.
        QColor tint = OrderColour(order);
        // Each order's colour drawn as a strip tint, to be compared with the other translucent
        // fills on white.
        tint.setAlpha(56);
        EXPECT_GE(DeltaE(OnWhite(tint), OnWhite(ForbiddenShade)), 10) << "order " << order;
        EXPECT_GE(DeltaE(OnWhite(tint), OnWhite(ChannelFill)), 10) << "order " << order;
    }
}

TEST(ChartColours, RejectionBandsCoverEveryValueAndDifferFromEachOther)
{
    struct Case {
        std::optional<double> db;
        const char* text;
    };
    const Case cases[] = {
        { 0.0, "< 40 dB" },
        { 39.99, "< 40 dB" },
        { 40.0, "40–60 dB" },
        { 60.0, "60–80 dB" },
        { 79.9, "60–80 dB" },
        { 80.0, "≥ 80 dB" },
        { 140.0, "≥ 80 dB" },
        { std::nullopt, "unbekannt" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(BandOf(c.db).text.toStdString(), c.text) << (c.db ? *c.db : -1);
    // The unknown colour goes first, followed by the bands in order; every pair must differ by at
    // least 20.
    std::vector<QColor> colours { UnknownRejection().colour };
    for (const RejectionBand& band : RejectionBands())
        colours.push_back(band.colour);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        for (std::size_t j = i + 1; j < colours.size(); ++j)
            EXPECT_GE(DeltaE(colours[i], colours[j]), 20) << i << " and " << j;
        EXPECT_GE(DeltaE(colours[i], OnWhite(ForbiddenShade)), 30) << i;
    }
}

} // namespace
} // namespace plan_window
