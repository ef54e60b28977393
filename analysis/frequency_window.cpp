#include "analysis/frequency_window.h"

#include "analysis/mixer_products.h"
#include "analysis/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace analysis {

namespace {

// The window's right end: 1 MHz above the highest product, 3*F1 or 2*F2.
double UpperEnd(double f1, double f2)
{
    double t = ProductValue(ThirdHarmonicF1, f1, f2);
    const double secondHarmonicF2 = ProductValue(SecondHarmonicF2, f1, f2);
    if (secondHarmonicF2 > t)
        t = secondHarmonicF2;
    return t + 1;
}

// The window's left end: 1 MHz below the lower of F2-F1 and 2*F1-F2, or below F1 where that
// lower one is negative; never below 0.
double LowerEnd(double f1, double f2)
{
    const double lowest = std::min(ProductValue(LowerIm2, f1, f2), ProductValue(LowerIm3, f1, f2));
    const double m = (lowest < 0 ? ProductValue(InputF1, f1, f2) : lowest) - 1;
    return m > 0 ? m : 0.0;
}

} // namespace

FrequencyWindow ComputeFrequencyWindow(double f1, double f2)
{
    FrequencyWindow window;
    window.FreqMax = UpperEnd(f1, f2);
    window.FreqMin = LowerEnd(f1, f2);
    window.TickStep = (window.FreqMax - window.FreqMin) / 100;
    return window;
}

std::optional<int> FrequencyToX(
    const FrequencyWindow& window, const ChartGeometry& geometry, double p)
{
    // An empty or reversed window (only from pasted negative inputs) maps nothing, and neither
    // does a window whose width overflowed the double range: every frequency would land at its
    // left end.
    if (!(window.TickStep > 0) || !std::isfinite(window.TickStep))
        return std::nullopt;
    const double offset = ((p - window.FreqMin) * geometry.TickPixels()) / window.TickStep;
    if (!std::isfinite(offset))
        return std::nullopt;

    // A column must fit the surface's 16-bit coordinates; checked before the conversion so that
    // RoundHalfEven only ever sees values within its range.
    const double column = geometry.originX + std::nearbyint(offset);
    if (column < std::numeric_limits<std::int16_t>::min()
        || column > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return geometry.originX + RoundHalfEven(offset);
}

} // namespace analysis
