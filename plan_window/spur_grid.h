// The spur table as an editable grid, with its size in two spin boxes: rows are the signal's
// harmonics from 0, columns the LO's. A cell that does not read as a rejection is marked, with
// its fault as its tooltip; the field's hint below is the tab's (question_tab.h). Cells copied
// from a spreadsheet (tab-separated lines) paste from the current cell on, the grid growing to
// take them; the selected cells copy the same way.
#pragma once

#include "plan_window/frequency_field.h"
#include "plan_window/spur_table_text.h"

#include <QSpinBox>
#include <QTableWidget>
#include <string>

namespace plan_window {

class SpurGrid : public HintedField {
    Q_OBJECT
public:
    // The grid is named objectName, its spin boxes objectName + "Zeilen" and + "Spalten".
    SpurGrid(const QString& objectName, const QString& accessibleName, QWidget* parent);

    QTableWidget* Table() const { return table_; }
    QSpinBox* Rows() const { return rows_; }
    QSpinBox* Columns() const { return columns_; }
    // The cells as spur_table_text.h's GridText.
    std::string Text() const;
    // Replaces the cells, resizing the grid to them; Changed is emitted once.
    void SetText(const std::string& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GridCells Cells() const;
    GridCells Cells(const QTableWidgetSelectionRange& range) const;
    // The selected cells to the clipboard as tab-separated lines, which Paste reads back.
    void Copy() const;
    void Paste(const QString& text);
    void Resize();
    // Marks the cell where its text does not read, and clears the mark where it does.
    void Mark(QTableWidgetItem* item);

    QTableWidget* table_;
    QSpinBox* rows_;
    QSpinBox* columns_;
};

} // namespace plan_window
