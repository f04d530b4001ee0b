// The test model's logs on the window's log tab: the alarm log read with the maker's log function (0x20,
// records of 11 bytes from byte 3 of a reply, capacity 100) on "Alarm Log", and the event log read as
// file records of file 1 (structure "sEventLog", count register LOG_EV_COUNT) as a tree on "Event Log".
#pragma once

#include "KV61/KV61Forms/Log/Alarm/udmKV61_LogAlarmTable.h"
#include "KV61/KV61Forms/Log/Alarm/ufrmKV61_LogAlarmTable.h"
#include "KV61/KV61Forms/Log/udmKV61_LogEventTable.h"
#include "KV61/KV61Forms/Log/ufrmKV61_LogEventTable.h"
#include "KV61/KV61Forms/Log/ufrmKV61_pgcLog.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"

#include "KV61/KV61Forms/Units/uCtrlUtils.h"

#include "AdvTreeView.h"
#include "DateUtils.h"
#include "MBRegTypeItems.h"
#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "StdCtrls.h"
#include "TField.h"
#include "TKVRegLable.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uMBStructurDataSet.h"

#include <QProgressBar>

// Internal linkage, as the device object of KV61TestInfo.h.
namespace {

// Splits each log between a data module, which reads and holds the records, and a form, which
// shows them. The alarm pair only overrides sizes, names and the function code, while the event
// form wires its data module itself in InitWithInfo, which has to run before a read. Pressing the
// event form's button runs ReadLog, which asks the data module for records; the data set then
// calls back into RecordAdded, which extends the tree and moves the progress bar. TfrmKV61Test_Log
// creates both forms and gives them the same device object.
class TdmKV61Test_Alarms : public TdmKV61_LogAlarmTable
{
public:
    explicit TdmKV61Test_Alarms(QObject* AOwner = nullptr) : TdmKV61_LogAlarmTable(AOwner)
    {
        // BinDataRecSize of TfrmKV61Test_Alarms repeats this length as a separate literal, so a
        // new record layout has to change both.
        fRec_Size = 11;
        fRec_Start = 3;
    }
    int GetFunctionCode() override { return 0x20; }
    int GetMaxLogCount() override { return 100; }
};

class TfrmKV61Test_Alarms : public TfrmKV61_Ext_LogAlarmTable
{
public:
    // The base gets the data module's class, not an object; this is what ties the form to the
    // sizes and function code above.
    explicit TfrmKV61Test_Alarms(QObject* AOwner)
        : TfrmKV61_Ext_LogAlarmTable(AOwner, KV61LogAlarmTableClass<TdmKV61Test_Alarms>())
    {
        setObjectName(QStringLiteral("frmKV61Test_Alarms"));
    }
    QString GetStructurName() override { return QStringLiteral("sAlarmLog"); }
    QString BinDataSectionKey() override { return QStringLiteral("AlarmLog\\Stream"); }
    int BinDataRecSize() override { return 11; }
};

// One top node a record: "<item>. <date and time> - <event>", its value below it.
class TfrmKV61Test_Events : public TfrmKV61_LogEventTable
{
public:
    static constexpr int cFileID = 1;

    explicit TfrmKV61Test_Events(QObject* AOwner) : TfrmKV61_LogEventTable(AOwner)
    {
        setObjectName(QStringLiteral("frmKV61Test_Events"));
        // The click arrives from Qt's event loop, which is not meant to have exceptions pass
        // through it, so the read runs inside Guarded.
        btnGet->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { ReadLog(); }); }));
    }

    // Info must not be null. The type information is taken from the data set after Init, and the
    // structure is loaded and named before CreateLogTable builds the table.
    void InitWithInfo(TKV61Common_Info* Info)
    {
        fInfo = Info;
        TKV61_ModBusMap* map = Info->ModBusMap();
        // A device without a register map is accepted: Init then gets a null connection.
        dmLogEventTable->Init(Info->Client, Info->GetTypeInfo(), map ? map->DBCon : nullptr);
        TMBTypeInfo* types = dmLogEventTable->mbCDS->MBTypeInfo();
        dmLogEventTable->DBAutoFill->LoadStructurType(QStringLiteral("sEventLog"), types, 0);
        dmLogEventTable->mbTemp->SetStructurName(QStringLiteral("sEventLog"));
        dmLogEventTable->CreateLogTable();
        // The callback's arguments are dropped because RecordAdded reads the fields through mbCDS,
        // so the new record has to be the current one when this fires.
        dmLogEventTable->mbCDS->OnAfterAddData = [this](TMBStructurDataSet*, const TBytes&) { RecordAdded(); };
        // The record's time: year - 2000, month, day, hour, minute, second and a millisecond word.
        dmLogEventTable->mbCDS->OnDataToValue = [](TMBStructurDataSet*, TMBRegTypeStructure* Item,
                                                   const TBytes& Data, const TBytes&, bool& Done) {
            TRegValue value;
            // Done reports whether this handler supplied the value; for a null Item or a field
            // other than DateTime it is false and the value goes back empty.
            Done = Item && Item->Name() == QLatin1String("DateTime");
            if (!Done) return value;
            try {
                value.Srt = DateTimeToQDateTime(KV61::KV61_DateTimeToValue(Data))
                                .toString(QStringLiteral("dd.MM.yyyy hh:mm:ss.zzz"));
            } catch (...) {
                // Done is already true here, so a time that cannot be converted counts as handled
                // and its record is listed with this text instead of breaking off the read.
                value.Srt = QStringLiteral("<Error>");
            }
            return value;
        };
        // The name has to be in the list before FillRegs runs; lblCount then refers to the
        // register by the same name.
        dmLogEventTable->DBAutoFill->RegNameList()->Add(QStringLiteral("LOG_EV_COUNT"));
        dmLogEventTable->DBAutoFill->FillRegs();
        lblCount->SetRegName(QStringLiteral("LOG_EV_COUNT"));
        Init();
    }

    // The column order fixes the cell indexes 0, 1 and 2 used in RecordAdded. Clearing first keeps
    // a repeated call from doubling the columns.
    void ColumnCreate() override
    {
        tv->ClearColumns();
        tv->AddColumn(QStringLiteral("Событие"), 300);
        tv->AddColumn(QStringLiteral("Параметр"), 120);
        tv->AddColumn(QStringLiteral("Значение"), 120);
    }

    // Refreshes registers only, the record count among them; the records themselves wait for the
    // button.
    void KVUpdate() override { dmLogEventTable->DBLetter->ReadAllRegs(); }

protected:
    // The count comes with the first showing.
    void FirstActive() override
    {
        TfrmKV61_LogEventTable::FirstActive();
        KVUpdate();
    }

public:

    // The records the count register gives, from the first.
    void ReadLog()
    {
        tv->ClearNodes();
        // Empties the data set along with the tree, so a second press does not append to the
        // earlier records. An inactive data set is left alone.
        for (TMBStructurDataSet* cds = dmLogEventTable->mbCDS; cds->Active() && cds->RecordCount() > 0;) {
            cds->First();
            cds->Delete();
        }
        pb->setValue(0);
        // The number of records to ask for is the bar's maximum, so the request and the progress
        // share one figure: at 7, the seventh added record fills the bar.
        dmLogEventTable->ReadLogItems(cFileID, pb->maximum());
    }

private:
    void RecordAdded()
    {
        TMBStructurDataSet* cds = dmLogEventTable->mbCDS;
        TAdvTreeViewNode* node = tv->AddNode();
        // The item number is padded to three digits, so 7 starts the line as "007. ". The two
        // texts go in through one arg call, so a percent sequence inside the first is not taken
        // for a placeholder.
        node->SetText(0, QStringLiteral("%1. %2 - %3")
                             .arg(cds->FieldByName(QStringLiteral("Item"))->AsInteger(), 3, 10, QLatin1Char('0'))
                             .arg(cds->FieldByName(QStringLiteral("DateTime"))->AsString(),
                                  cds->FieldByName(QStringLiteral("Code"))->AsString()));
        TAdvTreeViewNode* values = tv->AddNode(node);
        values->SetText(0, QStringLiteral("Значения"));
        TAdvTreeViewNode* value = tv->AddNode(values);
        value->SetText(0, QStringLiteral("Код"));
        value->SetText(1, QString::number(cds->FieldByName(QStringLiteral("Code_Int"))->AsInteger()));
        value->SetText(2, cds->FieldByName(QStringLiteral("Value"))->AsString());
        // QProgressBar ignores a value above its maximum, so surplus records still reach the tree
        // but leave the bar where it is.
        pb->setValue(pb->value() + 1);
    }

    QPointer<TKV61Common_Info> fInfo;
};

class TfrmKV61Test_Log : public TfrmKV61_pgcLog
{
public:
    using TfrmKV61_pgcLog::TfrmKV61_pgcLog;

    void Init(TKV61Common_Info* Info) override
    {
        // The base goes first, then each form is placed on its tab before it is initialised. Call
        // this once: another call would create a second pair of forms on the same tabs.
        TfrmKV61_pgcLog::Init(Info);
        frmAlarms = new TfrmKV61Test_Alarms(this);
        frmAlarms->SetParent(tsAlarmLog);
        frmAlarms->SetAlign(alClient);
        frmAlarms->InitWithInfo(Info);
        frmEvents = new TfrmKV61Test_Events(this);
        frmEvents->SetParent(tsEventLog);
        frmEvents->SetAlign(alClient);
        frmEvents->InitWithInfo(Info);
    }

    TfrmKV61Test_Alarms* frmAlarms = nullptr;
    TfrmKV61Test_Events* frmEvents = nullptr;
};

} // namespace
