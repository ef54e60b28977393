#include "plan_window/plan_texts.h"

#include "analysis/exact_numbers.h"
#include "analysis/numbers.h"

#include <QStringList>

namespace plan_window {

namespace {

// The window's names of the searched value and of the products' inputs, by what is searched.
constexpr analysis::PlanNaming Names { { { "F1", "f1", "f2" }, { "F2", "f1", "f2" },
    { "ZF", "hf", "lo" } } };

} // namespace

QString SearchedName(analysis::SearchedInput search)
{
    return QString::fromUtf8(analysis::NamesOf(Names, search).searched);
}

QString ProductLabel(const analysis::SpurChart& chart, const analysis::ForbiddingProduct& product)
{
    return QString::fromStdString(analysis::PlanProductNotation(
               product, analysis::NamesOf(Names, chart.search), chart.lo))
        + QStringLiteral(" (Ordnung %1%2)")
              .arg(product.order)
              .arg(product.image ? QStringLiteral(", Spiegel") : QString());
}

QString ProductsLabel(
    const analysis::SpurChart& chart, const std::vector<analysis::ForbiddingProduct>& products)
{
    QStringList labels;
    for (const analysis::ForbiddingProduct& product : products)
        labels << ProductLabel(chart, product);
    return labels.join(QStringLiteral(", "));
}

namespace {

// A decimal text without the zeros that end its fraction.
QString WithoutTrailingZeros(const std::string& decimal)
{
    QString text = QString::fromStdString(decimal);
    if (!text.contains(QLatin1Char('.')))
        return text;
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

} // namespace

QString PlainMhz(double value)
{
    return WithoutTrailingZeros(analysis::FormatFixed(value, 0, 6));
}

QString PlainMhz(const analysis::Fraction& value)
{
    return WithoutTrailingZeros(analysis::SixDecimals(value, analysis::Rounding::Nearest));
}

QString RefusalText(analysis::PlanRefusal refusal)
{
    using analysis::PlanRefusal;
    switch (refusal) {
    case PlanRefusal::F1NotBelowF2:
        return QStringLiteral("F1 muss ganz unter F2 liegen.");
    case PlanRefusal::BandwidthWiderThanBand:
        return QStringLiteral("Die Bandbreite ist breiter als das Band.");
    case PlanRefusal::IfReachesZero:
        return QStringLiteral(
            "Der ZF-Durchlass reicht bis 0 MHz: die ZF muss über der halben Bandbreite "
            "mit Schutzabstand liegen.");
    case PlanRefusal::LowLoNotAboveZero:
        return QStringLiteral("Ein LO unterhalb fiele auf 0 MHz oder darunter.");
    default:
        break;
    }
    return QStringLiteral("Diese Frage kann der Planer nicht beantworten.");
}

} // namespace plan_window
