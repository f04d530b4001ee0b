/*
 * Follows three values, a number, a single bit and a text, from their description to the bytes of
 * a settings buffer and back. ReadBack saves a description to a list, parses it again and works
 * out the real offset; SetPtrForMem then ties the result to the buffer. After that, MemToDataVar
 * reads, DataToMemVar writes and SaveToRoot stores, in that order. The run is made with and
 * without copy mode, and both must end with the same bytes.
 */
#include "TStrings.h"
#include "uDataProcs.h"
#include "uRegCommon.h"
#include "uRegIniList.h"

#include <gtest/gtest.h>

#include <vector>

namespace PageBufferEndToEndTest_impl {

using Bytes = std::vector<std::uint8_t>;

// Mem.Str is pointed at Text of the same object, so a bound field must not be copied or moved
// while Mem is in use.
struct TBoundField
{
    TInfoRec Info;
    TMemRec Mem;
    QString Text;
};

// Writes a selection as the designer does and reads it back as a control does.
TInfoRec ReadBack(const TSelectionRec& sel, TTypeIdent kind)
{
    TStringList list;
    sel.SaveToList(&list);
    TRegIniList ini;
    EXPECT_EQ(ini.AcceptList(&list, kind), 2) << sel.ItemType.toStdString();
    TInfoRec info;
    info.Offset = ini.ItemOffset();
    info.DataSize = std::uint8_t(ini.ItemSize());
    info.fi.MaxValue = 1e6;
    switch (kind) {
    case tiNum: {
        info.DataType = dtFloat;
        TRegNumberParams params;
        EXPECT_TRUE(ini.ExportFloatParams(params));
        info.fi.FracSize = std::uint8_t(params.DecimPart);
        break;
    }
    case tiBin:
        info.DataType = dtBit;
        info.BitIndex = std::int16_t(ini.BitIndex());
        break;
    default:
        info.DataType = dtText;
        break;
    }
    // Adds the token part to the offset read from the list. For the number this is 0 + 1 * 16 + 2
    // * 4 = 24, which needs the path, sizes and values together.
    CalcRealOffsetForInfoRec(info, {ini.ItemPath(), ini.TokenSizes(), ini.TokenValues()});
    return info;
}

} // namespace PageBufferEndToEndTest_impl

TEST(PageBufferEndToEnd, DescribeResolveBindDecodeEncodeSave)
{
    using namespace PageBufferEndToEndTest_impl;
    TSelectionRec num;
    num.ItemPath = "Grp%\\Stg%";
    num.ItemType = "num";
    num.TokenSizes = "Grp=16|Stg=4";
    num.TokenValues = "1|2";
    num.ItemOffset = 0;
    num.ItemSize = 2;
    num.Choices = {"0=DataType|float", "1=MinValue|0", "2=MaxValue|100", "3=Step|0.5",
                   "4=IntPart|1",      "5=RealPart|1", "6=Multiplier|1"};
    TSelectionRec bin;
    bin.ItemPath = "Flags";
    bin.ItemType = "bin";
    bin.ItemOffset = 40;
    bin.ItemSize = 2;
    // The number before the equals sign is the bit index. Bit 9 of the two bytes at 40 lies in
    // byte 41 under mask 0x02.
    bin.Choices = {"9=Blocked"};
    TSelectionRec str;
    str.ItemPath = "Name";
    str.ItemType = "str";
    str.ItemOffset = 50;
    str.ItemSize = 4;

    Bytes initial(64, 0);
    // The first byte is the whole part and the second the fraction in 256ths: 1 + 0x80 / 256 =
    // 1.5.
    initial[24] = 0x01; // 1.5
    initial[25] = 0x80;
    initial[40] = 0xFF; // the byte beside the bit must survive
    initial[50] = 'X';
    initial[51] = 'Y';
    initial[52] = ' ';
    initial[53] = ' ';
    Bytes expected = initial;
    expected[24] = 0x02; // 2.5
    expected[41] = 0x02; // bit 9
    expected[50] = 'A';
    expected[51] = 'B';

    for (const bool copyMode : {false, true}) {
        Bytes buf = initial;
        TDataSizeRec source;
        source.FName = DefaultTemplate;
        source.FData = buf.data();
        source.FSize = std::int32_t(buf.size());

        TBoundField fNum{ReadBack(num, tiNum), {}, {}};
        TBoundField fBin{ReadBack(bin, tiBin), {}, {}};
        TBoundField fStr{ReadBack(str, tiStr), {}, {}};
        EXPECT_EQ(fNum.Info.Offset, 24);
        EXPECT_EQ(fBin.Info.BitIndex, 9);
        fStr.Mem.Str = &fStr.Text;
        for (TBoundField* f : {&fNum, &fBin, &fStr})
            SetPtrForMem(source, f->Info, copyMode, f->Mem);

        TDataRec data;
        MemToDataVar(fNum.Mem, fNum.Info, data);
        EXPECT_DOUBLE_EQ(data.VFloat, 1.5);
        MemToDataVar(fBin.Mem, fBin.Info, data);
        EXPECT_FALSE(data.VBool);
        MemToDataVar(fStr.Mem, fStr.Info, data);
        // Text travels through Mem.Str, not through data, and the two padding blanks are dropped
        // on reading. After "AB" is written, the blanks must still be in the buffer.
        EXPECT_EQ(fStr.Text, "XY");

        data.VFloat = 2.5;
        DataToMemVar(data, fNum.Info, fNum.Mem);
        data.VBool = true;
        DataToMemVar(data, fBin.Info, fBin.Mem);
        fStr.Text = "AB";
        DataToMemVar(data, fStr.Info, fStr.Mem);
        if (copyMode) {
            EXPECT_EQ(buf, initial) << "copy mode changes the buffer only when saved";
        }
        for (TBoundField* f : {&fNum, &fBin, &fStr})
            SaveToRoot(f->Mem);
        EXPECT_EQ(buf, expected) << (copyMode ? "copy" : "direct");
    }
}
