#pragma once

#include "SQLite.h"
#include "uKVLib.h"
#include "uKVPaths.h"
#include "uProgSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The service object on a copy of the built ProgSet.db in a program folder of its own, with a data
// folder of its own; the shipped copy may be changed before Start().
class FormsOnKVLib : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString built = QStringLiteral(VORNA_BUILD_DIR "/bin/ProgSet.db");
        ASSERT_TRUE(QFile::exists(built));
        fOldXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", fData.path().toUtf8());
        TKVPaths::SetProgramDir(fProg.path());
        ASSERT_TRUE(QFile::copy(built, Shipped()));
        QFile::setPermissions(Shipped(), QFile::permissions(Shipped()) | QFileDevice::WriteOwner);
        ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
    }
    void TearDown() override
    {
        DestroyKVLib();
        TKVPaths::SetProgramDir({});
        qputenv("XDG_DATA_HOME", fOldXdg);
        ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
    }

    QString Shipped() const { return fProg.filePath(QStringLiteral("ProgSet.db")); }
    // Runs one statement on the shipped copy with the values bound in order.
    void Exec(const QString& sql, const QVariantList& values = {})
    {
        TSQLiteConnection db;
        db.Open(Shipped(), TSQLiteConnection::TOpenMode::ReadWrite);
        TSQLiteStatement st(db, sql);
        for (int i = 0; i < values.size(); ++i)
            st.Bind(i + 1, values[i]);
        st.Step();
    }
    void Start()
    {
        CreateKVLib();
        ASSERT_NE(KVLib, nullptr);
        ASSERT_FALSE(KVLib->DBFailed());
    }

    QTemporaryDir fProg;
    QTemporaryDir fData;
    QByteArray fOldXdg;
};
