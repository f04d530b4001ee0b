#include "ModbusClient.h"

#include "ModbusConnection.h"
#include "ModbusErrors.h"
#include "ModbusFrame.h"
#include "TObject.h"

namespace {
constexpr quint8 ReportServerIdFunction = 0x11;
} // namespace

TModbusClient::TModbusClient(QObject* owner) : QObject(owner) {}

TModbusClient::~TModbusClient()
{
    if (fConnection) fConnection->ForgetClient(this);
}

void TModbusClient::SetConnection(TModbusConnection* connection)
{
    if (fConnection == connection) return;
    if (fConnection) fConnection->ForgetClient(this);
    fConnection = connection;
}

quint32 TModbusClient::InitCustomTransaction(quint8 function, const QByteArray& data,
                                             std::shared_ptr<TObject> userData, TReplyFraming framing)
{
    return Submit(TTransactionKind::Custom, char(function) + data, std::move(userData), nullptr, framing);
}

quint32 TModbusClient::ReportServerId(std::shared_ptr<TObject> userData)
{
    return Submit(TTransactionKind::ReportServerId, QByteArray(1, char(ReportServerIdFunction)),
                  std::move(userData));
}

quint32 TModbusClient::ReadFileRecord(const TModbusFileRecordList& records, std::shared_ptr<TObject> userData)
{
    return Submit(TTransactionKind::ReadFileRecord, records.RequestPdu(), std::move(userData), &records);
}

quint32 TModbusClient::Submit(TTransactionKind kind, const QByteArray& pdu, std::shared_ptr<TObject> userData,
                              const TModbusFileRecordList* records, TReplyFraming framing)
{
    if (!fConnection || pdu.isEmpty()) return 0;
    const QByteArray frame = BuildRtuFrame(fServerAddress, pdu);
    if (frame.isEmpty()) return 0;
    auto transaction = std::make_shared<TModbusTransaction>(kind, this, frame, std::move(userData), framing);
    if (records) transaction->FileRecords() = *records;
    return fConnection->Submit(std::move(transaction));
}

void TModbusClient::TransactionComplete(TModbusTransaction& t)
{
    switch (t.Kind()) {
    case TTransactionKind::Custom:
        DoCustomTransactionComplete(t);
        return;
    case TTransactionKind::ReportServerId: {
        QByteArray data;
        const QByteArray& reply = t.ReplyBuffer();
        // The pack matched the length to the byte count already; bounds are checked once more all the same.
        if (t.Reply() == srNormalReply && reply.size() >= 5 && 3 + quint8(reply[2]) + 2 == reply.size())
            data = reply.mid(3, quint8(reply[2]));
        if (OnServerIdReport) OnServerIdReport(this, t.Info(), data);
        return;
    }
    case TTransactionKind::ReadFileRecord:
        if (t.Reply() == srNormalReply && !t.FileRecords().ReadReply(t.ReplyBuffer()))
            t.SetReply(srUnmatchedReply);
        if (OnFileRecordsRead) OnFileRecordsRead(this, t.Info(), t.FileRecords());
        return;
    }
}

void TModbusClient::DoCustomTransactionComplete(TModbusTransaction& t)
{
    if (OnCustomTransactionComplete) OnCustomTransactionComplete(this, t, t.Info().Function);
}

void TModbusClient::TransactionsDiscarded()
{
    if (OnTransactionsDiscarded) OnTransactionsDiscarded(this);
}
