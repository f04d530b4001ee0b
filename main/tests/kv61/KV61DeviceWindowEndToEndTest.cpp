// End to end: the KV61 family's test package "KV61-Test" opens in the family's device window, from the
// program's emulated list and over a line from the relay simulator. The window captions itself from the
// relay's identity, shows it in its status bar, and its settings tab reads, saves and reads back a
// setting after the settings password.
#include "ScanFixture.h"
#include "TestImages.h"

#include "ComCtrls.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/ufrm61_DBTreePage.h"
#include "KV61/KV61Forms/ufrmKV61_Common.h"
#include "KV61/KV61Forms/ufrmMain61_Pgc.h"
#include "ModalDriver.h"
#include "PtyModbusSlave.h"
#include "StdCtrls.h"
#include "TKVSpinEdit.h"
#include "TMBRTUConnection.h"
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
#include <QTabBar>
#include <gtest/gtest.h>

using namespace scantest;

namespace KV61DeviceWindowEndToEndTest_impl {

class KV61DeviceWindowEndToEnd : public TProgramFixture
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
        delete frmMBError();
        if (KVLib && KVLib->RTUConnection()) KVLib->RTUConnection()->Close();
        fSlave.Stop();
        TProgramFixture::TearDown();
        KV61::DestroyKV61_Lib();
    }
    // The family window the program opened, once its status bar shows the identity.
    TfrmKV61_DevMain* OpenedWindow()
    {
        if (Windows().size() != 1) return nullptr;
        QPointer<TfrmKV61_DevMain> window = qobject_cast<TfrmKV61_DevMain*>(Windows()[0]);
        if (!window) return nullptr;
        WaitFor(5000, [&] { return window && window->sb->Panel(2)->Text().endsWith(QStringLiteral("1.05")); });
        return window;
    }
    // Shows the settings tab as a click on it does, answering the settings password.
    static Tfrm61_DBTreePage* ShowSettings(TfrmKV61_DevMain* Window)
    {
        TfrmMain61_Pgc* pgc = Window->MainPgc();
        WhenModal<TfrmPassword>([](TfrmPassword* d) {
            d->edtPassword->SetText(QStringLiteral("0007"));
            d->btnOk->Click();
        });
        pgc->pgc->TabBar()->setCurrentIndex(pgc->tsSetting->TabIndex());
        return pgc->GetSettingsPage(false);
    }
    // Grabs the main window with the device window filling its work area.
    void Grab(TfrmKV61_DevMain* Window, const QString& Name)
    {
        if (Window->parentWidget()) Window->parentWidget()->resize(700, 460);
        QCoreApplication::processEvents();
        QDir().mkpath(ArtefactDir());
        const QImage grab = Main()->grab().toImage();
        EXPECT_TRUE(ImageNotBlank(grab));
        EXPECT_TRUE(grab.save(ArtefactDir() + u'/' + Name));
    }
    static void SaveI1(Tfrm61_DBTreePage* Page, int Value)
    {
        auto* i1 = Page->findChild<TKVSpinEdit*>(QStringLiteral("seI1"));
        ASSERT_NE(i1, nullptr);
        i1->SetValue(Value);
        ASSERT_TRUE(Page->btnSave->Enabled());
        Page->btnSave->Click();
        ASSERT_TRUE(WaitFor(5000, [Page] { return !Page->IsBusy() && !Page->btnSave->Enabled(); }));
    }
    static QString I1Text(Tfrm61_DBTreePage* Page)
    {
        auto* i1 = Page->findChild<TKVSpinEdit*>(QStringLiteral("seI1"));
        return i1 ? i1->Text() : QString();
    }

    TPtyModbusSlave fSlave;
};

} // namespace KV61DeviceWindowEndToEndTest_impl

using namespace KV61DeviceWindowEndToEndTest_impl;

TEST_F(KV61DeviceWindowEndToEnd, OpensFromTheEmulatedListAndSavesASettingAfterThePassword)
{
    QAction* action = Main()->Action(QStringLiteral("actVirtual"));
    if (!action->isChecked()) action->trigger();
    TfrmVirtualList* list = Main()->VirtualList();
    ASSERT_NE(list, nullptr);
    const QList<QListWidgetItem*> rows = list->List()->findItems(QStringLiteral("KV61-Test"), Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    list->List()->setCurrentItem(rows[0]);
    rows[0]->setSelected(true);
    list->OpenDevForm();
    QPointer<TfrmKV61_DevMain> window = OpenedWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Caption(), "KV61-Test - (Эмуляция)");
    EXPECT_EQ(window->sb->Panel(0)->Text(), "Спецификация: 2104");

    Tfrm61_DBTreePage* page = ShowSettings(window);
    ASSERT_TRUE(WaitFor(5000, [&] { return I1Text(page) == "500" && !page->IsBusy(); })) << I1Text(page).toStdString();
    Grab(window, QStringLiteral("kv61-window-emul.png"));
    SaveI1(page, 600);
    page->KVUpdate();
    EXPECT_TRUE(WaitFor(5000, [&] { return !page->IsBusy() && I1Text(page) == "600"; }));
    EXPECT_TRUE(Boxes().empty()) << Boxes().front().Text.toStdString();
    window->close();
    WaitFor(3000, [&] { return window.isNull(); });
}

TEST_F(KV61DeviceWindowEndToEnd, OverTheLineCaptionsFromTheIdentityAndWritesOneRegister)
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

    MainScan->CreateDevForm(0);
    QPointer<TfrmKV61_DevMain> window = OpenedWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Name(), "frmKV61_TEST_3");
    EXPECT_TRUE(WaitFor(3000, [&] { return window->Caption() == "3. KV61-Test_2104_Фидер 12_ПС Северная"; }))
        << window->Caption().toStdString();

    Tfrm61_DBTreePage* page = ShowSettings(window);
    ASSERT_TRUE(WaitFor(5000, [&] { return I1Text(page) == "500"; })) << fSlave.RelaySimLog().join('\n').toStdString();
    Grab(window, QStringLiteral("kv61-window-pty.png"));
    // The page's reads of the tab shown end first.
    ASSERT_TRUE(WaitFor(5000, [&] { return !page->IsBusy(); }));
    WaitFor(300, [] { return false; });
    ASSERT_TRUE(WaitFor(5000, [&] { return !page->IsBusy(); }));
    const int before = int(fSlave.RelaySimRequests().size());
    SaveI1(page, 600);
    const QStringList requests = fSlave.RelaySimRequests().mid(before);
    EXPECT_EQ(requests, (QStringList{"03 10 00 50 00 01 02 02 58 B3 FA", "03 03 00 50 00 01 85 F9"}))
        << requests.join('\n').toStdString();
    EXPECT_EQ(I1Text(page), "600");
    window->close();
    WaitFor(3000, [&] { return window.isNull(); });
}
