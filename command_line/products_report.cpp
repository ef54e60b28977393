/*
 * Lists the mixing products of F1 and F2 up to the given order, optionally keeping only those
 * inside a band, and writes them as JSON, CSV or aligned columns. When a two-tone drive is given,
 * each product also gets a level from TwoToneLevel, shown as a last column or a "level_dbm" key.
 * With a band in the text format, a summary line comes before the table.
 */
#include "command_line/products_report.h"

#include "analysis/numbers.h"
#include "analysis/product_list.h"
#include "analysis/two_tone_levels.h"
#include "command_line/report_format.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <span>

namespace command_line {

namespace {

// Frequencies as the window's result table writes them.
std::string FrequencyText(double frequency)
{
    return Trimmed(analysis::FormatFixed(frequency, 5, 3));
}

// A level to two decimals, "–" where there is none.
std::string LevelText(const std::optional<double>& level)
{
    // An en dash stands in where TwoToneLevel gives no level; the CSV writer leaves that cell
    // empty instead.
    return level ? analysis::FormatFixed(*level, 0, 2) : "\u2013";
}

std::string Json(const InputPair& inputs, int order, const std::optional<analysis::MhzRange>& band,
    const std::optional<analysis::TwoToneDrive>& twoTone,
    const std::vector<analysis::ListedProduct>& products)
{
    QJsonArray array;
    for (const analysis::ListedProduct& product : products) {
        // The frequency is written both as a number and as the same fixed text used by the table.
        QJsonObject entry { { "frequency", product.frequency },
            { "text", ToQString(FrequencyText(product.frequency)) }, { "order", product.order },
            { "m", product.m }, { "n", product.n }, { "expression", ToQString(product.notation) } };
        if (twoTone)
            entry.insert(
                "level_dbm", NumberOrNull(analysis::TwoToneLevel(*twoTone, product.m, product.n)));
        array.append(entry);
    }
    QJsonObject report { { "f1", inputs.f1 }, { "f2", inputs.f2 }, { "order", order } };
    if (band)
        report.insert("band", QJsonObject { { "low", band->low }, { "high", band->high } });
    if (twoTone) {
        report.insert("two_tone",
            QJsonObject { { "tone_level_dbm", twoTone->toneLevel },
                { "iip2_dbm", NumberOrNull(twoTone->iip2) },
                { "iip3_dbm", NumberOrNull(twoTone->iip3) } });
    }
    report.insert("products", array);
    return QJsonDocument(report).toJson(QJsonDocument::Indented).toStdString();
}

// The line above the list that says which band was checked and what was found there.
std::string BandLine(const analysis::MhzRange& band, int order, std::size_t found)
{
    // With order 3 and nothing in the band this reads "Products of order 1 to 3 from … MHz: none".
    return "Products of order 1 to " + std::to_string(order) + " from " + FrequencyText(band.low)
        + " to " + FrequencyText(band.high)
        + " MHz: " + (found == 0 ? std::string("none") : std::to_string(found)) + "\n";
}

} // namespace

std::string ProductsReport(const InputPair& inputs, int order,
    const std::optional<analysis::MhzRange>& band,
    const std::optional<analysis::TwoToneDrive>& twoTone, Format format)
{
    std::vector<analysis::ListedProduct> products
        = analysis::ProductsUpToOrder(inputs.f1, inputs.f2, order);
    // Filtering happens before any format branch, so every output lists only products inside the
    // band.
    if (band)
        products = analysis::ProductsInBand(std::move(products), band->low, band->high);
    if (format == Format::Json)
        return Json(inputs, order, band, twoTone, products);

    // The level goes last, and only with a two-tone drive.
    static constexpr auto AllColumns = std::to_array<ReportColumn>({ { "frequency", true },
        { "order", true }, { "m", true }, { "n", true }, { "expression" }, { "level_dbm", true } });
    // Without a drive the level column is dropped, and each row below then has five cells to
    // match.
    const auto Columns = std::span(AllColumns).first(AllColumns.size() - (twoTone ? 0 : 1));
    std::vector<ReportRow> rows;
    for (const analysis::ListedProduct& product : products) {
        ReportRow& row = rows.emplace_back(
            ReportRow { FrequencyText(product.frequency), std::to_string(product.order),
                std::to_string(product.m), std::to_string(product.n), product.notation });
        if (twoTone) {
            const auto level = analysis::TwoToneLevel(*twoTone, product.m, product.n);
            // A missing level becomes an empty CSV field, but an en dash in the aligned text.
            row.push_back(level || format != Format::Csv ? LevelText(level) : "");
        }
    }
    if (format == Format::Csv)
        return CsvRecords(Columns, rows);
    if (!band)
        return AlignedColumns(Columns, rows);
    const std::string line = BandLine(*band, order, rows.size());
    // With a band but no products, only the summary line is written, with no column header.
    return rows.empty() ? line : line + AlignedColumns(Columns, rows);
}

} // namespace command_line
