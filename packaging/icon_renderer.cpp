#include "packaging/icon_renderer.h"

#include <QColor>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace packaging {

namespace {

using PixelColor = std::optional<toolkit::Color>; // empty: transparent

PixelColor ColorOf(const toolkit::IconSpec& icon, char pixel)
{
    for (const auto& [key, color] : icon.palette) {
        if (key == pixel)
            return color;
    }
    return std::nullopt;
}

QColor ToQColor(const PixelColor& color)
{
    if (!color)
        return QColor(0, 0, 0, 0);
    return QColor(color->red, color->green, color->blue);
}

// The character that fills most of the picture; it becomes the canvas, and the dots of all
// other pixels are laid over it.
char MostCommonPixel(const toolkit::IconSpec& icon)
{
    std::map<char, int> counts;
    for (std::string_view row : icon.rows) {
        for (char pixel : row)
            ++counts[pixel];
    }
    char best = ' ';
    int bestCount = -1;
    for (const auto& [pixel, count] : counts) {
        if (count > bestCount) {
            best = pixel;
            bestCount = count;
        }
    }
    return best;
}

// The picture with its stored row `y + rowsUp` at row y; rows below the last stored one are
// transparent.
QImage Render(const toolkit::IconSpec& icon, int targetSize, int rowsUp)
{
    QImage image(targetSize, targetSize, QImage::Format_ARGB32);
    const char canvas = MostCommonPixel(icon);
    image.fill(ToQColor(ColorOf(icon, canvas)));

    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int sourceSize = icon.size;
    for (int y = 0; y < sourceSize; ++y) {
        const DotSpan down = DotAlongAxis(y, sourceSize, targetSize);
        const int stored = y + rowsUp;
        if (stored >= static_cast<int>(icon.rows.size())) {
            painter.fillRect(0, down.start, targetSize, targetSize - down.start, Qt::transparent);
            continue;
        }
        const std::string_view row = icon.rows[stored];
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            if (row[x] == canvas)
                continue;
            const DotSpan across = DotAlongAxis(x, sourceSize, targetSize);
            painter.fillRect(across.start, down.start, across.width, down.width,
                ToQColor(ColorOf(icon, row[x])));
        }
    }
    return image;
}

} // namespace

DotSpan DotAlongAxis(int sourceIndex, int sourceSize, int targetSize)
{
    const double scale = static_cast<double>(targetSize) / sourceSize;
    const int width = std::max(1, static_cast<int>(std::lround(scale)));
    // Each dot is centred where its source pixel's centre falls, so both halves round alike.
    const double centre = (sourceIndex + 0.5) * scale;
    const int start = static_cast<int>(std::floor(centre - width / 2.0 + 0.5));
    return { std::clamp(start, 0, targetSize - width), width };
}

QImage RenderIcon(const toolkit::IconSpec& icon, int targetSize)
{
    return Render(icon, targetSize, 0);
}

QImage RenderApplicationIcon(const toolkit::IconSpec& icon, int targetSize)
{
    return Render(icon, targetSize, 1);
}

} // namespace packaging
