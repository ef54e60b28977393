/*
 * Tests the reader of spur tables in CSV form and the lookups made on the result. A table holds an
 * optional reference level plus rows of rejections in dB, where row i is signal harmonic i and
 * element j is LO harmonic j. Tests that expect a good read go through the Read helper. Malformed
 * inputs are a parameterised suite that checks the fault, line, column and cell text each error
 * reports. The lookup tests share the four-row Example table, whose level-scaling cases shift the
 * signal away from the table's reference level.
 */
#include "analysis/spur_table.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace analysis {
namespace {

// Unwraps ReadSpurTable's variant. On a SpurTableError it records a non-fatal failure showing
// line, fault number and text, then returns an empty table, so the caller's own expectations fail
// instead of std::get throwing.
SpurTable Read(std::string_view text)
{
    auto read = ReadSpurTable(text);
    if (const auto* error = std::get_if<SpurTableError>(&read)) {
        ADD_FAILURE() << "line " << error->line << ", fault " << static_cast<int>(error->fault)
                      << ", \"" << error->text << "\"";
        return {};
    }
    return std::get<SpurTable>(read);
}

using Row = std::vector<std::optional<double>>;
// An empty cell in an expected Row; since Row compares optionals element by element, Unknown only
// matches a cell that was read as having no value.
constexpr std::nullopt_t Unknown = std::nullopt;

TEST(SpurTable, ReadsTheShippedExample)
{
    // The path joins the source-directory macro to a literal at compile time; binary mode hands
    // the reader the line ends exactly as stored.
    std::ifstream file(QUIRNAX_SOURCE_DIR "/doc/spur-table-example.csv", std::ios::binary);
    ASSERT_TRUE(file);
    std::ostringstream text;
    text << file.rdbuf();
    const SpurTable table = Read(text.str());
    // Row 0, element 0 is Unknown: the example leaves signal 0 with LO 0 empty.
    EXPECT_EQ(table.referenceDbm, -10);
    ASSERT_EQ(table.rejections.size(), 8u);
    EXPECT_EQ(table.rejections[0], (Row { Unknown, 35, 40, 30, 45, 35, 50, 40 }));
    EXPECT_EQ(table.rejections[3], (Row { 70, 72, 76, 74, 75, 76, 78, 77 }));
    EXPECT_EQ(table.rejections[7], (Row { 95, 96, 97, 96, 98, 97, 99, 98 }));
}

// What spreadsheets and hand-typed files hold beside the plain form.
TEST(SpurTable, ReadsQuotesLineEndsCommentsAndShortRows)
{
    // Traced through the asserts: the reference cell is trimmed of spaces and unquoted to -7.5,
    // and its trailing empty cells are allowed. The header's first cell is quoted across a CR LF
    // and holds doubled quotes; its cells 0,1,2 give three columns. The comment and blank lines
    // are skipped. In row 0, a blank cell becomes Unknown, a quoted "35" followed by a space
    // becomes 35, and 4e1 becomes 40. Row 1 is shorter than the header and is padded with Unknown.
    const SpurTable table = Read("\xEF\xBB\xBF"
                                 "Reference , \"-7.5\",,\r\n"
                                 "\"signal\r\n\\lo, \"\"dB\"\"\",0,1,2\r\n"
                                 "# measured at 10 MHz\r\n"
                                 "\r\n"
                                 "0, ,\"35\" , 4e1\r\n"
                                 "1,20.5\r\n");
    EXPECT_EQ(table.referenceDbm, -7.5);
    ASSERT_EQ(table.rejections.size(), 2u);
    EXPECT_EQ(table.rejections[0], (Row { Unknown, 35, 40 }));
    EXPECT_EQ(table.rejections[1], (Row { 20.5, Unknown, Unknown }));

    // A first line whose first cell is not the reference marker is taken as the header, whatever
    // that cell says, so no reference level is set.
    EXPECT_EQ(Read("x,0\n0,0").referenceDbm, std::nullopt);
}

// One malformed input and the error it must produce: line counts physical lines from 1, column is
// the zero-based cell index (row "0,1,2,3,4" fails at column 4, the cell "4"), and found is the
// cell as read, with its quotes removed.
struct BadFile {
    const char* name;
    std::string text;
    SpurTableFault fault;
    int line;
    int column;
    std::string found;
    // Makes gtest print only the case's name when it shows a failing parameter.
    friend void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.name; }
};

class BadSpurTableTest : public testing::TestWithParam<BadFile> { };

TEST_P(BadSpurTableTest, NamesTheLineAndTheFault)
{
    const BadFile& bad = GetParam();
    // Calls ReadSpurTable directly rather than Read, because Read would report the expected error
    // as a failure.
    const auto read = ReadSpurTable(bad.text);
    ASSERT_TRUE(std::holds_alternative<SpurTableError>(read));
    const SpurTableError& error = std::get<SpurTableError>(read);
    EXPECT_EQ(error.fault, bad.fault);
    EXPECT_EQ(error.line, bad.line);
    EXPECT_EQ(error.column, bad.column);
    EXPECT_EQ(error.text, bad.found);
}

// A header with LO harmonics 0 to 2, after a comment line.
const std::string Head = "# t\ns\\l,0,1,2\n";

// Each case is named after its name field, so those names must stay unique identifiers. Faults
// with no cell to blame use column 0 and empty text, and a missing header is reported on the last
// line read. The header must run 0, 1, 2 and so on in whole numbers; rows must run from 0 one by
// one. A reference line after the header therefore counts as a row out of turn. An unclosed quote
// reports the rest of the input, line end included.
INSTANTIATE_TEST_SUITE_P(SpurTable, BadSpurTableTest,
    testing::Values(BadFile { "Empty", "", SpurTableFault::NoHeader, 1, 0, "" },
        BadFile { "OnlyComments", "# a\n# b\n", SpurTableFault::NoHeader, 2, 0, "" },
        BadFile { "OnlyReference", "reference,0\n", SpurTableFault::NoHeader, 1, 0, "" },
        BadFile { "NoRows", Head, SpurTableFault::NoRows, 2, 0, "" },
        BadFile { "HeaderWithoutHarmonics", "s\\l\n0\n", SpurTableFault::NoLoHarmonic, 1, 1, "" },
        BadFile {
            "HeaderNotFromZero", "s\\l,1,2\n", SpurTableFault::LoHarmonicOutOfTurn, 1, 1, "1" },
        BadFile { "HeaderGap", "s\\l,0,1,3\n", SpurTableFault::LoHarmonicOutOfTurn, 1, 3, "3" },
        BadFile { "HeaderEmptyCell", "s\\l,0,,2\n", SpurTableFault::LoHarmonicOutOfTurn, 1, 2, "" },
        BadFile {
            "HeaderNotWhole", "s\\l,0,1.0\n", SpurTableFault::LoHarmonicOutOfTurn, 1, 2, "1.0" },
        BadFile { "RowsNotFromZero", Head + "1,1,2,3\n", SpurTableFault::SignalHarmonicOutOfTurn, 3,
            0, "1" },
        BadFile { "RowGap", Head + "0,1,2,3\n1,1,2,3\n3,1,2,3\n",
            SpurTableFault::SignalHarmonicOutOfTurn, 5, 0, "3" },
        BadFile { "RowRepeated", Head + "0,1,2,3\n0,1,2,3\n",
            SpurTableFault::SignalHarmonicOutOfTurn, 4, 0, "0" },
        BadFile { "ReferenceAfterHeader", Head + "reference,-10\n",
            SpurTableFault::SignalHarmonicOutOfTurn, 3, 0, "reference" },
        BadFile { "RowLongerThanHeader", Head + "0,1,2,3,4\n", SpurTableFault::RowLongerThanHeader,
            3, 4, "4" },
        BadFile { "RowLongerByAnEmptyCell", Head + "0,1,2,3,\n",
            SpurTableFault::RowLongerThanHeader, 3, 4, "" },
        BadFile { "CellText", Head + "0,1,x,3\n", SpurTableFault::CellNotANumber, 3, 2, "x" },
        BadFile { "CellDecimalComma", Head + "0,1,\"2,5\",3\n", SpurTableFault::CellNotANumber, 3,
            2, "2,5" },
        BadFile { "CellPointAlone", Head + "0,.,2,3\n", SpurTableFault::CellNotANumber, 3, 1, "." },
        BadFile {
            "CellWithUnit", Head + "0,1,2,3 dB\n", SpurTableFault::CellNotANumber, 3, 3, "3 dB" },
        BadFile { "CellNegative", Head + "0,1,2,3\n1,-0.5,2,3\n", SpurTableFault::NegativeCell, 4,
            1, "-0.5" },
        BadFile {
            "ReferenceText", "reference,low\n", SpurTableFault::ReferenceNotANumber, 1, 1, "low" },
        BadFile {
            "ReferenceMissing", "reference\n", SpurTableFault::ReferenceNotANumber, 1, 1, "" },
        BadFile { "ReferenceTwoLevels", "reference,-10,-5\n", SpurTableFault::ReferenceNotANumber,
            1, 2, "-5" },
        BadFile { "QuoteNotClosed", Head + "0,\"1,2,3\n", SpurTableFault::UnclosedQuote, 3, 1,
            "1,2,3\n" },
        BadFile { "QuoteInsideField", Head + "0,1\"0,2,3\n", SpurTableFault::MisplacedQuote, 3, 1,
            "1\"" },
        BadFile {
            "TextAfterQuote", Head + "0,\"1\"0,2,3\n", SpurTableFault::MisplacedQuote, 3, 1, "10" },
        // The line counts physical lines, also those inside a quoted field.
        BadFile { "LineAfterAQuotedLineBreak", "\"s\n\\l\",0\n0,x\n",
            SpurTableFault::CellNotANumber, 3, 1, "x" },
        BadFile { "LineAfterCrlfAndComments", "s\\l,0\r\n#\r\n\r\n0,-1\r\n",
            SpurTableFault::NegativeCell, 4, 1, "-1" }),
    [](const auto& info) { return std::string(info.param.name); });

// The example's first rows: 35 dB at signal 0, LO 1; 12 dB at 1, 3; 75 dB at 3, 4.
const SpurTable Example = { -10,
    { Row { Unknown, 35, 40, 30, 45 }, Row { 25, 0, 35, 12, 40 }, Row { 55, 60, 66, 62, 68 },
        Row { 70, 72, 76, 74, 75 } } };

// The lookup ignores signs, reading row |s| and column |l|: (-2, 3) gives row 2, column 3, which
// is 62. An empty cell, or an index past the table's rows or columns, gives Unknown.
TEST(SpurTable, RejectionOfAProduct)
{
    EXPECT_EQ(ProductRejection(Example, 3, 4), 75);
    EXPECT_EQ(ProductRejection(Example, 3, -4), 75) << "-4*f1 is the LO's fourth harmonic";
    EXPECT_EQ(ProductRejection(Example, -2, 3), 62);
    EXPECT_EQ(ProductRejection(Example, 0, 0), Unknown) << "an empty cell";
    EXPECT_EQ(ProductRejection(Example, 4, 1), Unknown) << "a signal harmonic beyond the table";
    EXPECT_EQ(ProductRejection(Example, 1, 5), Unknown) << "an LO harmonic beyond the table";
}

// 10 dB more signal than the reference: the LO's products fall back 10 dB behind the wanted
// output, the signal's fundamental keeps its distance, its third harmonic comes 20 dB closer.
TEST(SpurTable, RejectionScalesWithTheSignalLevel)
{
    // One level-scaled lookup with its expected rejection.
    struct Case {
        int s;
        int l;
        double aboveReference;
        double expected;
    };
    // The expected values equal the table cell plus (1 − s) · aboveReference. For (0, 1): 35 + 10
    // = 45. For (3, 4): 75 − 20 = 55, and at −5 dB it is 75 + 10 = 85. For (2, 3): 62 − 10 = 52.
    // For (1, 3): 12 stays 12.
    for (const auto [s, l, aboveReference, expected] :
        { Case { 0, 1, 10, 45 }, Case { 1, 3, 10, 12 }, Case { 3, 4, 10, 55 },
            Case { 3, 4, -5, 85 }, Case { 2, 3, 10, 52 }, Case { 1, 1, 10, 0 } }) {
        EXPECT_EQ(ProductRejection(Example, s, l, aboveReference), expected)
            << "s = " << s << ", l = " << l << ", " << aboveReference << " dB";
    }
    // An empty cell stays Unknown at any level.
    EXPECT_EQ(ProductRejection(Example, 0, 0, 10), Unknown);
}

TEST(SpurTable, ProductCountsBelowTheThresholdOrWhenUnknown)
{
    // A product counts against a choice when its rejection is strictly below the threshold, or
    // when it is unknown, even against a threshold of 0.
    EXPECT_TRUE(CountsAgainst(62, 70));
    EXPECT_TRUE(CountsAgainst(69.999, 70));
    EXPECT_FALSE(CountsAgainst(70, 70)) << "a rejection equal to the threshold does not forbid";
    EXPECT_FALSE(CountsAgainst(75, 70));
    EXPECT_TRUE(CountsAgainst(Unknown, 70));
    EXPECT_TRUE(CountsAgainst(Unknown, 0));
}

} // namespace
} // namespace analysis
