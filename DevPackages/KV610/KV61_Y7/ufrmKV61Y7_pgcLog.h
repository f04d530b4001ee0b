#pragma once

// The journal tab of the KV61-Y7 window: the relay's alarm, event and tap-switching journals, each read
// with a function of its own (a count request, then item requests of several records each) and decoded
// through a structure of the model database into a log grid. One journal page class serves the three
// journals; what differs between them is the parameter row below and two decoding hooks.

#include "DynArrays.h"
#include "uFrmPageControl.h"
#include "uLogTable.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>

class TKV61Y7_Info;
class TMBClient;
class TMBRegTypeStructure;
class TMBStructurDataSet;
class TTabSheet;
struct TRegValue;

namespace KV61Y7Journal {

// One journal: its function, the structure of its record, the width of its text columns, the records
// one item request asks, the record's length and the byte count B of a full item reply (each record
// preceded by a byte of its own).
struct TParams
{
    std::uint8_t Function;
    const char* Structur;
    int DataSize;
    int PerRequest;
    int RecordLength;
    int ReplyBytes;
};

inline constexpr TParams Alarms{0x20, "sAlarmLog", 100, 4, 31, 128};
inline constexpr TParams Events{0x18, "sEventLog", 50, 13, 15, 208};
inline constexpr TParams Switches{0x17, "sSwitchLog", 50, 4, 31, 128};

// The texts of the family forms database this page uses.
inline constexpr int cTextCountAboveCapacity = 3359;
inline constexpr int cTextLocal = 3360;
inline constexpr int cTextRemote = 3361;
inline constexpr int cTextSuccess = 3362;
inline constexpr int cTextFailure = 3363;

// The bytes after the function code of the count request and of an item request.
TBytes CountRequest();
TBytes ItemRequest(int First, int Count);
// The first record of every item request that reads Count records: none unless 1 <= Count <= 255 (the
// record number travels in one byte).
QList<int> FirstRecords(const TParams& Journal, int Count);
// Whether a request frame (address, function, four bytes …) is a count request.
bool IsCountRequest(const QByteArray& Request);
// The number of records of a count reply frame; -1 for a frame too short. A capacity below the
// number raises with text 3359.
int CountOf(const QByteArray& Reply);
// The records of an item reply frame: none when its byte count is not the journal's or the frame is
// shorter than the byte count says.
QList<TBytes> RecordsOf(const TParams& Journal, const QByteArray& Reply);
// Year − 2000, month, day, hour, minute, second, milliseconds (word) as "dd/mm/yyyy hh:nn:ss zzz".
QString DateTimeText(const TBytes& Data);
// A family text by its number; empty when the family database is not open.
QString FamilyText(int Id);

} // namespace KV61Y7Journal

namespace KV61Y7 {

class TfrmLogTable : public ::TfrmLogTable
{
    Q_OBJECT
public:
    enum TWork { wNone, wCount, wItems };

    TfrmLogTable(const KV61Y7Journal::TParams& Journal, QObject* AOwner = nullptr);
    ~TfrmLogTable() override;

    const KV61Y7Journal::TParams& Journal() const { return fJournal; }
    TWork Work() const { return fWork; }
    int Count() const { return fCount; }

    void Init(TKV61Y7_Info* Info);
    // Asks the journal's count.
    void KVUpdate() override;
    void SetCount(int Value);
    // Sends every item request of the counted records at once.
    void btnGetClick();
    // A completed custom request of the journal's function: the request frame and the reply frame.
    void OnAnswer(const QByteArray& Request, const QByteArray& Reply);
    // The decoding hook of the record data set.
    TRegValue OnDataToValue(TMBStructurDataSet* Sender, TMBRegTypeStructure* Item, const TBytes& Data,
                            const TBytes& Line, bool& Done);

protected:
    void FirstActive() override;

private:
    void OnCountAnswer(const QByteArray& Request, const QByteArray& Reply);
    void OnItemsAnswer(const QByteArray& Reply);
    QString EventValueText(const TBytes& Data, const TBytes& Line, int Offset);
    TMBClient* Client() const;

    KV61Y7Journal::TParams fJournal;
    QPointer<TKV61Y7_Info> fInfo;
    QPointer<TMBClient> fListened;
    TWork fWork = wNone;
    int fCount = -1;
};

class TfrmpgcLog : public TfrmPageControl
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmpgcLog(QObject* AOwner = nullptr);

    TTabSheet* tsLogAlarmTable;
    TTabSheet* tsLogEventTable;
    TTabSheet* tsLogSwitchTable;
    TfrmLogTable* frmLogAlarmTable = nullptr;
    TfrmLogTable* frmLogEventTable = nullptr;
    TfrmLogTable* frmLogSwitchTable = nullptr;

    // Makes the three journals, each on its tab and bound to the device object.
    void Init(TKV61Y7_Info* Info);
    bool IsChange() override { return false; }

private:
    QPointer<TKV61Y7_Info> fInfo;
    QList<QImage> fImages;
};

} // namespace KV61Y7
