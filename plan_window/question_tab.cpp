/*
 * Builds one tab's question form from the field table that FieldsOf gives for the tab, and reads
 * it back as one string per field. Each control is kept in two parallel lists in the table's
 * order. Values, Show, Save and Restore all walk the fields in that same order, so the string
 * lists they pass line up with the table index by index. Show, and Restore through it, fills every
 * control while the tab's own signals are blocked, then emits Changed once. Hints and refusals
 * arrive keyed by field name and land on the controls that can show them, and the products list is
 * rebuilt from the order field whenever that field is committed.
 */
#include "plan_window/question_tab.h"

#include "analysis/mixer_products.h"
#include "plan_window/plan_texts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <utility>

namespace plan_window {

namespace {

// Item data roles that hold a listed product's m and n, which CheckedProducts reads back.
constexpr int MRole = Qt::UserRole;
constexpr int NRole = Qt::UserRole + 1;
constexpr int WantedRowsShown = 8;

// Every reader other than these four kinds is taken for a frequency field, so a reader kind not
// named here counts as a frequency.
bool IsFrequency(Reader reader)
{
    return reader != Reader::Order && reader != Reader::Choice && reader != Reader::Products
        && reader != Reader::SpurGrid;
}

QString Text(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

QuestionTab::QuestionTab(Tab tab, QWidget* parent)
    : QWidget(parent)
    , tab_(tab)
    , fields_(FieldsOf(tab))
{
    // Every control first, in the table's order, which is the order of the tab chain; a group's
    // buttons before its fields.
    std::vector<QWidget*> buttonRows;
    // The group last met. A new button row is made each time a field's group differs from the one
    // before, so a group's fields must stand together in the table to share one row.
    const char* group = nullptr;
    for (const Field& field : fields_) {
        if (field.group && field.group != group) {
            group = field.group;
            buttonRows.push_back(LevelButtons(this));
        }
        const QString name = Text(field.name);
        const QString tip = Text(field.tooltip);
        QWidget* control = nullptr;
        // Non-null only for controls that can show a hint. hinted_ keeps it at the same index as
        // controls_, and it stays null for the combo box and the products list.
        HintedField* hinted = nullptr;
        if (IsFrequency(field.reader)) {
            auto* frequency = new FrequencyField(name, Text(field.accessibleName), this);
            if (field.reader == Reader::ValueOrRange || field.reader == Reader::SearchedAbove)
                frequency->Edit()->setPlaceholderText(QStringLiteral("leer: ein Wert"));
            connect(frequency, &FrequencyField::Changed, this, &QuestionTab::Changed);
            control = hinted = frequency;
        } else if (field.reader == Reader::Order) {
            order_ = new OrderField(name, Text(field.accessibleName), this);
            control = hinted = order_;
        } else if (field.reader == Reader::SpurGrid) {
            grid_ = new SpurGrid(name, Text(field.accessibleName), this);
            connect(grid_, &SpurGrid::Changed, this, &QuestionTab::Changed);
            control = hinted = grid_;
        } else if (field.reader == Reader::Choice) {
            auto* combo = new QComboBox(this);
            combo->setObjectName(name);
            for (const Choice& choice : field.choices)
                combo->addItem(Text(choice.text));
            combo->setAccessibleName(Text(field.accessibleName));
            connect(combo, &QComboBox::currentIndexChanged, this, &QuestionTab::Changed);
            control = combo;
        } else {
            // The remaining kind, products. With a font 16 pixels high, the minimum height below
            // is 8 × 18 = 144 pixels plus two frame widths.
            products_ = new QListWidget(this);
            products_->setObjectName(name);
            products_->setAccessibleName(Text(field.accessibleName));
            // The form scrolls rather than squeeze the list to a few rows.
            products_->setMinimumHeight(WantedRowsShown * (products_->fontMetrics().height() + 2)
                + 2 * products_->frameWidth());
            connect(products_, &QListWidget::itemChanged, this, &QuestionTab::Changed);
            control = products_;
        }
        // A hinted field takes the tooltip through SetToolTip; other controls get it as both
        // tooltip and accessible description.
        if (hinted) {
            hinted->SetToolTip(tip);
        } else {
            control->setToolTip(tip);
            control->setAccessibleDescription(tip);
        }
        controls_.push_back(control);
        hinted_.push_back(hinted);
    }
    if (order_) {
        // On commit, the list is rebuilt for the new order, keeping what was checked, before
        // Changed is sent, so Values then reads the new list.
        connect(order_, &OrderField::Committed, this, [this] {
            if (products_)
                ListProducts(CheckedProducts());
            emit Changed();
        });
        // A number beyond the range is read, to be refused, and so is the last one within it.
        connect(order_, &OrderField::Changed, this, [this] {
            // Example: if the text reads 25 while the box holds 20, the field is beyond and
            // Changed goes out. When the text returns to 20, Changed goes out once more because it
            // was beyond, so the refusal can clear.
            const bool beyond = order_->Text() != std::to_string(order_->Box()->value());
            const bool was = std::exchange(orderBeyond_, beyond);
            if (beyond || was)
                emit Changed();
        });
    }

    // A field without a label is the "bis" of the range that the field before begins. The
    // fields of a group follow its buttons in a titled box of their own.
    auto* outer = new QVBoxLayout(this);
    // The first form holds the fields before any group. Each new group replaces form with its
    // box's own, so any later field without a group lands in that box too.
    auto* form = new QFormLayout;
    outer->addLayout(form);
    group = nullptr;
    auto buttonRow = buttonRows.begin();
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (fields_[i].group && fields_[i].group != group) {
            group = fields_[i].group;
            auto* box = new QGroupBox(Text(group), this);
            box->setObjectName(QStringLiteral("gruppe") + Text(group));
            outer->addWidget(box);
            form = new QFormLayout(box);
            // The button rows were made in this same group order in the first loop, so one is
            // taken here per box.
            form->addRow(*buttonRow++);
        }
        const QString label = Text(fields_[i].label);
        // A range pair: the next field has no label, so both frequency fields share one row under
        // this label and i skips the second. Both controls must be frequency fields for the casts
        // to hold.
        if (i + 1 < fields_.size() && !fields_[i + 1].label) {
            form->addRow(label,
                RangeRow(static_cast<FrequencyField*>(controls_[i]),
                    static_cast<FrequencyField*>(controls_[i + 1]), this));
            ++i;
        } else if (fields_[i].reader == Reader::Products || fields_[i].reader == Reader::SpurGrid) {
            form->addRow(new QLabel(label, this));
            form->addRow(controls_[i]);
        } else {
            form->addRow(label, controls_[i]);
        }
    }
    outer->addStretch(1);

    std::vector<std::string> first;
    for (const Field& field : fields_)
        first.emplace_back(field.first);
    // The table's first values are shown last, once every control and the order connections exist.
    Show(first);
}

std::vector<std::string> QuestionTab::Values() const
{
    // One string per field, in table order. A choice gives its key rather than its shown text, and
    // the products give their checked list in ProductsText's form.
    std::vector<std::string> values;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const Field& field = fields_[i];
        if (IsFrequency(field.reader))
            values.push_back(static_cast<FrequencyField*>(controls_[i])->Text());
        else if (field.reader == Reader::Order)
            values.push_back(order_->Text());
        else if (field.reader == Reader::Choice)
            values.emplace_back(
                field.choices[static_cast<QComboBox*>(controls_[i])->currentIndex()].key);
        else if (field.reader == Reader::SpurGrid)
            values.push_back(grid_->Text());
        else
            values.push_back(ProductsText(CheckedProducts()));
    }
    return values;
}

QString QuestionTab::ShowHints(const std::vector<FieldHint>& hints)
{
    QString first;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        // Hints are matched to fields by name; a field without one has its hint cleared.
        const auto hint = std::ranges::find(hints, fields_[i].name, &FieldHint::field);
        const QString text = hint == hints.end() ? QString() : QString::fromStdString(hint->hint);
        if (hinted_[i])
            hinted_[i]->ShowHint(text);
        // Only the first field with a hint, in table order, is returned, as its label and the
        // hint.
        if (first.isEmpty() && !text.isEmpty()) {
            // A range's "bis" has its "von"'s label.
            const char* label = fields_[i].label ? fields_[i].label : fields_[i - 1].label;
            first = QStringLiteral("%1: %2").arg(Text(label), text);
        }
    }
    return first;
}

void QuestionTab::MarkRefusal(analysis::PlanRefusal refusal, const QString& reason)
{
    const std::vector<std::string> faulty = FieldsAtFault(refusal);
    // Fields named by the refusal show the reason, and every other hinted field has its hint
    // cleared.
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const bool marked = std::ranges::find(faulty, fields_[i].name) != faulty.end();
        if (hinted_[i])
            hinted_[i]->ShowHint(marked ? reason : QString(), false);
    }
}

QWidget* QuestionTab::LevelButtons(QWidget* parent)
{
    struct Button {
        const char* text;
        const char* name;
        const char* tip;
        void (QuestionTab::*asked)();
    };
    static const Button buttons[] = {
        { "Spurtabelle laden …", "spurtabelleLaden",
            "Eine Spurtabelle aus einer CSV-Datei laden, wie sie der Hersteller des Mischers "
            "angibt.",
            &QuestionTab::LoadSpurTableAsked },
        { "Spurtabelle speichern …", "spurtabelleSpeichern",
            "Die Spurtabelle mit ihrem Bezugspegel als CSV-Datei speichern.",
            &QuestionTab::SaveSpurTableAsked },
    };
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Example: the receiver's load button is named empfaenger plus SpurtabelleLaden, giving
    // empfaengerSpurtabelleLaden. Its accessible name drops the trailing " …" to read Spurtabelle
    // laden.
    const QString prefix
        = tab_ == Tab::Receiver ? QStringLiteral("empfaenger") : QStringLiteral("umsetzer");
    for (const Button& button : buttons) {
        auto* push = new QPushButton(Text(button.text), row);
        // Both tabs have the buttons; the name tells them apart.
        push->setObjectName(prefix + QChar(button.name[0]).toUpper() + Text(button.name + 1));
        push->setAccessibleName(QString(push->text()).remove(QStringLiteral(" …")));
        push->setToolTip(Text(button.tip));
        push->setAccessibleDescription(Text(button.tip));
        // A click emits the signal that the button's entry names through its member pointer.
        connect(push, &QPushButton::clicked, this, button.asked);
        layout->addWidget(push);
    }
    layout->addStretch(1);
    return row;
}

void QuestionTab::ShowSpurTable(const analysis::SpurTable& table)
{
    // WithSpurTable merges the table into the current values, which are then shown like any other
    // set, so Changed goes out once.
    Show(WithSpurTable(tab_, Values(), table));
}

std::optional<analysis::SpurTable> QuestionTab::SpurTableShown() const
{
    // Read from the current values by SpurTableOf, which decides when there is none.
    return SpurTableOf(tab_, Values());
}

void QuestionTab::Save(QSettings& settings) const
{
    const std::vector<std::string> values = Values();
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        // Each value is stored under its field's name, and a former key is removed on saving, so
        // only the current name remains.
        settings.setValue(fields_[i].name, QString::fromStdString(values[i]));
        if (fields_[i].formerKey)
            settings.remove(fields_[i].formerKey);
    }
}

void QuestionTab::Restore(const QSettings& settings)
{
    std::vector<std::string> values;
    for (const Field& field : fields_) {
        // A former key is read only where the current name is absent and the former one present;
        // where neither is, the field's first value is the default.
        const char* key = field.formerKey && !settings.contains(field.name)
                && settings.contains(field.formerKey)
            ? field.formerKey
            : field.name;
        values.push_back(settings.value(key, Text(field.first)).toString().toStdString());
    }
    Show(values);
}

void QuestionTab::Show(const std::vector<std::string>& values)
{
    // Blocks this tab's signals, including Changed forwarded from its controls, so filling many
    // fields gives a single Changed at the end.
    QSignalBlocker quiet(this);
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const Field& field = fields_[i];
        if (IsFrequency(field.reader)) {
            static_cast<FrequencyField*>(controls_[i])->SetText(QString::fromStdString(values[i]));
        } else if (field.reader == Reader::Order) {
            // atoi reads the leading number, and text without one gives 0.
            order_->Box()->setValue(std::atoi(values[i].c_str()));
        } else if (field.reader == Reader::Choice) {
            // A stored key that matches no choice selects the first one.
            const auto chosen = std::ranges::find_if(
                field.choices, [&](const Choice& choice) { return choice.key == values[i]; });
            static_cast<QComboBox*>(controls_[i])
                ->setCurrentIndex(chosen == field.choices.end()
                        ? 0
                        : static_cast<int>(chosen - field.choices.begin()));
        } else if (field.reader == Reader::SpurGrid) {
            grid_->SetText(values[i]);
        } else {
            ListProducts(ProductsOf(values[i]));
        }
    }
    quiet.unblock();
    emit Changed();
}

void QuestionTab::ListProducts(const std::vector<analysis::MixerProduct>& checked)
{
    // Rebuilding must not emit itemChanged, which would send Changed once per item.
    const QSignalBlocker quiet(products_);
    products_->clear();
    // The order is read from the box as it stands when the list is rebuilt.
    const int order = order_->Box()->value();
    std::vector<analysis::MixerProduct> pairs = analysis::MixerProductsUpToOrder(order);
    // Checked products above the current order are kept but listed disabled, so lowering the order
    // does not lose them. Products within the order already come from MixerProductsUpToOrder, so
    // none of them is listed twice.
    for (const analysis::MixerProduct pair : checked) {
        if (analysis::ProductOrder(pair.m, pair.n) > order)
            pairs.push_back(pair);
    }
    // The stable sort keeps MixerProductsUpToOrder's own sequence within each order. Example: at
    // order 3, a checked product of order 5 stays checked and greyed, after every product of order
    // 3.
    std::ranges::stable_sort(pairs, {},
        [](analysis::MixerProduct pair) { return analysis::ProductOrder(pair.m, pair.n); });
    for (const analysis::MixerProduct pair : pairs) {
        const int pairOrder = analysis::ProductOrder(pair.m, pair.n);
        auto* item = new QListWidgetItem(
            QStringLiteral("%1 (Ordnung %2)").arg(WantedProductText(pair)).arg(pairOrder),
            products_);
        item->setData(MRole, pair.m);
        item->setData(NRole, pair.n);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsSelectable
            | (pairOrder <= order ? Qt::ItemIsEnabled : Qt::NoItemFlags));
        const bool wanted = std::ranges::find(checked, pair) != checked.end();
        item->setCheckState(wanted ? Qt::Checked : Qt::Unchecked);
    }
}

std::vector<analysis::MixerProduct> QuestionTab::CheckedProducts() const
{
    std::vector<analysis::MixerProduct> checked;
    // Disabled rows count too, so checked products beyond the order remain in Values.
    for (int row = 0; row < products_->count(); ++row) {
        const QListWidgetItem* item = products_->item(row);
        if (item->checkState() == Qt::Checked)
            checked.push_back({ item->data(MRole).toInt(), item->data(NRole).toInt() });
    }
    return checked;
}

} // namespace plan_window
