// The COMTRADE writer without a window: empty points at both ends, the rate line, the start time, the data
// lines and the file's code page.

#include "KV61RT/Log/uComTrade.h"

#include "DateUtils.h"
#include "Exception.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

// P AI points per CPU point, CPU points of 4 bytes (the tag, then the DI and KL bytes), 4 channels; every
// point is non-empty unless made so.
KV61RT::TKV61RT_ComTradeSamples ComTradeFixture(int P, int CPUPoints)
{
    KV61RT::TKV61RT_ComTradeSamples s;
    s.PointCoef = P;
    s.CPUPointsCount = CPUPoints;
    s.PointSize = 8;
    s.CPUPointSize = 4;
    // Every word 0x8000: the value 1.
    s.Buffer = QByteArray("\x80\x00", 2).repeated(qsizetype(P) * CPUPoints * 4);
    for (int k = 0; k < CPUPoints; ++k)
        s.CPUPoints += QByteArray(1, char(k)) + char(k) + char(0x0F) + char(0);
    s.CalibRecs.resize(4);
    return s;
}

void ComTradeMakeEmpty(KV61RT::TKV61RT_ComTradeSamples& S, int From, int Count)
{
    S.Buffer.replace(qsizetype(From) * S.PointSize, qsizetype(Count) * S.PointSize,
                     QByteArray(qsizetype(Count) * S.PointSize, char(0xFF)));
}

} // namespace

// P 6: the forward scan looks at most 5 points behind the assembly's count, the backward scan at most 6.
TEST(KV61RTComTrade, EmptyPointsAtBothEnds)
{
    struct EmptyCase
    {
        const char* Name;
        int AssemblyFirst; // FirstEmptyCount set by the assembly
        int Leading;       // empty points from the start
        int Trailing;      // empty points at the end
        int First, Last;
        const char* Rate;
    };
    const std::vector<EmptyCase> cases = {
        {"none", 0, 0, 0, 0, 0, "1200,600"},
        {"three leading", 0, 3, 0, 3, 0, "1200,597"},
        {"seven leading: at most five", 0, 7, 0, 5, 0, "1200,595"},
        {"behind the assembly's 60", 60, 62, 0, 62, 0, "1200,538"},
        {"six trailing count five", 0, 0, 6, 0, 5, "1200,595"},
        {"two trailing", 0, 0, 2, 0, 2, "1200,598"},
        {"nine trailing", 0, 0, 9, 0, 5, "1200,595"},
    };
    for (const EmptyCase& c : cases) {
        SCOPED_TRACE(c.Name);
        KV61RT::TKV61RT_ComTradeSamples s = ComTradeFixture(6, 100);
        ComTradeMakeEmpty(s, 0, c.Leading);
        ComTradeMakeEmpty(s, 600 - c.Trailing, c.Trailing);
        s.FirstEmptyCount = c.AssemblyFirst;
        KV61RT::DetectComTradeEmptyCounts(s);
        EXPECT_EQ(s.FirstEmptyCount, c.First);
        EXPECT_EQ(s.LastEmptyCount, c.Last);
        EXPECT_EQ(KV61RT::ComTradeRateLine(s), c.Rate);
    }
    // Without a buffer there is nothing to examine.
    KV61RT::TKV61RT_ComTradeSamples none = ComTradeFixture(6, 100);
    none.Buffer.clear();
    none.FirstEmptyCount = 4;
    none.LastEmptyCount = 1;
    KV61RT::DetectComTradeEmptyCounts(none);
    EXPECT_EQ(none.FirstEmptyCount, 4);
    EXPECT_EQ(none.LastEmptyCount, 1);
    // 200 samples a second per CPU point: P 4 gives 800.
    EXPECT_EQ(KV61RT::ComTradeRateLine(ComTradeFixture(4, 100)), "800,400");
}

TEST(KV61RTComTrade, DataLinesNumbersTimeStampsAndValues)
{
    KV61RT::TKV61RT_ComTradeSamples s = ComTradeFixture(6, 100);
    // Point 1: 0x8000, 0x0001, 0x0000, 0xFFFF.
    s.Buffer.replace(8, 8,
                     QByteArray::fromHex("8000000100"
                                         "00FFFF"));
    TCpuDataRec di1{"pOSC_Points_Point1_DIs", "DI1", 1, 0, 1};
    TCpuDataRec kl4{"pOSC_Points_Point1_KLs", "KL4", 2, 3, 1};
    TCpuDataRec di2{"pOSC_Points_Point1_DIs", "DI2", 1, 1, 1};
    s.OscBitList = {di1, kl4, di2};
    QStringList lines;
    KV61RT::GenerateComTradeDataLines(s, lines);
    ASSERT_EQ(lines.size(), 600);
    EXPECT_EQ(lines[0], "00000001, 00000000, 1, 1, 1, 1,0,1,0");
    EXPECT_EQ(lines[1], "00000002, 00000833, 1, -32766, 99999, 99999,0,1,0");
    // CPU point 1 (AI points 6..11) has DI byte 1: DI1 set, DI2 not.
    EXPECT_EQ(lines[6], "00000007, 00005000, 1, 1, 1, 1,1,1,0");
    // 599 x 5000 / 6 = 499166.67.
    EXPECT_EQ(lines[599], "00000600, 00499167, 1, 1, 1, 1,1,1,1");

    // Left-out points at both ends: numbering and time start again at the first written point.
    s.FirstEmptyCount = 60;
    s.LastEmptyCount = 2;
    KV61RT::GenerateComTradeDataLines(s, lines);
    ASSERT_EQ(lines.size(), 538);
    EXPECT_TRUE(lines[0].startsWith("00000001, 00000000, ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[537].startsWith("00000538, 00447500, ")) << lines[537].toStdString();
    s.LastEmptyCount = 600;
    KV61RT::GenerateComTradeDataLines(s, lines);
    EXPECT_TRUE(lines.isEmpty());

    // A CPU buffer shorter than the points (a short reply): no value is read beyond it.
    s = ComTradeFixture(6, 100);
    s.OscBitList = {di1};
    s.CPUPoints.truncate(8);
    KV61RT::GenerateComTradeDataLines(s, lines);
    EXPECT_TRUE(lines[599].endsWith(", 1,0")) << lines[599].toStdString();

    // Half microseconds round to the even neighbour.
    EXPECT_EQ(KV61RT::ComTradeTimeStamp(1, 16), 312); // 312.5
    EXPECT_EQ(KV61RT::ComTradeTimeStamp(3, 16), 938); // 937.5
    EXPECT_EQ(KV61RT::ComTradeTimeStamp(1, 3), 1667); // 1666.67
}

TEST(KV61RTComTrade, BitOutsideItsItemIsAnError)
{
    KV61RT::TKV61RT_ComTradeSamples s = ComTradeFixture(6, 10);
    s.OscBitList = {TCpuDataRec{"pOSC_Points_Point1_DIs", "DI2", 1, 9, 1}};
    QStringList lines;
    try {
        KV61RT::GenerateComTradeDataLines(s, lines);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Failed to get bit DI2 (Index=9, Size = 1) from pOSC_Points_Point1_DIs");
    }
}

// The start time is the first written point: the trigger lies IndOsnCor CPU points behind the buffer's start.
TEST(KV61RTComTrade, StartTimeAndDateLines)
{
    const TDateTime trigger = EncodeDateTime(2024, 3, 15, 10, 0, 0, 0);
    KV61RT::TKV61RT_ComTradeSamples s = ComTradeFixture(6, 100);
    EXPECT_EQ(KV61RT::ComTradeDateTimeStr(KV61RT::ComTradeStartTime(trigger, 20, s)),
              "15/03/2024,09:59:59.900");
    s.FirstEmptyCount = 60;
    EXPECT_EQ(KV61RT::ComTradeDateTimeStr(KV61RT::ComTradeStartTime(trigger, 20, s)),
              "15/03/2024,09:59:59.950");
    EXPECT_EQ(KV61RT::ComTradeDateTimeStr(trigger), "15/03/2024,10:00:00.000");
    EXPECT_EQ(KV61RT::ComTradeDateTimeStr(0), "");
    EXPECT_EQ(KV61RT::ComTradeDigitalLine(3, "__Пуск", "KL"), "3,[Пуск],,KL,0");
    EXPECT_EQ(KV61RT::ComTradeDigitalLine(1, "Вход 1", "DI"), "1,Вход 1,,DI,0");
}

TEST(KV61RTComTrade, FileIsCodePage866WithCrLf)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("a.cfg");
    ASSERT_TRUE(KV61RT::WriteComTradeTextFile(name, {"1,Вход 1,,DI,0", "ASCII"}));
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toHex(' '),
              QByteArray("31 2c 82 e5 ae a4 20 31 2c 2c 44 49 2c 30 0d 0a 41 53 43 49 49 0d 0a"));
    EXPECT_FALSE(KV61RT::WriteComTradeTextFile(dir.filePath("missing/b.cfg"), {"x"}));
}
