// The family's database tree page through the program: the test package's window carries the settings
// frame on a tab. Opened from the emulated-device list, the frame reads the model's copy, asks for the
// relay's password and saves an edit into the data folder; over a line the relay simulator at slave 3
// sees the page's reads, the single write of a save with its read-back, and a station name whose change
// reaches the main window's scan list.
#include "ScanFixture.h"
#include "TestImages.h"

#include "JvPageList.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/ufrm61_DBTreePage.h"
#include "KV61/KV61Forms/ufrmKV61_Common.h"
#include "KV61/KV61Forms/ufrmMain61_Pgc.h"
#include "ComCtrls.h"
#include "ModalDriver.h"
#include "PtyModbusSlave.h"
#include "SQLite.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TKVEdit.h"
#include "TKVSpinEdit.h"
#include "TMBClient.h"
#include "TMBConnection.h"
#include "TMBRTUConnection.h"
#include "uKVLib.h"
#include "uKVMessages.h"
#include "uKVPassword.h"
#include "uMBErrorForm.h"
#include "uScan.h"
#include "uVirtualList.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPointer>
#include <gtest/gtest.h>

using scantest::WaitFor;

namespace KV61DBTreePageEndToEndTest_impl {

constexpr int kKV61TestID = 61; // the library ID the fixture lists the package under

// Counts the changed-name messages a window receives.
class TUserInfoCounter : public QObject
{
public:
    int Count = 0;

protected:
    bool eventFilter(QObject* Watched, QEvent* e) override
    {
        if (int(e->type()) == WM_UPDATE_USER_INFO) ++Count;
        return QObject::eventFilter(Watched, e);
    }
};

QByteArray StoredEmulBytes(const QString& Path, const QString& Name)
{
    TSQLiteConnection db;
    db.Open(Path, TSQLiteConnection::TOpenMode::ReadOnly);
    TSQLiteStatement query(db, QStringLiteral("SELECT EmulData FROM RegData WHERE RegName = ?"));
    query.Bind(1, Name);
    return query.Step() ? query.Column(0).toByteArray() : QByteArray();
}

class KV61DBTreePageProgram : public scantest::TProgramFixture
{
protected:
    QString ExtraSQL() const override
    {
        return QStringLiteral(
            "INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES "
            "(61, 'NVL', 1, 62, 'KV61-Test', 'KV61-TEST', 'KV61/libkvgKV61Test.so', 'KV61Test.db');"
            "INSERT INTO LibInfo (LibID, Active, Alias) VALUES (61, 1, 'KV61Test');");
    }
    void SetUp() override
    {
        TProgramFixture::SetUp();
        const QString forms = fProg.filePath(QStringLiteral("KV610Forms.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/KV610Forms.db"), forms));
        QFile::setPermissions(forms, QFile::ReadOwner | QFile::WriteOwner);
    }
    void TearDown() override
    {
        if (fWindow) {
            fWindow->close();
            WaitFor(3000, [&] { return fWindow.isNull(); });
        }
        delete frmMBError();
        if (KVLib && KVLib->RTUConnection()) KVLib->RTUConnection()->Close();
        fSlave.Stop();
        TProgramFixture::TearDown();
        // This program links the family library, so its instance outlives the package.
        KV61::DestroyKV61_Lib();
    }

    // The window once it shows the relay's identity, and its settings frame.
    void AwaitWindow()
    {
        ASSERT_EQ(Windows().size(), 1);
        fWindow = qobject_cast<TfrmKV61_DevMain*>(Windows()[0]);
        ASSERT_NE(fWindow, nullptr);
        ASSERT_TRUE(WaitFor(5000, [&] {
            return fWindow && fWindow->sb->Panel(2)->Text().endsWith(QStringLiteral("1.05"));
        })) << fSlave.RelaySimLog().join('\n').toStdString();
        fSettings = fWindow->findChild<Tfrm61_DBTreePage*>(QStringLiteral("frmSettings"));
        ASSERT_NE(fSettings, nullptr);
        fI1 = qobject_cast<TKVSpinEdit*>(fSettings->FindComponent(QStringLiteral("seI1")));
        fStation = qobject_cast<TKVEdit*>(fSettings->FindComponent(QStringLiteral("edStation")));
        ASSERT_TRUE(fI1 && fStation);
    }
    // The settings tab chosen with the relay's password answered when the first read asks for it.
    void ShowSettingsWithPassword()
    {
        WhenModal<TfrmPassword>([](TfrmPassword* d) {
            d->edtPassword->SetText(QStringLiteral("0007"));
            d->btnOk->Click();
        });
        TfrmMain61_Pgc* pgc = fWindow->MainPgc();
        ASSERT_NE(pgc, nullptr);
        pgc->pgc->TabBar()->setCurrentIndex(pgc->tsSetting->TabIndex());
        ASSERT_TRUE(WaitFor(5000, [&] { return fSettings->Access() && !fSettings->IsBusy(); }))
            << fSlave.RelaySimLog().join('\n').toStdString();
        EXPECT_EQ(fI1->Text(), QStringLiteral("500"));
    }
    void SaveAndWait()
    {
        ASSERT_TRUE(fSettings->btnSave->Enabled());
        fSettings->btnSave->Click();
        ASSERT_TRUE(WaitFor(5000, [&] { return !fSettings->IsBusy() && fSettings->DataSaved(); }))
            << fSlave.RelaySimLog().join('\n').toStdString();
        EXPECT_FALSE(fSettings->btnSave->Enabled());
    }
    void Grab(const char* Name)
    {
        fWindow->parentWidget()->resize(780, 620);
        QCoreApplication::processEvents();
        QDir().mkpath(ArtefactDir());
        const QImage grab = Main()->grab().toImage();
        EXPECT_TRUE(ImageNotBlank(grab));
        EXPECT_TRUE(grab.save(ArtefactDir() + QLatin1Char('/') + QLatin1String(Name)));
    }
    // The request PDUs of the simulator from position From on, retries left out.
    QStringList PdusFrom(int From) const
    {
        const QStringList all = fSlave.RelaySimRequests(true);
        return TPtyModbusSlave::WithoutRetries(all.mid(From));
    }

    TPtyModbusSlave fSlave;
    QPointer<TfrmKV61_DevMain> fWindow;
    QPointer<Tfrm61_DBTreePage> fSettings;
    TKVSpinEdit* fI1 = nullptr;
    TKVEdit* fStation = nullptr;
};

} // namespace KV61DBTreePageEndToEndTest_impl

using namespace KV61DBTreePageEndToEndTest_impl;

TEST_F(KV61DBTreePageProgram, FromTheEmulatedListTheSettingsTabSavesIntoTheDataFolder)
{
    QAction* action = Main()->Action(QStringLiteral("actVirtual"));
    if (!action->isChecked()) action->trigger();
    TfrmVirtualList* list = Main()->VirtualList();
    ASSERT_NE(list, nullptr);
    const QList<QListWidgetItem*> rows =
        list->List()->findItems(QStringLiteral("KV61-Test"), Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    list->List()->setCurrentItem(rows[0]);
    rows[0]->setSelected(true);
    list->OpenDevForm();
    AwaitWindow();
    ASSERT_FALSE(HasFatalFailure());
    ShowSettingsWithPassword();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(fStation->Text(), QStringLiteral("ПС Северная"));

    fI1->SetValue(600);
    SaveAndWait();
    ASSERT_FALSE(HasFatalFailure());
    const QString copy = KVLib->GetDBPath(kKV61TestID);
    EXPECT_TRUE(copy.startsWith(fData.path())) << copy.toStdString();
    EXPECT_EQ(StoredEmulBytes(copy, QStringLiteral("SET_I1")).toHex(), "0258");
    // Read back: the relay's value in the normal type, nothing left to save.
    EXPECT_EQ(fI1->Text(), QStringLiteral("600"));
    EXPECT_FALSE(fI1->font().bold());
    EXPECT_FALSE(fSettings->IsChange());
    EXPECT_EQ(frmMBError(), nullptr);
    EXPECT_TRUE(Boxes().empty());
    Grab("kv61-settings-emul.png");
}

TEST_F(KV61DBTreePageProgram, OverTheLineThePageReadsWritesOnlyTheChangeAndTellsTheScanList)
{
    if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
        FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
    const QString model = fData.filePath(QStringLiteral("relay.db"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_KV61TEST_DB), model));
    QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
    TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({model}, {}, fData.path(), {});
    options.SlaveAddress = 3;
    ASSERT_TRUE(fSlave.Start(options)) << fSlave.Error().toStdString();
    ScanRange(fSlave.MasterPath(), 1, 5);
    ASSERT_EQ(MainScan->FoundDevices().size(), 1) << fSlave.RelaySimLog().join('\n').toStdString();
    auto* info = qobject_cast<TKV61Common_Info*>(MainScan->FoundDevices()[0].data());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetAdres(), 3);
    EXPECT_EQ(info->DeviceName(), QStringLiteral("KV61-Test"));
    MainScan->CreateDevForm(0);
    AwaitWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(WaitFor(5000, [&] { return info->Client->CountPendingTransactions() == 0; }));

    // The first read: the whole group in three requests, then the password the dialog checks.
    int mark = int(fSlave.RelaySimRequests(true).size());
    ShowSettingsWithPassword();
    ASSERT_FALSE(HasFatalFailure());
    QStringList pdus = PdusFrom(mark);
    ASSERT_GE(pdus.size(), 3) << pdus.join('\n').toStdString();
    EXPECT_EQ(pdus.mid(0, 3), QStringList({"03 00 10 00 08", "03 00 50 00 04", "03 00 60 00 02"}))
        << pdus.join('\n').toStdString();

    // A page switch reads that page's registers only.
    mark = int(fSlave.RelaySimRequests(true).size());
    fSettings->ActivatePageByName(QStringLiteral("pgMTZ1"), true);
    ASSERT_TRUE(WaitFor(5000, [&] { return !fSettings->IsBusy(); }));
    EXPECT_EQ(PdusFrom(mark), QStringList{"03 00 60 00 01"});
    fSettings->ActivatePageByName(QStringLiteral("pgMain"), true);
    ASSERT_TRUE(WaitFor(5000, [&] { return !fSettings->IsBusy(); }));

    // Save of one edit: one write and its read-back.
    mark = int(fSlave.RelaySimRequests(true).size());
    fI1->SetValue(600);
    SaveAndWait();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(PdusFrom(mark), QStringList({"10 00 50 00 01 02 02 58", "03 00 50 00 01"}));

    // A new station name: the register's sixteen bytes, then the main window hears of it and the scan's
    // entry shows it.
    TUserInfoCounter counter;
    Main()->installEventFilter(&counter);
    mark = int(fSlave.RelaySimRequests(true).size());
    fStation->SetText(QStringLiteral("ПС Южная"));
    SaveAndWait();
    ASSERT_FALSE(HasFatalFailure());
    pdus = PdusFrom(mark);
    ASSERT_FALSE(pdus.isEmpty());
    EXPECT_TRUE(pdus[0].startsWith(QStringLiteral("10 00 10 00 08 10 CF D1 20 DE E6 ED E0 FF 20")))
        << pdus[0].toStdString();
    EXPECT_TRUE(WaitFor(5000, [&] { return counter.Count > 0; }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    Main()->removeEventFilter(&counter);
    EXPECT_TRUE(WaitFor(5000, [&] { return info->SubStation() == QStringLiteral("ПС Южная"); }));
    if (TfrmMBError* errors = frmMBError()) {
        QStringList lines;
        for (int i = 0; i < errors->mm->Lines()->Count(); ++i)
            lines << errors->mm->Lines()->Strings(i);
        ADD_FAILURE() << "line errors:\n"
                      << lines.join('\n').toStdString() << '\n'
                      << fSlave.RelaySimLog().join('\n').toStdString();
    }
    EXPECT_TRUE(Boxes().empty());
    Grab("kv61-settings-pty.png");
}
