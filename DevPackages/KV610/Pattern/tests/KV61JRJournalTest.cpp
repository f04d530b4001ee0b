// The KV61-JR journal page over the emulated relay: its two journals and counts, the code texts with the
// stage's name, mode and acceleration from the fields the code names, the fault distance beyond its
// range, the line values computed from the recorded phasors, a record cut short left out with the
// model's error line; the export header in the model's words, the cell button's beep, the columns put
// first by a list, a read that waits for a pending request, the event tree width kept.

#include "PatternAppointFixture.h"

#include "ComCtrls.h"
#include "KV610/KV610Forms/Log/udmKV610_LogAlarmTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_LogEventTable.h"
#include "ModbusFileRecord.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TField.h"
#include "TFDConnection.h"
#include "TKVRegLable.h"
#include "TMBClient.h"
#include "TStrings.h"
#include "uAppErrorForm.h"
#include "uKV610Pattern_Model.h"
#include "uKV61JR_Appointment.h"
#include "uKV61JR_DevInfo.h"
#include "uKV61JR_Info.h"
#include "uKV61JR_ModBusMap.h"
#include "uKVLib.h"
#include "uMBLetters.h"
#include "uMBStructurDataSet.h"
#include "MBRegTypeItems.h"
#include "ufrmKV610LNb_LogAlarmTable.h"
#include "ufrmKV610LNb_pgcLog.h"

#include <QDateTime>
#include <QHeaderView>
#include <QTableView>
#include <memory>

namespace {

class KV61JRJournals : public TPatternJournalFixture<TKV61JR_ModBusMap, TKV61JR_DevInfo, TKV61JR_Info,
                                                     TKV610JR_Appointment>
{
protected:
    void StartPage()
    {
        ASSERT_NO_FATAL_FAILURE(StartProgram(QStringLiteral("KV61_JR.db"), 562));
        fMap = std::make_unique<TKV61JR_ModBusMap>(KV610Pattern::ModelJR());
        ASSERT_NO_FATAL_FAILURE(CreateRelay());
        fInfo->GetDevDBCon()->ExecSQL(
            QStringLiteral("UPDATE RegData SET EmulData = ? WHERE RegName = 'UseNameAlg_OZ1'"),
            {QByteArray("Line 1          ")});
        ASSERT_NO_FATAL_FAILURE(ShowPage(KV610Pattern::ModelJR()));
    }
    // An alarm record as the relay keeps it, built from the line as the page lays it out (number, code,
    // date, group, mode, acceleration, distance, the phasors from 16).
    static QByteArray Record(int Code, int State, int Fast, const QByteArray& Lkz = QByteArray::fromHex("000A"))
    {
        QByteArray line(102, 0);
        line[2] = char(Code);
        line.replace(3, 8, QByteArray::fromHex("1803050A141E01C8"));
        line[11] = char(1);
        line[12] = char(State);
        line[13] = char(Fast);
        line.replace(14, 2, Lkz);
        // Ua 57.70 at 0, Ub 57.70 at 240, Ia 1.00 at 0, Ib 1.00 at 240 (angles in tenths of a degree).
        line.replace(16, 2, QByteArray::fromHex("168A"));
        line.replace(20, 4, QByteArray::fromHex("168A0960"));
        line.replace(28, 2, QByteArray::fromHex("0064"));
        line.replace(32, 4, QByteArray::fromHex("00640960"));
        QByteArray raw(100, 0);
        raw[0] = line[2];
        raw.replace(13, 8, line.mid(3, 8));
        raw.replace(1, 12, line.mid(11, 12));
        raw.replace(21, 79, line.mid(23, 79));
        return raw;
    }
};

TEST_F(KV61JRJournals, TheTabHoldsTheAlarmAndEventJournalsWithTheirCounts)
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

// Code 1 names the fields "State" and "Fast", code 2 none; the distance FF FE is beyond its range; the
// line values come from the phasors; a record cut short is reported with the model's line and left out.
TEST_F(KV61JRJournals, TheRowsTakeTheirTextsFromTheFieldsTheCodeNamesAndTheComputedValues)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    QList<std::uint32_t> reads;
    fInfo->Client->OnRead = [&](TMBClient*, TServerReply, std::uint8_t, std::uint32_t Start, const TBytes&,
                                TLetterOwner) { reads << Start; };
    fAlarms->btnGet->Click();
    ASSERT_TRUE(Idle());
    fInfo->Client->OnRead = nullptr;
    EXPECT_TRUE(reads.contains(1296)) << reads.size();
    ASSERT_NO_FATAL_FAILURE(Answer({Record(1, 1, 1), Record(2, 1, 1, QByteArray::fromHex("FFFE"))}));
    ASSERT_NO_FATAL_FAILURE(Answer({Record(1, 0, 0, QByteArray::fromHex("FEFF")), QByteArray(10, 1)}));
    ASSERT_EQ(fAlarms->dmLogAlarmTable()->mbCDS->RecordCount(), 3);
    const struct
    {
        int Row;
        const char* Field;
        const char* Text;
    } cases[] = {
        {0, "Code", "ОЗ 1 (Line 1), в реж. МТЗ, с ускр."},
        {1, "Code", "ЗНЗ 1"},
        {2, "Code", "ОЗ 1 (Line 1), в реж. ДЗ"},
        {0, "ItemNumber", "1"},
        {2, "ItemNumber", "3"},
        {0, "DateTime", "05.03.2024 10:20:30 456"},
        {0, "Analog_Lkz", "1.0"},
        {1, "Analog_Lkz", "L > макс."},
        {0, "Analog_Ia_Value", "1.00"},
        {0, "Analog_Ib_Angle", "240.0"},
        {0, "Analog_Iab_Value", "1.73"},
        {0, "Analog_Iab_Angle", "30"},
        {0, "Analog_Zab_Value", "57.70"},
        {0, "Analog_Zab_Angle", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cell(c.Row, c.Field), QString::fromUtf8(c.Text)) << c.Row << " " << c.Field;
    EXPECT_NE(Cell(2, "Analog_Lkz"), QStringLiteral("L > макс."));
    ASSERT_NE(frmAppError(), nullptr);
    EXPECT_TRUE(frmAppError()->mm->Lines()->Text().contains(
        QStringLiteral("Error in: ufrmKV61JR_LogAlarmTable.TfrmLogAlarmTable.OnBeforAddRecord, record too short")))
        << qPrintable(frmAppError()->mm->Lines()->Text());
}

// The export header in the model's own words with the device's values; a cell button of the grid
// sounds the beep.
TEST_F(KV61JRJournals, TheExportHeaderIsWordedByTheModelAndTheCellButtonBeeps)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    fInfo->DBLetter->ReadRegsByName({QStringLiteral("INFO_COD"), QStringLiteral("INFO_SN"),
                                     QStringLiteral("SET_STATION"), QStringLiteral("SET_LINK")});
    ASSERT_TRUE(Idle());
    TStringList lines;
    fAlarms->OnNeedHeders(&lines);
    ASSERT_EQ(lines.Count(), 6);
    EXPECT_TRUE(QDateTime::fromString(lines.Get(0), QStringLiteral("'Дата создания : 'hh:mm:ss dd.MM.yyyy")).isValid())
        << qPrintable(lines.Get(0));
    EXPECT_EQ(lines.Get(1), QStringLiteral("Имя устройства : KV61-JR"));
    EXPECT_EQ(lines.Get(2), QStringLiteral("Спецификация : ") + fInfo->Spec());
    EXPECT_EQ(lines.Get(3), QStringLiteral("Серийный № : ") + fInfo->Serial());
    EXPECT_EQ(lines.Get(4), QStringLiteral("Подстанция : ") + fInfo->SubStation());
    EXPECT_EQ(lines.Get(5), QStringLiteral("Фидер : Фидер 12"));
    EXPECT_FALSE(fInfo->Spec().isEmpty());
    int beeps = 0;
    TfrmKV610LNb_LogAlarmTable::SetBeepHook([&] { ++beeps; });
    fAlarms->grdButtonClick(2, 1);
    TfrmKV610LNb_LogAlarmTable::SetBeepHook({});
    EXPECT_EQ(beeps, 1);
}

// The list's fields come first in its order, an unknown name skipped, and stay so after a read.
TEST_F(KV61JRJournals, SortByListPutsTheListedColumnsFirst)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    const std::vector<TMBFieldInfo>& fields = fAlarms->dmLogAlarmTable()->mbCDS->FieldInfoAr();
    const auto place = [&](const char* Name) {
        for (int i = 0; i < int(fields.size()); ++i)
            if (fields[std::size_t(i)].FieldName == QLatin1String(Name))
                return fAlarms->grd->horizontalHeader()->visualIndex(i);
        return -1;
    };
    ASSERT_GT(place("Analog_Lkz"), 2);
    TMBRegTypeList list;
    TStringList items;
    for (const char* line : {"1=Analog_Lkz", "2=NoSuchField", "3=DateTime", "4=Code"})
        items.Add(QString::fromLatin1(line));
    list.SetDictionary(items);
    fAlarms->SortByList(list);
    EXPECT_EQ(place("Analog_Lkz"), 0);
    EXPECT_EQ(place("DateTime"), 1);
    EXPECT_EQ(place("Code"), 2);
    fAlarms->btnGet->Click();
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(SpinUntil([&] { return fAlarms->btnGet->Enabled(); }));
    EXPECT_EQ(place("Analog_Lkz"), 0);
    EXPECT_EQ(place("Code"), 2);
}

// "Прочитать" while the client waits for another answer asks nothing until the line is free, then reads.
TEST_F(KV61JRJournals, NothingIsReadWhileTheClientHasARequestPending)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    ASSERT_TRUE(Idle());
    QList<std::uint32_t> reads;
    fInfo->Client->OnRead = [&](TMBClient*, TServerReply, std::uint8_t, std::uint32_t Start, const TBytes&,
                                TLetterOwner) { reads << Start; };
    fInfo->DBLetter->ReadRegsByName({QStringLiteral("INFO_COD")});
    ASSERT_EQ(fInfo->Client->CountPendingTransactions(), 1);
    fAlarms->btnGet->Click();
    EXPECT_EQ(fInfo->Client->CountPendingTransactions(), 1);
    EXPECT_TRUE(fAlarms->ReadAsked());
    EXPECT_FALSE(fAlarms->btnGet->Enabled());
    fAlarms->KVUpdate();
    EXPECT_EQ(fInfo->Client->CountPendingTransactions(), 1);
    ASSERT_TRUE(SpinUntil([&] { return !fAlarms->ReadAsked() && Idle() && fAlarms->btnGet->Enabled(); }));
    fInfo->Client->OnRead = nullptr;
    ASSERT_GE(reads.size(), 2);
    EXPECT_NE(reads.first(), 1296u);
    EXPECT_TRUE(reads.mid(1).contains(1296)) << reads.size();
}

// The event tree's panel width the page keeps: 150 until another is stored, saved when the page goes.
TEST_F(KV61JRJournals, TheEventTreeWidthIsKeptAt150)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    const QString key = fLog->Name() + QStringLiteral("\\frmLogIvent.pnlTree.Width");
    EXPECT_EQ(fLog->property("frmLogIvent.pnlTree.Width").toInt(), 150);
    fLog.reset();
    EXPECT_EQ(KVLib->StorageIntValueDef(key, -1), 150);
    KVLib->SetStorageIntValue(key, 170);
    ASSERT_NO_FATAL_FAILURE(ShowPage(KV610Pattern::ModelJR()));
    fLog->KVActive();
    EXPECT_EQ(fLog->property("frmLogIvent.pnlTree.Width").toInt(), 170);
}

} // namespace
