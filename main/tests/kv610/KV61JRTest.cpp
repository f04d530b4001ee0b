// The KV61-JR package in the program: opened from the emulated-device list with its configuration tabs
// and the first distance stage of group 1, and found by the scan over the relay simulator, its settings
// of groups 1 and 4 and its setting-group page read from and written to the relay.

#include "KV610PackagesFixture.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "KV610/KV610Forms/Units/uGroupSettingsBtn.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/uLstFrame.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "KV610/KV610Forms/Units/ufrmDevConfig.h"
#include "KV610/KV610Forms/Units/ufrmDevSettings.h"
#include "KV610/KV610Forms/Units/ufrmFunctionLst.h"
#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "KV610/KV610Forms/Units/ufrmSettingsPage.h"
#include "KV610/KV610Forms/ufrmDevMain.h"
#include "StdCtrlsExt.h"
#include "TKVComboBox.h"
#include "TKVEdit.h"
#include "TKVSpinEdit.h"
#include "TStrings.h"
#include "uFrmPage.h"
#include "uFrmPageControl.h"
#include "uKVDevInfo.h"
#include "uScan.h"

using namespace scantest;

namespace {

// Checks the device window's configuration and settings pages, first on emulated data and then
// over the relay simulator. Editors are found by register name and polled, because pages and
// values appear some time after a tab is opened. The emulated tests compare captions, item counts
// and values with fixed lists. The line test changes a value, saves it, and compares the frames
// sent after a mark with the expected write, re-read and confirmation.
class KV61JRProgram : public KV610PackagesFixture
{
protected:
    // The first stage's current of group G as shown, once its editor is laid out under the mode.
    static QString Isrb(TfrmSettingsPage* Page, int G)
    {
        // The zero before the number is part of the pattern, so G is a single digit: 4 gives
        // UST_GRP04_ToAI_OZ1_Isrb.
        auto* e = Editor<TKVSpinEdit>(Page, QStringLiteral("UST_GRP0%1_ToAI_OZ1_Isrb").arg(G));
        // isVisibleTo asks whether the editor would show if the page did, so a page that is itself
        // hidden does not matter, but an editor hidden within it does. An absent or hidden editor
        // gives an empty text, which matches no expected value and keeps a poll going.
        return e && e->isVisibleTo(Page) ? e->Text() : QString();
    }
};

} // namespace

TEST_F(KV61JRProgram, OpensFromTheEmulatedListWithItsConfigurationTabsAndTheFirstDistanceStage)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61-JR"));
    ASSERT_TRUE(window);
    // The class is compared by its meta-object name, which needs no declaration of the form here.
    EXPECT_EQ(window->metaObject()->className(), QByteArray("TfrmKV61JR"));
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("KV61-JR - (Эмуляция)"))) << window->windowTitle().toStdString();
    // The status texts arrive after the window does, so they are polled before anything else is
    // opened.
    ASSERT_TRUE(WaitFor(5000, [&] { return StatusTexts(window).contains(QStringLiteral("Версия ПО CPU: 1.04")); }))
        << StatusTexts(window).toStdString();
    window->resize(900, 600);

    TfrmDevConfig* config = OpenConfig(window, "frmBNN1");
    ASSERT_NE(config, nullptr);
    QStringList tabs;
    // One comparison of the whole list covers the number, the order and the wording of the tabs; a
    // tab added, moved or renamed has to be changed here too.
    for (int i = 0; i < config->pgc->PageCount(); ++i) tabs << config->pgc->Pages(i)->Caption();
    EXPECT_EQ(tabs, QStringList({"Общие настройки", "Выходы KL", "Входы DI", "Светодиоды VD", "Управление ВВ",
                                 "Группа уставок", "Квитирование", "Журнал аварий", "Журнал событий",
                                 "Конфиг. осциллографа", "НЦЭВО", "БНН", "Меню дежурного оператора",
                                 "Пользовательские имена"}));
    auto* basic = config->findChild<TPnlFrame*>(QStringLiteral("frmConfigBasic"));
    ASSERT_NE(basic, nullptr);
    // The editor is looked up anew in each poll, as it may not have been created when the tab is
    // first shown.
    EXPECT_TRUE(WaitFor(5000, [&] {
        auto* ktt = Editor<TKVSpinEdit>(basic, QStringLiteral("UST_ToAI_KT_KTT"));
        return ktt && ktt->Text() == QStringLiteral("200");
    }));
    ShowConfigTab(config, QStringLiteral("НЦЭВО"));
    auto* ncv = config->findChild<TPnlFrame*>(QStringLiteral("frmConfigNTZVOV"));
    ASSERT_NE(ncv, nullptr);
    // Just the editor's presence is checked here, not its value.
    EXPECT_TRUE(WaitFor(3000, [&] { return Editor<TKVSpinEdit>(ncv, QStringLiteral("UST_NCV_Tsr")) != nullptr; }));

    TfrmDevSettings* settings = OpenSettings(window);
    ASSERT_NE(settings, nullptr);
    // Item 0 of the list and page 0 opened below belong together; if the items were reordered, the
    // register names used next would no longer be on that page.
    EXPECT_EQ(settings->frmLstPage->lst->Items()->Get(0), QStringLiteral("ОЗ"));
    TfrmSettingsPage* oz = Page(settings, 0);
    ASSERT_NE(oz, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return Isrb(oz, 1) == QStringLiteral("5.00"); })) << Isrb(oz, 1).toStdString();
    // Read without a further wait: the stage's current is already visible, and its visibility
    // depends on this mode.
    auto* mode = Editor<TKVComboBox>(oz, QStringLiteral("UST_GRP01_ToAI_OZ1_Mode"));
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->Text(), QStringLiteral("МТЗ"));
    KeepGrab(window, QStringLiteral("kv61-jr-emul.png"));
    ShowTab(window->findChild<TfrmMainPgc*>(), window->findChild<TfrmMainPgc*>()->tsInfo);
    CloseWindow(window);
}

// The list tabs from the emulated list, each filled from the model's tables over the shipped database:
// item counts (the oscillograph's sixteenth item with firmware 1.04), first and last captions, and the
// inputs, LEDs and relays by number.
TEST_F(KV61JRProgram, TheListTabsFromTheEmulatedListHoldTheModelsItems)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61-JR"));
    ASSERT_TRUE(window);
    // The version has to be known before the lists are counted, since the sixteen oscillograph
    // items below hold for this firmware.
    ASSERT_TRUE(WaitFor(5000, [&] { return StatusTexts(window).contains(QStringLiteral("Версия ПО CPU: 1.04")); }));
    window->resize(900, 600);
    TfrmDevConfig* config = OpenConfig(window, "frmBNN1");
    ASSERT_NE(config, nullptr);
    // One row per tab: its caption, the list frame's object name, the item count and the first and
    // last items. The relays stay in the last row, because the picture and the assignment dialog
    // after the loop use the tab left open by it.
    const struct
    {
        const char* Tab;
        const char* Frame;
        int Count;
        const char* First;
        const char* Last;
    } lists[] = {
        {"Конфиг. осциллографа", "frmOscillConfLst", 16, "DI", "ТУ"},
        {"Журнал событий", "frmLogEventLst", 17, "DI", "ВВ"},
        {"Журнал аварий", "frmLogAlarm", 12, "ОЗ", "ЧАПВ"},
        {"Пользовательские имена", "frmCustomNameLst", 14, "М. установки", "ЧАПВ"},
        {"Входы DI", "frmDI", 44, "DI1", "DI44"},
        {"Светодиоды VD", "frmVD", 16, "VD1", "VD16"},
        {"Выходы KL", "frmKL", 40, "KL1", "KL40"},
    };
    for (const auto& l : lists) {
        // Names the tab in a failure message, since the same assertions run for every row. A
        // failed ASSERT ends the whole test, not just the row.
        SCOPED_TRACE(l.Tab);
        ShowConfigTab(config, QString::fromUtf8(l.Tab));
        auto* list = config->findChild<TlstFrame*>(QString::fromLatin1(l.Frame));
        ASSERT_NE(list, nullptr);
        // The count is waited for first, so that the index Count - 1 used below exists: with 16
        // items the last is item 15.
        ASSERT_TRUE(WaitFor(5000, [&] { return list->Count() == l.Count; })) << list->Count();
        EXPECT_EQ(list->lst->Items()->Get(0), QString::fromUtf8(l.First));
        EXPECT_EQ(list->lst->Items()->Get(l.Count - 1), QString::fromUtf8(l.Last));
        // Every item shows its editors with the database's values (the names: text editors, most blank).
        for (int item = 0; item < list->Count(); ++item) {
            list->SetSelectIndex(item);
            // One suitable editor is enough for an item to pass.
            EXPECT_TRUE(WaitFor(3000, [&] {
                // A combo box counts when it is visible, bound to a register and has a selected
                // entry; index -1 would mean that no value has been chosen in it.
                for (TKVComboBox* c : list->findChildren<TKVComboBox*>())
                    if (c->isVisible() && !c->RegName().isEmpty() && c->ItemIndex() >= 0) return true;
                // A text editor counts even when blank, because an empty name is a valid value.
                for (TKVEdit* e : list->findChildren<TKVEdit*>())
                    if (e->isVisible() && !e->RegName().isEmpty()) return true;
                return false;
            })) << list->lst->Items()->Get(item).toStdString();
        }
        // Back to the first item. For the last row this selects KL1, the relay whose dialog is
        // opened and whose title is checked below.
        list->SetSelectIndex(0);
    }
    // The condition never comes true, so this is a plain half-second pause before the picture.
    WaitFor(500, [] { return false; });
    KeepGrab(window, QStringLiteral("kv61-jr-kl-emul.png"));
    // The first relay's assignment dialog: its title and the model's seventeen items over its masks, the
    // MTZ and frequency stages among them.
    auto* assign = config->findChild<TButton*>(QStringLiteral("btnKLSettings"));
    ASSERT_NE(assign, nullptr);
    QString title;
    QStringList items;
    // Set up before the click, because title and items are compared as soon as Click returns: by
    // then the dialog must have been opened, read and closed. The handler closes it itself,
    // otherwise the click would stay waiting.
    WhenModal<TForm>([&](TForm* Dialog) {
        title = Dialog->Caption();
        // Without the list the strings stay empty and the count of 17 below fails, rather than
        // this handler dereferencing null.
        if (auto* l = Dialog->findChild<TfrmFunctionLst*>())
            for (int i = 0; i < l->Count(); ++i) items << l->lst->Items()->Get(i);
        KeepGrab(Dialog, QStringLiteral("kv61-jr-kl-function-emul.png"));
        Dialog->Close();
    });
    assign->Click();
    EXPECT_EQ(title, QStringLiteral("Назначение на физ. реле KL1"));
    EXPECT_EQ(items.size(), 17) << items.join(u'|').toStdString();
    // value() gives an empty string for an index out of range, so a list that is too short fails
    // these comparisons without a crash.
    EXPECT_EQ(items.value(0), QStringLiteral("ОЗ"));
    EXPECT_EQ(items.value(4), QStringLiteral("МТЗ"));
    EXPECT_EQ(items.value(5), QStringLiteral("ЗЧ"));
    EXPECT_EQ(items.value(15), QStringLiteral("DI"));
    ShowConfigTab(config, QStringLiteral("Конфиг. осциллографа"));
    KeepGrab(window, QStringLiteral("kv61-jr-lists-emul.png"));
    ShowTab(window->findChild<TfrmMainPgc*>(), window->findChild<TfrmMainPgc*>()->tsInfo);
    CloseWindow(window);
}

// Over the line: the first distance stage's current written, re-read and confirmed, group 4 read; the
// setting group chosen by inputs written, re-read and confirmed.
TEST_F(KV61JRProgram, TheScanFindsTheRelayAndItsSettingsAndGroupAreWritten)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV61_JR.db"), 1));
    QPointer<QWidget> window = OpenOverTheLine();
    ASSERT_TRUE(window) << fSlave.RelaySimLog().join('\n').toStdString();
    // Index 0 needs a found device; the test has already stopped above if no window opened.
    auto* dev = qobject_cast<IDevGlobalInfo*>(MainScan->FoundDevices()[0].data());
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(dev->DeviceName(), QStringLiteral("KV61-JR"));
    ASSERT_EQ(window->metaObject()->className(), QByteArray("TfrmKV61JR"));
    window->resize(900, 600);

    TfrmDevSettings* settings = OpenSettings(window);
    ASSERT_NE(settings, nullptr);
    TfrmSettingsPage* oz = Page(settings, 0);
    ASSERT_NE(oz, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return Isrb(oz, 1) == QStringLiteral("5.00"); })) << Isrb(oz, 1).toStdString();
    // Function 03 for 0x10 = 16 registers from 0x1000, the block of group 1.
    EXPECT_TRUE(fSlave.RelaySimRequests().contains(QStringLiteral("01 03 10 00 00 10 40 C6")));
    // Marked after the first read. The re-read expected after the save is the very same frame, so
    // without the mark the earlier one could be taken for it.
    qsizetype before = fSlave.RelaySimRequests().size();
    Editor<TKVSpinEdit>(oz, QStringLiteral("UST_GRP01_ToAI_OZ1_Isrb"))->SetText(QStringLiteral("6.00"));
    oz->btnSave->Click();
    // The write (function 0x10) puts one register, 0x0258 = 600, at 0x1006: the 6.00 typed above
    // in hundredths. The read that follows covers that register, and the third frame is the
    // confirmation.
    const QStringList saved{"01 10 10 06 00 01 02 02 58 B7 6D", "01 03 10 00 00 10 40 C6", "01 67 02 FE FF 00 15 BA"};
    ASSERT_TRUE(WaitFor(5000, [&] { return SentInOrder(before, saved); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    EXPECT_TRUE(WaitFor(5000, [&] { return Isrb(oz, 1) == QStringLiteral("6.00"); }));
    // The buttons count from 0, so button 3 is group 4. Its block is read from 0x4000, where group
    // 1 has 0x1000.
    settings->GroupBtn->Button(3)->Click();
    EXPECT_TRUE(WaitFor(5000, [&] { return fSlave.RelaySimRequests().contains(QStringLiteral("01 03 40 00 00 10 51 C6")); }));
    EXPECT_TRUE(WaitFor(5000, [&] { return Isrb(oz, 4) == QStringLiteral("10.00"); })) << Isrb(oz, 4).toStdString();
    KeepGrab(window, QStringLiteral("kv61-jr-pty.png"));

    TfrmDevConfig* config = OpenConfig(window, "frmBNN1");
    ASSERT_NE(config, nullptr);
    // Marked before the tab is shown, as showing it is what causes the read checked below.
    before = fSlave.RelaySimRequests().size();
    ShowConfigTab(config, QStringLiteral("Группа уставок"));
    auto* group = config->findChild<TPnlFrame*>(QStringLiteral("frmGroupSetting"));
    ASSERT_NE(group, nullptr);
    // Filled in by the polling lambda and used after it, so the wait has to be an ASSERT: on a
    // timeout the pointer could still be null.
    TKVComboBox* grp = nullptr;
    ASSERT_TRUE(WaitFor(5000, [&] {
        grp = Editor<TKVComboBox>(group, QStringLiteral("UST_CGroup_GRP"));
        return grp && grp->Text() == QStringLiteral("Группа 1");
    }));
    EXPECT_TRUE(SentInOrder(before, {QStringLiteral("01 03 00 4C 00 03 C4 1C")}))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    before = fSlave.RelaySimRequests().size();
    // The change handler is then called by hand with the combo box as its sender, so the edit is
    // reported whether or not setting the index does so.
    grp->SetItemIndex(0);
    grp->OnChange()(grp);
    group->btnSave->Click();
    // Item 0 is written as the value 0 to the single register 0x004C, while the re-read takes
    // three registers from the same address, as on opening the tab.
    ASSERT_TRUE(WaitFor(5000, [&] {
        return SentInOrder(before, {QStringLiteral("01 10 00 4C 00 01 02 00 00 A8 5C"),
                                    QStringLiteral("01 03 00 4C 00 03 C4 1C"), QStringLiteral("01 67 02 FE FF 00 15 BA")});
    })) << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    CloseWindow(window);
}
