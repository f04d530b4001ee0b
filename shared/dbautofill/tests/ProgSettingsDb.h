#pragma once

#include "TFDConnection.h"
#include "uProgSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A private, writable copy of the settings and language database built from ProgSettingsFixture.sql.
class ProgSettingsDb : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString path = dir.filePath(QStringLiteral("settings.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_TEST_DB_DIR "/ProgSettingsFixture.db"), path));
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        con = new TFDConnection();
        con->Params().Add(QStringLiteral("Database=") + path);
        con->Params().Add(QStringLiteral("OpenMode=ReadWrite"));
        con->Open();
        savedLanguage = ProgLanguage;
    }

    void TearDown() override
    {
        ProgLanguage = savedLanguage;
        delete con.data();
    }

    QVariant Scalar(const QString& sql, const QVariantList& values = {})
    {
        return con->ExecSQLScalar(sql, values);
    }

    QTemporaryDir dir;
    QPointer<TFDConnection> con; // a settings object given it takes it over
    TLangInfo savedLanguage;
};
