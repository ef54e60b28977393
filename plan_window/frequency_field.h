// The controls both tabs of the planning window are made of: a frequency field, a line edit with
// a German hint below it that shows, and marks the field, while its text cannot be read; two of
// them as a range; and the order. What the texts mean is the tabs'.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QWidget>
#include <string>

namespace plan_window {

class FrequencyField : public QWidget {
    Q_OBJECT
public:
    // The edit is named objectName; the hint label objectName + "Hinweis".
    FrequencyField(const QString& objectName, const QString& accessibleName, QWidget* parent);

    QLineEdit* Edit() const { return edit_; }
    std::string Text() const { return edit_->text().toStdString(); }
    void SetText(const QString& text) { edit_->setText(text); }
    void SetAccessibleName(const QString& name);

    // Shows the hint and marks the field; an empty hint clears both.
    void ShowHint(const QString& hint);
    QString Hint() const { return hint_->isHidden() ? QString() : hint_->text(); }

signals:
    void Changed();

private:
    QLineEdit* edit_;
    QLabel* hint_;
};

// Two fields side by side with "bis" between them, for a form's row.
QWidget* RangeRow(FrequencyField* from, FrequencyField* to, QWidget* parent);

// An order from 1 to 25.
QSpinBox* OrderSpinBox(const QString& objectName, QWidget* parent);

} // namespace plan_window
