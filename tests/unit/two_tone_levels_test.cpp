#include "analysis/two_tone_levels.h"

#include <gtest/gtest.h>

namespace analysis {
namespace {

// Two tones at -10 dBm into an amplifier with IIP2 = +40 dBm and IIP3 = +20 dBm, worked out by
// hand: IM2 -20 - 40 = -60, IM3 -30 - 40 = -70, 2*f1 -60 - 6.0206 and 3*f1 -70 - 9.5424 dBm.
TEST(TwoToneLevels, ProductsOfBothIntercepts)
{
    const TwoToneDrive drive { -10, 40, 20 };
    struct Case {
        int m;
        int n;
        std::optional<double> level;
    };
    for (const auto [m, n, level] : { Case { 1, 0, -10 }, Case { 0, 1, -10 }, // the tones
             Case { 1, -1, -60 }, Case { -1, 1, -60 }, Case { 1, 1, -60 }, // f2 - f1, f1 + f2
             Case { 2, -1, -70 }, Case { 2, 1, -70 }, Case { 1, -2, -70 }, Case { 1, 2, -70 },
             Case { 2, 0, -66.0206 }, Case { 0, 2, -66.0206 }, // 2*f1, 2*f2
             Case { 3, 0, -79.5424 }, Case { 0, -3, -79.5424 }, // 3*f1, 3*f2
             Case { 2, -2, std::nullopt }, Case { 3, -2, std::nullopt }, // order 4 and 5
             Case { 2, 2, std::nullopt }, Case { 4, 0, std::nullopt } }) {
        const std::optional<double> found = TwoToneLevel(drive, m, n);
        ASSERT_EQ(found.has_value(), level.has_value()) << m << ", " << n;
        if (level) {
            EXPECT_NEAR(*found, *level, 5e-5) << m << ", " << n;
        }
    }
}

TEST(TwoToneLevels, AnInterceptLeftOutLeavesItsProductsWithoutLevel)
{
    const TwoToneDrive onlyIip3 { 0, std::nullopt, 25 };
    EXPECT_EQ(TwoToneLevel(onlyIip3, 1, 0), 0);
    EXPECT_EQ(TwoToneLevel(onlyIip3, 1, -1), std::nullopt);
    EXPECT_EQ(TwoToneLevel(onlyIip3, 2, 0), std::nullopt);
    EXPECT_EQ(TwoToneLevel(onlyIip3, 2, -1), -50);

    const TwoToneDrive onlyIip2 { -20, 30, std::nullopt };
    EXPECT_EQ(TwoToneLevel(onlyIip2, 1, 1), -70);
    EXPECT_EQ(TwoToneLevel(onlyIip2, 1, 2), std::nullopt);
    EXPECT_EQ(TwoToneLevel(onlyIip2, 0, 3), std::nullopt);
}

} // namespace
} // namespace analysis
