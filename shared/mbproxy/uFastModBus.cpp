#include "uFastModBus.h"

#include "ModbusClient.h"
#include "ModbusConnection.h"
#include "uSafeObjects.h"

namespace {
constexpr int MaxRecordData = 254; // L is one byte and counts the function code too
}

TFastModBus::TFastModBus(QObject* Owner)
    : QObject(Owner), fClient(new TModbusClient(this)), fSyncEvent(std::make_unique<TSyncEvent>(false))
{
    fClient->SetServerAddress(0);
    fClient->OnCustomTransactionComplete = [this](TModbusClient*, TModbusTransaction& Transaction,
                                                  quint8 Function) {
        TransactionComplete(Transaction, Function);
    };
}

TFastModBus::~TFastModBus()
{
    fEnabled = false;
    fClient->OnCustomTransactionComplete = nullptr;
    SetActive(false);
}

void TFastModBus::Init(TModbusConnection* Connection, quint8 ServerAddress)
{
    fClient->SetConnection(Connection);
    fClient->SetServerAddress(ServerAddress);
}

void TFastModBus::SetActive(bool Value)
{
    fActive = Value;
    if (Value)
        fSyncEvent->ResetEvent();
    else
        fSyncEvent->SetEvent();
}

void TFastModBus::AddTransaction(quint8 Command, const TBytes& Bytes)
{
    if (fActive) return;
    const int data = int(Bytes.size()) - (Command ? 0 : 1);
    if (data > MaxRecordData || (Command == 0 && Bytes.isEmpty()))
        throw Exception(QStringLiteral("TFastModBus.AddTransaction: %1 data bytes, at most %2 fit a record")
                            .arg(data)
                            .arg(MaxRecordData));
    if (Command) {
        FInput.append(char(Bytes.size() + 1));
        FInput.append(char(Command));
    } else {
        FInput.append(char(Bytes.size()));
    }
    FInput.append(Bytes);
    ++fTransCount;
}

void TFastModBus::Clear()
{
    fActive = false;
    FInput.clear();
    FOutput.clear();
    fTransCount = 0;
}

bool TFastModBus::Execute(std::function<void()> OnComplete)
{
    if (fTransCount == 0 || FInput.isEmpty()) return false;
    fSendCount = 0;
    fCompleteCount = 0;
    fCompleteOK = false;
    FOutput.clear();
    SetActive(true);
    if (OnComplete) fOnComplete = std::move(OnComplete);
    qsizetype pos = 0;
    while (pos < FInput.size() && fClient->Connection() && fClient->Connection()->Active()) {
        const int length = quint8(FInput[pos]);
        if (length < 1 || pos + 1 + length > FInput.size()) break;
        const quint8 function = quint8(FInput[pos + 1]);
        const TBytes data = FInput.mid(pos + 2, length - 1);
        pos += 1 + length;
        if (fClient->InitCustomTransaction(function, data) == 0) break;
        ++fSendCount;
    }
    return fSendCount == fTransCount;
}

bool TFastModBus::WaitFor(unsigned Timeout)
{
    if (fTransCount == 0) return true;
    return fSyncEvent->WaitFor(Timeout);
}

void TFastModBus::TransactionComplete(TModbusTransaction& Transaction, quint8 Function)
{
    if (!fActive) return;
    const TBytes& frame = Transaction.ReplyBuffer();
    // The bytes after the function code, without address and CRC.
    const TBytes data = frame.size() >= 4 ? frame.mid(2, frame.size() - 4) : TBytes();
    const bool normal = Transaction.Reply() == srNormalReply;
    const bool fits = data.size() <= MaxRecordData; // a longer reply would wrap its record length
    if (fits) {
        FOutput.append(char(data.size() + 1));
        FOutput.append(char(Function));
        FOutput.append(data);
    }
    fCompleteOK = normal && fits;
    if (fCompleteOK) ++fCompleteCount;
    if (fCompleteOK && fCompleteCount < fSendCount) return;
    EndBatch();
}

void TFastModBus::EndBatch()
{
    SetActive(false);
    if (fOnComplete) fOnComplete();
}

void TFastModBus::ProcessOutputEx(const TProcessMemoryProc& Proc, const TProcessMemoryMethod& Method)
{
    if (fActive || (!Proc && !Method)) return;
    const TProcessMemoryProc& call = Proc ? Proc : Method;
    qsizetype pos = 0;
    for (int id = 0; pos + 2 <= FOutput.size(); ++id) {
        const int length = quint8(FOutput[pos]);
        if (length < 1 || pos + 1 + length > FOutput.size()) break;
        const TBytes data = FOutput.mid(pos + 2, length - 1);
        call(id, quint8(FOutput[pos + 1]), data, int(data.size()));
        pos += 1 + length;
    }
}
