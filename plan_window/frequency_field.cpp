/*
 * Builds the fields the planning tabs use. Each HintedField owns one control, with a hidden red
 * hint label stacked under it, and ShowHint borders the control and swaps its screen-reader
 * description between the tooltip and the hint. FrequencyField wraps a line edit. OrderField wraps
 * a spin box that keeps digits typed beyond its range, so its Text can hand them on to be refused.
 * RangeRow lays two frequency fields out as a "bis" pair.
 */
#include "plan_window/frequency_field.h"

#include "analysis/frequency_plan.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace plan_window {

namespace {

// The selector matches only the widget of that object name, so the border does not spread to the
// control's child widgets.
const QString MarkedStyle = QStringLiteral("#%1 { border: 1px solid #c00000; }");
const QString HintStyle = QStringLiteral("QLabel { color: #c00000; }");

// A spin box whose edit keeps a number beyond its range, which the spin box itself would refuse
// keystroke by keystroke ("30" stays "3") or put back on leaving.
class OrderSpinBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

    bool Beyond() const { return Beyond(text()); }
    QLineEdit* Edit() const { return lineEdit(); }

    // The base validation rejects "30" when the maximum is lower; reporting Intermediate instead
    // lets the typed digits stay in the edit.
    QValidator::State validate(QString& text, int& pos) const override
    {
        const QValidator::State state = QSpinBox::validate(text, pos);
        return state == QValidator::Invalid && Beyond(text) ? QValidator::Intermediate : state;
    }

protected:
    // QSpinBox's own focus-out would correct an out-of-range text. It is bypassed while the text
    // is beyond, so the typed digits survive leaving the field.
    void focusOutEvent(QFocusEvent* event) override
    {
        if (Beyond())
            QWidget::focusOutEvent(event);
        else
            QSpinBox::focusOutEvent(event);
    }

private:
    // Digits only, out of the range.
    bool Beyond(const QString& text) const
    {
        bool number = false;
        // toInt also accepts a leading sign, hence the explicit sign checks: "-3" is left to the
        // base validation.
        const int value = text.toInt(&number);
        return number && !text.startsWith(QLatin1Char('+')) && !text.startsWith(QLatin1Char('-'))
            && (value < minimum() || value > maximum());
    }
};

} // namespace

HintedField::HintedField(QWidget* control, const QString& objectName, QWidget* parent)
    : QWidget(parent)
    , control_(control)
    , hint_(new QLabel(this))
{
    // The control is reparented and named here, before the derived constructors look it up by this
    // name with findChild.
    control_->setParent(this);
    control_->setObjectName(objectName);
    hint_->setObjectName(objectName + QStringLiteral("Hinweis"));
    hint_->setStyleSheet(HintStyle);
    hint_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(control_);
    layout->addWidget(hint_);
}

void HintedField::SetToolTip(const QString& tip)
{
    tip_ = tip;
    control_->setToolTip(tip);
    // While a hint is marked, the description carries the hint; the new tip takes effect once
    // ShowHint clears it.
    if (marked_.isEmpty())
        control_->setAccessibleDescription(tip);
}

void HintedField::ShowHint(const QString& hint, bool below)
{
    const bool shown = below && !hint.isEmpty();
    // Returning early spares re-applying the style sheet when the same hint is already shown the
    // same way.
    if (hint == marked_ && shown == !hint_->isHidden())
        return;
    marked_ = hint;
    // With below false the label stays empty and hidden, so Hint() returns an empty string
    // although the control is marked.
    hint_->setText(shown ? hint : QString());
    hint_->setVisible(shown);
    control_->setStyleSheet(hint.isEmpty() ? QString() : MarkedStyle.arg(control_->objectName()));
    control_->setAccessibleDescription(hint.isEmpty() ? tip_ : hint);
}

FrequencyField::FrequencyField(
    const QString& objectName, const QString& accessibleName, QWidget* parent)
    : HintedField(new QLineEdit, objectName, parent)
    , edit_(findChild<QLineEdit*>(objectName))
{
    edit_->setAccessibleName(accessibleName);
    connect(edit_, &QLineEdit::textChanged, this, &FrequencyField::Changed);
}

OrderField::OrderField(const QString& objectName, const QString& accessibleName, QWidget* parent)
    : HintedField(new OrderSpinBox, objectName, parent)
    , box_(findChild<QSpinBox*>(objectName))
{
    box_->setRange(1, analysis::HighestOrder);
    box_->setAccessibleName(accessibleName);
    connect(box_, &QSpinBox::valueChanged, this, &OrderField::Committed);
    // The spin box tells only of values it takes, not of the text beyond them.
    connect(static_cast<OrderSpinBox*>(box_)->Edit(), &QLineEdit::textChanged, this,
        &OrderField::Changed);
}

std::string OrderField::Text() const
{
    // With "30" typed beyond the range, the caller gets "30" rather than the last value the spin
    // box accepted.
    return static_cast<const OrderSpinBox*>(box_)->Beyond() ? box_->text().toStdString()
                                                            : std::to_string(box_->value());
}

QWidget* RangeRow(FrequencyField* from, FrequencyField* to, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // AlignTop keeps both fields level when only one of them grows by a shown hint.
    layout->addWidget(from, 1, Qt::AlignTop);
    auto* between = new QLabel(QStringLiteral("bis"), row);
    layout->addWidget(between, 0, Qt::AlignTop);
    layout->addWidget(to, 1, Qt::AlignTop);
    from->setParent(row);
    to->setParent(row);
    return row;
}

} // namespace plan_window
