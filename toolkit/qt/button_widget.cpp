#include "toolkit/qt/button_widget.h"

#include "toolkit/qt/qt_values.h"

namespace toolkit {

ButtonWidget::ButtonWidget(const ControlSpec& spec, QWidget* parent)
    : WidgetControl(parent)
{
    setText(ToQString(spec.caption));
    setFont(ToQFont(spec.font));
    // Styles that honour the palette show the stored caption colour, such as a yellow one.
    QPalette colours = palette();
    colours.setColor(QPalette::ButtonText, ToQColor(spec.font.color));
    setPalette(colours);
    // Enter clicks the focused button, as Space does.
    setAutoDefault(true);
    setGeometry(spec.left, spec.top, spec.width, spec.height);
    connect(this, &QPushButton::clicked, this, [this] { events.RaiseClick(); });
}

} // namespace toolkit
