#include "plan_window/range_table.h"

#include "analysis/exact_numbers.h"
#include "plan_window/plan_texts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStringList>
#include <algorithm>
#include <set>

namespace plan_window {

namespace {

const QStringList Headers { QStringLiteral("Bereich"), QStringLiteral("von (MHz)"),
    QStringLiteral("bis (MHz)"), QStringLiteral("Breite (MHz)"), QStringLiteral("Vorschlag (MHz)"),
    QStringLiteral("Abstand (MHz)"), QStringLiteral("Nächstes Produkt"),
    QStringLiteral("Produkte") };
// The columns of numbers, right-aligned: from "von" to "Abstand".
constexpr int FirstNumber = 1;
constexpr int LastNumber = 5;

constexpr int FreeIndexRole = Qt::UserRole;
constexpr int NoFreeRange = -1;

QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

} // namespace

RangeTable::RangeTable(QWidget* parent)
    : QTableWidget(0, static_cast<int>(Headers.size()), parent)
{
    setObjectName(QStringLiteral("bereiche"));
    setAccessibleName(QStringLiteral("Freie und gesperrte Bereiche"));
    setHorizontalHeaderLabels(Headers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    setWordWrap(false);

    auto* take = new QAction(QStringLiteral("Vorschlag übernehmen"), this);
    auto* copy = new QAction(QStringLiteral("Kopieren"), this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(take, &QAction::triggered, this, [this] { ChooseRow(currentRow()); });
    connect(copy, &QAction::triggered, this, &RangeTable::CopyRows);
    addAction(take);
    addAction(copy);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(this, &QTableWidget::activated, this,
        [this](const QModelIndex& index) { ChooseRow(index.row()); });
}

void RangeTable::ShowPlan(
    const analysis::SpurChart& chart, const std::vector<analysis::Proposal>& proposals)
{
    struct Row {
        analysis::Fraction from;
        QStringList cells;
        int freeIndex;
    };
    std::vector<Row> rows;
    const analysis::Plan& plan = chart.plan;
    for (std::size_t i = 0; i < plan.free.size(); ++i) {
        const analysis::FreeRange& range = plan.free[i];
        const analysis::Proposal& proposal = proposals[i];
        const analysis::PrintedRange ends = analysis::PrintedEnds(range);
        rows.push_back({ range.from,
            { QStringLiteral("frei"), QString::fromStdString(ends.from),
                QString::fromStdString(ends.to),
                QString::fromStdString(
                    analysis::SixDecimals(range.to - range.from, analysis::Rounding::Nearest)),
                QString::fromStdString(
                    analysis::SixDecimals(proposal.value, analysis::Rounding::Nearest)),
                proposal.margin ? QString::fromStdString(
                    analysis::SixDecimals(proposal.margin->mhz, analysis::Rounding::Nearest))
                                : QStringLiteral("–"),
                proposal.margin ? ProductLabel(chart, proposal.margin->nearest)
                                : QStringLiteral("keines"),
                QString() },
            static_cast<int>(i) });
    }
    for (const analysis::ForbiddenRange& range : plan.forbidden) {
        const analysis::PrintedRange ends = analysis::PrintedEnds(range);
        rows.push_back({ range.from,
            { QStringLiteral("gesperrt"), QString::fromStdString(ends.from),
                QString::fromStdString(ends.to),
                QString::fromStdString(
                    analysis::SixDecimals(range.to - range.from, analysis::Rounding::Nearest)),
                QString(), QString(), QString(), ProductsLabel(chart, range.products) },
            NoFreeRange });
    }
    std::ranges::stable_sort(rows, {}, &Row::from);

    clearContents();
    setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rowCount(); ++r) {
        const Row& row = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < columnCount(); ++c) {
            const Qt::Alignment alignment
                = c >= FirstNumber && c <= LastNumber ? Qt::AlignRight : Qt::AlignLeft;
            QTableWidgetItem* item = Cell(row.cells[c], alignment);
            item->setData(FreeIndexRole, row.freeIndex);
            setItem(r, c, item);
        }
    }
    resizeColumnsToContents();
    horizontalHeader()->setStretchLastSection(true);
}

void RangeTable::ShowNothing()
{
    clearContents();
    setRowCount(0);
}

std::optional<std::size_t> RangeTable::FreeRangeOfRow(int row) const
{
    const QTableWidgetItem* first = item(row, 0);
    if (!first || first->data(FreeIndexRole).toInt() == NoFreeRange)
        return std::nullopt;
    return static_cast<std::size_t>(first->data(FreeIndexRole).toInt());
}

QString RangeTable::Text() const
{
    std::set<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.insert(index.row());
    if (rows.empty()) {
        for (int r = 0; r < rowCount(); ++r)
            rows.insert(r);
    }
    QStringList lines { Headers.join(QLatin1Char('\t')) };
    for (int r : rows) {
        QStringList cells;
        for (int c = 0; c < columnCount(); ++c)
            cells << (item(r, c) ? item(r, c)->text() : QString());
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void RangeTable::CopyRows() const
{
    QApplication::clipboard()->setText(Text());
}

void RangeTable::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        CopyRows();
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void RangeTable::ChooseRow(int row)
{
    if (const std::optional<std::size_t> index = FreeRangeOfRow(row))
        emit FreeRangeChosen(*index);
}

} // namespace plan_window
