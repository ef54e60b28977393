// The planning window's tab of a converter: F1 and F2 with the one searched, the channel, the
// guard, the order and the wanted products, as German controls; what they ask is read by
// plan_inputs.h, and the tab remembers them in the settings group it is given.
#pragma once

#include "plan_window/frequency_field.h"
#include "plan_window/plan_inputs.h"

#include <QComboBox>
#include <QListWidget>
#include <QSettings>
#include <QSpinBox>
#include <QWidget>
#include <vector>

namespace plan_window {

class ConverterTab : public QWidget {
    Q_OBJECT
public:
    explicit ConverterTab(QWidget* parent);

    ConverterTexts Texts() const;
    // Marks the fields named and clears the others.
    void ShowHints(const std::vector<FieldHint>& hints);

    // The controls in the settings' current group; a key not there takes its first-start value.
    void Save(QSettings& settings) const;
    void Restore(const QSettings& settings);

signals:
    // Any control changed.
    void Changed();

private:
    // Sets every control; Changed is emitted once more at the end.
    void Show(const ConverterTexts& texts);
    // The products up to the order, by order, each checkable, those checked before still checked.
    void ListWanted(const std::vector<analysis::MixerProduct>& checked);
    std::vector<analysis::MixerProduct> CheckedWanted() const;

    QComboBox* searched_;
    FrequencyField* f1From_;
    FrequencyField* f1To_;
    FrequencyField* f2From_;
    FrequencyField* f2To_;
    FrequencyField* channelFrom_;
    FrequencyField* channelTo_;
    FrequencyField* guard_;
    QSpinBox* order_;
    QListWidget* wanted_;
};

} // namespace plan_window
