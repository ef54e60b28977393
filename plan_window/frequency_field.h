// A frequency field of the planning window: a line edit with a German hint below it that shows,
// and marks the field, while its text cannot be read. What the text means is the tab's.
#pragma once

#include <QLabel>
#include <QLineEdit>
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

} // namespace plan_window
