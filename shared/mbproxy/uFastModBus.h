#pragma once

#include "DynArrays.h"
#include "Exception.h"

#include <QObject>
#include <functional>
#include <memory>

class TModbusClient;
class TModbusConnection;
class TModbusTransaction;
class TSyncEvent;

class TFastModBusBadSendCount : public Exception
{
public:
    using Exception::Exception;
};
class TFastModBusBadReceiveCount : public Exception
{
public:
    using Exception::Exception;
};

// One reply of a batch: its number from 0, the function code, and the reply bytes after the function code.
using TProcessMemoryProc = std::function<void(int ID, quint8 Command, const TBytes& AData, int ASize)>;
using TProcessMemoryMethod = TProcessMemoryProc;

// Sends a prepared batch of raw transactions to one device without waiting between them, collects the
// replies in arrival order and ends at the last reply or the first failed one. Records in both streams are
// L, function code, L - 1 bytes; L is one byte, so a transaction carries at most 254 data bytes.
class TFastModBus : public QObject
{
    Q_OBJECT
public:
    explicit TFastModBus(QObject* Owner = nullptr);
    ~TFastModBus() override;

    void Init(TModbusConnection* Connection, quint8 ServerAddress);
    // Command 0: Bytes begins with its function code. Ignored while a batch is active; raises for more
    // than 254 data bytes, adding nothing.
    void AddTransaction(quint8 Command, const TBytes& Bytes);
    void AddTransaction(const TBytes& Bytes) { AddTransaction(0, Bytes); }
    void Clear();
    bool Execute(std::function<void()> OnComplete = {});
    // True when the batch ended within Timeout ms (at once when nothing is queued). On the main thread the
    // replies cannot arrive meanwhile, so there it can only time out.
    bool WaitFor(unsigned Timeout);
    void ProcessOutput(const TProcessMemoryProc& Proc) { ProcessOutputEx(Proc, {}); }
    void ProcessOutputEx(const TProcessMemoryProc& Proc, const TProcessMemoryMethod& Method);

    int TransCount() const { return fTransCount; }
    TSyncEvent* SyncEvent() const { return fSyncEvent.get(); }
    bool Active() const { return fActive; }
    void SetActive(bool Value);
    bool CompleteOK() const { return fCompleteOK; }
    int CompleteCount() const { return fCompleteCount; }
    TModbusClient* Client() const { return fClient; }

private:
    void TransactionComplete(TModbusTransaction& Transaction, quint8 Function);
    void EndBatch();

    TBytes FInput;
    TBytes FOutput;
    TModbusClient* fClient;
    int fTransCount = 0;
    int fReceiveCount = 0;
    int fSendCount = 0;
    int fCompleteCount = 0;
    std::function<void()> fOnComplete;
    std::unique_ptr<TSyncEvent> fSyncEvent;
    bool fActive = false;
    bool fEnabled = true;
    bool fCompleteOK = false;
};
