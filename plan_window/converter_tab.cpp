/*
 * Builds the converter tab: a choice of searched input, the F1, F2 and channel ranges, a guard
 * distance, an order and a checkable list of wanted products. Texts reads the widgets into a
 * ConverterTexts, and Show writes one into them. Save and Restore carry the texts through
 * QSettings, and Restore falls back to FirstStart for keys it cannot find. Every edit emits
 * Changed, while Show blocks the tab's signals while it fills the widgets and emits Changed once
 * at the end.
 */
#include "plan_window/converter_tab.h"

#include "analysis/mixer_products.h"

#include <QFormLayout>
#include <QLabel>
#include <QStringList>
#include <algorithm>

namespace plan_window {

namespace {

// m and n are kept on each list item, so CheckedWanted reads numbers back without parsing the
// display text.
constexpr int MRole = Qt::UserRole;
constexpr int NRole = Qt::UserRole + 1;

// What the tab shows on a first start: the transverter of the planner's worked example.
const ConverterTexts FirstStart { .searched = analysis::SearchedInput::F1,
    .f1 = { "100", "130" },
    .f2 = { "144", "146" },
    .channel = { "28", "30" },
    .guard = "0",
    .order = 5,
    .wanted = { { 1, -1 } } };

// Pairs are joined as m,n and separated by semicolons, so {1,-1} and {2,1} give "1,-1;2,1".
QString PairsText(const std::vector<analysis::MixerProduct>& pairs)
{
    QStringList texts;
    for (const analysis::MixerProduct& pair : pairs)
        texts << QStringLiteral("%1,%2").arg(pair.m).arg(pair.n);
    return texts.join(QLatin1Char(';'));
}

// Any piece that is not exactly two integers is dropped without a message, so "1,-1;x;2,1" gives
// two pairs. Each pair that is read goes through analysis::ListedPair before it is kept.
std::vector<analysis::MixerProduct> PairsOf(const QString& text)
{
    std::vector<analysis::MixerProduct> pairs;
    for (const QString& pair : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList numbers = pair.split(QLatin1Char(','));
        bool mRead = false;
        bool nRead = false;
        if (numbers.size() == 2) {
            const int m = numbers[0].toInt(&mRead);
            const int n = numbers[1].toInt(&nRead);
            if (mRead && nRead)
                pairs.push_back(analysis::ListedPair({ m, n }));
        }
    }
    return pairs;
}

} // namespace

ConverterTab::ConverterTab(QWidget* parent)
    : QWidget(parent)
    , searched_(new QComboBox(this))
    , f1From_(new FrequencyField(QStringLiteral("f1Von"), QStringLiteral("F1 von (MHz)"), this))
    , f1To_(new FrequencyField(QStringLiteral("f1Bis"), QStringLiteral("F1 bis (MHz)"), this))
    , f2From_(new FrequencyField(QStringLiteral("f2Von"), QStringLiteral("F2 von (MHz)"), this))
    , f2To_(new FrequencyField(QStringLiteral("f2Bis"), QStringLiteral("F2 bis (MHz)"), this))
    , channelFrom_(new FrequencyField(
          QStringLiteral("kanalVon"), QStringLiteral("Nutzkanal von (MHz)"), this))
    , channelTo_(new FrequencyField(
          QStringLiteral("kanalBis"), QStringLiteral("Nutzkanal bis (MHz)"), this))
    , guard_(new FrequencyField(
          QStringLiteral("umsetzerSchutz"), QStringLiteral("Schutzabstand (MHz)"), this))
    , order_(OrderSpinBox(QStringLiteral("umsetzerOrdnung"), this))
    , wanted_(new QListWidget(this))
{
    searched_->setObjectName(QStringLiteral("gesucht"));
    searched_->addItem(QStringLiteral("F1"));
    searched_->addItem(QStringLiteral("F2"));
    searched_->setAccessibleName(QStringLiteral("Gesuchter Eingang"));
    wanted_->setObjectName(QStringLiteral("gewollt"));
    wanted_->setAccessibleName(QStringLiteral("Gewollte Produkte"));
    // Only the upper ends of F1 and F2 get the placeholder; the channel's upper end does not.
    for (FrequencyField* to : { f1To_, f2To_ })
        to->Edit()->setPlaceholderText(QStringLiteral("leer: ein Wert"));

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Gesuchter Eingang"), searched_);
    form->addRow(QStringLiteral("F1 (MHz)"), RangeRow(f1From_, f1To_, this));
    form->addRow(QStringLiteral("F2 (MHz)"), RangeRow(f2From_, f2To_, this));
    form->addRow(QStringLiteral("Nutzkanal (MHz)"), RangeRow(channelFrom_, channelTo_, this));
    form->addRow(QStringLiteral("Schutzabstand (MHz)"), guard_);
    form->addRow(QStringLiteral("Ordnung"), order_);
    form->addRow(new QLabel(QStringLiteral("Gewollte Produkte (nicht geprüft)"), this));
    form->addRow(wanted_);

    // Show runs before the widgets are connected, so filling them here triggers neither the order
    // handler nor per-widget emissions.
    Show(FirstStart);
    connect(searched_, &QComboBox::currentIndexChanged, this, &ConverterTab::Changed);
    for (FrequencyField* field :
        { f1From_, f1To_, f2From_, f2To_, channelFrom_, channelTo_, guard_ })
        connect(field, &FrequencyField::Changed, this, &ConverterTab::Changed);
    // A new order rebuilds the list, keeping those checked products that still exist at that
    // order.
    connect(order_, &QSpinBox::valueChanged, this, [this] {
        ListWanted(CheckedWanted());
        emit Changed();
    });
    // itemChanged also fires when a box is checked or unchecked. ListWanted blocks wanted_'s
    // signals, so a rebuild does not fire it once per item.
    connect(wanted_, &QListWidget::itemChanged, this, &ConverterTab::Changed);
}

ConverterTexts ConverterTab::Texts() const
{
    // Only index 1 counts as F2, so any other index, including -1 for no selection, reads as F1.
    return { .searched = searched_->currentIndex() == 1 ? analysis::SearchedInput::F2
                                                        : analysis::SearchedInput::F1,
        .f1 = { f1From_->Text(), f1To_->Text() },
        .f2 = { f2From_->Text(), f2To_->Text() },
        .channel = { channelFrom_->Text(), channelTo_->Text() },
        .guard = guard_->Text(),
        .order = order_->value(),
        .wanted = CheckedWanted() };
}

void ConverterTab::ShowHints(const std::vector<FieldHint>& hints)
{
    const std::pair<Field, FrequencyField*> fields[]
        = { { Field::F1From, f1From_ }, { Field::F1To, f1To_ }, { Field::F2From, f2From_ },
              { Field::F2To, f2To_ }, { Field::ChannelFrom, channelFrom_ },
              { Field::ChannelTo, channelTo_ }, { Field::ConverterGuard, guard_ } };
    for (const auto& [field, widget] : fields) {
        // Only the first hint for each field is shown. A field without a hint gets an empty text,
        // which replaces whatever hint it showed before.
        const auto hint = std::ranges::find(hints, field, &FieldHint::field);
        widget->ShowHint(hint == hints.end() ? QString() : QString::fromStdString(hint->hint));
    }
}

void ConverterTab::Save(QSettings& settings) const
{
    const ConverterTexts texts = Texts();
    settings.setValue("gesucht", texts.searched == analysis::SearchedInput::F2 ? "F2" : "F1");
    // Each field's edit text is saved as typed, while Texts goes through each field's Text().
    settings.setValue("f1Von", f1From_->Edit()->text());
    settings.setValue("f1Bis", f1To_->Edit()->text());
    settings.setValue("f2Von", f2From_->Edit()->text());
    settings.setValue("f2Bis", f2To_->Edit()->text());
    settings.setValue("kanalVon", channelFrom_->Edit()->text());
    settings.setValue("kanalBis", channelTo_->Edit()->text());
    settings.setValue("schutz", guard_->Edit()->text());
    settings.setValue("ordnung", texts.order);
    settings.setValue("gewollt", PairsText(texts.wanted));
}

void ConverterTab::Restore(const QSettings& settings)
{
    const auto text = [&](const char* key, const std::string& first) {
        return settings.value(key, QString::fromStdString(first)).toString().toStdString();
    };
    // Any stored value other than "F2", or none at all, restores F1. A stored order is clamped to
    // 1..HighestOrder.
    Show({ .searched = settings.value("gesucht").toString() == "F2" ? analysis::SearchedInput::F2
                                                                    : analysis::SearchedInput::F1,
        .f1 = { text("f1Von", FirstStart.f1.from), text("f1Bis", FirstStart.f1.to) },
        .f2 = { text("f2Von", FirstStart.f2.from), text("f2Bis", FirstStart.f2.to) },
        .channel
        = { text("kanalVon", FirstStart.channel.from), text("kanalBis", FirstStart.channel.to) },
        .guard = text("schutz", FirstStart.guard),
        .order = std::clamp(
            settings.value("ordnung", FirstStart.order).toInt(), 1, analysis::HighestOrder),
        .wanted = settings.contains("gewollt") ? PairsOf(settings.value("gewollt").toString())
                                               : FirstStart.wanted });
}

void ConverterTab::Show(const ConverterTexts& texts)
{
    // This blocks only the tab's own signals, so the child widgets' signals that are chained to
    // Changed are silenced, but the order handler still runs.
    QSignalBlocker quiet(this);
    const auto show = [](FrequencyField* field, const std::string& text) {
        field->SetText(QString::fromStdString(text));
    };
    searched_->setCurrentIndex(texts.searched == analysis::SearchedInput::F2 ? 1 : 0);
    show(f1From_, texts.f1.from);
    show(f1To_, texts.f1.to);
    show(f2From_, texts.f2.from);
    show(f2To_, texts.f2.to);
    show(channelFrom_, texts.channel.from);
    show(channelTo_, texts.channel.to);
    show(guard_, texts.guard);
    // setValue can run the order handler, which rebuilds the list from the old checks. ListWanted
    // must therefore come after it, so the given products end up checked.
    order_->setValue(texts.order);
    ListWanted(texts.wanted);
    quiet.unblock();
    emit Changed();
}

void ConverterTab::ListWanted(const std::vector<analysis::MixerProduct>& checked)
{
    // Clearing and refilling would otherwise emit itemChanged, and with it Changed, once for each
    // item.
    const QSignalBlocker quiet(wanted_);
    wanted_->clear();
    std::vector<analysis::MixerProduct> pairs = analysis::MixerProductsUpToOrder(order_->value());
    // The stable sort groups the products by order and keeps their given sequence within each
    // order.
    std::ranges::stable_sort(pairs, {},
        [](analysis::MixerProduct pair) { return analysis::ProductOrder(pair.m, pair.n); });
    for (const analysis::MixerProduct pair : pairs) {
        auto* item = new QListWidgetItem(
            QStringLiteral("%1 (Ordnung %2)")
                .arg(QString::fromStdString(analysis::ProductNotation(pair.m, pair.n)))
                .arg(analysis::ProductOrder(pair.m, pair.n)),
            wanted_);
        item->setData(MRole, pair.m);
        item->setData(NRole, pair.n);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        // Checked products that are missing from the new list are dropped, so lowering the order
        // from 5 to 3 loses any checked product above order 3.
        const bool wanted = std::ranges::find(checked, pair) != checked.end();
        item->setCheckState(wanted ? Qt::Checked : Qt::Unchecked);
    }
}

std::vector<analysis::MixerProduct> ConverterTab::CheckedWanted() const
{
    std::vector<analysis::MixerProduct> checked;
    for (int row = 0; row < wanted_->count(); ++row) {
        const QListWidgetItem* item = wanted_->item(row);
        if (item->checkState() == Qt::Checked)
            checked.push_back({ item->data(MRole).toInt(), item->data(NRole).toInt() });
    }
    return checked;
}

} // namespace plan_window
