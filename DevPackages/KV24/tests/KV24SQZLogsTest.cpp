// The KV24-SQZ logs: the measured values decoded from the raw words of a record, and the two log pages of
// an emulated device showing the shipped model database's stored records.
#include "KV24Fixture.h"

#include "ComCtrls.h"
#include "Log/udmKV24_SQZ_LogTables.h"
#include "Log/ufrmKV24_SQZ_LogTables.h"
#include "Log/ufrmKV24_SQZ_pgcLog.h"
#include "StdCtrls.h"
#include "TMBClient.h"
#include "TField.h"
#include "uMBStructurDataSet.h"

#include <gtest/gtest.h>

namespace kv24sqz_logs_test {

// Spaces only group the text for reading and are stripped, so "28 0001" gives the three bytes 28
// 00 01.
TBytes Hex(const char* Text)
{
    return QByteArray::fromHex(QByteArray(Text).replace(' ', ""));
}

// Alarm record A: size 40, ID 1, date, code 5, then Ia 250, Ib 200, Ic 150, 3I0 120, 3U0 577, KI 4, KI0 2,
// KU 1, divisor 40, working current 300, working time 150.
const char* const cRecordA = "28 0001 18030F0A141E00 05 0000 00FA 00C8 0096 0078 0241 0000 0004 0002 0001 0028 012C 0096 00000000";
// The load record with the same values at its offsets.
const char* const cLoadRecord = "1F 0001 18030F0A0000 00FA 00C8 0096 0078 0241 1388 0004 0002 0001 0028 0000";

// Record is taken by value, so the base record stays intact for the next case. The bytes overwrite
// and do not insert: With(a, 31, "0000") zeroes the divisor word and leaves the length at 41.
TBytes With(TBytes Record, int Pos, const char* Bytes)
{
    const TBytes b = Hex(Bytes);
    Record.replace(Pos, b.size(), b);
    return Record;
}

// The expected texts follow from the big-endian words of the records. A phase current is word * KI
// / 100, so Ia is 250 * 4 / 100 = 10.00. 3I0 is word * KI0 / divisor, 120 * 2 / 40 = 6.000, and
// 3U0 is 577 * 1 / 10 = 57.700. The number of decimals is part of what is compared.
TEST(KV24SQZLogDecoding, MeasuredValuesComeFromTheRecordWords)
{
    using KV24::TLogKind;
    const TBytes a = Hex(cRecordA);
    const TBytes load = Hex(cLoadRecord);
    // The alarm record's size byte, 0x28 = 40, does not count itself, while the load record's,
    // 0x1F = 31, equals the whole length. Fixing both lengths here keeps the offsets passed to
    // With() on the intended words.
    ASSERT_EQ(a.size(), 41);
    ASSERT_EQ(load.size(), 31);
    // In the alarm record offset 10 is the code, 13 is Ia, 25 is KI and 31 is the divisor; the
    // load record has its divisor at 27. The "64-bit product" case puts 0xEA60 = 60000 in both Ia
    // and KI: the product 3600000000 exceeds a signed 32-bit integer before the division by 100
    // gives 36000000.00.
    struct Case
    {
        const char* What;
        TLogKind Kind;
        TBytes Record;
        const char* Member;
        // Selects the ratio for 3I0: false uses KI0, true uses KI, which turns 120 * 4 / 40 into
        // 12.000.
        bool Spec3;
        // For I_Work the record's code decides the scale: codes 5 and 6 divide by the divisor
        // word, 300 / 40 = 7.500, and code 7 divides by 100, giving 3.00.
        const char* Text;
    } cases[] = {
        {"Ia", TLogKind::Alarm, a, "Ia", false, "10.00"},
        {"Ib", TLogKind::Alarm, a, "Ib", false, "8.00"},
        {"Ic", TLogKind::Alarm, a, "Ic", false, "6.00"},
        {"3I0 by KI0", TLogKind::Alarm, a, "3I0", false, "6.000"},
        {"3I0 by KI (spec 3)", TLogKind::Alarm, a, "3I0", true, "12.000"},
        {"3U0", TLogKind::Alarm, a, "3U0", false, "57.700"},
        {"I_Work code 5", TLogKind::Alarm, a, "I_Work", false, "7.500"},
        {"I_Work code 6", TLogKind::Alarm, With(a, 10, "06"), "I_Work", false, "7.500"},
        {"I_Work code 7", TLogKind::Alarm, With(a, 10, "07"), "I_Work", false, "3.00"},
        {"T_Work", TLogKind::Alarm, a, "T_Work", false, "1.50"},
        {"3I0 divisor 0", TLogKind::Alarm, With(a, 31, "0000"), "3I0", false, "<Error>"},
        {"I_Work divisor 0", TLogKind::Alarm, With(a, 31, "0000"), "I_Work", false, "<Error>"},
        {"64-bit product", TLogKind::Alarm, With(With(a, 13, "EA60"), 25, "EA60"), "Ia", false, "36000000.00"},
        {"load Ia", TLogKind::Load, load, "Ia", false, "10.00"},
        {"load 3I0", TLogKind::Load, load, "3I0", false, "6.000"},
        {"load 3I0 spec 3", TLogKind::Load, load, "3I0", true, "12.000"},
        {"load 3U0", TLogKind::Load, load, "3U0", false, "57.700"},
        {"load divisor 0", TLogKind::Load, With(load, 27, "0000"), "3I0", false, "<Error>"},
    };
    for (const Case& c : cases) {
        QString text;
        // True means that the member has a formula, not that the formula succeeded: a divisor of 0
        // also returns true and reports itself through the text "<Error>".
        EXPECT_TRUE(KV24::DecodeLogMeasuredValue(c.Kind, QString::fromLatin1(c.Member), c.Record, c.Spec3, text))
            << c.What;
        EXPECT_EQ(text, QString::fromLatin1(c.Text)) << c.What;
    }
    // Members without a formula, and the alarm-only ones in the load log, are left to their types.
    QString text;
    EXPECT_FALSE(KV24::DecodeLogMeasuredValue(TLogKind::Alarm, "Freq", a, false, text));
    EXPECT_FALSE(KV24::DecodeLogMeasuredValue(TLogKind::Load, "I_Work", load, false, text));
}

// Each test calls MakePages() first, with SQL if the stored records must differ, and then reads a
// page through Rows(). The pages work on the fInfo made by the same call.
class KV24SQZLogPages : public KV24Program
{
protected:
    void TearDown() override
    {
        // Destroying a page stores its hidden columns through fInfo, so the pages have to go
        // before the base class tears down.
        fPgc.reset();
        KV24Program::TearDown();
    }
    TfrmKV24_SQZ_pgcLog* MakePages(const QString& Sql = QString())
    {
        // The SQL goes in with the creation of the device info, ahead of Init(), so the pages see
        // only the changed database.
        MakeInfo(Sql);
        fPgc = std::make_unique<TfrmKV24_SQZ_pgcLog>();
        fPgc->Init(fInfo.get());
        return fPgc.get();
    }
    // The page's records after its first showing and a Get.
    static QList<QStringList> Rows(TfrmKV61_Ext_LogAlarmTable* View, const QStringList& Columns)
    {
        View->KVActive();
        View->btnGet->Click();
        QList<QStringList> rows;
        TMBStructurDataSet* cds = View->dmLogAlarmTable()->mbCDS;
        // A data set that did not open yields an empty list, which the callers' size assertions
        // then catch.
        for (int r = 0; cds->Active() && r < cds->RecordCount(); ++r) {
            QStringList row;
            for (const QString& c : Columns) {
                TField* f = cds->FindField(c);
                // A column name the data set lacks shows as "?", so a wrong name fails the
                // comparison and no null field is dereferenced.
                row << (f ? cds->RecordValue(r, f->Index()).toString() : QStringLiteral("?"));
            }
            rows << row;
        }
        return rows;
    }
    // Replaces a whole stored stream, so Data must carry the stream's own header and chunk lengths
    // as well as the replies.
    static QString StoreStreamSql(const char* Key, const TBytes& Data)
    {
        return QStringLiteral("UPDATE BinData SET Value = X'%1' WHERE Section = 'BinData' AND \"Key\" = '%2';")
            .arg(QString::fromLatin1(Data.toHex()), QString::fromLatin1(Key));
    }

    std::unique_ptr<TfrmKV24_SQZ_pgcLog> fPgc;
};

// Covers the path from the stored replies through each page's data set to the decoded texts, using
// the same values as the decoding test above.
TEST_F(KV24SQZLogPages, TheStoredRecordsShowDecodedOnTheAlarmAndLoadTabs)
{
    TfrmKV24_SQZ_pgcLog* pgc = MakePages();
    EXPECT_FALSE(pgc->tsLogEventTable->TabVisible());
    EXPECT_TRUE(pgc->tsLogAlarmTable->TabVisible());
    EXPECT_TRUE(pgc->tsLogLoadTable->TabVisible());
    ASSERT_TRUE(pgc->frmLogAlarmTable);
    ASSERT_TRUE(pgc->frmLogLoadTable);
    EXPECT_EQ(pgc->frmLogAlarmTable->parent(), pgc->tsLogAlarmTable);
    EXPECT_EQ(pgc->frmLogAlarmTable->Owner(), pgc);
    EXPECT_EQ(pgc->frmLogLoadTable->dmLogAlarmTable()->GetFunctionCode(), 0x24);
    EXPECT_EQ(pgc->frmLogAlarmTable->dmLogAlarmTable()->GetFunctionCode(), 0x20);
    EXPECT_FALSE(pgc->frmLogAlarmTable->Spec3()); // the emulated relay's type code is "111"

    const QList<QStringList> alarms =
        Rows(pgc->frmLogAlarmTable, {"ID", "Ia", "Ib", "Ic", "3I0", "3U0", "I_Work", "T_Work"});
    ASSERT_EQ(alarms.size(), 2);
    EXPECT_EQ(alarms[0], (QStringList{"1", "10.00", "8.00", "6.00", "6.000", "57.700", "7.500", "1.50"}));
    EXPECT_EQ(alarms[1].mid(0, 1), QStringList{"2"});
    // Index 6 is I_Work in the column list passed to Rows().
    EXPECT_EQ(alarms[1].value(6), "3.00"); // code 7: hundredths
    const QList<QStringList> loads = Rows(pgc->frmLogLoadTable, {"ID", "Ia", "3I0", "3U0"});
    ASSERT_EQ(loads.size(), 2);
    EXPECT_EQ(loads[0], (QStringList{"1", "10.00", "6.000", "57.700"}));
    EXPECT_TRUE(fInfo->Client->Active() != 1); // nothing went to a line
}

TEST_F(KV24SQZLogPages, OnlyRepliesOfTheExactLengthYieldRecordsAndOtherSizesKeepRawValues)
{
    // Stored alarm replies: one a byte too long, one a byte short, one whole with a record of size 41.
    const TBytes ok = Hex("20 0029") + Hex(cRecordA) + Hex("0000");
    // A whole reply is 3 leading bytes, the 41-byte record and 2 closing bytes, 46 in all. Byte 3
    // is therefore the record's size byte, and 0x29 makes it 41 where the decoded records have 40.
    TBytes raw = ok;
    raw[3] = 0x29;
    // The stream opens with the number of chunks, 3, and the record size, 0x29 = 41, low byte
    // first. Each chunk then follows its own two-byte length; the chunks here are 47, 45 and 46
    // bytes long.
    TBytes stream = Hex("0300 2900");
    for (const TBytes& c : {ok + Hex("00"), ok.left(45), raw})
        stream += TBytes(1, char(c.size())) + TBytes(1, '\0') + c;
    TfrmKV24_SQZ_pgcLog* pgc = MakePages(StoreStreamSql("LogFails", stream));

    struct Case
    {
        int Length;
        bool Alarm, Load;
    } cases[] = {{34, false, false}, {35, false, true}, {36, false, false},
                 {45, false, false}, {46, true, false}, {47, false, false}};
    // The same 50 bytes serve every case, so a changed verdict on one page can come only from
    // Length.
    const TBytes any(50, '\x28');
    for (const Case& c : cases) {
        EXPECT_EQ(pgc->frmLogAlarmTable->VerifyChunkSize(c.Length, any, 41), c.Alarm) << c.Length;
        EXPECT_EQ(pgc->frmLogLoadTable->VerifyChunkSize(c.Length, any, 31), c.Load) << c.Length;
    }
    const QList<QStringList> rows = Rows(pgc->frmLogAlarmTable, {"Size", "Ia", "3I0", "I_Work", "T_Work"});
    // Only the 46-byte reply survives. Its size of 41 leaves the words undecoded: Ia reads 250,
    // not 10.00.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0], (QStringList{"41", "250", "120", "300", "150"}));
}

TEST_F(KV24SQZLogPages, DestroyingAPageStoresItsHiddenColumns)
{
    TfrmKV24_SQZ_pgcLog* pgc = MakePages();
    pgc->frmLogLoadTable->KVActive();
    pgc->frmLogLoadTable->SetHideColsIndex({QStringLiteral("2")});
    // The key is read from the page and must be fetched while the page still exists.
    const QString key = pgc->frmLogLoadTable->HiddenColumnsKey();
    // The destructor does the storing; TearDown() later resets a pointer that is already empty.
    fPgc.reset();
    EXPECT_EQ(fInfo->GetMapStorageStrValue(key), "2");
}

} // namespace kv24sqz_logs_test
