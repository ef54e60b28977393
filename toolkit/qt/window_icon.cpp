#include "toolkit/qt/window_icon.h"

#include "toolkit/qt/qt_values.h"

#include <algorithm>
#include <array>
#include <limits>

namespace toolkit {

namespace {

// The colour of every character at once, so that each pixel costs one look-up.
using PixelTable = std::array<QRgb, std::numeric_limits<unsigned char>::max() + 1>;

PixelTable PixelsOf(const IconSpec& icon)
{
    PixelTable pixels;
    pixels.fill(qRgba(0, 0, 0, 0));
    // The first entry of a character counts, as a search from the front would find it.
    for (auto entry = icon.palette.rbegin(); entry != icon.palette.rend(); ++entry)
        pixels[static_cast<unsigned char>(entry->first)] = ToQColor(entry->second).rgb();
    return pixels;
}

// The picture with its stored row `y + rowsUp` in image row y; rows beyond the stored ones stay
// transparent.
QImage DrawnRows(const IconSpec& icon, int rowsUp)
{
    QImage image(icon.size, icon.size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const PixelTable pixels = PixelsOf(icon);
    const int rows = std::min<int>(icon.size, int(icon.rows.size()) - rowsUp);
    for (int y = 0; y < rows; ++y) {
        const std::string_view row = icon.rows[y + rowsUp];
        const int columns = std::min<int>(icon.size, int(row.size()));
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < columns; ++x)
            line[x] = pixels[static_cast<unsigned char>(row[x])];
    }
    return image;
}

} // namespace

QImage IconImage(const IconSpec& icon)
{
    return DrawnRows(icon, 0);
}

QImage ApplicationIconImage(const IconSpec& icon)
{
    return DrawnRows(icon, 1);
}

} // namespace toolkit
