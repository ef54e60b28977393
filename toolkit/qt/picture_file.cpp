#include "toolkit/qt/picture_file.h"

#include <QSaveFile>

namespace toolkit {

std::optional<QString> SavePng(const QImage& image, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        return file.errorString().isEmpty() ? QStringLiteral("cannot encode the picture as PNG")
                                            : file.errorString();
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace toolkit
