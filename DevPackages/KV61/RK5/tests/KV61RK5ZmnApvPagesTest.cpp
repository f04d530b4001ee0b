// The ZMN, ZPN, APV and UROV stage pages on the emulated relay: their groups, sizes, values and saves.

#include "RK5StagePageFixture.h"

#include "uBasicLibRK5.h"
#include "uKV61RK5_SettingsAPVUROV.h"
#include "uKV61RK5_SettingsZMNZPN.h"
#include "uKVComboBoxRK5.h"
#include "uKVSpinEditRK5.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "uKVControlsLib.h"
#include "TKVRegLable.h"

#include <cmath>

namespace {

// Expected widths are computed from the controls with the library's own measure, so the checks
// hold whatever pixel sizes the fonts give.
int ContentWidth(TWinControl* C)
{
    return TKVControlsLib::MaxWidthAllKVControls(C, 1.15);
}

int ContentHeight(TWinControl* C)
{
    return TBasicLibRK5::AutoHigth(C);
}

// Puts each bit number into the mask in the order given, which the callers compare with the order
// of the controls on the page.
QStringList Names(const QString& Mask, std::initializer_list<int> Bits)
{
    QStringList names;
    for (int b : Bits) names << Mask.arg(b);
    return names;
}

// Takes direct children in child order and keeps the names starting with cb or sedt, which
// includes the cbBit boxes. Labels and controls in nested panels are left out, so a comparison
// checks both membership and order.
QStringList RegControls(TWinControl* Parent)
{
    QStringList names;
    for (int i = 0; i < Parent->ControlCount(); ++i) {
        const QString n = Parent->Controls(i)->objectName();
        if (n.startsWith("cb") || n.startsWith("sedt")) names << n;
    }
    return names;
}

} // namespace

// Adds nothing to the base fixture; it gives these tests a suite name of their own. The tests open
// a page by its type, look controls up by name and compare them with the emulated relay's data.
class KV61RK5ZmnZpnPage : public RK5StagePageFixture
{
};

TEST_F(KV61RK5ZmnZpnPage, ThreeGroupsOfTheStageWithTheirBitsAndTheRelaysValues)
{
    StartInfo();
    QRect geometry[2];
    int k = 0;
    for (const QString fn : {"ZMN", "ZPN"}) {
        SCOPED_TRACE(fn.toStdString());
        // The two pages are different types, so one branch is cast to their common base to give
        // the conditional expression a single type.
        TKV61RK5_StageFrame* page = fn == "ZMN" ? static_cast<TKV61RK5_StageFrame*>(Open<TfrmSettingsZMN2_1>())
                                                : Open<TfrmSettingsZPN2_1>();
        EXPECT_EQ(QString(page->metaObject()->className()), "TfrmSettings" + fn + "2_1");
        // The stage prefix, such as "ZMN2_1_", is shared by the control names and the register
        // names behind them.
        const QString p = fn + "2_1_";
        const struct
        {
            int Tag;
            TPanel* Column;
            const char* Caption;
            QStringList Controls;
        } groups[] = {
            {0, page->pnlLeft, "Stage settings",
             {"cb" + p + "Work", "cb" + p + "Logic_Work", "sedt" + p + "U_Work", "sedt" + p + "T_Work",
              "cb" + p + "AVR_Block", "cb" + p + "ZOCN_Block"}},
            {1, page->pnlLeft, "Blocking by inputs",
             Names("cbBit" + p + "DI_Block%1", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})},
            {2, page->pnlRight, "Trip relays", Names("cbBit" + p + "KL_Work%1", {0, 2, 3, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15})},
        };
        for (const auto& g : groups) {
            // Tags count from 0 and group names from 1, so tag 2 is grpBaseZMN3.
            auto* box = Find<TGroupBox>(page, QStringLiteral("grpBase%1%2").arg(fn).arg(g.Tag + 1));
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->Tag(), g.Tag);
            EXPECT_EQ(box->Parent(), g.Column);
            EXPECT_EQ(box->Caption(), g.Caption);
            EXPECT_EQ(RegControls(box), g.Controls);
            // The settings group has controls 100 pixels wide, the two bit groups 150.
            const int width = g.Tag == 0 ? 100 : 150;
            for (const QString& n : g.Controls) EXPECT_EQ(Find<TControl>(box, n)->Width(), width) << n.toStdString();
        }
        EXPECT_EQ(Find<TKVComboBoxRK5>(page, "cb" + p + "Work")->Text(), "Введена");
        EXPECT_EQ(Find<TKVComboBoxRK5>(page, "cb" + p + "Logic_Work")->Text(), "И");
        EXPECT_EQ(Find<TKVSpinEditRK5>(page, "sedt" + p + "U_Work")->Text(), "57");
        EXPECT_EQ(Find<TKVSpinEditRK5>(page, "sedt" + p + "T_Work")->Text(), "5.00");
        // Bits count from 0 and the captions from 1: bit 2 is input 3. It is the set bit, and its
        // neighbour, bit 3, reads as no.
        auto* di3 = Find<TKVComboBoxRK5>(page, "cbBit" + p + "DI_Block2");
        EXPECT_EQ(di3->RegCaption()->Caption(), "ДВ3");
        EXPECT_EQ(di3->Text(), "Да");
        EXPECT_EQ(Find<TKVComboBoxRK5>(page, "cbBit" + p + "DI_Block3")->Text(), "Нет");
        // Filling the page from the relay must not count as an edit.
        EXPECT_FALSE(page->btnSave->Enabled());
        geometry[k++] = QRect(page->pnlMain->Left(), page->pnlMain->Top(), page->pnlMain->Width(), page->pnlMain->Height());
    }
    // The ZPN page of a stage and group is the ZMN page under other names.
    EXPECT_EQ(geometry[0], geometry[1]);
}

TEST_F(KV61RK5ZmnZpnPage, WidthsNeverShrinkAndThePageFollowsTheSameFactorInEveryLanguage)
{
    for (const char* lang : {"Ru", "Ua", "En"}) {
        SCOPED_TRACE(lang);
        // The device object is made once, in the first language. Later turns change just
        // ProgLanguage.Ident, which the newly opened page follows.
        if (!fInfo) StartInfo(lang);
        ProgLanguage.Ident = lang;
        auto* page = Open<TfrmSettingsZMN1_2>();
        TGroupBox* g[4] = {};
        for (int n = 1; n <= 3; ++n) g[n] = Find<TGroupBox>(page, QStringLiteral("grpBaseZMN%1").arg(n));
        int m = 0;
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(g[n]->Height(), ContentHeight(g[n]) + 10) << n;
            // A running maximum: each group is as wide as the widest content so far plus 50.
            // Contents of 200, 180 and 260 would give 250, 250 and 310, so a later group is never
            // narrower than an earlier one.
            m = std::max(m, ContentWidth(g[n]));
            EXPECT_EQ(g[n]->Width(), m + 50) << n;
        }
        EXPECT_LE(g[1]->Width(), g[2]->Width());
        EXPECT_LE(g[2]->Width(), g[3]->Width());
        EXPECT_EQ(g[1]->Top(), 0);
        // Groups 1 and 2 are stacked in the left column with a gap of 10; group 3 starts the right
        // column at the top.
        EXPECT_EQ(g[2]->Top(), g[1]->Top() + g[1]->Height() + 10);
        EXPECT_EQ(g[3]->Top(), 0);
        // The rounding mode matters at a half: nearbyint goes to the even number, so 1.5 * 301 =
        // 451.5 gives 452 and 1.5 * 303 = 454.5 gives 454.
        EXPECT_EQ(page->pnlMain->Width(),
                  int(std::nearbyint(1.5 * (ContentWidth(page->pnlLeft) + ContentWidth(page->pnlRight)))));
        // The height follows the left column alone: the bottom of group 2, the button panel and 30
        // more.
        EXPECT_EQ(page->pnlMain->Height(), g[2]->Top() + g[2]->Height() + page->pnlBtn->Height() + 30);
    }
    // A language without factors of its own takes the English ones, not a page 0 pixels wide.
    for (const TStageFamily* family : {&TfrmSettingsZMNZPN::Family(), &TfrmSettingsAPV1::Family()}) {
        const TStageLangFactor xx = TKV61RK5_StageFrame::LanguageFactor(*family, "Xx");
        EXPECT_EQ(xx.ExtraWidth, 50);
        EXPECT_DOUBLE_EQ(xx.WidthFactor, family == &TfrmSettingsAPV1::Family() ? 1.4 : 1.5);
    }
}

TEST_F(KV61RK5ZmnZpnPage, SavingWritesTheBitRegistersWholeThenWhatChangedAndReadsAgain)
{
    StartInfo();
    auto* page = Open<TfrmSettingsZMN1_1>();
    auto* work = Find<TKVComboBoxRK5>(page, "cbZMN1_1_Work");
    auto* kl8 = Find<TKVComboBoxRK5>(page, "cbBitZMN1_1_KL_Work8");
    auto* u = Find<TKVSpinEditRK5>(page, "sedtZMN1_1_U_Work");
    // The cases run in order on one open page and build on each other: the second still finds the
    // relay bit and the third the 60 V saved by the first. The two bit registers are written each
    // time, even with nothing changed.
    const struct
    {
        const char* What;
        std::function<void()> Change;
        QStringList Written;
        QList<QPair<const char*, const char*>> Copy;
    } cases[] = {
        {"relay 9 and 60 V",
         [&] {
             // Bit 8 alone makes the word 0x0100, stored as "01 00"; 60 is 0x3C, stored as "00
             // 3C".
             kl8->SetItemIndex(kl8->Items()->IndexOf("Да"));
             u->SetValue(60);
         },
         {"ZMN1_1_DI_Block", "ZMN1_1_KL_Work", "ZMN1_1_U_Work"},
         {{"ZMN1_1_DI_Block", "00 04"}, {"ZMN1_1_KL_Work", "01 00"}, {"ZMN1_1_U_Work", "00 3C"}, {"ZMN1_1_Work", "00 01"}}},
        {"nothing", [] {}, {"ZMN1_1_DI_Block", "ZMN1_1_KL_Work"}, {{"ZMN1_1_KL_Work", "01 00"}}},
        {"out of service",
         [&] { work->SetItemIndex(work->Items()->IndexOf("Выведена")); },
         {"ZMN1_1_DI_Block", "ZMN1_1_KL_Work", "ZMN1_1_Work"},
         {{"ZMN1_1_Work", "00 00"}, {"ZMN1_1_U_Work", "00 3C"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        fWrites.clear();
        c.Change();
        // Taken before the save, so a higher count means the read that follows the writes has
        // finished and the page shows what the relay now holds.
        const int reads = fReads;
        page->btnSaveClick(page->btnSave);
        ASSERT_TRUE(SpinUntil([&] { return fReads > reads; }, 3000));
        EXPECT_EQ(fWrites, c.Written);
        for (const auto& [reg, data] : c.Copy) EXPECT_EQ(Emul(Copy(), reg), data) << reg;
        EXPECT_FALSE(page->btnSave->Enabled());
        // Bold marks a control with an unsaved change, so after the save and the read none of the
        // three may keep it.
        for (TControl* ctl : {static_cast<TControl*>(work), static_cast<TControl*>(kl8), static_cast<TControl*>(u)})
            EXPECT_FALSE(Bold(ctl)) << ctl->objectName().toStdString();
    }
    EXPECT_EQ(u->Text(), "60");
    // The save went to the working copy; the model database still holds 0x39, which is 57.
    EXPECT_EQ(Emul(Model(), "ZMN1_1_U_Work"), "00 39");
}

class KV61RK5ApvUrovPage : public RK5StagePageFixture
{
};

TEST_F(KV61RK5ApvUrovPage, TheFirstReclosingStageHasTwoGroupsAsWideAsTheSecond)
{
    for (const char* lang : {"En", "Ua"}) {
        SCOPED_TRACE(lang);
        if (!fInfo) StartInfo(lang);
        ProgLanguage.Ident = lang;
        auto* page = Open<TfrmAPV1_2RK5>();
        auto* g1 = Find<TGroupBox>(page, "grpBase1");
        auto* g2 = Find<TGroupBox>(page, "grpBase2");
        EXPECT_EQ(g1->Parent(), page->pnlLeft);
        EXPECT_EQ(g2->Parent(), page->pnlRight);
        // This caption and the next come from the texts of another form, looked up for the current
        // language.
        EXPECT_EQ(g1->Caption(), TBasicLibRK5::LangText("TfrmConfigDIRK5", "grpBaseTag8", "Caption"));
        EXPECT_EQ(g2->Caption(), TBasicLibRK5::LangText("TfrmConfigDIRK5", "grpBaseTag0", "Caption"));
        // Both sides of the comparison above could be the text "Error" and still be equal, so that
        // result is ruled out separately.
        EXPECT_NE(g2->Caption(), "Error");
        EXPECT_EQ(RegControls(g1), QStringList({"cbAPV1_2_Work", "sedtAPV1_2_T_Ready", "sedtAPV1_2_T_Work",
                                                "cbAPV1_2_ChAPV"}));
        EXPECT_EQ(RegControls(g2), Names("cbBitAPV1_2_DI_Block%1", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
        EXPECT_EQ(g2->Left(), 10);
        EXPECT_EQ(g1->Top(), 0);
        EXPECT_EQ(g2->Top(), 0);
        // Unlike the running maximum of the ZMN groups, both groups share the wider content of the
        // two, plus 10.
        const int m = std::max(ContentWidth(g1), ContentWidth(g2));
        EXPECT_EQ(g2->Width(), m + 10);
        EXPECT_EQ(g1->Width(), g2->Width());
        EXPECT_EQ(page->pnlMain->Width(),
                  int(std::nearbyint(1.4 * (ContentWidth(page->pnlLeft) + ContentWidth(page->pnlRight)))));
        EXPECT_EQ(page->pnlMain->Height(), g2->Top() + g2->Height() + page->pnlBtn->Height() + 30);
        EXPECT_EQ(Find<TKVSpinEditRK5>(page, "sedtAPV1_2_T_Ready")->Text(), "1.00");
        EXPECT_EQ(Find<TKVSpinEditRK5>(page, "sedtAPV1_2_T_Work")->Text(), "2.00");
        EXPECT_EQ(Find<TKVComboBoxRK5>(page, "cbAPV1_2_ChAPV")->Text(), "Да");
    }
}

TEST_F(KV61RK5ApvUrovPage, ThePlainPagesStandOnTheMainPanelAsWideAsTheirControls)
{
    StartInfo();
    auto* apv2 = Open<TfrmAPV2_1RK5>();
    EXPECT_EQ(RegControls(apv2->pnlMain), QStringList({"cbAPV2_1_Work", "sedtAPV2_1_T_Work"}));
    // A plain page has no side columns and no language factor: the panel is exactly as wide as its
    // content.
    EXPECT_EQ(apv2->pnlMain->Width(), ContentWidth(apv2->pnlMain));
    auto* time = Find<TKVSpinEditRK5>(apv2, "sedtAPV2_1_T_Work");
    EXPECT_EQ(time->Width(), 100);
    EXPECT_EQ(apv2->pnlMain->Height(), time->Top() + time->Height() + apv2->pnlBtn->Height() + 20);
    EXPECT_EQ(Find<TKVComboBoxRK5>(apv2, "cbAPV2_1_Work")->Text(), "Выведена");
    EXPECT_EQ(time->Text(), "0.50");

    // Init binds without centring; the stage pattern's Init centres.
    TfrmUROV1RK5 plain;
    TfrmSettingsZMN1_1 stage;
    for (TPnlFrame* p : {static_cast<TPnlFrame*>(&plain), static_cast<TPnlFrame*>(&stage)}) {
        // Without alignment the bounds set next stay as given, and the panel starts at 0, so any
        // other left edge afterwards is the work of Init.
        p->SetAlign(alNone);
        p->SetBounds(0, 0, 900, 700);
        p->pnlMain->SetLeft(0);
    }
    plain.Init(fInfo.get());
    stage.Init(fInfo.get());
    EXPECT_EQ(plain.pnlMain->Left(), 0);
    // The page that was not centred is still bound to the device's client.
    EXPECT_EQ(plain.DBLetter->Client(), fInfo->GetClient());
    EXPECT_GT(stage.pnlMain->Left(), 0);

    // The second group's UROV page binds the one UROV stage of that group and saves only what changed.
    auto* urov = Open<TfrmUROV2RK5>();
    auto* urovTime = Find<TKVSpinEditRK5>(urov, "sedtUROV1_2_T_Work");
    EXPECT_EQ(urovTime->Text(), "0.10");
    // The time is stored in hundredths: 0.70 becomes 70, or 0x46, while the first group's stage
    // keeps 0x0A, its 0.10.
    urovTime->SetValue(0.7);
    EXPECT_TRUE(urov->btnSave->Enabled());
    fWrites.clear();
    const int reads = fReads;
    urov->btnSave->Click();
    ASSERT_TRUE(SpinUntil([&] { return fReads > reads; }, 3000));
    // This page has no bit registers to write whole, so the single changed register is the entire
    // save.
    EXPECT_EQ(fWrites, QStringList({"UROV1_2_T_Work"}));
    EXPECT_EQ(Emul(Copy(), "UROV1_2_T_Work"), "00 46");
    EXPECT_EQ(Emul(Copy(), "UROV1_1_T_Work"), "00 0A");
    EXPECT_EQ(urovTime->Text(), "0.70");
    EXPECT_FALSE(urov->btnSave->Enabled());
}
