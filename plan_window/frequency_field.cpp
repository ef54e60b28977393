#include "plan_window/frequency_field.h"

#include "analysis/frequency_plan.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace plan_window {

namespace {

const QString MarkedStyle = QStringLiteral("QLineEdit { border: 1px solid #c00000; }");
const QString HintStyle = QStringLiteral("QLabel { color: #c00000; }");

} // namespace

FrequencyField::FrequencyField(
    const QString& objectName, const QString& accessibleName, QWidget* parent)
    : QWidget(parent)
    , edit_(new QLineEdit(this))
    , hint_(new QLabel(this))
{
    edit_->setObjectName(objectName);
    hint_->setObjectName(objectName + QStringLiteral("Hinweis"));
    hint_->setStyleSheet(HintStyle);
    hint_->setWordWrap(true);
    hint_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(edit_);
    layout->addWidget(hint_);
    SetAccessibleName(accessibleName);
    connect(edit_, &QLineEdit::textChanged, this, &FrequencyField::Changed);
}

void FrequencyField::SetAccessibleName(const QString& name)
{
    edit_->setAccessibleName(name);
    hint_->setAccessibleName(name + QStringLiteral(": Hinweis"));
}

void FrequencyField::ShowHint(const QString& hint)
{
    if (hint == Hint())
        return;
    hint_->setText(hint);
    hint_->setVisible(!hint.isEmpty());
    edit_->setStyleSheet(hint.isEmpty() ? QString() : MarkedStyle);
    edit_->setAccessibleDescription(hint);
}

QWidget* RangeRow(FrequencyField* from, FrequencyField* to, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(from, 1, Qt::AlignTop);
    auto* between = new QLabel(QStringLiteral("bis"), row);
    layout->addWidget(between, 0, Qt::AlignTop);
    layout->addWidget(to, 1, Qt::AlignTop);
    from->setParent(row);
    to->setParent(row);
    return row;
}

QSpinBox* OrderSpinBox(const QString& objectName, QWidget* parent)
{
    auto* order = new QSpinBox(parent);
    order->setObjectName(objectName);
    order->setRange(1, analysis::HighestOrder);
    return order;
}

} // namespace plan_window
