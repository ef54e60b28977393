#include "toolkit/qt/panel_widget.h"

#include "toolkit/color.h"
#include "toolkit/qt/qt_values.h"
#include "toolkit/qt/text_line.h"

#include <QPainter>

namespace toolkit {

namespace {

// Draws a one-pixel bevel along the edges of the rectangle; a raised one is light at the top
// and left and dark at the bottom and right, a lowered one the reverse. Returns the area inside.
QRect DrawBevel(QPainter& painter, QRect area, Bevel bevel)
{
    if (bevel == Bevel::None || area.isEmpty())
        return area;
    const QColor highlight = ToQColor(clBtnHighlight);
    const QColor shadow = ToQColor(clBtnShadow);
    const QColor topLeft = bevel == Bevel::Raised ? highlight : shadow;
    const QColor bottomRight = bevel == Bevel::Raised ? shadow : highlight;
    // Where the two colours meet, the top and left one holds the bottom-left corner and the bottom
    // and right one the top-right.
    painter.fillRect(area.left(), area.top(), area.width() - 1, 1, topLeft);
    painter.fillRect(area.left(), area.top(), 1, area.height(), topLeft);
    painter.fillRect(area.right(), area.top(), 1, area.height(), bottomRight);
    painter.fillRect(area.left() + 1, area.bottom(), area.width() - 1, 1, bottomRight);
    return area.adjusted(1, 1, -1, -1);
}

} // namespace

PanelWidget::PanelWidget(const ControlSpec& row, QWidget* parent)
    : WidgetControl(parent)
    , caption_(ToQString(row.caption))
    , color_(ToQColor(row.color))
    , fontColor_(ToQColor(row.font.color))
    , outerBevel_(row.outerBevel)
    , innerBevel_(row.innerBevel)
{
    setFont(ToQFont(row.font));
    setGeometry(row.left, row.top, row.width, row.height);
}

void PanelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), color_);
    const QRect inside = DrawBevel(painter, DrawBevel(painter, rect(), outerBevel_), innerBevel_);
    if (caption_.isEmpty())
        return;
    const QRawFont textFont = TextFont(font());
    const TextLine line(caption_, textFont);
    const int x = inside.left() + (inside.width() - line.Width()) / 2;
    const int y
        = inside.top() + (inside.height() - TextHeight(textFont)) / 2 + TextAscent(textFont);
    painter.setClipRect(inside);
    painter.setPen(fontColor_);
    line.Draw(painter, x, y);
}

} // namespace toolkit
