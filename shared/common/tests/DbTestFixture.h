/*
 * Sets up an isolated, writable database for a test and opens it, so that tables and scalar
 * queries run over one shared connection. Tables borrow that connection by raw pointer and must be
 * gone before the fixture is.
 */
#pragma once

#include "TFDConnection.h"
#include "TFDTable.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>

// A private copy of a database built from tests/<name>.sql, open read-write.
class DbTestFixture
{
public:
    explicit DbTestFixture(const QString& name = QStringLiteral("dbutils"))
    {
        path = dir.filePath(name + QStringLiteral(".db"));
        QFile::copy(QStringLiteral(VORNA_TEST_DB_DIR "/") + name + QStringLiteral(".db"), path);
        // The copy takes over the source's permissions, so a read-only source would block
        // OpenMode=ReadWrite.
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        con = std::make_unique<TFDConnection>();
        con->Params().Add(QStringLiteral("Database=") + path);
        con->Params().Add(QStringLiteral("OpenMode=ReadWrite"));
        con->Open();
    }

    // An open table dataset ordered by the fields given.
    std::unique_ptr<TFDTable> Table(const QString& name, const QString& order = QStringLiteral("ID"))
    {
        auto t = std::make_unique<TFDTable>();
        t->SetConnection(con.get());
        t->SetTableName(name);
        t->SetIndexFieldNames(order);
        t->Open();
        return t;
    }

    QVariant Scalar(const QString& sql, const QVariantList& values = {})
    {
        return con->ExecSQLScalar(sql, values);
    }

    // Declared before con, so it is destroyed after it: the connection goes before the directory
    // is removed.
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<TFDConnection> con;
};
