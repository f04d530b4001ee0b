// The KV61-E5P and KV61-E58 logs and oscillograms without a window: the texts of an alarm record's values,
// the event texts the address map's hook corrects, the ".dat" lines rebuilt from the phasor records and the
// ".cfg" filled from the shipped template.

#include "Exception.h"
#include "KV61/KV61Forms/Log/uKV61_LogEventItems.h"
#include "MBRegTypes.h"
#include "SQLite.h"
#include "uKV61_E5P_Log.h"
#include "uKV61_E5P_OscilRead.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using KV61_E5X::TAlarmContext;

// An E5P alarm record of 68 bytes with the given words (offset, value) and code.
TBytes E5PAlarm(int Code, std::initializer_list<std::pair<int, int>> Words, int Size = 68)
{
    // The buffer keeps its 68 bytes whatever Size says. Size goes into byte 0 alone, so a case can
    // make a record claim to be short (15) while the word at offset 15 is still there to be read.
    TBytes rec(68, '\0');
    rec[0] = char(Size);
    rec[10] = char(Code);
    // Ratios of 1.00: Ktt 100, Ktt0 10, Ktn 100.
    for (auto [at, value] : std::initializer_list<std::pair<int, int>>{{53, 100}, {55, 10}, {57, 100}})
        rec[at] = char(value >> 8), rec[at + 1] = char(value);
    // Written after the ratios, so a case may replace one of them. Words are stored high byte
    // first, and a negative value goes in as two's complement: -90 becomes FF A6.
    for (auto [at, value] : Words)
        rec[at] = char(value >> 8), rec[at + 1] = char(value);
    return rec;
}

// The item's type stands in here: angles as signed words, the mode list "M<n>".
TRegValue TypeValue(const TBytes& Bytes)
{
    // Two bytes are joined high byte first and narrowed to 16 signed bits, so FF A6 reads as -90.
    // One byte gives the mode text, 0x03 giving "M3". Other lengths leave the value as
    // constructed.
    TRegValue v;
    if (Bytes.size() == 2) {
        v.Int = std::int16_t(std::uint8_t(Bytes[0]) << 8 | std::uint8_t(Bytes[1]));
        v.Srt = QString::number(v.Int);
    } else if (Bytes.size() == 1) {
        v.Srt = QStringLiteral("M%1").arg(int(std::uint8_t(Bytes[0])));
    }
    return v;
}

QString AlarmText(const TBytes& Rec, const char* Name, TAlarmContext C = {false, true},
                  const TKV61_E5X_LogModel& M = KV61_E5P_LogModel())
{
    // Two markers keep the outcomes apart: "<type>" means the function declined the item and left
    // it to its type, while "unset" would show that it accepted the item but wrote no text.
    QString text = QStringLiteral("unset");
    if (!KV61_E5X::AlarmItemText(M, QString::fromLatin1(Name), Rec, C, TypeValue, text)) return QStringLiteral("<type>");
    return text;
}

} // namespace

TEST(KV61E5PAlarmTexts, MeasuredValuesInPrimaryUnits)
{
    struct Case
    {
        const char* Name;
        TBytes Rec;
        TAlarmContext Context;
        const char* Expected;
    };
    // The first flag multiplies the measured zero-sequence current by ten: the word 100 reads
    // 1.000 with plain and 10.000 with rated5.
    const TAlarmContext plain{false, true}, rated5{true, true};
    // The I_Work rows hold one word, 1234, and move its decimal point by the code in byte 10: code
    // 1 gives 123.40, codes 5 and 70 give 12.34, and code 6 with the second flag off gives 1.23.
    // An angle of 200 and a zero T_Real are shown as empty text. Mode is taken from byte 65, the
    // low byte of the word put at 64; its 0x0B reads as M3, so bit 3 is not part of the mode.
    const Case cases[] = {
        {"Ia", E5PAlarm(1, {{15, 0x0190}}), plain, "400.00"},
        {"I0m", E5PAlarm(1, {{21, 0x0064}}), plain, "1.000"},
        {"I0m", E5PAlarm(1, {{21, 0x0064}}), rated5, "10.000"},
        {"I0c", E5PAlarm(1, {{23, 5}}), plain, "5.000"},
        {"U0", E5PAlarm(1, {{33, 57}}), plain, "57.00"},
        {"A_I0m_U0", E5PAlarm(1, {{49, -90}}), plain, "-90.00"},
        {"A_I0c_U0", E5PAlarm(1, {{51, 200}}), plain, ""},
        {"I_Work", E5PAlarm(1, {{59, 1234}}), plain, "123.40"},
        {"I_Work", E5PAlarm(5, {{59, 1234}}), plain, "12.34"},
        {"I_Work", E5PAlarm(70, {{59, 1234}}), plain, "12.34"},
        {"I_Work", E5PAlarm(6, {{59, 1234}}), {false, false}, "1.23"},
        {"T_Work", E5PAlarm(1, {{61, 50}}), plain, "0.50"},
        {"T_Real", E5PAlarm(1, {{63, 0}}), plain, ""},
        {"T_Real", E5PAlarm(1, {{63, 250}}), plain, "2.50"},
        {"Mode", E5PAlarm(1, {{64, 0x000B}}), plain, "M3"},
        {"Mode", E5PAlarm(4, {{64, 0x000B}}), plain, ""},
        // A short record: the values are empty, its own items left to their types.
        {"Ia", E5PAlarm(1, {{15, 0x0190}}, 15), plain, ""},
        {"Code", E5PAlarm(1, {}, 15), plain, "<type>"},
        {"DI", E5PAlarm(1, {}), plain, "<type>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AlarmText(c.Rec, c.Name, c.Context), QString::fromUtf8(c.Expected)) << c.Name;
}

TEST(KV61E5PAlarmTexts, ARecordShorterThanItsSizeByteReadsZerosAndNothingBeyond)
{
    // 40 bytes of a record that says it has 68: the ratios lie beyond, so every value is zero.
    TBytes rec = E5PAlarm(1, {{15, 0x0190}}).left(40);
    // The current's own word at 15 is inside the 40 bytes, but its ratio at 53 is not: 400 times
    // zero gives 0.00.
    EXPECT_EQ(AlarmText(rec, "Ia"), "0.00");
    EXPECT_EQ(AlarmText(rec, "I_Work"), "0.00");
    // With no bytes there is no size byte either, so the result is empty text and not a zero
    // value.
    EXPECT_EQ(AlarmText(TBytes(), "Ia"), "");
}

TEST(KV61E5PAlarmTexts, TheE58RecordTakesItsZeroSequenceRatioByThreePhaseAndLeavesOtherItemsToTheirTypes)
{
    const TKV61_E5X_LogModel& m = KV61_E58_LogModel();
    TBytes rec(38, '\0');
    rec[0] = 38;
    rec[10] = 1;
    // Captures the record by reference, so the calls below fill it in place, high byte first.
    const auto put = [&rec](int At, int V) { rec[At] = char(V >> 8), rec[At + 1] = char(V); };
    put(15, 400);
    put(21, 100);
    put(25, 100); // Ktt 1.00
    put(27, 10);  // Ktt0 0.01
    put(29, 1234);
    EXPECT_EQ(AlarmText(rec, "Ia", {false, false}, m), "400.00");
    // The same word, 100, under both ratios: with the second flag off it is multiplied by Ktt0
    // 0.01 and gives 1.000, with the flag on by Ktt 1.00 and gives 100.000.
    EXPECT_EQ(AlarmText(rec, "I0_mc", {false, false}, m), "1.000");
    EXPECT_EQ(AlarmText(rec, "I0_mc", {false, true}, m), "100.000");
    EXPECT_EQ(AlarmText(rec, "I_Work", {false, false}, m), "123.40");
    QString text;
    EXPECT_FALSE(KV61_E5X::AlarmItemText(m, QStringLiteral("U0"), rec, {}, TypeValue, text));
    EXPECT_EQ(text, "<none>");
    // One less than the full 38 in the size byte is enough to empty the value, although the buffer
    // itself has not been shortened.
    rec[0] = 37;
    EXPECT_EQ(AlarmText(rec, "Ia", {false, false}, m), "");
}

TEST(KV61E5PEventTexts, TheAddressMapsTextsAreCorrected)
{
    struct Case
    {
        KV61::TEventAssignRec Rec;
        const char* Before;
        const char* Expected;
    };
    // 65500 is a negative angle read as unsigned: 65500 - 65536 = -36, while 170 is in range and
    // stays. The zero entry of the list becomes empty text, and the untyped value 5 is written as
    // 16 binary digits.
    const Case cases[] = {
        {{"", "num", "F_Angle_Res", 80, -1, 65500}, "65500", "-36"},
        {{"", "num", "F_Angle_Res", 80, -1, 170}, "170", "170"},
        {{"sMTZ", "list", "lst_MTZ_Run_I", 80, -1, 0}, "Нет", ""},
        {{"", "", "", 8, -1, 5}, "5", "0000000000000101"},
    };
    for (const Case& c : cases) {
        // The text is both input and output: it starts as the address map's wording and is
        // corrected in place.
        QString text = QString::fromUtf8(c.Before);
        KV61::CorrectEventAssignResult(c.Rec, text);
        EXPECT_EQ(text, QString::fromUtf8(c.Expected)) << c.Before;
    }
}

// ---------------------------------------------------------------------------------------------------
// Oscillograms

namespace {

// A record of Size bytes: frequency 50 Hz, channel 0's phasor (Re, Im), the rest zero.
TBytes OscRecord(int Size, int Re, int Im)
{
    TBytes rec(Size, '\0');
    const auto put = [&rec](int At, int V) { rec[At] = char((V >> 8) & 0xFF), rec[At + 1] = char(V & 0xFF); };
    // Frequency is kept in hundredths of a hertz, so 5000 is 50 Hz.
    put(0, 5000);
    put(2, Re);
    put(4, Im);
    return rec;
}

// The stored stream of Records as the family keeps it; Indexes overrides the records' indexes.
TBytes OscStream(const QList<TBytes>& Records, int FrameSize, QList<int> Indexes = {})
{
    TBytes frames;
    for (int i = 0; i < Records.size(); ++i) {
        const int index = Indexes.isEmpty() ? i : Indexes[i];
        // Each frame adds 8 bytes to its record: four leading bytes, the index high byte first and
        // two trailing bytes. A 50-byte record therefore needs a FrameSize of 58.
        TBytes frame = TBytes::fromHex("01140101") + char(index >> 8) + char(index & 0xFF) + Records[i] + TBytes(2, '\0');
        frames += frame;
    }
    // The stream's own three words, record count, frame size and total frame bytes, go low byte
    // first, unlike the words inside the frames. Each must fit 16 bits; 300 frames of 58 bytes
    // make 17400.
    TBytes head;
    for (int v : {int(Records.size()), FrameSize, int(frames.size())})
        head += char(v & 0xFF), head += char(v >> 8);
    return head + frames;
}

TBytes OscHeader(int Size, int Records)
{
    TBytes h(Size, '\0');
    // The record count sits at bytes 1 and 2, high byte first: 300 is stored as 01 2C.
    h[1] = char(Records >> 8);
    h[2] = char(Records & 0xFF);
    return h;
}

QStringList Lines(const TBytes& Header, const TBytes& Stream, const TKV61_E5X_OscModel& M = KV61_E5P_OscModel())
{
    // A refused stream must leave the output alone, so the marker comes back as the single line.
    // On success the text is split at CR LF; a trailing one would add an empty line and upset the
    // size checks.
    QString text = QStringLiteral("untouched");
    if (!KV61Comtrade::SampleLines(Header, Stream, M.Layout, text)) return {text};
    return text.split(QStringLiteral("\r\n"));
}

QString Digits(const QString& Line, int Analog)
{
    // Skips the sample number, the time and the analog columns, then joins the rest without
    // commas, so a character's position is the discrete channel's index from 0.
    return Line.split(u',').mid(2 + Analog).join(QString());
}

} // namespace

TEST(KV61E5POscLines, PeriodsAreRebuiltFromThePhasorRecords)
{
    // One record: one period of zeros with the record's discrete states.
    TBytes one = OscRecord(50, 0, 1000);
    // Bits 0 and 2 of this byte are channels 0 and 2, hence "101" at the start of the 60 digits.
    one[39] = 0x05;
    const QStringList single = Lines(OscHeader(22, 1), OscStream({one}, 58));
    ASSERT_EQ(single.size(), 32);
    // The number, a comma and the time take 8 + 1 + 10 = 19 characters, and each of the six analog
    // values takes 9 with its comma.
    EXPECT_EQ(single[0].left(19 + 6 * 9), "00000001,0000000000" + QString(",00000000").repeated(6));
    // A 50 Hz period of 20000 microseconds over 32 samples is 625 a sample, so the last one is at
    // 31 * 625 = 19375.
    EXPECT_EQ(single[31].left(19), "00000032,0000019375");
    EXPECT_EQ(Digits(single[0], 6), "101" + QString(57, u'0'));

    // Two records of a 1000 phasor at +90°: the first period is the wave, the last one goes on with it.
    const TBytes rec = OscRecord(50, 0, 1000);
    const QStringList two = Lines(OscHeader(22, 2), OscStream({rec, rec}, 58));
    ASSERT_EQ(two.size(), 64);
    EXPECT_TRUE(two[0].startsWith("00000001,0000000000,00001414,00000000,")) << two[0].toStdString();
    // The phasor is an effective value, so the peak is 1000 * 1.41421 = 1414. The next samples are
    // 11.25 degrees apart: 1414.21 * cos 11.25 = 1387, then 1307 and 1176.
    const char* const expected[] = {"00001387", "00001307", "00001176"};
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(two[i].split(u',')[2], QString::fromLatin1(expected[i - 1])) << i;
    // The second period starts at 32 * 625 = 20000 and again at the peak, so there is no jump
    // between records.
    EXPECT_EQ(two[32].split(u',')[1], "0000020000");
    EXPECT_EQ(two[32].split(u',')[2], "00001414");

    // A negative value keeps its sign ahead of the digits; a zero phasor leaves the drift term alone,
    // rounded half to even (0.5 at the ninth sample is 0).
    const QStringList negative = Lines(OscHeader(22, 2), OscStream({OscRecord(50, 0, -87), OscRecord(50, 0, -87)}, 58));
    // -87 * 1.41421 = -123.04. The sign comes in addition to the eight digits, making this column
    // one character wider.
    EXPECT_EQ(negative[0].split(u',')[2], "-00000123");
    const QStringList drift = Lines(OscHeader(22, 2), OscStream({OscRecord(50, 0, 0), OscRecord(50, 3200, 0)}, 58));
    EXPECT_EQ(drift[8].split(u',')[2], "00000000");
    // A rise of 1/16 a sample fits both checks: 8/16 = 0.5 goes to the even 0, and 31/16 = 1.94
    // goes to 2.
    EXPECT_EQ(drift[31].split(u',')[2], "00000002");
}

TEST(KV61E5POscLines, StreamsThatDoNotFitTheHeaderGiveNoLines)
{
    QList<TBytes> many;
    for (int i = 0; i < 300; ++i)
        many << OscRecord(50, 0, 1000);
    // More than 255 records, so the count and the frame indexes need both their bytes; a reader
    // taking one byte would fail here.
    EXPECT_EQ(Lines(OscHeader(22, 300), OscStream(many, 58)).size(), 300 * 32);

    const TBytes rec = OscRecord(50, 0, 1000);
    const TBytes stream = OscStream({rec, rec}, 58);
    // Three mismatches that are refused quietly: a header one byte short, a header promising three
    // records over a stream of two, and a stream that lost its last byte.
    EXPECT_EQ(Lines(OscHeader(21, 2), stream), QStringList{"untouched"});
    EXPECT_EQ(Lines(OscHeader(22, 3), stream), QStringList{"untouched"});
    EXPECT_EQ(Lines(OscHeader(22, 2), stream.chopped(1)), QStringList{"untouched"});
    try {
        // Here the sizes agree and the sequence is broken, which raises an exception instead of
        // returning false. The message counts from one: index 3 in the third place is reported as
        // 4 where 3 is due.
        Lines(OscHeader(22, 3), OscStream({rec, rec, rec}, 58, {0, 1, 3}));
        FAIL() << "no record-index error";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), "Record_Index = 4, but must be 3");
    }
}

TEST(KV61E5POscLines, DiscreteChannelsFollowTheReplyFieldsOfEachModel)
{
    struct Case
    {
        bool E58;
        int Byte; // in the record
        int Bit;
        int Channel; // -1: no channel
    };
    // Rows sit at the ends of the bit fields, with -1 for the bits just past them. Where a field
    // is a word, its low byte comes second: in the E5P record byte 39 starts at channel 0 and byte
    // 38 bit 7 is 8 + 7 = 15. In the E58 record the field at 20 starts at channel 11, so byte 20
    // bit 3 is 11 + 8 + 3 = 22.
    const Case cases[] = {
        {false, 39, 0, 0},  {false, 38, 7, 15}, {false, 41, 0, 16}, {false, 43, 0, 32}, {false, 45, 7, 47},
        {false, 47, 0, 48}, {false, 49, 3, 59}, {false, 48, 0, -1}, {false, 49, 4, -1}, {true, 19, 0, 0},
        {true, 18, 2, 10},  {true, 18, 3, -1},  {true, 21, 0, 11},  {true, 20, 3, 22},  {true, 22, 2, 25},
        {true, 22, 3, -1},  {true, 22, 4, 26},  {true, 23, 0, 30},  {true, 24, 3, 40},  {true, 24, 4, -1},
    };
    for (const Case& c : cases) {
        const TKV61_E5X_OscModel& m = c.E58 ? KV61_E58_OscModel() : KV61_E5P_OscModel();
        TBytes rec = OscRecord(m.DataLength, 0, 0);
        // A single bit is set in a record otherwise free of discrete states, so the first '1'
        // found is that bit's channel.
        rec[c.Byte] = char(1 << c.Bit);
        const QStringList lines = Lines(OscHeader(m.InfoLength, 1), OscStream({rec}, m.DataLength + 8), m);
        ASSERT_EQ(lines.size(), 32);
        const QString digits = Digits(lines[0], m.AIChannels);
        // Checked before the search, because an empty or cut string would also give -1 and pass
        // for "no channel".
        ASSERT_EQ(digits.size(), c.E58 ? 41 : 60);
        EXPECT_EQ(digits.indexOf(u'1'), c.Channel) << (c.E58 ? "E58 " : "E5P ") << c.Byte << " bit " << c.Bit;
    }
}

// ---------------------------------------------------------------------------------------------------
// The ".cfg" template

namespace {

QString ShippedTemplate(const char* Model)
{
    TSQLiteConnection db;
    // The database built with the program is opened read-only, so the tests follow the template
    // that is shipped and cannot alter it.
    db.Open(QStringLiteral(VORNA_BUILD_DIR "/bin/DevMap/KV61/KV61_%1.db").arg(QString::fromLatin1(Model)),
            TSQLiteConnection::TOpenMode::ReadOnly);
    TSQLiteStatement st(db, "SELECT BinData_Ru FROM Storage WHERE Section = 'frmOscil' AND \"Key\" = 'ComTradeMask'");
    // A missing row gives an empty string, which the callers catch with an assertion before they
    // index the lines.
    return st.Step() ? QString::fromUtf8(st.Column(0).toByteArray()) : QString();
}

KV61Comtrade::TE5XCfgValues CfgValues()
{
    KV61Comtrade::TE5XCfgValues v;
    v.Station = QStringLiteral("Б-1");
    v.Fider = QStringLiteral("Ф-12");
    v.Name = QStringLiteral("KV61-E5P");
    v.Serial = QStringLiteral("00000042");
    v.Source = QStringLiteral("1");
    // Two records of 32 samples give the 64 in the template's rate line, and the 100 ms below
    // separate its two time stamps.
    v.Records = 2;
    v.Start = QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7, 890));
    v.TBeforeMs = 100;
    return v;
}

QStringList Cfg(const QString& Template, bool E58, const KV61_E5X::TRatioCells& Cells, const QString& Spec)
{
    return KV61Comtrade::FillE5XCfgTemplate(Template, CfgValues(), KV61_E5X::AnalogLinesRule(E58, Cells, Spec))
        .split(QStringLiteral("\r\n"));
}

QString Field(const QString& Line, int I)
{
    // A column that does not exist gives an empty string, so a short line fails the comparison
    // instead of reading out of range.
    return Line.split(u',').value(I);
}

} // namespace

TEST(KV61E5PCfg, TheShippedTemplateIsFilledLineByLine)
{
    const QString e5p = ShippedTemplate("E5P");
    ASSERT_FALSE(e5p.isEmpty());
    const QStringList lines = Cfg(e5p, false, {"100", "10", "100"}, "11000020");
    EXPECT_EQ(lines[0], "Б-1,Ф-12 KV61-E5P 00000042 1,1999");
    EXPECT_EQ(lines[1], "66,006A,060D");
    EXPECT_EQ(Field(lines[2], 5), "1.00000");
    EXPECT_EQ(Field(lines[5], 5), "0.01000"); // the fourth channel, rated 1 A or 5 A alone
    EXPECT_EQ(Field(lines[7], 5), "1.00000");
    EXPECT_EQ(lines[8], "1,DI1,,,0");
    EXPECT_EQ(lines[70], "1600,64");
    EXPECT_EQ(lines[71], "04/03/2025,05:06:07.890000");
    EXPECT_EQ(lines[72], "04/03/2025,05:06:07.990000");
    EXPECT_EQ(lines.last(), ""); // the last line ends with CR LF too
    // The seventh character of the type code sets the divisor of Ktt0 10: '2' gives 10 / 1000 =
    // 0.01000, '5' gives 10 / 100 = 0.10000.
    EXPECT_EQ(Field(Cfg(e5p, false, {"100", "10", "100"}, "11000050")[5], 5), "0.10000");
    // A ratio cell may use a decimal comma: 1,5 / 100 = 0.01500.
    EXPECT_EQ(Field(Cfg(e5p, false, {"1,5", "10", "100"}, "11000020")[2], 5), "0.01500");

    // Placeholders in any case and every occurrence in line 0; the first one of an analog line only.
    const QString own = QStringLiteral("{STATION}/{station},x,1999\r\n3,002A,001D\r\n1,Ia,A,,A,{Ktt}{Ktt},S\r\n"
                                       "2,Ib,B,,A,0.5,S\r\n1,D,,,0\r\n50\r\n1\r\n{samp},{end_samp}\r\n{timestamp1}\r\n"
                                       "{timestamp2}\r\nASCII\r\n1");
    const QStringList filled = Cfg(own, false, {"100", "10", "100"}, "11000020");
    EXPECT_EQ(filled[0], "Б-1/Б-1,x,1999");
    EXPECT_EQ(filled[2], "1,Ia,A,,A,1.00000{Ktt},S");
    EXPECT_EQ(filled[3], "2,Ib,B,,A,0.5,S");
}

TEST(KV61E5PCfg, TheE58ZeroSequenceRatioFollowsTheRatedCurrentCharacter)
{
    const QString e58 = ShippedTemplate("E58");
    ASSERT_FALSE(e58.isEmpty());
    // The seventh character again decides: '1' and '2' give 0.01, '0' and '5' give 0.1, and '3'
    // gives zero. A code too short to have that character is treated like '0'.
    const struct
    {
        const char* Spec;
        const char* Ktt0;
    } cases[] = {{"11000000", "0.10000"}, {"11000010", "0.01000"}, {"11000020", "0.01000"},
                 {"11000050", "0.10000"}, {"11000030", "0.00000"}, {"110000", "0.10000"}};
    for (const auto& c : cases) {
        const QStringList lines = Cfg(e58, true, {"100", "10", "100"}, QString::fromLatin1(c.Spec));
        EXPECT_EQ(lines[1], "45,004A,041D");
        EXPECT_EQ(Field(lines[2], 5), "1.00000");
        EXPECT_EQ(Field(lines[5], 5), QString::fromLatin1(c.Ktt0)) << c.Spec;
        EXPECT_EQ(lines[49], "1600,64");
    }
    const QString ktn = QStringLiteral("s,d,1999\r\n2,001A,001D\r\n1,U0,N,,V,{Ktn},S\r\n1,D,,,0\r\n50\r\n1\r\n"
                                       "{samp},{end_samp}\r\n{timestamp1}\r\n{timestamp2}\r\nASCII\r\n1");
    // The E58 rule has no voltage ratio, so a {Ktn} in its template stays as written.
    EXPECT_EQ(Cfg(ktn, true, {"100", "10", "100"}, "11000020")[2], "1,U0,N,,V,{Ktn},S");
}

TEST(KV61E5PCfg, ATemplateWithoutItsLinesIsRefused)
{
    const QString e5p = ShippedTemplate("E5P");
    const struct
    {
        QString Template;
        const char* Error;
    } cases[] = {
        {QString(e5p).replace("66,006A,060D", "66,0x6A,060D"), "ComTrade template error: line 1"},
        {QStringLiteral("only one line"), "ComTrade template error: line 1"},
        {e5p.split("\r\n").mid(0, 72).join("\r\n"), "ComTrade template error: line 72"},
    };
    for (const auto& c : cases) {
        try {
            Cfg(c.Template, false, {"100", "10", "100"}, "11000020");
            // Reached when nothing was thrown; it records the failure and lets the remaining
            // templates run.
            ADD_FAILURE() << c.Error;
        } catch (const Exception& E) {
            EXPECT_EQ(E.Message(), QString::fromLatin1(c.Error));
        }
    }
}
