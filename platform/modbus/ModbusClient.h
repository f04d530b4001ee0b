#pragma once

#include "ModbusConnection.h"
#include "ModbusTransaction.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class TObject;

// A Modbus master of one slave address on a connection. Requests return at once with the transaction
// number (0: nothing was queued); each completion arrives later through one of the events below.
class TModbusClient : public QObject
{
    Q_OBJECT
public:
    explicit TModbusClient(QObject* owner = nullptr);
    ~TModbusClient() override;

    quint8 ServerAddress() const { return fServerAddress; }
    void SetServerAddress(quint8 address) { fServerAddress = address; }
    TModbusConnection* Connection() const { return fConnection; }
    void SetConnection(TModbusConnection* connection);

    // Any function with the caller's PDU data (what follows the function code). `framing` overrides how
    // the reply ends where the caller uses a function code with a body of its own.
    quint32 InitCustomTransaction(quint8 function, const QByteArray& data,
                                  std::shared_ptr<TObject> userData = {}, TReplyFraming framing = {});
    // Function 0x11.
    quint32 ReportServerId(std::shared_ptr<TObject> userData = {});
    // Function 0x14 for the records listed (at most 35).
    quint32 ReadFileRecord(const TModbusFileRecordList& records, std::shared_ptr<TObject> userData = {});

    using TCustomTransactionCompleteEvent =
        std::function<void(TModbusClient* sender, TModbusTransaction& transaction, quint8 function)>;
    // data: the identification bytes after the byte count; empty unless the reply is normal.
    using TServerIdReportEvent =
        std::function<void(TModbusClient* sender, const TTransactionInfo& info, const QByteArray& data)>;
    using TFileRecordsReadEvent = std::function<void(TModbusClient* sender, const TTransactionInfo& info,
                                                     const TModbusFileRecordList& records)>;
    // Transactions of this client were discarded on its connection (by any client, or by closing).
    using TTransactionsDiscardedEvent = std::function<void(TModbusClient* sender)>;

    TCustomTransactionCompleteEvent OnCustomTransactionComplete;
    TServerIdReportEvent OnServerIdReport;
    TFileRecordsReadEvent OnFileRecordsRead;
    TTransactionsDiscardedEvent OnTransactionsDiscarded;

protected:
    // Completion of a custom transaction; the default calls OnCustomTransactionComplete.
    virtual void DoCustomTransactionComplete(TModbusTransaction& transaction);

private:
    friend class TModbusConnection;
    quint32 Submit(TTransactionKind kind, const QByteArray& pdu, std::shared_ptr<TObject> userData,
                   const TModbusFileRecordList* records = nullptr, TReplyFraming framing = {});
    void TransactionComplete(TModbusTransaction& transaction);
    void TransactionsDiscarded();

    quint8 fServerAddress = 1;
    QPointer<TModbusConnection> fConnection;
};
