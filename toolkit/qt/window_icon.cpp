#include "toolkit/qt/window_icon.h"

#include "toolkit/qt/qt_values.h"

#include <QPainter>
#include <algorithm>

namespace toolkit {

namespace {

QRgb PixelOf(const IconSpec& icon, char character)
{
    const auto entry = std::find_if(icon.palette.begin(), icon.palette.end(),
        [character](const auto& pair) { return pair.first == character; });
    return entry == icon.palette.end() ? qRgba(0, 0, 0, 0) : ToQColor(entry->second).rgb();
}

} // namespace

QImage IconImage(const IconSpec& icon)
{
    QImage image(icon.size, icon.size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const int rows = std::min<int>(icon.size, int(icon.rows.size()));
    for (int y = 0; y < rows; ++y) {
        const std::string_view row = icon.rows[y];
        const int columns = std::min<int>(icon.size, int(row.size()));
        for (int x = 0; x < columns; ++x)
            image.setPixel(x, y, PixelOf(icon, row[x]));
    }
    return image;
}

QImage ApplicationIconImage(const IconSpec& icon)
{
    QImage image(icon.size, icon.size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage(0, -1, IconImage(icon));
    return image;
}

} // namespace toolkit
