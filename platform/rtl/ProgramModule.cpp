#include "ProgramModule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>
#include <map>
#include <mutex>
#include <string>

void* ProgramModuleEntry(const QString& ModuleFileName, const char* Entry, QString* Error)
{
    static std::mutex lock;
    static std::map<std::pair<QString, std::string>, void*> entries;
    const std::lock_guard<std::mutex> guard(lock);
    const auto key = std::make_pair(ModuleFileName, std::string(Entry));
    if (const auto it = entries.find(key); it != entries.end()) return it->second;

    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString path = QFileInfo(self).dir().filePath(ModuleFileName);
    // Never closed: objects the module made may live until the process ends.
    void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        if (Error) *Error = QString::fromLocal8Bit(dlerror());
        return nullptr;
    }
    void* entry = dlsym(module, Entry);
    if (!entry) {
        if (Error) *Error = QStringLiteral("%1 has no entry %2").arg(path, QString::fromLatin1(Entry));
        return nullptr;
    }
    entries.emplace(key, entry);
    return entry;
}
