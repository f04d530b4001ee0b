#pragma once

// The KV61-VS5 alarm and event logs: the KV61-RK5 log pages and readers with this model's data. The alarm
// record is 70 bytes (both transformer sides' currents, the differential and zero-sequence currents with
// their angles, the ratios the record carries); the event log is the RK5 one. Both count captions read the
// model's texts of "TfrmLogAlarmTableVS5".

#include "uKV61RK5_LogAlarmTable.h"
#include "uKV61RK5_pgcLog.h"

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "uKV61RK5_Info.h"

#include <cstdint>

namespace KV61VS5 {

// The alarm record as the relay sends it; words high byte first.
#pragma pack(push, 1)
struct TKV61_VS5_LogAlarmRec
{
    std::uint8_t Size; // 70 when complete
    std::uint8_t ID[2];
    std::uint8_t DateTime[7]; // year - 2000, month, day, hour, minute, second, hundredths
    std::uint8_t Code;
    std::uint8_t DIValues[2];
    std::uint8_t KLValues[2];
    std::uint8_t w_Iavn[2], w_Ibvn[2], w_Icvn[2], w_Iann[2], w_Ibnn[2], w_Icnn[2];
    std::uint8_t w_Ida[2], w_Idb[2], w_Idc[2], w_I0_m[2], w_I0_c[2], w_I2vn[2], w_I2nn[2], w_U0[2];
    std::uint8_t w_I0_mcU0[2], w_I0_ecU0[2];
    std::uint8_t w_Ktt_vn[2], w_Ktt_nn[2], w_Ktt0[2], w_Ktn[2], w_Kt[2], w_K[2];
    std::uint8_t w_Iwork[2], w_Twork[2], w_TReal[2], w_Ido[2], w_I_togr[2];
    std::uint8_t w_ModeChar; // bits 0-3: the characteristic of the stage that operated
};
#pragma pack(pop)
static_assert(sizeof(TKV61_VS5_LogAlarmRec) == 70);

// The alarm reader: 70-byte records by 0x20, nothing read before them.
class TdmVS5_LogAlarmTable : public TdmRK5_BaseLogAlarmTable
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdmVS5_LogAlarmTable(QObject* AOwner = nullptr);
    int GetFunctionCode() override { return 0x20; }
};

class TfrmVS5_LogAlarmTable : public TfrmRK5_Ext_LogAlarmTable
{
    Q_OBJECT
public:
    explicit TfrmVS5_LogAlarmTable(QObject* AOwner = nullptr);
    QString GetStructurName() override { return QStringLiteral("sAlarmLog"); }
    void Init(TKV61RK5_Info* Info) override;
    // A short record's measured values read as "no value" (all ones) from the first current on.
    void Handle_LogAlarmRec(TBytes& Rec) override;
    TRegValue OnLogDataToValue(TMBRegTypeStructure* Item, const TBytes& Data, const TBytes& Rec,
                               bool& Done) override;
    void PrepareLogAlarmData() override;
    // The text of item Name of a whole record; null for an item the table decodes by its type.
    QString AlarmValue(const QString& Name, const TBytes& Rec);

protected:
    QString CountForm() const override { return QStringLiteral("TfrmLogAlarmTableVS5"); }
};

class TfrmVS5_LogEventTable : public TfrmRK5_LogEventTable
{
    Q_OBJECT
public:
    explicit TfrmVS5_LogEventTable(QObject* AOwner = nullptr);

protected:
    QString CountForm() const override { return QStringLiteral("TfrmLogAlarmTableVS5"); }
};

// The log tab of the KV61-VS5 window.
class TfrmpgcLogVS5 : public TfrmpgcLogRK5
{
    Q_OBJECT
public:
    explicit TfrmpgcLogVS5(QObject* AOwner = nullptr);

protected:
    TfrmRK5_Ext_LogAlarmTable* CreateAlarmPage() override;
    TfrmRK5_Ext_LogAlarmTable* CreateEventPage() override;
    QString CaptionForm() const override { return QStringLiteral("TfrmpgcLogVS5"); }
};

} // namespace KV61VS5
