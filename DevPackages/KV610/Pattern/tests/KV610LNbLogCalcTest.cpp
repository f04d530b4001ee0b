// What the LNb journals compute from their records: the alarm journal's line and loop values and its
// record helpers, and the COMTRADE pair of an oscillogram, checked by an independent reader.

#include "uKV610LNb_AlarmCalc.h"
#include "uKV610LNb_Comtrade.h"
#include "uKV610LNb_AIJournal.h"
#include "ufrmKV610LNb_LogEventTable.h"

#include "Exception.h"
#include "TEncoding.h"

#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTreeWidget>
#include <QtEndian>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <map>

namespace {

namespace Alarm = KV610LNbAlarm;

// Ua/Ub/Uc 100∠0/240/120 and Ia/Ib/Ic 10∠0/240/120, 3Io and 3Uo zero.
Alarm::TInput Balanced()
{
    // Each quantity is a magnitude and an angle in degrees. K0 keeps its default here, and the
    // cases that depend on it set it themselves.
    Alarm::TInput in;
    in.Ua = {100, 0};
    in.Ub = {100, 240};
    in.Uc = {100, 120};
    in.Ia = {10, 0};
    in.Ib = {10, 240};
    in.Ic = {10, 120};
    in.I0 = {0, 0};
    in.U0 = {0, 0};
    return in;
}

// Keyed by field name, so a name produced twice would collapse into one entry and the size check
// of the test would notice it.
std::map<QString, QString> Texts(const Alarm::TInput& In)
{
    std::map<QString, QString> out;
    for (const Alarm::TCalcField& f : Alarm::CalculateValues(In))
        out[f.Name] = f.Text;
    return out;
}

} // namespace

TEST(KV610LNbAlarmCalc, LineAndLoopValuesOfAFaultRecord)
{
    // Each case changes the balanced record and lists only the fields it is about. For the
    // balanced one, Uab = Ua − Ub = 100∠0 − 100∠240 = 150 + j86.6, which is 173.21∠30. Iab is
    // 17.32∠30 in the same way, and Zab = Uab / Iab = 10∠0.
    const struct
    {
        const char* Name;
        std::function<void(Alarm::TInput&)> Change;
        std::map<QString, QString> Expected;
    } cases[] = {
        {"balanced, no compensation", [](Alarm::TInput& in) { in.K0 = std::pair{0.0, 0.0}; },
         {{"Analog_Uab_Value", "173.21"}, {"Analog_Uab_Angle", "30"}, {"Analog_Iab_Value", "17.32"},
          {"Analog_Iab_Angle", "30"}, {"Analog_Zab_Value", "10.00"}, {"Analog_Zab_Angle", "0"},
          {"Analog_Za0_Value", "10.00"}, {"Analog_Za0_Angle", "0"}, {"Analog_Ia_Ubc_Angle", "0"},
          {"Analog_Z0_Value", "-"}}},
        {"loop currents of 0.05",
         [](Alarm::TInput& in) {
             // Phase currents of 0.03 give a loop current of 0.03·√3, about 0.05. That is too
             // small to divide by, so the impedances and the Ia to Ubc angle become "-" while the
             // voltages are still calculated.
             in.Ia.Modul = in.Ib.Modul = in.Ic.Modul = 0.03;
         },
         {{"Analog_Uab_Value", "173.21"}, {"Analog_Zab_Value", "-"}, {"Analog_Zab_Angle", "-"},
          {"Analog_Zbc_Value", "-"}, {"Analog_Zbc_Angle", "-"}, {"Analog_Zca_Value", "-"}, {"Analog_Zca_Angle", "-"},
          {"Analog_Ia_Ubc_Angle", "-"}}},
        {"group factor 0.50 with 3Io 3∠0",
         [](Alarm::TInput& in) {
             // The factor applies to a third of 3Io: Ia + 0.5·(3 / 3) = 10.5, and 100 / 10.5 =
             // 9.52. Using the full 3Io would give 8.70.
             in.K0 = std::pair{0.5, 0.0};
             in.I0 = {3, 0};
         },
         {{"Analog_Za0_Value", "9.52"}, {"Analog_Za0_Angle", "0"}}},
        {"Ub's angle missing",
         [](Alarm::TInput& in) { in.Ub.Angle = TCmplxValue::NoValue; },
         {{"Analog_Uab_Value", "-"}, {"Analog_Uab_Angle", "-"}, {"Analog_Zab_Value", "-"}, {"Analog_Zab_Angle", "-"},
          {"Analog_Uca_Value", "173.21"}, {"Analog_Zb0_Value", "-"}}},
        {"zero sequence", [](Alarm::TInput& in) { in.I0 = {2, 10}; in.U0 = {50, 100}; },
         {{"Analog_Z0_Value", "25.00"}, {"Analog_Z0_Angle", "90"}}},
    };
    // In the zero sequence case the result is a plain quotient of the two inputs: 50∠100 / 2∠10 =
    // 25∠90. An expected name that is absent makes at() throw, which fails the test.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Alarm::TInput in = Balanced();
        c.Change(in);
        const auto texts = Texts(in);
        EXPECT_EQ(texts.size(), 29u); // thirteen Value/Angle pairs and three angles
        for (const auto& [name, text] : c.Expected)
            EXPECT_EQ(texts.at(name), text) << name.toStdString();
    }
    // The results carry their real values for the steps after them; "-" has none.
    for (const Alarm::TCalcField& f : Alarm::CalculateValues(Balanced()))
        if (f.Name == QLatin1String("Analog_Zab_Value")) EXPECT_NEAR(f.Value, 10.0, 1e-9);
        else if (f.Name == QLatin1String("Analog_Z0_Value")) EXPECT_EQ(f.Value, TCmplxValue::NoValue);
}

TEST(KV610LNbAlarmCalc, RecordBytesDateAndZone)
{
    // Each byte holds its own index, so a moved byte shows where it came from.
    QByteArray record(100, 0);
    for (int i = 0; i < 100; ++i)
        record[i] = char(i);
    // The line starts with the record number, high byte first, then byte 0 of the record. The
    // eight date bytes from 13 to 20 move ahead of bytes 1 to 12, and the rest from 21 on follows:
    // 3 + 8 + 12 + 79 = 102 bytes.
    const QByteArray line = Alarm::RearrangeRecord(record, 0x0102);
    ASSERT_EQ(line.size(), 102);
    EXPECT_EQ(line.left(3).toHex(' '), "01 02 00");
    EXPECT_EQ(line.mid(3, 8), record.mid(13, 8));
    EXPECT_EQ(line.mid(11, 12), record.mid(1, 12));
    EXPECT_EQ(line.mid(23), record.mid(21));
    EXPECT_TRUE(Alarm::RearrangeRecord(record.left(99), 0).isEmpty());
    // W4 (72 bytes) and W5 (82) keep the date at 11: number, code, date, bytes 1-10, then the rest.
    for (const int size : {72, 82}) {
        SCOPED_TRACE(size);
        QByteArray expected = QByteArray::fromHex("0003 00");
        // The pairs are inclusive source ranges in the order they must appear in the line. For 72
        // bytes this gives 3 + 8 + 10 + 53 = 74.
        for (const auto& [from, to] : {std::pair{11, 18}, {1, 10}, {19, size - 1}})
            for (int i = from; i <= to; ++i)
                expected.append(char(i));
        EXPECT_EQ(Alarm::RearrangeRecord(record.left(size), 3, size, 11).toHex(' '), expected.toHex(' '));
        // A record one register short yields an empty line, not a partly filled one.
        EXPECT_TRUE(Alarm::RearrangeRecord(record.left(size - 2), 3, size, 11).isEmpty());
    }
    // An odd length arrives as whole registers: 55 bytes as 56, 77 as 78, the pad byte staying last;
    // the bare odd length is not what arrives.
    for (const auto& [size, dateAt] : {std::pair{55, 3}, {77, 13}}) {
        SCOPED_TRACE(size);
        const QByteArray arrived = record.left(size + 1);
        const QByteArray line = Alarm::RearrangeRecord(arrived, 1, size, dateAt);
        // 55 bytes arrive as 56, and the two bytes of the record number make 58, which is size +
        // 3.
        ASSERT_EQ(line.size(), size + 3);
        EXPECT_EQ(line.mid(3, 8), arrived.mid(dateAt, 8));
        EXPECT_EQ(line.back(), arrived.back());
        EXPECT_TRUE(Alarm::RearrangeRecord(record.left(size), 1, size, dateAt).isEmpty());
        // Three bytes more than the nominal size are refused too, so the length has to match
        // exactly after rounding up to whole registers.
        EXPECT_TRUE(Alarm::RearrangeRecord(record.left(size + 3), 1, size, dateAt).isEmpty());
    }

    // One byte each for year, month, day, hour, minute and second, then the milliseconds in two
    // bytes, high first: 18 hex is 24 for 2024, and 002D is 45, shown as 045.
    EXPECT_EQ(Alarm::DateTimeText(QByteArray::fromHex("180305 0A141E 002D")), "05.03.2024 10:20:30 045");
    // In turn: month 13, hour 24, 1000 milliseconds, and a text of two bytes that is too short.
    for (const char* bad : {"180D05 0A141E 0000", "180305 180000 0000", "180305 0A141E 03E8", "1803"})
        EXPECT_EQ(Alarm::DateTimeText(QByteArray::fromHex(bad)), "Error") << bad;

    // The mark is recognised only as FF followed by FE. Swapped bytes or a single byte do not
    // count.
    EXPECT_TRUE(Alarm::OutOfZone(QByteArray::fromHex("FFFE")));
    EXPECT_FALSE(Alarm::OutOfZone(QByteArray::fromHex("FEFF")));
    EXPECT_FALSE(Alarm::OutOfZone(QByteArray::fromHex("FF")));
}

namespace {

namespace Comtrade = KV610LNbComtrade;

// The model's template: station line, channel counts, one line per analog channel and per input, the
// line frequency, the sampling and the two time stamps.
QString Template()
{
    // The template has 2 heading lines, 10 analog channels, 16 inputs and 7 closing lines, 35 in
    // all. The configuration must keep that number, as the test checks.
    QStringList lines{QStringLiteral("{STATION},{DEVNAME} {SN},1999"), QStringLiteral("26,10A,16D")};
    const QStringList phases{"A", "B", "C", "N", "A", "B", "C", "N", "", ""};
    for (int n = 1; n <= 10; ++n) {
        const QString c = Comtrade::ChannelNames()[n - 1];
        // The number is filled in first; the second arg call then replaces the other three in one
        // pass. %2 also builds the placeholders, so channel Ia yields {Ia_A}, {Ia_B} and {Ia_KT}.
        lines << QStringLiteral("%1,%2,%3,,%4,{%2_A},{%2_B},0,-32767,32767,{%2_KT},1,S")
                     .arg(n)
                     .arg(c, phases[n - 1], c.contains('I') ? QStringLiteral("A") : QStringLiteral("V"));
    }
    // The visible input number is plain while the name in the placeholder has two digits, DI1
    // beside UseNameAlg_DI01.
    for (int n = 1; n <= 16; ++n)
        lines << QStringLiteral("%1,DI%1 {UseNameAlg_DI%2},,,0").arg(n).arg(n, 2, 10, QLatin1Char('0'));
    lines << "50" << "1" << "1200,{endsamp}" << "{dateTimeHome}" << "{dateTimeStart}" << "ASCII" << "1";
    return lines.join("\r\n");
}

Comtrade::TConfigInput Input()
{
    Comtrade::TConfigInput in;
    in.Template = Template();
    in.Station = QStringLiteral("ПС Северная");
    in.Feeder = QStringLiteral("Фидер 12");
    in.DeviceName = QStringLiteral("KV610-LNb");
    in.Serial = QStringLiteral("123456");
    // All sixteen names are present, but only the fifth has text, so both the named and the
    // unnamed form of an input line occur.
    for (int n = 1; n <= 16; ++n)
        in.UserNames.emplace_back(QStringLiteral("UseNameAlg_DI%1").arg(n, 2, 10, QLatin1Char('0')),
                                  n == 5 ? QStringLiteral("Пуск АВР") : QString());
    // The four transformer ratios differ from each other, so a channel that took the wrong one
    // would show it in its line.
    in.K_I = 0.01;
    in.K_3I0 = 0.001;
    in.K_U = 0.1;
    in.KTT = 120;
    in.KTT0 = 50;
    in.KTN = 100;
    in.KTN0 = 60;
    // 10000 and 32767 are the neutral calibration: they leave A equal to the coefficient and B at
    // 0.
    for (const QString& c : Comtrade::ChannelNames())
        in.Channels.push_back({c, 10000, 32767});
    in.EndSamp = 600;
    in.Start = QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30, 45));
    return in;
}

// Returns the message of the exception, or an empty text when the lines were built. The word
// "empty" is what ConfigLines has to report for an empty template.
QString ConfigError(const Comtrade::TConfigInput& In)
{
    try {
        Comtrade::ConfigLines(In, QStringLiteral("empty"));
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

} // namespace

TEST(KV610LNbComtrade, TheConfigurationIsTheTemplateWithTheRecordsValues)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German)); // a decimal comma changes nothing
    Comtrade::TConfigInput in = Input();
    QStringList lines = Comtrade::ConfigLines(in, QStringLiteral("empty"));
    // Restored before the first assertion, so a failing one cannot leave the German locale to
    // later tests.
    QLocale::setDefault(before);
    ASSERT_EQ(lines.size(), 35);
    EXPECT_EQ(lines[0], QStringLiteral("ПС Северная Фидер 12,KV610-LNb 123456,1999"));
    EXPECT_EQ(lines[2], QStringLiteral("1,Ia,A,,A,0.01,0,0,-32767,32767,120,1,S"));
    EXPECT_EQ(lines[5], QStringLiteral("4,3I0,N,,A,0.001,0,0,-32767,32767,50,1,S"));
    // 3U0 shares the coefficient of the voltages but has its own ratio, 60 instead of 100.
    EXPECT_EQ(lines[9], QStringLiteral("8,3U0,N,,V,0.1,0,0,-32767,32767,60,1,S"));
    EXPECT_EQ(lines[10], QStringLiteral("9,Uni,,,V,0.1,0,0,-32767,32767,100,1,S"));
    // An unnamed input loses its placeholder but keeps the space before it; a named one gets its
    // text in parentheses.
    EXPECT_EQ(lines[12], QStringLiteral("1,DI1 ,,,0"));
    EXPECT_EQ(lines[16], QStringLiteral("5,DI5 (Пуск АВР),,,0"));
    EXPECT_EQ(lines[30], QStringLiteral("1200,600"));
    // The first stamp lies half a second before the start time, which is also how long 600 samples
    // at 1200 per second last. Dates are written day first, and the fraction has six digits.
    EXPECT_EQ(lines[31], QStringLiteral("05/03/2024,10:20:29.545000"));
    EXPECT_EQ(lines[32], QStringLiteral("05/03/2024,10:20:30.045000"));

    // Calibration: A = CF·K/10000, B = K·(32767 − CZ)·CF/10000; user texts cannot split a field.
    in.K_I = 1;
    // With these values A = 20000·1 / 10000 = 2 and B = 1·(32767 − 32667)·20000 / 10000 = 200.
    in.Channels[0] = {QStringLiteral("Ia"), 20000, 32667};
    // The comma, the carriage return and the line feed each become one space, hence the two spaces
    // before C.
    in.UserNames[4].second = QStringLiteral("A,B\r\nC");
    in.Feeder = QStringLiteral("Ф,12");
    lines = Comtrade::ConfigLines(in, QStringLiteral("empty"));
    EXPECT_EQ(lines[2], QStringLiteral("1,Ia,A,,A,2,200,0,-32767,32767,120,1,S"));
    EXPECT_EQ(lines[16], QStringLiteral("5,DI5 (A B  C),,,0"));
    EXPECT_EQ(lines[0], QStringLiteral("ПС Северная Ф 12,KV610-LNb 123456,1999"));

    in.Channels[0].Name = QStringLiteral("X");
    EXPECT_EQ(ConfigError(in), QStringLiteral("Chanel name error"));
    // A template holding nothing but a line break counts as empty. The wrong channel name is still
    // set, so this also shows that the template is checked first.
    in.Template = QStringLiteral("\r\n");
    EXPECT_EQ(ConfigError(in), QStringLiteral("empty"));
}

TEST(KV610LNbComtrade, SamplesBecomeDataLinesAnIndependentReaderAccepts)
{
    QByteArray sample(Comtrade::cSampleSize, 0);
    // The sample number and the time are 32-bit values, low byte first: 7 and 2710 hex, which is
    // 10000.
    sample.replace(0, 8, QByteArray::fromHex("07000000 10270000"));
    // Signed 16-bit values, low byte first: 8000 is −32768 and is written as 99999, the COMTRADE
    // mark for a missing value; 7FFF is 32767 and FF00 is −256.
    sample.replace(8, 6, QByteArray::fromHex("0080 FF7F 00FF"));
    sample.replace(28, 2, QByteArray::fromHex("0110")); // DI5 (bit 4 of the last byte) and DI9
    const QString line = Comtrade::SampleLine(sample);
    EXPECT_EQ(line, QStringLiteral("7,10000,99999,32767,-256,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,1,0,0,0,0,0,0,0"));
    EXPECT_TRUE(Comtrade::SampleLine(sample.left(Comtrade::cSampleSize - 1)).isEmpty());

    // Each line, the last one included, ends with CR LF, and the text is encoded in code page 866.
    const QByteArray bytes = Comtrade::FileBytes({QStringLiteral("Фидер"), QStringLiteral("1")});
    EXPECT_EQ(bytes, TEncoding::OEM866()->GetBytes(QStringLiteral("Фидер\r\n1\r\n")));

    // 600 samples of a 0.5 s recording, written as the page does, read back by the checker.
    QTemporaryDir dir;
    QStringList data;
    for (int i = 0; i < 600; ++i) {
        QByteArray s = sample;
        qToLittleEndian<quint32>(quint32(i + 1), s.data());
        // The time stamps advance by 833 microseconds, the period of 1200 samples per second, in
        // step with the rate in the template.
        qToLittleEndian<quint32>(quint32(i * 833), s.data() + 4);
        data << Comtrade::SampleLine(s);
    }
    const QString cfg = dir.filePath(QStringLiteral("rec.cfg"));
    for (const auto& [path, lines] : {std::pair{cfg, Comtrade::ConfigLines(Input(), QStringLiteral("empty"))},
                                     std::pair{dir.filePath(QStringLiteral("rec.dat")), data}}) {
        // The file object ends with each pass of the loop and closes its file, so both are
        // complete on disk before the checker starts. The configuration announces 600 samples, and
        // the data has to contain just as many.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Comtrade::FileBytes(lines));
    }
    QProcess check;
    check.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(KV610LNB_COMTRADE_CHECK), cfg, QStringLiteral("cp866")});
    // Also false when the interpreter cannot be started, so the exit code is read only after a
    // real run.
    ASSERT_TRUE(check.waitForFinished(30000));
    const QString out = QString::fromUtf8(check.readAllStandardOutput());
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString() << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("600"))) << out.toStdString();
}

// The event tree is ordered by the record number itself, also from 1000 on.
TEST(KV610LNbEventOrder, RecordNumbersOfFourDigitsKeepTheirPlace)
{
    QTreeWidget tree;
    // The records are added in falling order. The text is padded to three digits, so compared as
    // text "1000" would come before "999"; the number stored under the role is what keeps them
    // apart.
    for (int item : {1000, 999, 5})
        (new QTreeWidgetItem(&tree, {QStringLiteral("%1. x").arg(item, 3, 10, QLatin1Char('0'))}))
            ->setData(0, Qt::UserRole + 1, item);
    SortEventTreeByItem(&tree);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), QStringLiteral("005. x"));
    EXPECT_EQ(tree.topLevelItem(1)->text(0), QStringLiteral("999. x"));
    EXPECT_EQ(tree.topLevelItem(2)->text(0), QStringLiteral("1000. x"));
}

// The analog-input journal: the count of a count reply and the records of a data reply.
TEST(KV610LNbAIJournal, CountsRequestsAndRecords)
{
    namespace AI = KV610LNbAI;
    // Both requests carry the two address bytes after 04. The count request ends in a fixed 05 FF,
    // the data request in the number it was given.
    EXPECT_EQ(AI::CountRequest(QByteArray::fromHex("0000")).toHex(' '), "04 00 00 05 ff");
    EXPECT_EQ(AI::DataRequest(QByteArray::fromHex("0000"), 8).toHex(' '), "04 00 00 00 08");
    const QByteArray head = QByteArray::fromHex("01450C0400000000");
    const struct
    {
        const char* Last;
        std::optional<int> Count;
    } counts[] = {{"FFFF", 0}, {"0009", 10}, {"05F4", 1524}, {"05F3", 1524}, {"", std::nullopt}};
    // The last two bytes are the index of the newest record, high byte first, so the count is one
    // more: 0009 gives 10. FFFF means no records, and the count stops at 1524, which both 05F3 and
    // 05F4 give. Without those two bytes there is no count at all.
    for (const auto& c : counts)
        EXPECT_EQ(AI::RecordCountOf(head.left(7) + QByteArray::fromHex(c.Last)), c.Count) << c.Last;

    const struct
    {
        const char* Bytes;
        bool Return;
        const char* Time;
        quint64 BoardMSec;
        const char* BoardTime;
    } records[] = {
        {"97030 50A141E 002D 00000000 0000", true, "2023.03.05 10:20:30.045", 0, "1999.12.31 00:00:00.000"},
        {"000101 000009 0000 0001518A 0000", false, "2000.01.01 00:00:09.000", 86409000, "2000.01.01 00:00:09.000"},
        {"000101 00000A 0003 0001518A 0000", false, "2000.01.01 00:00:10.003", 86410000, "2000.01.01 00:00:10.000"},
        {"000101 00000A 0000 0001518A 0007", false, "2000.01.01 00:00:10.000", 86410007, "2000.01.01 00:00:10.007"},
    };
    // The top bit of the first byte is the return flag and the rest the year: 97 hex is the flag
    // plus 23. The board time counts from 31.12.1999: 0001518A is 86410 seconds, plus the closing
    // milliseconds. In the second row that would be one second ahead of the record's own 00:00:09,
    // and 86409000 is expected; a difference of 3 ms in the third row is left alone.
    for (const auto& r : records) {
        SCOPED_TRACE(r.Bytes);
        const AI::TRecord rec = AI::DecodeRecord(QByteArray::fromHex(r.Bytes));
        EXPECT_EQ(rec.Return, r.Return);
        EXPECT_EQ(AI::TimeText(rec.Time), QString::fromLatin1(r.Time));
        EXPECT_EQ(rec.BoardMSec, r.BoardMSec);
        EXPECT_EQ(AI::TimeText(rec.BoardTime), QString::fromLatin1(r.BoardTime));
    }
    // The first text is one byte short and the second has month 13. Either must raise an exception
    // instead of giving a record.
    for (const char* bad : {"000101 000009 0000 0001518A 00", "000D01 000009 0000 0001518A 0000"})
        EXPECT_THROW(AI::DecodeRecord(QByteArray::fromHex(bad)), Exception) << bad;
}

// W4 and W5: the zero-sequence channels take the second coefficients and their ratios, the others the
// first ones; CF 10000 and CZ 32767 give A = K, B = 0.
TEST(KV610LNbComtrade, TheW4ChannelsTakeTheirCoefficientAndRatioByName)
{
    Comtrade::TConfigInput in;
    // This switch brings in K_I2 and K_U2. All coefficients and ratios differ, so the output tells
    // which one a channel took.
    in.SecondK = true;
    in.K_I = 0.01;
    in.K_I2 = 0.001;
    in.K_U = 0.1;
    in.K_U2 = 0.2;
    in.KTT = 120;
    in.KTT0 = 30;
    in.KTN = 100;
    in.KTN0 = 60;
    const struct
    {
        const char* Channel;
        const char* AAndKT;
    } cases[] = {{"Ian", "0.01 120"}, {"Iak", "0.01 120"}, {"3I0", "0.001 30"},
                 {"Ua", "0.1 100"},   {"Uf", "0.1 100"},   {"3U0", "0.2 60"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Channel);
        const QString name = QString::fromLatin1(c.Channel);
        // A template of one line with one channel is enough here, so each name is tested alone.
        in.Template = QStringLiteral("{%1_A} {%1_KT} {%1_B}").arg(name);
        in.Channels = {{name, 10000, 32767}};
        EXPECT_EQ(Comtrade::ConfigLines(in, QStringLiteral("empty")),
                  QStringList{QString::fromLatin1(c.AAndKT) + QStringLiteral(" 0")});
    }
}

// A sample by its items: analog values little endian, a binary item's bits from its first byte (W4) or
// its last (LNb); an analog item of another size than 2 fails with the page's text.
TEST(KV610LNbComtrade, SampleItemsGiveTheirValuesAndBitsInTheModelsOrder)
{
    QByteArray sample(14, 0);
    sample.replace(0, 8, QByteArray::fromHex("01000000 02000000"));
    sample.replace(8, 6, QByteArray::fromHex("FF7F 00FF 0100"));
    // An item gives its kind, offset, size in bytes and number of bits. The binary item has ten
    // bits in two bytes, so two bits come from the second byte taken. Starting with the first
    // byte, 00, gives eight zeros and two ones; starting with the last, FF, gives eight ones and
    // two zeros.
    const std::vector<Comtrade::TSampleItem> items{{true, 8, 2, 0}, {false, 10, 2, 10}, {true, 12, 2, 0}};
    EXPECT_EQ(Comtrade::SampleLine(sample, items, true, QStringLiteral("size")),
              QStringLiteral("1,2,32767,0,0,0,0,0,0,0,0,1,1,1"));
    EXPECT_EQ(Comtrade::SampleLine(sample, items, false, QStringLiteral("size")),
              QStringLiteral("1,2,32767,1,1,1,1,1,1,1,1,0,0,1"));
    // A sample too short for its items gives an empty line, whereas a wrong item size below
    // throws.
    EXPECT_TRUE(Comtrade::SampleLine(sample.left(13), items, true, QStringLiteral("size")).isEmpty());
    try {
        // Four bytes from offset 8 still fit the sample, so the size of the item is the only
        // reason to fail. The message must be the text passed in.
        Comtrade::SampleLine(sample, {{true, 8, 4, 0}}, true, QStringLiteral("size"));
        ADD_FAILURE() << "a 4-byte analog item was written";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("size"));
    }
}
