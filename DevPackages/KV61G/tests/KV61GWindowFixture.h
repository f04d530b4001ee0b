#pragma once

// A program folder with the KV61G test model "KV61G-TEST" (library 70, model database of key 71EBA52C)
// and the service object started on it, for tests of the KV61G device window. A test may change the
// copied databases before it opens a window (DevStorage, GlobalStorage, ExecModel), then opens one in
// emulation with OpenWindow(). Message boxes are recorded (Boxes).

#include "KV61GDemo.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/Cnst.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "MessageBoxService.h"
#include "ModalDriver.h"
#include "SQLite.h"
#include "StdCtrls.h"
#include "uKVDevInfo.h"
#include "uKVLib.h"
#include "uKVPassword.h"
#include "uKVPaths.h"
#include "uProgSettings.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

class KV61GWindowFixture : public ::testing::Test
{
protected:
    static constexpr int TestLibID = 70;

    void SetUp() override
    {
        fOldXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", fData.path().toUtf8());
        TKVPaths::SetProgramDir(fProg.path());
        QDir().mkpath(fProg.filePath("DevMap/KV61RT"));
        const std::pair<QString, QString> files[] = {
            {QStringLiteral(KV61G_BIN_DIR "/ProgSet.db"), "ProgSet.db"},
            {QStringLiteral(KV61G_BIN_DIR "/DevMap/KV61RT/KV61RT_Global.db"),
             "DevMap/KV61RT/KV61RT_Global.db"},
            {QStringLiteral(KV61G_DEMO_DB), "DevMap/KV61RT/71EBA52C.db"},
        };
        for (const auto& [from, to] : files) {
            ASSERT_TRUE(QFile::copy(from, fProg.filePath(to))) << to.toStdString();
            QFile::setPermissions(fProg.filePath(to),
                                  QFile::permissions(fProg.filePath(to)) | QFileDevice::WriteOwner);
        }
        // A folder row of its own keeps the model below "DevMap/".
        ExecFile(
            fProg.filePath("ProgSet.db"),
            "INSERT INTO DirList (DirID, DirName) VALUES (70, '');"
            "INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES "
            "(70, 'NVL', 1, 70, 'KV61G-TEST', 'KV61G-TEST', 'libkvgKV61G_Demo.so', 'KV61RT/71EBA52C.db');"
            "INSERT INTO LibInfo (LibID, Active, FormClass) VALUES (70, 1, 'TKV61G_TESTFORM');");
        ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
        Boxes = std::make_unique<TScopedRecordingMessageBoxes>();
        fOldBufSize = KV61RT::MaxBufSize();
    }

    void TearDown() override
    {
        delete Window.data();
        Descriptor.reset();
        DestroyKVLib();
        Boxes.reset();
        KV61RT::SetMaxBufSize(fOldBufSize);
        TKVPaths::SetProgramDir({});
        qputenv("XDG_DATA_HOME", fOldXdg);
    }

    QString ModelDB() const { return fProg.filePath("DevMap/KV61RT/71EBA52C.db"); }
    QString GlobalDB() const { return fProg.filePath("DevMap/KV61RT/KV61RT_Global.db"); }
    QString DataPath(const QString& Rel) const { return fData.filePath(Rel); }
    static void ExecFile(const QString& File, const QString& Sql)
    {
        TSQLiteConnection db;
        db.Open(File, TSQLiteConnection::TOpenMode::ReadWrite);
        db.ExecScript(Sql);
    }
    void ExecModel(const QString& Sql) { ExecFile(ModelDB(), Sql); }
    static void SetStorage(const QString& File, const QString& Key, const QVariant& Value)
    {
        const qsizetype slash = Key.indexOf(u'\\');
        TSQLiteConnection db;
        db.Open(File, TSQLiteConnection::TOpenMode::ReadWrite);
        {
            TSQLiteStatement del(db,
                                 QStringLiteral("DELETE FROM tblStorage WHERE Section = ?1 AND Key = ?2"));
            del.Bind(1, Key.left(slash));
            del.Bind(2, Key.mid(slash + 1));
            del.Step();
        }
        TSQLiteStatement ins(
            db, QStringLiteral("INSERT INTO tblStorage (Section, Key, Value) VALUES (?1, ?2, ?3)"));
        ins.Bind(1, Key.left(slash));
        ins.Bind(2, Key.mid(slash + 1));
        ins.Bind(3, Value.toString());
        ins.Step();
    }
    void DevStorage(const QString& Key, const QVariant& Value) { SetStorage(ModelDB(), Key, Value); }
    void GlobalStorage(const QString& Key, const QVariant& Value) { SetStorage(GlobalDB(), Key, Value); }

    void StartKVLib()
    {
        if (KVLib) return;
        CreateKVLib();
        ASSERT_TRUE(KVLib);
        ASSERT_FALSE(KVLib->DBFailed());
        SetDeviceID(TestLibID);
    }
    KV61GDemo::TKV61G_Test_InfoCreate* MakeDescriptor(bool Emul = true)
    {
        StartKVLib();
        Descriptor = std::make_unique<KV61GDemo::TKV61G_Test_InfoCreate>();
        Descriptor->SetEmul(Emul);
        return Descriptor.get();
    }
    // Opens the window of a new emulated device; nullptr (and a failure) when it raises.
    KV61GDemo::TKV61G_TestForm* OpenWindow()
    {
        if (!Descriptor) MakeDescriptor();
        QObject* info = Descriptor->CreateDevInfo(0);
        Window = qobject_cast<KV61GDemo::TKV61G_TestForm*>(Descriptor->CreateDevForm(nullptr, info));
        return Window.data();
    }
    // The next password window answered: given the password it expects (Give) or cancelled; the password
    // it asked for is added to AskedPasswords.
    void AnswerPassword(bool Give)
    {
        WhenModal<TfrmPassword>([this, Give](TfrmPassword* d) {
            AskedPasswords << d->Password();
            if (!Give) {
                d->SetModalResult(mrCancel);
                return;
            }
            d->edtPassword->SetText(d->Password());
            d->btnOk->Click();
        });
    }
    // The password the relay of W keeps in its user area, as the password window expects it.
    static QString RelayPassword(KV61GDemo::TKV61G_TestForm* W)
    {
        KV61RT::TRegWithData* reg =
            W && W->Map() ? W->Map()->RegDataByCustomPath("EEPROM_User\\PSW") : nullptr;
        return reg ? QString::asprintf("%.5d", reg->SafeValue().toInt()) : QString();
    }
    template <class T = QObject> T* Find(const QString& Name) const
    {
        return Window ? Window->findChild<T*>(Name) : nullptr;
    }

    std::unique_ptr<TScopedRecordingMessageBoxes> Boxes;
    std::unique_ptr<KV61GDemo::TKV61G_Test_InfoCreate> Descriptor;
    QPointer<KV61GDemo::TKV61G_TestForm> Window;
    QStringList AskedPasswords;

private:
    QTemporaryDir fProg, fData;
    QByteArray fOldXdg;
    int fOldBufSize = 0;
};
