// The event journal of KV610-VS5 and KV610-VS6 over the emulated relay: an event's values decoded by the
// structure its code names, a bit item's bits numbered from its last byte under VS5 and from its first
// under VS6.

#include "PatternAppointFixture.h"

#include "KV610/KV610Forms/Log/udmLogEventTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_LogEventTable.h"
#include "SQLite.h"
#include "TFDMemTable.h"
#include "uKV610VS6_Appointment.h"
#include "uKV610VS6_DevInfo.h"
#include "uKV610VS6_Info.h"
#include "uKV610VS6_ModBusMap.h"

#include <memory>

namespace {

class KV610VS5Events : public TPatternJournalFixture<TKV610VS6_ModBusMap, TKV610VS6_DevInfo, TKV610VS6_Info,
                                                     TKV610VS6_Appointment>
{
protected:
    // The VS6 database with event code 4 whose values are one two-byte bit item naming bits 0 and 8.
    void StartPage(const TKV610PatternModel& Model)
    {
        ASSERT_NO_FATAL_FAILURE(StartProgram(QStringLiteral("KV610_VS6.db"), 571));
        {
            TSQLiteConnection db;
            db.Open(fProg.filePath(QStringLiteral("DevMap/KV610/KV610_VS6.db")),
                    TSQLiteConnection::TOpenMode::ReadWrite);
            db.ExecScript(
                QStringLiteral("INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES "
                               "('lstEventCode', 4, 'Проба', 'Test', 'Проба'), ('lstLogEvent', 4, "
                               "'sLog_Word', 'sLog_Word', 'sLog_Word');"
                               "INSERT INTO TypeStructur (StrucrurName, Name, \"Offset\", Size, ValueType, "
                               "TypeName, Ru, En, Ua) VALUES "
                               "('sLog_Word', 'W', 0, 2, 'bit', 'binLogWord', 'W', 'W', 'W');"
                               "INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua) VALUES "
                               "('binLogWord', 0, '', 'Бит 0', 'Bit 0', 'Біт 0'), ('binLogWord', 8, '', 'Бит "
                               "8', 'Bit 8', 'Біт 8');"));
        }
        fMap = std::make_unique<TKV610VS6_ModBusMap>(Model);
        ASSERT_NO_FATAL_FAILURE(CreateRelay());
        ASSERT_NO_FATAL_FAILURE(ShowPage(Model));
        fEvents = fLog->findChild<TfrmKV610_LogEventTable*>();
        ASSERT_NE(fEvents, nullptr);
    }
    // One event of code 4 (22 bytes: time, code, the values before and after it) answered to the table.
    void AnswerEvent(const QByteArray& Before, const QByteArray& After)
    {
        QByteArray r(22, 0);
        r.replace(0, 8, QByteArray::fromHex("1A0C0F091E05002D"));
        r[9] = char(4);
        r.replace(10, 2, Before);
        r.replace(12, 2, After);
        TModbusFileRecordList list;
        list.Add(768, 0, std::uint16_t(r.size() / 2));
        QByteArray frame = QByteArray::fromHex("0114");
        frame += char(2 + r.size());
        frame += char(1 + r.size());
        frame += char(6);
        frame += r;
        frame += QByteArray(2, 0);
        ASSERT_TRUE(list.ReadReply(frame));
        TdmLogEventTable* dm = fEvents->dmLogEventTable;
        dm->OnReadFile(fInfo->Client, srNormalReply, list, dm);
    }
    // The detail rows of the event: caption, value before, value after.
    QStringList Details()
    {
        QStringList out;
        TFDMemTable* rows = fEvents->dmLogEventTable->cdsAdition;
        if (!rows->Active()) return out;
        for (rows->First(); !rows->Eof(); rows->Next())
            out << rows->FieldByName(QStringLiteral("Caption"))->AsString() + QLatin1Char('=') +
                       rows->FieldByName(QStringLiteral("Befor"))->AsString() + QLatin1Char('/') +
                       rows->FieldByName(QStringLiteral("After"))->AsString();
        return out;
    }

    TfrmKV610_LogEventTable* fEvents = nullptr;
};

// Before the event 01 00, after it 00 01.
TEST_F(KV610VS5Events, UnderVS5ATwoByteBitItemCountsItsBitsFromTheLastByte)
{
    ASSERT_NO_FATAL_FAILURE(StartPage(KV610Pattern::ModelVS5()));
    ASSERT_NO_FATAL_FAILURE(AnswerEvent(QByteArray::fromHex("0100"), QByteArray::fromHex("0001")));
    EXPECT_EQ(Details(), (QStringList{"Бит 0=0/1", "Бит 8=1/0"}));
}

TEST_F(KV610VS5Events, UnderVS6ATwoByteBitItemCountsItsBitsFromTheFirstByte)
{
    ASSERT_NO_FATAL_FAILURE(StartPage(KV610Pattern::ModelVS6()));
    ASSERT_NO_FATAL_FAILURE(AnswerEvent(QByteArray::fromHex("0100"), QByteArray::fromHex("0001")));
    EXPECT_EQ(Details(), (QStringList{"Бит 0=1/0", "Бит 8=0/1"}));
}

} // namespace
