// The configuration tab of the KV61-RK5 on the emulated relay: its page control, the layout of each
// page, the discrete-input page's option locks and saves, and the acknowledgement line.

#include "RK5StagePageFixture.h"

#include "ComCtrls.h"
#include "PtyModbusSlave.h"
#include "TMBRTUConnection.h"
#include "uKVMessages.h"
#include "StdCtrls.h"
#include "TKVRegLable.h"
#include "TMBRegs.h"
#include "uBasicLibRK5.h"
#include "uDBAutoFill.h"
#include "uKV61RK5_ConfigDI.h"
#include "uKV61RK5_ConfigKvit.h"
#include "uKV61RK5_ConfigPages.h"
#include "uKV61RK5_frameKvitEvent_cbb.h"
#include "uKV61RK5_frmConfig.h"
#include "uKVComboBoxRK5.h"
#include "uKVControlsLib.h"
#include "uKVSpinEditRK5.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <cmath>

// Lists of control and register names print as text.
static void PrintTo(const QStringList& L, std::ostream* Os)
{
    *Os << '[' << L.join(", ").toStdString() << ']';
}

namespace {

// Measures a container by the library's widest-control helper with factor 1.15. The layout tests
// build their expected panel widths from this figure, so they hold whatever the font makes of the
// labels.
int Content(TWinControl* C)
{
    return TKVControlsLib::MaxWidthAllKVControls(C, 1.15);
}

// Lists the direct children in the parent's own order, keeping names that begin with cb, sedt or
// edt. Labels and panels drop out, and controls inside a nested group box are not reached. The
// comparisons below therefore check order as well as presence.
QStringList RegControls(TWinControl* Parent)
{
    QStringList names;
    for (int i = 0; i < Parent->ControlCount(); ++i) {
        const QString n = Parent->Controls(i)->objectName();
        if (n.startsWith("cb") || n.startsWith("sedt") || n.startsWith("edt")) names << n;
    }
    return names;
}

// Joins the prefix and each number in the order given: cbBitNCEVO_Asgn with {2, 3} gives
// cbBitNCEVO_Asgn2, cbBitNCEVO_Asgn3. The order must be that of the controls on the page, since
// the lists are compared whole.
QStringList Bits(const QString& Prefix, std::initializer_list<int> B)
{
    QStringList names;
    for (int b : B) names << Prefix + QString::number(b);
    return names;
}

// Carries the delta as an angle only; the pixel delta stays empty. sendEvent returns after the
// widget has handled the event, so the scroll position can be checked on the next line.
void Wheel(QWidget* W, int Delta)
{
    QWheelEvent e(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, Delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(W, &e);
}

} // namespace

class KV61RK5Config : public RK5StagePageFixture
{
protected:
    TKVComboBoxRK5* Cb(QObject* Page, const QString& Name) { return Find<TKVComboBoxRK5>(Page, Name); }
    // Chooses an item as the user would: the change event follows.
    static void Choose(TKVComboBoxRK5* Cb, int Item)
    {
        Cb->SetItemIndex(Item);
        // The handler is called here with the box as sender, and only when the page has assigned
        // one.
        if (Cb->OnChange().Assigned()) Cb->OnChange()(Cb);
    }
    // The save button's click; done when the page has read again.
    void Save(TKV61RK5_StageFrame* Page)
    {
        // Taken before the click, so that a read completing inside btnSaveClick is counted too.
        const int reads = fReads;
        Page->btnSaveClick(Page->btnSave);
        // A failed ASSERT leaves only this helper; the calling test runs on and its own checks
        // then report against the unsaved page.
        ASSERT_TRUE(SpinUntil([&] { return fReads > reads; }, 3000));
    }
};

// Tabs are checked after KVActive on the whole form: a visible tab must hold exactly one child,
// its page, and a hidden one must stay empty.
TEST_F(KV61RK5Config, TenVisibleTabsEachWithOnePageAndTheHiddenTwoWithNone)
{
    StartInfo();
    TfrmConfigRK5 frm;
    frm.Init(fInfo.get());
    frm.KVActive();
    const struct
    {
        TTabSheet* Sheet;
        const char* Caption;
    } shown[] = {{frm.tsBasic, "General"},      {frm.tsDI, "Inputs DI"},
                 {frm.tsKL, "Outputs KL"},      {frm.tsDT, "Date and time"},
                 {frm.tsNCEVO, "NCEVO"},        {frm.tsZOCH, "ZOCH"},
                 {frm.tsSignal, "Signalling"},  {frm.tsOMP, "Fault location"},
                 {frm.tsStationFider, "Substation/feeder"}, {frm.tsOscilParams, "Oscillograph"}};
    // Starts below the first possible index, so the first tab may stand at 0. After that each
    // index need only be greater than the one before, which fixes the order of the shown tabs
    // while leaving room for hidden ones between them.
    int last = -1;
    for (const auto& s : shown) {
        SCOPED_TRACE(s.Sheet->objectName().toStdString());
        EXPECT_TRUE(s.Sheet->TabVisible());
        EXPECT_EQ(s.Sheet->Caption(), QString::fromUtf8(s.Caption));
        EXPECT_GT(s.Sheet->PageIndex(), last);
        last = s.Sheet->PageIndex();
        EXPECT_EQ(s.Sheet->ControlCount(), 1);
    }
    for (TTabSheet* hidden : {frm.tsConnect, frm.tsKvit}) {
        EXPECT_FALSE(hidden->TabVisible());
        EXPECT_EQ(hidden->ControlCount(), 0);
    }
    // The form's basic letter object must be the very one owned by the General page, so that page
    // has to exist before the two can be compared.
    ASSERT_NE(frm.frmConfigBasic, nullptr);
    EXPECT_EQ(frm.GetBasicLetterObj(), frm.frmConfigBasic->DBLetter);
}

// The firmware version decides whether the zero-sequence VT ratio is shown.
class KV61RK5ConfigBasic : public KV61RK5Config, public testing::WithParamInterface<std::tuple<const char*, int, bool>>
{
};

TEST_P(KV61RK5ConfigBasic, PageListFollowsTheFirmware)
{
    // The parameter holds the firmware text, the number of registers expected and whether
    // CONFIG_KTN0 is among them.
    const auto [version, count, hasKTN0] = GetParam();
    StartInfo();
    SetEmul("INFO_VERPO", version);
    // The version is set in the emulated data first and then fetched by the info object. The page
    // is opened only after Need_KTN0 gives the expected answer, because its register list depends
    // on that.
    fInfo->GetPoVersion();
    ASSERT_TRUE(SpinUntil([&] { return fInfo->Need_KTN0() == hasKTN0; }, 3000));
    auto* page = Open<TfrmConfigBasicRK5>();
    const QStringList names = page->RegList();
    EXPECT_EQ(names.size(), count);
    EXPECT_EQ(names.last(), "WriteByNetwork");
    // With the ratio the register stands fourth, at index 3; without it indexOf returns -1.
    EXPECT_EQ(names.indexOf("CONFIG_KTN0"), hasKTN0 ? 3 : -1);
    const QStringList controls = RegControls(page->pnlMain);
    // One control per register: a register added to the list without its control, or the reverse,
    // breaks this match.
    EXPECT_EQ(controls.size(), count);
    for (const QString& n : controls) EXPECT_EQ(Find<TControl>(page, n)->Width(), 200) << n.toStdString();
    EXPECT_EQ(page->pnlMain->Width(), Content(page->pnlMain));
}

// The two versions differ by one register: "0124" has 14 with CONFIG_KTN0, "0122" has 13 without
// it.
INSTANTIATE_TEST_SUITE_P(Versions, KV61RK5ConfigBasic,
                         testing::Values(std::make_tuple("0124", 14, true), std::make_tuple("0122", 13, false)));

TEST_F(KV61RK5Config, GroupBoxPagesKLAndOscil)
{
    StartInfo();
    auto* kl = Open<TfrmConfigKLRK5>();
    auto* b1 = Find<TGroupBox>(kl, "grpBaseParamKL1");
    auto* b2 = Find<TGroupBox>(kl, "grpBaseParamKL2");
    auto* b3 = Find<TGroupBox>(kl, "grpBaseParamKL3");
    ASSERT_TRUE(b1 && b2 && b3);
    EXPECT_EQ(b1->Caption(), "On delay");
    EXPECT_EQ(b3->Caption(), "Mode");
    EXPECT_EQ(RegControls(b1).size(), 16);
    EXPECT_EQ(RegControls(b2).size(), 16);
    EXPECT_EQ(RegControls(b3).size(), 13);
    EXPECT_TRUE(RegControls(b3).first().startsWith("cbWorkMode_KL1"));
    // The third box holds 13 controls against 16 in the others, yet all three must share the first
    // one's height.
    EXPECT_EQ(b2->Height(), b1->Height());
    EXPECT_EQ(b3->Height(), b1->Height());
    // The page rounds the sum of the three panels' content widths plus 30 to a whole number, and
    // nearbyint repeats that rounding here.
    EXPECT_EQ(kl->pnlMain->Width(),
              int(std::nearbyint(Content(kl->pnlLeft) + Content(kl->pnlCentr) + Content(kl->pnlRight) + 30)));

    auto* osc = Open<TfrmConfigOscil>();
    // Box numbers run from 1, so box i takes counts[i - 1], while the pointer array has seven
    // places and leaves place 0 empty.
    const int counts[] = {2, 12, 8, 1, 12, 8};
    TGroupBox* box[7] = {};
    for (int i = 1; i <= 6; ++i) {
        box[i] = Find<TGroupBox>(osc, QStringLiteral("grpBaseOscilSet%1").arg(i));
        ASSERT_NE(box[i], nullptr);
        EXPECT_EQ(RegControls(box[i]).size(), counts[i - 1]) << i;
    }
    // The last box crosses from one register into the next: bits 10 to 15 of the first, then bits
    // 0 and 1 of the second, eight controls in all.
    EXPECT_EQ(RegControls(box[6]),
              Bits("cbBitSrc_Oscil_Start_DI_Stypenei", {10, 11, 12, 13, 14, 15}) +
                  Bits("cbBitSrc_Oscil_Start_DI_Stypenei2", {0, 1}));
    const int w = Content(box[1]) + 40; // box 1's width before its 40 are taken off
    EXPECT_EQ(box[1]->Width(), box[2]->Width());
    EXPECT_EQ(box[3]->Width(), box[1]->Width());
    EXPECT_GT(w, box[1]->Width());
    // Boxes 4 to 6 form the right column and each lines up with its neighbour three numbers lower:
    // 4 with 1, 5 with 2, 6 with 3.
    for (int i = 4; i <= 6; ++i) {
        EXPECT_EQ(box[i]->Top(), box[i - 3]->Top()) << i;
        EXPECT_EQ(box[i]->Height(), box[i - 3]->Height()) << i;
        EXPECT_EQ(box[i]->Parent(), osc->pnlRight);
    }
}

TEST_F(KV61RK5Config, ColumnPagesHoldTheirBitsAndRegisters)
{
    StartInfo();
    auto* ncevo = Open<TfrmConfigNCEVORK5>();
    // Bits 4 and 7 have no control on this page, so the column goes from 3 to 5 and from 6 to 8.
    EXPECT_EQ(RegControls(ncevo->pnlLeft), Bits("cbBitNCEVO_Asgn", {2, 3, 5, 6, 8, 9}));
    EXPECT_EQ(RegControls(ncevo->pnlRight), Bits("cbBitNCEVO_Asgn", {10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(ncevo->pnlMain->Width(), int(std::nearbyint((Content(ncevo->pnlLeft) + Content(ncevo->pnlRight)) * 1.1)));
    auto* zoch = Open<TfrmConfigZOCHRK5>();
    EXPECT_EQ(RegControls(zoch->pnlLeft).size(), 12);
    EXPECT_EQ(RegControls(zoch->pnlRight), QStringList{"cbDI_ZOCN"});
    // Same sum of two columns as on the NCEVO page, but with a factor of 1.2 in place of 1.1.
    EXPECT_EQ(zoch->pnlMain->Width(), int(std::nearbyint((Content(zoch->pnlLeft) + Content(zoch->pnlRight)) * 1.2)));
    EXPECT_EQ(RegControls(Open<TfrmConfigSignalRK5>()->pnlMain), Bits("cbBitKL_Signal_Asgn", {10, 11, 14, 15}));
    auto* omp = Open<TfrmConfigOMPRK5>();
    const QStringList ompControls = RegControls(omp->pnlMain);
    EXPECT_EQ(ompControls.size(), 11);
    for (const QString& n : ompControls) EXPECT_EQ(Find<TControl>(omp, n)->Width(), 150);
    EXPECT_EQ(RegControls(Open<TfrmConfigStatFiderRK5>()->pnlMain), (QStringList{"edtINFO_Station", "edtINFO_Fider"}));
    EXPECT_EQ(RegControls(Open<TfrmConfigDTRK5>()->pnlMain),
              (QStringList{"cbTime_Summer_To_Winter", "cbCONFIG_TimeSet"}));
}

// Several boxes share one register, so a save has to merge their bits and send the word a single
// time, keeping the bits that no box changed.
TEST_F(KV61RK5Config, AssignmentSaveWritesTheWholeRegisterOnce)
{
    StartInfo();
    SetEmul("NCEVO_Asgn", "0104"); // bits 2 and 8
    auto* page = Open<TfrmConfigNCEVORK5>();
    // Showing the device's values must not count as a change; the button becomes enabled only
    // after the choice below.
    EXPECT_FALSE(page->btnSave->Enabled());
    Choose(Cb(page, "cbBitNCEVO_Asgn9"), 1);
    EXPECT_TRUE(page->btnSave->Enabled());
    // Forgets earlier writes, so the list afterwards holds only what the save sent.
    fWrites.clear();
    Save(page);
    EXPECT_EQ(fWrites, QStringList{"NCEVO_Asgn"});
    // 0x0104 has bits 2 and 8 set; adding bit 9, 0x0200, gives 0x0304. The two old bits survive
    // the save.
    EXPECT_EQ(Emul(Copy(), "NCEVO_Asgn"), "03 04");
    EXPECT_FALSE(page->btnSave->Enabled());
}

TEST_F(KV61RK5Config, StationNamesReachTheEmulatedDeviceObject)
{
    StartInfo();
    // Checked before the page is opened, so the match afterwards can only have come from the
    // page's read.
    EXPECT_NE(fInfo->SubStation(), QString::fromUtf8("Б-3"));
    Open<TfrmConfigStatFiderRK5>();
    EXPECT_EQ(fInfo->SubStation(), QString::fromUtf8("Б-3"));
    EXPECT_EQ(fInfo->Fider(), QString::fromUtf8("Ф-12"));
}

TEST_F(KV61RK5Config, WheelScrollsTheDIAndOscilPagesByATenthOfTheDelta)
{
    StartInfo();
    // Both pages are made lower than their content, otherwise there would be nothing to scroll.
    TKV61RK5_StageFrame* di = Open<TfrmConfigDIRK5>(true, 900, 300);
    TKV61RK5_StageFrame* oscil = Open<TfrmConfigOscil>(true, 900, 200);
    for (TKV61RK5_StageFrame* page : {di, oscil}) {
        page->SetVertScrollPosition(40);
        const int start = page->VertScrollPosition();
        // The position may have been limited by the scroll range, so it is read back. It must
        // exceed 12, or the step up would stop at the top and the difference would not show.
        ASSERT_GT(start, 12);
        Wheel(page, 120);
        // A delta of 120 moves the page 12 up, and the opposite delta brings it back to the same
        // place.
        EXPECT_EQ(page->VertScrollPosition(), start - 12);
        Wheel(page, -120);
        EXPECT_EQ(page->VertScrollPosition(), start);
    }
}

TEST_F(KV61RK5Config, DIPageLaysOutSixteenInputBoxesInTwoAlignedColumns)
{
    StartInfo();
    auto* page = Open<TfrmConfigDIRK5>();
    // The same number of words appears in the line test at the end, where one request asks for
    // 0x3B = 59.
    EXPECT_EQ(page->RegList().size(), 59);
    TGroupBox* box[17] = {};
    for (int i = 1; i <= 16; ++i) {
        box[i] = Find<TGroupBox>(page, QStringLiteral("grpBase%1").arg(i));
        ASSERT_NE(box[i], nullptr);
        // Boxes 1 to 8 go to the left panel and 9 to 16 to the right one.
        EXPECT_EQ(box[i]->Parent(), i <= 8 ? page->pnlLeft : page->pnlRight) << i;
    }
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(box[9 + k]->Top(), box[1 + k]->Top()) << k;
        EXPECT_EQ(box[9 + k]->Height(), box[1 + k]->Height()) << k;
        EXPECT_EQ(box[9 + k]->Left(), 10);
    }
    EXPECT_EQ(box[1]->Width(), box[9]->Width());
    EXPECT_EQ(box[2]->Caption(), "DI3");
    for (int n = 3; n <= 16; ++n) {
        SCOPED_TRACE(n);
        // Box and input numbers do not match on the left: DI3 to DI9 are in boxes 2 to 8, while
        // DI10 to DI16 are in the boxes of their own number. Boxes 1 and 9, at the head of the
        // columns, belong to none of these inputs.
        TGroupBox* b = n <= 9 ? box[n - 1] : box[n];
        const QString o = QStringLiteral("cbBitDI%1_Options").arg(n);
        // Option 4 exists for inputs 4, 5 and 6 only, so only their boxes have the control that
        // can lock the others.
        QStringList expected = (n >= 4 && n <= 6) ? Bits(o, {0, 1, 2, 3, 4, 5, 6}) : Bits(o, {0, 1, 2, 3, 5, 6});
        // The order is that of the box from top to bottom: option bits, the list at bit 8, bit 15,
        // the time, the VD action, then the KL action bits, which leave out 1, 4 and 7.
        expected << QStringLiteral("cbLstDI%1_Options8").arg(n) << o + "15" << QStringLiteral("sedtT_Work_DI%1").arg(n)
                 << QStringLiteral("cbAction_DI%1_on_VD").arg(n)
                 << Bits(QStringLiteral("cbBitAction_DI%1_on_KL").arg(n), {0, 2, 3, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15});
        EXPECT_EQ(RegControls(b), expected);
    }
}

// Each step: which control changes to which item, then the item and enabled state expected of the
// named controls of the input.
TEST_F(KV61RK5Config, OptionLocksFollowBitFourAndTheRelayActionBitZero)
{
    StartInfo();
    auto* page = Open<TfrmConfigDIRK5>();
    struct TState
    {
        const char* Name;
        int Item;
        bool Enabled;
    };
    // The steps run on one page and each starts from the state the last one left, so their order
    // matters. DI5 shows that a lock resets an option to item 0 and that unlocking does not bring
    // the old item back. It then shows that relay action bit 0 keeps option 0 locked after option
    // 4 is cleared, while option 1 is free again. DI3 has no option 4, so the relay bit alone
    // decides. DI6 sets both locks and lifts one, and the other still holds.
    const struct
    {
        const char* Change;
        int Item;
        std::vector<TState> Expect;
    } steps[] = {
        {"cbBitDI5_Options1", 1, {{"cbBitDI5_Options1", 1, true}}},
        {"cbBitDI5_Options4", 1,
         {{"cbBitDI5_Options0", 0, false}, {"cbBitDI5_Options1", 0, false}, {"cbBitDI5_Options3", 0, false},
          {"cbBitDI5_Options6", 0, false}, {"cbLstDI5_Options8", 0, false}, {"cbBitDI5_Options15", 0, false}}},
        {"cbBitDI5_Options4", 0,
         {{"cbBitDI5_Options0", 0, true}, {"cbBitDI5_Options1", 0, true}, {"cbLstDI5_Options8", 0, true}}},
        {"cbBitAction_DI5_on_KL0", 1, {{"cbBitDI5_Options0", 0, false}}},
        {"cbBitDI5_Options4", 1, {{"cbBitDI5_Options0", 0, false}, {"cbBitDI5_Options1", 0, false}}},
        {"cbBitDI5_Options4", 0, {{"cbBitDI5_Options0", 0, false}, {"cbBitDI5_Options1", 0, true}}},
        {"cbBitDI3_Options0", 1, {{"cbBitDI3_Options0", 1, true}}},
        {"cbBitAction_DI3_on_KL0", 1, {{"cbBitDI3_Options0", 0, false}}},
        {"cbBitAction_DI3_on_KL0", 0, {{"cbBitDI3_Options0", 0, true}}},
        {"cbBitDI6_Options4", 1, {{"cbBitDI6_Options0", 0, false}}},
        {"cbBitAction_DI6_on_KL0", 1, {{"cbBitDI6_Options0", 0, false}}},
        {"cbBitAction_DI6_on_KL0", 0, {{"cbBitDI6_Options0", 0, false}}}, // bit 4 still rules option 0
    };
    int i = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << "step " << i++ << ": " << s.Change << " -> " << s.Item);
        Choose(Cb(page, s.Change), s.Item);
        for (const TState& e : s.Expect) {
            // Looked up again by name for each expectation, since a step on one control is checked
            // mostly on its neighbours.
            auto* cb = Cb(page, e.Name);
            ASSERT_NE(cb, nullptr);
            EXPECT_EQ(cb->ItemIndex(), e.Item) << e.Name;
            EXPECT_EQ(cb->Enabled(), e.Enabled) << e.Name;
        }
    }
}

TEST_F(KV61RK5Config, ADeviceReadThatSetsOptionFourLocksTheOtherOptions)
{
    StartInfo();
    auto* page = Open<TfrmConfigDIRK5>();
    EXPECT_TRUE(Cb(page, "cbBitDI5_Options1")->Enabled());
    // 0x0010 is bit 4. No Choose follows, so the lock must come from the read itself and not from
    // a user's change event.
    SetEmul("DI5_Options", "0010");
    ASSERT_TRUE(Read(page));
    EXPECT_EQ(Cb(page, "cbBitDI5_Options4")->ItemIndex(), 1);
    EXPECT_FALSE(Cb(page, "cbBitDI5_Options1")->Enabled());
}

// A save treats the two kinds of register differently: every relay action register is sent,
// changed or not, while an option structure is sent only when one of its fields changed.
TEST_F(KV61RK5Config, DISaveWritesTheChangedOptionStructureByteExchangedAndEachBitRegisterOnce)
{
    StartInfo();
    auto* page = Open<TfrmConfigDIRK5>();
    Choose(Cb(page, "cbBitDI5_Options1"), 1);
    fWrites.clear();
    Save(page);
    QStringList bitRegs;
    for (int n = 3; n <= 16; ++n) bitRegs << QStringLiteral("Action_DI%1_on_KL").arg(n);
    // Order is part of the check: the fourteen action registers of DI3 to DI16 come first and the
    // one changed structure last.
    EXPECT_EQ(fWrites, bitRegs + QStringList{"DI5_Options"});
    // Option 1 is bit 1, so the word is 0x0002 and lies in the emulated data as 00 02, high byte
    // first.
    EXPECT_EQ(Emul(Copy(), "DI5_Options"), "00 02");
    // Save returned after a fresh read, so this item is the one the emulated device gave back.
    EXPECT_EQ(Cb(page, "cbBitDI5_Options1")->ItemIndex(), 1);
    EXPECT_FALSE(page->btnSave->Enabled());
}

TEST_F(KV61RK5Config, PagesWithoutTheirRegistersAndTheAcknowledgementLine)
{
    StartInfo();
    // This model has no communication registers: no control, no failure, the button strip still fits.
    auto* con = new TfrmConfigConnectRK5;
    fPages.emplace_back(con);
    con->Init(fInfo.get());
    con->KVActive();
    EXPECT_FALSE(con->Need2RS485);
    EXPECT_TRUE(RegControls(con->pnlMain).isEmpty());
    // With no register controls to give a height, the panel must still hold its button strip with
    // 20 to spare.
    EXPECT_EQ(con->pnlMain->Height(), con->pnlMain->Top() + con->pnlBtn->Height() + 20);
    auto* kvit = Open<TfrmConfigKvitRK5>();
    EXPECT_EQ(Find<TControl>(kvit, "cbDI_ForKvit")->Width(), 150);

    TfrmRK5KvitEvent_cbb line;
    line.Init(kvit->DBLetter, kvit->DBAutoFill, 38, 7);
    // An empty list is a valid state of the line; the box then shows the placeholder text instead
    // of an item.
    EXPECT_EQ(line.cbb->Items()->Count(), 0);
    EXPECT_EQ(line.cbbEmptyText, "Not chosen");
    EXPECT_EQ(line.cbb->ComboBox()->placeholderText(), "Not chosen");
    EXPECT_EQ(line.GetKey(), 7);
    line.cbb->SetHeight(21);
    // Called directly, so that the margin is worked out again from the height just set without
    // waiting for a resize event.
    line.FrameResize(&line);
    EXPECT_EQ(line.CbbTopMargin(), 8);
    line.SetCaption("DI4");
    EXPECT_EQ(line.Caption(), "DI4");
    EXPECT_EQ(line.lbl->Caption(), "DI4");
}

namespace {

// Counts the user-info messages a device window gets.
class TUserInfoCounter : public QWidget
{
public:
    int Count = 0;

protected:
    bool event(QEvent* E) override
    {
        // The window message arrives as a Qt event whose type is the message number, so the
        // numbers can be compared directly.
        if (E->type() == QEvent::Type(WM_UPDATE_USER_INFO)) ++Count;
        // Counted messages go on to the base class like all others, so the widget behaves as
        // usual.
        return QWidget::event(E);
    }
};

} // namespace

// On a real relay the station and feeder names go to the device window's list entry only when the page's
// read came back whole; a lost reply must not hand on stale or empty names.
class KV61RK5ConfigStatFiderLine : public KV61RK5Config, public testing::WithParamInterface<bool>
{
};

TEST_P(KV61RK5ConfigStatFiderLine, NamesArePostedOnlyAfterAWholeRead)
{
    struct TCase
    {
        QStringList Faults;
        // True when the names are expected in the device info object and one message at the
        // window.
        bool Copied;
    };
    // A lost reply: the first request and its retries go unanswered.
    const TCase c = GetParam() ? TCase{{"--drop", "--fault-at", "1,2,3,4"}, false} : TCase{{}, true};
    {
        StartInfo();
        const QString why = TPtyModbusSlave::RelaySimUnavailable();
        ASSERT_TRUE(why.isEmpty()) << why.toStdString();
        QTemporaryDir sim;
        const QString db = sim.filePath("relay.db");
        // The simulator works on a copy of the model, kept in a temporary folder that goes away
        // with the test.
        ASSERT_TRUE(QFile::copy(Model(), db));
        // QFile::copy carries over the permissions of its source, so a read-only model would give
        // a copy that cannot be written.
        QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
        TPtyModbusSlave line;
        ASSERT_TRUE(line.StartRelaySim({db}, {}, sim.path(), c.Faults)) << line.Error().toStdString();
        TMBRTUConnection rtu;
        rtu.SetComSettings(TComSet{line.MasterPath(), br115200, psNone, db8, sb1, 1, 300});
        rtu.Open();
        TMBClient client;
        client.Connection()->SetRTU(&rtu);
        client.SetAdres(1);
        TUserInfoCounter window;
        fInfo->SetEmul(false);
        // The page posts its message to this window, so it is set before the page is made.
        fInfo->SetDevRootCtl(&window);
        {
            // Has a block of its own, so the page is destroyed while the client and the serial
            // connection it uses still exist.
            TfrmConfigStatFiderRK5 page;
            page.SetBounds(0, 0, 600, 300);
            page.Init(fInfo.get());
            page.InitFrame(&client, fInfo->GetMBTypeInfo(), fInfo->GetDevDBCon());
            int reads = 0;
            // The page's own handler is kept and called first, and the read is counted after it.
            // Once reads is 1, the page has already dealt with the result.
            auto handler = page.DBLetter->OnReadAllRegs;
            page.DBLetter->OnReadAllRegs = [&](TMBLetter* Sender) {
                handler(Sender);
                ++reads;
            };
            page.KVActive();
            page.KVUpdate();
            // The handler is called at the end of a failed read too, so both cases wait for the
            // same count.
            ASSERT_TRUE(SpinUntil([&] { return reads == 1; }, 8000)) << line.RelaySimLog().join('\n').toStdString();
            SpinUntil([] { return false; }, 100); // a posted message arrives
            // INFO_Station and INFO_Fider are adjacent: one request for both.
            EXPECT_EQ(line.RelaySimRequests(true).first(), "03 00 10 00 10");
            // Comparing the outcome with Copied covers both cases in one line: the name must be
            // there after the whole read and must be absent after the lost reply.
            EXPECT_EQ(fInfo->SubStation() == QString::fromUtf8("Б-3"), c.Copied) << fInfo->SubStation().toStdString();
            // One message for both names, not one for each.
            EXPECT_EQ(window.Count, c.Copied ? 1 : 0);
        }
        // The info object belongs to the fixture and outlives the window, so its pointer is
        // cleared before the window is destroyed.
        fInfo->SetDevRootCtl(nullptr);
        rtu.Close();
        line.Stop();
    }
}

// The value is true for the lost reply, and the generator turns it into a readable test name.
INSTANTIATE_TEST_SUITE_P(Reads, KV61RK5ConfigStatFiderLine, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& I) { return I.param ? "LostReply" : "WholeRead"; });

// Over a line the inputs page reads its registers in one request and shows the option words' items.
TEST_F(KV61RK5Config, OnTheLineTheInputsPageShowsTheOptionItems)
{
    StartInfo();
    const QString why = TPtyModbusSlave::RelaySimUnavailable();
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();
    QTemporaryDir sim;
    const QString db = sim.filePath("relay.db");
    ASSERT_TRUE(QFile::copy(Model(), db));
    QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
    // Sets bit 4 of the option word before the simulator starts, so the first answer already
    // contains it.
    Run(db, "UPDATE RegData SET EmulData = X'0010' WHERE RegName = 'DI5_Options'");
    TPtyModbusSlave line;
    ASSERT_TRUE(line.StartRelaySim({db}, {}, sim.path())) << line.Error().toStdString();
    TMBRTUConnection rtu;
    rtu.SetComSettings(TComSet{line.MasterPath(), br115200, psNone, db8, sb1, 3, 400});
    rtu.Open();
    TMBClient client;
    client.Connection()->SetRTU(&rtu);
    client.SetAdres(1);
    {
        TfrmConfigDIRK5 page;
        page.SetBounds(0, 0, 900, 700);
        page.Init(fInfo.get());
        page.InitFrame(&client, fInfo->GetMBTypeInfo(), fInfo->GetDevDBCon());
        page.KVAccess(true);
        int reads = 0;
        auto handler = page.DBLetter->OnReadAllRegs;
        // As in the test above, the page handles the read before it is counted, so the controls
        // can be checked as soon as the wait ends.
        page.DBLetter->OnReadAllRegs = [&](TMBLetter* Sender) {
            handler(Sender);
            ++reads;
        };
        page.KVActive();
        page.KVUpdate();
        ASSERT_TRUE(SpinUntil([&] { return reads == 1; }, 8000)) << line.RelaySimLog().join('\n').toStdString();
        // The whole list is compared, so a second request would fail the test. Function 03 asks
        // for 0x3B = 59 words from address 0x0069.
        EXPECT_EQ(line.RelaySimRequests(true), QStringList{"03 00 69 00 3B"});
        EXPECT_EQ(Cb(&page, "cbBitDI3_Options0")->ItemIndex(), 0);
        // 0x0010 has only bit 4 set: option 4 shows item 1, and the lock on option 1 follows from
        // the read.
        EXPECT_EQ(Cb(&page, "cbBitDI5_Options4")->ItemIndex(), 1);
        EXPECT_FALSE(Cb(&page, "cbBitDI5_Options1")->Enabled());
        // Items set and locked by a read are not a user's change, so there is nothing to save.
        EXPECT_FALSE(page.btnSave->Enabled());
    }
    rtu.Close();
    line.Stop();
}
