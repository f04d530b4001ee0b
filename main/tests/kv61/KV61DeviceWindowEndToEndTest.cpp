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
#include "Exception.h"
#include "ExceptionGuard.h"
#include "JvPageList.h"
#include "Menus.h"
#include "ModalDriver.h"
#include "PtyModbusSlave.h"
#include "SQLite.h"
#include "StdCtrls.h"
#include "TKVEdit.h"
#include "TKVSpinEdit.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "TMBRTUConnection.h"
#include "uBaseInputQuery.h"
#include "uKVPassword.h"
#include "uMBErrorForm.h"
#include "uScan.h"
#include "uVirtualList.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTabBar>
#include <QToolBar>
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
    // Opens "KV61-Test" from the program's list of emulated devices.
    TfrmKV61_DevMain* OpenEmulated()
    {
        QAction* action = Main()->Action(QStringLiteral("actVirtual"));
        if (!action->isChecked()) action->trigger();
        TfrmVirtualList* list = Main()->VirtualList();
        if (!list) return nullptr;
        const QList<QListWidgetItem*> rows = list->List()->findItems(QStringLiteral("KV61-Test"), Qt::MatchExactly);
        if (rows.size() != 1) return nullptr;
        list->List()->setCurrentItem(rows[0]);
        rows[0]->setSelected(true);
        list->OpenDevForm();
        return OpenedWindow();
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
        // The window locks itself while the relay has several requests pending: the picture shows it
        // at rest, and it must come back.
        EXPECT_TRUE(WaitFor(3000, [Window] { return Window->isEnabled(); })) << "still locked";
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
    // The emulated value of a register in the data folder's copy of the test model.
    QByteArray EmulatedValue(const QString& RegName)
    {
        QDirIterator copies(fData.path(), {QStringLiteral("KV61Test.db")}, QDir::Files, QDirIterator::Subdirectories);
        if (!copies.hasNext()) return "no copy";
        TSQLiteConnection db;
        db.Open(copies.next(), TSQLiteConnection::TOpenMode::ReadOnly);
        TSQLiteStatement st(db, QStringLiteral("SELECT EmulData FROM RegData WHERE RegName = ?"));
        st.Bind(1, RegName);
        return st.Step() ? st.Column(0).toByteArray().toHex(' ').toUpper() : QByteArray("none");
    }
    // The main window shows the tool bar holding the device window's access action.
    bool ToolBarHandedOver()
    {
        for (QToolBar* bar : Main()->findChildren<QToolBar*>())
            for (QAction* a : bar->actions())
                if (a->objectName() == QStringLiteral("actAccess")) return true;
        return false;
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
    QPointer<TfrmKV61_DevMain> window = OpenEmulated();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Caption(), "KV61-Test - (Эмуляция)");
    EXPECT_EQ(window->sb->Panel(0)->Text(), "Спецификация: 2104");
    EXPECT_TRUE(WaitFor(3000, [this] { return ToolBarHandedOver(); })) << "activated, it hands over its tool bar";

    Tfrm61_DBTreePage* page = ShowSettings(window);
    ASSERT_TRUE(WaitFor(5000, [&] { return I1Text(page) == "500" && !page->IsBusy(); })) << I1Text(page).toStdString();
    Grab(window, QStringLiteral("kv61-window-emul.png"));
    SaveI1(page, 600);
    page->KVUpdate();
    EXPECT_TRUE(WaitFor(5000, [&] { return !page->IsBusy() && I1Text(page) == "600"; }));
    EXPECT_EQ(EmulatedValue(QStringLiteral("SET_I1")), "02 58") << "kept in the data folder's copy";
    EXPECT_TRUE(Boxes().empty()) << Boxes().front().Text.toStdString();
    window->close();
    WaitFor(3000, [&] { return window.isNull(); });
}

// A type code typed into the emulated relay's menu item: the window asks to be closed, goes on Yes, and
// opened again shows the relay under the new code. "No" keeps the window.
TEST_F(KV61DeviceWindowEndToEnd, ATypeCodeTypedIntoTheMenuReopensTheWindowUnderIt)
{
    QPointer<TfrmKV61_DevMain> window = OpenEmulated();
    ASSERT_TRUE(window);
    ASSERT_NE(window->MainMenu(), nullptr);
    TMenuItem* item = window->MainMenu()->FindItem(QStringLiteral("mnuAssignSpecValue"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Caption(), "Назначить спецификацию ...");
    EXPECT_TRUE(window->MainMenu()->MenuBar()->actions()[0]->menu()->actions().contains(item->Action()))
        << "the item is in the device menu of the window's menu bar";

    const auto typeCode = [&](const QString& Code, int Answer) {
        QString offered;
        WhenModal<TfmBaseInputQuery>([&offered, Code](TfmBaseInputQuery* f) {
            offered = f->lbeValue->Text();
            f->lbeValue->SetText(Code);
            f->OKBtn->Click();
        });
        AnswerBoxes({Answer});
        item->Action()->trigger();
        return offered;
    };
    EXPECT_EQ(typeCode(QStringLiteral("2105"), IDNO), "2104");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].Caption, "Спецификация");
    EXPECT_EQ(Boxes()[0].Text, "Закрыть окно устройства, чтобы применить новую спецификацию?");
    // The new code is read back behind the window's first reads of every tab: on a loaded machine that
    // takes a while.
    ASSERT_TRUE(WaitFor(15000, [&] { return window && window->Info()->Spec() == "2105"; }))
        << "No keeps the window: " << (window ? window->Info()->Spec().toStdString() : std::string("gone"));

    EXPECT_EQ(typeCode(QStringLiteral("12A4"), IDYES), "2105");
    ASSERT_TRUE(WaitFor(3000, [&] { return window.isNull(); })) << "Yes closes the window";
    window = OpenEmulated();
    ASSERT_TRUE(window);
    EXPECT_TRUE(WaitFor(3000, [&] { return window->sb->Panel(0)->Text() == "Спецификация: 12 4"; }))
        << window->sb->Panel(0)->Text().toStdString();
    EXPECT_EQ(Boxes().size(), 2u);
    window->close();
    WaitFor(3000, [&] { return window.isNull(); });
}

// The input views open a configuration page by its name: the window in front shows it on its
// configuration tab (a positive sender tag numbers the page); an unknown name changes nothing; with
// another window in front the error reaches the exception guard.
TEST_F(KV61DeviceWindowEndToEnd, ActivateConfigPageShowsTheNamedPageOfTheWindowInFront)
{
    QPointer<TfrmKV61_DevMain> window = OpenEmulated();
    ASSERT_TRUE(window);
    QMdiArea* area = Main()->MdiArea();
    auto* own = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_NE(own, nullptr);
    area->setActiveSubWindow(own);
    ASSERT_EQ(area->activeSubWindow(), own);
    TfrmMain61_Pgc* pgc = window->MainPgc();
    // The configuration password, asked at the page's first read.
    WhenModal<TfrmPassword>([](TfrmPassword* d) {
        d->edtPassword->SetText(QStringLiteral("0005"));
        d->btnOk->Click();
    });
    const auto shown = [pgc]() -> QString {
        if (pgc->pgc->ActivePage() != pgc->tsConfig) return QStringLiteral("tab ") + pgc->pgc->ActivePage()->Name();
        TJvStandardPage* page = pgc->GetConfigPage(false)->pgPageList->ActivePage();
        return page ? page->Name() : QString();
    };

    TComponent sender;
    sender.SetTag(5);
    ActivateConfigPage(&sender, QStringLiteral("DI"));
    EXPECT_EQ(shown(), "jvpg_Cfg_DI5");
    sender.SetTag(0);
    ActivateConfigPage(&sender, QStringLiteral("DI"));
    EXPECT_EQ(shown(), "jvpg_Cfg_DI");
    pgc->pgc->SetActivePage(pgc->tsInfo);
    ActivateConfigPage(&sender, QStringLiteral("KL"));
    EXPECT_EQ(shown(), "tab tsInfo");

    QStringList errors;
    const TExceptionHandler previous =
        SetApplicationExceptionHandler([&errors](const Exception& e) { errors << e.Message(); });
    QMdiSubWindow* other = area->addSubWindow(new QWidget);
    other->show();
    area->setActiveSubWindow(other);
    Guarded([&sender] { ActivateConfigPage(&sender, QStringLiteral("DI")); });
    SetApplicationExceptionHandler(previous);
    EXPECT_EQ(errors, QStringList{Exception::InvalidCast().Message()});
    EXPECT_EQ(shown(), "tab tsInfo");
    delete other;
    window->close();
    WaitFor(3000, [&] { return window.isNull(); });
}

// A device window that closes itself (its own close(), as the type-code question does) takes its
// frame in the work area with it.
TEST_F(KV61DeviceWindowEndToEnd, AWindowClosedByItselfTakesItsFrameFromTheWorkArea)
{
    QPointer<TfrmKV61_DevMain> window = OpenEmulated();
    ASSERT_TRUE(window);
    QPointer<QMdiSubWindow> frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_TRUE(frame);
    window->close();
    ASSERT_TRUE(WaitFor(3000, [&] { return window.isNull(); }));
    EXPECT_TRUE(WaitFor(3000, [&] { return frame.isNull(); })) << "an empty frame is left in the work area";
    EXPECT_TRUE(Main()->MdiArea()->subWindowList().isEmpty());
}

// The tool bar a device window hands to the main window while in front leaves with the window.
TEST_F(KV61DeviceWindowEndToEnd, TheHandedOverToolBarGoesWhenItsWindowCloses)
{
    const auto barsBesideMain = [this] {
        int n = 0;
        for (QToolBar* bar : Main()->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
            if (bar != Main()->MainToolBar() && !bar->isHidden()) ++n;
        return n;
    };
    QPointer<TfrmKV61_DevMain> window = OpenEmulated();
    ASSERT_TRUE(window);
    ASSERT_TRUE(WaitFor(3000, [this] { return ToolBarHandedOver(); }));
    ASSERT_EQ(barsBesideMain(), 1);
    window->parentWidget()->close();
    ASSERT_TRUE(WaitFor(3000, [&] { return window.isNull(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(barsBesideMain(), 0) << "the closed window's tool bar is left in the main window";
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
    EXPECT_TRUE(WaitFor(3000, [this] { return ToolBarHandedOver(); })) << "activated, it hands over its tool bar";
    EXPECT_TRUE(MainScan->ScanFrame()->lst->selectionModel()->isRowSelected(0)) << "selected in the scan list";
    EXPECT_TRUE(WaitFor(3000, [&] { return window->Caption() == "3. KV61-Test_2104_Фидер 12_ПС Северная"; }))
        << window->Caption().toStdString();

    Tfrm61_DBTreePage* page = ShowSettings(window);
    ASSERT_TRUE(WaitFor(5000, [&] { return I1Text(page) == "500"; })) << fSlave.RelaySimLog().join('\n').toStdString();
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

    // A new station name renames the window and the scan's entry, which shows the device's station.
    auto* station = page->findChild<TKVEdit*>(QStringLiteral("edStation"));
    ASSERT_NE(station, nullptr);
    station->SetText(QStringLiteral("ПС Южная"));
    page->btnSave->Click();
    EXPECT_TRUE(WaitFor(5000, [&] { return window->Caption() == "3. KV61-Test_2104_Фидер 12_ПС Южная"; }))
        << window->Caption().toStdString();
    auto* found = qobject_cast<TKV61Common_Info*>(MainScan->FoundDevices()[0].data());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->SubStation(), "ПС Южная");
    ASSERT_TRUE(WaitFor(5000, [&] { return !page->IsBusy(); }));
    Grab(window, QStringLiteral("kv61-window-pty.png"));
    window->close();
    WaitFor(3000, [&] { return window.isNull(); });
}
