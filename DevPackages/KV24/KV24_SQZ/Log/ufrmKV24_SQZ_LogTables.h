#pragma once

// The KV24-SQZ log pages: the alarm log and the load log in the family's log view. The relay sends the
// measured values of a record raw, with the multipliers and divisors it used; the pages turn them into
// currents, voltages and times, since the register types cannot combine two fields of a record.

#include "KV61/KV61Forms/Log/Alarm/ufrmKV61_LogAlarmTable.h"

#include <QString>

class TKV61Common_Info;

namespace KV24 {

enum class TLogKind { Alarm, Load };

// The text of a measured value of a log record, or false when Member is not one the log decodes (the
// register type formats it then). A zero divisor gives "<Error>". Spec3: the device's type code begins
// with "3", and 3I0 takes the phase-current multiplier instead of the zero-sequence one.
bool DecodeLogMeasuredValue(TLogKind Kind, const QString& Member, const TBytes& Record, bool Spec3,
                            QString& Text);

} // namespace KV24

// A KV24-SQZ log page: both logs read one record a request and decode their measured values by the
// relay's type code; they differ only in the data their layout gives.
class TfrmKV24_SQZ_LogTable : public TfrmKV61_Ext_LogAlarmTable
{
    Q_OBJECT
public:
    struct TLayout
    {
        QString StructurName;
        QString BinDataSectionKey;
        int RecSize = 0;
        // Bytes of a stored reply besides its one record.
        int ReplyOverhead = 0;
    };
    TfrmKV24_SQZ_LogTable(QObject* AOwner, const TdmKV61_LogAlarmTableClass& AdmLogClass, TLayout Layout);
    ~TfrmKV24_SQZ_LogTable() override;

    void Init(TKV61Common_Info* Info);
    bool Spec3() const { return fSpec3; }

    QString GetStructurName() override { return fLayout.StructurName; }
    QString BinDataSectionKey() override { return fLayout.BinDataSectionKey; }
    int BinDataRecSize() override { return fLayout.RecSize; }
    // A stored reply carries one record and is exactly that long.
    bool VerifyChunkSize(int ChunkLength, const TBytes& Rec, int RecSize) override;

protected:
    // The relay's type code may arrive after Init: each read takes the one read by then.
    void btnGetClick() override;
    // Shown the first time, the page activates itself (its tab's control does not always do it).
    void showEvent(QShowEvent* Event) override;

    bool fSpec3 = false;

private:
    TLayout fLayout;
};

class TfrmKV24_SQZ_LogAlarmTable : public TfrmKV24_SQZ_LogTable
{
    Q_OBJECT
public:
    explicit TfrmKV24_SQZ_LogAlarmTable(QObject* AOwner = nullptr,
                                        const TdmKV61_LogAlarmTableClass& AdmLogClass = {});
    TRegValue OnLogDataToValue(TMBStructurDataSet* Sender, TMBRegTypeStructure* StructurItem, const TBytes& Data,
                               const TBytes& Line, bool& Done) override;
};

class TfrmKV24_SQZ_LogLoadTable : public TfrmKV24_SQZ_LogTable
{
    Q_OBJECT
public:
    explicit TfrmKV24_SQZ_LogLoadTable(QObject* AOwner = nullptr,
                                       const TdmKV61_LogAlarmTableClass& AdmLogClass = {});
    TRegValue OnLogDataToValue(TMBStructurDataSet* Sender, TMBRegTypeStructure* StructurItem, const TBytes& Data,
                               const TBytes& Line, bool& Done) override;
};
