// The KV610-GHT package in the program: opened from the emulated-device list with its information page and
// configuration window, and found by the scan over the relay simulator, its general settings read from and
// written to the relay and its assignment read-back reading the relay.

#include "KV610PackagesFixture.h"

#include "ComCtrls.h"
#include "TKVComboBox.h"
#include "TKVEdit.h"
#include "TKVSpinEdit.h"
#include "TStrings.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/ufrmDevConfig.h"
#include "KV610/KV610Forms/Units/ufrmDevSettings.h"
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "KV610/KV610Forms/Units/ufrmSettingsPage.h"
#include "KV610/KV610Forms/Units/uGroupSettingsBtn.h"
#include "KV610/KV610Forms/Units/uLstFrame.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "QBPanel.h"
#include "Buttons.h"
#include "KV610/KV610Forms/Units/ufrmFunctionLst.h"
#include "StdCtrlsExt.h"
#include "KV610/KV610Forms/ufrmDevMain.h"
#include "uFrmPage.h"
#include "uFrmPageControl.h"
#include "uKVDevInfo.h"
#include "uScan.h"

using namespace scantest;

namespace {

// Drives the program's real windows through a shared fixture, either on an emulated relay or on
// the relay simulator started from a model database. Tests open a window, find frames by object
// name and editors by register name, then poll with WaitFor, because values arrive some time after
// a tab is shown. Over the line, a test notes the length of the simulator's request log, acts on
// the window, and then looks for exact Modbus frames after that mark. The settings-tab tests add a
// derived fixture that reads one current setting by group.
class KV610GHTProgram : public KV610PackagesFixture
{
protected:
    // Returns the captions of the tabs whose editors stayed without values, so an empty list means
    // success. ListCounts is filled on the way, keyed by tab caption, with the item count of the
    // tabs that hold a list.
    static QStringList TabsWithoutValues(TfrmDevConfig* Config, QMap<QString, int>& ListCounts)
    {
        return ConfigTabsWithoutValues(Config, ListCounts);
    }
};

} // namespace

// Covers the emulated path from the window's class, title and status texts to the order of the
// configuration tabs and one value from the database. No simulator is started here.
TEST_F(KV610GHTProgram, OpensFromTheEmulatedListWithItsInformationAndConfigurationTabs)
{
    // QPointer becomes null when the widget is destroyed, so the test never holds a dangling
    // window pointer.
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-GHT"));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->metaObject()->className(), QByteArray("TfrmKV610GHT"));
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("KV610-GHT - (Эмуляция)"))) << window->windowTitle().toStdString();
    // The status texts are not there as soon as the window opens. This wait must come first, since
    // the specification and serial number below are checked once, without polling.
    ASSERT_TRUE(WaitFor(5000, [&] { return StatusTexts(window).contains(QStringLiteral("Версия ПО CPU: 1.23")); }))
        << StatusTexts(window).toStdString();
    EXPECT_TRUE(StatusTexts(window).contains(QStringLiteral("Спецификация: 12441100")));
    EXPECT_TRUE(StatusTexts(window).contains(QStringLiteral("Серийный номер: 123456")));

    TfrmDevConfig* config = OpenConfig(window, "frmBNN1");
    ASSERT_NE(config, nullptr);
    QStringList tabs;
    for (int i = 0; i < config->pgc->PageCount(); ++i) tabs << config->pgc->Pages(i)->Caption();
    // The whole list is compared, so a tab that is added, missing, renamed or moved fails the
    // test, not just a wrong count.
    EXPECT_EQ(tabs, QStringList({"Общие настройки", "Выходы KL", "Входы DI", "Светодиоды VD", "Управление ВВ",
                                 "Управление ОР", "Управление ЛР", "Группа уставок", "Квитирование",
                                 "Журнал аварий", "Журнал событий", "Конфиг. осциллографа", "БНН", "КРВ",
                                 "Меню дежурного оператора", "Пользовательские имена"}));
    auto* basic = config->findChild<TPnlFrame*>(QStringLiteral("frmConfigBasic"));
    ASSERT_NE(basic, nullptr);
    // The editor is looked up again on each poll and tested for null, so the wait also covers the
    // time before the editor exists.
    ASSERT_TRUE(WaitFor(5000, [&] {
        TKVSpinEdit* ktt = Editor(basic, QStringLiteral("UST_ToAI_KT_KttF1"));
        return ktt && ktt->Text() == QStringLiteral("200");
    }));
    for (const char* frame : {"frmConfigDuty", "frmBNN1"})
        EXPECT_NE(config->findChild<TPnlFrame*>(QString::fromLatin1(frame)), nullptr) << frame;

    window->resize(760, 480);
    KeepGrab(window, QStringLiteral("kv610-ght-emul.png"));
    ShowTab(window->findChild<TfrmMainPgc*>(), window->findChild<TfrmMainPgc*>()->tsInfo);
    CloseWindow(window);
}

// Runs one session from the scan to the assignment read-back. The steps depend on each other: the
// window is opened from the scan's result, and the later checks use that window's device
// information.
TEST_F(KV610GHTProgram, TheScanFindsTheRelayItsGeneralSettingsAreWrittenAndItsAssignmentsRead)
{
    // An ASSERT inside a helper leaves only the helper. This wrapper stops the test as well, so
    // nothing runs on against a relay that did not start.
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_GHT.db"), 1));
    // The first and last address are both 1, so a single address is scanned and exactly one device
    // can be expected below.
    ScanRange(fSlave.MasterPath(), 1, 1);
    // Modbus frame: address 01, function 03 (read holding registers), start 0x0000, count 0x0008,
    // then the two CRC bytes. The other requests in these tests are read the same way.
    EXPECT_TRUE(fSlave.RelaySimRequests().contains(QStringLiteral("01 03 00 00 00 08 44 0C")))
        << fSlave.RelaySimLog().join('\n').toStdString();
    // Must be fatal, because the next line takes element 0.
    ASSERT_EQ(MainScan->FoundDevices().size(), 1);
    auto* dev = qobject_cast<IDevGlobalInfo*>(MainScan->FoundDevices()[0].data());
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(dev->DeviceName(), QStringLiteral("KV610-GHT"));

    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenFound(window));
    ASSERT_EQ(window->metaObject()->className(), QByteArray("TfrmKV610GHT"));
    // The title is completed after the window opens, so it is polled. Its 12441100 is the same
    // specification number the emulated relay shows in its status texts.
    EXPECT_TRUE(WaitFor(5000, [&] {
        return window->windowTitle().contains(QStringLiteral("1. KV610-GHT_12441100_Фидер 12_ПС Северная"));
    })) << window->windowTitle().toStdString();

    TfrmDevConfig* config = OpenConfig(window, "frmBNN1");
    ASSERT_NE(config, nullptr);
    auto* basic = config->findChild<TPnlFrame*>(QStringLiteral("frmConfigBasic"));
    ASSERT_NE(basic, nullptr);
    // Declared outside the lambda because the editor found while waiting is edited further down.
    TKVSpinEdit* ktt = nullptr;
    ASSERT_TRUE(WaitFor(5000, [&] {
        ktt = Editor(basic, QStringLiteral("UST_ToAI_KT_KttF1"));
        return ktt && ktt->Text() == QStringLiteral("200");
    }));
    // Six registers from 0x0040, that is 0x0040 to 0x0045. Both registers written by the save
    // below lie in this block, so one read brings them back.
    EXPECT_TRUE(fSlave.RelaySimRequests().contains(QStringLiteral("01 03 00 40 00 06 C4 1C")));
    // The log's current length is the index of the next request. Searching from here keeps the
    // read already made on opening from passing for the read-back after the save.
    qsizetype before = fSlave.RelaySimRequests().size();
    ktt->SetText(QStringLiteral("300"));
    basic->btnSave->Click();
    // Function 0x10 writes registers. The save first puts 0 in 0x0045, then 0x012C in 0x0040;
    // 0x012C is 300, so the ratio travels unscaled. Then come the re-read of the block and the
    // confirmation with function 0x67.
    const QStringList general{"01 10 00 45 00 01 02 00 00 A8 C5", "01 10 00 40 00 01 02 01 2C A8 DD",
                              "01 03 00 40 00 06 C4 1C", "01 67 02 FE FF 00 15 BA"};
    ASSERT_TRUE(WaitFor(5000, [&] { return SentInOrder(before, general); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    EXPECT_TRUE(WaitFor(5000, [&] { return ktt->Text() == QStringLiteral("300"); }));

    // The family's assignment read-back: the active group first, then input 1's own registers.
    auto* main = qobject_cast<TfrmDevMain*>(window);
    // The cast gives null for a window of another class, and DevInfo is needed for the assignment
    // calls, so both are checked before use.
    ASSERT_TRUE(main && main->DevInfo());
    IAppointment* appoint = main->DevInfo()->GetAppointment();
    ASSERT_NE(appoint, nullptr);
    before = fSlave.RelaySimRequests().size();
    bool global = false;
    // The call returns before the answer is in; the callback sets the flag, and the wait below
    // lets the exchange finish before the log is examined.
    appoint->GetGlobalDIAppoint([&] { global = true; });
    ASSERT_TRUE(WaitFor(5000, [&] { return global; }));
    // The window's own polls go on between the read-back's requests.
    EXPECT_TRUE(fSlave.RelaySimRequests().mid(before).contains(QStringLiteral("01 03 00 12 00 01 24 0F")));
    QStringList lines;
    // The list is copied into a QStringList inside the callback, so the check below does not
    // depend on how long List lives.
    appoint->GetDIAppoint(1, [&](std::uint8_t, TStringList* List) { lines = List->ToStringList(); });
    // Waiting for a non-empty list works even for an input without assignments, because that case
    // is reported as one line of text.
    ASSERT_TRUE(WaitFor(5000, [&] { return !lines.isEmpty(); }));
    // The mark still dates from before the global read, so the group request may come from either
    // call. Input 1's block is 0x22 = 34 registers from 0x4000.
    EXPECT_TRUE(SentInOrder(before, {QStringLiteral("01 03 00 12 00 01 24 0F"), QStringLiteral("01 03 40 00 00 22 D0 13")}))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    EXPECT_EQ(lines, QStringList{QStringLiteral("Нет назначений")});

    window->resize(760, 480);
    KeepGrab(window, QStringLiteral("kv610-ght-pty.png"));
    CloseWindow(window);
}

// The model's own configuration tabs from the emulated list: the group, the oscillograph start list and
// the breaker-resource settings, each filled from the model database.
TEST_F(KV610GHTProgram, TheGroupOscillographAndKRVTabsFromTheEmulatedList)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-GHT"));
    ASSERT_TRUE(window);
    TfrmDevConfig* config = OpenConfig(window, "frmBNN1");
    ASSERT_NE(config, nullptr);
    const auto show = [&](const QString& Caption) { ShowConfigTab(config, Caption); };
    show(QStringLiteral("Группа уставок"));
    auto* group = config->findChild<TPnlFrame*>(QStringLiteral("frmGroupSetting"));
    ASSERT_NE(group, nullptr);
    // The combo box is found by its register name, not its object name. Until it exists the loop
    // falls through to false and the wait goes on.
    ASSERT_TRUE(WaitFor(5000, [&] {
        for (TKVComboBox* c : group->findChildren<TKVComboBox*>())
            if (c->RegName() == QStringLiteral("UST_CGroup_GRP")) return c->Text() == QStringLiteral("Группа 1");
        return false;
    }));
    show(QStringLiteral("Конфиг. осциллографа"));
    auto* osc = config->findChild<TfrmFunctionLst*>(QStringLiteral("frmOscillConfLst"));
    ASSERT_NE(osc, nullptr);
    // The list fills after its tab is shown; reading item 0 is valid only once the count has been
    // reached.
    ASSERT_TRUE(WaitFor(5000, [&] { return osc->Count() == 17; }));
    EXPECT_EQ(osc->lst->Items()->Get(0), QStringLiteral("DI"));
    show(QStringLiteral("КРВ"));
    auto* krv = config->findChild<TPnlFrame*>(QStringLiteral("frmKRV"));
    ASSERT_NE(krv, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] {
        TKVSpinEdit* n = Editor(krv, QStringLiteral("UST_ToAI_KRV_Nonom"));
        return n && n->Text() == QStringLiteral("10000");
    }));
    window->resize(760, 480);
    KeepGrab(window, QStringLiteral("kv610-ght-frames-emul.png"));
    ShowTab(window->findChild<TfrmMainPgc*>(), window->findChild<TfrmMainPgc*>()->tsInfo);
    CloseWindow(window);
}

// Over the line: the group tab reads its two registers and saves "По DI", reads back and confirms; the
// KRV tab reads its seven.
TEST_F(KV610GHTProgram, TheGroupAndKRVTabsReadAndWriteTheRelay)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_GHT.db"), 1));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    TfrmDevConfig* config = OpenConfig(window, "frmBNN1");
    ASSERT_NE(config, nullptr);
    const auto show = [&](const QString& Caption) { ShowConfigTab(config, Caption); };
    // Taken before the tab is shown, because showing it is what sends the read.
    qsizetype before = fSlave.RelaySimRequests().size();
    show(QStringLiteral("Группа уставок"));
    auto* group = config->findChild<TPnlFrame*>(QStringLiteral("frmGroupSetting"));
    ASSERT_NE(group, nullptr);
    TKVComboBox* grp = nullptr;
    ASSERT_TRUE(WaitFor(5000, [&] {
        for (TKVComboBox* c : group->findChildren<TKVComboBox*>())
            if (c->RegName() == QStringLiteral("UST_CGroup_GRP")) grp = c;
        return grp && grp->Text() == QStringLiteral("Группа 1");
    }));
    // Two registers from 0x0049, so 0x0049 and 0x004A. The save below writes only the first of
    // them but reads both back.
    EXPECT_TRUE(SentInOrder(before, {QStringLiteral("01 03 00 49 00 02 15 DD")}))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    // The new mark leaves out the identical read sent when the tab opened; only a read after the
    // write counts as the read-back.
    before = fSlave.RelaySimRequests().size();
    grp->SetItemIndex(0);
    // The change handler is called by hand after the index is set, to stand for the user's choice,
    // so the frame learns of the edit before Save is clicked.
    grp->OnChange()(grp);
    group->btnSave->Click();
    ASSERT_TRUE(WaitFor(5000, [&] {
        // Item index 0 is written as the value 0 to register 0x0049. The frame is then read back
        // before the 0x67 confirmation is sent.
        return SentInOrder(before, {QStringLiteral("01 10 00 49 00 01 02 00 00 A8 09"),
                                    QStringLiteral("01 03 00 49 00 02 15 DD"), QStringLiteral("01 67 02 FE FF 00 15 BA")});
    })) << fSlave.RelaySimLog().mid(before).join('\n').toStdString();

    before = fSlave.RelaySimRequests().size();
    show(QStringLiteral("КРВ"));
    // Seven registers from 0x0054, ending at 0x005A.
    ASSERT_TRUE(WaitFor(5000, [&] { return SentInOrder(before, {QStringLiteral("01 03 00 54 00 07 45 D8")}); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    window->resize(760, 480);
    KeepGrab(window, QStringLiteral("kv610-ght-frames-pty.png"));
    CloseWindow(window);
}

namespace {

class KV610GHTSettingsTab : public KV610GHTProgram
{
protected:
    // Reads the first stage's overcurrent setting for one group; Group 2 gives
    // UST_GRP02_ToAI_DZMTZ1_IsrbMTZ. The zero before %1 is fixed, so Group must be a single digit.
    // A missing editor gives an empty string, which lets callers poll before the page is built.
    static QString Imtz(TfrmSettingsPage* Page, int Group)
    {
        TKVSpinEdit* e = Editor(Page, QStringLiteral("UST_GRP0%1_ToAI_DZMTZ1_IsrbMTZ").arg(Group));
        return e ? e->Text() : QString();
    }
};

} // namespace

// Checks the settings window without a line: the function list, the editors shown for the stage's
// mode, the switch to the second group and a logic page.
TEST_F(KV610GHTSettingsTab, TheEmulatedRelayShowsTheFirstDistanceOvercurrentStageOfBothGroups)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-GHT"));
    ASSERT_TRUE(window);
    window->resize(900, 600);
    TfrmDevSettings* settings = OpenSettings(window);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->frmLstPage->lst->Items()->Count(), 14);
    EXPECT_EQ(settings->frmLstPage->lst->Items()->Get(0), QStringLiteral("ДЗ/МТЗ"));
    TfrmSettingsPage* page = Page(settings, 0);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return Imtz(page, 1) == QStringLiteral("5.00"); })) << Imtz(page, 1).toStdString();
    // Mode "МТЗ": the distance editors hidden.
    for (TKVComboBox* c : page->findChildren<TKVComboBox*>())
        if (c->RegName() == QStringLiteral("UST_GRP01_ToAI_DZMTZ1_Mode")) EXPECT_EQ(c->Text(), QStringLiteral("МТЗ"));
    // The hidden editor must still exist. Checking for null first separates an editor that is
    // hidden from one that was never made, and protects the calls below.
    ASSERT_NE(Editor(page, QStringLiteral("UST_GRP01_ToAI_DZMTZ1_Zy")), nullptr);
    EXPECT_FALSE(Editor(page, QStringLiteral("UST_GRP01_ToAI_DZMTZ1_Zy"))->isVisible());
    EXPECT_TRUE(Editor(page, QStringLiteral("UST_GRP01_ToAI_DZMTZ1_IsrbMTZ"))->isVisible());
    KeepGrab(window, QStringLiteral("kv610-ght-settings-emul.png"));
    // Buttons count from 0 while groups count from 1, so Button(1) selects group 2. The page stays
    // the same object and its editors then answer to GRP02 names.
    settings->GroupBtn->Button(1)->Click();
    EXPECT_TRUE(WaitFor(5000, [&] { return Imtz(page, 2) == QStringLiteral("10.00"); })) << Imtz(page, 2).toStdString();
    // The DF function's logic page: the stage's logic shown.
    settings->frmLstPage->SetSelectIndex(12);
    auto* df = Page(settings, 12);
    ASSERT_NE(df, nullptr);
    EXPECT_TRUE(WaitFor(5000, [&] {
        for (TKVComboBox* c : df->findChildren<TKVComboBox*>())
            if (c->RegName() == QStringLiteral("UST_GRP02_DF1_MODE")) return c->Text() == QStringLiteral("И");
        return false;
    }));
    KeepGrab(window, QStringLiteral("kv610-ght-settings-df-emul.png"));
    CloseWindow(window);
}

// Changes one setting of group 1 over the line, then switches to group 2 to see that group's own
// registers read.
TEST_F(KV610GHTSettingsTab, TheFirstStagesCurrentIsWrittenOverTheLine)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_GHT.db"), 1));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    window->resize(900, 600);
    TfrmDevSettings* settings = OpenSettings(window);
    ASSERT_NE(settings, nullptr);
    TfrmSettingsPage* page = Page(settings, 0);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return Imtz(page, 1) == QStringLiteral("5.00"); })) << Imtz(page, 1).toStdString();
    // 0x11 = 17 registers from 0x1000, the block of this stage in group 1.
    EXPECT_TRUE(fSlave.RelaySimRequests().contains(QStringLiteral("01 03 10 00 00 11 81 06")));
    const qsizetype before = fSlave.RelaySimRequests().size();
    Editor(page, QStringLiteral("UST_GRP01_ToAI_DZMTZ1_IsrbMTZ"))->SetText(QStringLiteral("6.00"));
    page->btnSave->Click();
    // The current is sent in hundredths: 6.00 becomes 600 = 0x0258, written to 0x1002, the third
    // register of the block. The whole block is then read back and the change confirmed.
    const QStringList expected{"01 10 10 02 00 01 02 02 58 B6 E9", "01 03 10 00 00 11 81 06", "01 67 02 FE FF 00 15 BA"};
    ASSERT_TRUE(WaitFor(5000, [&] { return SentInOrder(before, expected); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    EXPECT_TRUE(WaitFor(5000, [&] { return Imtz(page, 1) == QStringLiteral("6.00"); }));
    KeepGrab(window, QStringLiteral("kv610-ght-settings-pty.png"));
    settings->GroupBtn->Button(1)->Click();
    // The same 17 registers for group 2 start at 0x2000, so the two groups' blocks lie 0x1000
    // apart.
    EXPECT_TRUE(WaitFor(5000, [&] { return fSlave.RelaySimRequests().contains(QStringLiteral("01 03 20 00 00 11 8E 06")); }));
    CloseWindow(window);
}

// Every configuration tab of the emulated relay opens with its editors showing the model database's
// values; the relay, input and LED lists hold the model's 40, 44 and 14 channels; the bypass tab draws its
// scheme.
TEST_F(KV610GHTProgram, EveryConfigurationTabOfTheEmulatedRelayShowsItsValues)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-GHT"));
    ASSERT_TRUE(window);
    window->resize(1100, 700);
    TfrmDevConfig* config = OpenConfig(window, "frmBNN1");
    ASSERT_NE(config, nullptr);
    QMap<QString, int> lists;
    // Walks the tabs and fills lists, so it has to run before the counts below. A tab absent from
    // the map gives 0 there and fails the comparison.
    EXPECT_EQ(TabsWithoutValues(config, lists), QStringList());
    EXPECT_EQ(lists.value(QStringLiteral("Выходы KL")), 40);
    EXPECT_EQ(lists.value(QStringLiteral("Входы DI")), 44);
    EXPECT_EQ(lists.value(QStringLiteral("Светодиоды VD")), 14);
    // Every item of every list shows its own page's values.
    for (const QString& tab : {QStringLiteral("Выходы KL"), QStringLiteral("Входы DI"), QStringLiteral("Светодиоды VD"),
                               QStringLiteral("Журнал аварий"), QStringLiteral("Журнал событий"),
                               QStringLiteral("Конфиг. осциллографа"), QStringLiteral("Пользовательские имена")}) {
        TlstFrame* list = nullptr;
        // The list frame comes back through the last argument and is used below for its count,
        // hence the null check that follows.
        EXPECT_EQ(ListItemsWithoutValues(config, tab, &list), QStringList());
        ASSERT_NE(list, nullptr) << tab.toStdString();
        // Keeps pictures of the long lists only. Of the counts checked in this test, 40 and 44
        // pass the limit, while 14 and 17 do not.
        if (list->Count() > 20)
            KeepGrab(window, QStringLiteral("kv610-ght-%1-emul.png").arg(config->pgc->ActivePage()->objectName()));
    }
    // The first distance/overcurrent stage's user name, the one the model database fills.
    ShowConfigTab(config, QStringLiteral("Пользовательские имена"));
    auto* names = config->findChild<TfrmFunctionLst*>(QStringLiteral("frmCustomNameLst"));
    ASSERT_NE(names, nullptr);
    ASSERT_EQ(names->Count(), 17);
    // Rows count from 0, so this is the fourth name.
    names->SetSelectIndex(3);
    // Only a visible edit counts, so one belonging to an item that is not selected cannot satisfy
    // the wait.
    EXPECT_TRUE(WaitFor(3000, [&] {
        for (TKVEdit* e : names->findChildren<TKVEdit*>())
            if (e->isVisible() && e->RegName() == QStringLiteral("UseNameAlg_DZMTZ1")) return e->Text() == QStringLiteral("Ввод 1");
        return false;
    }));
    ShowConfigTab(config, QStringLiteral("Управление ОР"));
    auto* frame = config->findChild<TPnlFrame*>(QStringLiteral("frmConfigOR"));
    ASSERT_NE(frame, nullptr);
    auto* scheme = frame->findChild<TQBPanel*>(QStringLiteral("pnlShem"));
    ASSERT_NE(scheme, nullptr);
    // Grabbing renders the widget at once, so its image is painted before the pixel is read; the
    // returned picture itself is not needed.
    scheme->grab();
    // qGray runs from 0 for black to 255 for white, so a value under 100 means a dark stroke of
    // the scheme and not a light background.
    EXPECT_LT(qGray(scheme->Image().pixel(580, 120)), 100);
    KeepGrab(window, QStringLiteral("kv610-ght-or-emul.png"));
    ShowTab(window->findChild<TfrmMainPgc*>(), window->findChild<TfrmMainPgc*>()->tsInfo);
    CloseWindow(window);
}

// Over the line: every configuration tab reads the relay and shows its values; the bypass tab reads its six
// registers and saves a changed mode bit with one write of the mode register, the confirmation and the re-read.
TEST_F(KV610GHTProgram, EveryConfigurationTabReadsTheRelayAndTheBypassTabWritesItsModes)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_GHT.db"), 1));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    window->resize(1100, 700);
    TfrmDevConfig* config = OpenConfig(window, "frmBNN1");
    ASSERT_NE(config, nullptr);
    QMap<QString, int> lists;
    EXPECT_EQ(TabsWithoutValues(config, lists), QStringList());

    qsizetype before = fSlave.RelaySimRequests().size();
    ShowConfigTab(config, QStringLiteral("Управление ОР"));
    auto* frame = config->findChild<TPnlFrame*>(QStringLiteral("frmConfigOR"));
    ASSERT_NE(frame, nullptr);
    // The walk over all tabs has already opened this one, so a new read is asked for explicitly to
    // get a request after the mark.
    frame->KVUpdate();
    ASSERT_TRUE(WaitFor(5000, [&] { return SentInOrder(before, {QStringLiteral("01 03 00 6C 00 06 05 D5")}); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    TKVComboBox* bit = nullptr;
    // Several boxes can share the mode register, each standing for one bit, so the register name
    // alone is not enough and the bit number is compared too.
    for (TKVComboBox* c : frame->findChildren<TKVComboBox*>())
        if (c->RegName() == QStringLiteral("UST_RzedObx_Modes") && c->BitNumber() == 2) bit = c;
    ASSERT_NE(bit, nullptr);
    // Waiting for index 0 gives a known start, so that setting index 1 is a real change.
    ASSERT_TRUE(WaitFor(5000, [&] { return bit->ItemIndex() == 0; }));
    before = fSlave.RelaySimRequests().size();
    bit->SetItemIndex(1);
    bit->OnChange()(bit);
    frame->btnSave->Click();
    ASSERT_TRUE(WaitFor(5000, [&] {
        // The data bytes are 04 00: bit 2 gives 1 << 2 = 4, and it lands in the byte sent first,
        // the high half of the register. Unlike the group tab, this save confirms before it reads
        // back.
        return SentInOrder(before, {QStringLiteral("01 10 00 6C 00 01 02 04 00 AD FC"), QStringLiteral("01 67 02 FE FF 00 15 BA"),
                                    QStringLiteral("01 03 00 6C 00 06 05 D5")});
    })) << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    // Writes are counted by address alone, whatever their value, so a second write of the mode
    // register with other data would also be noticed.
    int modeWrites = 0;
    for (const QString& r : fSlave.RelaySimRequests().mid(before))
        if (r.startsWith(QStringLiteral("01 10 00 6C"))) ++modeWrites;
    EXPECT_EQ(modeWrites, 1);
    EXPECT_TRUE(WaitFor(5000, [&] { return bit->ItemIndex() == 1; }));
    KeepGrab(window, QStringLiteral("kv610-ght-or-pty.png"));
    CloseWindow(window);
}
