// The KV610-GYD alarm journal over the emulated relay: the 55-byte record read four a request as 28
// registers and put in the order of its 58-byte row, the code with its stage's user name, the values in
// sign and magnitude, a record cut short left out, and an empty journal.

#include "PatternAppointFixture.h"

#include "KV610/KV610Forms/Log/udmKV610_LogAlarmTable.h"
#include "ModbusFileRecord.h"
#include "StdCtrls.h"
#include "TKVRegLable.h"
#include "uAppErrorForm.h"
#include "uKV610GYD_Appointment.h"
#include "uKV610GYD_DevInfo.h"
#include "uKV610GYD_Info.h"
#include "uKV610GYD_ModBusMap.h"
#include "uKV610LNb_AlarmCalc.h"
#include "uKV610Pattern_Model.h"

#include <QProgressBar>

// Named: the test sources are compiled together.
namespace kv610_gyd_journal {

constexpr int cGYDLibID = 582;

class KV610GYDJournal
    : public TPatternJournalFixture<TKV610GYD_ModBusMap, TKV610GYD_DevInfo, TKV610GYD_Info, TKV610GYD_Appointment>
{
protected:
    void StartPage()
    {
        ASSERT_NO_FATAL_FAILURE(StartProgram(QStringLiteral("KV610_GYD.db"), cGYDLibID));
        fMap = std::make_unique<TKV610GYD_ModBusMap>(KV610Pattern::ModelGYD());
        ASSERT_NO_FATAL_FAILURE(CreateRelay());
        ASSERT_NO_FATAL_FAILURE(ShowPage(KV610Pattern::ModelGYD()));
    }
    // A record as it arrives: 55 bytes and the pad byte; the code, the value at 1 (high byte first), the
    // date at 13.
    static QByteArray Record(int Code, int Value)
    {
        QByteArray r(56, 0);
        r[0] = char(Code);
        r[1] = char(Value >> 8);
        r[2] = char(Value & 0xFF);
        r.replace(13, 8, QByteArray::fromHex("1803050A141E01C8"));
        return r;
    }
};

TEST(KV610GYDAlarmRecord, TheRecordArrivesAsWholeRegistersAndIsPutInTheOrderOfItsRow)
{
    // Nine records: requests of 4, 4 and 1.
    EXPECT_EQ(FileRecordsPerRequest(55), 4);
    EXPECT_EQ(KV610LNbAlarm::RecordArrivalBytes(55), 56);
    QByteArray raw(56, 0);
    for (int i = 0; i < 56; ++i) raw[i] = char(i);
    const QByteArray row = KV610LNbAlarm::RearrangeRecord(raw, 0x0102, 55, 13);
    ASSERT_EQ(row.size(), 58);
    EXPECT_EQ(row, QByteArray::fromHex("0102") + raw.left(1) + raw.mid(13, 8) + raw.mid(1, 12) + raw.mid(21));
    EXPECT_TRUE(KV610LNbAlarm::RearrangeRecord(raw.left(55), 1, 55, 13).isEmpty());
}

// The code's text with its stage's user name (none for a blank name, no state text); the value in sign and
// magnitude; a record of 10 bytes reported and left out.
TEST_F(KV610GYDJournal, TheRecordsAreDecodedWithTheStagesNameAndSignedValues)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    fAlarms->btnGet->Click();
    ASSERT_TRUE(Idle());
    ASSERT_NO_FATAL_FAILURE(Answer({Record(2, 8000), Record(1, 32768), Record(2, 32769), Record(1, 65535)}));
    ASSERT_NO_FATAL_FAILURE(Answer({QByteArray(10, 1)}));
    TMBStructurDataSet* cds = fAlarms->dmLogAlarmTable()->mbCDS;
    ASSERT_EQ(cds->RecordCount(), 4);
    EXPECT_EQ(Cell(0, "ItemNumber"), QStringLiteral("1"));
    EXPECT_EQ(Cell(0, "Code"), QStringLiteral("Срабатывание МТЗП1 (МТЗ линии)"));
    EXPECT_EQ(Cell(1, "Code"), QStringLiteral("Срабатывание ЗМН"));
    EXPECT_EQ(Cell(0, "DateTime"), QStringLiteral("05.03.2024 10:20:30 456"));
    const char* values[] = {"-", "32768", "-1", "-32767"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Cell(i, "Value"), QLatin1String(values[i])) << i;
    EXPECT_EQ(cds->DataSize(), 55);
    ASSERT_NE(frmAppError(), nullptr);
    const QString errors = frmAppError()->mm->Lines()->Text();
    EXPECT_TRUE(errors.contains(DB_KV610Forms->getLangValue(100) + QStringLiteral(" record too short")))
        << errors.toStdString();
    EXPECT_FALSE(errors.contains(QStringLiteral("not assigned"))) << errors.toStdString();
}

TEST_F(KV610GYDJournal, AnEmptyJournalStopsTheBarAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(StartPage());
    SetEmul(QStringLiteral("Log_Alarm_Count"), "0000");
    fAlarms->btnGet->Click();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(fAlarms->lblCount->Caption(), QStringLiteral("0"));
    EXPECT_EQ(fAlarms->dmLogAlarmTable()->mbCDS->RecordCount(), 0);
    EXPECT_FALSE(fAlarms->findChild<QProgressBar*>()->isVisible());
    EXPECT_TRUE(fAlarms->btnGet->Enabled());
}

} // namespace kv610_gyd_journal
