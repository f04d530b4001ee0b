/*
 * Checks a combo box whose items carry integer values and which is bound to bytes or bits of a
 * buffer through the test control manager. The first tests cover filling and comparing lists and
 * showing a value no item has. The central one logs every step that follows a user's choice, so
 * the order of clients, events, key handler and global hook is fixed. Others cover moving the
 * combo to another bit by token, colours by bit state, and what clients hear when the combo is
 * freed. Tests that switch on process-wide modes hold a reset object that turns them off again.
 */
#include "Exception.h"
#include "TestCtlManager.h"
#include "uRegCommon.h"
#include "uRegForm.h"
#include "RegistrationTest.h"
#include "TStrings.h"
#include "TestHelpers.h"
#include "uRegCombo.h"
#include "uRegLabel.h"

#include <QComboBox>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace RegComboTest_impl {

// The caller owns the list. Tests keep it in a named variable, so it stays alive while the combo
// works with the raw pointer.
std::unique_ptr<TStringList> Lines(const QStringList& lines)
{
    auto l = std::make_unique<TStringList>();
    for (const QString& s : lines)
        l->Add(s);
    return l;
}

// Restores the framework's process-wide switches a test changed.
struct TModeReset
{
    // A destructor does this so that the switches are also reset when an ASSERT leaves the test
    // early. Otherwise later tests would run with colours, design mode or a hook they did not ask
    // for.
    ~TModeReset()
    {
        SetUseBitwiseColors(false);
        GetSetModeValue(0, false);
        SetDefCtlChangeEvent(TNotifyEvent());
    }
};

} // namespace RegComboTest_impl

TEST(RegCombo, ListsValuesAndComparison)
{
    using namespace RegComboTest_impl;
    TRegCombo c;
    c.Items()->AddIntObject("A", 5);
    c.Items()->AddIntObject("B", 6);
    c.UpdateListObjects();
    EXPECT_EQ(c.Items()->IntObjects(0), 5) << "an empty value list keeps the objects";
    // Values are matched to items by position. "x" is no number and turns into -1, while "3"
    // replaces the 5 the first item had.
    auto values = Lines({"3", "x"});
    c.SetValueList(values.get());
    c.UpdateListObjects();
    EXPECT_EQ(c.Items()->IntObjects(0), 3);
    EXPECT_EQ(c.Items()->IntObjects(1), -1);

    // Lines have the form value=text. The one without an equals sign is skipped, so three lines
    // give two items. A value that is no number, as in "a=b" below, raises an error instead.
    auto in = Lines({"1=On", "x", "0=Off"});
    c.AcceptListAndValues(in.get());
    ASSERT_EQ(c.GetItemCount(), 2);
    EXPECT_EQ(c.Items()->Strings(0), "On");
    EXPECT_EQ(c.Items()->IntObjects(0), 1);
    EXPECT_EQ(c.Items()->IntObjects(1), 0);
    EXPECT_EQ(c.ValueList()->ToStringList(), QStringList({"1", "0"}));
    EXPECT_EQ(c.ItemIndex(), 0);
    auto bad = Lines({"a=b"});
    EXPECT_NE(ErrorText([&] { c.AcceptListAndValues(bad.get()); }), "<no error>");

    auto three = Lines({"0=Zero", "1=One", "2=Two"});
    c.AcceptListAndValues(three.get());
    struct TCase
    {
        QStringList lines;
        int expected;
    };
    // The result is negative unless a line differs: -3 for an empty list, -2 for another count, -1
    // for equal lists. Otherwise it is the index of the differing line, here 2, as "two" and "Two"
    // differ in case.
    const QList<TCase> cases = {{{}, -3},
                                {{"0=Zero", "1=One"}, -2},
                                {{"0=Zero", "1=One", "2=Two"}, -1},
                                {{"0=Zero", "1=One", "2=two"}, 2}};
    for (const TCase& t : cases) {
        auto l = Lines(t.lines);
        EXPECT_EQ(c.CompareListAndValues(l.get()), t.expected) << t.lines.join(',').toStdString();
    }
}

TEST(RegCombo, ValueNoItemCarriesSelectsTheFirst)
{
    // The byte holds 7 while the items carry 1 and 2, so the load finds no match and falls back to
    // index 0.
    std::vector<std::uint8_t> buf{7};
    TTestCtlManager mgr;
    mgr.AddSource("Buf", buf.data(), 1);
    TRegCombo c;
    c.SetTemplate("Buf\\V");
    c.SetDataSize(1);
    c.Items()->AddIntObject("One", 1);
    c.Items()->AddIntObject("Two", 2);
    mgr.RegisterAll({&c});
    EXPECT_EQ(c.ItemIndex(), 0);
    EXPECT_TRUE(mgr.Changed().isEmpty()) << "a shown value is not a change";
}

TEST(RegCombo, UserChangeRunsItsStepsInOrder)
{
    using namespace RegComboTest_impl;
    TModeReset reset;
    SetBitwiseColors(clRed, clGreen);
    SetUseBitwiseColors(true);
    std::vector<std::uint8_t> buf{0};
    TTestCtlManager mgr;
    mgr.AddSource("Buf", buf.data(), 1);
    TRegForm page;
    auto* c = new TRegCombo(&page);
    c->SetParent(&page);
    c->SetTemplate("Buf\\Bit");
    c->SetDataSize(1);
    c->SetBitIndex(0);
    c->Items()->AddIntObject("Off", 0);
    c->Items()->AddIntObject("On", 1);
    // Starts from "Off", so that choosing index 1 later is a real change; QComboBox sends no
    // change signal when the index stays the same.
    c->SetItemIndex(0);
    auto* listClient = new TRegLabel(&page);
    listClient->Items()->Add("no");
    listClient->Items()->Add("yes");
    c->SetClient(listClient, listClient->GetHashID(), 1);
    mgr.RegisterAll({c});
    mgr.SetDirectSave(true);

    QStringList log;
    TTestDataClient client("client", &log);
    // Logs the byte as it is at the moment of the notification, which shows whether the client is
    // told before or after the write.
    client.OnNotify = [&] { log.append(QStringLiteral("bytes=%1").arg(buf[0])); };
    c->AddDataClient(&client);
    c->AcceptExternalEvent(TNotifyEvent(
        [&](QObject*) { log.append(QStringLiteral("ext1 list=%1").arg(listClient->ItemIndex())); }));
    c->AcceptExternalEvent(TNotifyEvent([&](QObject*) { log.append("ext2"); }));
    c->AcceptKeyEvent(9, [&](QObject*, int key) { log.append(QStringLiteral("key=%1").arg(key)); });
    SetDefCtlChangeEvent(TNotifyEvent(
        [&](QObject*) { log.append(QStringLiteral("hook green=%1").arg(c->Color() == clGreen)); }));
    mgr.SetOutOfRangeEvent(TNotifyEvent());
    const int before = int(mgr.Changed().size());

    c->ComboBox()->setCurrentIndex(1); // as the user does
    // The client is told first, while the byte is still 0 even with direct save on. The linked
    // list already stands at 1 when the first external event runs, external events keep the order
    // in which they were added, the key handler follows, and the hook comes last, with the new
    // colour already set.
    EXPECT_EQ(log, QStringList({"client:2", "bytes=0", "ext1 list=1", "ext2", "key=9", "hook green=1"}));
    (void)before;
    ASSERT_EQ(mgr.Changed().size(), 1);
    EXPECT_EQ(mgr.Changed().first(), c);
}

TEST(RegCombo, BitTokenMovesTheBitRetitlesSavesAndReloads)
{
    std::vector<std::uint8_t> buf{0x00, 0x00};
    TTestCtlManager mgr;
    mgr.AddSource("Buf", buf.data(), 2);
    TRegCombo c;
    c.SetTemplate("Buf\\Stg");
    c.SetDataSize(1);
    c.SetBitIndex(0);
    c.Items()->AddIntObject("Off", 0);
    c.Items()->AddIntObject("On", 1);
    c.SetApplyBitName("Stg");
    c.SetApplyDataType(adToken);
    c.SetCaptionMask("Ступень %d");
    mgr.RegisterAll({&c});
    c.SetCurIndex(1); // an edit in copy mode, not yet saved
    EXPECT_EQ(buf[0], 0x00);

    mgr.UpdateLog.clear();
    // The token is found by the name "Stg" among several parts, and its 3 becomes the bit index.
    // The title counts from one, so %d shows 4.
    EXPECT_TRUE(c.ApplyTokenNameAndValue("Grp=1|Stg=3"));
    EXPECT_EQ(c.BitIndex(), 3);
    EXPECT_EQ(c.GetTitle(), "Ступень 4");
    // The pending edit belongs to bit 0 and has to be written before the binding moves, giving
    // 0x01. Saved later it would land in bit 3 or be lost.
    EXPECT_EQ(buf[0], 0x01) << "saved before the reload";
    EXPECT_EQ(mgr.UpdateLog, QList<int>({201}));
    EXPECT_TRUE(c.IsLoaded());
    EXPECT_EQ(c.ItemIndex(), 0) << "bit 3 is clear";

    mgr.UpdateLog.clear();
    // A bare number has no name to match, so it is refused and causes no reload.
    EXPECT_FALSE(c.ApplyTokenNameAndValue("3"));
    EXPECT_TRUE(mgr.UpdateLog.isEmpty());

    // A failing reload has to surface as an exception carrying the method's name, not as a false
    // result.
    mgr.ReloadFails = true;
    EXPECT_EQ(ErrorText([&] { c.ApplyTokenNameAndValue("Stg=5"); }),
              "TRegCombo.LoadWithManager: Failed to do lazy load");
}

TEST(RegCombo, BitwiseColours)
{
    using namespace RegComboTest_impl;
    TModeReset reset;
    SetBitwiseColors(clRed, clGreen);
    SetUseBitwiseColors(true);
    TRegCombo c;
    c.SetBitIndex(0);
    c.Items()->AddIntObject("Off", 0);
    c.Items()->AddIntObject("On", 1);
    const TColor initial = c.Color();
    c.UpdateForColorUse();
    EXPECT_TRUE(c.IsColorUsed());
    EXPECT_EQ(c.Style(), csOwnerDrawFixed);
    // Owner-drawn items need an explicit height, taken as 1.8 times the font size and rounded: a
    // size of 10 gives 18.
    EXPECT_EQ(c.ItemHeight(), int(std::lround(c.Font()->Size() * 1.8)));

    // With nothing selected there is no bit state to show, so the initial colour stays.
    c.SetItemIndex(-1);
    c.UpdateColor();
    EXPECT_EQ(c.Color(), initial);
    GetSetModeValue(1, false);
    c.SetItemIndex(1);
    c.UpdateColor();
    EXPECT_EQ(c.Color(), initial) << "design mode keeps the colour";
    GetSetModeValue(0, false);
    c.UpdateColor();
    // Leaving design mode does not recolour the combo by itself; UpdateColor is called again. The
    // item value 1 then selects the second of the two colours.
    EXPECT_EQ(c.Color(), clGreen);
}

TEST(RegCombo, FreeingTellsClientsRemoveThenUnlink)
{
    using namespace RegComboTest_impl;
    QStringList log;
    TOperClient client(&log);
    {
        TRegCombo c;
        c.AddDataClient(&client);
    }
    EXPECT_EQ(log, QStringList({"remove", "0"}));
}
