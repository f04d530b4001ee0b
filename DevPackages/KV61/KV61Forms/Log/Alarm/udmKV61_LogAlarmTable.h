#pragma once

// The data module behind the KV61 and KV24 logs read with the maker's log function: it asks the relay
// for the number of stored records, then for every record at once (one item a request), hands each
// reply frame to the owning view, keeps the decoded records in its structure dataset and loads raw log
// streams stored in the model database's BinData table.

#include "DynArrays.h"
#include "KV61/KV61Forms/Log/udmAddrMap.h"
#include "KV61/KV61Forms/Units/uKV61_Types.h"
#include "uDMLog.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

class QIODevice;
class TDataSet;
class TFDConnection;
class TFDQuery;
class TModbusClient;
class TModbusTransaction;

class TdmKV61_LogAlarmTable : public TdmLog
{
    Q_OBJECT
public:
    // Request kinds, carried as the start value of the request and back with its completion.
    static constexpr std::uint32_t cCountRequest = 0;
    static constexpr std::uint32_t cItemRequest = 1;

    Q_INVOKABLE explicit TdmKV61_LogAlarmTable(QObject* AOwner = nullptr);
    ~TdmKV61_LogAlarmTable() override;

    KV61::TdmAddrMap* AddrMap; // owned

    // Records stored in the relay; -1 until a count is known.
    int LogItemCount = -1;
    // Records received so far during a read (counted by the view).
    int DataIdx = 0;
    // After a count reply: the stored records in the low 16 bits, the relay's capacity in the high 16.
    std::function<void(QObject* Sender, int Counts)> OnChangeTotalCount;
    // A count request failed (no reply, an exception, a frame too short): the read ends here.
    std::function<void(QObject* Sender)> OnCountFailed;
    // Every item request of a read has completed, well or not, and the view has not ended the read
    // itself: it ends it with what arrived.
    std::function<void(QObject* Sender)> OnItemsEnded;
    KV61::TKV61_OnAddRecord OnBeforAddRecord;
    KV61::TKV61_OnAddRecord OnAfterAddRecord;
    // One record a request, the next asked only after the reply to the one before (the KV61-RK5 and
    // KV61-VS5 logs). A record or count that fails then, or a client whose wait queue is cleared, ends
    // the read: the module is free again and OnReadFailed is called once.
    bool OneRequestPerReply = false;
    std::function<void(QObject* Sender)> OnReadFailed;

    int MBCommand() const { return fMBCommand; }
    KV61::TKV61LogWorkType WorkType() const { return fWorkType; }
    void SetWorkType(KV61::TKV61LogWorkType Value) { fWorkType = Value; }
    void SetLogItemCount(int Value) { LogItemCount = Value; }
    int Rec_Size() const { return fRec_Size; }
    int Rec_Start() const { return fRec_Start; }
    // Item requests sent and not yet completed.
    int PendingItems() const { return fPendingItems; }

    void Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon) override;
    using TdmLog::Init;
    // Records one reply carries.
    virtual int GetRecNumber(int RecSize);
    virtual int GetFunctionCode() { return 0x20; }
    // The capacity of the log; the concrete logs answer theirs.
    virtual int GetMaxLogCount() { return 0; }

    // The BinData query when it exists and is open, else nullptr.
    TDataSet* GetBinDataSet() const;
    // The same, on the data folder's copy of the model (made first when the model is still the installed
    // file); nullptr when there is none or it cannot be written.
    TDataSet* GetWritableBinDataSet();
    // The bytes stored under "Section\Key"; a value <= 0 when nothing was loaded.
    int LoadBinData(const QString& SectionKey, TBytes& AData, int Size = 0, int Start = 0);
    int LoadBinData(const QString& SectionKey, QIODevice* Stream);

    // Asks the number of stored records (MBFunc 0: the module's function); nothing without a client
    // or while another read runs.
    void ReadLogCount(int MBFunc);
    // Asks records 1 .. ItemsInLog, one request each, all at once; RecSize 0 keeps Rec_Size.
    void ReadLogItems(int MBFunc, int ItemsInLog, int RecSize);
    // With OneRequestPerReply: asks the next record of the read, if any is left; false when none is.
    bool ReadNextLogItem();
    // Decodes one record into a new row of the structure dataset.
    void AddData(const TBytes& Data);

    QString EventTypeByValue(std::uint16_t Value);
    QString EventValueByCode(std::uint16_t Code, const TBytes& AData);
    QString ParamNameByAddress(std::uint16_t Address);
    KV61::TOnAssignResultValue OnAssignResultEvent() const;
    void SetOnAssignResultEvent(const KV61::TOnAssignResultValue& Value);

    // The frame handler: only this module's own transactions of its function.
    void CustomTransactionComplete(TModbusClient* Sender, TModbusTransaction& Transaction, std::uint8_t Command);

protected:
    int fRec_Size = 11;
    int fRec_Start = 3;

private:
    TMBClient* Client() const;
    void CountCompleted(bool Normal, const TBytes& Frame);
    void ItemCompleted(bool Normal, std::uint32_t StartReg, TBytes Frame);
    void NextItemCompleted(bool Normal, std::uint32_t StartReg, TBytes Frame);
    // Ends a one-request-per-reply read that cannot go on.
    void ReadFailed();

    TFDQuery* fBinData = nullptr; // owned
    QPointer<TFDConnection> fDBCon;
    QPointer<TMBClient> fListened; // the client whose custom-transaction listeners hold this module
    int fMBCommand = 0x20;
    KV61::TKV61LogWorkType fWorkType = KV61::lwtNone;
    int fPendingItems = 0;
    int fNextItem = 1; // one request per reply: the next record to ask and the last one
    int fLastItem = 0;
};
