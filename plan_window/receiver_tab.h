// The planning window's tab of a receiver's IF: the band, the IF range, the bandwidth, the guard,
// the order and the LO's side, as German controls; what they ask is read by plan_inputs.h, and
// the tab remembers them in the settings group it is given.
#pragma once

#include "plan_window/frequency_field.h"
#include "plan_window/plan_inputs.h"

#include <QComboBox>
#include <QSettings>
#include <QSpinBox>
#include <QWidget>
#include <vector>

namespace plan_window {

class ReceiverTab : public QWidget {
    Q_OBJECT
public:
    explicit ReceiverTab(QWidget* parent);

    ReceiverTexts Texts() const;
    // Marks the fields named and clears the others.
    void ShowHints(const std::vector<FieldHint>& hints);

    // The controls in the settings' current group; a key not there takes its first-start value.
    void Save(QSettings& settings) const;
    void Restore(const QSettings& settings);

signals:
    // Any control changed.
    void Changed();

private:
    // Sets every control; Changed is emitted once at the end.
    void Show(const ReceiverTexts& texts);

    FrequencyField* bandFrom_;
    FrequencyField* bandTo_;
    FrequencyField* ifFrom_;
    FrequencyField* ifTo_;
    FrequencyField* bandwidth_;
    FrequencyField* guard_;
    QSpinBox* order_;
    QComboBox* lo_;
};

} // namespace plan_window
