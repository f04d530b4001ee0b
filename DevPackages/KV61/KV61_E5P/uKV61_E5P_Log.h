#pragma once

// The KV61-E5P and KV61-E58 alarm and event logs on the family's log views: the relays' function codes,
// record sizes, structure names and stored-data keys, and the texts of the measured values of an alarm
// (currents and voltage in primary units from the ratios the record carries). Both models build from this
// unit; what tells them apart is the data of TKV61_E5X_LogModel.

#include "KV61/KV61Forms/Log/Alarm/udmKV61_LogAlarmTable.h"
#include "KV61/KV61Forms/Log/Alarm/ufrmKV61_LogAlarmTable.h"
#include "KV61/KV61Forms/Log/ufrmKV61_pgcLog.h"

#include <QPointer>
#include <QString>
#include <functional>

class TQueryList;
struct TRegValue;

// Where a model's alarm record keeps its values (offsets, -1 for none) and how its logs behave.
struct TKV61_E5X_LogModel
{
    int AlarmRecSize = 68;
    int AlarmMaxCount = 100; // 0: the relay's count alone
    int EventMaxCount = 200;
    int ShortChunk = 20; // the stored replies of a short and of a full alarm record
    int FullChunk = 73;
    int Code = 10, Ia = 15, Ib = 17, Ic = 19, I0m = 21, I0c = 23, I0mc = -1, I2 = 25, U0 = 33, AngleM = 49,
        AngleC = 51, Ktt = 53, Ktt0 = 55, Ktn = 57, IWork = 59, TWork = 61, TReal = 63, Mode = 65;
    // The zero-sequence current of three-phase relays is measured on the phase transformers: true, every
    // relay of the model; false, those whose type code begins with "3".
    bool AlwaysThreePhase = true;
    // The event page corrects the texts the address map builds (angles, run values, relay bits).
    bool EventCorrections = true;
    // Items the alarm page does not decode start as "<none>" before their type decodes them.
    bool OthersStartAsNone = false;
    // The page that opens first: 0 the alarm page, -1 the one chosen last.
    int FirstTab = -1;
};

const TKV61_E5X_LogModel& KV61_E5P_LogModel();
const TKV61_E5X_LogModel& KV61_E58_LogModel();

namespace KV61_E5X {

// What the texts of an alarm record depend on besides the record.
struct TAlarmContext
{
    bool Code7Is5 = false;   // the seventh character of the type code is "5": Ktt0 in hundredths
    bool ThreePhase = false; // working currents of the earth-fault codes in hundredths
};
using TTypeValue = std::function<TRegValue(const TBytes& ItemData)>;

// The text of alarm item Name of Record (read as a record of the model's size, missing bytes zero);
// false for an item left to its type. A record shorter than the model's (by its size byte) has its
// values empty. TypeValue decodes bytes by the item's own type (angles, the mode list).
bool AlarmItemText(const TKV61_E5X_LogModel& Model, const QString& Name, const TBytes& Record,
                   const TAlarmContext& Context, const TTypeValue& TypeValue, QString& Text);

} // namespace KV61_E5X

class TdmKV61_E5P_LogEventTable : public TdmKV61_LogAlarmTable
{
    Q_OBJECT
public:
    explicit TdmKV61_E5P_LogEventTable(QObject* AOwner = nullptr,
                                       const TKV61_E5X_LogModel& Model = KV61_E5P_LogModel());
    int GetFunctionCode() override { return 0x18; }
    int GetMaxLogCount() override { return fMax; }

private:
    int fMax;
};

class TdmKV61_E5P_LogAlarmTable : public TdmKV61_LogAlarmTable
{
    Q_OBJECT
public:
    explicit TdmKV61_E5P_LogAlarmTable(QObject* AOwner = nullptr,
                                       const TKV61_E5X_LogModel& Model = KV61_E5P_LogModel());
    int GetMaxLogCount() override { return fMax; }

private:
    int fMax;
};

// The shared part of both pages: the count line with the log's capacity, the page activated when it is
// shown first.
class TfrmKV61_E5X_LogTable : public TfrmKV61_Ext_LogAlarmTable
{
    Q_OBJECT
public:
    TfrmKV61_E5X_LogTable(QObject* AOwner, const TdmKV61_LogAlarmTableClass& AdmLogClass,
                          const TKV61_E5X_LogModel& Model);
    ~TfrmKV61_E5X_LogTable() override;
    const TKV61_E5X_LogModel& Model() const { return fModel; }
    void ShowLogCounts(int Stored, int Capacity) override;

protected:
    void showEvent(QShowEvent* Event) override;
    TKV61_E5X_LogModel fModel;
};

class TfrmKV61_E5P_LogEventTable : public TfrmKV61_E5X_LogTable
{
    Q_OBJECT
public:
    explicit TfrmKV61_E5P_LogEventTable(QObject* AOwner = nullptr);
    // A model's page: its data and its data module.
    TfrmKV61_E5P_LogEventTable(QObject* AOwner, const TKV61_E5X_LogModel& Model,
                               const TdmKV61_LogAlarmTableClass& AdmLogClass);
    void Init(TKV61Common_Info* Info);
    QString GetStructurName() override { return QStringLiteral("EVItem"); }
    QString BinDataSectionKey() override { return QStringLiteral("BinData\\LogEvents"); }
    int BinDataRecSize() override { return 16; }
    TRegValue OnLogDataToValue(TMBStructurDataSet* Sender, TMBRegTypeStructure* StructurItem, const TBytes& Data,
                               const TBytes& Line, bool& Done) override;
};

class TfrmKV61_E5P_LogAlarmTable : public TfrmKV61_E5X_LogTable
{
    Q_OBJECT
public:
    explicit TfrmKV61_E5P_LogAlarmTable(QObject* AOwner = nullptr);
    TfrmKV61_E5P_LogAlarmTable(QObject* AOwner, const TKV61_E5X_LogModel& Model,
                               const TdmKV61_LogAlarmTableClass& AdmLogClass);
    ~TfrmKV61_E5P_LogAlarmTable() override;
    // The working currents of the earth-fault codes: hundredths (true) or thousandths.
    bool ThreePhaseSpec = false;

    void Init(TKV61Common_Info* Info);
    QString GetStructurName() override { return QStringLiteral("ALItem"); }
    QString BinDataSectionKey() override { return QStringLiteral("BinData\\LogFails"); }
    int BinDataRecSize() override { return fModel.AlarmRecSize; }
    bool VerifyChunkSize(int Remaining, const TBytes& Rec, int RecSize) override;
    int ShortRecordSize() override { return 15; }
    TRegValue OnLogDataToValue(TMBStructurDataSet* Sender, TMBRegTypeStructure* StructurItem, const TBytes& Data,
                               const TBytes& Line, bool& Done) override;

protected:
    // The type code may arrive after Init (a relay on a line): each read takes the one read by then.
    void btnGetClick() override;

private:
    void TakeSpec();
    bool fCode7Is5 = false;
};

// The log tab: the alarm and the event page, the load page hidden.
class TfrmKV61_E5P_pgcLog : public TfrmKV61_pgcLog
{
    Q_OBJECT
public:
    explicit TfrmKV61_E5P_pgcLog(QObject* AOwner = nullptr,
                                 const TKV61_E5X_LogModel& Model = KV61_E5P_LogModel());
    QPointer<TfrmKV61_E5P_LogAlarmTable> frmLogAlarmTable;
    QPointer<TfrmKV61_E5P_LogEventTable> frmLogEventTable;

    // QList: the device window's visible tabs; the list under "<this page's tab>\Tabs" picks the pages.
    void Init(TKV61Common_Info* Info, TQueryList* QList);
    using TfrmKV61_pgcLog::Init;

protected:
    void showEvent(QShowEvent* Event) override;
    // The pages a model makes.
    virtual TfrmKV61_E5P_LogAlarmTable* NewAlarmPage();
    virtual TfrmKV61_E5P_LogEventTable* NewEventPage();
    TKV61_E5X_LogModel fModel;
};
