#pragma once

// Builds the GOOSE configuration the relay's communication board reads, for one IED of an SCD file:
// two counts, one receive block per subscribed control block of another IED (with the relay input of
// every received signal), one send block per own control block (with the channel of every element),
// and end marks. Tags follow the GOOSE PDU's context and data tags; lengths and counts are the board's.
//
// A warning (a MAC address that is not six bytes, a reference too long for the board, a block without
// its inputs) is shown and the result is empty: a configuration cut short would be read wrongly by the
// board, so callers save and write nothing. Errors raise Exception.

#include "DynArrays.h"
#include "Forms.h"
#include "uIECSCDParserLib.h"

#include <cstdint>

class TToBin : public TDataModule
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TToBin(QObject* AOwner = nullptr);
    ~TToBin() override;

    void Init(TIEDList* IEDList, TIEDItem* IEDItem, const TSubNetwork& SubNetworkGOOSESend,
              const TSubNetwork& SubNetworkResive, const TSubNetwork& SubNetworkMMSSend, TCSDTypeList* TypeList);
    // A new array on every call; empty after a warning.
    TBytes CreateBin();

    // One length byte n, then n bytes least significant first (n = 1 up to 127, 2 up to 32767, 3 up to
    // 65535, else 4).
    static void AddInt32UValueToAr(TBytes& Data, std::uint32_t Value);

    static constexpr int cMaxRecvGoCBRef = 105;
    static constexpr int cMaxRecvDataSetRef = 102;
    static constexpr int cMaxSendRef = 64;
    // One length byte.
    static constexpr int cMaxGooseId = 255;
    // Counts the board keeps in one byte.
    static constexpr int cMaxCount = 255;
    // Elements (structures and leaves) one send data set entry may describe: the board reads them
    // with the same one-byte counts.
    static constexpr int cMaxEntryItems = cMaxCount;
    // The board's configuration area: the write addresses its chunks with 16 bits.
    static constexpr qsizetype cMaxBinBytes = 0x10000;

private:
    TIEDList* fIEDList = nullptr;
    TIEDItem* fIEDItem = nullptr;
    TSubNetwork fSubNetworkGOOSESend;
    TSubNetwork fSubNetworkResive;
    TSubNetwork fSubNetworkMMSSend;
    TCSDTypeList* fTypeList = nullptr;
};
