/*
 * Runs the byte, text, list and file helpers on small literal inputs and compares the exact
 * results, including those at the edges. Byte helpers work on sized views of a QByteArray, which
 * has to outlive the view; some of them advance the view they are given. List helpers work on a
 * caller's TStringList through a plain pointer. A block that is too short raises an Exception,
 * while a search without a hit returns -1 or an empty result. Each test builds its own data, so
 * the tests may run in any order.
 */
#include "DateUtils.h"
#include "Exception.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RTTestSupport.h"
#include "TStrings.h"
#include "uLibTypes.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace KV61RT {
namespace {

// The caller owns the list and passes it on with get(), so it has to be kept in a variable for as
// long as a helper uses it.
std::unique_ptr<TStringList> ListOf(const QStringList& lines)
{
    auto list = std::make_unique<TStringList>();
    list->AddStrings(lines);
    return list;
}

TEST(KV61RTProcsBytes, CopiesRotatesAndSearchesSizedBlocks)
{
    QByteArray src = KV61RTBytes("01020304"), dst(4, '\0');
    // A negative count copies the same number of bytes in reverse order.
    CopyBytes(MemBlock(dst), ConstMemBlock(src), -4);
    EXPECT_EQ(dst, KV61RTBytes("04030201"));

    struct Rotation
    {
        int pos, len;
        const char* result;
    };
    // With pos 2 the parts 01 02 and 03 04 05 change places. A split at 0 or at the full length
    // leaves one part empty, so nothing moves.
    for (const Rotation& r :
         {Rotation{2, 5, "0304050102"}, Rotation{0, 5, "0102030405"}, Rotation{5, 5, "0102030405"}}) {
        QByteArray ring = KV61RTBytes("0102030405");
        ExchangeSegments(MemBlock(ring), r.pos, r.len);
        EXPECT_EQ(ring, KV61RTBytes(r.result)) << r.pos;
    }
    QByteArray shortRing = KV61RTBytes("010203");
    // The length of 5 exceeds the 3 bytes of the block and is refused before anything could run
    // past its end.
    EXPECT_THROW(ExchangeSegments(MemBlock(shortRing), 2, 5), Exception);

    // Blocks of 4: the filter lets through those whose first byte is odd.
    const QByteArray blocks = KV61RTBytes("01AAAAAA 02BBBBBB 03CCCCCC");
    QByteArray out(8, '\0');
    const auto odd = [](TConstMemBlock item) { return (item[0] & 1) ? 0 : -1; };
    // The filter returns 0 to accept a block and -1 to skip it. Accepted blocks are packed without
    // gaps, so 8 bytes of output are enough for the two of three that pass; the result is the
    // number copied.
    EXPECT_EQ(CopyBytesWithStep(ConstMemBlock(blocks), MemBlock(out), 4, 4, 4, 3, odd), 2);
    EXPECT_EQ(out, KV61RTBytes("01AAAAAA03CCCCCC"));
    // Four blocks of 4 bytes would need 16, but the source has 12.
    EXPECT_THROW(CopyBytesWithStep(ConstMemBlock(blocks), MemBlock(out), 4, 4, 4, 4), Exception);
    // The result is the number of the block, 2, and not its byte offset, 8.
    EXPECT_EQ(IndexOfMemSegment(ConstMemBlock(blocks), ConstMemBlock(KV61RTBytes("03CC")), 4, 2, 3), 2);
    EXPECT_EQ(IndexOfMemSegment(ConstMemBlock(blocks), ConstMemBlock(KV61RTBytes("04CC")), 4, 2, 3), -1);
}

TEST(KV61RTProcsBytes, PositionAdvancingReadersAndWriters)
{
    QByteArray buf(7, '\0');
    // The writers shorten this view from the front as they go: 7 - 2 - 4 leaves 1 byte. Another
    // word no longer fits and raises. The buffer itself receives the values with the low byte
    // first.
    TMemBlock w = MemBlock(buf);
    WriteWordValue(w, 0x1234);
    WriteIntValue(w, 0x0A0B0C0D);
    EXPECT_EQ(w.size(), 1u);
    EXPECT_THROW(WriteWordValue(w, 1), Exception);
    EXPECT_EQ(buf.left(6), KV61RTBytes("34120D0C0B0A"));

    const QByteArray data = KV61RTBytes("341200FF");
    TConstMemBlock r = ConstMemBlock(data);
    // Three bytes 34 12 00 read low byte first give 0x1234, and one byte is left. The reads of 5
    // and 2 bytes then have to raise, because the view is shorter than either.
    EXPECT_EQ(ReadIntValueBySize(r, 3), 0x1234u);
    EXPECT_EQ(r.size(), 1u);
    EXPECT_THROW(ReadIntValueBySize(r, 5), Exception);
    EXPECT_THROW(ReadIntValueBySize(r, 2), Exception);
    std::uint8_t dst[2];
    EXPECT_THROW(ReadBytes(r, dst, 2), Exception);
}

TEST(KV61RTProcsBytes, RingsSizesAndWordSwaps)
{
    EXPECT_EQ(GetPrevWord(0, 9, 9), 8);
    EXPECT_EQ(GetPrevWord(5, 9, -1), 4);
    EXPECT_EQ(GetNextWord(9, 9, 0), 1);
    EXPECT_EQ(GetNextWord(3, 9, -1), 4);
    // The item is cut to what is left of the total: 240 - 200 = 40 is less than 64, while 240 -
    // 100 = 140 leaves room for the full 64.
    EXPECT_EQ(CorrectItemSize(200, 64, 240), 40);
    EXPECT_EQ(CorrectItemSize(100, 64, 240), 64);
    std::uint32_t v = 0x11223344;
    // Bytes change places within each 16-bit half; the halves keep their position.
    SwapFieldValues(v);
    EXPECT_EQ(v, 0x22114433u);
    EXPECT_EQ(ByteSize(9), 2);
    EXPECT_EQ(ComTradeValue(0), -32767);
}

TEST(KV61RTProcsBytes, CalibrationRecordsFromBigEndianWords)
{
    TAICalibRec recs[11];
    const double k[11] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    ConvertCalibData2CalibRecs(ConstMemBlock(KV61RTBytes("10007FFF")), recs, k, 1);
    // 0x1000 is 4096 and gives the factor 0.4096, with k being 1. The second word, 7FFF, stands
    // for an offset of zero.
    EXPECT_DOUBLE_EQ(recs[0].c1, 0.4096);
    EXPECT_DOUBLE_EQ(recs[0].c0, 0.0);

    // Too many channels, or data shorter than four bytes a channel: nothing is written.
    recs[0] = {7, 7};
    EXPECT_THROW(ConvertCalibData2CalibRecs(ConstMemBlock(QByteArray(44, '\1')), recs, k, 11), Exception);
    EXPECT_THROW(ConvertCalibData2CalibRecs(ConstMemBlock(KV61RTBytes("100010")), recs, k, 1), Exception);
    EXPECT_EQ(recs[0].c1, 7);

    // The second line states the total and the analog and digital counts, so 8 and 3 give 11. It
    // is added where the list has just one line and replaced where it exists; the line behind it
    // stays.
    auto one = ListOf({"station,dev,1999"});
    ReplaceChannelInfo(one.get(), 8, 3);
    EXPECT_EQ(one->Get(1), QStringLiteral("11, 8A, 3D"));
    auto two = ListOf({"station", "1, 1A, 0D", "x"});
    ReplaceChannelInfo(two.get(), 2, 2);
    EXPECT_EQ(two->ToStringList(), (QStringList{"station", "4, 2A, 2D", "x"}));
}

TEST(KV61RTProcsText, NumberListsAndAnsiTokens)
{
    const int ints[] = {1, 2, 3};
    // Takes two numbers starting from index 1, hence "2-3".
    EXPECT_EQ(IntsToStringEx(ints, 2, "-", 1), QStringLiteral("2-3"));
    EXPECT_EQ(BytesToStringEx(KV61RTBytes("010AFF"), ",", 0, -1, 2, true), QStringLiteral("01,0A,FF"));
    EXPECT_EQ(AnsiStringToBytes("1,2,255"), KV61RTBytes("0102FF"));
    EXPECT_THROW(AnsiStringToBytes("1,2,x"), Exception);

    const QByteArray s = " a ,, b";
    int pos = 0;
    // Blanks around a token are trimmed and the empty one between the commas is passed over. When
    // the last token is out, pos equals the length, which can end a caller's loop.
    EXPECT_EQ(ExtractAnsiToken(s, pos, ','), QByteArray("a"));
    EXPECT_EQ(ExtractAnsiToken(s, pos, ','), QByteArray("b"));
    EXPECT_EQ(pos, s.size());
}

TEST(KV61RTProcsText, SplittingAndTokens)
{
    QString left, right;
    SplitStrWithChar("abc", u':', left, right);
    EXPECT_EQ(left, QStringLiteral("abc"));
    EXPECT_TRUE(right.isEmpty());

    QString s = "a.b.c";
    // Cuts at the second separator from the end and returns the part behind it; s keeps the front,
    // and the separator itself is dropped from both.
    EXPECT_EQ(SplitWithLastCharEx(s, u'.', 2, false), QStringLiteral("b.c"));
    EXPECT_EQ(s, QStringLiteral("a"));

    const TSplitResult kv = SplitStr("key=val", u'=');
    EXPECT_EQ(kv.s1, QStringLiteral("key"));
    EXPECT_EQ(kv.s2, QStringLiteral("val"));
    EXPECT_EQ(kv.flag, 3);
    EXPECT_EQ(SplitStr("all", 0, 0, false).s1, QStringLiteral("all"));

    struct Title
    {
        const char* in;
        int number;
        const char* out;
    };
    // A number above zero behind "#" is returned and taken off the title, and the bar becomes a
    // carriage return. "#0" and "#x" both give 0 and leave the text as it was.
    for (const Title& t :
         {Title{"Ток#0", 0, "Ток#0"}, Title{"Ток|фазы#3", 3, "Ток\rфазы"}, Title{"Ток#x", 0, "Ток#x"}}) {
        QString title = QString::fromUtf8(t.in);
        EXPECT_EQ(ParseTitleForNumber(title), t.number) << t.in;
        EXPECT_EQ(title, QString::fromUtf8(t.out));
    }

    // The "%" takes the place of the group number, and the 2 behind the bar restricts it: GRP2
    // matches and GRP3 does not. The template has to match just the beginning, so "Iset" may
    // follow.
    auto templates = ListOf({"ToAI_Ix_GRP%_|2"});
    EXPECT_EQ(IndexOfTemplate(templates.get(), "ToAI_Ix_GRP2_Iset"), 0);
    EXPECT_EQ(IndexOfTemplate(templates.get(), "ToAI_Ix_GRP3_Iset"), -1);

    auto common = ListOf({"ABCDEFGH1", "ABCDEFGH2"});
    EXPECT_EQ(MostCommonCharCount(common.get(), 1), 8);

    QString group = "$G_Iset";
    // The token is returned and also removed from the argument, so one call yields both parts.
    EXPECT_EQ(RemoveGroupToken(group), QStringLiteral("$G_"));
    EXPECT_EQ(group, QStringLiteral("Iset"));
    QString restored = "$GX";
    EXPECT_FALSE(RestoreGroupToken(restored, "$G_"));
    EXPECT_EQ(LeadingZeroMask(3), QStringLiteral("%.3d"));
    EXPECT_EQ(LeadingZeroMask(0), QStringLiteral("%d"));
}

TEST(KV61RTProcsText, SearchesThroughListItems)
{
    auto list = ListOf({"Ia fault", "Ib trip", "IA trip"});
    struct Search
    {
        const char* s;
        int pos, count;
        bool forward;
        int start, index;
    };
    // Case is ignored, and a forward search includes the start item: "trip" from 2 finds 2. The
    // backward cases with count 2 reach items 2 and 1 but not 0, so "ia" gives 2 and "fault" is
    // not found. A count above the list size is harmless.
    for (const Search& c : {Search{"trip", 0, 0, true, 0, 1}, Search{"trip", 0, 0, true, 2, 2},
                            Search{"ia", 1, 0, true, 1, 2}, Search{"ia", 0, 2, false, 0, 2},
                            Search{"fault", 0, 2, false, 0, -1}, Search{"x", 0, 9, true, 0, -1}}) {
        EXPECT_EQ(GetContainsPosIndex(list.get(), c.s, c.pos, c.count, c.forward, c.start), c.index)
            << c.s << c.start;
    }
    // With true the list item has to be the beginning of the given text; with false the text has
    // to be the beginning of the item. Case matters here: "IA" finds item 2 and not "Ia fault".
    EXPECT_EQ(IndexOfStartStr(list.get(), "Ib trip now", true), 1);
    EXPECT_EQ(IndexOfStartStr(list.get(), "IA", false), 2);
    EXPECT_EQ(IndexOfStartStr(list.get(), "Ic", false), -1);
}

TEST(KV61RTProcsText, TokenReplacementContinuesBehindTheInsertedText)
{
    const TStringDynArray tokens = {"$DevName", "$Station"};
    int calls = 0;
    // Answers a call that carries text with an empty string and gives the replacement when the
    // text is empty, which makes four calls for two tokens. The second token is replaced by
    // itself, so a search that resumed at the inserted text would find it again without end.
    const auto sub = [&](const QString& text, int index, int) -> QString {
        ++calls;
        if (!text.isEmpty()) return {};
        return index == 0 ? QStringLiteral("KV61") : QStringLiteral("$Station");
    };
    EXPECT_EQ(ReplaceTokens("$DevName at $Station", tokens, sub, 0), QStringLiteral("KV61 at $Station"));
    EXPECT_EQ(calls, 4);
    // A "$" that starts no token ends the replacement.
    EXPECT_EQ(ReplaceTokens("$x $DevName", tokens, sub, 0), QStringLiteral("$x $DevName"));
}

TEST(KV61RTProcsText, ComtradeTimeText)
{
    const TDateTime dt = EncodeDateTime(2024, 3, 15, 10, 20, 30, 123);
    EXPECT_EQ(DateTimeStrDef(dt, true, ""), QStringLiteral("15/03/2024,10:20:30.123"));
    // A zero date counts as not set and gives the default text.
    EXPECT_EQ(DateTimeStrDef(0, true, "none"), QStringLiteral("none"));
}

TEST(KV61RTProcsLists, SectionsOfIniLikeLines)
{
    auto lines = ListOf({"[A]", "x", "; c", "[B]", "y"});
    TStringList sections, values;
    LoadSections(lines.get(), &sections);
    EXPECT_EQ(sections.ToStringList(), (QStringList{"A", "B"}));
    // The number stored with a section is the line behind its header, 4 for B, while SectionIndex
    // below returns the header line itself, 3.
    EXPECT_EQ(sections.IntObjects(1), 4);
    EXPECT_EQ(SectionIndex("b", lines.get(), true, true), 3);
    EXPECT_EQ(SectionIndex("B", lines.get(), true, true, 9), -1);
    LoadSectionValues("B", lines.get(), &values);
    EXPECT_EQ(values.ToStringList(), QStringList{"y"});
    LoadSectionValues("A", lines.get(), &values);
    // Comment lines are kept as values. Each load replaces the previous contents, which is why the
    // missing section leaves an empty list.
    EXPECT_EQ(values.ToStringList(), (QStringList{"x", "; c"}));
    LoadSectionValues("Missing", lines.get(), &values);
    EXPECT_EQ(values.Count(), 0);
    // Uses the section list built by LoadSections above, so that list has to belong to the same
    // lines.
    LoadSectionValuesByHelpList("B", lines.get(), &values, &sections);
    EXPECT_EQ(values.ToStringList(), QStringList{"y"});
}

TEST(KV61RTProcsLists, DelimitedTextOfALists)
{
    TStringList list;
    SetDelimText(&list, "a;b;;c", ';');
    // The empty item between the two semicolons is kept and survives the way back to text.
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(GetDelimText(&list, '|'), QStringLiteral("a|b||c"));
    // Asking for more items than there are empties the list without an error.
    DeleteLastItems(&list, 9);
    EXPECT_EQ(GetDelimText(&list, '|'), QString());
}

TEST(KV61RTProcsLists, ChecksumsOfStreamsAndLists)
{
    QBuffer stream;
    stream.setData("123456789");
    stream.open(QIODevice::ReadOnly);
    // The usual check value of the Modbus CRC-16 for the digits 1 to 9. An empty list gives -1,
    // which no 16-bit checksum can equal.
    EXPECT_EQ(GetStreamCRC16(&stream), 0x4B37);
    TStringList empty;
    EXPECT_EQ(GetListCRC16(&empty), -1);
}

TEST(KV61RTProcsFiles, SearchPathsAndFileNames)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SaveBytes(ConstMemBlock(KV61RTBytes("0102")), 2, dir.filePath("a.bin"));
    // This overload writes both arrays one after the other, so the file has the two bytes checked
    // further down.
    SaveBytes(KV61RTBytes("03"), KV61RTBytes("04"), dir.filePath("b.dat"));
    EXPECT_EQ(SearchFileInPaths("a.bin", {"$Prog", dir.path()}), dir.filePath("a.bin"));
    EXPECT_TRUE(SearchFileInPaths("none.bin", {"$Prog", dir.path()}).isEmpty());
    EXPECT_EQ(GetOnlyFileNames(dir.path(), "*.*", true), (QStringList{"a", "b"}));
    EXPECT_EQ(GetOnlyFileNames(dir.path(), "*.dat", false), QStringList{"b.dat"});
    EXPECT_TRUE(GetOnlyFileNames(dir.filePath("missing"), "*", false).isEmpty());

    const TFileDateSizeRec rec = GetFileDateSizeRec(dir.filePath("b.dat"));
    EXPECT_EQ(rec.Size, 2);
    // The record comes without a checksum, shown by -1; a size of -1 stands for a missing file,
    // which differs from an empty one.
    EXPECT_EQ(rec.CRC, -1);
    EXPECT_EQ(GetFileDateSizeRec(dir.filePath("missing")).Size, -1);
}

// The one writer of whole files replaces a file with all of the new bytes, and where it cannot write
// it says why and raises nothing; the settings files' lines are ASCII, each ended by CR LF.
TEST(KV61RTProcsFiles, WholeFilesAndSettingsLines)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath("a.bin");
    ASSERT_TRUE(WriteWholeFile(name, QByteArray("old bytes")));
    // The new contents are shorter on purpose: without truncation the file would read "new bytes".
    ASSERT_TRUE(WriteWholeFile(name, QByteArray("new", 3)));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("new"));
    QString error;
    // A missing folder is not created. WriteWholeFile reports this through its result and the
    // error text, whereas SaveBytes raises for the same condition.
    EXPECT_FALSE(WriteWholeFile(dir.filePath("missing/a.bin"), QByteArray("x"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_THROW(SaveBytes(KV61RTBytes("01"), TBytes(), dir.filePath("missing/b.bin")), Exception);

    EXPECT_EQ(AsciiFileLines({QStringLiteral("[DevInfo]"), QStringLiteral("Ident=Реле 1"), QString()}),
              QByteArray("[DevInfo]\r\nIdent=???? 1\r\n\r\n"));
}

} // namespace
} // namespace KV61RT
