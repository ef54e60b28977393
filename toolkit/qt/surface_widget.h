// The drawing surface on the window: shows its canvas image wherever it is repainted, over the
// controls stacked beneath it, and raises Click on a mouse click (press and release inside).
#pragma once

#include "toolkit/qt/image_surface.h"
#include "toolkit/qt/widget_control.h"
#include "toolkit/window_spec.h"

#include <QWidget>

namespace toolkit {

class SurfaceWidget : public WidgetControl<QWidget, ImageSurface> {
public:
    SurfaceWidget(const ControlSpec& row, QWidget* parent);

protected:
    void Drawn() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
    // A repaint is asked for and has not happened yet; further drawing needs no new request.
    bool updatePending_ = false;
};

} // namespace toolkit
