// The planning window's table of the free and forbidden ranges, ascending, with the products that
// forbid each: the ends as the command line prints them (a free range's rounded inwards, a
// forbidden one's outwards) and, for a free range, its proposed value with its margin and nearest
// product. Its rows copy as tab-separated text with Ctrl+C or from its menu; a free range's row
// chosen (Enter, a double click, the menu) is reported by its place in the plan.
#pragma once

#include "analysis/plan_margin.h"
#include "analysis/spur_chart.h"

#include <QString>
#include <QTableWidget>
#include <cstddef>
#include <optional>
#include <vector>

namespace plan_window {

class RangeTable : public QTableWidget {
    Q_OBJECT
public:
    explicit RangeTable(QWidget* parent);

    // A free range's row also gives its proposed value, the margin there and the nearest
    // product, by the plan's free ranges.
    void ShowPlan(
        const analysis::SpurChart& chart, const std::vector<analysis::Proposal>& proposals);
    void ShowNothing();

    // The free range a row stands for, by its index in the plan's free ranges; nothing for a
    // forbidden one.
    std::optional<std::size_t> FreeRangeOfRow(int row) const;
    // The header and the rows, each a line of cells separated by tabs: the selected rows, or all
    // where none is selected.
    QString Text() const;
    void CopyRows() const;

signals:
    void FreeRangeChosen(std::size_t index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ChooseRow(int row);
};

} // namespace plan_window
