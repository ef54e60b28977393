// The planning window's words and numbers as text, German, the same in the window, its chart and
// its files: the searched value's name, products with their order, and frequencies.
#pragma once

#include "analysis/frequency_plan.h"
#include "analysis/spur_chart.h"

#include <QString>
#include <string>
#include <vector>

namespace plan_window {

// "F1", "F2", "ZF".
QString SearchedName(analysis::SearchedInput search);

// A converter's product as the plan writes it: "f2 - f1", "3*f1 - 2*f2".
QString WantedProductText(analysis::MixerProduct product);

// "3*f1 - 2*f2 (Ordnung 5)", "HF - LO (Ordnung 2, Spiegel)".
QString ProductLabel(const analysis::SpurChart& chart, const analysis::ForbiddingProduct& product);
// The labels joined by ", ".
QString ProductsLabel(
    const analysis::SpurChart& chart, const std::vector<analysis::ForbiddingProduct>& products);

// The value to six decimals without trailing zeros, with a point: "106.25", "28". The main
// window's fields read it as it is.
QString PlainMhz(double value);
QString PlainMhz(const analysis::Fraction& value);

// The planning window's help page as HTML: the two questions and how to read the chart.
QString PlanHelpHtml();

// What is wrong with a spur table's file, with its line: "Zeile 4: „x“ ist keine Zahl."
QString SpurTableErrorText(const analysis::SpurTableError& error);

// Why a question cannot be planned, in a sentence.
QString RefusalText(analysis::PlanRefusal refusal);

} // namespace plan_window
