// Where the chart lies on its drawing surface and where the labels beside it stand, in surface
// pixels (y downwards). The window that shows the chart supplies it; the run draws by it.
#pragma once

namespace analysis {

struct ChartGeometry {
    int originX = 0; // the column of FreqMin; also the surface's Left in the window
    int originY = 0;
    int width = 0; // originX + width is the column of FreqMax, 100 frequency ticks to the right
    int baselineY = 0; // the frequency axis and foot of every spectral line
    int labelShift = 0; // a chart column plus this is a label's Left in the window

    constexpr double TickPixels() const { return width / 100.0; } // between two frequency ticks
};

} // namespace analysis
