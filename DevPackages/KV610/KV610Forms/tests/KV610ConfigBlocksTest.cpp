// The configuration building blocks over the emulated test model: the register-group builders of
// function tables, the relay list with its channel frame and copies, the event-mask table and its
// "Откл. все", and the configuration tab of the test window.
#include "KV610Model.h"

#include "ComCtrls.h"
#include "Forms.h"
#include "uKVLib.h"
#include "PtyModbusSlave.h"
#include "TMBClient.h"
#include "TMBRTUConnection.h"
#include "TKVEdit.h"
#include "TKVComboBox.h"
#include "uMBErrorForm.h"
#include <QRegularExpression>
#include <QTemporaryDir>
#include "Exception.h"
#include "KV610/KV610Forms/Units/uChanelFrame.h"
#include "KV610/KV610Forms/Units/ufrmFunctionLst.h"
#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"
#include "KV610Test.h"
#include "KV610TestConfig.h"
#include "KV610/KV610Forms/Units/ufrmDevSettings.h"
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "KV610/KV610Forms/Units/ufrmSettingsPage.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "ScrollBox.h"
#include "TKVSpinEdit.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TestExceptions.h"
#include "TestImages.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uFrmPageControl.h"
#include "uKVPassword.h"
#include "uMBErrorForm.h"
#include "uMBLetters.h"
#include "ModalDriver.h"
#include "ExtCtrls.h"

#include <QComboBox>
#include <QDir>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QImage>

namespace {

// The program's main window as far as a device window needs it.
class TKV610ConfigHost : public QMainWindow, public IfrmMain
{
    Q_OBJECT
    Q_INTERFACES(IfrmMain)
public:
    // The area is created as a child of this window and then becomes its central widget, so Qt
    // frees it with the host and nothing deletes it separately. Whoever was handed the raw pointer
    // has to let go of it before the host dies.
    TKV610ConfigHost() : Area(new QMdiArea(this))
    {
        setCentralWidget(Area);
        resize(1000, 700);
    }
    // Toolbars and device selection are ignored here; the tests look at the device window alone.
    void InsertToolBar(QWidget*) override {}
    void SelectDevInList(const QString&, std::uint8_t, const QString&, bool) override {}

    QMdiArea* Area;
};

// Packs an inclusive index range into one int, the first index in the low 16 bits and the last in
// the high 16. Bound(8, 15) gives 0x000F0008. First has to lie in 0..65535, otherwise its upper
// bits would run into Last. Nothing checks the order of the two, so a reversed range such as
// Bound(3, 1) can be built and handed to a builder.
int Bound(int First, int Last)
{
    return (Last << 16) | First;
}

// Fixture with an emulated relay. SetUp makes the device info, Table() gives a bare function table
// over it, and OpenConfig() builds the whole window inside an MDI host. A test may use either;
// TearDown copes with a window and host that were never made.
class KV610ConfigBlocks : public KV610Model
{
protected:
    void SetUp() override
    {
        KV610Model::SetUp();
        StartModel();
        // True asks for the emulated relay, so no port or simulator is needed; the line fixture
        // passes false.
        TKV610Test_DevInfo descriptor(true);
        descriptor.ModBusMap = fMap.get();
        fInfo.reset(static_cast<TKV610_RootInfo*>(descriptor.CreateDevInfo(0)));
        // The password object has to exist before the configuration tab is opened, since that tab
        // prompts for it and switching the event masks off consults it.
        fInfo->CreateKVPasword();
    }
    void TearDown() override
    {
        // The order matters. The window was built on fInfo's raw pointer, so it goes first. Then
        // KVLib and the application are told to forget the host before it is destroyed, and the
        // device info goes last. Deleting a null pointer does nothing, so tests without a window
        // pass through here too.
        delete fWindow.data();
        if (fHost) {
            KVLib->SetMDIArea(nullptr);
            Application()->SetMainWindow(nullptr);
            fHost.reset();
        }
        delete frmMBError();
        fInfo.reset();
        KV610Model::TearDown();
    }
    // A table of channel 1 bound to the model.
    std::unique_ptr<TfrmFunctionLst> Table()
    {
        // The caller owns the table. ChanelID stands in for the "!" of a register mask: with
        // channel 1, KL!_Func becomes KL01_Func. A test that wants another channel sets it before
        // adding groups, because the names are made while they are added.
        auto table = std::make_unique<TfrmFunctionLst>();
        table->Init(fInfo->Client, fInfo->GetMBTypeInfo(), fInfo->GetDevDBCon());
        table->ChanelID = 1;
        return table;
    }
    // Names of the registers in the data module's letter, in letter order. The letter can hold
    // fewer registers than RegGroups lists, which is what the callers check.
    QStringList Regs(Tdm* DM) const
    {
        QStringList names;
        for (int i = 0; i < DM->DBLetter->Regs()->Count(); ++i)
            names << DM->DBLetter->Regs()->GetItem(i)->Name();
        return names;
    }

    // The emulated test window on its configuration tab, showing Tab.
    TfrmKV610Test_Config* OpenConfig(TTabSheet* (*Tab)(TfrmKV610Test_Config*))
    {
        // As the program does: the identity is read before the window opens.
        bool read = false;
        // The callback writes to a local variable by reference, so it must not run after this
        // method has returned.
        fInfo->SetOnAdditionalRegResive(TNotifyEvent([&read](QObject*) { read = true; }));
        fInfo->GetAdditionalReg();
        if (!ProcessEventsUntil([&] { return read; }, 5000)) ADD_FAILURE() << "identity";
        // Emptied before the window is made, so handlers that are added from here on are kept.
        fInfo->OnLetterReadAllRegs.clear();
        // The host is registered as main window and MDI area before the device window is
        // constructed, so code that asks for either during construction or opening finds it.
        fHost = std::make_unique<TKV610ConfigHost>();
        Application()->SetMainWindow(fHost.get());
        KVLib->SetMDIArea(fHost->Area);
        fHost->show();
        auto* w = new TfrmKV610Test_Main(nullptr, fInfo.get());
        // Remembered at once, so that TearDown deletes the window even when a later step gives up
        // and returns null.
        fWindow = w;
        fHost->Area->addSubWindow(w)->resize(900, 560);
        w->show();
        fInfo->GetPoVersion();
        TfrmMainPgc* pgc = w->frmMainPgc.data();
        // (A slow build opens the tab late: the prompt is waited for up to ten seconds.)
        WhenModal<TfrmPassword>(
            [](TfrmPassword* f) {
                f->edtPassword->SetText(QStringLiteral("0007"));
                f->btnOk->Click();
            },
            1000);
        // The answer to the password prompt has to be armed before this switch: the prompt is
        // modal, and its own event loop would hold the test inside this call.
        pgc->pgc->findChild<QTabBar*>()->setCurrentIndex(pgc->tsConfig->TabIndex());
        // Null when the configuration form was not created. Callers assert on the result before
        // touching it.
        TfrmKV610Test_Config* config = w->frmTestConfig();
        if (!config) return nullptr;
        config->pgc->findChild<QTabBar*>()->setCurrentIndex(Tab(config)->TabIndex());
        // The condition is never true, so this simply runs the event loop for 100 ms and lets the
        // chosen tab lay itself out and start its reads.
        ProcessEventsUntil([] { return false; }, 100);
        return config;
    }
    // Relies on the page sitting directly on its tab sheet. With any other parent the cast gives
    // null, and callers use the result without a check.
    static TTabSheet* SheetOf(TfrmPage* Page) { return qobject_cast<TTabSheet*>(Page->parentWidget()); }
    // Text of the first combo box found below Parent. It returns an empty string when there is
    // none yet, so it can be polled while the editors are still being built.
    static QString ComboText(TWinControl* Parent)
    {
        auto* combo = Parent->findChild<QComboBox*>();
        return combo ? combo->currentText() : QString();
    }

    std::unique_ptr<TKV610_RootInfo> fInfo;
    // A QPointer, because the MDI host may delete the window first; it then reads as null and
    // TearDown's delete has no effect.
    QPointer<QWidget> fWindow;
    std::unique_ptr<TKV610ConfigHost> fHost;
};

} // namespace

TEST(KV610FunctionTableHelpers, BoundsSymbolsExpandedIndexesAndMasks)
{
    // Unpacks ranges for comparison, reversing Bound(). The value is made unsigned before the
    // shift so that a last index above 32767 does not come out negative.
    const auto ranges = [](const TIntegerDynArray& Bounds) {
        QStringList r;
        for (int b : Bounds)
            r << QStringLiteral("%1-%2").arg(b & 0xFFFF).arg(std::uint32_t(b) >> 16);
        return r.join(u',');
    };
    // The arguments are the start, the size of one range and the number of ranges. Four ranges of
    // 11 from 0 begin at 0, 11, 22 and 33, and each ends 10 later.
    EXPECT_EQ(ranges(TfrmFunctionLst::MakeBoundsArray(0, 11, 4)), QStringLiteral("0-10,11-21,22-32,33-43"));
    EXPECT_EQ(ranges(TfrmFunctionLst::MakeBoundsArray(5, 1, 3)), QStringLiteral("5-5,6-6,7-7"));
    // Only the first placeholder is replaced; the second "%" stays in the name.
    EXPECT_EQ(TfrmFunctionLst::MakeSymbolArray(QStringLiteral("DI%_X%"), 1, 2, u'%'),
              QStringList({"DI1_X%", "DI2_X%"}));
    // A negative entry closes a range that began at the number before it: 1, -4 becomes 1, 2, 3,
    // 4, while 7 stands alone. With nothing before it, as in the next check, -3 yields just 3.
    EXPECT_EQ(ExpandIntArray({1, -4, 7}), TIntegerDynArray({1, 2, 3, 4, 7}));
    EXPECT_EQ(ExpandIntArray({-3}), TIntegerDynArray({3}));
    EXPECT_EQ(ExpandIntArray({}), TIntegerDynArray());
    // The two fields after the name are the first and last index and are overwritten with 3 and 8.
    // A further field such as "|2" is kept, and a mask without fields comes back unchanged.
    const std::pair<const char*, const char*> masks[] = {
        {"KL%_Func|1|32", "KL%_Func|3|8"}, {"KL_Func", "KL_Func"}, {"KL%_Func|1|32|2", "KL%_Func|3|8|2"}};
    for (const auto& [mask, applied] : masks)
        EXPECT_EQ(ApplyBoundsToMask(QLatin1String(mask), 3, 8), QLatin1String(applied)) << mask;
}

TEST_F(KV610ConfigBlocks, BuildersMakeItemsGroupsAndCaptions)
{
    {
        auto t = Table();
        // One range, 4-4, serves two captions: the first item takes index 4 and the second moves
        // on to 5. The item also keeps the channel mask "%.2d", which turns channel 1 into "01".
        t->AddRegGroups({"KL!_Func"}, {Bound(4, 4)}, "", {"Пуск", "Работа"}, {}, {}, false, false, 0, 0, 2, false);
        ASSERT_EQ(t->Count(), 2);
        EXPECT_EQ(t->lst->Items()->Strings(0), QStringLiteral("Пуск"));
        EXPECT_EQ(t->GetItemDM(0)->RegGroups, QList<QStringList>({{"KL01_Func[4]"}}));
        EXPECT_EQ(t->GetItemDM(1)->RegGroups, QList<QStringList>({{"KL01_Func[5]"}}));
        EXPECT_EQ(t->GetItemDM(1)->DBAutoFill->ChanelIDMask(), QStringLiteral("%.2d"));
    }
    {
        auto t = Table();
        // A "%" in the name takes the index itself. The range counts from 0 but names and captions
        // count from 1, so 0-3 gives X01 to X04 and the caption "T 1-4", all in a single group of
        // one item.
        t->AddRegGroups({"X%Y"}, {Bound(0, 3)}, "", {"T"}, {}, {}, true, false, 2, 2, 0, false);
        ASSERT_EQ(t->Count(), 1);
        EXPECT_EQ(t->GetItemDM(0)->RegGroups, QList<QStringList>({{"X01", "X02", "X03", "X04"}}));
        EXPECT_EQ(t->GetItemDM(0)->RegGroupNames, QStringLiteral("T 1-4"));
        // Without a "%" the index goes into brackets after the name, and there it stays
        // zero-based: 7 gives X[7], not X[8].
        t->AddRegGroups({"X"}, {Bound(7, 7)}, "", {"B"}, {}, {}, false, false, 0, 1, 0, false);
        EXPECT_EQ(t->GetItemDM(1)->RegGroups, QList<QStringList>({{"X[7]"}}));
        // A reversed range is refused with an exception.
        EXPECT_EQ(ExceptionText([&] {
                      t->AddRegGroups({"A", "B"}, {Bound(3, 1)}, "", {"R"}, {}, {}, false, false, 0, -1, 0, false);
                  }),
                  QStringLiteral("AddRegGroups: LastIndex < FirstIndex"));
        // A mask with a first index but no last one is malformed, and the name decoder's own error
        // reaches the caller.
        EXPECT_EQ(ExceptionText([&] {
                      t->AddRegGroups({"A|1"}, {Bound(0, 0)}, "", {"W"}, {}, {}, false, false, 0, 0, 0, false);
                  }),
                  QStringLiteral("TMBLib.RegNameDecode - Wrong format of register name mask"));
    }
    {
        auto t = Table();
        // Each range becomes a group of the same item and is an offset into the mask's 1..32.
        // Offset 0 is KL1, and offset 15 is 1 + 15 = KL16. The group captions are joined with "|".
        t->AddRegGroupsByMask({"KL%_Func|1|32"}, {Bound(0, 7), Bound(8, 15)}, "МТЗ", "", false);
        ASSERT_EQ(t->Count(), 1);
        Tdm* dm = t->GetItemDM(0);
        EXPECT_EQ(dm->RegGroupNames, QStringLiteral("МТЗ 1-8|МТЗ 9-16"));
        ASSERT_EQ(dm->RegGroups.size(), 2);
        EXPECT_EQ(dm->RegGroups[0].first(), QStringLiteral("KL1_Func"));
        EXPECT_EQ(dm->RegGroups[1].last(), QStringLiteral("KL16_Func"));
        // The mask starts at 0 here, yet the captions still count from 1: offsets 0-1 are shown as
        // "1-2".
        t->AddRegGroupsByMask({"LogEv_ZNZ[%]|0|3"}, {Bound(0, 1), Bound(2, 3)}, "ЗНЗ", "", true);
        EXPECT_EQ(t->GetItemDM(1)->RegGroupNames, QStringLiteral("ЗНЗ 1-2|ЗНЗ 3-4"));
        // The mask once and unchanged: its register is filled once.
        EXPECT_EQ(Regs(t->GetItemDM(1)), QStringList({"LogEv_ZNZ"}));
    }
    {
        auto t = Table();
        // The numbers are starting positions in the name list, one for each group. Item i takes
        // the name at start + i, so item 0 gets positions 0 and 2 (A_I, A_T) and item 1 gets 1 and
        // 3 (B_I, B_T). Captions are the item's name followed by the group's.
        t->AddRegGroupsInBatch({"A_I", "B_I", "A_T", "B_T"}, {0, 2}, {"A", "B"}, {"ток", "время"}, 0, 0, 0);
        ASSERT_EQ(t->Count(), 2);
        EXPECT_EQ(t->GetItemDM(0)->RegGroups, QList<QStringList>({{"A_I"}, {"A_T"}}));
        EXPECT_EQ(t->GetItemDM(0)->RegGroupNames, QStringLiteral("A ток|A время"));
        EXPECT_EQ(t->GetItemDM(1)->RegGroups, QList<QStringList>({{"B_I"}, {"B_T"}}));
        // With no starting positions, or with no item names as in the next call, nothing is added
        // and nothing is thrown.
        t->AddRegGroupsInBatch({"A_I"}, {}, {"A"}, {}, 0, 0, 0);
        t->AddRegGroupsInBatch({"A_I"}, {0}, {}, {}, 0, 0, 0);
        EXPECT_EQ(t->Count(), 2);
    }
    {
        auto t = Table();
        t->ChanelID = 3;
        // The pair 0, -2 is the compact range form and covers positions 0, 1 and 2, so all three
        // names land in one group. Channel 3 was set beforehand and is formatted by "%.2d" as
        // "03".
        t->AddRegGroupsFast({"DI!_Func1", "DI!_Func2", "DI!_Func3"}, {{0, -2}}, "DI", {"Функции"}, "%.2d", true);
        ASSERT_EQ(t->Count(), 1);
        EXPECT_EQ(t->GetItemDM(0)->RegGroupNames, QStringLiteral("DI Функции"));
        EXPECT_EQ(t->GetItemDM(0)->RegGroups, QList<QStringList>({{"DI03_Func1", "DI03_Func2", "DI03_Func3"}}));
        EXPECT_EQ(t->GetItemDM(0)->DBAutoFill->RegNameList()->Count(), 3);
        EXPECT_TRUE(t->GetItemDM(0)->DBAutoFill->RegNameList()->Strings(0).startsWith(QStringLiteral("DI")));
    }
}

// The relay list: KL1 shown first; the copy selector offers the other relays and "все"; indexes outside
// the list are refused or ignored; a bit copy merges one channel's bit into another's and both hold it.
TEST_F(KV610ConfigBlocks, TheRelayListBindsTheSelectedRelayAndOffersTheOthersForACopy)
{
    TScopedRecordingMessageBoxes boxes;
    // OpenConfig takes a plain function pointer, so this lambda must not capture anything.
    TfrmKV610Test_Config* config = OpenConfig([](TfrmKV610Test_Config* c) { return SheetOf(c->Tabs.KL); });
    ASSERT_NE(config, nullptr);
    TfrmKV610Test_KLList* list = config->Tabs.KL;
    ASSERT_EQ(list->Count(), 5);
    ASSERT_NE(list->Frame, nullptr);
    EXPECT_EQ(list->SelectIndex(), 0);
    // The editor is filled when the read is answered, so its text is waited for; the failure
    // output shows what it held instead.
    ASSERT_TRUE(ProcessEventsUntil([&] { return ComboText(list->Frame->pnlMain) == QStringLiteral("Импульсный"); },
                                   5000))
        << ComboText(list->Frame->pnlMain).toStdString() << list->Frame->Editors.size();
    EXPECT_TRUE(ProcessEventsUntil([&] { return fWindow->isEnabled(); }, 5000));
    QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
    const QImage grab = fWindow->grab().toImage();
    EXPECT_TRUE(ImageNotBlank(grab));
    EXPECT_TRUE(grab.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/kv610-config-blocks-emul.png")));

    // Index 2 is KL3. The selector therefore leaves out KL3, lists the other four in order and
    // ends with the entry for all of them.
    list->SetSelectIndex(2);
    TStrings* offered = list->Frame->cbbCopy->Items();
    QStringList texts;
    for (int i = 0; i < offered->Count(); ++i)
        texts << offered->Strings(i);
    EXPECT_EQ(texts, QStringList({"KL1", "KL2", "KL4", "KL5", "все"}));
    EXPECT_EQ(list->Frame->cbbCopy->ItemIndex(), 0);
    // Selecting a relay rebinds the one shared frame to that relay's data module.
    EXPECT_EQ(list->Frame->DM(), list->GetItemDM(2));
    // Count() is one past the last valid index. The call is ignored and the selection stays at 2.
    list->SetSelectIndex(list->Count());
    EXPECT_EQ(list->SelectIndex(), 2);
    // Five items have indexes 0 to 4, so naming 5 as the item to leave out is refused with an
    // exception.
    EXPECT_EQ(ExceptionText([&] { list->Frame->LoadCopyList(list->lst->Items(), 5); }),
              QStringLiteral("SelfItem not in range"));
    // Changing the selection must not count as an edit, or Save would be offered for values nobody
    // touched.
    EXPECT_FALSE(list->Frame->btnSave->Enabled());

    Tdm* source = list->GetItemDM(0);
    Tdm* dest = list->GetItemDM(1);
    TMBReg* from = source->DBLetter->Regs()->GetItemByName(QStringLiteral("KL01_Mode"));
    TMBReg* to = dest->DBLetter->Regs()->GetItemByName(QStringLiteral("KL02_Mode"));
    ASSERT_TRUE(from && to);
    // The first byte 0x02 has bit 1 set. Copying it to bit 4 adds 0x10, giving 0x12, and both
    // registers end up holding that word.
    from->SetDataAr(QByteArray::fromHex("0200"));
    to->SetDataAr(QByteArray::fromHex("0000"));
    EXPECT_TRUE(list->Frame->CopyDMBit(source, dest, 1, 4).isEmpty());
    EXPECT_EQ(from->DataAr().toHex(), QByteArray("1200"));
    EXPECT_EQ(to->DataAr().toHex(), QByteArray("1200"));
}

namespace {

// The model lacks the pulse time of relay 5.
class KV610ConfigBlocksWithoutKL5Time : public KV610ConfigBlocks
{
protected:
    // The base fixture's SetUp is bypassed on purpose: the row has to leave the database between
    // KV610Model::SetUp and StartModel, and the base version runs both in one go. The remaining
    // steps repeat it.
    void SetUp() override
    {
        KV610Model::SetUp();
        Run(Model(), QStringLiteral("DELETE FROM AddressMap WHERE Name = 'KL05_Time'"));
        StartModel();
        TKV610Test_DevInfo descriptor(true);
        descriptor.ModBusMap = fMap.get();
        fInfo.reset(static_cast<TKV610_RootInfo*>(descriptor.CreateDevInfo(0)));
        fInfo->CreateKVPasword();
    }
};

} // namespace

// A copy asks first, then refuses while an edit is unsaved; onto a relay whose model lacks a register it
// writes only the registers both relays hold and names the missing one.
TEST_F(KV610ConfigBlocksWithoutKL5Time, ACopyPairsTheRegistersByNameAndNamesTheMissing)
{
    TScopedRecordingMessageBoxes boxes;
    TfrmKV610Test_Config* config = OpenConfig([](TfrmKV610Test_Config* c) { return SheetOf(c->Tabs.KL); });
    ASSERT_NE(config, nullptr);
    TfrmKV610Test_KLList* list = config->Tabs.KL;
    ASSERT_NE(list->Frame, nullptr);
    TChnlFrame* frame = list->Frame;
    list->SetSelectIndex(1);
    // Outstanding reads are finished first, since a late answer would overwrite the register
    // values set by hand below.
    ASSERT_TRUE(ProcessEventsUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; }, 5000));
    Tdm* kl2 = list->GetItemDM(1);
    Tdm* kl5 = list->GetItemDM(4);
    // Index 4 is KL5. Its time register is gone from the model, so its letter holds the mode
    // alone.
    EXPECT_EQ(Regs(kl5), QStringList({"KL05_Mode"}));
    kl2->DBLetter->Regs()->GetItemByName(QStringLiteral("KL02_Mode"))->SetDataAr(QByteArray::fromHex("0001"));
    kl2->DBLetter->Regs()->GetItemByName(QStringLiteral("KL02_Time"))->SetDataAr(QByteArray::fromHex("0014"));

    // "Нет" copies nothing.
    frame->cbbCopy->SetItemIndex(3); // KL5
    // The row chosen above is KL5 because KL2 is left out of its own list: KL1, KL3, KL4, KL5.
    boxes.Answer({IDNO});
    frame->btnCopyClick();
    EXPECT_EQ(kl5->DBLetter->Regs()->GetItem(0)->DataAr().toHex(), QByteArray("0000"));

    // Unsaved edits: the warning, no copy.
    frame->btnSave->SetEnabled(true);
    // Two answers are needed because the confirmation comes before the check for unsaved edits:
    // Yes to the question, then OK to the warning.
    boxes.Answer({IDYES, IDOK});
    frame->btnCopyClick();
    // One box from the refused copy and two from this one.
    ASSERT_GE(boxes.Requests().size(), 3u);
    EXPECT_EQ(boxes.Requests().back().Text, QStringLiteral("Сохраните изменения перед копированием"));
    EXPECT_EQ(kl5->DBLetter->Regs()->GetItem(0)->DataAr().toHex(), QByteArray("0000"));
    frame->btnSave->SetEnabled(false);

    // Counts are taken relative to the boxes already recorded. This copy adds exactly two, the
    // question and the message naming the missing register.
    const size_t asked = boxes.Requests().size();
    boxes.Answer({IDYES, IDOK});
    frame->btnCopyClick();
    ASSERT_EQ(boxes.Requests().size(), asked + 2);
    EXPECT_EQ(boxes.Requests()[asked].Caption, QStringLiteral("Подтверждение"));
    EXPECT_EQ(boxes.Requests()[asked].Text, QStringLiteral("Скопировать уставки?"));
    EXPECT_TRUE(boxes.Requests().back().Text.contains(QStringLiteral("KL05_Time"))) << boxes.Requests().back().Text.toStdString();
    // The missing register is not added to the destination's letter; KL5 only takes over the mode,
    // now 0001.
    EXPECT_EQ(Regs(kl5), QStringList({"KL05_Mode"}));
    EXPECT_EQ(kl5->DBLetter->Regs()->GetItem(0)->DataAr().toHex(), QByteArray("0001"));
    // Holds the relay's number, 5, rather than its list index, 4. A copy to all relays leaves 0
    // here instead.
    EXPECT_EQ(list->Frame->Addition, QList<int>({5}));
}

// The event-mask table: one group box of four bit editors for the selected function; "Откл. все" needs
// the password object and a Yes, then clears every function's mask.
TEST_F(KV610ConfigBlocks, TheEventMaskTableBuildsItsGroupAndSwitchesEverythingOff)
{
    TScopedRecordingMessageBoxes boxes;
    TfrmKV610Test_Config* config = OpenConfig([](TfrmKV610Test_Config* c) { return SheetOf(c->Tabs.Events); });
    ASSERT_NE(config, nullptr);
    TfrmKV610Test_EventMaskLst* table = config->Tabs.Events;
    ASSERT_EQ(table->Count(), 3);
    table->SetSelectIndex(1);
    TfrmFunctionPage* page = table->frmFunctionPage();
    ASSERT_EQ(page->GroupBoxes.size(), 1);
    EXPECT_EQ(page->GroupBoxes[0]->Name(), QStringLiteral("grp_0"));
    EXPECT_EQ(page->GroupBoxes[0]->Caption(), QStringLiteral("ЗНЗ"));
    EXPECT_EQ(page->CntrlList.size(), 4);
    // The group box may be lower than 200, but the page still reserves 200 below its top panel, as
    // the next check shows.
    EXPECT_LE(page->GroupBoxes[0]->Height(), 200);
    EXPECT_EQ(page->Height(), page->pnlTop->Height() + 200);
    EXPECT_EQ(table->Width(), table->lst->Width() + page->Width());

    // Reports every box raised while the tab was opening as a failure, with its text, since none
    // is expected before the first click.
    for (auto& r : boxes.Requests()) ADD_FAILURE() << r.Caption.toStdString() << " | " << r.Text.toStdString();
    boxes.Answer({IDNO});
    const size_t before = boxes.Requests().size();
    table->btnOffAllClick();
    ASSERT_EQ(boxes.Requests().size(), before + 1);
    EXPECT_EQ(boxes.Requests().back().Text, QStringLiteral("Отключить все функции?"));
    EXPECT_EQ(boxes.Requests().back().Caption, QStringLiteral("Внимание"));
    // After a No the first function still has its mask from the model: 0005, bits 0 and 2.
    EXPECT_EQ(table->GetItemDM(0)->DBLetter->Regs()->GetItem(0)->DataAr().toHex(), QByteArray("0005"));

    // The password typed at the tab is checked against the relay's answer, which a slow build delivers late.
    ASSERT_TRUE(ProcessEventsUntil([&] { return fInfo->KVPassword->Access(); }, 10000));
    boxes.Answer({IDYES});
    table->btnOffAllClick();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(table->GetItemDM(i)->DBLetter->Regs()->GetItem(0)->DataAr().toHex(), QByteArray("0000")) << i;

    // The object is put back after the check so that the table is torn down in the state it was
    // built in.
    TKVPassword* password = table->KVPassword;
    table->KVPassword = nullptr;
    EXPECT_EQ(ExceptionText([&] { table->btnOffAllClick(); }), QStringLiteral("KVPasword not assigned"));
    table->KVPassword = password;
}

// --- over a line ---

namespace {

// The same window and helpers, but the relay is a simulator behind a pseudo-terminal and the tests
// read its log to see which frames were sent and in what order.
class KV610ConfigOnTheLine : public KV610ConfigBlocks
{
protected:
    // Replaces the emulated setup completely. When a step fails, SetUp returns early and the test
    // body is not run, but TearDown still is, so it has to work with a null fInfo.
    void SetUp() override
    {
        KV610Model::SetUp();
        StartModel();
        const QString why = TPtyModbusSlave::RelaySimUnavailable();
        if (!why.isEmpty()) FAIL() << why.toStdString();
        // The simulator gets its own copy of the database, so writes made by the test do not reach
        // the shared one. QFile::copy also copies the permissions, hence the explicit write
        // permission for a read-only source.
        const QString copy = fSim.filePath("KV610Test.db");
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_KV610TEST_DB), copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({copy}, {}, {}, {});
        // Must match the address passed to CreateDevInfo below, or the relay would not answer.
        options.SlaveAddress = 5;
        ASSERT_TRUE(fLine.Start(options)) << fLine.Error().toStdString();
        fRtu.SetComSettings(TComSet{fLine.MasterPath(), br115200, psNone, db8, sb1, 3, 400});
        fRtu.Open();
        TKV610Test_DevInfo descriptor(false);
        descriptor.ModBusMap = fMap.get();
        fInfo.reset(static_cast<TKV610_RootInfo*>(descriptor.CreateDevInfo(5)));
        // The connection is given a raw pointer to fRtu, which this fixture owns.
        fInfo->Client->Connection()->SetRTU(&fRtu);
        fInfo->CreateKVPasword();
    }
    void TearDown() override
    {
        // The base goes first because it destroys the window and fInfo, which use the connection.
        // Only then are the port and the simulator closed. Left to the destructors, fRtu would go
        // before fInfo, as members of a derived class are destroyed before those of its base.
        KV610ConfigBlocks::TearDown();
        fRtu.Close();
        fLine.Stop();
    }
    bool Idle()
    {
        return ProcessEventsUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; }, 10000);
    }
    QString Log() const { return fLine.RelaySimLog().join('\n'); }
    // Position of a frame in the log at or after From, or -1. The spaces on both sides keep the
    // bytes from matching inside a longer token, so the frame is given complete with its checksum.
    qsizetype At(const char* Hex, qsizetype From = 0) const
    {
        return Log().indexOf(QStringLiteral(" %1 ").arg(QLatin1String(Hex)), From);
    }
    int Count(const char* Hex, qsizetype From = 0) const
    {
        return int(Log().mid(From).count(QStringLiteral(" %1 ").arg(QLatin1String(Hex))));
    }
    // Requests of function Func logged after From.
    int Requests(const char* Func, qsizetype From) const
    {
        // Matches the log's "request" entries for slave 5, so the relay's replies with the same
        // function code are not counted.
        return int(Log().mid(From).count(QRegularExpression(QStringLiteral("request \\d+ 05 %1 ").arg(QLatin1String(Func)))));
    }

    QTemporaryDir fSim;
    TPtyModbusSlave fLine;
    TMBRTUConnection fRtu;
};

} // namespace

// Over the line: a relay's mode saved with the apply command, its settings copied to every other relay
// without one, the event masks switched off in order, and a new station name re-captioning the window.
TEST_F(KV610ConfigOnTheLine, RelaysEventMasksAndNamesGoToTheRelay)
{
    TScopedRecordingMessageBoxes boxes;
    TfrmKV610Test_Config* config = OpenConfig([](TfrmKV610Test_Config* c) { return SheetOf(c->Tabs.KL); });
    ASSERT_NE(config, nullptr);
    ASSERT_TRUE(ProcessEventsUntil([&] { return fInfo->KVPassword->Access(); }, 5000));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(fWindow->windowTitle(), QStringLiteral("5. KV610-Test_12341100_Фидер 12_ПС Северная"));

    // KL2 read, "Потенциальный" saved.
    TfrmKV610Test_KLList* list = config->Tabs.KL;
    ASSERT_NE(list->Frame, nullptr);
    // Later searches start at this mark, so frames from opening the window cannot satisfy them.
    qsizetype start = Log().size();
    list->lst->SetItemIndex(1);
    list->SetSelectIndex(1);
    ASSERT_TRUE(Idle());
    // Function 03 reads two registers from 0x011A. Each relay has its mode and time side by side,
    // starting with KL1 at 0x0118, so KL2 begins at 0x0118 + 2 = 0x011A.
    EXPECT_GE(At("05 03 01 1a 00 02 e5 b4", start), 0) << Log().toStdString();
    auto* mode = list->Frame->pnlMain->findChild<TKVComboBox*>();
    ASSERT_NE(mode, nullptr);
    ASSERT_TRUE(ProcessEventsUntil([&] { return mode->Text() == QStringLiteral("Импульсный"); }, 5000));
    EXPECT_FALSE(list->Frame->btnSave->Enabled());
    mode->SetItemIndex(1);
    // The handler is called directly after the index is set from code; it is what offers Save for
    // the new value.
    list->Frame->OnCntrlChange(mode);
    EXPECT_TRUE(list->Frame->btnSave->Enabled());
    start = Log().size();
    list->Frame->btnSave->Click();
    ASSERT_TRUE(ProcessEventsUntil([&] { return At("05 67 02 fe ff 00 14 3e", start) >= 0; }, 10000)) << Log().toStdString();
    // Function 10 writes one register, two bytes, value 0001: the index chosen in the combo box.
    // The time register was not edited and is not written.
    const qsizetype write = At("05 10 01 1a 00 01 02 00 01 47 aa", start);
    ASSERT_GE(write, 0) << Log().toStdString();
    // Read back after the write, with the apply command after that. Searching from the write's
    // position keeps the earlier read of the same registers from matching.
    EXPECT_GT(At("05 03 01 1a 00 02 e5 b4", write), write);
    EXPECT_GT(At("05 67 02 fe ff 00 14 3e", start), At("05 03 01 1a 00 02 e5 b4", write));
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(ProcessEventsUntil([&] { return !list->Frame->btnSave->Enabled(); }, 5000));

    // KL2 onto every other relay: eight writes in list order, no apply command.
    start = Log().size();
    // The last entry of the selector stands for all the other relays.
    list->Frame->cbbCopy->SetItemIndex(list->Frame->cbbCopy->Items()->Count() - 1);
    boxes.Answer({IDYES});
    list->Frame->btnCopyClick();
    ASSERT_TRUE(Idle());
    // Four other relays with two registers each, every register in its own request: 4 x 2 = 8.
    EXPECT_EQ(Requests("10", start), 8) << Log().toStdString();
    // Being equal to the position of the first write in this part of the log proves that KL1's
    // mode goes first. Its time, 0x000A = 10, follows at 0x0119.
    EXPECT_EQ(At("05 10 01 18 00 01 02 00 01 46 48", start), Log().indexOf(QStringLiteral(" 05 10 "), start));
    EXPECT_GT(At("05 10 01 19 00 01 02 00 0a 06 5e", start), At("05 10 01 18 00 01 02 00 01 46 48", start));
    EXPECT_EQ(Requests("67", start), 0);
    EXPECT_EQ(list->Frame->Addition, QList<int>({0}));

    // Every event mask off: three writes, the page's read, then the apply command.
    TfrmKV610Test_EventMaskLst* events = config->Tabs.Events;
    config->pgc->findChild<QTabBar*>()->setCurrentIndex(SheetOf(events)->TabIndex());
    ASSERT_TRUE(ProcessEventsUntil([&] { return events->Count() == 3; }, 5000));
    ASSERT_TRUE(Idle());
    start = Log().size();
    boxes.Answer({IDYES});
    events->btnOffAllClick();
    ASSERT_TRUE(ProcessEventsUntil([&] { return At("05 67 02 fe ff 00 14 3e", start) >= 0; }, 10000)) << Log().toStdString();
    const char* order[] = {"05 10 01 2c 00 01 02 00 00 83 fc", "05 10 01 2d 00 01 02 00 00 82 2d",
                           "05 10 01 2e 00 01 02 00 00 82 1e", "05 03 01 2c 00 01 45 bb", "05 67 02 fe ff 00 14 3e"};
    // Each search begins where the previous frame was found, which checks order as well as
    // presence. A missing frame leaves the position where it was, so the rest of the list is still
    // checked.
    qsizetype previous = start;
    for (const char* frame : order) {
        const qsizetype at = At(frame, previous);
        EXPECT_GE(at, previous) << frame << "\n" << Log().toStdString();
        if (at >= 0) previous = at;
    }
    ASSERT_TRUE(Idle());

    // A new station name: the window's caption follows.
    TfrmKV610Test_CustomNameLst* names = config->Tabs.Names;
    config->pgc->findChild<QTabBar*>()->setCurrentIndex(SheetOf(names)->TabIndex());
    ASSERT_TRUE(ProcessEventsUntil([&] { return names->Count() == 1; }, 5000));
    ASSERT_TRUE(Idle());
    TfrmFunctionPage* page = names->frmFunctionPage();
    ASSERT_EQ(page->Name(), QStringLiteral("frmCustomNamePage"));
    auto* station = page->pnlMain->findChild<TKVEdit*>();
    ASSERT_NE(station, nullptr);
    station->SetText(QStringLiteral("ПС Южная"));
    // Compares the editors with the stored values; the new text makes Save available.
    page->ChekChange();
    ASSERT_TRUE(page->btnSave->Enabled());
    page->btnSave->Click();
    // The caption changes only after the name has gone over the line, so it is waited for and the
    // log is printed if it does not come.
    ASSERT_TRUE(ProcessEventsUntil(
        [&] { return fWindow->windowTitle() == QStringLiteral("5. KV610-Test_12341100_Фидер 12_ПС Южная"); }, 10000))
        << fWindow->windowTitle().toStdString() << "\n" << Log().toStdString();
    // No communication error form has appeared during any of the exchanges so far.
    EXPECT_EQ(frmMBError(), nullptr);

    // The settings tab beside them still reads group 1 and takes 600.
    auto* w = qobject_cast<TfrmKV610Test_Main*>(fWindow.data());
    TfrmMainPgc* main = w->frmMainPgc.data();
    start = Log().size();
    main->pgc->findChild<QTabBar*>()->setCurrentIndex(main->tsSetting->TabIndex());
    auto* settings = w->findChild<TfrmDevSettings*>();
    ASSERT_TRUE(settings && settings->frmLstPage);
    // The page is reached through the list, the channel and its stage; a wrong type at any step
    // ends in a null that the assertion catches.
    auto* chanel = qobject_cast<TfrmSettingsChanel*>(settings->frmLstPage->GetPage(0));
    auto* stage = chanel ? qobject_cast<TfrmSettingsPage*>(chanel->frmPage()) : nullptr;
    ASSERT_NE(stage, nullptr);
    auto* current = stage->sb->findChild<TKVSpinEdit*>();
    ASSERT_NE(current, nullptr);
    ASSERT_TRUE(ProcessEventsUntil([&] { return current->Value() == 500; }, 10000)) << Log().toStdString();
    EXPECT_GE(At("05 03 01 00 00 02 c4 73", start), 0);
    current->SetValue(600);
    stage->btnSave->Click();
    // The value 600 is 0x0258, written to register 0x0100.
    ASSERT_TRUE(ProcessEventsUntil([&] { return At("05 10 01 00 00 01 02 02 58 84 ca", start) >= 0; }, 10000))
        << Log().toStdString();
    // Waiting for the change flag to clear as well as for the value matters, because the editor
    // shows 600 as soon as it is set and would prove nothing alone.
    EXPECT_TRUE(ProcessEventsUntil([&] { return current->Value() == 600 && !stage->IsChange(); }, 10000));
    ASSERT_TRUE(Idle());
    main->pgc->findChild<QTabBar*>()->setCurrentIndex(main->tsConfig->TabIndex());

    config->pgc->findChild<QTabBar*>()->setCurrentIndex(SheetOf(events)->TabIndex());
    ASSERT_TRUE(Idle());
    // The window may still be locked by a read, and the picture should show it enabled. The result
    // is not checked, since this concerns the picture alone.
    ProcessEventsUntil([&] { return fWindow->isEnabled(); }, 5000);
    QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
    const QImage grab = fWindow->grab().toImage();
    EXPECT_TRUE(ImageNotBlank(grab));
    EXPECT_TRUE(grab.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/kv610-config-pty.png")));
}

#include "KV610ConfigBlocksTest.moc"
