/*
 * Draws each entry of SpectralLines as a vertical line at its product's frequency, with that
 * entry's title and value labels placed beside it. Entries that get no column have their labels
 * hidden instead. DrawSpectralLines pairs entries and markers by index, so the Markers array must
 * follow the order of SpectralLines. Lines are painted in table order, and a later line covers an
 * earlier one in the same column.
 */
#include "analysis/spectral_lines.h"

#include "analysis/numbers.h"

#include <optional>
#include <string>

namespace analysis {

namespace {

std::optional<int> LineColumn(const SpectralLine& component, double value,
    const FrequencyWindow& window, const ChartGeometry& geometry)
{
    // A guarded line needs a value strictly above FreqMin: a value equal to FreqMin, or one that
    // is not a number, is skipped.
    if (component.guarded && !(value > window.FreqMin))
        return std::nullopt;
    return FrequencyToX(window, geometry, value);
}

// The line leaves out its end point, so the baseline row keeps the frame's pixel.
void DrawLine(toolkit::Surface& surface, int baselineY, const SpectralLine& component, int x)
{
    surface.SetPenColor(component.penColor);
    // The line's length is lineHeight pixels: 44 for IM2, which is 22 dB at 2 pixels per dB.
    surface.MoveTo(x, baselineY - component.lineHeight);
    surface.LineTo(x, baselineY);
}

// Shown only once placed and captioned, so a marker never stands with another run's text.
void PlaceMarkers(
    const MarkerLabels& markers, int labelShift, const SpectralLine& component, double value, int x)
{
    markers.title->SetLeft(x + labelShift);
    markers.value->SetLeft(x + component.valueShift);
    std::string caption = FormatFixed(value, 3, 1);
    if (component.showUnit)
        caption += " MHz ";
    markers.value->SetCaption(caption);
    // The captions are set before the labels are shown, so a label never appears with the previous
    // text.
    markers.title->SetCaption(component.titleText);
    markers.title->SetVisible(true);
    markers.value->SetVisible(true);
}

void HideMarkers(const MarkerLabels& markers)
{
    markers.title->SetVisible(false);
    markers.value->SetVisible(false);
}

} // namespace

void DrawSpectralLines(double f1, double f2, const FrequencyWindow& window,
    const ChartGeometry& geometry, toolkit::Surface& surface, const Markers& markers)
{
    for (std::size_t i = 0; i < SpectralLines.size(); ++i) {
        const SpectralLine& component = SpectralLines[i];
        const double value = ProductValue(*component.product, f1, f2);
        const std::optional<int> x = LineColumn(component, value, window, geometry);
        if (!x) {
            HideMarkers(markers[i]);
            continue;
        }
        DrawLine(surface, geometry.baselineY, component, *x);
        PlaceMarkers(markers[i], geometry.labelShift, component, value, *x);
    }
}

} // namespace analysis
