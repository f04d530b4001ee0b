#pragma once

#include "ModbusFileRecord.h"
#include "ModbusFrame.h"
#include "ModbusTypes.h"

#include <QByteArray>
#include <QPointer>
#include <memory>

class TModbusClient;
class TObject;

// What a transaction is for; decides which completion event of the client reports it.
enum class TTransactionKind
{
    Custom,
    ReportServerId,
    ReadFileRecord
};

// The outcome of a transaction, as the completion events hand it on.
struct TTransactionInfo
{
    quint32 Id = 0;
    quint8 ServerAddress = 0;
    quint8 Function = 0;
    TServerReply Reply = srNone;
    quint8 ServerException = 0; // the slave's code of an srExceptionReply
    int Attempts = 0;           // frames sent, the first included
    // The caller's data, carried through untouched; shared, so it lives as long as some transaction holds it.
    std::shared_ptr<TObject> UserData;
};

// One request and its reply. Frames are whole: address, PDU, CRC.
class TModbusTransaction
{
public:
    TModbusTransaction(TTransactionKind kind, TModbusClient* client, QByteArray request,
                       std::shared_ptr<TObject> userData, TReplyFraming framing = {});

    TTransactionKind Kind() const { return fKind; }
    const TTransactionInfo& Info() const { return fInfo; }
    TServerReply Reply() const { return fInfo.Reply; }
    // Completion handlers may judge a reply stricter than the pack did.
    void SetReply(TServerReply reply) { fInfo.Reply = reply; }
    const QByteArray& RequestBuffer() const { return fRequest; }
    const TReplyFraming& Framing() const { return fFraming; }
    const QByteArray& ReplyBuffer() const { return fReply; }
    // The records of a file-record read; filled by a normal reply.
    TModbusFileRecordList& FileRecords() { return fFileRecords; }
    const TModbusFileRecordList& FileRecords() const { return fFileRecords; }

private:
    friend class TModbusConnection;

    TTransactionKind fKind;
    QPointer<TModbusClient> fClient;
    QByteArray fRequest;
    QByteArray fReply;
    TTransactionInfo fInfo;
    TModbusFileRecordList fFileRecords;
    TReplyFraming fFraming;
    bool fAbandoned = false; // discarded while on the wire: its reply is swallowed, nothing is reported
};
