/*
 * Holds the main window's whole layout as constexpr data: the window, its controls, the two memo
 * texts and the icon. Each of these is handed out by an accessor that returns a reference or a
 * span. The row makers start from a common Row and set only the fields each kind of control uses,
 * leaving the rest at ControlSpec's defaults. kControls is read as one table in stored order, and
 * the icon pairs character rows with a palette that maps each character to a colour. Static
 * asserts tie the sizes of both tables to the counts the rest of the program expects.
 */
#include "app/layout.h"

#include <array>
#include <string_view>
#include <utility>

namespace app {
namespace {

using namespace toolkit;
using K = ControlKind;
using B = Bevel;

// Both fonts are Arial; they differ only in the bold flag.
constexpr Font Regular(int pixelSize, Color color)
{
    return { "Arial", pixelSize, false, color };
}
constexpr Font Bold(int pixelSize, Color color)
{
    return { "Arial", pixelSize, true, color };
}

// Shared by the window, the paint box, the dashed rule, Panel1 and five of the six buttons.
constexpr Font kWindowFont = Bold(13, clBlack);

// Initialised by position, so the values must follow WindowSpec's field order; the title is kept
// with its blanks as it stands.
constexpr WindowSpec kWindow {
    640,
    465,
    "     QUIRNAX  <=> Spektrumanalyse an Hf-Mischer-Schaltungen                 Vers. 1.0   ZEBKU",
    clSilver,
    kWindowFont,
    "Spektrum",
};

// std::to_array takes its count from the list, so lines can be added or removed without touching a
// size; the rows with empty text count as lines of the memo too.
constexpr auto kHelpText = std::to_array<MemoLine>({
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

// Goes into the editable memo mdrucken, while kHelpText goes into the read-only Infohelp.
constexpr auto kPrintHint = std::to_array<MemoLine>({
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

// Row makers, one for each kind of control, so that each row states only what the layout stores
// for it; positions count from the parent's top-left corner.
constexpr ControlSpec Row(int order, std::string_view name, ControlKind kind,
    std::string_view parent, int left, int top, int width, int height)
{
    // Fields the row makers leave unset keep ControlSpec's defaults, so each maker sets only what
    // its kind uses.
    ControlSpec row;
    row.order = order;
    row.name = name;
    row.kind = kind;
    row.parent = parent;
    row.left = left;
    row.top = top;
    row.width = width;
    row.height = height;
    return row;
}

constexpr ControlSpec PaintBoxRow(int order, std::string_view name, int left, int top, int width,
    int height, Font font, Color color, std::string_view accessibleName)
{
    // Paint boxes, labels and memos are always top-level: their parent is empty.
    ControlSpec row = Row(order, name, K::PaintBox, "", left, top, width, height);
    row.font = font;
    row.color = color;
    row.accessibleName = accessibleName;
    return row;
}

// The colour defaults to clSilver, the same colour kWindow is given; a few rows still pass it
// explicitly.
constexpr ControlSpec LabelRow(int order, std::string_view name, int left, int top, int width,
    int height, std::string_view caption, Font font, Color color = clSilver)
{
    ControlSpec row = Row(order, name, K::Label, "", left, top, width, height);
    row.caption = caption;
    row.font = font;
    row.color = color;
    return row;
}

constexpr ControlSpec ButtonRow(int order, std::string_view name, std::string_view parent, int left,
    int top, int width, int height, std::string_view caption, Font font, int tabOrder)
{
    // Buttons always get clBtnFace whatever their font; parent may name a panel, as Panel4 does
    // for the Spektrum button.
    ControlSpec row = Row(order, name, K::Button, parent, left, top, width, height);
    row.caption = caption;
    row.font = font;
    row.color = clBtnFace;
    row.tabOrder = tabOrder;
    return row;
}

constexpr ControlSpec EditRow(int order, std::string_view name, std::string_view parent, int left,
    int top, int width, int height, std::string_view text, int tabOrder,
    std::string_view accessibleName)
{
    // The starting text is stored in caption, the field that labels and buttons also use for their
    // text, and every edit gets the same regular 13-pixel black font on clWindow.
    ControlSpec row = Row(order, name, K::Edit, parent, left, top, width, height);
    row.caption = text;
    row.font = Regular(13, clBlack);
    row.color = clWindow;
    row.tabOrder = tabOrder;
    row.accessibleName = accessibleName;
    return row;
}

// Named so that a MemoRow call shows what its flag means; Editable is false because the parameter
// it fills is readOnly.
constexpr bool ReadOnly = true;
constexpr bool Editable = false;

constexpr ControlSpec MemoRow(int order, std::string_view name, int left, int top, int width,
    int height, bool readOnly, int tabOrder, std::span<const MemoLine> lines)
{
    // lines keeps a view, so the MemoLine array must live as long as the spec; both arrays passed
    // here are constexpr data of this file.
    ControlSpec row = Row(order, name, K::Memo, "", left, top, width, height);
    row.font = Regular(13, clBlack);
    row.color = clWindow;
    row.readOnly = readOnly;
    row.tabOrder = tabOrder;
    row.lines = lines;
    return row;
}

// Panels take no focus; their tab order only orders their children among the window's controls.
constexpr ControlSpec PanelRow(int order, std::string_view name, int left, int top, int width,
    int height, std::string_view caption, Font font, Color color, Bevel outerBevel,
    Bevel innerBevel, int tabOrder)
{
    // Panel1 has tab order 1 and Panel4 has 2, so FE1 and FE2 inside Panel1 come before the
    // Spektrum button inside Panel4.
    ControlSpec row = Row(order, name, K::Panel, "", left, top, width, height);
    row.caption = caption;
    row.font = font;
    row.color = color;
    row.outerBevel = outerBevel;
    row.innerBevel = innerBevel;
    row.tabOrder = tabOrder;
    return row;
}

// The rule under the button row: 3 blanks and 155 hyphens.
constexpr std::string_view kDashedRule = "   "
                                         "-----------------------------------------------------"
                                         "-----------------------------------------------------"
                                         "-------------------------------------------------";

// The controls in stored order: creation and stacking.
constexpr auto kControls = std::to_array<ControlSpec>({
    // The drawing surface is 532 pixels wide so that column 531, where FreqMax lies, is on it.
    PaintBoxRow(1, "PaintBox1", 42, 72, 532, 179, kWindowFont, clAqua, "Spektrum"),

    LabelRow(2, "Label1", 24, 196, 16, 12, "- 60", Regular(9, clNavy)),
    LabelRow(3, "Label2", 32, 54, 39, 12, "   [ dbm ]", Regular(9, clBlue)),
    LabelRow(4, "Label3", 24, 240, 16, 12, "- 80", Regular(9, clNavy)),
    LabelRow(5, "Label4", 24, 155, 16, 12, "- 40", Regular(9, clNavy)),
    LabelRow(6, "Label5", 24, 114, 16, 12, "- 20", Regular(9, clNavy)),
    LabelRow(7, "Label6", 575, 240, 39, 12, " [ MHz ]  ", Regular(9, clPurple)),
    LabelRow(8, "Label9", -8, 30, 632, 16, kDashedRule, kWindowFont),
    LabelRow(9, "F1L", 370, 360, 53, 16, " in MHz :", Regular(13, clBlack)),
    LabelRow(10, "Label8", 26, 76, 11, 12, "  0", Regular(9, clNavy)),

    LabelRow(11, "X10", 556, 252, 15, 12, "X10", Regular(9, clPurple)),
    LabelRow(12, "X9", 510, 252, 10, 12, "X9", Regular(9, clPurple)),
    LabelRow(13, "X8", 462, 252, 10, 12, "X8", Regular(9, clPurple)),
    LabelRow(14, "X7", 416, 252, 10, 12, "X7", Regular(9, clPurple)),
    LabelRow(15, "X6", 362, 252, 10, 12, "X6", Regular(9, clPurple)),
    LabelRow(16, "X5", 310, 252, 10, 12, "X5", Regular(9, clPurple)),
    LabelRow(17, "X4", 258, 252, 10, 12, "X4", Regular(9, clPurple)),
    LabelRow(18, "X3", 208, 252, 10, 12, "X3", Regular(9, clPurple)),
    LabelRow(19, "X2", 148, 252, 10, 12, "X2", Regular(9, clPurple)),
    LabelRow(20, "X1", 86, 252, 10, 12, "X1", Regular(9, clPurple)),
    LabelRow(21, "X0", 40, 252, 10, 12, "X0", Regular(9, clPurple)),

    LabelRow(22, "LIM2O", 388, 276, 15, 12, "IM2", Regular(9, clBlack)),
    LabelRow(23, "LIM2OT", 380, 264, 33, 11, "LIM2OT", Bold(9, clBlue)),
    LabelRow(24, "LF1T", 248, 60, 22, 11, "LF1T", Bold(9, clRed)),
    LabelRow(25, "LF1", 250, 48, 17, 11, "LF1", Bold(9, clPurple)),
    LabelRow(26, "LF2T", 274, 60, 22, 11, "LF2T", Bold(9, clRed)),
    LabelRow(27, "LF2", 276, 48, 17, 11, "LF2", Bold(9, clPurple)),
    LabelRow(28, "LIM3OT", 326, 264, 33, 11, "LIM3OT", Bold(9, clFuchsia)),
    LabelRow(29, "LIM3O", 328, 276, 27, 12, "LIM3O", Regular(9, clFuchsia)),
    LabelRow(30, "LIM3UT", 198, 264, 33, 11, "LIM3UT", Bold(9, clFuchsia)),
    LabelRow(31, "LIM3U", 200, 276, 28, 11, "LIM3U", Bold(9, clFuchsia)),
    LabelRow(32, "LIM2UT", 116, 264, 33, 11, "LIM2UT", Bold(9, clBlue)),
    LabelRow(33, "LIM2U", 120, 276, 27, 12, "LIM2U", Regular(9, clBlack)),
    LabelRow(34, "LO2F1T", 270, 286, 34, 11, "LO2F1T", Bold(9, clGray)),
    LabelRow(35, "LO2F1", 274, 298, 28, 12, "LO2F1", Regular(9, clBlack)),
    LabelRow(36, "LO2F2T", 436, 286, 34, 11, "LO2F2T", Bold(9, clGray)),
    LabelRow(37, "LO2F2", 440, 298, 28, 12, "LO2F2", Regular(9, clBlack)),
    LabelRow(38, "LO3F1T", 492, 286, 34, 11, "LO3F1T", Bold(9, clGray)),
    LabelRow(39, "LO3F1", 496, 298, 28, 12, "LO3F1", Regular(9, clBlack)),

    LabelRow(40, "Ausgabe1", 72, 322, 50, 14, "Ausgabe1", Regular(11, clBlack), clSilver),
    LabelRow(41, "Ausgabe2", 72, 340, 50, 14, "Ausgabe2", Regular(11, clBlack), clSilver),
    LabelRow(42, "Ausgabe3", 72, 358, 50, 14, "Ausgabe3", Regular(11, clBlack), clSilver),
    LabelRow(43, "Ausgabe4", 72, 376, 50, 14, "Ausgabe4", Regular(11, clBlack), clSilver),
    LabelRow(44, "gl1", 126, 322, 6, 14, "=", Regular(11, clBlack)),
    LabelRow(45, "gl2", 126, 340, 6, 14, "=", Regular(11, clBlack)),
    LabelRow(46, "gl3", 126, 358, 6, 14, "=", Regular(11, clBlack)),
    LabelRow(47, "gl4", 126, 376, 6, 14, "=", Regular(11, clBlack)),
    LabelRow(48, "Wert1", 136, 322, 29, 14, "Wert1", Regular(11, clBlack)),
    LabelRow(49, "Wert2", 136, 340, 29, 14, "Wert2", Regular(11, clBlack)),
    LabelRow(50, "Wert3", 136, 358, 29, 14, "Wert3", Regular(11, clBlack)),
    LabelRow(51, "Wert4", 136, 376, 29, 14, "Wert4", Regular(11, clBlack)),
    LabelRow(52, "Ausgabe8", 190, 376, 34, 14, "Teilung", Regular(11, clPurple)),
    LabelRow(53, "Ausgabe7", 218, 358, 50, 14, "Ausgabe7", Regular(11, clBlack)),
    LabelRow(54, "Ausgabe6", 218, 340, 50, 14, "Ausgabe6", Regular(11, clBlack)),
    LabelRow(55, "Ausgabe5", 218, 322, 50, 14, "Ausgabe5", Regular(11, clBlack), clSilver),
    LabelRow(56, "Wert5", 282, 322, 29, 14, "Wert5", Regular(11, clBlack)),
    LabelRow(57, "gl5", 272, 322, 6, 14, "=", Regular(11, clBlack)),
    LabelRow(58, "gl6", 272, 340, 6, 14, "=", Regular(11, clBlack)),
    LabelRow(59, "gl7", 272, 358, 6, 14, "=", Regular(11, clBlack)),
    LabelRow(60, "gl8", 234, 376, 6, 14, "=", Regular(11, clPurple)),
    LabelRow(61, "Wert8", 248, 376, 29, 14, "Wert8", Regular(11, clPurple)),
    LabelRow(62, "Wert7", 282, 358, 29, 14, "Wert7", Regular(11, clBlack)),
    LabelRow(63, "Wert6", 282, 340, 29, 14, "Wert6", Regular(11, clBlack)),
    LabelRow(64, "NIM2U", 44, 322, 19, 14, " IM2", Regular(11, clBlue)),
    LabelRow(65, "NIM2O", 44, 376, 19, 14, " IM2", Regular(11, clBlue)),
    LabelRow(66, "NIM3U", 44, 340, 19, 14, " IM3", Regular(11, clFuchsia)),
    LabelRow(67, "NIM3O", 44, 358, 19, 14, " IM3", Regular(11, clFuchsia)),
    LabelRow(68, "NO2F1", 190, 322, 20, 14, "OF1", Regular(11, clBlack)),
    LabelRow(69, "NO2F2", 190, 340, 20, 14, "OF2", Regular(11, clBlack)),
    LabelRow(70, "NO3F1", 190, 358, 20, 14, "OF3", Regular(11, clBlack)),
    LabelRow(71, "Dim", 280, 376, 33, 14, "[ MHz ]", Regular(11, clPurple)),

    ButtonRow(72, "ende", "", 514, 10, 65, 19, "Ende", kWindowFont, 7),
    ButtonRow(73, "HilfeEin", "", 42, 10, 65, 19, "HilfeEin", kWindowFont, 3),
    MemoRow(74, "Infohelp", 82, 50, 449, 269, ReadOnly, 0, kHelpText),
    ButtonRow(75, "HilfeAus", "", 42, 10, 65, 19, "HilfeAus", kWindowFont, 4),
    PanelRow(76, "Panel1", 422, 324, 81, 85, " Mischer =>", kWindowFont, clInactiveBorder,
        B::Raised, B::Raised, 1),
    EditRow(77, "FE1", "Panel1", 16, 5, 49, 22, "FE1", 0, "F1 in MHz"),
    EditRow(78, "FE2", "Panel1", 16, 56, 49, 21, "FE2", 1, "F2 in MHz"),
    PanelRow(
        79, "Panel4", 504, 348, 81, 37, "", Bold(13, clYellow), clBlue, B::Raised, B::Lowered, 2),
    ButtonRow(80, "Spektrum", "Panel4", 6, 8, 71, 21, "Spektrum", Bold(13, clYellow), 0),
    ButtonRow(81, "Buttondruck", "", 264, 10, 81, 19, "Drucken", kWindowFont, 5),
    PanelRow(82, "Panel2", 358, 328, 63, 24, "F1 >", Bold(21, clBlack), clRed, B::None, B::None, 8),
    PanelRow(83, "Panel3", 360, 382, 61, 24, "F2 >", Bold(21, clBlack), clRed, B::None, B::None, 9),
    MemoRow(84, "mdrucken", 84, 50, 445, 267, Editable, 10, kPrintHint),
    ButtonRow(85, "Bdruckweg", "", 264, 10, 81, 19, "Hinweis zu", kWindowFont, 6),
});

// A small spectrum on aqua: two tall red lines in the centre, a medium black line and a short
// magenta line further out on each side, all standing on row 28.
constexpr auto kIconRows = std::to_array<std::string_view>({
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

// Every character used in kIconRows needs an entry; the four here cover the '.', 'r', 'k' and 'm'
// the rows use.
constexpr auto kIconPalette = std::to_array<std::pair<char, Color>>({
    { '.', clAqua },
    { 'r', clRed },
    { 'k', clBlack },
    { 'm', clFuchsia },
});

// A row added or dropped in kControls fails the build here until ControlCount is changed to match.
static_assert(kControls.size() == ControlCount);
// Matches the size 32 given to kIcon; each row is also written 32 characters wide.
static_assert(kIconRows.size() == 32);

constexpr IconSpec kIcon { 32, kIconRows, kIconPalette };

} // namespace

// Each accessor hands out a reference or span to this file's constexpr data, valid for the whole
// program; nothing is copied.
const WindowSpec& MainWindow()
{
    return kWindow;
}
// In stored order, so controls that share a place keep a fixed stacking: Infohelp (74) and
// mdrucken (84) cover nearly the same area, as do HilfeEin and HilfeAus at 42, 10 and Buttondruck
// and Bdruckweg at 264, 10.
std::span<const ControlSpec> MainWindowControls()
{
    return kControls;
}
const IconSpec& MainWindowIcon()
{
    return kIcon;
}
// The same array MemoRow puts into Infohelp, handed out on its own.
std::span<const MemoLine> HelpTextLines()
{
    return kHelpText;
}
// The same array mdrucken is built from.
std::span<const MemoLine> PrintHintLines()
{
    return kPrintHint;
}

} // namespace app
