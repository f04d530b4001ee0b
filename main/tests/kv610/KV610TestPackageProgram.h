#pragma once

// The main program with the KV610 test package listed: the family forms database beside the program with
// the test package's function captions, opened as a package loaded by the program has it opened, and the
// relay simulator stopped and the line closed after each test.

#include "ScanFixture.h"

#include "ComCtrls.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "PtyModbusSlave.h"
#include "SQLite.h"
#include "uFrmPageControl.h"
#include "uMBErrorForm.h"

#include <QFile>
#include <QPointer>

namespace scantest {

class KV610TestPackageProgram : public TProgramFixture
{
protected:
    QString ExtraSQL() const override
    {
        return QStringLiteral(
            "INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES "
            "(64, 'NVL', 1, 63, 'KV610-Test', 'KV610-TEST-DEV01', 'KV610/libkvgKV610Test.so', "
            "'KV610Test.db');"
            "INSERT INTO LibInfo (LibID, Active, Alias, FormClass) VALUES (64, 1, 'KV610-Test', "
            "'TFRMKV610TEST_MAIN');");
    }
    // Further rows a test program's windows need in the forms database copy.
    virtual QStringList ExtraFormsSQL() const { return {}; }

    void SetUp() override
    {
        TProgramFixture::SetUp();
        const QString forms = fProg.filePath(QStringLiteral("KV610Forms.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/KV610Forms.db"), forms));
        QFile::setPermissions(forms, QFile::ReadOwner | QFile::WriteOwner);
        {
            // The test package's function captions, which the shipped texts do not carry.
            TSQLiteConnection db;
            db.Open(forms, TSQLiteConnection::TOpenMode::ReadWrite);
            QStringList sql{QStringLiteral("INSERT INTO LanguageStrings (id, Ru, En, Ua) VALUES "
                                           "(5001, 'МТЗ', 'OC', 'МСЗ'), (5002, 'ЗНЗ', 'EF', 'ЗНЗ')")};
            for (const QString& text : sql + ExtraFormsSQL())
                TSQLiteStatement(db, text).Step();
        }
        // This program links the family library, loaded before the service object existed.
        TDB_KV610Forms::Create_DB_KV610Forms();
    }
    void TearDown() override
    {
        delete frmMBError();
        if (KVLib && KVLib->RTUConnection()) KVLib->RTUConnection()->Close();
        fSlave.Stop();
        TProgramFixture::TearDown();
    }

    // Shows a tab of the device window the way a click on it does.
    void ShowTab(TTabSheet* Tab)
    {
        fPgc->pgc->SetActivePage(Tab);
        fPgc->pgc->OnChange()(fPgc->pgc);
    }

    TPtyModbusSlave fSlave;
    QPointer<QWidget> fWindow;
    QPointer<TfrmMainPgc> fPgc;
};

} // namespace scantest
