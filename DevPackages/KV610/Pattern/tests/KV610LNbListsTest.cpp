// The KV610-LNb oscillograph, journal-mask and user-name lists on an emulated relay over the shipped
// databases: the items of each table, the oscillograph list waiting for the firmware version, saving a
// mask register whole and the names' editors.

#include "PatternAppointFixture.h"

#include "ExtCtrls.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "MessageBoxService.h"
#include "QtPrinters.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TFDConnection.h"
#include "TKVComboBox.h"
#include "TKVEdit.h"
#include "TKVSpinEdit.h"
#include "TMBClient.h"
#include "TStrings.h"
#include "TestWait.h"
#include "uKV610LNb_CustomNameLst.h"
#include "uKV610LNb_DevInfo.h"
#include "uKV610LNb_Info.h"
#include "uKV610LNb_JournalMaskLsts.h"
#include "uKV610LNb_ModBusMap.h"
#include "uKV610LNb_OscillConfLst.h"
#include "uKV610Pattern_Model.h"

#include <QDir>
#include <algorithm>
#include <memory>

namespace {

using namespace KV610Pattern;

// Fixture for the tests below: StartRelay brings up the emulated relay over copied databases, Open
// creates a list bound to it, and fWrites collects the address of each write seen by the client.
// The list under test belongs to fList, so a test holds plain pointers only.
class KV610LNbLists : public TPatternRelayFixture<TKV610LNb_ModBusMap, TKV610LNb_DevInfo, TKV610LNb_Info>
{
protected:
    void TearDown() override
    {
        // The list was initialised with fInfo, so it is destroyed before the base fixture takes
        // the relay side down.
        fList.reset();
        TPatternRelayFixture::TearDown();
    }
    // FormsSql runs on the forms database copy first.
    void StartRelay(const QString& FormsSql = {})
    {
        fBoxes = std::make_unique<TScopedRecordingMessageBoxes>();
        ASSERT_NO_FATAL_FAILURE(CopyPatternDatabases(fProg.path(), QStringLiteral("KV610_LNb.db")));
        const QString forms = fProg.filePath(QStringLiteral("KV610Forms.db"));
        // The statements must run after the copy and before the relay starts, so that the lists
        // find the changed texts. The connection lives only in this block and is gone before the
        // emulator starts.
        if (!FormsSql.isEmpty()) {
            TFDConnection con;
            con.Params().Add(QStringLiteral("Database=") + forms);
            con.Open();
            con.ExecSQL(FormsSql);
        }
        ASSERT_NO_FATAL_FAILURE(StartEmulatedRelay(ModelLNb(), 501));
        fInfo->CreateKVPasword();
        // Hooked after start-up, so writes made while starting are not collected. Only the start
        // address is kept; tests read the written bytes back through Emul.
        fInfo->Client->OnWrite = [this](TMBClient*, TServerReply, std::uint8_t, std::uint32_t Start, const TBytes&,
                                        TLetterOwner) { fWrites << int(Start); };
    }
    // The list made, bound and activated as the configuration window does it, with access granted.
    template <class L> L* Open()
    {
        auto* list = new L;
        // Takes ownership at once and destroys the list of an earlier Open, so pointers to that
        // list, its page or its drop-downs must not be used after the next call.
        fList.reset(list);
        list->resize(1000, 600);
        list->Init(fInfo);
        list->KVAccess(true);
        list->KVActive();
        // The result is not checked here. Tests that read the shown page call Idle again inside
        // ASSERT_TRUE.
        Idle();
        return list;
    }
    void SetVersion(int Cpu)
    {
        // The version counts as known only with this status; CPU holds it times one hundred, 411
        // for 4.11. Setting it rebuilds nothing by itself: an open list picks it up at its next
        // KVActive.
        fInfo->POVer.Status = poSetValue;
        fInfo->POVer.CPU = std::uint16_t(Cpu);
    }
    static QStringList Captions(TlstFrame* List)
    {
        QStringList out;
        for (int i = 0; i < List->lst->Items()->Count(); ++i) out << List->lst->Items()->Get(i);
        return out;
    }
    // The combos of the shown item, box by box, each as "R[n]".
    static QList<QStringList> Boxes(TfrmFunctionLst* List)
    {
        QList<QStringList> out;
        for (TGroupBox* box : List->frmFunctionPage()->GroupBoxes) {
            QList<TKVComboBox*> combos = box->findChildren<TKVComboBox*>();
            // findChildren follows the order of the child objects, not the layout, so the combos
            // are sorted from top to bottom to make first() and last() meaningful.
            std::sort(combos.begin(), combos.end(), [](auto* a, auto* b) { return a->Top() < b->Top(); });
            QStringList names;
            for (TKVComboBox* c : combos) names << QStringLiteral("%1[%2]").arg(c->RegName()).arg(c->BitNumber());
            out << names;
        }
        return out;
    }
    // Searches only the item now shown and returns null when it has no drop-down for that register
    // and bit.
    static TKVComboBox* Combo(TfrmFunctionLst* List, const QString& Reg, int Bit)
    {
        for (TKVComboBox* c : List->frmFunctionPage()->findChildren<TKVComboBox*>())
            if (c->RegName() == Reg && c->BitNumber() == Bit) return c;
        return nullptr;
    }

    // Held by the common base so that one member serves the different list classes, one list at a
    // time.
    std::unique_ptr<TfrmFunctionLst> fList;
    QList<int> fWrites; // the written addresses
};

// Before the firmware version is known the oscillograph list stays empty and builds at a later
// activation; from 4.11 it ends with the telecontrol start.
TEST_F(KV610LNbLists, TheOscillographListWaitsForTheFirmwareVersionAndFollowsIt)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    auto* list = Open<TfrmOscillConfLst>();
    // No version has been set yet, so activation inside Open has nothing to build from. The same
    // list object must fill after SetVersion and a second KVActive.
    EXPECT_EQ(list->Count(), 0);
    SetVersion(411);
    list->KVActive();
    ASSERT_EQ(list->Count(), 14);
    EXPECT_EQ(Captions(list).first(), QStringLiteral("Входы DI"));
    EXPECT_EQ(Captions(list).last(), QStringLiteral("ТУ"));
    ASSERT_TRUE(Idle());
    // The first item shows 44 inputs as four boxes of eleven. Bits count from 0 and captions from
    // 1, so DI1–DI11 are bits 0 to 10 and the last box ends at bit 43, which is DI44.
    const QList<QStringList> inputs = Boxes(list);
    ASSERT_EQ(inputs.size(), 4);
    for (const QStringList& box : inputs) EXPECT_EQ(box.size(), 11);
    EXPECT_EQ(inputs[0].first(), QStringLiteral("UST_OSC_StOnDI[0]"));
    EXPECT_EQ(inputs[3].last(), QStringLiteral("UST_OSC_StOnDI[43]"));
    EXPECT_EQ(list->frmFunctionPage()->GroupBoxes[0]->Caption(), QStringLiteral("DI1–DI11"));
    // The three bits that do not fit the first item, 44 to 46, have an item of their own further
    // down the list.
    list->SetSelectIndex(12);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Boxes(list), (QList<QStringList>{{"UST_OSC_StOnDI[44]", "UST_OSC_StOnDI[45]", "UST_OSC_StOnDI[46]"}}));
    // The telecontrol item exists from 4.11 on and uses one bit of another register.
    list->SetSelectIndex(13);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Boxes(list), (QList<QStringList>{{"UST_ResolutionTC[1]"}}));
    EXPECT_EQ(list->frmFunctionPage()->GroupBoxes[0]->Caption(), QStringLiteral("ТУ"));

    // The version is made unknown again before the second list is opened; otherwise it would build
    // at once inside Open. With 410 it then has 13 items, one fewer, as the telecontrol item is
    // left out.
    fInfo->POVer.Status = poVerNotSet;
    auto* older = Open<TfrmOscillConfLst>();
    EXPECT_EQ(older->Count(), 0);
    SetVersion(410);
    older->KVActive();
    EXPECT_EQ(older->Count(), 13);
}

// A mask register is written whole: the bits of the item's drop-downs, the others as the item read them;
// the recording time only when it changed.
TEST_F(KV610LNbLists, SavingAnItemWritesItsMaskRegistersWholeAndTheRecordingTimeOnlyWhenChanged)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    // With the version set before Open, the list is built by its first activation and no second
    // KVActive is needed.
    SetVersion(411);
    auto* list = Open<TfrmOscillConfLst>();
    ASSERT_TRUE(Idle());
    // The recording time editor belongs to the derived page class. The same page object is used
    // again below after another item is selected.
    auto* page = qobject_cast<TfrmOscillConfPage*>(list->frmFunctionPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->edtTRecord->Text(), QStringLiteral("1000"));
    // Bit 1 is DI2, since bits count from 0.
    TKVComboBox* di2 = Combo(list, QStringLiteral("UST_OSC_StOnDI"), 1);
    ASSERT_NE(di2, nullptr);
    di2->SetItemIndex(1);
    // The test reports the change to the page itself after setting the index, and then expects the
    // save button to be enabled.
    page->OnCntrlChange(di2);
    EXPECT_TRUE(page->btnSave->Enabled());
    fWrites.clear();
    page->SaveChange();
    ASSERT_TRUE(Idle());
    // The recording time still reads 1000, so its address 546 must be missing from the writes.
    EXPECT_EQ(fWrites, QList<int>{300});
    // The first byte 03 is bits 0 and 1. Only bit 1 was changed here, so bit 0 and the closing 10
    // were already in the register and must survive the save.
    EXPECT_EQ(Emul(QStringLiteral("UST_OSC_StOnDI")), "030000000010");

    // Items 5 (ЗН) and 4, 7, 8 share one register: only bits 2 and 3 come from item 5's drop-downs.
    SetEmul(QStringLiteral("UST_OSC_StOnPAlg_PRs_B3"), "4100");
    // The register is planted before the item is selected because the save merges with the bits
    // read when the item was shown. 41 is bits 0 and 6, neither of which this item displays.
    list->SetSelectIndex(4);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Boxes(list), (QList<QStringList>{{"UST_OSC_StOnPAlg_PRs_B3[2]", "UST_OSC_StOnPAlg_PRs_B3[3]"},
                                               {"UST_OSC_StOnWAlg_PRs_B3[2]", "UST_OSC_StOnWAlg_PRs_B3[3]"}}));
    TKVComboBox* zn1 = Combo(list, QStringLiteral("UST_OSC_StOnPAlg_PRs_B3"), 2);
    ASSERT_NE(zn1, nullptr);
    zn1->SetItemIndex(1);
    page->edtTRecord->SetText(QStringLiteral("2000"));
    fWrites.clear();
    page->SaveChange();
    ASSERT_TRUE(Idle());
    // 41 with bit 2 added is 45: the drop-down's bit is set and the bits of the other items stay.
    EXPECT_EQ(Emul(QStringLiteral("UST_OSC_StOnPAlg_PRs_B3")), "4500");
    // 2000 is 07D0, stored high byte first.
    EXPECT_EQ(Emul(QStringLiteral("UST_OSC_TZAP")), "07d0");
    // The recording time, then both mask registers of the page, changed or not.
    EXPECT_EQ(fWrites, (QList<int>{546, 306, 310}));
}

// The journal masks and the names: their items, boxes and editors.
TEST_F(KV610LNbLists, TheJournalMasksAndTheNamesListTheirTablesItems)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    auto* events = Open<TfrmLogEventLst>();
    EXPECT_EQ(events->Count(), 15);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Boxes(events).size(), 4);
    events->SetSelectIndex(1);
    ASSERT_TRUE(Idle());
    ASSERT_EQ(Boxes(events).size(), 4);
    // The drop-downs run on through the boxes, so the last one of the fourth box carries bit 39.
    EXPECT_EQ(Boxes(events)[3].last(), QStringLiteral("UST_LogEvent_MaskKL[39]"));
    events->SetSelectIndex(14);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Boxes(events)[0].size(), 3);

    // This replaces the event list; the events pointer is dead from here on.
    auto* alarms = Open<TfrmLogAlarm>();
    ASSERT_EQ(alarms->Count(), 10);
    EXPECT_EQ(Captions(alarms)[4], QStringLiteral("КС"));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Boxes(alarms), (QList<QStringList>{BitNames(QStringLiteral("UST_LogFl_MaskAlg_PRs_B1"), 0, 7)}));
    // The shipped mask has OZ1 on.
    EXPECT_EQ(Combo(alarms, QStringLiteral("UST_LogFl_MaskAlg_PRs_B1"), 0)->ItemIndex(), 1);

    // RegNames is static and needs no list. Its entries can be patterns: the first one, with the
    // range 1 to 44, matches the first item below, which has four boxes and starts at
    // UseNameAlg_DI01.
    EXPECT_EQ(TfrmCustomNameLst::RegNames().size(), 15);
    EXPECT_EQ(TfrmCustomNameLst::RegNames().first(), QStringLiteral("UseNameAlg_DI%|1|44|2"));
    auto* names = Open<TfrmCustomNameLst>();
    ASSERT_EQ(names->Count(), 13);
    EXPECT_EQ(names->btnOffAll->Caption(), QStringLiteral("Очистить все"));
    ASSERT_TRUE(Idle());
    TfrmFunctionPage* page = names->frmFunctionPage();
    ASSERT_EQ(page->GroupBoxes.size(), 4);
    QList<TKVEdit*> first = page->GroupBoxes[0]->findChildren<TKVEdit*>();
    ASSERT_EQ(first.size(), 11);
    std::sort(first.begin(), first.end(), [](auto* a, auto* b) { return a->Top() < b->Top(); });
    EXPECT_EQ(first.first()->RegName(), QStringLiteral("UseNameAlg_DI01"));
    EXPECT_EQ(first.first()->Width(), 120);
    // The text is trimmed because stored names are padded; a blank name is 16 spaces, as the
    // clearing test shows.
    EXPECT_EQ(first[4]->Text().trimmed(), QStringLiteral("Пуск АВР"));
    names->SetSelectIndex(11);
    ASSERT_TRUE(Idle());
    // The page object stays while its GroupBoxes now describe the new item. Editors collected from
    // the earlier boxes are therefore not touched again.
    ASSERT_EQ(page->GroupBoxes.size(), 1);
    EXPECT_EQ(page->GroupBoxes[0]->Caption(), QStringLiteral("Объект"));
    EXPECT_EQ(page->GroupBoxes[0]->findChildren<TKVEdit*>().size(), 2);
}

// "Откл. все" clears every bit of every item, "Очистить все" blanks every name.
TEST_F(KV610LNbLists, SwitchingOffAndClearingAllWriteEveryItemsRegisters)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    // SQLite no longer waits for the disk at each commit, which matters when clearing writes a
    // great many registers. Durability is of no use to a test database.
    fInfo->GetDevDBCon()->ExecSQL(QStringLiteral("PRAGMA synchronous = OFF"));
    auto* alarms = Open<TfrmLogAlarm>();
    ASSERT_TRUE(Idle());
    // The first alarm item shows register B1 only, so a value planted in B4 proves that OffAll
    // also reaches items that were never selected.
    SetEmul(QStringLiteral("UST_LogFl_MaskAlg_PRs_B4"), "3300");
    alarms->OffAll();
    ASSERT_TRUE(Idle());
    for (const char* r : {"UST_LogFl_MaskAlg_PRs_B1", "UST_LogFl_MaskAlg_PRs_B3", "UST_LogFl_MaskAlg_PRs_B4"})
        EXPECT_EQ(Emul(QString::fromLatin1(r)), "0000") << r;

    auto* names = Open<TfrmCustomNameLst>();
    ASSERT_TRUE(Idle());
    names->OffAll();
    ASSERT_TRUE(Idle());
    // A cleared name is 16 space characters, 20 in hex, and not zero bytes. The registers are
    // picked from different groups of names.
    for (const char* r : {"UseNameAlg_DI05", "UseNameAlg_KL07", "UseNameAlg_OZ1", "SET_STATION"})
        EXPECT_EQ(Emul(QString::fromLatin1(r)), QByteArray(16, ' ').toHex()) << r;
}

// Caption texts shorter than the list or its boxes leave the rest uncaptioned.
TEST_F(KV610LNbLists, ShortCaptionTextsLeaveTheRestEmpty)
{
    // Captions are separated by "|": two texts are given for fifteen items and one for the four
    // input boxes.
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral(
        "UPDATE Language SET Ru = 'ОЗ|ЗНЗ' WHERE FormName = 'TfrmLogEventLst' AND ElementName = 'CaptionAr';"
        "UPDATE Language SET Ru = 'DI1–DI11' WHERE FormName = 'TfrmLogEventLst' AND ElementName = 'DIGroupCaption';")));
    auto* events = Open<TfrmLogEventLst>();
    // The number of items does not depend on the captions, so a short text must not shorten the
    // list.
    ASSERT_EQ(events->Count(), 15);
    const QStringList captions = Captions(events);
    EXPECT_EQ(captions.mid(0, 2), (QStringList{"ОЗ", "ЗНЗ"}));
    EXPECT_TRUE(captions[2].isEmpty());
    EXPECT_TRUE(captions[14].isEmpty());
    ASSERT_TRUE(Idle());
    const QList<TGroupBox*>& boxes = events->frmFunctionPage()->GroupBoxes;
    ASSERT_EQ(boxes.size(), 4);
    EXPECT_EQ(boxes[0]->Caption(), QStringLiteral("DI1–DI11"));
    EXPECT_TRUE(boxes[3]->Caption().isEmpty());
    // A box without a caption still gets its full set of drop-downs.
    EXPECT_EQ(Boxes(events)[3].size(), 11);
}

} // namespace
