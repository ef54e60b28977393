// The spur chart's colours: the shadings of forbidden and free ranges and of the channel, one
// colour for each order, told apart from each other and from the shadings, and the bands of a
// product's rejection with their legend texts. How they are painted is spur_chart_painter's.
#pragma once

#include "analysis/mixer_products.h"

#include <QColor>
#include <QString>
#include <optional>
#include <span>

namespace plan_window {

inline const QColor ForbiddenShade(220, 50, 47, 46);
inline const QColor FreeMark(34, 150, 60);
inline const QColor ChannelFill(110, 110, 110, 72);
inline const QColor ChannelEdge(40, 40, 40);
// The wanted product's strip and where it carries the other input into the channel.
inline const QColor WantedColour(0, 0, 0);
inline const QColor WantedPartly(125, 125, 125);

// The colour of the products of an order, 1 to HighestOrder.
QColor OrderColour(int order);
// Every order's colour, by order from 1.
std::span<const QColor> OrderColours();

// The colour of a product drawn thin and light, or faint.
QColor Lightened(const QColor& colour, double towardsWhite);

// A band of rejections from `from` dB (included) up to the next band's, the last without end;
// and the products whose rejection is unknown.
struct RejectionBand {
    double from;
    QColor colour;
    QString text;
};
std::span<const RejectionBand> RejectionBands();
const RejectionBand& UnknownRejection();
const RejectionBand& BandOf(std::optional<double> rejectionDb);

} // namespace plan_window
