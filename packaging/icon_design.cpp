/*
 * Holds the program's icon as 32 rows of 32 characters, each character a key into a small palette,
 * and hands it out through ProgramIcon as one constant IconSpec. The renderer fills the canvas
 * with the most common character and draws every other character as a dot over it.
 */
#include "packaging/icon_design.h"

#include <array>
#include <string_view>
#include <utility>

namespace packaging {

namespace {

// A small spectrum: six one-pixel lines on a common baseline, symmetrical about the middle.
constexpr std::array<std::string_view, 32> iconRows {
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaraaraaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaraaraaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaraaraaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaraaraaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaraaraaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaraaraaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaraaraaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaraaraaaaaaaaaaaaaa",
    "aaaaaaaaakaaaaraaraaaakaaaaaaaaa",
    "aaaaaaaaakaaaaraaraaaakaaaaaaaaa",
    "aaaaaaaaakaaaaraaraaaakaaaaaaaaa",
    "aaaaaaaaakaaaaraaraaaakaaaaaaaaa",
    "aaaaaaaaakaaaaraaraaaakaaaaaaaaa",
    "aaaaaaaaakaaaaraaraaaakaaaaaaaaa",
    "aaaaaaaaakaaaaraaraaaakaaaaaaaaa",
    "aaaaaaaaakaaaaraaraaaakaaaaaaaaa",
    "aaamaaaaakaaaaraaraaaakaaaaamaaa",
    "aaamaaaaakaaaaraaraaaakaaaaamaaa",
    "aaamaaaaakaaaaraaraaaakaaaaamaaa",
    "aaamaaaaakaaaaraaraaaakaaaaamaaa",
    "aaamaaaaakaaaaraaraaaakaaaaamaaa",
    "aaamaaaaakaaaaraaraaaakaaaaamaaa",
    "aaamaaaaakaaaaraaraaaakaaaaamaaa",
    "aaamaaaaakaaaaraaraaaakaaaaamaaa",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
};

// Every character used in iconRows needs an entry here, because the renderer draws a key it cannot
// find as transparent.
constexpr std::array<std::pair<char, toolkit::Color>, 4> iconPalette { {
    { 'a', toolkit::clAqua },
    { 'r', toolkit::clRed },
    { 'k', toolkit::clBlack },
    { 'm', toolkit::clFuchsia },
} };

// The renderer steps through icon.size rows and columns, so 32 has to match the number of rows in
// iconRows.
constexpr toolkit::IconSpec icon { 32, iconRows, iconPalette };

} // namespace

const toolkit::IconSpec& ProgramIcon()
{
    // The object has namespace scope and is constexpr, so the returned reference stays valid for
    // the program's whole run.
    return icon;
}

} // namespace packaging
