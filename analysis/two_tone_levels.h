// The levels of an amplifier's intermodulation products and harmonics when two tones of equal
// level drive it, worked out from its intercept points. Levels are referred to the input, in dBm.
// Which products a report lists is left to its caller.
#pragma once

#include <optional>

namespace analysis {

struct TwoToneDrive {
    double toneLevel = 0; // each of the two tones at the input
    std::optional<double> iip2; // the second-order input intercept point, where known
    std::optional<double> iip3; // the third-order one
};

// The level of the product m*F1 + n*F2 (signs are ignored): P for the tones, 2P - IIP2 for
// f2 - f1 and f1 + f2, 3P - 2*IIP3 for 2*f1 +- f2 and 2*f2 +- f1, and 20*log10(2) and
// 20*log10(3) dB less than those for the harmonics 2*f and 3*f, whose coefficients are a half
// and a third of the intermodulation products'. Nothing for other products, or where the
// intercept a product needs is not known.
std::optional<double> TwoToneLevel(const TwoToneDrive& drive, int m, int n);

} // namespace analysis
