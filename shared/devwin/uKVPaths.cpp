#include "uKVPaths.h"

#include "TFDConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString gProgramDir;

QString WithSlash(const QString& Dir)
{
    if (Dir.isEmpty() || Dir.endsWith(u'/')) return Dir;
    return Dir + u'/';
}

// True when Path lies below Dir (both absolute and clean; Dir ends with "/").
bool IsBelow(const QString& Path, const QString& Dir)
{
    return !Dir.isEmpty() && Path.startsWith(Dir) && Path.size() > Dir.size();
}

} // namespace

QString TKVPaths::ProgramDir()
{
    if (!gProgramDir.isEmpty()) return gProgramDir;
    return WithSlash(QDir::cleanPath(QCoreApplication::applicationDirPath()));
}

void TKVPaths::SetProgramDir(const QString& Dir)
{
    gProgramDir = Dir.isEmpty() ? QString() : WithSlash(QDir::cleanPath(QFileInfo(Dir).absoluteFilePath()));
}

QString TKVPaths::DataDir()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return WithSlash(QDir::cleanPath(dir));
}

QString TKVPaths::SafeRelativePath(const QString& Stored)
{
    QString s = Stored.trimmed();
    s.replace(u'\\', u'/');
    if (s.isEmpty() || s.startsWith(u'/') || s.contains(u':') || s.contains(QChar(0))) return {};
    const QStringList parts = s.split(u'/');
    for (const QString& part : parts)
        if (part == u"..") return {};
    return s;
}

QString TKVPaths::ResolveBelow(const QString& Dir, const QString& Relative)
{
    const QString rel = SafeRelativePath(Relative);
    if (rel.isEmpty()) return {};
    return WithSlash(Dir) + rel;
}

QString TKVPaths::ProgramFilePath(const QString& Relative)
{
    const QString rel = SafeRelativePath(Relative);
    if (rel.isEmpty()) return {};
    const QString copy = DataDir() + rel;
    if (QFileInfo::exists(copy)) return copy;
    return ProgramDir() + rel;
}

QString TKVPaths::RelativeToFolders(const QString& Path)
{
    const QString clean = QDir::cleanPath(QFileInfo(Path).absoluteFilePath());
    for (const QString& dir : {DataDir(), ProgramDir()})
        if (IsBelow(clean, dir)) return clean.mid(dir.size());
    return {};
}

bool TKVPaths::MakeWritable(TFDConnection* Con)
{
    if (!Con || !Con->Connected()) return false;
    const QString path = Con->Database().Path();
    if (path.isEmpty() || path == u":memory:") return false;
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString dataDir = DataDir();
    const QString progDir = ProgramDir();
    if (IsBelow(clean, dataDir) || !IsBelow(clean, progDir)) return true;

    const QString copy = dataDir + clean.mid(progDir.size());
    if (!QFileInfo::exists(copy)) {
        QDir().mkpath(QFileInfo(copy).absolutePath());
        // Copy under a temporary name first, so a failed copy never leaves a half file in use.
        const QString tmp = copy + QStringLiteral(".tmp");
        QFile::remove(tmp);
        if (!QFile::copy(clean, tmp)) return false;
        QFile::setPermissions(tmp, QFile::permissions(tmp) | QFileDevice::WriteOwner);
        if (!QFile::rename(tmp, copy)) {
            QFile::remove(tmp);
            return false;
        }
    }
    Con->Close();
    Con->Params().SetValue(QStringLiteral("Database"), copy);
    Con->Open();
    return true;
}
