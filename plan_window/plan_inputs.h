// The planning window's two questions as tables of fields, one row per field, and the reading of
// the fields' values into a planner's question, or the fields at fault with a German hint each.
// Free of Qt; the controls that the rows describe are question_tab.h's, answering the question is
// the planner's.
#pragma once

#include "analysis/frequency_plan.h"

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace plan_window {

// How a field's value is read, which also says what control it is.
enum class Reader {
    Frequency, // a frequency
    Guard, // a frequency; an empty field is no guard
    Above, // a range's "bis": a frequency above its "von"
    NotBelow, // a range's "bis": a frequency at or above its "von"
    ValueOrRange, // an input's "bis": empty where the input is one value, else NotBelow
    SearchedAbove, // F1's or F2's "bis": Above where its input is searched, else ValueOrRange
    Order, // a spin box of the order
    Choice, // a combo box of the field's choices
    Products, // the products up to the order, each checkable: the wanted ones
    SpurGrid, // the spur table's cells (spur_table_text.h's GridText): no table where it is empty
    Decibels, // a level in dBm or dB, any sign; empty where there is none
};

// An entry of a combo box: its text, its value in the settings and in the question.
struct Choice {
    const char* text;
    const char* key;
    int value;
};

// A field's own part of its row: everything but the question's member it sets.
struct Field {
    const char* name; // the control's object name and the field's settings key
    const char* label; // its row's label in the form; none for a range's "bis", which sits beside
                       // its "von"
    const char* accessibleName;
    const char* tooltip; // what it means, with its unit
    Reader reader;
    const char* first; // the value on a first start, as the settings hold it
    std::span<const Choice> choices = {};
    const char* formerKey = nullptr; // the settings key of earlier versions
    const char* group = nullptr; // the titled group the field sits in, none for the form's own
};

// The group of the fields that judge products by level: the spur table and the levels.
inline constexpr const char* LevelsGroup = "Pegel";

// The two tabs, by the key under which the settings keep each.
enum class Tab { Converter, Receiver };

// The tab's fields in the form's order.
std::vector<Field> FieldsOf(Tab tab);

// A field's value as the settings hold it: "F2" for a combo box, "3,-2;1,-1" for products.
std::string ProductsText(const std::vector<analysis::MixerProduct>& products);
std::vector<analysis::MixerProduct> ProductsOf(const std::string& text);

struct FieldHint {
    std::string field; // its name
    std::string hint;
    friend bool operator==(const FieldHint&, const FieldHint&) = default;
};

// The fields that a question the planner refuses for the reason has at fault.
std::vector<std::string> FieldsAtFault(analysis::PlanRefusal refusal);

// The tab's question read from its fields' values, given in the order of FieldsOf, or every field
// that cannot be read with its hint. The planner may still refuse a question read here (F1 not
// below F2, a bandwidth wider than the band, ...).
std::variant<analysis::PlanQuestion, std::vector<FieldHint>> ReadQuestion(
    Tab tab, const std::vector<std::string>& values);

// The spur table that the tab's fields give: its grid and its reference level. Nothing where the
// grid is empty, or a cell or the reference level does not read.
std::optional<analysis::SpurTable> SpurTableOf(Tab tab, const std::vector<std::string>& values);
// The values with the table in its grid and its reference level in its field.
std::vector<std::string> WithSpurTable(
    Tab tab, std::vector<std::string> values, const analysis::SpurTable& table);

} // namespace plan_window
