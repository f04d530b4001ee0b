#pragma once

#include "TFDConnection.h"
#include "uKVLib.h"
#include "uKVPaths.h"
#include "uMBErrorForm.h"
#include "uProgSettings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The service object started on the built ProgSet.db in a program folder of its own, which also holds the
// test model database under DevMap/; the data folder is empty and private, and the program language is
// Russian while the test runs.
class KVLibFolderFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OldXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", Data.path().toUtf8());
        TKVPaths::SetProgramDir(Prog.path());
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/ProgSet.db"), Prog.filePath("ProgSet.db")));
        QDir().mkpath(Prog.filePath("DevMap"));
        ASSERT_TRUE(QFile::copy(VORNA_TESTMODEL_DB, Model()));
        SavedLanguage = ProgLanguage;
        ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
        CreateKVLib();
        ASSERT_NE(KVLib, nullptr);
        ASSERT_FALSE(KVLib->DBFailed());
    }
    void TearDown() override
    {
        delete frmMBError();
        DestroyKVLib();
        ProgLanguage = SavedLanguage;
        TKVPaths::SetProgramDir({});
        qputenv("XDG_DATA_HOME", OldXdg);
    }
    QString Model() const { return Prog.filePath("DevMap/TestModel.db"); }

    // The emulation data a model database holds for register Name.
    static QByteArray EmulData(const QString& File, const QString& Name)
    {
        TFDConnection c;
        c.SetDriverName("SQLite");
        c.Params().SetValue("Database", File);
        c.Params().SetValue("OpenMode", "ReadOnly");
        c.Open();
        return c.ExecSQLScalar("SELECT EmulData FROM RegData WHERE RegName = ?", {Name}).toByteArray();
    }

    QTemporaryDir Prog;
    QTemporaryDir Data;
    QByteArray OldXdg;
    TLangInfo SavedLanguage;
};
