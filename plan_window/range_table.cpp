/*
 * Fills a sortable table from a spur chart's plan and the proposals for its free ranges. ShowPlan
 * gathers one row per free range and one per forbidden range, and builds Cell items that sort by
 * exact fraction or by decibels. Every cell stores its row's free-range index under a user role,
 * so a chosen row still maps back to the plan after sorting. An optional level column is inserted
 * or removed at a fixed place, and IsNumberColumn and the header descriptions read the current
 * column count to follow it. Text and Csv both render through Lines, and tooltips appear only for
 * text a cell cuts short.
 */
#include "plan_window/range_table.h"

#include "analysis/exact_numbers.h"
#include "analysis/level_margin.h"
#include "analysis/proposed_value.h"
#include "plan_window/plan_texts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace plan_window {

namespace {

// The column order is fixed: ShowPlan's array of cells is built in this order, and columns 1 to 5
// hold numbers.
const QStringList Headers { QStringLiteral("Bereich"), QStringLiteral("von (MHz)"),
    QStringLiteral("bis (MHz)"), QStringLiteral("Breite (MHz)"), QStringLiteral("Vorschlag (MHz)"),
    QStringLiteral("Abstand (MHz)"), QStringLiteral("Nächstes Produkt"),
    QStringLiteral("Produkte") };

const QString LevelHeader = QStringLiteral("Pegelabstand (dB)");

// Every cell of a row carries its free range's index in plan.free under this role, or NoFreeRange
// for a forbidden range; sorting moves items together with their data, so the index stays right
// after any reordering.
constexpr int FreeIndexRole = Qt::UserRole;
constexpr int NoFreeRange = -1;
// Columns 1 to 5 (von, bis, Breite, Vorschlag, Abstand) are aligned right; column 0 and the text
// columns after them are aligned left.
constexpr int FirstNumberColumn = 1;
constexpr int LastNumberColumn = 5;
// The level column stands after the last number column, itself one.
constexpr int LevelColumn = LastNumberColumn + 1;
// Light tints of the chart's free marks and forbidden shading.
const QColor FreeTint(226, 243, 229);
const QColor ForbiddenTint(251, 228, 227);
// The table shows this many rows at least where its room allows, and starts with room for them.
constexpr int RowsShown = 8;

// A cell that sorts by its exact value where it has one (the numbers), by its text otherwise.
// A level column's cell sorts by decibels, where infinity stands for no product and minus infinity
// for an unknown rejection.
class Cell : public QTableWidgetItem {
public:
    // The alignment set here is only a default, because ShowPlan realigns each cell by its column.
    // Items are enabled and selectable but never editable.
    Cell(const QString& text, std::optional<analysis::Fraction> value)
        : QTableWidgetItem(text)
        , value_(std::move(value))
    {
        setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setTextAlignment((value_ ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    // The decibels constructor leaves value_ empty, so operator< falls through to the decibel
    // comparison for level cells.
    Cell(const QString& text, double decibels)
        : Cell(text, std::nullopt)
    {
        decibels_ = decibels;
    }

    // Two cells with exact values compare by fraction, and two level cells compare by decibels.
    // Any other pair, such as an empty proposal cell against one holding a value, falls back to
    // Qt's text comparison.
    bool operator<(const QTableWidgetItem& other) const override
    {
        const auto* cell = dynamic_cast<const Cell*>(&other);
        if (value_ && cell && cell->value_)
            return *value_ < *cell->value_;
        if (decibels_ && cell && cell->decibels_)
            return *decibels_ < *cell->decibels_;
        return QTableWidgetItem::operator<(other);
    }

private:
    std::optional<analysis::Fraction> value_;
    std::optional<double> decibels_;
};

// In ascending order, infinity puts rows with no product after every finite margin, and minus
// infinity puts unknown rejections before all others.
constexpr double NoProduct = std::numeric_limits<double>::infinity();
constexpr double Unknown = -NoProduct;

// "62 dB", to a tenth of a dB; "?" where unknown.
QString DecibelsText(double decibels)
{
    if (decibels == Unknown)
        return QStringLiteral("?");
    // The value is rounded to a tenth before it is formatted: 61.94 becomes 619.4, then 619, then
    // 61.9, giving "61.9 dB".
    return QStringLiteral("%1 dB").arg(std::round(decibels * 10) / 10);
}

// The smallest rejection among the products, Unknown where one is unknown, NoProduct for none.
double Smallest(const std::vector<analysis::ForbiddingProduct>& products)
{
    // Starting at infinity makes an empty list give NoProduct. A missing rejection turns into
    // minus infinity, which wins every min, so a single unknown product makes the result Unknown.
    double smallest = NoProduct;
    for (const analysis::ForbiddingProduct& product : products)
        smallest = std::min(smallest, product.rejectionDb.value_or(Unknown));
    return smallest;
}

// A free range's level margin: the smallest rejection of the products that reach the channel
// in it.
Cell* FreeLevelCell(const analysis::Plan& plan, const analysis::FreeRange& range)
{
    // LevelMarginOf checks the range against the plan's segments; where no product reaches the
    // channel, the cell reads "keiner" and sorts as infinity, after every measured margin.
    const analysis::LevelMargin margin = analysis::LevelMarginOf(range, plan.segments);
    if (!margin.reached)
        return new Cell(QStringLiteral("keiner"), NoProduct);
    const double decibels = margin.rejectionDb.value_or(Unknown);
    return new Cell(DecibelsText(decibels), decibels);
}

Cell* ForbiddenLevelCell(const analysis::ForbiddenRange& range)
{
    QStringList rejections;
    for (const analysis::ForbiddingProduct& product : range.products)
        rejections << DecibelsText(product.rejectionDb.value_or(Unknown));
    // The text lists every product's rejection in the range's order, while the sort key is the
    // smallest of them, so a forbidden row sorts by its weakest product.
    return new Cell(rejections.join(QStringLiteral(", ")), Smallest(range.products));
}

// A CSV field, quoted where it holds a comma, a quote or a line break.
QString CsvField(QString text)
{
    // A field without a comma, quote or line feed is returned unchanged. Otherwise it is wrapped
    // in quotes with inner quotes doubled, so a"b,c becomes "a""b,c".
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"'))
        && !text.contains(QLatin1Char('\n')))
        return text;
    return QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\""))
        + QLatin1Char('"');
}

} // namespace

// The table starts with only the Headers columns; the level column exists only while ShowPlan is
// asked for levels.
RangeTable::RangeTable(QWidget* parent)
    : QTableWidget(0, static_cast<int>(Headers.size()), parent)
{
    setObjectName(QStringLiteral("bereiche"));
    setAccessibleName(QStringLiteral("Freie und gesperrte Bereiche"));
    setHorizontalHeaderLabels(Headers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    // The row height is the font height plus 6 pixels, and HeightForRows relies on this same
    // default section size.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setStretchLastSection(true);
    for (int c = 0; c < columnCount(); ++c)
        horizontalHeaderItem(c)->setTextAlignment(
            (IsNumberColumn(c) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    setWordWrap(false);
    // Sorting is enabled before sortByColumn so that the indicator starts on "von", ascending. The
    // header's signal then keeps the accessible descriptions current, and the direct call sets
    // them for this first state.
    setSortingEnabled(true);
    sortByColumn(FirstNumberColumn, Qt::AscendingOrder);
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
        &RangeTable::DescribeSortOrder);
    DescribeSortOrder();

    auto* take = new QAction(QStringLiteral("Vorschlag übernehmen"), this);
    // The window's menu holds the key Ctrl+C, which copies the table too.
    auto* copy = new QAction(QStringLiteral("Kopieren"), this);
    // The action uses the current row; ChooseRow does nothing when that row is a forbidden range.
    connect(take, &QAction::triggered, this, [this] { ChooseRow(currentRow()); });
    connect(copy, &QAction::triggered, this, &RangeTable::CopyRows);
    addAction(take);
    addAction(copy);
    // With this policy, the actions added above make up the table's context menu.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // activated comes from the platform's activation gesture, such as Enter or a double click, and
    // is routed through the same ChooseRow as the menu.
    connect(this, &QTableWidget::activated, this,
        [this](const QModelIndex& index) { ChooseRow(index.row()); });
}

// Precondition: proposals must have at least as many entries as plan.free, because the loop below
// reads proposals[i] for every free range without a check.
void RangeTable::ShowPlan(
    const analysis::SpurChart& chart, const std::vector<analysis::Proposal>& proposals, bool levels)
{
    struct Row {
        QString kind;
        analysis::PrintedRange ends;
        analysis::Fraction from;
        analysis::Fraction to;
        QString products;
        int freeIndex;
        const analysis::Proposal* proposal; // a free range's
        Cell* level;
    };
    // Free rows come first and forbidden rows after, but this order does not matter, because the
    // table sorts them once they are placed.
    std::vector<Row> rows;
    const analysis::Plan& plan = chart.plan;
    for (std::size_t i = 0; i < plan.free.size(); ++i) {
        const analysis::FreeRange& range = plan.free[i];
        rows.push_back({ QStringLiteral("frei"), analysis::PrintedEnds(range), range.from, range.to,
            QString(), static_cast<int>(i), &proposals[i],
            levels ? FreeLevelCell(plan, range) : nullptr });
    }
    for (const analysis::ForbiddenRange& range : plan.forbidden) {
        rows.push_back({ QStringLiteral("gesperrt"), analysis::PrintedEnds(range), range.from,
            range.to, ProductsLabel(chart, range.products), NoFreeRange, nullptr,
            levels ? ForbiddenLevelCell(range) : nullptr });
    }
    const auto mhz = [](const analysis::Fraction& value) {
        return QString::fromStdString(analysis::SixDecimals(value, analysis::Rounding::Nearest));
    };

    // Rows are placed unsorted, then sorted once by the column the user chose.
    setSortingEnabled(false);
    // clearContents deletes the previous items; the new Cells, including the level cells made
    // above, are then owned by the table through setItem.
    clearContents();
    // The level column is set up before the cells are placed, so columnCount in the loop below
    // matches the number of cells built per row.
    ShowLevelColumn(levels);
    setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rowCount(); ++r) {
        const Row& row = rows[static_cast<std::size_t>(r)];
        const analysis::Fraction width = row.to - row.from;
        // Eight cells in Headers order; slots 4 to 6 (proposal, margin, nearest product) are
        // filled below, depending on the row.
        Cell* cells[] = { new Cell(row.kind, std::nullopt),
            new Cell(QString::fromStdString(row.ends.from), row.from),
            new Cell(QString::fromStdString(row.ends.to), row.to), new Cell(mhz(width), width),
            nullptr, nullptr, nullptr, new Cell(row.products, std::nullopt) };
        // The proposal's cells: empty for a forbidden range, a dash where no product is left.
        const analysis::Proposal* proposal = row.proposal;
        const analysis::Margin* margin
            = proposal && proposal->margin ? &*proposal->margin : nullptr;
        cells[4] = proposal ? new Cell(mhz(proposal->value), proposal->value)
                            : new Cell(QString(), std::nullopt);
        // A free row with a proposal but no margin shows a dash here and "keines" as the nearest
        // product. A forbidden row has no proposal, so all three of these cells stay empty.
        cells[5] = margin ? new Cell(mhz(margin->mhz), margin->mhz)
                          : new Cell(proposal ? QStringLiteral("–") : QString(), std::nullopt);
        QString nearest;
        if (margin)
            nearest = ProductLabel(chart, margin->nearest);
        else if (proposal)
            nearest = QStringLiteral("keines");
        cells[6] = new Cell(nearest, std::nullopt);
        // With levels, the level cell goes in at index 6, pushing the nearest product and the
        // products to 7 and 8. That gives 9 cells for 9 columns, while without levels there are 8
        // cells for 8 columns.
        std::vector<Cell*> shown(std::begin(cells), std::end(cells));
        if (row.level)
            shown.insert(shown.begin() + LevelColumn, row.level);
        for (int c = 0; c < columnCount(); ++c) {
            // A number column's empty or dashed cell aligns as its numbers do.
            Cell* cell = shown[static_cast<std::size_t>(c)];
            cell->setTextAlignment(
                (IsNumberColumn(c) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            // Every cell carries the index, although FreeRangeOfRow reads only column 0.
            cell->setData(FreeIndexRole, row.freeIndex);
            cell->setBackground(row.freeIndex == NoFreeRange ? ForbiddenTint : FreeTint);
            setItem(r, c, cell);
        }
    }
    // Turning sorting back on sorts all rows once, by the column and order the header currently
    // shows.
    setSortingEnabled(true);
    // Resizing to contents and then stretching the last section again keeps the products column
    // filling the remaining width.
    resizeColumnsToContents();
    horizontalHeader()->setStretchLastSection(true);
}

void RangeTable::ShowLevelColumn(bool shown)
{
    // The level column is taken to be present exactly when there are more columns than Headers has
    // (8).
    const bool present = columnCount() > static_cast<int>(Headers.size());
    if (shown == present)
        return;
    // Inserted and removed, not hidden, so that neither the copies nor a screen reader meet it
    // without levels; the header moves the sort order with its column.
    if (shown) {
        insertColumn(LevelColumn);
        setHorizontalHeaderItem(LevelColumn, new QTableWidgetItem(LevelHeader));
        horizontalHeaderItem(LevelColumn)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    } else {
        removeColumn(LevelColumn);
    }
    DescribeSortOrder();
}

// With levels, columns 1 to 6 count as numbers; the products column, at index 7 or 8, never does.
bool RangeTable::IsNumberColumn(int column) const
{
    const bool levels = columnCount() > static_cast<int>(Headers.size());
    return column >= FirstNumberColumn && column <= (levels ? LevelColumn : LastNumberColumn);
}

void RangeTable::DescribeSortOrder()
{
    // sortIndicatorSection can be -1 or point beyond the columns, which the check below turns into
    // an empty description.
    const int sorted = horizontalHeader()->sortIndicatorSection();
    const bool ascending = horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder;
    for (int c = 0; c < columnCount(); ++c) {
        if (QTableWidgetItem* header = horizontalHeaderItem(c))
            header->setData(Qt::AccessibleDescriptionRole,
                c != sorted     ? QString()
                    : ascending ? QStringLiteral("sortiert, aufsteigend")
                                : QStringLiteral("sortiert, absteigend"));
    }
    setAccessibleDescription(sorted < 0 || sorted >= columnCount()
            ? QString()
            : QStringLiteral("Sortiert nach „%1“, %2")
                  .arg(horizontalHeaderItem(sorted)->text(),
                      ascending ? QStringLiteral("aufsteigend") : QStringLiteral("absteigend")));
}

// Only the rows go; the columns, including any level column, stay as they are until the next
// ShowPlan.
void RangeTable::ShowNothing()
{
    clearContents();
    setRowCount(0);
}

// Only column 0 is read; a row with no item there, such as one out of range, gives nothing.
std::optional<std::size_t> RangeTable::FreeRangeOfRow(int row) const
{
    const QTableWidgetItem* first = item(row, 0);
    if (!first || first->data(FreeIndexRole).toInt() == NoFreeRange)
        return std::nullopt;
    return static_cast<std::size_t>(first->data(FreeIndexRole).toInt());
}

// Lines applies field to each header text and each cell text, treating a missing item as empty. A
// std::set visits rows in ascending order, which is the order they are shown in after sorting.
QString RangeTable::Lines(const std::set<int>& rows, QString (*field)(QString),
    const QString& separator, const QString& end) const
{
    QStringList headers;
    for (int c = 0; c < columnCount(); ++c)
        headers << field(horizontalHeaderItem(c)->text());
    QString text = headers.join(separator) + end;
    for (int r : rows) {
        QStringList cells;
        for (int c = 0; c < columnCount(); ++c)
            cells << field(item(r, c) ? item(r, c)->text() : QString());
        text += cells.join(separator) + end;
    }
    return text;
}

QString RangeTable::Text() const
{
    std::set<int> rows;
    // selectedRows lists each row whose columns are all selected, which row selection guarantees;
    // the set removes duplicates and puts the rows in order.
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.insert(index.row());
    if (rows.empty()) {
        for (int r = 0; r < rowCount(); ++r)
            rows.insert(r);
    }
    // The field function returns text unchanged, with tabs between cells and a line feed after
    // each line.
    return Lines(
        rows, [](QString text) { return text; }, QStringLiteral("\t"), QStringLiteral("\n"));
}

QString RangeTable::Csv() const
{
    std::set<int> rows;
    for (int r = 0; r < rowCount(); ++r)
        rows.insert(r);
    // Every row is exported whatever the selection, with each record ended by CRLF.
    return Lines(rows, CsvField, QStringLiteral(","), QStringLiteral("\r\n"));
}

void RangeTable::CopyRows()
{
    // Copied is emitted only after the clipboard holds the text.
    QApplication::clipboard()->setText(Text());
    emit Copied();
}

int RangeTable::HeightForRows(int rows) const
{
    // With room for a horizontal scroll bar, which the columns need where the window is narrow.
    return horizontalHeader()->sizeHint().height() + rows * verticalHeader()->defaultSectionSize()
        + horizontalScrollBar()->sizeHint().height() + 2 * frameWidth();
}

QSize RangeTable::sizeHint() const
{
    // Only the height is changed; the width stays the base class's hint.
    return { QTableWidget::sizeHint().width(), HeightForRows(RowsShown) };
}

QString RangeTable::CutText(const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    // The margins Qt's item delegate leaves on either side of a cell's text.
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    // Text is returned only when its width plus these margins is larger than the cell's visible
    // width.
    if (text.isEmpty()
        || fontMetrics().horizontalAdvance(text) + margins <= visualRect(index).width())
        return {};
    return text;
}

bool RangeTable::viewportEvent(QEvent* event)
{
    // Tooltip events are handled here in full: a cell whose text fits hides any tooltip still
    // showing, and returning true keeps the base class from showing its own.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString text = CutText(indexAt(help->pos()));
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(
                help->globalPos(), text, viewport(), visualRect(indexAt(help->pos())));
        return true;
    }
    return QTableWidget::viewportEvent(event);
}

void RangeTable::keyPressEvent(QKeyEvent* event)
{
    // The copy key goes to CopyRows, the same path as the menu action, so both put the same
    // tab-separated text on the clipboard.
    if (event->matches(QKeySequence::Copy)) {
        CopyRows();
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void RangeTable::ChooseRow(int row)
{
    // Forbidden rows give no index, so only free ranges are ever reported.
    if (const std::optional<std::size_t> index = FreeRangeOfRow(row))
        emit FreeRangeChosen(*index);
}

} // namespace plan_window
