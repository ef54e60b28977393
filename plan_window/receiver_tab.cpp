/*
 * Builds the receiver form and moves its values in and out. Show sets every control with the tab's
 * signals blocked, then emits Changed once. Texts reads the controls back as a ReceiverTexts, and
 * Save writes each control under its own key. Restore reads those keys back, using the first-start
 * values for any key that is missing. ShowHints marks only the six frequency fields, since the
 * order and LO controls never carry a hint.
 */
#include "plan_window/receiver_tab.h"

#include <QFormLayout>
#include <algorithm>

namespace plan_window {

namespace {

// What the tab shows on a first start: the 2 m receiver of the planner's worked example.
const ReceiverTexts FirstStart { .band = { "144", "146" },
    .ifRange = { "1", "140" },
    .bandwidth = "0.5",
    .guard = "0",
    .order = 5,
    .lo = analysis::LoSide::High };

} // namespace

// The controls are created in the initializer list, so they already exist when the form lays them
// out and Show fills them.
ReceiverTab::ReceiverTab(QWidget* parent)
    : QWidget(parent)
    , bandFrom_(
          new FrequencyField(QStringLiteral("bandVon"), QStringLiteral("Band von (MHz)"), this))
    , bandTo_(new FrequencyField(QStringLiteral("bandBis"), QStringLiteral("Band bis (MHz)"), this))
    , ifFrom_(new FrequencyField(QStringLiteral("zfVon"), QStringLiteral("ZF von (MHz)"), this))
    , ifTo_(new FrequencyField(QStringLiteral("zfBis"), QStringLiteral("ZF bis (MHz)"), this))
    , bandwidth_(new FrequencyField(
          QStringLiteral("bandbreite"), QStringLiteral("Bandbreite (MHz)"), this))
    , guard_(new FrequencyField(
          QStringLiteral("empfaengerSchutz"), QStringLiteral("Schutzabstand (MHz)"), this))
    , order_(OrderSpinBox(QStringLiteral("empfaengerOrdnung"), this))
    , lo_(new QComboBox(this))
{
    // Item 0 means the LO is high and item 1 that it is low; Texts, Save, Restore and Show all
    // rely on this index.
    lo_->setObjectName(QStringLiteral("loLage"));
    lo_->addItem(QStringLiteral("oberhalb: LO = Empfang + ZF"));
    lo_->addItem(QStringLiteral("unterhalb: LO = Empfang − ZF"));
    lo_->setAccessibleName(QStringLiteral("Lage des LO"));

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Empfangsband (MHz)"), RangeRow(bandFrom_, bandTo_, this));
    form->addRow(QStringLiteral("ZF-Suchbereich (MHz)"), RangeRow(ifFrom_, ifTo_, this));
    form->addRow(QStringLiteral("Bandbreite (MHz)"), bandwidth_);
    form->addRow(QStringLiteral("Schutzabstand (MHz)"), guard_);
    form->addRow(QStringLiteral("Ordnung"), order_);
    form->addRow(QStringLiteral("Lage des LO"), lo_);

    // The children are connected only after Show, so filling in the first-start values sends no
    // Changed from them.
    Show(FirstStart);
    for (FrequencyField* field : { bandFrom_, bandTo_, ifFrom_, ifTo_, bandwidth_, guard_ })
        connect(field, &FrequencyField::Changed, this, &ReceiverTab::Changed);
    connect(order_, &QSpinBox::valueChanged, this, &ReceiverTab::Changed);
    connect(lo_, &QComboBox::currentIndexChanged, this, &ReceiverTab::Changed);
}

ReceiverTexts ReceiverTab::Texts() const
{
    // Index 1 gives Low; any other index gives High.
    return { .band = { bandFrom_->Text(), bandTo_->Text() },
        .ifRange = { ifFrom_->Text(), ifTo_->Text() },
        .bandwidth = bandwidth_->Text(),
        .guard = guard_->Text(),
        .order = order_->value(),
        .lo = lo_->currentIndex() == 1 ? analysis::LoSide::Low : analysis::LoSide::High };
}

void ReceiverTab::ShowHints(const std::vector<FieldHint>& hints)
{
    const std::pair<Field, FrequencyField*> fields[] = { { Field::BandFrom, bandFrom_ },
        { Field::BandTo, bandTo_ }, { Field::IfFrom, ifFrom_ }, { Field::IfTo, ifTo_ },
        { Field::Bandwidth, bandwidth_ }, { Field::ReceiverGuard, guard_ } };
    for (const auto& [field, widget] : fields) {
        // The first hint for a field wins. A field with no hint gets an empty string, which clears
        // an earlier mark.
        const auto hint = std::ranges::find(hints, field, &FieldHint::field);
        widget->ShowHint(hint == hints.end() ? QString() : QString::fromStdString(hint->hint));
    }
}

void ReceiverTab::Save(QSettings& settings) const
{
    // The raw text of each edit is saved, so whatever was typed comes back as it was, readable or
    // not.
    settings.setValue("bandVon", bandFrom_->Edit()->text());
    settings.setValue("bandBis", bandTo_->Edit()->text());
    settings.setValue("zfVon", ifFrom_->Edit()->text());
    settings.setValue("zfBis", ifTo_->Edit()->text());
    settings.setValue("bandbreite", bandwidth_->Edit()->text());
    settings.setValue("schutz", guard_->Edit()->text());
    settings.setValue("ordnung", order_->value());
    settings.setValue("lo", lo_->currentIndex() == 1 ? "unterhalb" : "oberhalb");
}

void ReceiverTab::Restore(const QSettings& settings)
{
    const auto text = [&](const char* key, const std::string& first) {
        return settings.value(key, QString::fromStdString(first)).toString().toStdString();
    };
    Show({ .band = { text("bandVon", FirstStart.band.from), text("bandBis", FirstStart.band.to) },
        .ifRange = { text("zfVon", FirstStart.ifRange.from), text("zfBis", FirstStart.ifRange.to) },
        .bandwidth = text("bandbreite", FirstStart.bandwidth),
        .guard = text("schutz", FirstStart.guard),
        .order = std::clamp(
            settings.value("ordnung", FirstStart.order).toInt(), 1, analysis::HighestOrder),
        .lo = settings.value("lo").toString() == "unterhalb" ? analysis::LoSide::Low
                                                             : analysis::LoSide::High });
}

void ReceiverTab::Show(const ReceiverTexts& texts)
{
    // The children's Changed signals are forwarded to this tab's own Changed, so blocking the tab
    // silences all of them while the controls are set. The single emit comes after unblocking.
    QSignalBlocker quiet(this);
    const auto show = [](FrequencyField* field, const std::string& text) {
        field->SetText(QString::fromStdString(text));
    };
    show(bandFrom_, texts.band.from);
    show(bandTo_, texts.band.to);
    show(ifFrom_, texts.ifRange.from);
    show(ifTo_, texts.ifRange.to);
    show(bandwidth_, texts.bandwidth);
    show(guard_, texts.guard);
    order_->setValue(texts.order);
    lo_->setCurrentIndex(texts.lo == analysis::LoSide::Low ? 1 : 0);
    quiet.unblock();
    emit Changed();
}

} // namespace plan_window
