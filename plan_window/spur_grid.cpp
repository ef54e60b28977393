/*
 * Makes a hinted field whose table follows two spin boxes for its row and column counts, and marks
 * each cell by whether its text reads. Resize fits the table to the spin boxes, and SetText
 * replaces every cell from tab-separated text and sets the spin boxes to match, with signals
 * blocked so that Changed is emitted once. An edit to a single cell goes through Mark. Copy and
 * paste keys on the table are caught by eventFilter, and Paste merges the clipboard into the
 * current cells before going back through SetText.
 */
#include "plan_window/spur_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace plan_window {

namespace {

// Harmonics up to the highest order the planner takes.
constexpr int MostHarmonics = 26;
// Column width in pixels; a column may be narrowed to half of it.
constexpr int CellWidth = 38;
// The table's minimum height has room for this many rows.
constexpr int RowsShown = 8;
// The background of a cell whose text does not read.
const QColor BadCellTint(255, 214, 214);

QSpinBox* SizeBox(const QString& name, const QString& accessibleName, const QString& tip)
{
    auto* box = new QSpinBox;
    box->setObjectName(name);
    // 0 means no table; MostHarmonics bounds both spin boxes, and Paste keeps to the same bound.
    box->setRange(0, MostHarmonics);
    box->setAccessibleName(accessibleName);
    box->setToolTip(tip);
    box->setAccessibleDescription(tip);
    return box;
}

} // namespace

SpurGrid::SpurGrid(const QString& objectName, const QString& accessibleName, QWidget* parent)
    : HintedField(new QTableWidget, objectName, parent)
    , table_(findChild<QTableWidget*>(objectName))
    , rows_(SizeBox(objectName + QStringLiteral("Zeilen"), QStringLiteral("Zeilen der Spurtabelle"),
          QStringLiteral("Anzahl der Zeilen: Oberwellen des Signals von 0 an; 0: keine Tabelle.")))
    , columns_(
          SizeBox(objectName + QStringLiteral("Spalten"), QStringLiteral("Spalten der Spurtabelle"),
              QStringLiteral("Anzahl der Spalten: Oberwellen des LO von 0 an; 0: keine Tabelle.")))
{
    table_->setAccessibleName(accessibleName);
    // Tab leaves the grid for the next field; the arrow keys move between its cells.
    table_->setTabKeyNavigation(false);
    table_->horizontalHeader()->setDefaultSectionSize(CellWidth);
    table_->horizontalHeader()->setMinimumSectionSize(CellWidth / 2);
    // A row is one font line plus 6 pixels. The minimum height fits the header, RowsShown rows and
    // the frame on both sides.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->setMinimumHeight(table_->horizontalHeader()->sizeHint().height()
        + RowsShown * table_->verticalHeader()->defaultSectionSize() + 2 * table_->frameWidth());

    auto* sizes = new QWidget(this);
    auto* row = new QHBoxLayout(sizes);
    row->setContentsMargins(0, 0, 0, 0);
    auto* rowsLabel = new QLabel(QStringLiteral("Zeilen (Signal):"), sizes);
    rowsLabel->setBuddy(rows_);
    auto* columnsLabel = new QLabel(QStringLiteral("Spalten (LO):"), sizes);
    columnsLabel->setBuddy(columns_);
    row->addWidget(rowsLabel);
    row->addWidget(rows_);
    row->addWidget(columnsLabel);
    row->addWidget(columns_);
    row->addStretch(1);
    // The sizes row is inserted at the top of the field's layout, above the table.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, sizes);
    // The spin boxes come before the grid on the tab chain, as they stand above it.
    setTabOrder(rows_, columns_);
    setTabOrder(columns_, table_);

    // The filter routes the table's copy and paste keys to eventFilter.
    table_->installEventFilter(this);
    // A change in either spin box resizes the table at once.
    connect(rows_, &QSpinBox::valueChanged, this, &SpurGrid::Resize);
    connect(columns_, &QSpinBox::valueChanged, this, &SpurGrid::Resize);
    // An edited cell is marked and reported. Mark blocks the table's signals, so its own changes
    // to the item do not come back here.
    connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        Mark(item);
        emit Changed();
    });
}

GridCells SpurGrid::Cells() const
{
    // The whole table is taken as one range; with no rows or columns the range holds no cells.
    return Cells(
        QTableWidgetSelectionRange(0, 0, table_->rowCount() - 1, table_->columnCount() - 1));
}

GridCells SpurGrid::Cells(const QTableWidgetSelectionRange& range) const
{
    // Each row gets one trimmed string per column, and a cell without an item reads as empty.
    GridCells cells(static_cast<std::size_t>(std::max(range.rowCount(), 0)));
    for (int r = 0; r < range.rowCount(); ++r) {
        for (int c = 0; c < range.columnCount(); ++c) {
            const QTableWidgetItem* item = table_->item(range.topRow() + r, range.leftColumn() + c);
            cells[static_cast<std::size_t>(r)].push_back(
                item ? item->text().trimmed().toStdString() : std::string());
        }
    }
    return cells;
}

std::string SpurGrid::Text() const
{
    return GridText(Cells());
}

void SpurGrid::SetText(const std::string& text)
{
    const GridCells cells = GridCellsOf(text);
    {
        // This object, the spin boxes and later the table are blocked, so Resize and itemChanged
        // raise no Changed along the way and only the emit at the end remains.
        const QSignalBlocker quiet(this);
        const QSignalBlocker quietRows(rows_);
        const QSignalBlocker quietColumns(columns_);
        rows_->setValue(static_cast<int>(cells.size()));
        columns_->setValue(cells.empty() ? 0 : static_cast<int>(cells.front().size()));
        // clearContents drops the old items before the cells are filled in again.
        table_->clearContents();
        // Resize is called directly because the spin boxes' signals are blocked; if the size is
        // unchanged it does nothing.
        Resize();
        const QSignalBlocker quietTable(table_);
        for (int r = 0; r < table_->rowCount(); ++r) {
            for (int c = 0; c < table_->columnCount(); ++c) {
                auto* item = new QTableWidgetItem(QString::fromStdString(
                    cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
                table_->setItem(r, c, item);
                // Mark is called directly because itemChanged is blocked.
                Mark(item);
            }
        }
    }
    emit Changed();
}

bool SpurGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses and shortcut overrides on the table are looked at; everything else goes to
    // HintedField.
    if (watched != table_
        || (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
        return HintedField::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool copy = key->matches(QKeySequence::Copy);
    if (!copy && !key->matches(QKeySequence::Paste))
        return HintedField::eventFilter(watched, event);
    // Copy and paste are the grid's own while it has the focus, not the window's actions.
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting the override stops Qt from firing a shortcut, and the KeyPress that follows
        // does the copy or paste.
        event->accept();
        return true;
    }
    if (copy)
        Copy();
    else
        Paste(QApplication::clipboard()->text());
    return true;
}

void SpurGrid::Copy() const
{
    const QList<QTableWidgetSelectionRange> ranges = table_->selectedRanges();
    if (ranges.isEmpty())
        return;
    // The rectangle around every selected cell, as a spreadsheet takes it.
    int top = ranges.front().topRow();
    int left = ranges.front().leftColumn();
    int bottom = ranges.front().bottomRow();
    int right = ranges.front().rightColumn();
    // Over all ranges the top left is the least and the bottom right the greatest: rows 1–2 of
    // column 0 and row 4 of column 3 copy rows 1–4 and columns 0–3, the cells between included.
    for (const QTableWidgetSelectionRange& range : ranges) {
        top = std::min(top, range.topRow());
        left = std::min(left, range.leftColumn());
        bottom = std::max(bottom, range.bottomRow());
        right = std::max(right, range.rightColumn());
    }
    QApplication::clipboard()->setText(QString::fromStdString(
        GridText(Cells(QTableWidgetSelectionRange(top, left, bottom, right)))));
}

void SpurGrid::Paste(const QString& text)
{
    // The paste starts from the whole grid, so cells outside the pasted block keep their text.
    GridCells cells = Cells();
    // A spreadsheet ends the last line too; a first cell may be empty, so no other blank goes.
    QString lines = QString(text).remove(QLatin1Char('\r'));
    // A trailing newline would otherwise give GridCellsOf an extra row of one empty cell.
    while (lines.endsWith(QLatin1Char('\n')))
        lines.chop(1);
    const GridCells pasted = GridCellsOf(lines.toStdString());
    // Text that yields no rows pastes nothing.
    if (pasted.empty())
        return;
    // The block starts at the current cell, or at row or column 0 where there is none (−1).
    const std::size_t top = static_cast<std::size_t>(std::max(table_->currentRow(), 0));
    const std::size_t left = static_cast<std::size_t>(std::max(table_->currentColumn(), 0));
    // The grid grows but never shrinks: 3 rows pasted at row 5 into a 4-row grid need 8 rows.
    // Every pasted row has the first row's width, since GridCellsOf pads them all.
    const std::size_t rows = std::max(cells.size(), top + pasted.size());
    const std::size_t columns
        = std::max(cells.empty() ? 0 : cells.front().size(), left + pasted.front().size());
    // A paste that would need more than MostHarmonics rows or columns is dropped whole.
    if (rows > std::size_t { MostHarmonics } || columns > std::size_t { MostHarmonics })
        return;
    cells.resize(rows);
    for (auto& row : cells)
        row.resize(columns);
    for (std::size_t r = 0; r < pasted.size(); ++r) {
        for (std::size_t c = 0; c < pasted[r].size(); ++c)
            cells[top + r][left + c] = pasted[r][c];
    }
    // SetText sets the spin boxes, marks every cell and emits Changed.
    SetText(GridText(cells));
}

void SpurGrid::Resize()
{
    const int rows = rows_->value();
    const int columns = columns_->value();
    // The same size does nothing, not even Changed.
    if (rows == table_->rowCount() && columns == table_->columnCount())
        return;
    {
        // The table's signals are blocked so that new items raise no itemChanged.
        const QSignalBlocker quiet(table_);
        table_->setRowCount(rows);
        table_->setColumnCount(columns);
        QStringList signalHarmonics;
        for (int r = 0; r < rows; ++r)
            signalHarmonics << QString::number(r);
        QStringList loHarmonics;
        for (int c = 0; c < columns; ++c)
            loHarmonics << QStringLiteral("LO %1").arg(c);
        table_->setVerticalHeaderLabels(signalHarmonics);
        table_->setHorizontalHeaderLabels(loHarmonics);
        // Every cell has an item, so that a cell typed into reads as the others.
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                if (!table_->item(r, c))
                    table_->setItem(r, c, new QTableWidgetItem);
                // Items that were already there are right-aligned too.
                table_->item(r, c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
        }
    }
    emit Changed();
}

void SpurGrid::Mark(QTableWidgetItem* item)
{
    // The block keeps changes to the item's look from raising itemChanged again, which would come
    // back through the constructor's lambda.
    const QSignalBlocker quiet(table_);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The text is trimmed as in Cells. A fault sets the tint, the tooltip and the accessible
    // description; no fault clears all three.
    const std::optional<std::string> fault = CellFault(item->text().trimmed().toStdString());
    const QString text = fault ? QString::fromStdString(*fault) : QString();
    item->setBackground(fault ? QBrush(BadCellTint) : QBrush());
    item->setToolTip(text);
    item->setData(Qt::AccessibleDescriptionRole, text);
}

} // namespace plan_window
