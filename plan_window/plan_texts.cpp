/*
 * Turns planner results into the German texts that the planning window, its chart and its files
 * show. Inputs are named by the window's naming table, so the searched value reads F1, F2 or ZF,
 * and the receiver's inputs read HF and LO. Frequencies are written to six decimals with the zeros
 * that end the fraction cut off. Each refusal and each spur table fault becomes one sentence. The
 * help page is one fixed HTML string.
 */
#include "plan_window/plan_texts.h"

#include "analysis/exact_numbers.h"
#include "analysis/numbers.h"
#include "plan_window/plan_names.h"

#include <QStringList>

namespace plan_window {

namespace {

// Every text here names inputs by this one table, the window's German one, not the command line's.
constexpr const analysis::PlanNaming& Names = WindowNames;

} // namespace

QString SearchedName(analysis::SearchedInput search)
{
    // The searched value's own name, chosen by the input that the chart searches.
    return QString::fromUtf8(analysis::NamesOf(Names, search).searched);
}

QString ProductLabel(const analysis::SpurChart& chart, const analysis::ForbiddingProduct& product)
{
    // The product is written in the names of the chart's search, with the chart's lo passed to the
    // notation. Its order follows, and for an image product ", Spiegel" is added. For example,
    // order 5 without an image gives " (Ordnung 5)" after the product.
    return QString::fromStdString(analysis::PlanProductNotation(
               product, analysis::NamesOf(Names, chart.search), chart.lo))
        + QStringLiteral(" (Ordnung %1%2)")
              .arg(product.order)
              .arg(product.image ? QStringLiteral(", Spiegel") : QString());
}

QString WantedProductText(analysis::MixerProduct product)
{
    // The pair is written as PositivePair gives it, always with the converter's f1 and f2 names,
    // whatever input is searched.
    const analysis::MixerProduct written = analysis::PositivePair(product);
    return QString::fromStdString(analysis::ProductNotation(written.m, written.n,
        analysis::NamesOf(Names, analysis::SearchedInput::F1).first,
        analysis::NamesOf(Names, analysis::SearchedInput::F1).second));
}

QString ProductsLabel(
    const analysis::SpurChart& chart, const std::vector<analysis::ForbiddingProduct>& products)
{
    // An empty list of products gives an empty string.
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
    // A text without a point is returned as it is, so the zeros of a whole number such as "100"
    // are kept.
    if (!text.contains(QLatin1Char('.')))
        return text;
    // Examples: "106.250000" becomes "106.25". "28.000000" becomes "28." and then "28".
    // "-0.000000" becomes "-0" and then "0".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

} // namespace

QString PlainMhz(double value)
{
    // The double is formatted to six decimals by FormatFixed before the zeros are cut, so 28.5
    // shows as "28.5".
    return WithoutTrailingZeros(analysis::FormatFixed(value, 0, 6));
}

QString PlainMhz(const analysis::Fraction& value)
{
    // The exact value is rounded to the nearest at six decimals, so a third shows as "0.333333".
    return WithoutTrailingZeros(analysis::SixDecimals(value, analysis::Rounding::Nearest));
}

QString RefusalText(analysis::PlanRefusal refusal)
{
    using analysis::PlanRefusal;
    // Each refusal listed here has its own sentence. Any other value leaves the switch and gets
    // the general sentence below.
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
    case PlanRefusal::SignalLevelWithoutReference:
        return QStringLiteral(
            "Der Signalpegel braucht den Bezugspegel der Spurtabelle (Zeile „reference“).");
    case PlanRefusal::InvalidSignal:
        return QStringLiteral("Das Signal muss F1 oder F2 sein.");
    default:
        break;
    }
    return QStringLiteral("Diese Frage kann der Planer nicht beantworten.");
}

QString SpurTableErrorText(const analysis::SpurTableError& error)
{
    using analysis::SpurTableFault;
    // The text that was found is quoted only by the faults that name it.
    const QString found = QString::fromStdString(error.text);
    QString what;
    switch (error.fault) {
    case SpurTableFault::UnclosedQuote:
        what = QStringLiteral("Anführungszeichen nicht geschlossen");
        break;
    case SpurTableFault::MisplacedQuote:
        what = QStringLiteral("Anführungszeichen an falscher Stelle");
        break;
    case SpurTableFault::ReferenceNotANumber:
        what = QStringLiteral("Bezugspegel „%1“ ist keine Zahl").arg(found);
        break;
    case SpurTableFault::NoHeader:
        what = QStringLiteral("keine Kopfzeile mit den Oberwellen des LO");
        break;
    case SpurTableFault::NoLoHarmonic:
        what = QStringLiteral("die Kopfzeile nennt keine Oberwelle des LO");
        break;
    case SpurTableFault::LoHarmonicOutOfTurn:
        // expected is the LO harmonic that the header should have at this place; found is what
        // stood there instead.
        what = QStringLiteral("„%1“ statt der LO-Oberwelle %2").arg(found).arg(error.expected);
        break;
    case SpurTableFault::NoRows:
        what = QStringLiteral("keine Zeile unter der Kopfzeile");
        break;
    case SpurTableFault::SignalHarmonicOutOfTurn:
        what = QStringLiteral("„%1“ statt der Signal-Oberwelle %2").arg(found).arg(error.expected);
        break;
    case SpurTableFault::RowLongerThanHeader:
        // For this fault, expected is the number of fields in the header.
        what = QStringLiteral("Zeile länger als die Kopfzeile mit %1 Feldern").arg(error.expected);
        break;
    case SpurTableFault::CellNotANumber:
        what = QStringLiteral("„%1“ ist keine Zahl").arg(found);
        break;
    case SpurTableFault::NegativeCell:
        what = QStringLiteral("%1 dB liegt unter 0").arg(found);
        break;
    }
    return QStringLiteral("Zeile %1: %2.").arg(error.line).arg(what);
}

QString PlanHelpHtml()
{
    // One literal in the window's language. Its sections follow the two tabs, the chart, the
    // levels and saving.
    return QStringLiteral(
        "<h3>Frequenzplan</h3>"
        "<p>Der Frequenzplan sucht die Werte einer Frequenz, bei denen kein unerwünschtes "
        "Mischprodukt |m·F1 + n·F2| bis zur gewählten Ordnung in den Nutzkanal fällt. Er rechnet "
        "exakt, mit Brüchen statt mit einem Raster von Probewerten.</p>"
        "<h4>Umsetzer</h4>"
        "<p>F1 und F2 sind je eine Frequenz oder ein Bereich, jedes F1 liegt unter jedem F2. "
        "Gesucht wird einer der beiden Bereiche, der andere Eingang darf überall in seinem Bereich "
        "liegen. Erwünschte Produkte, etwa f2 - f1 eines Transverters, zählen nicht als Störer. "
        "Der Schutzabstand verbreitert den Kanal auf beiden Seiten.</p>"
        "<h4>Empfänger-ZF</h4>"
        "<p>Gesucht wird die Zwischenfrequenz eines Empfängers für ein Band, mit der Bandbreite "
        "des ZF-Filters und dem Oszillator über oder unter der Empfangsfrequenz. Eine ZF ist "
        "gesperrt, wenn ein Produkt aus Signal und Oszillator für irgendein Signal im Band in den "
        "ZF-Durchlass fällt; die Spiegelfrequenz zählt mit.</p>"
        "<h4>Das Diagramm lesen</h4>"
        "<p>Nach rechts läuft die gesuchte Frequenz, nach oben die Frequenz der Produkte. Jede "
        "Linie oder jeder Streifen ist ein Produkt, gefärbt nach seiner Ordnung (Legende oben), "
        "mit geladener Spurtabelle nach seiner Unterdrückung in dB. Produkte über der 9. Ordnung, "
        "die im sichtbaren Bereich nichts sperren, sind dünn und blass; Produkte an oder über "
        "der Schwelle zählen nicht und sind blass gestrichelt. "
        "Der Nutzkanal ist grau (beim Empfänger der ZF-Durchlass längs der Diagonale). Rot "
        "hinterlegt ist, wo ein Produkt den Kanal "
        "trifft: diese Werte sind gesperrt. Die grünen Marken unter der x-Achse zeigen die freien "
        "Bereiche. Das erwünschte Produkt ist schraffiert mit gestrichelten Rändern; der Balken "
        "darunter zeigt, wo es den anderen Eingang teils (grau) oder ganz (schwarz) in den Kanal "
        "bringt. Der Mauszeiger nennt die Frequenz, die Produkte an seiner Stelle, den Kanal und "
        "im freien Bereich diesen mit dem Abstand zum nächsten Störprodukt.</p>"
        "<p>Mausrad: x zoomen (mit Strg: y), Ziehen: verschieben, Doppelklick oder Strg+0: ganzes "
        "Diagramm. Ein Doppelklick auf eine freie Zeile der Tabelle übergibt ihren "
        "Vorschlag, den rundesten Wert des Bereichs, an das Hauptfenster; ein Klick in einen "
        "freien Bereich den Wert unter dem Zeiger, so grob gerundet, wie der Bereich erlaubt. Der "
        "andere Eingang kommt mit: sein Wert oder die Mitte seines Bereichs; beim Empfänger "
        "werden F1 und F2 Signal (Bandmitte) und Oszillator. „Abstand“ ist der "
        "Abstand des nächsten Störprodukts vom Kanal beim Vorschlag.</p>"
        "<h4>Pegel</h4>"
        "<p>Eine Spurtabelle aus dem Datenblatt des Mischers sagt für jede Oberwelle des Signals "
        "(Zeilen) und des LO (Spalten), wie viele dB das Produkt unter dem Nutzprodukt liegt; "
        "leere Zellen sind unbekannt. Mit einer Schwelle sperrt nur ein Produkt, das weniger "
        "unterdrückt ist oder unbekannt. Ein Signalpegel über dem Bezugspegel der Tabelle hebt "
        "die Produkte der s-ten Oberwelle um (s − 1) dB je dB. „Pegelabstand“ nennt für einen "
        "freien Bereich die kleinste Unterdrückung der Produkte, die ihn noch treffen, für einen "
        "gesperrten die der sperrenden Produkte.</p>"
        "<h4>Speichern</h4>"
        "<p>Gespeicherte Diagramme tragen oben die Frage als Befehlszeile, die sie erneut "
        "stellt. Die Tabelle lässt sich nach jeder Spalte sortieren und als CSV speichern.</p>");
}

} // namespace plan_window
