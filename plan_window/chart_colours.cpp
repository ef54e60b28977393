#include "plan_window/chart_colours.h"

#include <array>
#include <cassert>

namespace plan_window {

namespace {

// Tableau's qualitative colours without its red, green, brown and pink (too near the forbidden
// shading, the free marks and the channel), then, for the higher orders, the sRGB colours (in
// steps of 17) farthest in CIELAB from all before them, at a lightness from 28 to 70, at least 30
// from the shadings and the wanted product's black and grey, their strips' tints at least 12 from
// the forbidden and the channel's tints, and no red or pink (hues from 305 to 20 degrees), which
// a tint would make look forbidden. So the low orders, which matter most, differ most.
const std::array<QColor, analysis::HighestOrder> Palette { QColor(31, 119, 180),
    QColor(255, 127, 14), QColor(148, 103, 189), QColor(23, 190, 207), QColor(188, 189, 34),
    QColor(0, 0, 255), QColor(255, 0, 238), QColor(0, 187, 0), QColor(102, 0, 170),
    QColor(136, 102, 0), QColor(0, 102, 255), QColor(238, 119, 255), QColor(170, 34, 255),
    QColor(0, 68, 170), QColor(119, 17, 119), QColor(102, 153, 255), QColor(221, 153, 34),
    QColor(68, 68, 255), QColor(153, 102, 238), QColor(187, 17, 187), QColor(34, 170, 221),
    QColor(17, 51, 187), QColor(187, 85, 255), QColor(187, 85, 187), QColor(187, 153, 68) };

// Weak rejections in warm colours, strong ones in cool colours, taken from the palette.
const std::array<RejectionBand, 4> Bands { {
    { -1e300, QColor(255, 127, 14), QStringLiteral("< 40 dB") },
    { 40, QColor(188, 189, 34), QStringLiteral("40–60 dB") },
    { 60, QColor(31, 119, 180), QStringLiteral("60–80 dB") },
    { 80, QColor(148, 103, 189), QStringLiteral("≥ 80 dB") },
} };
const RejectionBand Unknown { 0, QColor(23, 190, 207), QStringLiteral("unbekannt") };

} // namespace

QColor OrderColour(int order)
{
    assert(order >= 1 && order <= static_cast<int>(Palette.size()));
    return Palette[static_cast<std::size_t>(order - 1)];
}

std::span<const QColor> OrderColours()
{
    return Palette;
}

QColor Lightened(const QColor& colour, double towardsWhite)
{
    const auto mix = [&](int c) { return static_cast<int>(c + (255 - c) * towardsWhite + 0.5); };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()), colour.alpha());
}

std::span<const RejectionBand> RejectionBands()
{
    return Bands;
}

const RejectionBand& UnknownRejection()
{
    return Unknown;
}

const RejectionBand& BandOf(std::optional<double> rejectionDb)
{
    if (!rejectionDb)
        return Unknown;
    const RejectionBand* band = &Bands.front();
    for (const RejectionBand& b : Bands) {
        if (*rejectionDb >= b.from)
            band = &b;
    }
    return *band;
}

} // namespace plan_window
