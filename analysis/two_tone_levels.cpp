/*
 * Works a product's level out of the tone level and the intercept points, choosing the case by the
 * sorted magnitudes of m and n.
 */
#include "analysis/two_tone_levels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace analysis {

std::optional<double> TwoToneLevel(const TwoToneDrive& drive, int m, int n)
{
    // Sorting makes (2, -1) and (-1, 2) the same case.
    const int low = std::min(std::abs(m), std::abs(n));
    const int high = std::max(std::abs(m), std::abs(n));
    const double p = drive.toneLevel;
    const auto second = [&](double below) -> std::optional<double> {
        if (!drive.iip2)
            return std::nullopt;
        return 2 * p - *drive.iip2 - below;
    };
    const auto third = [&](double below) -> std::optional<double> {
        if (!drive.iip3)
            return std::nullopt;
        return 3 * p - 2 * *drive.iip3 - below;
    };
    if (low == 0 && high == 1)
        return p;
    if (low == 1 && high == 1)
        return second(0);
    if (low == 1 && high == 2)
        return third(0);
    // With P = -10 and IIP2 = 30, f1 + f2 lies at -50 dBm and 2*f about 6.02 dB lower, at -56.02.
    if (low == 0 && high == 2)
        return second(20 * std::log10(2.0));
    if (low == 0 && high == 3)
        return third(20 * std::log10(3.0));
    return std::nullopt;
}

} // namespace analysis
