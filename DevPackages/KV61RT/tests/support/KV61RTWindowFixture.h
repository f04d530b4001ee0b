#pragma once

// A program folder with the "RT-Demo" test model (library 50) and the service object started on it,
// for tests of the KV61RT device window and its pages. A test may change the shipped databases before
// it opens a window (DevStorage, GlobalStorage, Exec*), then opens one in emulation with OpenWindow().
// Message boxes are recorded (Boxes) and input windows answered from Inputs; Ctrl is held while
// HoldCtrl is set.
//
// The folder: ProgSet.db, IntfData.db (with the common image "ImgDemo" named in the global
// "MainForm\ImageNames"), DevMap/KV61RT/KV61RT_Global.db, RTDemo.db and F_RTDemo.db.

#include "ExtCtrls.h"
#include "KV61RT/Dev.h"
#include "KV61RT/InfoCreate.h"
#include "KV61RT/Lib/Cnst.h"
#include "KV61RT/MainForm.h"
#include "KeyState.h"
#include "MessageBoxService.h"
#include "RTDemo.h"
#include "SQLite.h"
#include "uBaseInputQuery.h"
#include "uKVDevInfo.h"
#include "uKVLib.h"
#include "uKVPaths.h"
#include "uProgSettings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

class KV61RTWindowFixture : public ::testing::Test
{
protected:
    static constexpr int DemoLibID = 50;

    void SetUp() override
    {
        fOldXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", fData.path().toUtf8());
        TKVPaths::SetProgramDir(fProg.path());
        QDir().mkpath(fProg.filePath("DevMap/KV61RT"));
        const QString demo = QStringLiteral(KV61RT_DEMO_DIR "/");
        const std::pair<QString, QString> files[] = {
            {QStringLiteral(VORNA_BUILD_DIR "/bin/ProgSet.db"), "ProgSet.db"},
            {QStringLiteral(KV61RT_INTF_DB), "IntfData.db"},
            {QStringLiteral(KV61RT_GLOBAL_DB), "DevMap/KV61RT/KV61RT_Global.db"},
            {demo + "RTDemo.db", "DevMap/KV61RT/RTDemo.db"},
            {demo + "F_RTDemo.db", "DevMap/KV61RT/F_RTDemo.db"},
        };
        for (const auto& [from, to] : files) {
            ASSERT_TRUE(QFile::copy(from, fProg.filePath(to))) << to.toStdString();
            QFile::setPermissions(fProg.filePath(to),
                                  QFile::permissions(fProg.filePath(to)) | QFileDevice::WriteOwner);
        }
        // The folder row of DirID 0 is the root every other row is joined to: a row of its own with no
        // name keeps the model below "DevMap/".
        ExecProg(
            "INSERT INTO DirList (DirID, DirName) VALUES (50, '');"
            "INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES "
            "(50, 'NVL', 1, 50, 'RT-Demo', 'RT-DEMO-MODEL-1', 'libkvgKV61RT_Demo.so', 'KV61RT/RTDemo.db');"
            "INSERT INTO LibInfo (LibID, Active, FormClass) VALUES (50, 1, 'TKV61RT_DEMO_MAINFORM');");
        // A 1 x 1 PNG as the common picture the pages name.
        ExecFile(
            fProg.filePath("IntfData.db"),
            "INSERT INTO tblImages (ImageKey, ImageName, ImageData) VALUES ('ImgDemo', 'ImgDemo', "
            "X'89504E470D0A1A0A0000000D49484452000000010000000108060000001F15C4890000000D49444154789C63F8CF"
            "C0F01F00050001FF89993D1D0000000049454E44AE426082');");
        GlobalStorage("MainForm\\ImageNames", "ImgDemo");
        ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
        fOldModifiers = KeyState::SetModifierSource([this] {
            return HoldCtrl ? Qt::KeyboardModifiers(Qt::ControlModifier) : Qt::KeyboardModifiers();
        });
        // Input windows are answered from Inputs (OK with the text), or cancelled when it is empty.
        fInputTimer.setInterval(10);
        QObject::connect(&fInputTimer, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* query = qobject_cast<TfmBaseInputQuery*>(w);
                if (!query || !query->isVisible()) continue;
                if (Inputs.empty()) {
                    query->SetModalResult(mrCancel);
                    continue;
                }
                query->lbeValue->SetText(Inputs.front());
                Inputs.erase(Inputs.begin());
                query->SetModalResult(mrOk);
            }
        });
        fInputTimer.start();
        Boxes = std::make_unique<TScopedRecordingMessageBoxes>();
        fOldBufSize = KV61RT::MaxBufSize();
    }

    void TearDown() override
    {
        delete Window.data();
        Descriptor.reset();
        KV61RT::KV61RTReleaseBitmaps();
        DestroyKVLib();
        Boxes.reset();
        fInputTimer.stop();
        // The window sets the process-wide request size from the model.
        KV61RT::SetMaxBufSize(fOldBufSize);
        KeyState::SetModifierSource(fOldModifiers);
        TKVPaths::SetProgramDir({});
        qputenv("XDG_DATA_HOME", fOldXdg);
        ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
    }

    // --- the shipped databases, before a window opens ---
    QString ProgFile(const QString& Rel) const { return fProg.filePath(Rel); }
    QString ModelDB() const { return fProg.filePath("DevMap/KV61RT/RTDemo.db"); }
    QString GlobalDB() const { return fProg.filePath("DevMap/KV61RT/KV61RT_Global.db"); }
    static void ExecFile(const QString& File, const QString& Sql)
    {
        TSQLiteConnection db;
        db.Open(File, TSQLiteConnection::TOpenMode::ReadWrite);
        db.ExecScript(Sql);
    }
    void ExecProg(const QString& Sql) { ExecFile(fProg.filePath("ProgSet.db"), Sql); }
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
    // A stored value as the window left it (the data folder's copy once the program wrote one).
    static QString StoredValue(const QString& File, const QString& Key)
    {
        const qsizetype slash = Key.indexOf(u'\\');
        TSQLiteConnection db;
        db.Open(File, TSQLiteConnection::TOpenMode::ReadOnly);
        TSQLiteStatement st(db,
                            QStringLiteral("SELECT Value FROM tblStorage WHERE Section = ?1 AND Key = ?2"));
        st.Bind(1, Key.left(slash));
        st.Bind(2, Key.mid(slash + 1));
        return st.Step() ? st.Column(0).toString() : QString();
    }
    QString DevStored(const QString& Key) const
    {
        return StoredValue(TKVPaths::ProgramFilePath("DevMap/KV61RT/RTDemo.db"), Key);
    }
    QString GlobalStored(const QString& Key) const
    {
        return StoredValue(TKVPaths::ProgramFilePath("DevMap/KV61RT/KV61RT_Global.db"), Key);
    }

    // --- the service object and the window ---
    void StartKVLib()
    {
        if (KVLib) return;
        CreateKVLib();
        ASSERT_TRUE(KVLib);
        ASSERT_FALSE(KVLib->DBFailed());
        SetDeviceID(DemoLibID);
    }
    // The emulation descriptor of the package, as the package registers it.
    KV61RT::TKV61RT_InfoCreate* MakeDescriptor()
    {
        StartKVLib();
        Descriptor = std::make_unique<KV61RTDemo::TKV61RT_Demo_InfoCreate>();
        Descriptor->SetEmul(true);
        return Descriptor.get();
    }
    // Opens the window of a new emulated device; nullptr (and a failure) when it raises.
    KV61RT::TKV61RT_MainForm* OpenWindow()
    {
        if (!Descriptor) MakeDescriptor();
        QObject* info = Descriptor->CreateDevInfo(0);
        Window = qobject_cast<KV61RT::TKV61RT_MainForm*>(Descriptor->CreateDevForm(nullptr, info));
        return Window.data();
    }

    bool HoldCtrl = false;
    std::vector<QString> Inputs;
    std::unique_ptr<TScopedRecordingMessageBoxes> Boxes;
    std::unique_ptr<KV61RTDemo::TKV61RT_Demo_InfoCreate> Descriptor;
    QPointer<KV61RT::TKV61RT_MainForm> Window;

private:
    QTemporaryDir fProg, fData;
    QByteArray fOldXdg;
    KeyState::TModifierSource fOldModifiers;
    QTimer fInputTimer;
    int fOldBufSize = 0;
};
