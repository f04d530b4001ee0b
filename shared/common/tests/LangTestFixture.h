#pragma once

#include "TFDConnection.h"
#include "TFDTable.h"
#include "TStrings.h"
#include "uTranslator.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>

// A translator over a private read-write copy of the shared language database, with the standard
// language list. The tables are read in their stored order.
class LangTestFixture
{
public:
    LangTestFixture()
    {
        path = dir.filePath(QStringLiteral("TestLang.db"));
        QFile::copy(QStringLiteral(VORNA_TESTLANG_DB), path);
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        con = std::make_unique<TFDConnection>();
        con->Params().Add(QStringLiteral("Database=") + path);
        con->Params().Add(QStringLiteral("OpenMode=ReadWrite"));
        con->Open();
    }

    // Opens the tables and the translator; tests may change rows with Exec first.
    TTranslator& Open()
    {
        words = Table(QStringLiteral("tblWords"));
        unics = Table(QStringLiteral("tblUnics"));
        langs = TTranslator::CreateStdLangList();
        tr.Init(words.get(), unics.get(), langs.get());
        return tr;
    }

    void Exec(const QString& sql, const QVariantList& values = {}) { con->ExecSQL(sql, values); }
    QVariant Scalar(const QString& sql, const QVariantList& values = {})
    {
        return con->ExecSQLScalar(sql, values);
    }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<TFDConnection> con;
    std::unique_ptr<TFDTable> words, unics;
    std::unique_ptr<TStringList> langs;
    TTranslator tr;

private:
    std::unique_ptr<TFDTable> Table(const QString& name)
    {
        auto t = std::make_unique<TFDTable>();
        t->SetConnection(con.get());
        t->SetTableName(name);
        return t;
    }
};
