#pragma once

#include "uModBusTypes.h"

#include <QMap>
#include <QString>
#include <functional>

class TDevModBusProxyExt;

// One named raw request of a device model.
struct TModBusCommandRec
{
    QString Menu;
    QString Caption;
    TBytes Request; // function code first
    // Expected reply bytes after the function code: 0 = the request's length, negative = the request's
    // length plus its absolute value, positive = that many.
    int Size = 0;
};

using TCommandPrepareProc = std::function<void(TModBusCommandRec& Rec)>;

// Named raw requests from a model's command list, run by name through a device proxy.
class TModBusDict
{
public:
    explicit TModBusDict(TDevModBusProxyExt* DevExt) : fDevExt(DevExt) {}

    // Request text: hexadecimal digit pairs; "$", "," and blanks are ignored. A name already present
    // raises the duplicate-key error.
    void AddRequest(const QString& Name, const QString& RequestText, int Size, const QString& Menu = {},
                    const QString& Caption = {});
    // Empties the dictionary and reads a tab-indented command list; answers the number of commands.
    int LoadFromString(const QString& Text);

    bool ExecRequestWithProc(const QString& Name, TModbusDataProc DataProc, bool SaveReplyToStream);
    bool PrepareAndExecRequestWithProc(const QString& Name, const TCommandPrepareProc& PrepareProc,
                                       TModbusDataProc DataProc, bool SaveReplyToStream);
    // The stored request carries placeholders after its function code: the low 24 bits of Address, most
    // significant first, then ACount, then ACount bytes of AData; the reply is expected to be ACount bytes.
    bool ExecRequestWithData(const QString& Name, quint32 Address, const TBytes& AData, quint8 ACount,
                             TModbusDataProc DataProc, bool SaveReplyToStream);

    int Count() const { return int(fItems.size()); }
    bool Contains(const QString& Name) const { return fItems.contains(Name); }
    TModBusCommandRec Command(const QString& Name) const { return fItems.value(Name); }
    TDevModBusProxyExt* DevExt() const { return fDevExt; }
    void SetDevExt(TDevModBusProxyExt* DevExt) { fDevExt = DevExt; }

    // The bytes of a "Request" value: the digits between the first "[" and the next "]"; false without them.
    static bool ParseRequestValue(const QString& Value, TBytes& Bytes);

private:
    void Run(const TModBusCommandRec& Rec, TModbusDataProc DataProc, bool SaveReplyToStream);

    TDevModBusProxyExt* fDevExt;
    QMap<QString, TModBusCommandRec> fItems;
};
