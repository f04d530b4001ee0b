#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace ComModuleTestSupport {

// The installed description, as the build puts it beside the program.
inline QString InstalledDb()
{
    return QStringLiteral(VORNA_BUILD_DIR "/bin/ComModule.db");
}

inline QString FixtureDb(const char* name)
{
    return QStringLiteral(VORNA_TEST_DB_DIR "/") + QString::fromLatin1(name) + QStringLiteral(".db");
}

// A writable copy in Dir, so no test touches the built files.
inline QString CopyDb(const QString& Source, const QTemporaryDir& Dir)
{
    const QString dest = Dir.filePath(QStringLiteral("ComModule.db"));
    QFile::remove(dest);
    if (!QFile::copy(Source, dest)) return {};
    QFile(dest).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return dest;
}

} // namespace ComModuleTestSupport
