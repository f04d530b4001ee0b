#pragma once

// The reader of the maker's user function of the KV61 and KV24 relays: a request of exactly four data
// bytes asks the counts, a header item or a step of an oscillogram's records; the replies are taken as
// whole RTU frames (address, function, data, CRC), numbers high byte first.
//
// Raw oscillogram stream (the page's ".osc" files and the BinData rows "OscData\Data_NN"), little-endian:
//   record count (2 bytes), frame size (2 bytes), data length (2 bytes), then the normalised frames.

#include "KV61/KV61Forms/Units/uKV61_Types.h"

#include "Classes.h"
#include "DynArrays.h"
#include "Messages.h"

#include <QPointer>
#include <cstdint>
#include <functional>

class QIODevice;
class TMBClient;
class TModbusClient;
class TModbusTransaction;

// Completion messages posted to the reader's EndEventHandle.
constexpr int WM_KV61_OSC_READ_END = WM_USER + 576;  // 1600: the read has ended
constexpr int WM_KV61_OSC_HEADERS = WM_USER + 581;   // 1605: WParam 0, LParam the header count
constexpr int WM_KV61_OSC_DATA_READ = WM_USER + 586; // 1610: WParam the last record, LParam the oscillogram

// The messages arrive as the platform's message events (WParam and LParam in Message).
using TKV61OscReadEvent = TMessageEvent;

using TKV61NotifyEvent = std::function<void(QObject* Sender)>;
// Progress of a data read: a negative value announces the record count, a positive one the record reached.
using TKV61ProgressEvent = std::function<void(QObject* Sender, int Value)>;

class TKV61_CustFunc : public TComponent
{
    Q_OBJECT
public:
    explicit TKV61_CustFunc(QObject* AOwner = nullptr);
    ~TKV61_CustFunc() override;

    TMBClient* MBClient() const { return fMBClient; }
    // Assigns the client and listens to its completions of the maker's functions.
    void SetMBClientEx(TMBClient* Client);
    std::uint8_t MBFunc() const { return GetMBFunc(); }

protected:
    virtual std::uint8_t GetMBFunc() const = 0;
    // One completed transaction of a function the client does not decode itself.
    virtual void CustomTransactionComplete(TModbusClient* Sender, TModbusTransaction& Transaction,
                                           std::uint8_t Command) = 0;
    // The client dropped its waiting requests (a tab change): a series waiting for one has stopped.
    virtual void WaitQueueCleared() {}

    QPointer<TMBClient> fMBClient;
};

class TKV61_CustomFunction : public TKV61_CustFunc
{
    Q_OBJECT
public:
    explicit TKV61_CustomFunction(QObject* AOwner = nullptr);

    int TotalItem = -1;
    int ItemCount = -1;
    KV61::TKV61_OnAddRecord OnBeforeAddRecord;
    KV61::TKV61_OnAddRecord OnAfterAddRecord;
    TKV61NotifyEvent OnChangeTotalCount;
    KV61::TGetOscilData OnGetRawOscilData;
    TKV61ProgressEvent ProgressEvent;
    // A transaction of this reader ended without a normal reply; the series has stopped.
    TKV61NotifyEvent OnErorAnswer;
    KV61::TGetDataFromArray OnGetItemData;
    TKV61NotifyEvent OnGetCountInfo;
    int OscilInfoLength = -1;
    int OscilDataLength = -1;
    // Must be assigned for data replies to be taken.
    KV61::TGetOscilData OnGetOscilData;
    TKV61ProgressEvent OnReadSubItems;
    int DataSize = 0;
    std::uint8_t MBFuncValue = 0;
    QPointer<QObject> EndEventHandle;
    std::uint8_t ShiftRecNumber = 1;
    std::uint8_t OscilDataStart = 6;

    int RecordCount() const { return fRecordCount; }
    int OscilNumber() const { return fOscilNumber; }
    KV61::TKV61LogWorkType WorkType() const { return fWorkType; }
    const TBytes& TempData() const { return fTempData; }

    void ReadCountItem();
    void ReadAllItems();
    void ReadOscilInfo(int OscilNumber);
    void ReadOscilData(int OscilNumber, int RecordsInOscil, int RecordsInStep);

    void SaveTempDataToStream(QIODevice* Dest) const;
    bool LoadTempDataFromStream(QIODevice* Source);

protected:
    std::uint8_t GetMBFunc() const override { return MBFuncValue; }
    void CustomTransactionComplete(TModbusClient* Sender, TModbusTransaction& Transaction,
                                   std::uint8_t Command) override;
    void WaitQueueCleared() override;

private:
    bool Send(std::uint32_t Start, const void* Owner, const TBytes& Data);
    void AskItem(int Item);
    void AskDataStep(int First);
    // Moves to the next item or step; false when the last one was reached.
    bool NextItem(int Step);
    void CountReply(const TBytes& Frame);
    void ItemReply(const TBytes& Frame);
    void DataReply(const TBytes& Frame);
    void Failed();
    bool AnswersCurrentRequest(const TBytes& Request) const;
    void Post(int Msg, std::intptr_t WParam, std::intptr_t LParam);
    // The owner the data steps travel with: the component that owns the reader, else the reader.
    const void* DataOwner() const;

    int fItemIndex = 0;
    int fCurrIndex = 0;
    int fLastIndex = 0;
    int fOscilNumber = 0;
    int fRecordCount = 0;
    int fRecordsInStep = 1;
    TBytes fTempData;
    KV61::TKV61LogWorkType fWorkType = KV61::lwtNone;
};
