#pragma once

#include "DynArrays.h"
#include "ModbusClient.h"

#include <cstdint>
#include <functional>

class TRTUClient;

using TKV610ReadEvent =
    std::function<void(TRTUClient* Sender, const TTransactionInfo& Info, std::uint8_t Page,
                       std::uint16_t Start, std::uint8_t ByteCount, const TBytes& Data)>;
using TKV610WriteEvent = std::function<void(TRTUClient* Sender, const TTransactionInfo& Info,
                                            std::uint8_t Page, std::uint16_t Start, std::uint8_t ByteCount)>;

// The pack's client with the maker's memory functions decoded: when assigned, OnKV610Read takes the
// completions of 0x43/0x44 and OnKV610Write those of 0x65/0x66 instead of the default handling.
class TRTUClient : public TModbusClient
{
    Q_OBJECT
public:
    explicit TRTUClient(QObject* AOwner = nullptr);

    TKV610ReadEvent OnKV610Read;
    TKV610WriteEvent OnKV610Write;

protected:
    void DoCustomTransactionComplete(TModbusTransaction& Transaction) override;
};
