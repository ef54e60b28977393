#include "toolkit/qt/surface_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <string>

namespace toolkit {

SurfaceWidget::SurfaceWidget(const ControlSpec& row, QWidget* parent)
    : WidgetControl(parent, row.width, row.height, SurfaceFontOf(row.font), row.color)
{
    setGeometry(row.left, row.top, row.width, row.height);
}

// Qt repaints later, once the running handler has returned, from the image that keeps the drawing.
// A widget that is not on screen is painted in full when it appears, so it needs no request.
void SurfaceWidget::Drawn()
{
    if (updatePending_ || !isVisible())
        return;
    updatePending_ = true;
    update();
}

void SurfaceWidget::paintEvent(QPaintEvent*)
{
    updatePending_ = false;
    QPainter painter(this);
    painter.drawImage(0, 0, Image());
}

void SurfaceWidget::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void SurfaceWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        events.RaiseClick();
}

} // namespace toolkit
