/*
 * Stores the main window's layout as compile-time constant tables: the window's own properties,
 * one row for each control in creation and stacking order, the two memo texts, and the icon's rows
 * and palette. Each control row starts from a maker for its kind, which sets that kind's defaults.
 * Chained toolkit::Row setters then add caption, font, colour, parent panel, bevels, tab order and
 * lines, and the row converts to a ControlSpec inside the to_array call. The three functions at
 * the end only hand out references and a span to these tables.
 */
#include "window/layout.h"

#include "analysis/result_table.h"
#include "toolkit/layout_row.h"

#include <array>
#include <string_view>
#include <utility>

namespace window {
namespace {

using namespace toolkit;
using analysis::RowName;
using K = ControlKind;
using B = Bevel;

// All fonts of the layout are Arial and sized in pixels, not points. Regular and Bold differ only
// in the bold flag, so Regular(9, clNavy) and Bold(9, clNavy) share face, size and colour.
constexpr Font Regular(int pixelSize, Color color)
{
    // Fields follow Font's order: name, pixel size, bold, colour.
    return { "Arial", pixelSize, false, color };
}
constexpr Font Bold(int pixelSize, Color color)
{
    return { "Arial", pixelSize, true, color };
}

// Shared by the window, the chart, the dashed rule, Panel1 and the five buttons along the top, so
// changing it restyles all of them together.
constexpr Font WindowFont = Bold(13, clBlack);

// Filled in WindowSpec's field order: a 640 by 465 client area, the caption with its blanks kept
// as stored, a silver background, WindowFont, and the Spektrum button as the active control.
constexpr WindowSpec MainWindowProperties {
    640,
    465,
    "     QUIRNAX  <=> Spektrumanalyse an Hf-Mischer-Schaltungen                 Vers. 1.0   ZEBKU",
    clSilver,
    WindowFont,
    "Spektrum",
};

// Text of the Infohelp memo, 19 lines. Each entry is leading blanks, text and trailing blanks, so
// { 25, "", 0 } is a line of 25 blanks and { 0, "", 0 } an empty line.
constexpr auto HelpTextLines = std::to_array<MemoLine>({
    { 25, "", 0 },
    { 34, "Zweck des Programms", 0 },
    { 0, "", 0 },
    { 3, "Das Programm berechnet aus zwei vorgegebenen Frequenzen das", 0 },
    { 3, "Spektrum der wesentlichen Mischfrequenzen. Wenn man als", 1 },
    { 3, "Selbstbauer Hf-Spektrum-Analysatoren, IM3-Tester oder ähnl. Geräte", 0 },
    { 3, "bastelt, dann kann man mit dem Programm einen Überblick gewinnen", 0 },
    { 3, "und abschätzen, mit welchen Problemen man zu rechnen hat, wenn es", 0 },
    { 3, "darauf ankommt, möglichst wenige Mischfrequenzen zu erzeugen,", 1 },
    { 3, "die in den  Nutzkanal fallen. Durch eine spielerische Vorgabe ist", 0 },
    { 3, "es möglich, passende Grundfrequenzen zu bestimmen, bei deren", 0 },
    { 3, "Mischung man möglichst geringe Störungen zu erwarten hat.", 0 },
    { 0, "", 0 },
    { 3, "Ulvar Tessik, ZEBKU", 0 },
    { 3, "Vers. 1.0 v. Feb. 1997", 1 },
    { 24, "", 0 },
    { 0, "", 0 },
    { 0, "", 0 },
    { 0, "", 0 },
});

// Text of the mdrucken memo, 14 lines in the same form. Its headings take larger leading-blank
// counts than its body lines, which all start after 4 blanks.
constexpr auto PrintHintLines = std::to_array<MemoLine>({
    { 37, "", 0 },
    { 41, "Anweisung", 0 },
    { 37, "für das Drucken:", 0 },
    { 0, "", 0 },
    { 4, "Drücken Sie die Tasten Alt & Drucken(Print Screen) gleichzeitig,", 0 },
    { 4, "um das gesamte Bild in das Clip-Board von Windows zu kopieren.", 0 },
    { 4, "Dann verlassen Sie das Programm und starten Paintbrush. Dort", 0 },
    { 4, "übernehmen Sie aus dem Clip-Board das Bild. Sie können es jetzt", 0 },
    { 4, "noch bearbeiten, z.B. zusätzliche Vermerke hinzufügen, bevor Sie", 0 },
    { 4, "es mit dem Druck-Befehl von Paintbrush ausdrucken.", 0 },
    { 0, "", 0 },
    { 4, "Durch dieses Vorgehen kann man  individuell eingestellte Drucker", 0 },
    { 4, "verwenden. Das Bild kann man auch in einer Datei ablegen und", 0 },
    { 4, "archivieren.", 1 },
});

// One row maker for each kind of control, giving the kind's stored defaults.
using Rect = Row::Rect;

// Rect is left, top, width, height relative to the parent, so the chart's { 42, 72, 532, 179 }
// covers window columns 42 to 573 and rows 72 to 250.
constexpr Row PaintBox(std::string_view name, Rect rect)
{
    return Row(name, K::PaintBox, rect);
}
constexpr Row Label(std::string_view name, Rect rect)
{
    // Labels add no defaults of their own. Every label row in the table sets its caption and font
    // explicitly.
    return Row(name, K::Label, rect);
}
constexpr Row Button(std::string_view name, Rect rect)
{
    // Buttons get the button-face colour here. Each button row then chains its own Font call,
    // which replaces whatever font Row starts with.
    return Row(name, K::Button, rect).Color(clBtnFace);
}
constexpr Row Edit(std::string_view name, Rect rect)
{
    // Edits and memos share Regular 13 black on the window colour, so FE1, FE2 and both memos need
    // no Font or Color call of their own.
    return Row(name, K::Edit, rect).Font(Regular(13, clBlack)).Color(clWindow);
}
constexpr Row Memo(std::string_view name, Rect rect)
{
    return Row(name, K::Memo, rect).Font(Regular(13, clBlack)).Color(clWindow);
}
// Panels take no focus; their tab order only orders their children among the window's controls.
constexpr Row Panel(std::string_view name, Rect rect)
{
    // Each panel row sets its font, colour and both bevels itself. Panel4's Bold(13, clYellow) on
    // blue matches the font of the Spektrum button it holds.
    return Row(name, K::Panel, rect);
}

// The rule under the button row: 3 blanks and 155 hyphens.
constexpr std::string_view DashedRule = "   "
                                        "-----------------------------------------------------"
                                        "-----------------------------------------------------"
                                        "-------------------------------------------------";

// The controls in stored order: creation and stacking.
constexpr auto Controls = std::to_array<ControlSpec>({
    // The drawing surface is 532 pixels wide so that column 531, where FreqMax lies, is on it.
    PaintBox("PaintBox1", { 42, 72, 532, 179 })
        .Font(WindowFont)
        .Color(clAqua)
        .Accessible("Spektrum"),

    Label("Label1", { 24, 196, 16, 12 }).Caption("- 60").Font(Regular(9, clNavy)),
    Label("Label2", { 32, 54, 39, 12 }).Caption("   [ dbm ]").Font(Regular(9, clBlue)),
    Label("Label3", { 24, 240, 16, 12 }).Caption("- 80").Font(Regular(9, clNavy)),
    Label("Label4", { 24, 155, 16, 12 }).Caption("- 40").Font(Regular(9, clNavy)),
    Label("Label5", { 24, 114, 16, 12 }).Caption("- 20").Font(Regular(9, clNavy)),
    Label("Label6", { 575, 240, 39, 12 }).Caption(" [ MHz ]  ").Font(Regular(9, clPurple)),
    Label("Label9", { -8, 30, 632, 16 }).Caption(DashedRule).Font(WindowFont),
    Label("F1L", { 370, 360, 53, 16 }).Caption(" in MHz :").Font(Regular(13, clBlack)),
    Label("Label8", { 26, 76, 11, 12 }).Caption("  0").Font(Regular(9, clNavy)),

    Label("X10", { 556, 252, 15, 12 }).Caption("X10").Font(Regular(9, clPurple)),
    Label("X9", { 510, 252, 10, 12 }).Caption("X9").Font(Regular(9, clPurple)),
    Label("X8", { 462, 252, 10, 12 }).Caption("X8").Font(Regular(9, clPurple)),
    Label("X7", { 416, 252, 10, 12 }).Caption("X7").Font(Regular(9, clPurple)),
    Label("X6", { 362, 252, 10, 12 }).Caption("X6").Font(Regular(9, clPurple)),
    Label("X5", { 310, 252, 10, 12 }).Caption("X5").Font(Regular(9, clPurple)),
    Label("X4", { 258, 252, 10, 12 }).Caption("X4").Font(Regular(9, clPurple)),
    Label("X3", { 208, 252, 10, 12 }).Caption("X3").Font(Regular(9, clPurple)),
    Label("X2", { 148, 252, 10, 12 }).Caption("X2").Font(Regular(9, clPurple)),
    Label("X1", { 86, 252, 10, 12 }).Caption("X1").Font(Regular(9, clPurple)),
    Label("X0", { 40, 252, 10, 12 }).Caption("X0").Font(Regular(9, clPurple)),

    Label("LIM2O", { 388, 276, 15, 12 }).Caption("IM2").Font(Regular(9, clBlack)),
    Label("LIM2OT", { 380, 264, 33, 11 }).Caption("LIM2OT").Font(Bold(9, clBlue)),
    Label("LF1T", { 248, 60, 22, 11 }).Caption("LF1T").Font(Bold(9, clRed)),
    Label("LF1", { 250, 48, 17, 11 }).Caption("LF1").Font(Bold(9, clPurple)),
    Label("LF2T", { 274, 60, 22, 11 }).Caption("LF2T").Font(Bold(9, clRed)),
    Label("LF2", { 276, 48, 17, 11 }).Caption("LF2").Font(Bold(9, clPurple)),
    Label("LIM3OT", { 326, 264, 33, 11 }).Caption("LIM3OT").Font(Bold(9, clFuchsia)),
    Label("LIM3O", { 328, 276, 27, 12 }).Caption("LIM3O").Font(Regular(9, clFuchsia)),
    Label("LIM3UT", { 198, 264, 33, 11 }).Caption("LIM3UT").Font(Bold(9, clFuchsia)),
    Label("LIM3U", { 200, 276, 28, 11 }).Caption("LIM3U").Font(Bold(9, clFuchsia)),
    Label("LIM2UT", { 116, 264, 33, 11 }).Caption("LIM2UT").Font(Bold(9, clBlue)),
    Label("LIM2U", { 120, 276, 27, 12 }).Caption("LIM2U").Font(Regular(9, clBlack)),
    Label("LO2F1T", { 270, 286, 34, 11 }).Caption("LO2F1T").Font(Bold(9, clGray)),
    Label("LO2F1", { 274, 298, 28, 12 }).Caption("LO2F1").Font(Regular(9, clBlack)),
    Label("LO2F2T", { 436, 286, 34, 11 }).Caption("LO2F2T").Font(Bold(9, clGray)),
    Label("LO2F2", { 440, 298, 28, 12 }).Caption("LO2F2").Font(Regular(9, clBlack)),
    Label("LO3F1T", { 492, 286, 34, 11 }).Caption("LO3F1T").Font(Bold(9, clGray)),
    Label("LO3F1", { 496, 298, 28, 12 }).Caption("LO3F1").Font(Regular(9, clBlack)),

    Label("Ausgabe1", { 72, 322, 50, 14 }).Caption("Ausgabe1").Font(Regular(11, clBlack)),
    Label("Ausgabe2", { 72, 340, 50, 14 }).Caption("Ausgabe2").Font(Regular(11, clBlack)),
    Label("Ausgabe3", { 72, 358, 50, 14 }).Caption("Ausgabe3").Font(Regular(11, clBlack)),
    Label("Ausgabe4", { 72, 376, 50, 14 }).Caption("Ausgabe4").Font(Regular(11, clBlack)),
    Label("gl1", { 126, 322, 6, 14 }).Caption("=").Font(Regular(11, clBlack)),
    Label("gl2", { 126, 340, 6, 14 }).Caption("=").Font(Regular(11, clBlack)),
    Label("gl3", { 126, 358, 6, 14 }).Caption("=").Font(Regular(11, clBlack)),
    Label("gl4", { 126, 376, 6, 14 }).Caption("=").Font(Regular(11, clBlack)),
    Label("Wert1", { 136, 322, 29, 14 }).Caption("Wert1").Font(Regular(11, clBlack)),
    Label("Wert2", { 136, 340, 29, 14 }).Caption("Wert2").Font(Regular(11, clBlack)),
    Label("Wert3", { 136, 358, 29, 14 }).Caption("Wert3").Font(Regular(11, clBlack)),
    Label("Wert4", { 136, 376, 29, 14 }).Caption("Wert4").Font(Regular(11, clBlack)),
    Label("Ausgabe8", { 190, 376, 34, 14 }).Caption("Teilung").Font(Regular(11, clPurple)),
    Label("Ausgabe7", { 218, 358, 50, 14 }).Caption("Ausgabe7").Font(Regular(11, clBlack)),
    Label("Ausgabe6", { 218, 340, 50, 14 }).Caption("Ausgabe6").Font(Regular(11, clBlack)),
    Label("Ausgabe5", { 218, 322, 50, 14 }).Caption("Ausgabe5").Font(Regular(11, clBlack)),
    Label("Wert5", { 282, 322, 29, 14 }).Caption("Wert5").Font(Regular(11, clBlack)),
    Label("gl5", { 272, 322, 6, 14 }).Caption("=").Font(Regular(11, clBlack)),
    Label("gl6", { 272, 340, 6, 14 }).Caption("=").Font(Regular(11, clBlack)),
    Label("gl7", { 272, 358, 6, 14 }).Caption("=").Font(Regular(11, clBlack)),
    Label("gl8", { 234, 376, 6, 14 }).Caption("=").Font(Regular(11, clPurple)),
    Label("Wert8", { 248, 376, 29, 14 }).Caption("Wert8").Font(Regular(11, clPurple)),
    Label("Wert7", { 282, 358, 29, 14 }).Caption("Wert7").Font(Regular(11, clBlack)),
    Label("Wert6", { 282, 340, 29, 14 }).Caption("Wert6").Font(Regular(11, clBlack)),
    Label("NIM2U", { 44, 322, 19, 14 })
        .Caption(RowName(analysis::LowerIm2))
        .Font(Regular(11, clBlue)),
    Label("NIM2O", { 44, 376, 19, 14 })
        .Caption(RowName(analysis::UpperIm2))
        .Font(Regular(11, clBlue)),
    Label("NIM3U", { 44, 340, 19, 14 })
        .Caption(RowName(analysis::LowerIm3))
        .Font(Regular(11, clFuchsia)),
    Label("NIM3O", { 44, 358, 19, 14 })
        .Caption(RowName(analysis::UpperIm3))
        .Font(Regular(11, clFuchsia)),
    Label("NO2F1", { 190, 322, 20, 14 })
        .Caption(RowName(analysis::SecondHarmonicF1))
        .Font(Regular(11, clBlack)),
    Label("NO2F2", { 190, 340, 20, 14 })
        .Caption(RowName(analysis::SecondHarmonicF2))
        .Font(Regular(11, clBlack)),
    Label("NO3F1", { 190, 358, 20, 14 })
        .Caption(RowName(analysis::ThirdHarmonicF1))
        .Font(Regular(11, clBlack)),
    Label("Dim", { 280, 376, 33, 14 }).Caption("[ MHz ]").Font(Regular(11, clPurple)),

    Button("ende", { 514, 10, 65, 19 }).Caption("Ende").Font(WindowFont).Tab(7),
    Button("HilfeEin", { 42, 10, 65, 19 }).Caption("HilfeEin").Font(WindowFont).Tab(3),
    Memo("Infohelp", { 82, 50, 449, 269 }).ReadOnly().Tab(0).Lines(HelpTextLines),
    Button("HilfeAus", { 42, 10, 65, 19 }).Caption("HilfeAus").Font(WindowFont).Tab(4),
    Panel("Panel1", { 422, 324, 81, 85 })
        .Caption(" Mischer =>")
        .Font(WindowFont)
        .Color(clInactiveBorder)
        .Bevels(B::Raised, B::Raised)
        .Tab(1),
    Edit("FE1", { 16, 5, 49, 22 }).In("Panel1").Caption("FE1").Tab(0).Accessible("F1 in MHz"),
    Edit("FE2", { 16, 56, 49, 21 }).In("Panel1").Caption("FE2").Tab(1).Accessible("F2 in MHz"),
    Panel("Panel4", { 504, 348, 81, 37 })
        .Font(Bold(13, clYellow))
        .Color(clBlue)
        .Bevels(B::Raised, B::Lowered)
        .Tab(2),
    Button("Spektrum", { 6, 8, 71, 21 })
        .In("Panel4")
        .Caption("Spektrum")
        .Font(Bold(13, clYellow))
        .Tab(0),
    Button("Buttondruck", { 264, 10, 81, 19 }).Caption("Drucken").Font(WindowFont).Tab(5),
    Panel("Panel2", { 358, 328, 63, 24 })
        .Caption("F1 >")
        .Font(Bold(21, clBlack))
        .Color(clRed)
        .Bevels(B::None, B::None)
        .Tab(8),
    Panel("Panel3", { 360, 382, 61, 24 })
        .Caption("F2 >")
        .Font(Bold(21, clBlack))
        .Color(clRed)
        .Bevels(B::None, B::None)
        .Tab(9),
    Memo("mdrucken", { 84, 50, 445, 267 }).Tab(10).Lines(PrintHintLines),
    Button("Bdruckweg", { 264, 10, 81, 19 }).Caption("Hinweis zu").Font(WindowFont).Tab(6),
});

// A small spectrum on aqua: two tall red lines in the centre, a medium black line and a short
// magenta line further out on each side, all standing on row 28.
constexpr auto IconRows = std::to_array<std::string_view>({
    "................................",
    "................................",
    "................................",
    "..............r..r..............",
    "..............r..r..............",
    "..............r..r..............",
    "..............r..r..............",
    "..............r..r..............",
    "..............r..r..............",
    "..............r..r..............",
    "..............r..r..............",
    "..............r..r..............",
    ".........k....r..r....k.........",
    ".........k....r..r....k.........",
    ".........k....r..r....k.........",
    ".........k....r..r....k.........",
    ".........k....r..r....k.........",
    ".........k....r..r....k.........",
    ".........k....r..r....k.........",
    ".........k....r..r....k.........",
    "...m.....k....r..r....k.....m...",
    "...m.....k....r..r....k.....m...",
    "...m.....k....r..r....k.....m...",
    "...m.....k....r..r....k.....m...",
    "...m.....k....r..r....k.....m...",
    "...m.....k....r..r....k.....m...",
    "...m.....k....r..r....k.....m...",
    "...m.....k....r..r....k.....m...",
    "...m.....k....r..r....k.....m...",
    "................................",
    "................................",
    "................................",
});

// Every character used in IconRows is listed here, so IconImage leaves no pixel transparent and
// the '.' background shows as aqua. The order only decides a repeated character, and none repeats.
constexpr auto IconPalette = std::to_array<std::pair<char, Color>>({
    { '.', clAqua },
    { 'r', clRed },
    { 'k', clBlack },
    { 'm', clFuchsia },
});

// Only the row count is checked. DrawnRows clips each row to the icon size, so a row shorter than
// 32 characters would leave its right end transparent and a longer one would be cut at 32.
static_assert(IconRows.size() == 32);

// Fields in IconSpec order: size 32, then spans over the two arrays above. Those arrays have
// static storage, so the spans stay valid for the whole run.
constexpr IconSpec MainIcon { 32, IconRows, IconPalette };

} // namespace

const WindowSpec& MainWindow()
{
    // A reference to a constant with static storage, so callers may keep it for the whole run.
    return MainWindowProperties;
}
// The span covers all rows in stored order, which sets the stacking where rows share a rectangle.
// HilfeEin and HilfeAus both sit at { 42, 10, 65, 19 }, Buttondruck and Bdruckweg both at { 264,
// 10, 81, 19 }, and mdrucken lies over nearly all of Infohelp. PaintBox1, FE1 and FE2 carry their
// own accessible names; every other row is read by its caption or text.
std::span<const ControlSpec> MainWindowControls()
{
    // Children give positions inside their panel: FE1 at { 16, 5 } in Panel1 at { 422, 324 } sits
    // at window point (438, 329), and Spektrum at { 6, 8 } in Panel4 at { 504, 348 } sits at (510,
    // 356). Tab numbers count within each parent. FE1's 0 and FE2's 1 order only the two edits,
    // and Panel1's 1 puts both of them after Infohelp's 0 and before Panel4's Spektrum.
    return Controls;
}
const IconSpec& MainWindowIcon()
{
    // Like the other two, a reference to a static constant that stays valid for the whole run.
    return MainIcon;
}

} // namespace window
