// The KV610-W4 and KV610-W5 input and LED dialogs, DF labels and the oscillograph, journal-mask and user-name
// lists on an emulated relay over the shipped databases: the models' item tables with their numbered texts,
// the oscillograph list following the firmware version, and what saving and copying write.

#include "PatternAppointFixture.h"

#include "ExtCtrls.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TKVComboBox.h"
#include "TKVEdit.h"
#include "TKVRegLable.h"
#include "TKVSpinEdit.h"
#include "TMBClient.h"
#include "TStrings.h"
#include "TestWait.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610LNb_CustomNameLst.h"
#include "uKV610LNb_DFSettingsPage.h"
#include "uKV610LNb_DIFunctionLst.h"
#include "uKV610LNb_DevInfo.h"
#include "uKV610LNb_Info.h"
#include "uKV610LNb_JournalMaskLsts.h"
#include "uKV610LNb_ModBusMap.h"
#include "uKV610LNb_OscillConfLst.h"
#include "uKV610LNb_VDFunctionLst.h"
#include "uKV610Pattern_Model.h"
#include "uMBLetters.h"
#include "uBasicLib.h"
#include "uKV610LNb_DI.h"
#include "uKV610LNb_DIMode.h"
#include "uKV610LNb_VD.h"
#include "uKV610LNb_VDConfig.h"
#include "relays/uKV610LNb_VDLedScheme.h"
#include "uKV610LNb_VDMode.h"

#include <QDir>
#include <algorithm>
#include <memory>

namespace w4config {

using namespace KV610Pattern;

struct TModel
{
    const char* Name;
    const TKV610PatternModel& (*Record)();
    int LibID;
    const char* File;
    bool W4;
};
const TModel cW4{"W4", &ModelW4, 502, "KV610_W4.db", true};
const TModel cW5{"W5", &ModelW5, 503, "KV610_W5.db", false};

class KV610W4W5ConfigLists : public TPatternRelayFixture<TKV610LNb_ModBusMap, TKV610LNb_DevInfo, TKV610LNb_Info>,
                              public testing::WithParamInterface<const TModel*>
{
protected:
    void SetUp() override
    {
        FormsOnKVLib::SetUp();
        fBoxes = std::make_unique<TScopedRecordingMessageBoxes>();
        ASSERT_NO_FATAL_FAILURE(CopyPatternDatabases(fProg.path(), QLatin1String(GetParam()->File)));
        ASSERT_NO_FATAL_FAILURE(StartEmulatedRelay(GetParam()->Record(), GetParam()->LibID));
        fInfo->CreateKVPasword();
        fInfo->Client->OnWrite = [this](TMBClient*, TServerReply, std::uint8_t, std::uint32_t Start, const TBytes&,
                                        TLetterOwner) { fWrites << int(Start); };
    }
    void TearDown() override
    {
        fList.reset();
        fFrame.reset();
        TPatternRelayFixture::TearDown();
    }
    // The list made, bound and activated as the configuration window does it, with access granted.
    template <class L> L* Open()
    {
        auto* list = new L;
        fList.reset(list);
        list->resize(1000, 600);
        list->Init(fInfo);
        list->KVAccess(true);
        list->KVActive();
        Idle();
        return list;
    }
    static QString Text(int Id) { return DB_KV610Forms->getLangValue(Id); }
    static QStringList Captions(TlstFrame* List)
    {
        QStringList out;
        for (int i = 0; i < List->lst->Items()->Count(); ++i) out << List->lst->Items()->Get(i);
        return out;
    }
    static TKVComboBox* Combo(TfrmFunctionLst* List, const QString& Reg, int Bit)
    {
        for (TKVComboBox* c : List->frmFunctionPage()->findChildren<TKVComboBox*>())
            if (c->RegName() == Reg && c->BitNumber() == Bit) return c;
        return nullptr;
    }
    // "R[a]" … "R[b]".
    static QStringList Range(const QString& Reg, int From, int To)
    {
        QStringList out;
        for (int b = From; b <= To; ++b) out << QStringLiteral("%1[%2]").arg(Reg).arg(b);
        return out;
    }

    // The input or LED tab made, bound and activated as the configuration window does it, the N-th shown.
    template <class F> F* OpenFrame(int N)
    {
        auto* frame = new F;
        fFrame.reset(frame);
        frame->resize(1000, 600);
        frame->Init(fInfo);
        frame->KVAccess(true);
        frame->FirstActive();
        TBasicLib::SetAccessToAllCntrl(frame, true);
        Idle();
        frame->SetSelectIndex(N - 1);
        Idle();
        return frame;
    }
    std::unique_ptr<QWidget> fFrame;
    std::unique_ptr<TfrmFunctionLst> fList;
    QList<int> fWrites;
};

INSTANTIATE_TEST_SUITE_P(Models, KV610W4W5ConfigLists, testing::Values(&cW4, &cW5),
                         [](const testing::TestParamInfo<const TModel*>& Info) { return std::string(Info.param->Name); });

// An input's functions: 19 items in W4, 16 in W5 (no DO, DT, DN), the first with the MTZ blocking and
// acceleration boxes captioned by the two parts of its text.
TEST_P(KV610W4W5ConfigLists, TheInputFunctionListTakesTheModelsItemsAndTexts)
{
    TfrmDIFunctionLst list;
    list.SetInfo(fInfo);
    list.ChanelID = 1;
    list.Init(fInfo->Client, fInfo->GetMBTypeInfo(), fInfo->GetDevDBCon());
    ASSERT_EQ(list.Count(), GetParam()->W4 ? 19 : 16);
    EXPECT_TRUE(list.CaptionAr.isEmpty());
    const QStringList captions = Captions(&list);
    EXPECT_EQ(captions.first(), Text(618));
    EXPECT_EQ(captions.last(), Text(29));
    EXPECT_EQ(captions.contains(Text(623)), GetParam()->W4);
    Tdm* mtz = list.GetItemDM(0);
    const auto stages = [](const char* Mask) {
        QStringList out;
        for (int s = 1; s <= 4; ++s) out << QString::fromLatin1(Mask).arg(s);
        return out;
    };
    EXPECT_EQ(mtz->RegGroups, (QList<QStringList>{stages("UST_DI01_LogUse_blocking_MTZ%1"),
                                                  stages("UST_DI01_LogUse_AcceP_MTZ%1")}));
    EXPECT_EQ(mtz->RegGroupNames, Text(632));
    EXPECT_EQ(mtz->RegGroupNames.split(u'|').size(), 2);
    EXPECT_EQ(mtz->DBLetter->Regs()->Count(), 8);
}

// An LED's functions: 26 items in both models; the input item's third box and the NCEVO item on the input
// registers' bits, item 0 on three registers.
TEST_P(KV610W4W5ConfigLists, TheLedFunctionListTakesTheModelsItems)
{
    TfrmVDFunctionLst list;
    list.Tables = &GetParam()->Record().Tables;
    list.ChanelID = 5;
    list.Init(fInfo->Client, fInfo->GetMBTypeInfo(), fInfo->GetDevDBCon());
    ASSERT_EQ(list.Count(), 26);
    const QString vd = QStringLiteral("UST_VDs_VD05_");
    EXPECT_EQ(Captions(&list)[23], QStringLiteral("DI"));
    const QList<QStringList> di = list.GetItemDM(23)->RegGroups;
    ASSERT_EQ(di.size(), 3);
    EXPECT_EQ(di[2], Range(vd + "ON_DIs_B3", 6, 7) + Range(vd + "ON_DIs_B4", 0, 7) + Range(vd + "ON_DIs_B5", 0, 0));
    EXPECT_EQ(di[0].size() + di[1].size() + di[2].size(), 33);
    EXPECT_EQ(list.GetItemDM(24)->RegGroups, QList<QStringList>{{vd + "ON_DIs_B5[1]"}});
    const QList<QStringList> mtz = list.GetItemDM(0)->RegGroups;
    ASSERT_EQ(mtz.size(), 3);
    EXPECT_EQ(mtz[0].first(), vd + "ON_Pusk_PRs_Bs[0]{@BitStr}");
    EXPECT_EQ(mtz[1].last(), vd + "ON_Working_PRs_Bs[3]{@BitStr}");
    EXPECT_EQ(mtz[2].size(), 4);
    EXPECT_EQ(list.GetItemDM(0)->RegGroupNames.split(u'|').size(), 3);
}

// The DF scheme's output labels: text 166 over text 7, text 167 over text 7.
TEST_P(KV610W4W5ConfigLists, TheDFLabelsReadTheirNumberedTexts)
{
    TfrmDFSettingsPage page;
    page.Init(fInfo);
    EXPECT_EQ(page.CaptionAr, (QStringList{Text(166), Text(7), Text(167), Text(7)}));
}

// The counts of the four lists and the oscillograph's telecontrol item from firmware 1.01 on; before the
// version is read the list builds without it and nothing is raised.
TEST_P(KV610W4W5ConfigLists, TheListsCountsFollowTheModelAndTheFirmware)
{
    const bool w4 = GetParam()->W4;
    struct
    {
        bool Known;
        int Cpu;
        int Items;
    } const cases[] = {{false, 0, w4 ? 24 : 21}, {true, 100, w4 ? 24 : 21}, {true, 101, w4 ? 25 : 22}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Cpu);
        fInfo->POVer.Status = c.Known ? poSetValue : poVerNotSet;
        fInfo->POVer.CPU = std::uint16_t(c.Cpu);
        auto* osc = Open<TfrmOscillConfLst>();
        ASSERT_EQ(osc->Count(), c.Items);
        if (c.Cpu == 101) {
            Tdm* last = osc->GetItemDM(c.Items - 1);
            EXPECT_EQ(Captions(osc).last(), Text(29));
            EXPECT_EQ(last->RegGroups, QList<QStringList>{{"UST_ResolutionTC[1]"}});
            EXPECT_EQ(last->RegGroupNames, Text(29));
        }
    }
    EXPECT_TRUE(fBoxes->Requests().empty());
    EXPECT_EQ(Open<TfrmLogEventLst>()->Count(), w4 ? 26 : 23);
    EXPECT_EQ(Open<TfrmLogAlarm>()->Count(), w4 ? 20 : 17);
    EXPECT_EQ(Open<TfrmCustomNameLst>()->Count(), w4 ? 23 : 20);
    EXPECT_EQ(GetParam()->Record().Tables.NameMasks.size(), 24);
}

// The items on the inputs and relays in three boxes with the literal range captions, the oscillograph's
// item on bits 30 and 31 in two boxes, and the first name item: feeder before substation.
TEST_P(KV610W4W5ConfigLists, TheInputRelayAndNameBoxes)
{
    const auto check = [](Tdm* Item, const QString& Names, const QString& Last, int PerBox) {
        ASSERT_EQ(Item->RegGroups.size(), 3);
        EXPECT_EQ(Item->RegGroupNames, Names);
        for (const QStringList& box : Item->RegGroups) EXPECT_EQ(box.size(), PerBox);
        EXPECT_EQ(Item->RegGroups[2].last(), Last);
    };
    const QString di = QStringLiteral("DI1-11|DI12-22|DI23-33"), kl = QStringLiteral("KL1-10|KL11-20|KL21-30");
    auto* osc = Open<TfrmOscillConfLst>();
    check(osc->GetItemDM(0), di, QStringLiteral("UST_OSC_StOnDI[32]"), 11);
    EXPECT_EQ(Captions(osc).first(), QStringLiteral("DI"));
    const int pickup = Captions(osc).indexOf(Text(167));
    ASSERT_EQ(pickup, GetParam()->W4 ? 18 : 15);
    EXPECT_EQ(osc->GetItemDM(pickup)->RegGroups,
              (QList<QStringList>{{"UST_OSC_StOnPAlg_PRs_Bs[30]"}, {"UST_OSC_StOnPAlg_PRs_Bs[31]"}}));
    auto* events = Open<TfrmLogEventLst>();
    check(events->GetItemDM(0), di, QStringLiteral("UST_LogEvent_MaskDI[32]"), 11);
    check(events->GetItemDM(1), kl, QStringLiteral("UST_LogEvent_MaskKL[29]"), 10);
    EXPECT_EQ(Captions(events)[1], QStringLiteral("KL"));
    auto* names = Open<TfrmCustomNameLst>();
    EXPECT_EQ(names->GetItemDM(0)->RegGroups, (QList<QStringList>{{"SET_LINK", "SET_STATION"}}));
    check(names->GetItemDM(1), di, QStringLiteral("UseNameAlg_DI33"), 11);
    check(names->GetItemDM(2), kl, QStringLiteral("UseNameAlg_KL30"), 10);
    EXPECT_EQ(Captions(names).contains(Text(623)), GetParam()->W4);
}

// Saving the MTZ start item writes the recording time only when it changed, then each start mask once,
// whole.
TEST_P(KV610W4W5ConfigLists, SavingTheMtzStartWritesTheRecordingTimeOnlyWhenChanged)
{
    auto* list = Open<TfrmOscillConfLst>();
    list->SetSelectIndex(2);
    ASSERT_TRUE(Idle());
    auto* page = qobject_cast<TfrmOscillConfPage*>(list->frmFunctionPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->edtTRecord->Text(), QStringLiteral("1000"));
    TKVComboBox* first = Combo(list, QStringLiteral("UST_OSC_StOnPAlg_PRs_Bs"), 0);
    ASSERT_NE(first, nullptr);
    for (bool time : {false, true}) {
        SCOPED_TRACE(time);
        if (time) page->edtTRecord->SetText(QStringLiteral("1500"));
        first->SetItemIndex(time ? 0 : 1);
        page->OnCntrlChange(first);
        fWrites.clear();
        page->SaveChange();
        ASSERT_TRUE(Idle());
        EXPECT_EQ(fWrites, time ? (QList<int>{569, 564, 567}) : (QList<int>{564, 567}));
    }
}

// DI5: its labels, and a copy to "все" writing the debounce time and every assignment mask of the model to
// the 32 other inputs, DI5 itself not written.
TEST_P(KV610W4W5ConfigLists, CopyingDI5ToAllWritesEveryOtherInputsDebounceAndMasks)
{
    SetEmul(QStringLiteral("UST_DI05_LogUse_AcceP_MTZ4"), "0001");
    SetEmul(QStringLiteral("UST_DI05_BLTU"), "0002");
    auto* inputs = OpenFrame<TfrmDI>(5);
    ASSERT_EQ(inputs->Count(), 33);
    TfrmDIMode* mode = inputs->frmDIMode;
    EXPECT_EQ(mode->lblChnlName->Caption(), QStringLiteral("DI5"));
    EXPECT_EQ(mode->lblNameCopy->Caption(), QString(Text(31)).replace(u'!', u'5'));
    EXPECT_EQ(mode->edtTDemf->Text(), QStringLiteral("10"));
    SetEmul(QStringLiteral("UST_DI05_TDEMP"), "0014");
    SetEmul(QStringLiteral("UST_DI01_TDEMP"), "0000");
    ASSERT_EQ(mode->cbbCopy->Items()->Count(), 33);
    mode->cbbCopy->SetItemIndex(32);
    ASSERT_EQ(mode->cbbCopy->Text(), QStringLiteral("все"));
    fBoxes->Answer({IDYES});
    fWrites.clear();
    mode->btnCopy->Click();
    ASSERT_TRUE(Idle());
    for (int n : {1, 4, 6, 33}) {
        const QString di = QStringLiteral("UST_DI%1_").arg(n, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(Emul(di + "TDEMP"), "000a") << n;
        EXPECT_EQ(Emul(di + "LogUse_AcceP_MTZ4"), "0001") << n;
        EXPECT_EQ(Emul(di + "BLTU"), "0002") << n;
    }
    EXPECT_EQ(Emul(QStringLiteral("UST_DI05_TDEMP")), "0014");
    for (int a : std::as_const(fWrites)) EXPECT_FALSE(a >= 0x2100 && a < 0x2140) << a;
}

// VD5: its labels and mode bit; VD1 copied to VD5 moves bit 0 of the shared registers to bit 4 and its own
// switch-on and two reset registers; to "все" every LED takes all five reset masks.
TEST_P(KV610W4W5ConfigLists, TheLedLabelsModeBitAndCopies)
{
    auto* leds = OpenFrame<TfrmVD>(5);
    ASSERT_EQ(leds->Count(), 16);
    TfrmVDMode* mode = leds->frmVDMode;
    EXPECT_EQ(mode->lblChnlName->Caption(), QStringLiteral("VD5"));
    EXPECT_EQ(mode->lblNameCopy->Caption(), QString(Text(85)).replace(u'!', u'5'));
    EXPECT_EQ(mode->cbbMode->BitNumber(), 4);
    const QList<TVDLedScheme*> schemes = mode->frmVDConfig->BlockSchemes();
    ASSERT_EQ(schemes.size(), 2);
    for (TVDLedScheme* s : schemes) EXPECT_EQ(s->btnVDFunction->Caption(), QString(Text(86)).replace(u'!', u'5'));

    SetEmul(QStringLiteral("UST_VDs_ModeVD"), "0100");
    SetEmul(QStringLiteral("UST_VDs_OffKVT"), "0100");
    SetEmul(QStringLiteral("UST_VDs_VD01_ON_Working_PRs_Bs"), "00000001");
    SetEmul(QStringLiteral("UST_VDs_VD01_OFF_DI"), "0003");
    leds->SetSelectIndex(0);
    ASSERT_TRUE(Idle());
    mode->cbbCopy->SetItemIndex(3);
    ASSERT_EQ(mode->cbbCopy->Text(), QStringLiteral("VD5"));
    fBoxes->Answer({IDYES});
    mode->btnCopy->Click();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Emul(QStringLiteral("UST_VDs_ModeVD")), "1100");
    EXPECT_EQ(Emul(QStringLiteral("UST_VDs_OffKVT")), "1100");
    EXPECT_EQ(Emul(QStringLiteral("UST_VDs_VD05_ON_Working_PRs_Bs")), "00000001");
    EXPECT_EQ(Emul(QStringLiteral("UST_VDs_VD05_OFF_DI")), "0003");
    EXPECT_EQ(Emul(QStringLiteral("UST_VDs_VD04_OFF_DI")), "0000");

    mode->KVUpdate();
    ASSERT_TRUE(Idle());
    mode->cbbCopy->SetItemIndex(mode->cbbCopy->Items()->Count() - 1);
    fBoxes->Answer({IDYES});
    mode->btnCopy->Click();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Emul(QStringLiteral("UST_VDs_OffKVT")), "ffff");
    EXPECT_EQ(Emul(QStringLiteral("UST_VDs_VD16_OFF_DI")), "0003");
    EXPECT_EQ(Emul(QStringLiteral("UST_VDs_VD16_ON_Working_PRs_Bs")), "00000001");
}

// The names' DI box shows the shipped names in editors; "Очистить все" blanks every name, the feeder and
// substation names too.
TEST_P(KV610W4W5ConfigLists, TheNamesShowTheShippedNamesAndClearingAllBlanksThem)
{
    fInfo->GetDevDBCon()->ExecSQL(QStringLiteral("PRAGMA synchronous = OFF"));
    auto* names = Open<TfrmCustomNameLst>();
    names->SetSelectIndex(1);
    ASSERT_TRUE(Idle());
    TfrmFunctionPage* page = names->frmFunctionPage();
    ASSERT_EQ(page->GroupBoxes.size(), 3);
    EXPECT_EQ(page->GroupBoxes[0]->Caption(), QStringLiteral("DI1-11"));
    QList<TKVEdit*> first = page->GroupBoxes[0]->findChildren<TKVEdit*>();
    ASSERT_EQ(first.size(), 11);
    std::sort(first.begin(), first.end(), [](auto* a, auto* b) { return a->Top() < b->Top(); });
    EXPECT_EQ(first[4]->RegName(), QStringLiteral("UseNameAlg_DI05"));
    EXPECT_EQ(first[4]->Text().trimmed(), QStringLiteral("Газовая защита"));
    names->OffAll();
    ASSERT_TRUE(Idle());
    for (const char* r : {"UseNameAlg_DI05", "UseNameAlg_MTZ1", "UseNameAlg_RRP", "SET_LINK", "SET_STATION"})
        EXPECT_EQ(Emul(QString::fromLatin1(r)), QByteArray(16, ' ').toHex()) << r;
}

} // namespace w4config
