#include "toolkit/qt/button_widget.h"

#include "toolkit/qt/qt_values.h"

namespace toolkit {

ButtonWidget::ButtonWidget(const ControlSpec& row, QWidget* parent)
    : WidgetControl(parent)
{
    setText(ToQString(row.caption));
    setFont(ToQFont(row.font));
    // Styles that honour the palette show the stored caption colour, such as a yellow one.
    QPalette colours = palette();
    colours.setColor(QPalette::ButtonText, ToQColor(row.font.color));
    setPalette(colours);
    // Enter clicks the focused button, as Space does.
    setAutoDefault(true);
    setGeometry(row.left, row.top, row.width, row.height);
    connect(this, &QPushButton::clicked, this, [this] { events.RaiseClick(); });
}

} // namespace toolkit
