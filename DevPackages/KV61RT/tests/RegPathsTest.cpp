/*
 * Exercises register paths, raw byte storage, cluster lookup and binary streaming, value checks
 * and the batched bit writer. The cluster tests each build a KV61RTTestLayout of their own and
 * fill it with the emulation image, so the expected bytes hold only after FillEmulation and writes
 * in one test cannot reach another. Values go in through a register or the bit writer and are read
 * back as bytes of the cluster's shared data, which shows what happened to neighbouring bits too.
 * Tests that format or parse fractions run under both decimal separators.
 */
#include "KV61RT/Lib/RegInfo.h"
#include "KV61RTTestLayout.h"
#include "TStrings.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace KV61RT {
namespace {

// Only Exception and its descendants are turned into text; anything else leaves the helper and
// fails the test. The fixed marker makes a call that raises nothing show up as a plain text
// mismatch.
template <class F> QString RegModelErrorText(F&& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<no exception>");
}

TEST(KV61RTRegPath, LevelsDirectoryValueAndClusterPaths)
{
    TRegPath p;
    // Underscores separate the levels, while the bracketed bit name is held apart: C is the last
    // level and [3] comes back only in the full path and in RegWithBitName.
    p.Init(QStringLiteral("A_B_C[3]"));
    EXPECT_EQ(p.fLevels, (QStringList{"A", "B", "C"}));
    EXPECT_EQ(p.GetDir(), QStringLiteral("A_B"));
    EXPECT_EQ(p.GetValue(), QStringLiteral("C"));
    EXPECT_EQ(p.GetFullPath(), QStringLiteral("A_B_C[3]"));
    EXPECT_EQ(p.RegWithBitName(), QStringLiteral("C[3]"));
    EXPECT_EQ(p.GetLevels(-1), QStringLiteral("C"));
    // -1 stands for the last level, but negative numbers do not count back any further: -2 gives
    // an empty string, not B.
    EXPECT_EQ(p.GetLevels(-2), QString());
    // fPathCount limits GetPath to the leading levels, so 2 of A, B, C gives A_B.
    p.fPathCount = 2;
    EXPECT_EQ(p.GetPath(), QStringLiteral("A_B"));
    TRegPath x;
    x.Init(QStringLiteral("X"));
    // A path with a single level has no directory part, and "." stands in for it.
    EXPECT_EQ(RegDirOf(x), QStringLiteral("."));
    EXPECT_EQ(RegModelErrorText([] { TRegPath().Init(QString()); }),
              QStringLiteral("RegName must not be empty"));

    TFullClusterPath full;
    full.Init(QStringLiteral("MapSetingsB_UST\\ToAI_Ix_GRP1_Iset"));
    EXPECT_EQ(full.ClusterName, QStringLiteral("MapSetingsB_UST"));
    EXPECT_EQ(full.RegPath.GetFullPath(), QStringLiteral("ToAI_Ix_GRP1_Iset"));
    EXPECT_EQ(full.FullPath(), QStringLiteral("MapSetingsB_UST\\ToAI_Ix_GRP1_Iset"));
    // Without a backslash the whole text serves as both the cluster name and the register path.
    full.Init(QStringLiteral("Alone"));
    EXPECT_EQ(full.ClusterName, QStringLiteral("Alone"));
    EXPECT_EQ(full.RegPath.GetFullPath(), QStringLiteral("Alone"));
}

TEST(KV61RTStructurData, ShortValuesLandBigEndianAtTheEndOfTheRange)
{
    TStructurData data;
    data.SetDataLength(8);
    struct Case
    {
        int count;
        const char* expected;
    };
    for (const Case& c : {Case{2, "0005"}, Case{3, "000005"}, Case{4, "00000005"}}) {
        // Without clearing, the 05 that the two-byte case leaves at index 2 would lie inside the
        // three-byte range, which covers indexes 1 to 3 and expects its 05 at index 3.
        data.ClearData();
        ASSERT_TRUE(data.TrySetDataRange(KV61RTBytes("05"), 1, c.count));
        EXPECT_EQ(data.GetDataRange(1, c.count), KV61RTBytes(c.expected)) << c.count;
    }
    // Two failures are kept apart: a value longer than its range raises even from the Try form,
    // while a range that leaves the buffer (7 + 2 = 9 of 8 bytes) makes Try return false,
    // SetDataRange throw and GetDataRange return nothing.
    EXPECT_EQ(RegModelErrorText([&] { data.TrySetDataRange(KV61RTBytes("010203"), 0, 2); }),
              QStringLiteral("TrySetDataRange error"));
    EXPECT_FALSE(data.TrySetDataRange(KV61RTBytes("01"), 7, 2));
    EXPECT_THROW(data.SetDataRange(KV61RTBytes("01"), 7, 2), TKV61RT_Exception);
    EXPECT_TRUE(data.GetDataRange(7, 2).isEmpty());
    data.SetDataLength(4); // never shrinks
    EXPECT_EQ(data.GetCount(), 8);
}

TEST(KV61RTCluster, RegistersRangesAndErrors)
{
    KV61RTTestLayout layout;
    layout.FillEmulation();
    int offset = -1;
    int size = -1;
    EXPECT_TRUE(layout.Cluster->TryGetOffsetAndSize(QStringLiteral("ToAI_Ix_GRP1"), offset, size));
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(size, 8);
    // An empty name selects the whole cluster; a directory name gives the span of its registers
    // and a full name a single register.
    EXPECT_TRUE(layout.Cluster->TryGetOffsetAndSize(QString(), offset, size));
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(size, 500);
    EXPECT_TRUE(layout.Cluster->TryGetOffsetAndSize(QStringLiteral("ToAI_Ix_GRP2_Shift"), offset, size));
    EXPECT_EQ(offset, 14);
    EXPECT_EQ(size, 2);

    // The size must match the cluster exactly, so 3 bytes are refused instead of being padded to
    // 500.
    EXPECT_EQ(RegModelErrorText([&] { layout.Cluster->Data()->AssignData(KV61RTBytes("010203")); }),
              QStringLiteral("Loaded data size: 3, expected: 500. Cluster: MapSetingsB_UST"));
    TCluster bare;
    TRegInfo info(QStringLiteral("X"), 0, 1, -1);
    EXPECT_EQ(RegModelErrorText([&] { bare.AddRegInfo(&info); }), QStringLiteral("Can't add RegInfo."));

    // Pending false into a set bit clears it and leaves nothing pending.
    TRegWithData* en = layout.Reg(QStringLiteral("ToAI_Ix_GRP1_Mode[En]"));
    // Stops the test here if the name is not found, since the next lines dereference the pointer.
    ASSERT_NE(en, nullptr);
    EXPECT_EQ(en->Value(), QVariant(true));
    en->SetNewValue(false);
    EXPECT_TRUE(en->HasNewValue());
    en->WriteNewValue();
    // Mode shares one byte among its bits: 0x03 becomes 0x02, so bit 0 falls and bit 1 keeps its
    // state.
    EXPECT_EQ(layout.Cluster->Data()->Data(4), 0x02);
    EXPECT_FALSE(en->HasNewValue());

    TRegWithData* iset = layout.Reg(QStringLiteral("ToAI_Ix_GRP1_Iset"));
    iset->SetNewValue(13.0);
    iset->WriteNewValue();
    // The second byte counts 1/256, so 13.0 is 0D 00. The saved form is the same bytes in hex
    // after "$".
    EXPECT_EQ(iset->Data(), KV61RTBytes("0D00"));
    EXPECT_EQ(iset->StrForSave(), QStringLiteral("ToAI_Ix_GRP1_Iset=$0D00"));
    // A change handler is kept once however often it is added.
    struct Counter
    {
        int calls = 0;
        void Changed(TRegWithData*, TChangeSource) { ++calls; }
    } counter;
    // Both calls pass a fresh TChangeEvent, so duplicates are recognised by object and method, not
    // by the identity of the event object. Removal below relies on the same comparison.
    iset->AddChangeEvent(TChangeEvent(&counter, &Counter::Changed));
    iset->AddChangeEvent(TChangeEvent(&counter, &Counter::Changed));
    iset->SetData(KV61RTBytes("0C80"));
    EXPECT_EQ(counter.calls, 1);
    iset->RemoveChangeEvent(TChangeEvent(&counter, &Counter::Changed));
    iset->SetData(KV61RTBytes("0C80"));
    EXPECT_EQ(counter.calls, 1);
}

TEST(KV61RTCluster, BinaryFormChecksAddressLengthAndCompleteness)
{
    KV61RTTestLayout layout;
    layout.FillEmulation();
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    layout.Cluster->SaveToStream(buffer);
    const QByteArray written = buffer.data();
    // Six header bytes precede the 500 data bytes. The length sits in bytes 4 and 5, low byte
    // first: F4 01 is 0x01F4, or 500.
    ASSERT_EQ(written.size(), 506);
    EXPECT_EQ(written.left(6), KV61RTBytes("002000 00F401"));
    EXPECT_EQ(written.mid(6), KV61RTTestLayout::EmulationImage());

    KV61RTTestLayout other;
    auto load = [&other](const QByteArray& bytes) {
        QBuffer in;
        // The bytes must be set before opening, because QBuffer ignores setData on an open buffer.
        in.setData(bytes);
        in.open(QIODevice::ReadOnly);
        return other.Cluster->LoadFromStream(in);
    };
    QByteArray otherAddress = written;
    // Byte 1 belongs to the address, and a mismatch there returns -1. The changed length byte
    // below makes 0x01F3, or 499, and returns -2.
    otherAddress[1] = 0x30;
    EXPECT_EQ(load(otherAddress), -1);
    QByteArray otherLength = written;
    otherLength[4] = char(0xF3);
    EXPECT_EQ(load(otherLength), -2);
    try {
        // The header is intact and promises 500 bytes, but only 294 follow it; this case raises
        // instead of returning a code.
        load(written.left(300));
        FAIL() << "a short stream must raise";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Kind(), ExceptionKind::Stream);
    }
    // The same target took all three failed loads and is still all zeros, so a failed load must
    // not leave part of its data behind.
    EXPECT_EQ(other.Cluster->Data()->Bytes(), QByteArray(500, '\0'));
    // The result counts the data bytes only, without the six of the header.
    EXPECT_EQ(load(written), 500);
    EXPECT_EQ(other.Cluster->Data()->Bytes(), KV61RTTestLayout::EmulationImage());
}

TEST(KV61RTCluster, TextsOfRegistersAndDirectories)
{
    KV61RTTestLayout layout;
    layout.FillEmulation();
    TStringList names;
    names.Add(QStringLiteral("ToAI_Ix_GRP1_Iset=…"));
    names.Add(QStringLiteral("ToAI_Ix_GRP1_Mode[Block]=…"));
    names.Add(QStringLiteral("Unknown=…"));
    TStringList dest;
    layout.Cluster->ConvertVarNames(names, dest);
    // The text after "=" is replaced by offset[size], with the bit number added for a bit
    // register. The unknown name is dropped without an entry.
    EXPECT_EQ(dest.Text(), QStringLiteral("ToAI_Ix_GRP1_Iset=0[2]\r\nToAI_Ix_GRP1_Mode[Block]=4[1,3]\r\n"));

    // The numbers are bit positions, not a running count, hence 3 after 1.
    EXPECT_EQ(ExportChildBinCaptionsToString(layout.Cluster, QStringLiteral("ToAI_Ix_GRP1"),
                                             QStringLiteral("Mode")),
              QStringLiteral("Ввод=0\r\nОтключение=1\r\nБлокировка=3\r\n"));
    EXPECT_EQ(ExportChildBinCaptionsToList(layout.Cluster, QStringLiteral("Nowhere"), QString(), names, true),
              -1);

    for (QChar sep : {QChar(u'.'), QChar(u',')}) {
        KV61RTDecimalScope scope(sep);
        int parts = -1;
        double value = 0;
        ASSERT_TRUE(
            GetRegValueFromCluster(layout.Cluster, QStringLiteral("ToAI_Ix_GRP1_Iset"), parts, value));
        EXPECT_DOUBLE_EQ(value, 12.5);
        // Two part sizes are packed into one int, one in each 16-bit half; Iset has one integer
        // byte and one fraction byte.
        EXPECT_EQ(parts, 1 + (1 << 16));
        ASSERT_TRUE(
            GetRegValueFromCluster(layout.Cluster, QStringLiteral("ToAI_Ix_GRP1_Curve"), parts, value));
        // Curve is a list, not a number: the call still succeeds but yields -32768 and no parts.
        // Only an unknown register, as below, returns false.
        EXPECT_EQ(value, -32768);
        EXPECT_EQ(parts, 0);
    }
    int parts = 0;
    double value = 0;
    EXPECT_FALSE(GetRegValueFromCluster(layout.Cluster, QStringLiteral("ToAI_Ix_GRP9_Iset"), parts, value));
    EXPECT_EQ(layout.Reg(QStringLiteral("ToAI_Ix_GRP1_Curve"))->DataToValue(), QStringLiteral("1"));
    TStructurData pair;
    pair.SetDataLength(2);
    pair.SetDataAr(KV61RTBytes("0C80"));
    EXPECT_EQ(pair.DataToHexCSV(), QStringLiteral("0C,80"));
    EXPECT_EQ(pair.DataToCSV(), QStringLiteral("12,128"));
}

TEST(KV61RTCluster, CheckRegAndValueStatuses)
{
    KV61RTTestLayout layout;
    layout.FillEmulation();
    TRegWithData* iset = layout.Reg(QStringLiteral("ToAI_Ix_GRP1_Iset"));
    TStringList dataList;
    QString reported;
    auto proc = [&reported](TRegWithData*, const QString&, int, const QString& text) { reported = text; };
    for (QChar sep : {QChar(u'.'), QChar(u',')}) {
        KV61RTDecimalScope scope(sep);
        // Status 1 means no register, 2 an empty text, 0 accepted and 5 out of range.
        EXPECT_EQ(layout.Cluster->CheckRegAndValue(nullptr, QStringLiteral("1"), nullptr, proc, false), 1);
        EXPECT_EQ(layout.Cluster->CheckRegAndValue(iset, QString(), nullptr, proc, false), 2);
        dataList.Clear();
        EXPECT_EQ(layout.Cluster->CheckRegAndValue(iset, QStringLiteral("$0C80"), &dataList, proc, false), 0);
        EXPECT_EQ(reported, QStringLiteral("$0C80"));
        EXPECT_EQ(dataList.Text(), QStringLiteral("ToAI_Ix_GRP1_Iset=$0C80\r\n"));
        // 150 exceeds the maximum of 100. With the last argument false the callback gets the
        // clamped bytes, $6400 for 100; with true it gets the text as typed.
        EXPECT_EQ(layout.Cluster->CheckRegAndValue(iset, QStringLiteral("150"), nullptr, proc, false), 5);
        EXPECT_EQ(reported, QStringLiteral("$6400"));
        EXPECT_EQ(layout.Cluster->CheckRegAndValue(iset, QStringLiteral("150"), nullptr, proc, true), 5);
        EXPECT_EQ(reported, QStringLiteral("150"));
    }
}

TEST(KV61RTBitWriter, TwoBitsOfOneRegisterAreWrittenOnce)
{
    KV61RTTestLayout layout;
    layout.FillEmulation();
    TRegWithData* en = layout.Reg(QStringLiteral("ToAI_Ix_GRP1_Mode[En]"));
    TRegWithData* block = layout.Reg(QStringLiteral("ToAI_Ix_GRP1_Mode[Block]"));
    struct Counter
    {
        int calls = 0;
        void Changed(TRegWithData*, TChangeSource) { ++calls; }
    } counter;
    en->AddChangeEvent(TChangeEvent(&counter, &Counter::Changed));
    block->AddChangeEvent(TChangeEvent(&counter, &Counter::Changed));
    TKV61RT_BitWriter writer;
    // Applying with nothing queued returns false, and a register that is not a bit cannot be
    // queued.
    EXPECT_FALSE(writer.ApplyBinData());
    EXPECT_FALSE(writer.AddBinData(layout.Reg(QStringLiteral("ToAI_Ix_GRP1_Iset")), QStringLiteral("1")));
    EXPECT_TRUE(writer.AddBinData(en, QStringLiteral("0")));
    EXPECT_TRUE(writer.AddBinData(block, QStringLiteral("1")));
    // Queuing leaves the data alone; the byte changes only in ApplyBinData.
    EXPECT_EQ(layout.Cluster->Data()->Data(4), 0x03);
    EXPECT_TRUE(writer.ApplyBinData());
    // Both bits are merged before the write: 0x03 without bit 0 is 0x02, and with bit 3 set it is
    // 0x0A. The counter hangs on both registers yet sees one call.
    EXPECT_EQ(layout.Cluster->Data()->Data(4), 0x0A);
    EXPECT_EQ(counter.calls, 1);
}

} // namespace
} // namespace KV61RT
