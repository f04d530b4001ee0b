/*
 * These tests check a list of check boxes whose rows stand for bits of a memory block, and the
 * group panel that sets several such lists at once. BindBits gives each row its bit number, which
 * loading, saving and hints then use, while the stream output counts by row. The group test builds
 * lists at three depths to show which of them the panel reaches.
 */
#include "ExtCtrls.h"
#include "Grids.h"
#include "TStrings.h"
#include "uCheckGroupPanel.h"
#include "uSimpleCheckList.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QTableWidget>
#include <array>
#include <gtest/gtest.h>

namespace {

// A list whose rows stand for the given bits.
void BindBits(TSimpleCheckList& list, std::initializer_list<int> bits)
{
    // The number stored with each name is the row's bit, so rows may stand for bits in any order.
    TStringList names;
    for (int b : bits)
        names.AddIntObject(QStringLiteral("bit %1").arg(b), b);
    list.SetItemCount(int(bits.size()));
    list.SetNameList(&names);
}

} // namespace

TEST(SimpleCheckList, LoadsAndSavesRowBits)
{
    TSimpleCheckList list;
    BindBits(list, {3, 9, 0});
    // 0x08 in byte 0 is bit 3 and 0x02 in byte 1 is bit 9, so rows 0 and 1 load as checked. Bit 0
    // is clear, and so is row 2.
    std::array<std::uint8_t, 2> data{0x08, 0x02};
    EXPECT_EQ(list.LoadBinData(data), 3);
    EXPECT_TRUE(list.GetCheckBoxState(0));
    EXPECT_TRUE(list.GetCheckBoxState(1));
    EXPECT_FALSE(list.GetCheckBoxState(2));
    // Row 1 stands for bit 9, so saving clears byte 1 and leaves byte 0 as it was.
    list.SetCheckBoxState(1, false);
    EXPECT_EQ(list.SaveBinData(data), 3);
    EXPECT_EQ(data[0], 0x08);
    EXPECT_EQ(data[1], 0x00);

    // A second argument of 0 or 1 sets all rows to that state, whatever the data holds.
    EXPECT_EQ(list.LoadBinData(data, 0), 3);
    for (int r = 0; r < 3; ++r)
        EXPECT_FALSE(list.GetCheckBoxState(r));
    list.LoadBinData(data, 1);
    for (int r = 0; r < 3; ++r)
        EXPECT_TRUE(list.GetCheckBoxState(r));
}

TEST(SimpleCheckList, BitsBeyondTheBlockAreNeitherLoadedNorSaved)
{
    TSimpleCheckList list;
    // Two bytes hold bits 0 to 15. Bit 20 lies outside, so row 0 keeps its check on loading and
    // writes nothing on saving.
    BindBits(list, {20, 1});
    list.SetCheckBoxState(0, true);
    std::array<std::uint8_t, 2> data{0x00, 0x00};
    list.LoadBinData(data);
    EXPECT_TRUE(list.GetCheckBoxState(0));
    EXPECT_FALSE(list.GetCheckBoxState(1));
    list.SaveBinData(data);
    EXPECT_EQ(data[0], 0x00);
    EXPECT_EQ(data[1], 0x00);
}

TEST(SimpleCheckList, StreamPairsAndHints)
{
    TSimpleCheckList list;
    BindBits(list, {0, 1, 12});
    list.SetInfoStart(160);
    list.SetCheckBoxState(0, true);
    list.SetCheckBoxState(2, true);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    EXPECT_EQ(list.SaveBinDataToStream(&out, 1), 2);
    // Each checked row gives two 16-bit numbers, low byte first: its info number and 1. Row 2
    // gives 160 + 2 = 162 (A2 00) although its bit is 12, because the number follows the row. The
    // unchecked row 1 is left out.
    EXPECT_EQ(out.data(), QByteArray::fromHex("A0000100A2000100"));

    EXPECT_EQ(list.GetHintValue(2, 0), QString()); // no hint list
    TStringList hints;
    for (int i = 0; i < 10; ++i)
        hints.Add(QStringLiteral("hint %1").arg(i));
    list.SetHintList(&hints);
    EXPECT_EQ(list.GetHintValue(1, 0), QStringLiteral("hint 1"));
    // Hints are looked up by bit number. Bit 12 is beyond the ten hints, so the fallback text
    // names it; row 3 does not exist and has no hint at all.
    EXPECT_EQ(list.GetHintValue(2, 0), QStringLiteral("<Row: 12>"));
    EXPECT_EQ(list.GetHintValue(3, 0), QString());
    // The hint of the cell under the mouse becomes the grid's hint.
    list.SetBounds(0, 0, 300, 200);
    list.show();
    QWidget* view = list.Grid()->Table()->viewport();
    // The cell's position is taken after show, with bounds already set, so that the event falls
    // inside the cell.
    const QPoint pos = list.Grid()->Table()->visualRect(list.Grid()->Table()->model()->index(2, 0)).center();
    QHelpEvent help(QEvent::ToolTip, pos, view->mapToGlobal(pos));
    QCoreApplication::sendEvent(view, &help);
    EXPECT_EQ(list.Grid()->Hint(), QStringLiteral("<Row: 12>"));
}

TEST(SimpleCheckList, GroupPanelReachesListsTwoLevelsDown)
{
    TCheckGroupPanel panel;
    TPanel box(&panel);
    box.SetParent(&panel);
    // near sits two levels below the panel, direct one level and deeper three. Only near is at the
    // depth that the panel searches.
    TSimpleCheckList near(&box), direct(&panel);
    near.SetParent(&box);
    direct.SetParent(&panel);
    TPanel deeperBox(&box);
    deeperBox.SetParent(&box);
    TSimpleCheckList deeper(&deeperBox);
    deeper.SetParent(&deeperBox);
    for (TSimpleCheckList* l : {&near, &direct, &deeper})
        l->SetItemCount(2);

    TGroupCheckButton foreign;
    foreign.SetCheckOwner(&box); // no group panel: nothing happens
    foreign.SetWholeChecks(true);
    EXPECT_FALSE(near.GetCheckBoxState(0));

    TGroupCheckButton button;
    button.SetCheckOwner(&panel);
    // Writing the property by name runs SetWholeChecks, the same path as a direct call.
    button.setProperty("WholeChecks", true);
    for (int r = 0; r < 2; ++r) {
        EXPECT_TRUE(near.GetCheckBoxState(r));
        EXPECT_FALSE(direct.GetCheckBoxState(r));
        EXPECT_FALSE(deeper.GetCheckBoxState(r));
    }
    int found = 0;
    TGroupCheckBox check;
    check.SetCheckOwner(&panel);
    // The counter rises only when near is passed, so 1 means that it was visited exactly once.
    check.EnumCheckLists([&](QObject* o) { found += o == &near; });
    EXPECT_EQ(found, 1);
}
