// Where the chart lies on the drawing surface, in surface pixels (y downwards).
#pragma once

namespace analysis {

inline constexpr int ChartOriginX = 31; // column of FreqMin; also the surface's Left in the window
inline constexpr int ChartOriginY = 0;
inline constexpr int ChartWidth = 500; // column 531 = ChartOriginX + ChartWidth is FreqMax
inline constexpr int BaselineY = 172; // the frequency axis and foot of every spectral line
inline constexpr double TickPixels = ChartWidth / 100.0; // pixels between two frequency ticks
inline constexpr int LabelShift = 24; // a chart column plus this is a label's Left in the window

} // namespace analysis
