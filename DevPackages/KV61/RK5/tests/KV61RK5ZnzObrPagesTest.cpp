// The ZNZ and OBR stage pages and the relay variant on the ZNZ current, on the emulated relay.

#include "RK5StagePageFixture.h"

#include "uBasicLibRK5.h"
#include "uExtraUtilsRK5.h"
#include "uKV61RK5_SettingsOBR.h"
#include "uKV61RK5_SettingsZNZ.h"
#include "uKVComboBoxRK5.h"
#include "uKVSpinEditRK5.h"
#include "ufrmKV61RK5_Circle.h"

#include "ExtCtrls.h"
#include "ExtCtrlsExt.h"
#include "Graphics.h"
#include "MBRegTypeCollections.h"
#include "PtyModbusSlave.h"
#include "StdCtrls.h"
#include "TMBConnection.h"
#include "TMBRTUConnection.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "uKVControlsLib.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// The alpha byte is masked off here and in InSector, so the comparison is on colour alone.
const QRgb Sector = qRgb(213, 162, 149) & 0xFFFFFF;

// Samples one pixel, 10 inside the inner radius at the given angle, and compares it with the fill
// colour. Anything drawn over that pixel, such as the direction line, therefore reads as outside
// the sector.
bool InSector(TfrmKV61RK5_Circle* Circle, int Angle)
{
    const QImage& image = Circle->img->Picture()->Image();
    const QPoint p = TfrmKV61RK5_Circle::GetAngPoint(Circle->Center(), Circle->Radius().Inner - 10, Angle);
    return (image.pixel(p) & 0xFFFFFF) == Sector;
}

QStringList ItemsOf(TKVComboBoxRK5* Box)
{
    QStringList items;
    for (int i = 0; i < Box->Items()->Count(); ++i) items << Box->Items()->Strings(i);
    return items;
}

// Looks at direct children only and keeps their order, so the lists in the tests also fix the
// order in which a group creates its controls.
QStringList KVChildNames(TWinControl* Parent)
{
    QStringList names;
    for (int i = 0; i < Parent->ControlCount(); ++i) {
        const QString n = Parent->Controls(i)->objectName();
        if (n.startsWith("cb") || n.startsWith("sedt")) names << n;
    }
    return names;
}

} // namespace

// Adds a way to change the relay's type code. A page picks its modes and current range from that
// code while it opens, so tests call SetSpec before Open; a later change reaches an open page only
// through an explicit call.
class KV61RK5ZnzObrPage : public RK5StagePageFixture
{
protected:
    // The relay's type code as the device object reads it.
    void SetSpec(const QByteArray& Code)
    {
        // The code is padded with spaces to eight characters, so a short one such as "214311"
        // overwrites what a longer code left behind. The spaces are trimmed again for the
        // comparison.
        SetEmul("INFO_COD", Code.leftJustified(8, ' ').toHex());
        fInfo->GetAdditionalReg();
        // The read is asynchronous, so the wait ends when the device object reports the new code;
        // a page opened earlier would see the old one.
        ASSERT_TRUE(SpinUntil([&] { return fInfo->Spec() == QString::fromLatin1(Code).trimmed(); }))
            << fInfo->Spec().toStdString();
    }
    // Looks in the page's own letter, the registers that the page reads and writes.
    TMBReg* Reg(TPnlFrame* Page, const QString& Name) { return Page->DBLetter->Regs()->GetItemByName(Name); }
};

TEST(KV61RK5ExtraUtils, ExpressionsMatchAnywhereCaseSensitivelyAndNeedTextAndExpression)
{
    // Inside the brackets the comma is a character like the digits, which is why "ZNZ,_1_Work"
    // matches. The expression has no anchors, so text before or after it does not matter.
    KV61RK5::TRegExPtr re = KV61RK5::CreateRegEx("ZNZ[1,2]_[1,2]_Work");
    const struct
    {
        const char* Text;
        bool Match;
    } cases[] = {{"ZNZ1_2_Work", true}, {"cbZNZ2_1_Work_x", true}, {"ZNZ,_1_Work", true},
                 {"ZNZ3_1_Work", false}, {"znz1_1_work", false}, {"", false}};
    for (const auto& c : cases) EXPECT_EQ(KV61RK5::MatchRegEx(re.get(), c.Text), c.Match) << c.Text;
    EXPECT_FALSE(KV61RK5::MatchRegEx(nullptr, "ZNZ1_1_Work"));
    // Freeing clears the caller's pointer and returns true; a second call finds null and returns
    // false.
    EXPECT_TRUE(KV61RK5::FreeRegEx(re));
    EXPECT_EQ(re, nullptr);
    EXPECT_FALSE(KV61RK5::FreeRegEx(re));
}

// The seventh character of the type code picks the mode list and the current range; on "2" the range
// follows the mode chosen.
TEST_F(KV61RK5ZnzObrPage, TheRelayVariantPicksTheModesAndTheCurrentRange)
{
    const QStringList own{"Выведена", "Введена"};
    const QStringList five{"3I0", "3U0", "3I0 и 3U0", "Направленная", "Сигнал"};
    // Digits 1, 2 and 5 each have their own range. The digit 0, a letter or a missing seventh
    // character all fall back to tag 0, the two-item list and the maximum of 0.5.
    const struct
    {
        const char* Code;
        QStringList Modes;
        double Max;
        int Tag;
        // The current's maximum after choosing items 0, 1, 2, 3, 4 and none, in this order.
        QList<double> Follow;
    } cases[] = {
        {"21431120", five, 5, 2, {2, 5, 10, 1, 1, 1}},
        {"21431110", {"Выведена", "3I0"}, 1, 1, {1, 1}},
        {"21431150", five, 10, 5, {10, 10, 10, 10, 10, 10}},
        {"21431100", own, 0.5, 0, {0.5, 0.5}},
        {"214311X0", own, 0.5, 0, {0.5, 0.5}},
        {"214311", own, 0.5, 0, {0.5, 0.5}},
    };
    StartInfo();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Code);
        // The order matters: the page reads the code while it opens.
        SetSpec(k.Code);
        auto* page = Open<TfrmSettingsZNZ1_1>();
        auto* mode = Find<TKVComboBoxRK5>(page, "cbZNZ1_1_Work");
        auto* current = Find<TKVSpinEditRK5>(page, "sedtZNZ1_1_I_Work");
        ASSERT_TRUE(mode && current);
        EXPECT_EQ(ItemsOf(mode), k.Modes);
        EXPECT_DOUBLE_EQ(current->MaxValue(), k.Max);
        EXPECT_EQ(current->Tag(), k.Tag);
        // The mode box is linked to the current edit just when the tag is not 0; without a link a
        // mode change has nothing to switch.
        EXPECT_EQ(KV61RK5::LinkedCurrentEdit(mode), k.Tag ? current : nullptr);
        for (int i = 0; i < k.Follow.size(); ++i) {
            // The sixth entry stands for no selection, index -1. On code 2 it gives 1, the same as
            // items 3 and 4.
            const int item = i == 5 ? -1 : i;
            mode->SetItemIndex(item);
            EXPECT_DOUBLE_EQ(current->MaxValue(), k.Follow[i]) << "item " << item;
        }
    }
    // The register takes the name of the type its edit shows.
    auto* page = Open<TfrmSettingsZNZ2_2>();
    Find<TKVComboBoxRK5>(page, "cbZNZ2_2_Work")->SetItemIndex(2);
    EXPECT_EQ(Reg(page, "ZNZ2_2_I_Work")->RegTypeName(), "F4_I_ZNZ_Work");
}

TEST_F(KV61RK5ZnzObrPage, AModeChangeOnCodeTwoSwitchesTheRegistersTypeAndAGoneEditIsLeftAlone)
{
    StartInfo();
    SetSpec("21431120");
    auto* page = Open<TfrmSettingsZNZ2_1>();
    auto* mode = Find<TKVComboBoxRK5>(page, "cbZNZ2_1_Work");
    auto* current = Find<TKVSpinEditRK5>(page, "sedtZNZ2_1_I_Work");
    TMBReg* reg = Reg(page, "ZNZ2_1_I_Work");
    // A precondition of the rest: a register takes a new type name only while it uses the model's
    // type collection.
    ASSERT_EQ(reg->TypeInfo(), KV61RK5_ModBusMap->ti);
    // On code 2, item 2 selects type _3 with a maximum of 10 and item 1 selects type _2.
    mode->SetItemIndex(2);
    EXPECT_EQ(reg->RegTypeName(), "F4_I_ZNZ_Work_3");
    EXPECT_DOUBLE_EQ(current->MaxValue(), 10);
    // Another box of the page only moves the save button.
    auto* apv = Find<TKVComboBoxRK5>(page, "cbZNZ2_1_APV_Run");
    mode->SetItemIndex(1);
    // Reading clears the change mark left by the mode box, so the enabled button below is due to
    // the other box alone.
    ASSERT_TRUE(Read(page));
    EXPECT_FALSE(page->btnSave->Enabled());
    apv->SetItemIndex(1);
    EXPECT_TRUE(page->btnSave->Enabled());
    EXPECT_EQ(reg->RegTypeName(), "F4_I_ZNZ_Work_2");

    // The link must notice that its edit is gone. Choosing item 0 afterwards then finds no edit
    // and leaves the register on type _2 instead of using a dangling pointer.
    delete current;
    EXPECT_EQ(KV61RK5::LinkedCurrentEdit(mode), nullptr);
    mode->SetItemIndex(0);
    EXPECT_EQ(reg->RegTypeName(), "F4_I_ZNZ_Work_2");
}

// Types not yet known are loaded into the model's types; a register on other types gets only a copy,
// and a name the database lacks changes nothing.
TEST_F(KV61RK5ZnzObrPage, NumberTypesAreLoadedOnceAndOnlyTheModelsRegistersTakeThem)
{
    StartInfo();
    // With the digit 0 the page does not load the variant types itself, so the check that _1 is
    // still unknown can hold.
    SetSpec("21431100");
    auto* page = Open<TfrmSettingsZNZ1_2>();
    auto* current = Find<TKVSpinEditRK5>(page, "sedtZNZ1_2_I_Work");
    TMBReg* reg = Reg(page, "ZNZ1_2_I_Work");
    TMBTypeInfo* model = KV61RK5_ModBusMap->ti;
    ASSERT_EQ(model->TypeNumbers()->GetItemByName("F4_I_ZNZ_Work_1"), nullptr);
    // One call does three things: it loads the type into the model's collection, renames the
    // register's type and gives the edit the new maximum of 2.
    EXPECT_TRUE(KV61RK5::SetNumberTypeOf(page->DBAutoFill, current, "F4_I_ZNZ_Work_1"));
    EXPECT_NE(model->TypeNumbers()->GetItemByName("F4_I_ZNZ_Work_1"), nullptr);
    EXPECT_EQ(reg->RegTypeName(), "F4_I_ZNZ_Work_1");
    EXPECT_DOUBLE_EQ(current->MaxValue(), 2);

    // A name missing from the database returns false and leaves the register and the edit as the
    // previous call set them.
    EXPECT_FALSE(KV61RK5::SetNumberTypeOf(page->DBAutoFill, current, "F4_I_ZNZ_Work_9"));
    EXPECT_EQ(reg->RegTypeName(), "F4_I_ZNZ_Work_1");
    EXPECT_DOUBLE_EQ(current->MaxValue(), 2);

    TMBTypeInfo other;
    reg->SetTypeInfo(&other);
    // The type is loaded into the register's own collection, yet the call returns false and
    // neither the register nor the edit changes, because that collection is not the model's.
    EXPECT_FALSE(KV61RK5::SetNumberTypeOf(page->DBAutoFill, current, "F4_I_ZNZ_Work_3"));
    EXPECT_NE(other.TypeNumbers()->GetItemByName("F4_I_ZNZ_Work_3"), nullptr);
    EXPECT_EQ(reg->RegTypeName(), "F4_I_ZNZ_Work_1");
    EXPECT_DOUBLE_EQ(current->MaxValue(), 2);
    // Put back before the local collection goes out of scope, so the register is not left pointing
    // at it.
    reg->SetTypeInfo(model);
}

// Only the first mode box among the group's own children is switched; boxes in a nested panel are not found.
TEST_F(KV61RK5ZnzObrPage, OnlyTheFirstDirectModeBoxAndCurrentEditAreSwitched)
{
    StartInfo();
    SetSpec("21431100");
    auto* page = Open<TfrmSettingsZNZ1_1>();
    // Changed after the page opened, so the panel built below is filled by the explicit calls and
    // not by opening the page.
    SetSpec("21431150");
    TPanel group(page);
    TPanel nested(page);
    nested.SetParent(&group);
    // The boxes get the register name by hand, since that name is how the routine recognises a
    // mode box.
    auto box = [&](TWinControl* Parent) {
        auto* b = new TKVComboBoxRK5(page);
        b->SetParent(Parent);
        b->SetRegName("ZNZ1_1_Work");
        return b;
    };
    auto* nestedBox = box(&nested);
    auto* nestedEdit = new TKVSpinEditRK5(page);
    nestedEdit->SetParent(&nested);
    nestedEdit->SetRegName("ZNZ1_1_I_Work");
    // The group has no direct mode box yet, so the call must pass over the nested pair: no items
    // and tag 0.
    KV61RK5::Apply_Code_Digit_7(&group, fInfo.get(), page->DBAutoFill, TNotifyEvent());
    EXPECT_EQ(nestedBox->Items()->Count(), 0);
    EXPECT_EQ(nestedEdit->Tag(), 0);

    auto* first = box(&group);
    auto* second = box(&group);
    auto* edit = new TKVSpinEditRK5(page);
    edit->SetParent(&group);
    edit->SetRegName("ZNZ1_1_I_Work");
    int changes = 0;
    // Now two direct boxes carry the same register name. The first gets the five items and the
    // change handler, the second stays empty.
    KV61RK5::Apply_Code_Digit_7(&group, fInfo.get(), page->DBAutoFill,
                                TNotifyEvent([&](QObject*) { ++changes; }));
    EXPECT_EQ(first->Items()->Count(), 5);
    EXPECT_EQ(second->Items()->Count(), 0);
    EXPECT_TRUE(first->OnChange().Assigned());
    EXPECT_FALSE(second->OnChange().Assigned());
    // Digit 5 gives the range of 10 and is stored in the edit's tag, and the box is linked to this
    // edit.
    EXPECT_DOUBLE_EQ(edit->MaxValue(), 10);
    EXPECT_EQ(edit->Tag(), 5);
    EXPECT_EQ(KV61RK5::LinkedCurrentEdit(first), edit);
    EXPECT_EQ(nestedBox->Items()->Count(), 0);
}

TEST_F(KV61RK5ZnzObrPage, ZnzGroupsLineUpUnderTheDoubledFirstRowInEachLanguage)
{
    const struct
    {
        const char* Lang;
        double Factor;
    } cases[] = {{"Ua", 1.2}, {"Ru", 1.1}, {"En", 1.1}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Lang);
        if (!fInfo) StartInfo(k.Lang);
        ProgLanguage.Ident = k.Lang;
        auto* page = Open<TfrmSettingsZNZ2_2>();
        TGroupBox* g[7] = {};
        for (int n = 1; n <= 6; ++n) g[n] = Find<TGroupBox>(page, QStringLiteral("grpBaseZNZ%1").arg(n));
        ASSERT_TRUE(g[1] && g[6]);
        const auto width = [](TWinControl* c) { return TKVControlsLib::MaxWidthAllKVControls(c, 1.15); };
        const auto height = [](TWinControl* c) { return TBasicLibRK5::AutoHigth(c); };
        EXPECT_EQ(g[1]->Tag(), 0);
        EXPECT_EQ(g[6]->Tag(), 5);
        EXPECT_EQ(g[1]->Top(), 0);
        // The first row is doubled to leave room for the circle in group 6, which takes the same
        // height: content of 125 gives 2 * 125 + 50 = 300.
        EXPECT_EQ(g[1]->Height(), 2 * height(g[1]) + 50);
        EXPECT_EQ(g[2]->Top(), g[1]->Height());
        EXPECT_EQ(g[2]->Height(), height(g[2]) + 10);
        EXPECT_EQ(g[3]->Top(), g[2]->Top() + g[2]->Height() + 10);
        EXPECT_EQ(g[3]->Height(), height(g[3]) + 10);
        // Each right-hand group takes the top and height of its partner on the left: 4 beside 2, 5
        // beside 3 and 6 beside 1.
        for (auto [right, left] : {std::pair{4, 2}, {5, 3}, {6, 1}}) {
            EXPECT_EQ(g[right]->Top(), g[left]->Top()) << right;
            EXPECT_EQ(g[right]->Height(), g[left]->Height()) << right;
        }
        // The left column is as wide as group 1 needs, whatever groups 2 and 3 hold. The right
        // column takes the widest of groups 1 to 4; groups 5 and 6 do not count.
        const int m1 = width(g[1]);
        const int m4 = std::max({m1, width(g[2]), width(g[3]), width(g[4])});
        for (int n : {1, 2, 3}) EXPECT_EQ(g[n]->Width(), m1 + 50) << n;
        for (int n : {4, 5, 6}) EXPECT_EQ(g[n]->Width(), m4 + 50) << n;
        EXPECT_EQ(page->pnlMain->Width(),
                  int(std::nearbyint(k.Factor * (width(page->pnlLeft) + width(page->pnlRight)))));
        EXPECT_EQ(page->pnlMain->Height(), g[3]->Top() + g[3]->Height() + page->pnlBtn->Height() + 20);
        const int h1 = g[1]->Height();
        auto* box = Find<TGroupBox>(page, "gbxCircle_ZNZ1");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Parent(), g[6]);
        // A square box with a margin of 10 at the right. With a row height of 300 its side is 200,
        // its top 85 and its left edge 210 before the group's right edge.
        EXPECT_EQ(QRect(box->Left(), box->Top(), box->Width(), box->Height()),
                  QRect(g[6]->Width() - (h1 / 2 + 50) - 10, h1 / 2 - 65, h1 / 2 + 50, h1 / 2 + 50));
        auto* circle = Find<TfrmKV61RK5_Circle>(page, "DiagCircle1");
        ASSERT_NE(circle, nullptr);
        EXPECT_EQ(circle->Parent(), box);
        // The circle starts 15 from the left and 30 from the top and is 45 smaller than the client
        // area both ways, leaving room for the caption.
        EXPECT_EQ(QRect(circle->Left(), circle->Top(), circle->Width(), circle->Height()),
                  QRect(15, 30, box->ClientWidth() - 45, box->ClientHeight() - 45));
    }
    // The controls of each group, with the captions of the language.
    auto* page = Open<TfrmSettingsZNZ2_2>();
    EXPECT_EQ(KVChildNames(Find<TGroupBox>(page, "grpBaseZNZ1")),
              QStringList({"cbZNZ2_2_Work", "sedtZNZ2_2_I_Work", "sedtZNZ2_2_T_Work", "cbZNZ2_2_APV_Run",
                           "cbZNZ2_2_Run_U"}));
    EXPECT_EQ(KVChildNames(Find<TGroupBox>(page, "grpBaseZNZ2")),
              QStringList({"cbBitZNZ2_2_KL_UROV3", "cbBitZNZ2_2_KL_UROV6"}));
    EXPECT_EQ(KVChildNames(Find<TGroupBox>(page, "grpBaseZNZ3")).size(), 14);
    EXPECT_EQ(KVChildNames(Find<TGroupBox>(page, "grpBaseZNZ4")),
              QStringList({"cbBitZNZ2_2_KL_LZSH2", "cbBitZNZ2_2_KL_LZSH5"}));
    EXPECT_EQ(KVChildNames(Find<TGroupBox>(page, "grpBaseZNZ5")).size(), 13);
    EXPECT_EQ(KVChildNames(Find<TGroupBox>(page, "grpBaseZNZ6")),
              QStringList({"cbZNZ2_2_Operation", "sedtZNZ2_2_Maxmumset", "sedtZNZ2_2_Angle_wight"}));
    EXPECT_EQ(Find<TGroupBox>(page, "grpBaseZNZ3")->Caption(), "Blocking by inputs");
    EXPECT_EQ(Find<TGroupBox>(page, "grpBaseZNZ6")->Caption(), "Direction");
}

TEST_F(KV61RK5ZnzObrPage, TheDirectionsHintIsTheSignedWordAndTheSectorFollowsTheAngles)
{
    StartInfo();
    auto* page = Open<TfrmSettingsZNZ1_1>();
    auto* angle = Find<TKVSpinEditRK5>(page, "sedtZNZ1_1_Maxmumset");
    auto* width = Find<TKVSpinEditRK5>(page, "sedtZNZ1_1_Angle_wight");
    // The hint shows the register's word as a signed number: FFD3 is 65491, and 65491 - 65536 =
    // -45.
    EXPECT_EQ(angle->Hint(), "-45");
    EXPECT_TRUE(angle->ShowHint());
    ASSERT_EQ(page->DiagCircles.size(), 1);
    TfrmKV61RK5_Circle* circle = page->DiagCircles.first();
    // -45 with 60 wide: from 285 to -15.
    for (int a : {290, 305, 325, 340}) EXPECT_TRUE(InSector(circle, a)) << a; // 315 is the red direction line
    // The first two angles lie just outside the edges at 285 and 345. The last, 45, would be
    // inside if the direction were drawn with its sign reversed.
    for (int a : {280, 350, 45}) EXPECT_FALSE(InSector(circle, a)) << a;
    EXPECT_FALSE(page->btnSave->Enabled());

    const struct
    {
        const char* Data;
        // The words cover both ends of the signed range: 7FFF is the largest value, and 8000
        // already turns to -32768.
        const char* Hint;
    } words[] = {{"7FFF", "32767"}, {"8000", "-32768"}, {"FFD3", "-45"}, {"FFFF", "-1"}, {"0001", "1"}};
    for (const auto& w : words) {
        SetEmul("ZNZ1_1_Maxmumset", w.Data);
        ASSERT_TRUE(Read(page));
        EXPECT_EQ(angle->Hint(), w.Hint) << w.Data;
    }
    // A direction of 200 from the relay leaves the picture of the last sector in range.
    SetEmul("ZNZ1_1_Maxmumset", "FFD3");
    ASSERT_TRUE(Read(page));
    const QImage before = circle->img->Picture()->Image();
    // 00C8 is 200, beyond the range that is drawn. The edit still shows it, but the picture stays.
    SetEmul("ZNZ1_1_Maxmumset", "00C8");
    ASSERT_TRUE(Read(page));
    EXPECT_DOUBLE_EQ(angle->Value(), 200);
    EXPECT_EQ(circle->img->Picture()->Image(), before);
    EXPECT_FALSE(page->btnSave->Enabled());
    // The direction is still 200, so a new width does not redraw either; it counts as an edit all
    // the same.
    width->SetValue(90);
    EXPECT_EQ(circle->img->Picture()->Image(), before);
    EXPECT_TRUE(page->btnSave->Enabled());
}

TEST_F(KV61RK5ZnzObrPage, TheOlderWorkModeRoutinePicksTheCurrentRangeByTheFirstThreeModes)
{
    StartInfo();
    SetSpec("21431100");
    auto* page = Open<TfrmSettingsZNZ2_1>();
    auto* current = Find<TKVSpinEditRK5>(page, "sedtZNZ2_1_I_Work");
    // A loose box outside the page is enough, because the routine works from the selected index of
    // the box it is given.
    TKVComboBoxRK5 box;
    for (const char* m : {"a", "b", "c", "d", "e"}) box.Items()->Add(m);
    // Items 0 and 1 have ranges of their own, and all other indexes, including -1 for none, give
    // 10. The final 0 shows that the range also goes back down from 10 to 1.
    const struct
    {
        int Item;
        double Max;
    } cases[] = {{0, 1}, {1, 5}, {2, 10}, {3, 10}, {4, 10}, {-1, 10}, {0, 1}};
    for (const auto& c : cases) {
        box.SetItemIndex(c.Item);
        page->SetGetZNZWorkMode(&box);
        EXPECT_DOUBLE_EQ(current->MaxValue(), c.Max) << c.Item;
    }
    EXPECT_NO_THROW(page->SetGetZNZWorkMode(nullptr));
}

// A copy whose direction is a list: no angle edit and no redraw; the page still reads and follows changes.
TEST_F(KV61RK5ZnzObrPage, WithoutTheAngleSpinEditTheZnzPageOnlyFollowsWithTheSaveButton)
{
    // Runs before StartInfo, so the device object and the page are built from the changed
    // description. The stored angle is replaced by 0001 to fit the list.
    Run(Model(), "UPDATE AddressMap SET ValueType = 'list', TypeName = 'lst_Work' WHERE Name = 'ZNZ2_2_Maxmumset';"
                 "UPDATE RegData SET EmulData = X'0001' WHERE RegName = 'ZNZ2_2_Maxmumset'");
    StartInfo();
    auto* page = Open<TfrmSettingsZNZ2_2>();
    EXPECT_EQ(page->findChild<TKVSpinEditRK5*>("sedtZNZ2_2_Maxmumset"), nullptr);
    // As a list the register gets a box with the prefix cb in place of the sedt edit.
    Find<TKVComboBoxRK5>(page, "cbZNZ2_2_Maxmumset")->SetItemIndex(0);
    EXPECT_TRUE(page->btnSave->Enabled());
    ASSERT_TRUE(Read(page));
    EXPECT_FALSE(page->btnSave->Enabled());
    // The width edit still exists; changing it must work without a direction edit to draw from.
    Find<TKVSpinEditRK5>(page, "sedtZNZ2_2_Angle_wight")->SetValue(30);
    EXPECT_TRUE(page->btnSave->Enabled());
}

// ---------------------------------------------------------------------------------------------------
// The OBR pages

TEST_F(KV61RK5ZnzObrPage, ObrGroupsGrowWithTheWidestContentAndThePanelFollowsTheLeftColumn)
{
    for (const char* lang : {"Ua", "Ru", "En"}) {
        SCOPED_TRACE(lang);
        if (!fInfo) StartInfo(lang);
        ProgLanguage.Ident = lang;
        auto* page = Open<TfrmSettingsOBR2_1>();
        TGroupBox* g[6] = {};
        for (int n = 1; n <= 5; ++n) g[n] = Find<TGroupBox>(page, QStringLiteral("grpBaseOBR%1").arg(n));
        ASSERT_TRUE(g[1] && g[5]);
        const auto width = [](TWinControl* c) { return TKVControlsLib::MaxWidthAllKVControls(c, 1.15); };
        const auto height = [](TWinControl* c) { return TBasicLibRK5::AutoHigth(c); };
        for (int n : {1, 2}) EXPECT_EQ(g[n]->Parent(), page->pnlLeft) << n;
        for (int n : {3, 4, 5}) EXPECT_EQ(g[n]->Parent(), page->pnlRight) << n;
        int m = 0;
        // The maximum runs on from the left column into the right, so group 3 is at least as wide
        // as group 2, and group 5 is the widest or equal to it.
        for (int n = 1; n <= 5; ++n) {
            m = std::max(m, width(g[n]));
            EXPECT_EQ(g[n]->Width(), m + 50) << n;
            EXPECT_EQ(g[n]->Tag(), n - 1);
        }
        EXPECT_EQ(g[1]->Top(), 0);
        EXPECT_EQ(g[3]->Top(), 0);
        for (auto [n, above] : {std::pair{2, 1}, {4, 3}, {5, 4}})
            EXPECT_EQ(g[n]->Top(), g[above]->Top() + g[above]->Height() + 10) << n;
        for (int n : {1, 2, 3, 4}) EXPECT_EQ(g[n]->Height(), height(g[n]) + 10) << n;
        // Group 5 takes the height of group 2 instead of one from its own content: it has 13 boxes
        // against 14, and the two still match.
        EXPECT_EQ(g[5]->Height(), g[2]->Height());
        EXPECT_EQ(page->pnlMain->Width(),
                  int(std::nearbyint(1.5 * (width(page->pnlLeft) + width(page->pnlRight)))));
        // Only the left column counts, so the panel ends 30 plus the button panel below group 2.
        EXPECT_EQ(page->pnlMain->Height(), g[2]->Top() + g[2]->Height() + page->pnlBtn->Height() + 30);
        // The five controls of the settings group are 100 wide; the bit boxes in the other groups
        // are 150.
        for (int n = 1; n <= 5; ++n)
            for (const QString& name : KVChildNames(g[n]))
                EXPECT_EQ(Find<TControl>(page, name)->Width(), n == 1 ? 100 : 150) << name.toStdString();
    }
    auto* page = Open<TfrmSettingsOBR2_1>();
    EXPECT_STREQ(page->metaObject()->className(), "TfrmSettingsOBR2_1");
    EXPECT_EQ(KVChildNames(Find<TGroupBox>(page, "grpBaseOBR1")),
              QStringList({"cbOBR2_1_Work", "sedtOBR2_1_I_Work", "sedtOBR2_1_T_Work", "cbOBR2_1_Char",
                           "cbOBR2_1_APV_Run"}));
    EXPECT_EQ(KVChildNames(Find<TGroupBox>(page, "grpBaseOBR2")).size(), 14);
    EXPECT_EQ(KVChildNames(Find<TGroupBox>(page, "grpBaseOBR3")),
              QStringList({"cbBitOBR2_1_KL_UROV3", "cbBitOBR2_1_KL_UROV6"}));
    EXPECT_EQ(KVChildNames(Find<TGroupBox>(page, "grpBaseOBR4")),
              QStringList({"cbBitOBR2_1_KL_LZSH2", "cbBitOBR2_1_KL_LZSH5"}));
    EXPECT_EQ(KVChildNames(Find<TGroupBox>(page, "grpBaseOBR5")).size(), 13);
    EXPECT_EQ(Find<TGroupBox>(page, "grpBaseOBR1")->Caption(), "Stage settings");
}

TEST_F(KV61RK5ZnzObrPage, ObrSavesBitRegistersWholeThenTheChangesAndReadsAgain)
{
    StartInfo();
    auto* page = Open<TfrmSettingsOBR1_2>();
    EXPECT_EQ(Find<TKVSpinEditRK5>(page, "sedtOBR1_2_I_Work")->Text(), "5.00");
    EXPECT_EQ(Find<TKVComboBoxRK5>(page, "cbBitOBR1_2_KL_UROV3")->Text(), "Да");
    auto* chr = Find<TKVComboBoxRK5>(page, "cbOBR1_2_Char");
    EXPECT_FALSE(page->btnSave->Enabled());
    // Chosen by its text, so the test does not depend on the position of the item in the list.
    chr->SetItemIndex(chr->Items()->IndexOf("Зависимая"));
    EXPECT_TRUE(page->btnSave->Enabled());
    const int reads = fReads;
    page->btnSave->Click();
    // Both conditions are needed: five writes show that the save is complete, and the extra read
    // shows that the page has been refreshed from the relay.
    ASSERT_TRUE(SpinUntil([&] { return fWrites.size() >= 5 && fReads > reads; }, 3000))
        << fWrites.join(' ').toStdString();
    // The four bit registers come first although none of them was edited; the one changed setting
    // follows.
    EXPECT_EQ(fWrites, QStringList({"OBR1_2_DI_Block", "OBR1_2_KL_UROV", "OBR1_2_KL_LZSH", "OBR1_2_KL_Work",
                                    "OBR1_2_Char"}));
    EXPECT_EQ(Emul(Copy(), "OBR1_2_Char"), "00 01");
    EXPECT_FALSE(page->btnSave->Enabled());
    EXPECT_FALSE(Bold(chr));
}

// The ZNZ page on a serial line to the relay simulator serving a copy of the model database.
TEST_F(KV61RK5ZnzObrPage, OnTheLineTheZnzPageSavesItsTimeAfterTheBitRegisters)
{
    StartInfo();
    TPtyModbusSlave line;
    const QString why = TPtyModbusSlave::RelaySimUnavailable();
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();
    const QString db = fData.filePath("relay.db");
    ASSERT_TRUE(QFile::copy(Model(), db));
    // A copied file keeps the permissions of its source, which may be read-only, and the simulator
    // has to store the writes in it.
    QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(line.StartRelaySim({db})) << line.Error().toStdString();
    TMBRTUConnection rtu;
    rtu.SetComSettings(TComSet{line.MasterPath(), br115200, psNone, db8, sb1, 3, 400});
    rtu.Open();
    TMBClient client;
    client.Connection()->SetRTU(&rtu);
    client.SetAdres(1);

    auto page = std::make_unique<TfrmSettingsZNZ1_2>();
    page->SetAlign(alNone);
    page->SetBounds(0, 0, 900, 700);
    page->Init(fInfo.get());
    // Init has bound the page to the emulated client; this second binding moves it to the client
    // on the serial line, so its reads and writes go to the simulator.
    page->InitFrame(&client, fInfo->GetMBTypeInfo(), fInfo->GetDevDBCon());
    page->KVAccess(true);
    int reads = 0;
    auto handler = page->DBLetter->OnReadAllRegs;
    // Calls the page's handler first and then counts, so the test waits until the controls are
    // filled and not just until the reply arrives.
    page->DBLetter->OnReadAllRegs = [&](TMBLetter* Sender) {
        handler(Sender);
        ++reads;
    };
    page->show();
    page->KVActive();
    page->KVUpdate();
    ASSERT_TRUE(SpinUntil([&] { return reads == 1; }, 8000)) << line.Output().toStdString();
    auto* time = page->findChild<TKVSpinEditRK5*>("sedtZNZ1_2_T_Work");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->Text(), "1.00");
    EXPECT_EQ(page->findChild<TKVSpinEditRK5*>("sedtZNZ1_2_Maxmumset")->Hint(), "-45");
    // Stored in hundredths, 2.50 is 250, the 00 FA in the last frame.
    time->SetValue(2.5);
    page->btnSave->Click();
    ASSERT_TRUE(SpinUntil([&] { return reads == 2; }, 8000)) << line.Output().toStdString();
    QStringList writes;
    for (const QString& l : line.RelaySimLog())
        if (l.contains(QLatin1String("01 10 20"), Qt::CaseInsensitive)) writes << l;
    ASSERT_EQ(writes.size(), 5) << writes.join('\n').toStdString();
    // DI_Block, KL_UROV, KL_LZSH and KL_Work at 0x2081, 0x2085-0x2087, then the time at 0x2083.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(writes[i].contains(QStringLiteral("01 10 20 %1 00 01 02").arg(QStringList{"81", "85", "86", "87"}[i]),
                                       Qt::CaseInsensitive))
            << writes[i].toStdString();
    // One register from 0x2083, two data bytes with 250, then 18 22, the checksum that ends a
    // Modbus RTU frame.
    EXPECT_TRUE(writes[4].contains("01 10 20 83 00 01 02 00 FA 18 22", Qt::CaseInsensitive)) << writes[4].toStdString();
    EXPECT_EQ(time->Text(), "2.50");
    // The page goes first because its letter uses the client and the connection; the line is
    // stopped after the port is closed.
    page.reset();
    rtu.Close();
    line.Stop();
}
