// The KV610-GHT journals: the alarm record put in the order of its structure, the values in sign and
// magnitude, and the journal page over the emulated relay: its two journals and counts, the code texts
// with the stage's name, mode and acceleration, a record cut short left out, an empty journal.

#include "PatternAppointFixture.h"

#include "ComCtrls.h"
#include "KV610/KV610Forms/Log/udmKV610_LogAlarmTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_LogEventTable.h"
#include "ModbusFileRecord.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TStrings.h"
#include "TField.h"
#include "TKVRegLable.h"
#include "TMBClient.h"
#include "uAppErrorForm.h"
#include "uKV610GHT_Appointment.h"
#include "uKV610GHT_DevInfo.h"
#include "uKV610GHT_Info.h"
#include "uKV610GHT_ModBusMap.h"
#include "uKV610LNb_AlarmCalc.h"
#include "uKV610Pattern_Model.h"
#include "uMBStructurDataSet.h"
#include "ufrmKV610LNb_LogAlarmTable.h"
#include "ufrmKV610LNb_pgcLog.h"

#include <QProgressBar>
#include <memory>

namespace {

TEST(KV610GHTAlarmRecord, TheRecordIsPutInTheOrderOfItsStructure)
{
    QByteArray raw(100, 0);
    for (int i = 0; i < 100; ++i) raw[i] = char(i);
    QByteArray expected = QByteArray::fromHex("0102");
    expected += raw.left(1) + raw.mid(13, 8) + raw.mid(1, 12) + raw.mid(21);
    EXPECT_EQ(KV610LNbAlarm::RearrangeRecord(raw, 0x0102, 100, 13), expected);
    EXPECT_EQ(KV610LNbAlarm::RearrangeRecord(raw, 300, 100, 13).left(2), QByteArray::fromHex("012C"));
    EXPECT_TRUE(KV610LNbAlarm::RearrangeRecord(raw.left(10), 1, 100, 13).isEmpty());
}

TEST(KV610GHTAlarmRecord, SignAndMagnitudeValues)
{
    const struct
    {
        int Raw;
        const char* Text;
    } cases[] = {{8000, "-"}, {32768, "32768"}, {32769, "-1"}, {65535, "-32767"}, {100, "100"}, {0, "0"}};
    for (const auto& c : cases) {
        QByteArray b(2, 0);
        b[0] = char(c.Raw >> 8);
        b[1] = char(c.Raw & 0xFF);
        EXPECT_EQ(KV610LNbAlarm::F20UText(b), QString::fromLatin1(c.Text)) << c.Raw;
    }
    EXPECT_EQ(KV610LNbAlarm::F20UText(QByteArray(1, 0)), QStringLiteral("-"));
}

class KV610GHTJournals : public TPatternJournalFixture<TKV610GHT_ModBusMap, TKV610GHT_DevInfo, TKV610GHT_Info,
                                                       TKV610GHT_Appointment>
{
protected:
    void StartPage()
    {
        ASSERT_NO_FATAL_FAILURE(StartProgram(QStringLiteral("KV610_GHT.db"), 561));
        fMap = std::make_unique<TKV610GHT_ModBusMap>(KV610Pattern::ModelGHT());
        ASSERT_NO_FATAL_FAILURE(CreateRelay());
        ASSERT_NO_FATAL_FAILURE(ShowPage(KV610Pattern::ModelGHT()));
    }
    // An alarm record as the relay keeps it: code, group, mode and acceleration flags, If1, the date at 13.
    static QByteArray Record(int Code, int State, int Fast)
    {
        QByteArray r(100, 0);
        r[0] = char(Code);
        r[1] = char(1);
        r[2] = char(State);
        r[3] = char(Fast);
        r.replace(4, 2, QByteArray::fromHex("8001"));
        r.replace(13, 8, QByteArray::fromHex("1803050A141E01C8"));
        return r;
    }
    static QString Text(int Id) { return DB_KV610Forms->getLangValue(Id); }
};

TEST_F(KV610GHTJournals, TheTabHoldsTheAlarmAndEventJournalsWithTheirCounts)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    EXPECT_EQ(fLog->tsLogAlarmTable->Caption(), QStringLiteral("Журнал аварий"));
    EXPECT_EQ(fLog->tsLogEventTable->Caption(), QStringLiteral("Журнал событий"));
    EXPECT_FALSE(fLog->tsComGoose->TabVisible());
    EXPECT_EQ(fLog->findChild<TTabSheet*>(QStringLiteral("tsLogAI")), nullptr);
    fAlarms->KVUpdate();
    auto* events = fLog->findChild<TfrmKV610_LogEventTable*>();
    ASSERT_NE(events, nullptr);
    events->KVUpdate();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(fAlarms->lblCount->Caption(), QStringLiteral("3"));
    EXPECT_EQ(events->lblCount->Caption(), QStringLiteral("2"));
}

// The code's text takes the stage's user name, then 1281 or 1282 by the mode field the code names, then
// 686 when its acceleration field is set; a record cut short is reported and left out.
TEST_F(KV610GHTJournals, TheCodeTextsFollowTheFieldsTheCodeNames)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    QList<std::uint32_t> reads;
    fInfo->Client->OnRead = [&](TMBClient*, TServerReply, std::uint8_t, std::uint32_t Start, const TBytes&,
                                TLetterOwner) { reads << Start; };
    fAlarms->btnGet->Click();
    ASSERT_TRUE(Idle());
    // The stages' names (not the inputs' and relays') and the count.
    EXPECT_TRUE(reads.contains(2784) && reads.contains(1296) && !reads.contains(2048)) << reads.size();
    ASSERT_NO_FATAL_FAILURE(Answer({Record(1, 1, 1), Record(2, 0, 0)}));
    ASSERT_NO_FATAL_FAILURE(Answer({Record(1, 0, 0), QByteArray(10, 1)}));
    ASSERT_EQ(fAlarms->dmLogAlarmTable()->mbCDS->RecordCount(), 3);
    const QString stage = QStringLiteral("ДЗ/МТЗ 1 (Ввод 1)");
    EXPECT_EQ(Cell(0, "Code"), stage + Text(1281) + Text(686));
    EXPECT_EQ(Cell(1, "Code"), QStringLiteral("ТО 1"));
    EXPECT_EQ(Cell(2, "Code"), stage + Text(1282));
    EXPECT_EQ(Cell(0, "ItemNumber"), QStringLiteral("1"));
    EXPECT_EQ(Cell(2, "ItemNumber"), QStringLiteral("3"));
    EXPECT_EQ(Cell(0, "DateTime"), QStringLiteral("05.03.2024 10:20:30 456"));
    EXPECT_EQ(Cell(0, "Analog_If1"), QStringLiteral("-1"));
    ASSERT_NE(frmAppError(), nullptr);
    EXPECT_TRUE(frmAppError()->mm->Lines()->Text().contains(Text(100) + QStringLiteral(" record too short")));
}

// Printouts and exports head the table with the texts 94-99 and the device's values; a cell button of
// the grid does nothing.
TEST_F(KV610GHTJournals, TheExportHeaderNamesTheDevice)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    TStringList lines;
    fAlarms->OnNeedHeders(&lines);
    ASSERT_EQ(lines.Count(), 6);
    EXPECT_TRUE(lines.Get(0).startsWith(Text(94) + QStringLiteral(" : ")));
    EXPECT_EQ(lines.Get(1), Text(95) + QStringLiteral(" : KV610-GHT"));
    EXPECT_EQ(lines.Get(2), Text(96) + QStringLiteral(" : ") + fInfo->Spec());
    EXPECT_EQ(lines.Get(3), Text(97) + QStringLiteral(" : ") + fInfo->Serial());
    EXPECT_EQ(lines.Get(4), Text(98) + QStringLiteral(" : ") + fInfo->SubStation());
    EXPECT_EQ(lines.Get(5), Text(99) + QStringLiteral(" : ") + fInfo->Fider());
    int beeps = 0;
    TfrmKV610LNb_LogAlarmTable::SetBeepHook([&] { ++beeps; });
    fAlarms->grdButtonClick(2, 1);
    TfrmKV610LNb_LogAlarmTable::SetBeepHook({});
    EXPECT_EQ(beeps, 0);
}

TEST_F(KV610GHTJournals, AnEmptyJournalStopsTheBarAtOnceAndRequestsNoRecords)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    fInfo->GetDevDBCon()->ExecSQL(QStringLiteral("UPDATE RegData SET EmulData = X'0000' WHERE RegName = 'Log_Alarm_Count'"));
    fAlarms->btnGet->Click();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(fAlarms->dmLogAlarmTable()->mbCDS->RecordCount(), 0);
    EXPECT_FALSE(fAlarms->findChild<QProgressBar*>()->isVisible());
    EXPECT_TRUE(fAlarms->btnGet->Enabled());
}

// A model with an odd record length and no fast list: a record arrives as whole registers and keeps its
// code text without an acceleration text or an error for the missing list.
TEST_F(KV610GHTJournals, AnOddRecordLengthAndNoFastListKeepTheRecords)
{
    static const TKV610PatternModel model = [] {
        TKV610PatternModel m = KV610Pattern::ModelGHT();
        m.Log.AlarmRecordBytes = 99;
        m.Log.AlarmFastList.clear();
        return m;
    }();
    ASSERT_NO_FATAL_FAILURE(StartProgram(QStringLiteral("KV610_GHT.db"), 561));
    fMap = std::make_unique<TKV610GHT_ModBusMap>(KV610Pattern::ModelGHT());
    ASSERT_NO_FATAL_FAILURE(CreateRelay());
    ASSERT_NO_FATAL_FAILURE(ShowPage(model));
    fAlarms->btnGet->Click();
    ASSERT_TRUE(Idle());
    ASSERT_NO_FATAL_FAILURE(Answer({Record(1, 1, 1), Record(2, 0, 0)}));
    ASSERT_NO_FATAL_FAILURE(Answer({Record(1, 0, 0)}));
    ASSERT_EQ(fAlarms->dmLogAlarmTable()->mbCDS->RecordCount(), 3);
    EXPECT_EQ(Cell(0, "Code"), QStringLiteral("ДЗ/МТЗ 1 (Ввод 1)") + Text(1281));
    EXPECT_EQ(Cell(0, "DateTime"), QStringLiteral("05.03.2024 10:20:30 456"));
    const QString errors = frmAppError() ? frmAppError()->mm->Lines()->Text() : QString();
    EXPECT_FALSE(errors.contains(QStringLiteral("not assigned"))) << errors.toStdString();
    EXPECT_FALSE(errors.contains(QStringLiteral("record too"))) << errors.toStdString();
}

} // namespace
