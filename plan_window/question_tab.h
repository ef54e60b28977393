// A tab of the planning window: the controls of one question, built from its table of fields
// (plan_inputs.h) as a German form, which gives their values, marks those at fault with their
// hints, and remembers them in the settings group it is given.
#pragma once

#include "plan_window/frequency_field.h"
#include "plan_window/plan_inputs.h"
#include "plan_window/spur_grid.h"

#include <QListWidget>
#include <QSettings>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

namespace plan_window {

class QuestionTab : public QWidget {
    Q_OBJECT
public:
    QuestionTab(Tab tab, QWidget* parent);

    // Each field's value as the settings hold it, in the table's order.
    std::vector<std::string> Values() const;
    // Marks the fields named and clears the others; gives the first hint with its field's label,
    // for the window's status line.
    QString ShowHints(const std::vector<FieldHint>& hints);
    // Marks the fields at fault for a question the planner refuses, with the reason in their
    // descriptions.
    void MarkRefusal(analysis::PlanRefusal refusal, const QString& reason);

    // Shows the table in the grid and its reference level in its field; Changed is emitted once.
    void ShowSpurTable(const analysis::SpurTable& table);
    // The table of the grid and the reference level; nothing where the grid is empty or a cell
    // or the reference level does not read.
    std::optional<analysis::SpurTable> SpurTableShown() const;
    SpurGrid* Grid() const { return grid_; }

    // The fields in the settings' current group; a key not there takes its first-start value.
    void Save(QSettings& settings) const;
    void Restore(const QSettings& settings);

signals:
    // Any control changed.
    void Changed();
    // The buttons of the levels' group: the window asks for the file.
    void LoadSpurTableAsked();
    void SaveSpurTableAsked();

private:
    // The buttons that load and save the table, for the levels' group.
    QWidget* LevelButtons(QWidget* parent);
    // Sets every control; Changed is emitted once at the end.
    void Show(const std::vector<std::string>& values);
    // The products up to the order, by order, each checkable, those given checked; those above
    // the order that are checked stay so, greyed.
    void ListProducts(const std::vector<analysis::MixerProduct>& checked);
    std::vector<analysis::MixerProduct> CheckedProducts() const;

    Tab tab_;
    std::vector<Field> fields_;
    std::vector<QWidget*> controls_; // by field
    std::vector<HintedField*> hinted_; // by field, null for a combo box or the products
    OrderField* order_ = nullptr;
    bool orderBeyond_ = false; // the order's text is a number beyond its range
    QListWidget* products_ = nullptr;
    SpurGrid* grid_ = nullptr;
};

} // namespace plan_window
