#include "plan_window/question_tab.h"

#include "analysis/mixer_products.h"
#include "plan_window/frequency_field.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <algorithm>

namespace plan_window {

namespace {

constexpr int MRole = Qt::UserRole;
constexpr int NRole = Qt::UserRole + 1;

bool IsFrequency(Reader reader)
{
    return reader != Reader::Order && reader != Reader::Choice && reader != Reader::Products;
}

QString Text(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

QuestionTab::QuestionTab(Tab tab, QWidget* parent)
    : QWidget(parent)
    , fields_(FieldsOf(tab))
{
    // Every control first, in the table's order, which is the order of the tab chain.
    for (const Field& field : fields_) {
        const QString name = Text(field.name);
        QWidget* control = nullptr;
        if (IsFrequency(field.reader)) {
            auto* frequency = new FrequencyField(name, Text(field.accessibleName), this);
            if (field.reader == Reader::ValueOrRange || field.reader == Reader::SearchedAbove)
                frequency->Edit()->setPlaceholderText(QStringLiteral("leer: ein Wert"));
            connect(frequency, &FrequencyField::Changed, this, &QuestionTab::Changed);
            control = frequency;
        } else if (field.reader == Reader::Order) {
            order_ = OrderSpinBox(name, this);
            order_->setAccessibleName(Text(field.accessibleName));
            control = order_;
        } else if (field.reader == Reader::Choice) {
            auto* combo = new QComboBox(this);
            combo->setObjectName(name);
            for (const Choice& choice : field.choices)
                combo->addItem(Text(choice.text));
            combo->setAccessibleName(Text(field.accessibleName));
            connect(combo, &QComboBox::currentIndexChanged, this, &QuestionTab::Changed);
            control = combo;
        } else {
            products_ = new QListWidget(this);
            products_->setObjectName(name);
            products_->setAccessibleName(Text(field.accessibleName));
            connect(products_, &QListWidget::itemChanged, this, &QuestionTab::Changed);
            control = products_;
        }
        controls_.push_back(control);
    }
    if (order_) {
        connect(order_, &QSpinBox::valueChanged, this, [this] {
            if (products_)
                ListProducts(CheckedProducts());
            emit Changed();
        });
    }

    // A field without a label is the "bis" of the range that the field before begins.
    auto* form = new QFormLayout(this);
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const QString label = Text(fields_[i].label);
        if (i + 1 < fields_.size() && !fields_[i + 1].label) {
            form->addRow(label,
                RangeRow(static_cast<FrequencyField*>(controls_[i]),
                    static_cast<FrequencyField*>(controls_[i + 1]), this));
            ++i;
        } else if (fields_[i].reader == Reader::Products) {
            form->addRow(new QLabel(label, this));
            form->addRow(controls_[i]);
        } else {
            form->addRow(label, controls_[i]);
        }
    }

    std::vector<std::string> first;
    for (const Field& field : fields_)
        first.emplace_back(field.first);
    Show(first);
}

std::vector<std::string> QuestionTab::Values() const
{
    std::vector<std::string> values;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const Field& field = fields_[i];
        if (IsFrequency(field.reader))
            values.push_back(static_cast<FrequencyField*>(controls_[i])->Text());
        else if (field.reader == Reader::Order)
            values.push_back(std::to_string(order_->value()));
        else if (field.reader == Reader::Choice)
            values.emplace_back(
                field.choices[static_cast<QComboBox*>(controls_[i])->currentIndex()].key);
        else
            values.push_back(ProductsText(CheckedProducts()));
    }
    return values;
}

void QuestionTab::ShowHints(const std::vector<FieldHint>& hints)
{
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (!IsFrequency(fields_[i].reader))
            continue;
        const auto hint = std::ranges::find(hints, fields_[i].name, &FieldHint::field);
        static_cast<FrequencyField*>(controls_[i])
            ->ShowHint(hint == hints.end() ? QString() : QString::fromStdString(hint->hint));
    }
}

void QuestionTab::Save(QSettings& settings) const
{
    const std::vector<std::string> values = Values();
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        settings.setValue(fields_[i].name, QString::fromStdString(values[i]));
        if (fields_[i].formerKey)
            settings.remove(fields_[i].formerKey);
    }
}

void QuestionTab::Restore(const QSettings& settings)
{
    std::vector<std::string> values;
    for (const Field& field : fields_) {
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
    QSignalBlocker quiet(this);
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const Field& field = fields_[i];
        if (IsFrequency(field.reader)) {
            static_cast<FrequencyField*>(controls_[i])->SetText(QString::fromStdString(values[i]));
        } else if (field.reader == Reader::Order) {
            order_->setValue(std::atoi(values[i].c_str()));
        } else if (field.reader == Reader::Choice) {
            const auto chosen = std::ranges::find_if(
                field.choices, [&](const Choice& choice) { return choice.key == values[i]; });
            static_cast<QComboBox*>(controls_[i])
                ->setCurrentIndex(chosen == field.choices.end()
                        ? 0
                        : static_cast<int>(chosen - field.choices.begin()));
        } else {
            ListProducts(ProductsOf(values[i]));
        }
    }
    quiet.unblock();
    emit Changed();
}

void QuestionTab::ListProducts(const std::vector<analysis::MixerProduct>& checked)
{
    const QSignalBlocker quiet(products_);
    products_->clear();
    std::vector<analysis::MixerProduct> pairs = analysis::MixerProductsUpToOrder(order_->value());
    std::ranges::stable_sort(pairs, {},
        [](analysis::MixerProduct pair) { return analysis::ProductOrder(pair.m, pair.n); });
    for (const analysis::MixerProduct pair : pairs) {
        auto* item = new QListWidgetItem(
            QStringLiteral("%1 (Ordnung %2)")
                .arg(QString::fromStdString(analysis::ProductNotation(pair.m, pair.n)))
                .arg(analysis::ProductOrder(pair.m, pair.n)),
            products_);
        item->setData(MRole, pair.m);
        item->setData(NRole, pair.n);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        const bool wanted = std::ranges::find(checked, pair) != checked.end();
        item->setCheckState(wanted ? Qt::Checked : Qt::Unchecked);
    }
}

std::vector<analysis::MixerProduct> QuestionTab::CheckedProducts() const
{
    std::vector<analysis::MixerProduct> checked;
    for (int row = 0; row < products_->count(); ++row) {
        const QListWidgetItem* item = products_->item(row);
        if (item->checkState() == Qt::Checked)
            checked.push_back({ item->data(MRole).toInt(), item->data(NRole).toInt() });
    }
    return checked;
}

} // namespace plan_window
