// The protection settings window of the test model in emulation: stage tabs and data modules per group
// and stage, register names by mask, the stage and group copy with its questions, the group strip, the
// page list's selection protocol and the stored choices.
#include "KV610Model.h"

#include "Buttons.h"
#include "Classes.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "KV610/KV610Forms/Units/uGroupSettingsBtn.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "KV610/KV610Forms/Units/ufrmDevSettings.h"
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "KV610/KV610Forms/Units/ufrmSettingsPage.h"
#include "KV610TestSettings.h"
#include "MessageBoxService.h"
#include "ModbusTestSlave.h"
#include "ScrollBox.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TDataSet.h"
#include "TFDConnection.h"
#include "TKVSpinEdit.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TestImages.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uJumpAllow.h"
#include "uKVPassword.h"
#include "uMBLetters.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>

namespace {

// Answers the save question with a result and the password dialog with a text.
struct TModalDriver
{
    // The timer keeps firing inside a dialog's own event loop, so a dialog opened by a blocking
    // click is answered before that click returns. The connection ends with fTimer, so the
    // captured this cannot outlive the driver.
    TModalDriver()
    {
        fTimer.setInterval(5);
        QObject::connect(&fTimer, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            // A dialog is answered only if its answer is set. With JumpResult 0 or an empty
            // PasswordText it stays open, and the call that opened it keeps waiting.
            if (auto* j = qobject_cast<TfrmJumpAllow*>(w); j && JumpResult) {
                ++Jumps;
                j->SetModalResult(JumpResult);
            } else if (auto* p = qobject_cast<TfrmPassword*>(w); p && !PasswordText.isEmpty()) {
                ++Passwords;
                p->edtPassword->SetText(PasswordText);
                p->btnOk->Click();
            }
        });
        fTimer.start();
    }
    int JumpResult = 0, Jumps = 0, Passwords = 0;
    QString PasswordText;
    QTimer fTimer;
};

// Lets a test supply the masks directly, so name building can be checked without a device or a
// model.
class TMaskChanel : public TfrmSettingsChanel
{
public:
    QStringList Masks;
    QStringList ChanelRegMaskAr() override { return Masks; }
};

// A settings window of four groups over a model copy that has groups 3 and 4.
class TFourGroupSettings : public TfrmKV610Test_Settings
{
public:
    // With four groups the target "все" is number 5, one above the last group.
    int GetGroupCount() override { return 4; }
};

// A page that always has unsaved changes and counts how the list drives it.
class TChangedPage : public TfrmPage
{
public:
    // Set by default, so leaving the page raises the save question; a test clears it to move
    // without one.
    bool Changed = true;
    int Activations = 0;
    bool IsChange() override { return Changed; }
    void KVActive() override
    {
        ++Activations;
        TfrmPage::KVActive();
    }
};

// Counts both steps of a selection and passes them on, so the list behaves as usual. A refused
// change shows as a Changing without a Change.
class TCountingList : public TfrmLstPage
{
public:
    int Changing = 0, Change = 0;
    void ItemChanging(TfrmLstPage* Sender, int ItemIndex, bool& AllowChange) override
    {
        ++Changing;
        TfrmLstPage::ItemChanging(Sender, ItemIndex, AllowChange);
    }
    void ItemChange(TfrmLstPage* Sender, int ItemIndex) override
    {
        ++Change;
        TfrmLstPage::ItemChange(Sender, ItemIndex);
    }
};

class KV610Settings : public KV610Model
{
protected:
    // Tests that alter the model database do so before this call. The strings added here supply
    // the list captions "МТЗ" and "ЗНЗ".
    void StartSettingsModel()
    {
        InstallForms();
        Run(Forms(), "INSERT INTO LanguageStrings (id, Ru, En, Ua) VALUES (5001, 'МТЗ', 'OC', 'МСЗ'), "
                     "(5002, 'ЗНЗ', 'EF', 'ЗНЗ')");
        StartModel();
    }
    std::unique_ptr<TKV610_RootInfo> Device()
    {
        // Works in emulation, so no connection is attached. The caller declares the result before
        // its windows and owners, which are then destroyed while the device still exists.
        auto info = std::make_unique<TKV610Test_RootInfo>();
        info->SetKV610_ModBusMap(fMap.get());
        info->CreateAppointment();
        info->InitKV610_ModBusMap();
        info->SetEmul(true);
        info->SetAdres(0);
        info->CreateKVPasword();
        return info;
    }
    static bool Idle(TKV610_RootInfo& Info)
    {
        // Writes are queued, so a test waits here before it looks at stored values. False means
        // that transactions were still pending after five seconds.
        return ProcessEventsUntil([&] { return Info.Client->CountPendingTransactions() == 0; }, 5000);
    }
    QByteArray EmulBytes(const QString& Name)
    {
        // Reads the emulated relay's stored value, not the copy held by a letter, so it shows what
        // a write really delivered. A register without a row gives an empty array.
        std::unique_ptr<TDataSet> rows;
        fMap->DBCon->ExecSQL("SELECT EmulData FROM RegData WHERE RegName = ?", {Name}, rows);
        if (!rows || rows->IsEmpty()) return {};
        rows->First();
        return rows->Fields(0)->Value().toByteArray();
    }
    // An overcurrent channel with its page, bound to group 1 and activated. Only a component owner frees
    // a control: with a plain QObject as owner the channel and its page would outlive the test.
    TfrmKV610TestMTZ_SettingsChanel* Mtz(TComponent* Owner, TKV610_RootInfo& Info, int Groups = 2)
    {
        auto* chanel = new TfrmKV610TestMTZ_SettingsChanel(Owner);
        auto* page = new TfrmKV610TestMTZ_SettingsPage(Owner);
        // The page is initialised and attached before a group is chosen, because choosing the
        // group binds the page to a data module. Indices count from 0, so 0 is group 1.
        page->Init(&Info);
        chanel->InitChanel(&Info, Groups);
        chanel->SetfrmPage(page);
        chanel->SetPageIndex(0);
        chanel->KVActive();
        return chanel;
    }
    static TfrmSettingsPage* PageOf(TfrmSettingsChanel* Chanel)
    {
        return qobject_cast<TfrmSettingsPage*>(Chanel->frmPage());
    }
    static QStringList Items(TComboBox* Cbb) { return Cbb->Items()->ToStringList(); }
};

} // namespace

TEST(KV610SettingsMasks, GroupWithTwoDigitsThenStage)
{
    struct Case
    {
        const char* mask;
        int group, stage; // from 1
        const char* name;
    };
    // "!" becomes the group in two digits and "%" the plain stage number, while the rest, a "[0]"
    // suffix included, stays. Group 1 and stage 2 turn "UST_GRP!_ToAI_MTZ%_Mode[0]" into
    // "UST_GRP01_ToAI_MTZ2_Mode[0]".
    const Case cases[] = {
        {"UST_GRP!_ToAI_OZ%_Mode", 1, 1, "UST_GRP01_ToAI_OZ1_Mode"},
        {"UST_GRP!_ToAI_OZ%_Mode", 16, 8, "UST_GRP16_ToAI_OZ8_Mode"},
        {"UST_GRP!_ToAI_MTZ%_Mode[0]", 1, 2, "UST_GRP01_ToAI_MTZ2_Mode[0]"},
    };
    for (const Case& c : cases) {
        TMaskChanel chanel;
        chanel.Masks = {QString::fromLatin1(c.mask)};
        Tdm dm;
        // The cases count from 1 and the module from 0: group 16, stage 8 is GroupIndex 15,
        // IndexInList 7.
        dm.GroupIndex = c.group - 1;
        dm.IndexInList = c.stage - 1;
        chanel.InitDMInfo(&dm);
        EXPECT_EQ(dm.DBAutoFill->RegNameList()->ToStringList(), QStringList{QString::fromLatin1(c.name)})
            << c.mask;
    }
}

TEST_F(KV610Settings, StageTabsAndOneFilledModulePerGroupAndStageBoundToTheCurrentGroup)
{
    StartSettingsModel();
    const auto info = Device();
    TComponent owner;
    auto* chanel = Mtz(&owner, *info);

    ASSERT_EQ(chanel->pgc->PageCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(chanel->pgc->Pages(i)->Name(), QStringLiteral("Sheet_%1").arg(i));
        EXPECT_EQ(chanel->pgc->Pages(i)->Caption(), QStringLiteral("Ступень %1").arg(i + 1));
    }
    ASSERT_EQ(chanel->DictionaryList.size(), 2);
    for (int g = 0; g < 2; ++g)
        for (int k = 0; k < 2; ++k) {
            // DMOf takes group, then stage, both from 0, and the module's name repeats them:
            // DM_1_0 is group 2, stage 1, with registers named UST_GRP02_MTZ1_.
            Tdm* dm = chanel->DMOf(g, k);
            ASSERT_NE(dm, nullptr);
            EXPECT_EQ(dm->Name(), QStringLiteral("DM_%1_%2").arg(g).arg(k));
            EXPECT_EQ(dm->GroupIndex, g);
            EXPECT_EQ(dm->IndexInList, k);
            EXPECT_EQ(dm->DBAutoFill->ChanelID(), k);
            ASSERT_EQ(dm->DBLetter->Regs()->Count(), 2);
            EXPECT_NE(
                dm->DBLetter->Regs()->GetItemByName(
                    QStringLiteral("UST_GRP%1_MTZ%2_Mode").arg(g + 1, 2, 10, QLatin1Char('0')).arg(k + 1)),
                nullptr);
        }
    TfrmSettingsPage* page = PageOf(chanel);
    EXPECT_EQ(page->DM(), chanel->DMOf(0, 0));
    EXPECT_EQ(page->Parent(), chanel->pgc->Pages(0));
    // Item n stands for number n + 1, so "все" at item 2 gives 3, one above the last group or
    // stage.
    EXPECT_EQ(Items(page->cbbCopyGroup), QStringList({"1", "2", "все"}));
    EXPECT_EQ(Items(page->cbbCopyChanel), QStringList({"1", "2", "все"}));

    // Changing the group keeps the stage, and changing the tab below keeps the group: the page
    // goes from (0, 0) to (1, 0) to (1, 1).
    chanel->SetPageIndex(1);
    EXPECT_EQ(page->DM(), chanel->DMOf(1, 0));
    chanel->pgc->SetActivePageIndex(1);
    // The handler is called directly, so the check does not depend on whether setting the index in
    // code raises the event.
    chanel->pgc->OnChange()(chanel->pgc);
    EXPECT_EQ(page->DM(), chanel->DMOf(1, 1));
    EXPECT_EQ(page->Parent(), chanel->pgc->Pages(1));

    // With no group the page stays unbound and the selectors empty.
    auto* unbound = new TfrmKV610TestZNZ_SettingsChanel(&owner);
    auto* znzPage = new TfrmKV610TestZNZ_SettingsPage(&owner);
    unbound->InitChanel(info.get(), 2);
    unbound->SetfrmPage(znzPage);
    unbound->SetPageIndex(-1);
    unbound->KVActive();
    EXPECT_EQ(znzPage->DM(), nullptr);
    EXPECT_TRUE(Items(znzPage->cbbCopyGroup).isEmpty());
    EXPECT_TRUE(Items(znzPage->cbbCopyChanel).isEmpty());
    // Choosing a group later fills the selectors; this function has one stage, so only "1" and
    // "все" appear.
    unbound->SetPageIndex(0);
    EXPECT_EQ(Items(znzPage->cbbCopyChanel), QStringList({"1", "все"}));
}

TEST_F(KV610Settings, AStageCopyWritesExactlyTheChosenTargets)
{
    StartSettingsModel();
    const auto info = Device();
    TComponent owner;
    auto* chanel = Mtz(&owner, *info);
    struct Case
    {
        int group, stage; // "все" is one above the last
        QStringList written;
    };
    // The source is group 1, stage 1, and is never its own target: {1, 1} writes nothing and {3,
    // 3} reaches the other three modules. {3, 2} means stage 2 of both groups, DM_0_1 and DM_1_1.
    const QList<Case> cases = {
        {1, 1, {}},
        {2, 2, {"DM_1_1"}},
        {3, 2, {"DM_0_1", "DM_1_1"}},
        {1, 3, {"DM_0_1"}},
        {3, 3, {"DM_0_1", "DM_1_0", "DM_1_1"}},
    };
    Tdm* source = chanel->DMOf(0, 0);
    TMBReg* current = source->DBLetter->Regs()->GetItemByName("UST_GRP01_MTZ1_I");
    TMBReg* mode = source->DBLetter->Regs()->GetItemByName("UST_GRP01_MTZ1_Mode");
    ASSERT_TRUE(current && mode);
    TScopedRecordingMessageBoxes boxes;
    for (int i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // A value of its own per case tells this copy's targets from the earlier ones'.
        const QByteArray currentBytes =
            QByteArray::fromHex(QByteArray::number(0x0200 + i, 16).rightJustified(4, '0'));
        // Padding to four digits makes a full two-byte register: case 2 gives 0x12, then "0012",
        // then the bytes 00 12.
        const QByteArray modeBytes =
            QByteArray::fromHex(QByteArray::number(0x10 + i, 16).rightJustified(4, '0'));
        // This changes only the source letter's registers in memory. The check on DM_0_0 relies on
        // that: its stored value must still differ after the copy.
        current->SetDataAr(currentBytes);
        mode->SetDataAr(modeBytes);
        chanel->CopyChanelToChanel(source, c.group, c.stage);
        ASSERT_TRUE(Idle(*info));
        for (int g = 0; g < 2; ++g)
            for (int k = 0; k < 2; ++k) {
                const QString dm = QStringLiteral("DM_%1_%2").arg(g).arg(k);
                const QString prefix =
                    QStringLiteral("UST_GRP%1_MTZ%2_").arg(g + 1, 2, 10, QLatin1Char('0')).arg(k + 1);
                // Checked in both directions: a target must hold this case's bytes, and any other
                // module must not.
                const bool target = c.written.contains(dm);
                EXPECT_EQ(EmulBytes(prefix + "I") == currentBytes, target) << i << " " << dm.toStdString();
                EXPECT_EQ(EmulBytes(prefix + "Mode") == modeBytes, target) << i << " " << dm.toStdString();
            }
    }
    // Every source register has a counterpart in every target, so there is nothing to report.
    EXPECT_TRUE(boxes.Requests().empty());
}

TEST_F(KV610Settings, ACopyGoesByRegisterNameAndNamesWhatTheModelLacks)
{
    // Leaves stage 2 with its mode alone, so the two stages no longer match by position.
    Run(Model(), "DELETE FROM AddressMap WHERE Name = 'UST_GRP01_MTZ2_I'");
    StartSettingsModel();
    const auto info = Device();
    TComponent owner;
    auto* chanel = Mtz(&owner, *info);
    Tdm* source = chanel->DMOf(0, 0);
    ASSERT_EQ(chanel->DMOf(0, 1)->DBLetter->Regs()->Count(), 1);
    int reads = 0;
    // Replaces the handler already installed, so only the counter reacts to this read. The source
    // has to hold the relay's values before it is copied.
    source->DBLetter->OnReadAllRegs = [&reads](TMBLetter*) { ++reads; };
    source->DBLetter->ReadAllRegs();
    ASSERT_TRUE(ProcessEventsUntil([&] { return reads > 0; }, 5000));

    TScopedRecordingMessageBoxes boxes;
    chanel->CopyChanelToChanel(source, 1, 2);
    ASSERT_TRUE(Idle(*info));
    // By position the source's current (01 F4) would have landed in the mode.
    EXPECT_EQ(EmulBytes("UST_GRP01_MTZ2_Mode").toHex(), "0000");
    // One message names the missing target register, not the source register it would have been
    // copied from.
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_TRUE(boxes.Requests()[0].Text.contains("UST_GRP01_MTZ2_I"));
    EXPECT_EQ(boxes.Requests()[0].Caption, "Внимание");
}

TEST_F(KV610Settings, TheCopyButtonAsksConfirmsAccessAndSaving)
{
    StartSettingsModel();
    const auto info = Device();
    TComponent owner;
    auto* chanel = Mtz(&owner, *info);
    TfrmSettingsPage* page = PageOf(chanel);
    TScopedRecordingMessageBoxes boxes;
    // Taken before the first click, to prove that a refusal leaves stage 2 as it was.
    const QByteArray before = EmulBytes("UST_GRP01_MTZ2_I");

    // "Нет" to the question: nothing.
    boxes.Answer({IDNO});
    page->btnCopy->Click();
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "Подтверждение");
    EXPECT_EQ(boxes.Requests()[0].Text, "Скопировать уставки?");
    ASSERT_TRUE(Idle(*info));
    EXPECT_EQ(EmulBytes("UST_GRP01_MTZ2_I"), before);

    // Without access the password is asked; "0007" goes on and stage 1 reaches stage 2.
    bool read = false;
    // The password is read from the emulated relay asynchronously. The test waits for the
    // callback, so that the text typed later is compared with a value already read.
    info->KVPassword->UpdatePassword([&read] { read = true; });
    ASSERT_TRUE(ProcessEventsUntil([&] { return read; }, 5000));
    TModalDriver driver;
    driver.PasswordText = "0007";
    // Item 1 is stage 2; the group selector is left alone, so the copy stays inside group 1.
    page->cbbCopyChanel->SetItemIndex(1);
    boxes.Answer({IDYES});
    // Returns only after the driver has answered the password dialog, so the count can be checked
    // right away.
    page->btnCopy->Click();
    EXPECT_EQ(driver.Passwords, 1);
    ASSERT_TRUE(Idle(*info));
    // Register 0 of the source is its current, compared here with the value stored for stage 2.
    EXPECT_EQ(EmulBytes("UST_GRP01_MTZ2_I"), chanel->DMOf(0, 0)->DBLetter->Regs()->GetItem(0)->DataAr());

    // An unsaved editor: the save question; "Отмена" stops before the copy.
    chanel->KVAccess(true);
    // Editing needs access, hence the KVAccess call first. The value 777 is never saved; it only
    // makes the page report a change.
    auto* spin = page->sb->findChild<TKVSpinEdit*>();
    ASSERT_NE(spin, nullptr);
    spin->SetValue(777);
    ASSERT_TRUE(page->IsChange());
    driver.JumpResult = mrCancel;
    bool groupCopy = false;
    // Takes the place of an owning window, which this channel does not have, and shows whether the
    // copy got past the save question.
    chanel->OnGroupDataCopy = [&groupCopy](TfrmSettingsChanel*, int, int) { groupCopy = true; };
    page->rbCopyGroup->SetChecked(true);
    boxes.Answer({IDYES});
    page->btnCopy->Click();
    EXPECT_EQ(driver.Jumps, 1);
    EXPECT_FALSE(groupCopy);

    // "Копировать группу" hands the group copy to the owner, with the target group counted from 1.
    driver.JumpResult = mrIgnore;
    EXPECT_FALSE(page->pnlCopyChanel->Visible());
    int from = 0, to = 0;
    chanel->OnGroupDataCopy = [&](TfrmSettingsChanel* Sender, int From, int To) {
        EXPECT_EQ(Sender, chanel);
        from = From;
        to = To;
    };
    // Item 1 is target 2, and the bound group index 0 is reported as source 1.
    page->cbbCopyGroup->SetItemIndex(1);
    boxes.Answer({IDYES});
    page->btnCopy->Click();
    EXPECT_EQ(from, 1);
    EXPECT_EQ(to, 2);
    page->rbCopyChanel->SetChecked(true);
    EXPECT_TRUE(page->pnlCopyChanel->Visible());

    // Without a password object the click is refused.
    auto* bare = new TMaskChanel;
    // The component owner frees this channel at the end of the test. The last argument of Init
    // below is the password object, left null on purpose.
    owner.InsertComponent(bare);
    bare->Init(info->Client, info->GetMBTypeInfo(), info->GetDevDBCon(), 1, 1, "!", nullptr);
    EXPECT_THROW(
        {
            try {
                bare->btnCopyClick();
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), "KVPasword not assigned");
                // Rethrown so that EXPECT_THROW still sees the exception after its message has
                // been checked.
                throw;
            }
        },
        Exception);
}

TEST_F(KV610Settings, SaveFollowsTheReadsOfTheBoundGroup)
{
    StartSettingsModel();
    const auto info = Device();
    TComponent owner;
    auto* chanel = Mtz(&owner, *info);
    chanel->KVAccess(true);
    TfrmSettingsPage* page = PageOf(chanel);
    int reads = 0;
    // Starts a read and waits until its event has been counted and the letter has stopped running.
    // Comparing with the count taken before makes the lambda usable more than once.
    const auto read = [&] {
        const int before = reads;
        page->DM()->DBLetter->ReadAllRegs();
        return ProcessEventsUntil([&] { return reads > before && !page->DM()->DBLetter->RunActive(); }, 5000);
    };
    // The handler already installed is wrapped and still called, so the page's own reaction to a
    // read stays in force while the test counts.
    const TLetterEvent saveButton = page->DM()->DBLetter->OnReadAllRegs;
    page->DM()->DBLetter->OnReadAllRegs = [&](TMBLetter* L) {
        ++reads;
        saveButton(L);
    };
    ASSERT_TRUE(read());
    EXPECT_FALSE(page->btnSave->Enabled());
    auto* spin = page->sb->findChild<TKVSpinEdit*>();
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->Value(), 500);
    // The edit enables saving, and the next read takes it back: the editor returns to 500 and the
    // button is disabled, without any write.
    spin->SetValue(600);
    EXPECT_TRUE(page->btnSave->Enabled());
    // A read shows the relay's value again: nothing left to save.
    ASSERT_TRUE(read());
    EXPECT_EQ(spin->Value(), 500);
    EXPECT_FALSE(page->btnSave->Enabled());
    spin->SetValue(600);
    page->btnSave->Click();
    ASSERT_TRUE(Idle(*info));
    // 0x0258 is 600, the value typed after the last read.
    EXPECT_EQ(EmulBytes("UST_GRP01_MTZ1_I").toHex(), "0258");
}

TEST_F(KV610Settings, TheGroupStripPressesTheStoredButton)
{
    StartSettingsModel();
    const auto info = Device();
    struct Case
    {
        int stored;
        int pressed;
    };
    // The stored index counts from 0. With two groups, 5 is out of range, so no button is pressed,
    // the strip reports -1 and the page stays unbound.
    for (const Case c : {Case{1, 1}, Case{5, -1}, Case{0, 0}}) {
        // Stored before Init, which reads it, and set anew for each case because the click at the
        // end of a pass stores its own choice.
        fMap->SetStorageIntValue("TfrmKV610Test_Settings\\ActiveGroupBtnIndex", c.stored);
        TfrmKV610Test_Settings settings;
        settings.Init(info.get());
        TfrmSettingsGroupBtn* strip = settings.GroupBtn;
        ASSERT_EQ(strip->GroupCount(), 2);
        for (int i = 0; i < 2; ++i) {
            TSpeedButton* btn = strip->Button(i);
            ASSERT_NE(btn, nullptr);
            EXPECT_EQ(btn->Name(), QStringLiteral("btnGroup_%1").arg(i + 1));
            EXPECT_EQ(btn->Caption(), QString::number(i + 1));
            EXPECT_EQ(btn->Width(), 40);
            EXPECT_EQ(btn->Tag(), i);
            // A shared group index other than 0 makes speed buttons exclusive: pressing one
            // releases the other.
            EXPECT_EQ(btn->GroupIndex(), 1);
            EXPECT_EQ(btn->Down(), i == c.pressed) << c.stored;
        }
        EXPECT_EQ(strip->ItemIndex(), c.pressed);
        EXPECT_EQ(strip->lblGroup->Caption(), "Группа уставок:");
        settings.KVActive();
        auto* mtz = qobject_cast<TfrmSettingsChanel*>(settings.frmLstPage->GetPage(0));
        ASSERT_NE(mtz, nullptr);
        Tdm* bound = mtz->frmPage()->DM();
        // The strip's index is the group index of the module, with stage 1 shown first; -1 means
        // no module at all.
        EXPECT_EQ(bound, c.pressed < 0 ? nullptr : mtz->DMOf(c.pressed, 0)) << c.stored;
        // Pressing a button binds the page to its group; the others come up.
        strip->Button(1)->Click();
        EXPECT_EQ(strip->ItemIndex(), 1);
        EXPECT_FALSE(strip->Button(0)->Down());
        EXPECT_EQ(mtz->frmPage()->DM(), mtz->DMOf(1, 0));
    }
}

TEST_F(KV610Settings, ReopeningRestoresTheGroupAndTheFunction)
{
    StartSettingsModel();
    const auto info = Device();
    {
        TfrmKV610Test_Settings settings;
        settings.Init(info.get());
        ASSERT_EQ(settings.frmLstPage->Count(), 2);
        EXPECT_EQ(settings.frmLstPage->lst->Items()->ToStringList(), QStringList({"МТЗ", "ЗНЗ"}));
        EXPECT_EQ(settings.frmLstPage->SelectIndex(), 0);
        // Both choices are made through the controls. The window is destroyed before the next one
        // opens, so they can come back only from the storage in fMap.
        settings.GroupBtn->Button(1)->Click();
        settings.frmLstPage->SetSelectIndex(1);
    }
    {
        TfrmKV610Test_Settings settings;
        settings.Init(info.get());
        EXPECT_EQ(settings.GroupBtn->ItemIndex(), 1);
        EXPECT_EQ(settings.frmLstPage->SelectIndex(), 1);
        EXPECT_EQ(settings.frmLstPage->SelectItem(), settings.frmLstPage->GetPage(1));
    }
    // Index 7 is beyond the two functions, so nothing is selected; it is not clamped to the last
    // entry.
    fMap->SetStorageIntValue("TfrmKV610Test_Settings\\ActiveSettings", 7);
    TfrmKV610Test_Settings settings;
    settings.Init(info.get());
    EXPECT_EQ(settings.frmLstPage->SelectIndex(), -1);
    EXPECT_EQ(settings.frmLstPage->SelectItem(), nullptr);
}

TEST_F(KV610Settings, AWindowWithoutAGroupCountRefusesAndForwardsNothing)
{
    StartSettingsModel();
    const auto info = Device();
    // The base window supplies no group count, so Init throws before it creates the page list.
    TfrmDevSettings settings;
    try {
        settings.Init(info.get());
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "GroupCount < 0");
    }
    EXPECT_EQ(settings.frmLstPage, nullptr);
    EXPECT_FALSE(settings.IsChange());
    // With no page list there is nothing to forward to. These calls have to return without
    // touching it, and reaching the end of the test is the check.
    settings.KVUpdate();
    settings.SaveChange();
    settings.KVActive();
    settings.KVDeActive();
    settings.SetPageIndex(1);
}

TEST_F(KV610Settings, ListSelectionRunsOnlyOnAChangeAndACancelKeepsThePage)
{
    StartModel();
    QWidget owner;
    TCountingList list;
    // The list is declared after its parent and so destroyed first, which takes it out of the
    // owner's children before the owner deletes what is left.
    list.setParent(&owner);
    owner.show();
    // A null page is refused with -1 and adds no entry, so index 0 below is still out of range and
    // raises no event.
    EXPECT_EQ(list.AddItem("x", nullptr), -1);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.IsChange());
    list.KVUpdate();
    list.SaveChange();
    list.KVActive();
    list.KVDeActive();
    list.SetSelectIndex(0);
    EXPECT_EQ(list.Changing, 0);

    auto* first = new TChangedPage;
    first->setParent(&owner);
    auto* second = new TChangedPage;
    second->setParent(&owner);
    EXPECT_EQ(list.AddItem("A", first), 0);
    EXPECT_EQ(list.AddItem("B", second), 1);
    EXPECT_EQ(first->Parent(), &list);
    EXPECT_FALSE(first->Visible());
    // With no changes pending the first selection cannot raise the save question, which nothing
    // would answer yet.
    first->Changed = false;
    list.SetSelectIndex(0);
    EXPECT_EQ(list.Changing, 1);
    EXPECT_EQ(list.Change, 1);
    EXPECT_TRUE(first->Visible());
    EXPECT_EQ(first->Activations, 1);
    // Selecting the current page by index or by item, or an index past the end, stops before
    // ItemChanging, so both counters stay at 1.
    list.SetSelectIndex(0);
    list.SetSelectItem(first);
    list.SetSelectIndex(9);
    EXPECT_EQ(list.Changing, 1);
    EXPECT_EQ(list.Change, 1);

    // Leaving a page with changes: "Отмена" keeps it.
    first->Changed = true;
    TModalDriver driver;
    driver.JumpResult = mrCancel;
    // The refusal comes through AllowChange: ItemChange is not called, the index stays 0 and
    // neither page changes its visibility.
    list.SetSelectIndex(1);
    EXPECT_EQ(driver.Jumps, 1);
    EXPECT_EQ(list.SelectIndex(), 0);
    EXPECT_EQ(list.Change, 1);
    EXPECT_TRUE(first->Visible());
    EXPECT_FALSE(second->Visible());
    EXPECT_TRUE(list.IsChange());

    // Drops the entries but not the pages. They remain children of the list and are freed with it.
    list.ClearAll();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.IsChange());
    EXPECT_EQ(first->parent(), &list); // the pages stay
}

TEST_F(KV610Settings, AGroupCopyToAllSkipsTheSourceGroupAndNeedsOnlyChannels)
{
    // Groups 3 and 4 of both functions in the model copy.
    const char* functions[][2] = {{"MTZ1_I", "num"},
                                  {"MTZ1_Mode", "list"},
                                  {"MTZ2_I", "num"},
                                  {"MTZ2_Mode", "list"},
                                  {"ZNZ1_I", "num"}};
    // Ten registers, five for each added group, take the addresses 300 to 309.
    int address = 300;
    for (int g = 3; g <= 4; ++g)
        for (const auto& f : functions) {
            const QString name = QStringLiteral("UST_GRP%1_%2").arg(g, 2, 10, QLatin1Char('0')).arg(f[0]);
            const bool num = QString(f[1]) == "num";
            Run(Model(),
                "INSERT INTO AddressMap (Name, Address, FuncRead, FuncWrite, Size, Count, ValueType, "
                "TypeName, Ru, "
                "En, Ua) VALUES (?, ?, 3, 16, 2, 1, ?, ?, 'x', 'x', 'x')",
                {name, address++, num ? "num" : "list", num ? "NUM_I" : "MODE_LIST"});
            // The new registers start at 0001, so the currents expected in groups 3 and 4 can only
            // come from the copy.
            Run(Model(), "INSERT INTO RegData (RegName, EmulData, Emul) VALUES (?, X'0001', 1)", {name});
        }
    StartSettingsModel();
    const auto info = Device();
    TFourGroupSettings settings;
    settings.Init(info.get());
    auto* mtz = qobject_cast<TfrmSettingsChanel*>(settings.frmLstPage->GetPage(0));
    ASSERT_NE(mtz, nullptr);
    // The group's reads come first, then the copy.
    settings.frmLstPage->OnBeforCopy(mtz, 2);
    ASSERT_TRUE(Idle(*info));
    EXPECT_EQ(mtz->DMOf(1, 0)->DBLetter->Regs()->GetItemByName("UST_GRP02_MTZ1_I")->DataAr().toHex(), "00c8");
    // The source is group 2 and 5 is "все" for four groups, so groups 1, 3 and 4 are written. The
    // currents expected there are 0x00c8 = 200, 0x012c = 300 and 0x004b = 75.
    settings.frmLstPage->OnGroupDataCopy(mtz, 2, 5);
    ASSERT_TRUE(Idle(*info));
    for (int g : {1, 3, 4}) {
        const QString grp = QStringLiteral("UST_GRP%1_").arg(g, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(EmulBytes(grp + "MTZ1_I").toHex(), "00c8") << g;
        EXPECT_EQ(EmulBytes(grp + "MTZ1_Mode").toHex(), "0001") << g;
        EXPECT_EQ(EmulBytes(grp + "MTZ2_I").toHex(), "012c") << g;
        EXPECT_EQ(EmulBytes(grp + "ZNZ1_I").toHex(), "004b") << g;
    }
    EXPECT_EQ(EmulBytes("UST_GRP02_MTZ1_I").toHex(), "00c8");

    // A list with a page that is no settings channel copies nothing.
    auto* plain = new TfrmPage(&settings);
    // One page of another type is enough to refuse the whole copy, even between groups that exist.
    settings.frmLstPage->AddItem("plain", plain);
    try {
        settings.frmLstPage->OnGroupDataCopy(mtz, 1, 2);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Error type");
    }
}

TEST_F(KV610Settings, AGroupCopyWaitsForTheGroupsReadsAndAWindowClosedMeanwhileCopiesNothing)
{
    StartSettingsModel();
    const auto info = Device();
    TScopedRecordingMessageBoxes boxes;
    // The answer is queued before the click, because the question appears later, from within event
    // processing.
    boxes.Answer({IDNO});
    {
        TfrmKV610Test_Settings settings;
        settings.Init(info.get());
        settings.KVActive();
        auto* mtz = qobject_cast<TfrmSettingsChanel*>(settings.frmLstPage->GetPage(0));
        auto* znz = qobject_cast<TfrmSettingsChanel*>(settings.frmLstPage->GetPage(1));
        ASSERT_TRUE(mtz && znz);
        ASSERT_TRUE(Idle(*info));
        TfrmSettingsPage* page = PageOf(mtz);
        page->rbCopyGroup->SetChecked(true);
        // The click only starts the reads and returns, hence no question yet and transactions
        // still pending.
        page->btnCopy->Click();
        // The question waits for the reads of group 1 of every function, the other function's included.
        EXPECT_TRUE(boxes.Requests().empty());
        EXPECT_GT(info->Client->CountPendingTransactions(), 0);
        ASSERT_TRUE(ProcessEventsUntil([&] { return !boxes.Requests().empty(); }, 5000));
        EXPECT_EQ(info->Client->CountPendingTransactions(), 0);
        // This function was never selected in the window, so its value 0x0032 can only come from
        // the reads started by the copy.
        EXPECT_EQ(znz->DMOf(0, 0)->DBLetter->Regs()->GetItem(0)->DataAr().toHex(), "0032");
    }
    // Closed while waiting: nothing is asked and nothing written.
    const QByteArray group2 = EmulBytes("UST_GRP02_MTZ1_I");
    {
        auto settings = std::make_unique<TfrmKV610Test_Settings>();
        settings->Init(info.get());
        settings->KVActive();
        ASSERT_TRUE(Idle(*info));
        auto* mtz = qobject_cast<TfrmSettingsChanel*>(settings->frmLstPage->GetPage(0));
        TfrmSettingsPage* page = PageOf(mtz);
        page->rbCopyGroup->SetChecked(true);
        page->cbbCopyGroup->SetItemIndex(1);
        boxes.Answer({IDYES});
        // The request from the first part is still recorded, so the test compares counts and does
        // not expect an empty list.
        const size_t asked = boxes.Requests().size();
        page->btnCopy->Click();
        ASSERT_GT(info->Client->CountPendingTransactions(), 0);
        // Destroys the window while its reads are pending. The device outlives it, so replies
        // still arrive with no window to continue the copy.
        settings.reset();
        QElapsedTimer t;
        t.start();
        // Keeps events running for about 300 ms, so a late question would have time to appear
        // before the count is compared.
        ProcessEventsUntil([&] { return t.elapsed() > 300; }, 1000);
        EXPECT_EQ(boxes.Requests().size(), asked);
    }
    ASSERT_TRUE(Idle(*info));
    EXPECT_EQ(EmulBytes("UST_GRP02_MTZ1_I"), group2);
}

TEST_F(KV610Settings, TheWindowShowsTheFirstFunctionOfTheStoredGroupWithTheRelaysValue)
{
    StartSettingsModel();
    const auto info = Device();
    TForm window;
    window.resize(760, 480);
    auto* settings = new TfrmKV610Test_Settings(&window);
    // The window is given its parent before Init, so the pages are created inside a form that can
    // be shown and grabbed.
    settings->SetParent(&window);
    settings->Init(info.get());
    window.show();
    settings->KVActive();
    settings->KVUpdate();
    ASSERT_EQ(settings->frmLstPage->SelectIndex(), 0);
    EXPECT_EQ(settings->frmLstPage->lst->Items()->Get(0), "МТЗ");
    EXPECT_TRUE(settings->GroupBtn->Button(0)->Down());
    auto* mtz = qobject_cast<TfrmSettingsChanel*>(settings->frmLstPage->GetPage(0));
    ASSERT_NE(mtz, nullptr);
    EXPECT_TRUE(mtz->isVisible());
    auto* spin = qobject_cast<TfrmSettingsPage*>(mtz->frmPage())->sb->findChild<TKVSpinEdit*>();
    ASSERT_NE(spin, nullptr);
    // The editor shows the relay's value only once the emulated read has completed, so the picture
    // is taken after this wait.
    ASSERT_TRUE(ProcessEventsUntil([&] { return spin->Value() == 500; }, 5000));

    QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
    const QImage grab = window.grab().toImage();
    EXPECT_TRUE(ImageNotBlank(grab));
    EXPECT_TRUE(grab.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/kv610-settings-window-emul.png")));
}

TEST_F(KV610Settings, EditorsAreShownAndStackedByMask)
{
    StartSettingsModel();
    const auto info = Device();
    TComponent owner;
    auto* chanel = Mtz(&owner, *info);
    TfrmSettingsPage* page = PageOf(chanel);
    TControl* current = nullptr;
    ASSERT_TRUE(page->CntrlByRegMask("UST_GRP!_MTZ%_I", current));
    // A fixed height makes the stacking predictable: from 10 the editor is placed at 10 + 5 = 15,
    // and the next one would start at 15 + 21 = 36.
    current->SetHeight(21);
    struct Case
    {
        const char* mask;
        bool visible;
        int fromTop, top, fromTopAfter; // top -1: not placed
    };
    // An unknown mask and a hidden editor both leave the running position at 10, so a hidden
    // editor takes no room.
    const Case cases[] = {
        {"UST_GRP!_NONE%_I", true, 10, -1, 10},
        {"UST_GRP!_MTZ%_I", false, 10, -1, 10},
        {"UST_GRP!_MTZ%_I", true, 10, 15, 36},
    };
    for (const Case& c : cases) {
        // Reset for each case, so that an editor which was not placed is recognised by its
        // unchanged 100.
        current->SetTop(100);
        // Passed by reference and advanced by the call, hence a copy of the case's starting value.
        int fromTop = c.fromTop;
        page->CntrlVisibleByRegMask(QString::fromLatin1(c.mask), c.visible, fromTop);
        EXPECT_EQ(fromTop, c.fromTopAfter) << c.mask << c.visible;
        if (QString::fromLatin1(c.mask).contains("MTZ")) EXPECT_EQ(current->Visible(), c.visible) << c.mask;
        EXPECT_EQ(current->Top(), c.top < 0 ? 100 : c.top) << c.mask << c.visible;
    }
    // The editors follow the bound stage.
    TControl* second = nullptr;
    // This mask names stage 2 outright, so it finds no editor while the page is bound to stage 1,
    // and the pointer stays null. It matches once the second tab is active.
    EXPECT_FALSE(page->CntrlByRegMask("UST_GRP!_MTZ2_Mode", second));
    EXPECT_EQ(second, nullptr);
    chanel->pgc->SetActivePageIndex(1);
    chanel->pgc->OnChange()(chanel->pgc);
    EXPECT_TRUE(page->CntrlByRegMask("UST_GRP!_MTZ2_Mode", second));
}
