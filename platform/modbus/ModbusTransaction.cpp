#include "ModbusTransaction.h"

#include "ModbusClient.h"
#include "TObject.h"

TModbusTransaction::TModbusTransaction(TTransactionKind kind, TModbusClient* client, QByteArray request,
                                       std::shared_ptr<TObject> userData, TReplyFraming framing)
    : fKind(kind), fClient(client), fRequest(std::move(request)), fFraming(framing)
{
    fInfo.UserData = std::move(userData);
    if (fRequest.size() >= 2) {
        fInfo.ServerAddress = quint8(fRequest[0]);
        fInfo.Function = quint8(fRequest[1]);
    }
}
