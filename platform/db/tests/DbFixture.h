#pragma once

#include "TFDConnection.h"

#include "QtPrinters.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

// A private copy of a fixture database built from tests/<name>.sql, with a connection opened on it
// that records every statement sent.
class DbFixture
{
public:
    explicit DbFixture(const QString& name = QStringLiteral("sample"))
    {
        path = dir.filePath(name + QStringLiteral(".db"));
        QFile::copy(QStringLiteral(VORNA_TEST_DB_DIR "/") + name + QStringLiteral(".db"), path);
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        con = std::make_unique<TFDConnection>();
        SetParams(*con, path);
        con->Open();
        con->SetOnTrace([this](const QString& sql) { sent.append(sql); });
    }

    static void SetParams(TFDConnection& c, const QString& file)
    {
        c.Params().Add(QStringLiteral("Database=") + file);
        c.Params().Add(QStringLiteral("OpenMode=ReadWrite"));
        c.Params().Add(QStringLiteral("LockingMode=Normal"));
    }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<TFDConnection> con;
    QStringList sent;
};

