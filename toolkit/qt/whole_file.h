// A file written whole or not at all, for every file the program writes: the bytes go to a
// temporary file in the target's folder and take the target's name only once all of them are
// written.
#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <optional>

namespace toolkit {

// Writes the bytes to path. Returns the reason where that fails; the target is then left as it
// was.
inline std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Unbuffered, so that a write cut short (a full disk, a limit on the file's size) is told by
    // the write itself: a buffered file finds it out only in closing, which the commit overlooks.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            const QString reason = file.errorString().isEmpty()
                ? QStringLiteral("the file could not be written whole")
                : file.errorString();
            file.cancelWriting();
            return reason;
        }
        done += written;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace toolkit
