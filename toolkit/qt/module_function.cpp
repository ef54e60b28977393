#include "toolkit/module_function.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <map>
#include <memory>
#include <string>

#ifndef QUIRNAX_MODULE_DIR
#error "QUIRNAX_MODULE_DIR names the modules' folder relative to the program's"
#endif

namespace toolkit {

void* ModuleFunction(std::string_view fileName, const char* name, std::string* failure)
{
    // Each module stays loaded for the next use; the program ends with it still loaded.
    static std::map<std::string, std::unique_ptr<QLibrary>, std::less<>> modules;
    auto found = modules.find(fileName);
    if (found == modules.end()) {
        // Only relative to the program: a module anywhere else is never loaded.
        const QString path
            = QDir(QCoreApplication::applicationDirPath())
                  .filePath(QStringLiteral(QUIRNAX_MODULE_DIR "/")
                      + QString::fromUtf8(fileName.data(), qsizetype(fileName.size())));
        found = modules.emplace(std::string(fileName), std::make_unique<QLibrary>(path)).first;
    }
    void* function = reinterpret_cast<void*>(found->second->resolve(name));
    if (!function && failure)
        *failure = found->second->errorString().toStdString();
    return function;
}

} // namespace toolkit
