#pragma once

#include "Classes.h"
#include "DynArrays.h"
#include "ModbusTypes.h"

#include <QPointer>
#include <cstdint>
#include <functional>

class TMBClient;
class TModbusClient;
class TModbusTransaction;

using TGetData = std::function<void(QObject* Sender, const TBytes& Data)>;
using TOscilData = std::function<void(QObject* Sender, std::uint16_t OscilNumber, std::uint16_t RecordItem,
                                      const TBytes& Data)>;
using TMBFunctionNotify = std::function<void(QObject* Sender)>;

// Readers of the maker's log and oscillogram functions. Each request carries its kind as the start
// address of the client's read; the kind comes back with the reply and says how to cut it into records.
// A record length must lie in 1 .. 248 (one reply's data); with any other nothing is sent or cut, and only
// whole records are handed on.
class TMBCustomFunction : public TComponent
{
    Q_OBJECT
public:
    enum TRequestKind : std::uint32_t
    {
        rkCounts = 0,
        rkRecords = 1,
        rkOscilInfo = 2,
        rkOscilData = 3
    };
    static constexpr int MaxReplyData = 248;

    explicit TMBCustomFunction(QObject* AOwner = nullptr);
    ~TMBCustomFunction() override;

    TMBClient* MBClient() const { return fMBClient; }
    void SetMBClient(TMBClient* Client);
    std::uint8_t MBFunc() const { return GetMBFunc(); }

    // The reply handler: a reply of this reader's function with its kind and the bytes between the
    // function code and the CRC.
    virtual void DoReadReply(TServerReply Reply, std::uint32_t Kind, const TBytes& Values) = 0;

protected:
    virtual std::uint8_t GetMBFunc() const = 0;
    bool Send(std::uint32_t Kind, const TBytes& Data);
    static bool ValidLength(int Length) { return Length >= 1 && Length <= MaxReplyData; }
    // Calls Proc for each whole record of Length bytes in Values from From.
    static void CutRecords(const TBytes& Values, int From, int Length,
                           const std::function<void(const TBytes&)>& Proc);

private:
    void CustomTransaction(TModbusTransaction& Transaction, std::uint8_t Command);

    QPointer<TMBClient> fMBClient;
};

class TMBLogFunction : public TMBCustomFunction
{
    Q_OBJECT
public:
    using TMBCustomFunction::TMBCustomFunction;

    void ReadCountItem();
    // Asks the records from 1 while the first lies within ItemCount, as many per request as fit one reply
    // (the device answers as far as it stores); no record above 255 is named.
    void ReadAllItems();
    void DoReadReply(TServerReply Reply, std::uint32_t Kind, const TBytes& Values) override;

    int TotalItem = -1;
    int ItemCount = -1;
    TGetData OnGetRecord;
    TMBFunctionNotify OnGetCountInfo;
    int OneRecordLength = -1;
    TMBFunctionNotify OnErorAnswer;
};

class TMBFunction20 : public TMBLogFunction
{
    Q_OBJECT
public:
    using TMBLogFunction::TMBLogFunction;

protected:
    std::uint8_t GetMBFunc() const override { return 0x20; }
};

class TMBFunction24 : public TMBLogFunction
{
    Q_OBJECT
public:
    using TMBLogFunction::TMBLogFunction;

protected:
    std::uint8_t GetMBFunc() const override { return 0x24; }
};

class TMBFunction41 : public TMBCustomFunction
{
    Q_OBJECT
public:
    using TMBCustomFunction::TMBCustomFunction;

    void ReadCountItem();
    void RaedOscilInfo(std::uint8_t OscilNumber);
    // Asks the records 1 .. RecordsInOscil of an oscillogram, as many per request as fit one reply.
    void ReadOscilData(std::uint8_t OscilNumber, std::uint16_t RecordsInOscil);
    void DoReadReply(TServerReply Reply, std::uint32_t Kind, const TBytes& Values) override;

    int TotalItem = -1;
    int ItemCount = -1;
    TMBFunctionNotify OnErorAnswer;
    TGetData OnGetOscilInfo;
    TMBFunctionNotify OnGetCountInfo;
    int OscilInfoLength = -1;
    int OscilDataLength = -1;
    TOscilData OnGetOscilData;

protected:
    std::uint8_t GetMBFunc() const override { return 0x41; }
};
