// A static text: opaque in its colour, its caption left-aligned on one line. The stored size holds
// until the caption first changes; from then on the label fits its caption, Left and Top staying.
#pragma once

#include "toolkit/controls.h"
#include "toolkit/qt/text_line.h"
#include "toolkit/qt/widget_control.h"
#include "toolkit/window_spec.h"

#include <QLabel>
#include <QRawFont>
#include <memory>

namespace toolkit {

class LabelWidget : public WidgetControl<QLabel, Label> {
public:
    LabelWidget(const ControlSpec& row, QWidget* parent);

    void SetCaption(std::string_view caption) override;
    std::string Caption() const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FitToCaption();
    // The caption shaped once for both its width and its painting; built when first needed.
    const TextLine& Line();

    QColor color_;
    QColor fontColor_;
    // Of the current font, renewed when it changes.
    QRawFont textFont_;
    std::unique_ptr<TextLine> line_;
};

} // namespace toolkit
