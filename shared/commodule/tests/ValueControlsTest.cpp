/*
 * These tests check the small value controls and the byte and text conversions: what a control
 * shows for a value, what it writes back, and when it announces a change. Several of them use
 * blocks smaller than the request, or marked bytes, to show that nothing outside a block is
 * written.
 */
#include "Exception.h"
#include "ExtCtrls.h"
#include "Graphics.h"
#include "uCheckBoxes.h"
#include "uCheckNumEdit.h"
#include "uEditBoxes.h"
#include "uIntStrEdit.h"
#include "uMacAddress.h"

#include <QCheckBox>
#include <array>
#include <gtest/gtest.h>

TEST(ValueControls, MacAddressShowsAndSavesHexPairs)
{
    TMacAddress mac;
    EXPECT_TRUE(mac.ReadOnly());
    // In hex these are 00, 1A, 2B, 3C, 4D and 5E. Six pairs and five separators make the 17
    // characters returned.
    std::array<std::uint8_t, 6> bytes{0, 26, 43, 60, 77, 94};
    EXPECT_EQ(mac.LoadStrData(bytes), 17);
    EXPECT_EQ(mac.Text(), QStringLiteral("00:1A:2B:3C:4D:5E"));
    std::array<std::uint8_t, 6> back{};
    mac.SaveStrData(back);
    EXPECT_EQ(back, bytes);
}

TEST(ValueControls, ByteTextConversionsStayInsideTheirBlocks)
{
    std::array<std::uint8_t, 8> area;
    // 0xEE marks the bytes that must stay untouched.
    area.fill(0xEE);
    // Three items into six bytes: three set, three zeroed, nothing beyond the six touched.
    StringToBytesEx(QStringLiteral("1:x:300"), u':', false, std::span(area).first(6), 6);
    // "x" is no number and gives 0, and 300 keeps only its low byte: 300 - 256 = 44.
    EXPECT_EQ(area, (std::array<std::uint8_t, 8>{1, 0, 44, 0, 0, 0, 0xEE, 0xEE}));
    // A count larger than the block is clipped to it.
    std::array<std::uint8_t, 2> small{9, 9};
    StringToBytesEx(QStringLiteral("A:B:C"), u':', true, small, 100);
    // The items are read as hex, and the third has no room in the block.
    EXPECT_EQ(small, (std::array<std::uint8_t, 2>{0x0A, 0x0B}));

    const std::array<std::uint8_t, 3> src{1, 2, 255};
    // Start 1 and count 2 pick the bytes 2 and 255, each written in decimal with three digits.
    EXPECT_EQ(BytesToStringEx(src, u'.', 1, 2, 3, false), QStringLiteral("002.255"));
    EXPECT_EQ(BytesToStringEx(src, u'.', 0, 0, 2, true), QString());
    // Start 2 and count 2 would need four bytes, but the block has three. A negative start is
    // refused as well.
    EXPECT_THROW(BytesToStringEx(src, u'.', 2, 2, 2, true), Exception);
    EXPECT_THROW(BytesToStringEx(src, u'.', -1, 1, 2, true), Exception);
}

TEST(ValueControls, HexEditRendersOnValueAndModeOnly)
{
    THexEdit edit;
    edit.SetIntValue(10);
    EXPECT_EQ(edit.Text(), QStringLiteral("0A"));
    edit.SetHexEnabled(false);
    EXPECT_EQ(edit.Text(), QStringLiteral("010"));
    edit.SetHexEnabled(true);
    edit.SetHexFormat(QStringLiteral("%.4x"));
    EXPECT_EQ(edit.Text(), QStringLiteral("0A")); // a format alone does not re-render
    // The mode change renders again, with the three-digit decimal format. The "%d" set next shows
    // only once a new value arrives.
    edit.SetHexEnabled(false);
    edit.SetIntFormat(QStringLiteral("%d"));
    EXPECT_EQ(edit.Text(), QStringLiteral("010"));
    edit.SetIntValue(7);
    EXPECT_EQ(edit.Text(), QStringLiteral("7"));
}

TEST(ValueControls, BitCheckBoxLoadsAndSavesItsBit)
{
    TBitCheckBox box;
    std::array<std::uint8_t, 2> data{0x00, 0x10};
    EXPECT_EQ(box.LoadBinData(data), 0); // no bit number
    EXPECT_EQ(box.SaveBinData(data), 0);
    EXPECT_EQ(data[1], 0x10);

    // Bit 12 is bit 4 of byte 1, the 0x10 set in data.
    box.SetBitNum(12);
    EXPECT_EQ(box.LoadBinData(data), 1);
    EXPECT_TRUE(box.Checked());
    box.SetChecked(false);
    EXPECT_EQ(box.SaveBinData(data), 1);
    EXPECT_EQ(data[0], 0x00);
    EXPECT_EQ(data[1], 0x00);
    // The given value 1 wins over the box, which is unchecked at this point.
    EXPECT_EQ(box.SaveBinData(data, 1), 1);
    EXPECT_EQ(data[1], 0x10);

    // A bit beyond the block is neither loaded nor saved.
    box.SetBitNum(20);
    box.SetChecked(true);
    // A load of 0 would clear the box if it were carried out. The box stays checked, so the bit
    // beyond the block stopped it.
    EXPECT_EQ(box.LoadBinData(data, 0), 0);
    EXPECT_EQ(box.SaveBinData(data), 0);
    EXPECT_TRUE(box.Checked());
    EXPECT_EQ(data[1], 0x10);

    // While bound to a block, the Checked property reads the bit.
    box.SetBitNum(4);
    const std::array<std::uint8_t, 1> bound{0x10};
    box.SetSourceProp(bound);
    // The box itself is now unchecked, yet the property answers true because bit 4 of 0x10 is set.
    box.SetChecked(false);
    EXPECT_TRUE(box.property("Checked").toBool());
}

TEST(ValueControls, BitCheckBoxDrivesItsLinkedControl)
{
    TBitCheckBox box;
    int changes = 0;
    box.SetOnChange(TNotifyEvent([&](QObject*) { ++changes; }));
    box.CheckBox()->click(); // no linked control: no change event
    EXPECT_EQ(changes, 0);

    // linked is destroyed before box. The box holds it in a QPointer, which then becomes null by
    // itself.
    TEdit linked;
    box.setProperty("ControlProp", QVariant::fromValue<QObject*>(&linked));
    box.CheckBox()->click();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(linked.Enabled(), box.Checked());
    box.CheckBox()->click();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(linked.Enabled(), box.Checked());
}

TEST(ValueControls, GrayNumAndCheckedSpinEdit)
{
    TIntStrEdit edit;
    edit.SetGrayNum(240);
    EXPECT_EQ(edit.Color(), RGB(240, 240, 240));
    // Only a different grey number would replace the colour set here.
    edit.SetColor(clRed);
    edit.SetGrayNum(240);
    EXPECT_EQ(edit.Color(), clRed); // the same grey again changes nothing

    TCheckNumEdit spin;
    int changes = 0;
    spin.SetOnChange(TNotifyEvent([&](QObject*) { ++changes; }));
    TPanel first, second;
    spin.SetParent(&first);
    // The first parent triggers one change event and switches on both limit checks. Moving to
    // another parent does not repeat this.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(spin.CheckMinValue());
    EXPECT_TRUE(spin.CheckMaxValue());
    spin.SetParent(&second);
    EXPECT_EQ(changes, 1);
    // The panels are declared after spin and so destroyed before it. Detaching it first keeps it
    // from still hanging on a panel that goes away.
    spin.SetParent(nullptr);
}
