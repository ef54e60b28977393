// The planning window's table of the free and forbidden ranges with the products that forbid each:
// the ends as the command line prints them (a free range's rounded inwards, a forbidden one's
// outwards), and a free range's proposed value with the margin there and the nearest product.
// It sorts by any column, the numbers by their exact values, ascending by "von" at
// first; free and forbidden rows are tinted, and a cell cut short shows its text as a tooltip.
// Its rows copy as tab-separated text with Ctrl+C or from its menu, and all of them make a CSV
// file; a free range's row chosen (Enter, a double click, the menu) is reported by its place in
// the plan.
#pragma once

#include "analysis/plan_margin.h"
#include "analysis/spur_chart.h"

#include <QString>
#include <QTableWidget>
#include <cstddef>
#include <optional>
#include <set>
#include <vector>

namespace plan_window {

class RangeTable : public QTableWidget {
    Q_OBJECT
public:
    explicit RangeTable(QWidget* parent);

    // A free range's row also gives its proposed value, the margin there and the nearest
    // product, by the plan's free ranges. With levels, the column "Pegelabstand (dB)" gives a
    // free range's level margin, the smallest rejection of any product that reaches the channel
    // inside it (by the plan's segments; "keiner" where none does), and a forbidden range's
    // products' rejections ("?" where unknown). Without levels the column is left out.
    void ShowPlan(const analysis::SpurChart& chart,
        const std::vector<analysis::Proposal>& proposals, bool levels = false);
    void ShowNothing();

    // The free range a row stands for, by its index in the plan's free ranges; nothing for a
    // forbidden one.
    std::optional<std::size_t> FreeRangeOfRow(int row) const;
    // The header and the rows, each a line of cells separated by tabs: the selected rows, or all
    // where none is selected.
    QString Text() const;
    // The header and every row as CSV records, in the order shown, CRLF-terminated.
    QString Csv() const;
    void CopyRows();
    // The cell's whole text where the cell shows only part of it, empty otherwise.
    QString CutText(const QModelIndex& index) const;
    // The height that shows the header and this many rows.
    int HeightForRows(int rows) const;
    QSize sizeHint() const override;

signals:
    void FreeRangeChosen(std::size_t index);
    void Copied();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void ChooseRow(int row);
    // Shows the level column or leaves it out; the sort order stays with its column.
    void ShowLevelColumn(bool shown);
    bool IsNumberColumn(int column) const;
    // The header cell of the column sorted by tells a screen reader its order.
    void DescribeSortOrder();
    QString Lines(const std::set<int>& rows, QString (*field)(QString), const QString& separator,
        const QString& end) const;
};

} // namespace plan_window
