// The controls both tabs of the planning window are made of: a field with a German hint below it
// that shows, and marks the field, while its value cannot be read; as a frequency, two of them as
// a range, and as the order. What the texts mean is the tabs'.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QWidget>
#include <string>

namespace plan_window {

// A control with its hint below it and its tooltip, which a screen reader reads as the control's
// description while no hint is shown.
class HintedField : public QWidget {
    Q_OBJECT
public:
    void SetToolTip(const QString& tip);
    // Shows the hint below the control, or with below false only in its description, and marks
    // the control; an empty hint clears both.
    void ShowHint(const QString& hint, bool below = true);
    QString Hint() const { return hint_->isHidden() ? QString() : hint_->text(); }

signals:
    void Changed();

protected:
    // The control is named objectName; the hint label objectName + "Hinweis".
    HintedField(QWidget* control, const QString& objectName, QWidget* parent);

private:
    QWidget* control_;
    QLabel* hint_;
    QString tip_;
    QString marked_;
};

class FrequencyField : public HintedField {
    Q_OBJECT
public:
    FrequencyField(const QString& objectName, const QString& accessibleName, QWidget* parent);

    QLineEdit* Edit() const { return edit_; }
    std::string Text() const { return edit_->text().toStdString(); }
    void SetText(const QString& text) { edit_->setText(text); }

private:
    QLineEdit* edit_;
};

// An order from 1 to 25 that keeps a number typed outside them, to be refused with a hint rather
// than cut to its first digit.
class OrderField : public HintedField {
    Q_OBJECT
public:
    OrderField(const QString& objectName, const QString& accessibleName, QWidget* parent);

    QSpinBox* Box() const { return box_; }
    // The order, or the text typed where it is no order.
    std::string Text() const;

signals:
    // The order taken, as the spin box's valueChanged.
    void Committed();

private:
    QSpinBox* box_;
};

// Two fields side by side with "bis" between them, for a form's row.
QWidget* RangeRow(FrequencyField* from, FrequencyField* to, QWidget* parent);

} // namespace plan_window
