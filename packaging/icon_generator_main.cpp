// Writes the program's application icon as PNG files, one for each size asked for, from the one
// picture the program itself shows: quirnax_icon_generator <output directory> <size>...
#include "packaging/icon_renderer.h"
#include "window/layout.h"

#include <QDir>
#include <QString>
#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output directory> <size>...\n", argv[0]);
        return 2;
    }
    const QString directory = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(directory);
    for (int i = 2; i < argc; ++i) {
        const int size = std::stoi(argv[i]);
        const QString path = QStringLiteral("%1/quirnax-%2.png").arg(directory).arg(size);
        if (size < 1
            || !packaging::RenderApplicationIcon(window::MainWindowIcon(), size)
                    .save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
