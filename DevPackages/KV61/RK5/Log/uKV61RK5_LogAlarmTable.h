#pragma once

// The KV61-RK5 alarm and event logs. The relay hands out one record a request through its log
// functions (0x20 alarms, 0x18 events); the reader asks the count, then each record after the reply to
// the one before, and the page decodes every record into a row of the framework's log table: the alarm
// record's currents and voltages scaled by the ratios it carries, the event record's code named by the
// register it changed and its new value decoded by that register's type. The KV61-VS5 carries the same
// logs with its own record size.

#include "KV61/KV61Forms/Log/Alarm/udmKV61_LogAlarmTable.h"
#include "KV61/KV61Forms/Log/Alarm/ufrmKV61_LogAlarmTable.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

class TKV61RK5_Info;
class TMBReg;
struct TRegValue;

// The records as the relay sends them; words high byte first.
#pragma pack(push, 1)
struct TKV61_RK5_LogAlarmRec
{
    std::uint8_t Size; // 68 when complete
    std::uint8_t ID[2];
    std::uint8_t DateTime[7]; // year - 2000, month, day, hour, minute, second, hundredths
    std::uint8_t Code;
    std::uint8_t DIValues[2];
    std::uint8_t KLValues[2];
    std::uint8_t w_Ia[2], w_Ib[2], w_Ic[2], w_I0_mc[2], w_I0_ec[2], w_I2[2];
    std::uint8_t w_Uab[2], w_Ubc[2], w_Uca[2], w_U0[2], w_U2[2], w_Ua[2], w_Ub[2], w_Uc[2];
    std::uint8_t w_IaUbc[2], w_IbUca[2], w_IcUab[2], w_I0_mcU0[2], w_I0_ecU0[2];
    std::uint8_t w_Ktt[2], w_Ktt0[2], w_Ktn[2];
    std::uint8_t w_Iwork[2], w_Twork[2], w_TReal[2];
    std::uint8_t w_Mode; // bits 0-3 characteristic, bit 4 measurement mode, bits 5-7 damage in C, B, A
    std::uint8_t w_Fault_Distance[2];
};
struct TKV61_RK5_LogEventRec
{
    std::uint8_t Size; // 16
    std::uint8_t ID[2];
    std::uint8_t DateTime[7];
    std::uint8_t Code[2]; // a register address (80-1295) or an event code
    std::uint8_t NewValue[2];
    std::uint8_t EventSrc[2];
};
#pragma pack(pop)
static_assert(sizeof(TKV61_RK5_LogAlarmRec) == 68);
static_assert(sizeof(TKV61_RK5_LogEventRec) == 16);

// The reader: the family's log module asking one record a request, with the model's address map rules.
class TdmRK5_BaseLogAlarmTable : public TdmKV61_LogAlarmTable
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdmRK5_BaseLogAlarmTable(QObject* AOwner = nullptr);

    // Called when the reader's register group has read all its registers.
    std::function<void(QObject* Sender)> OnReadCustomData;
    void SetRec_Size(int Value) { fRec_Size = Value; }
    // The reader's register Name, nullptr when its group has none.
    TMBReg* Reg(const QString& Name) const;

    void Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon) override;
    using TdmKV61_LogAlarmTable::Init;
};

// The alarm log: 68-byte records by 0x20; its group holds the zero-sequence voltage ratio.
class TdmRK5_LogAlarmTable : public TdmRK5_BaseLogAlarmTable
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdmRK5_LogAlarmTable(QObject* AOwner = nullptr);
    int GetFunctionCode() override { return 0x20; }
    void Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon) override;
    using TdmKV61_LogAlarmTable::Init;
};

// The event log: 16-byte records by 0x18.
class TdmRK5_LogEventTable : public TdmRK5_BaseLogAlarmTable
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdmRK5_LogEventTable(QObject* AOwner = nullptr);
    int GetFunctionCode() override { return 0x18; }
};

// The model's log page: the family's log view with its columns kept under "<page>\HiddenColumns".
class TfrmKV_RK5_LogAlarmTable : public TfrmKV61_LogAlarmTable
{
    Q_OBJECT
public:
    explicit TfrmKV_RK5_LogAlarmTable(QObject* AOwner = nullptr);
    TdmRK5_BaseLogAlarmTable* dmLogAlarmTable() const;
};

// The reading: the count, the page's preparation, then the records one by one.
class TfrmRK5_Ext_LogAlarmTable : public TfrmKV_RK5_LogAlarmTable
{
    Q_OBJECT
public:
    // Message that reads the records once the preparation is done.
    static constexpr int cReadRecordsMessage = 5024;
    // The relay's request carries the record number in one byte.
    static constexpr int cMaxRecords = 255;

    TfrmRK5_Ext_LogAlarmTable(QObject* AOwner, const TdmKV61_LogAlarmTableClass& AdmLogClass);
    ~TfrmRK5_Ext_LogAlarmTable() override;

    virtual void Init(TKV61RK5_Info* Info);
    // Decodes one item of a record; Done false leaves it to the table.
    virtual TRegValue OnLogDataToValue(TMBRegTypeStructure* Item, const TBytes& Data, const TBytes& Rec,
                                       bool& Done);
    virtual void PrepareLogAlarmData() {}

    // The count: at once in emulation (0 of 0), else asked unless a reading runs.
    void ReadCount();
    // The packed pair of a count reply: records in the low 16 bits, capacity in the high 16.
    void ChangeTotalCount(int Counts);
    // Starts the record requests for the counted records.
    void ReadLogAlarmData();
    // One record reply: every record the frame carries becomes a row.
    void AddRecords(const TBytes& Frame);
    // What the count line shows.
    QString CountCaption() const;
    bool IsBusy() const { return fIsBusy; }
    int DataIdx() const { return fDataIdx; }
    int Code7() const { return fCode7; }
    bool ThreePhaseSpec() const { return fThreePhaseSpec; }
    TKV61RK5_Info* InfoRK5() const { return fInfoRK5; }
    void KVUpdate() override;

protected:
    void FirstActive() override;
    void btnGetClick() override;
    bool event(QEvent* Event) override;
    // The count's caption for records and capacity, from the model's texts of CountForm().
    QString CountText(int Real, int Max) const;
    virtual QString CountForm() const { return QStringLiteral("TfrmLogAlarmTableRK5"); }
    void ShowCountText(const QString& Text);
    // The reading stopped (a failed or lost reply, a cleared queue): the page is free again.
    void ReadStopped();
    void EndRead();
    void AddRecord(TBytes Rec, bool Valid);

    bool fReadDataAfterCount = false;
    bool fPrepareDataAfterCount = false;
    bool fIsBusy = false;
    int fDataIdx = 0;
    int fToRead = 0; // records asked in this reading
    QString fLimitText;
    QString fCountText;
    int fCode7 = 0;
    bool fThreePhaseSpec = false;

private:
    QPointer<TKV61RK5_Info> fInfoRK5;
};

class TfrmRK5_LogAlarmTable : public TfrmRK5_Ext_LogAlarmTable
{
    Q_OBJECT
public:
    explicit TfrmRK5_LogAlarmTable(QObject* AOwner = nullptr);
    QString GetStructurName() override { return QStringLiteral("sAlarmLog"); }
    void Init(TKV61RK5_Info* Info) override;
    void Handle_LogAlarmRec(TBytes& Rec) override;
    TRegValue OnLogDataToValue(TMBRegTypeStructure* Item, const TBytes& Data, const TBytes& Rec,
                               bool& Done) override;
    void PrepareLogAlarmData() override;
    TMBReg* Ktn0_Reg() const { return fKtn0_Reg; }

private:
    QString AlarmValue(const QString& Name, const TBytes& Rec);
    TMBReg* fKtn0_Reg = nullptr;
};

class TfrmRK5_LogEventTable : public TfrmRK5_Ext_LogAlarmTable
{
    Q_OBJECT
public:
    explicit TfrmRK5_LogEventTable(QObject* AOwner = nullptr);
    QString GetStructurName() override { return QStringLiteral("sEventLog"); }
    void Init(TKV61RK5_Info* Info) override;
    TRegValue OnLogDataToValue(TMBRegTypeStructure* Item, const TBytes& Data, const TBytes& Rec,
                               bool& Done) override;
    void PrepareLogAlarmData() override;
    // The address map's hook: angles above 180 as negative, empty run values, code 8 as bits.
    static void OnAssignResult(const KV61::TEventAssignRec& Rec, QString& Res);
};
