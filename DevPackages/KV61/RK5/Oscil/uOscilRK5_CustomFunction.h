#pragma once

// The KV61-RK5's oscillogram transport: the family's reader of the maker's user function 0x14 with the
// model's lengths (22-byte headers, 50-byte records) and one record a request.

#include "KV61/KV61Forms/Osc/uKV61_CustFunc.h"

using TOscilRK5_CustFunc = TKV61_CustFunc;

class TOscilRK5_CustomFunction : public TKV61_CustomFunction
{
    Q_OBJECT
public:
    static constexpr std::uint8_t cFunction = 0x14;
    static constexpr int cInfoLength = 22;
    static constexpr int cDataLength = 50;
    // Headers are asked by a one-byte number.
    static constexpr int cMaxHeaders = 255;

    explicit TOscilRK5_CustomFunction(QObject* AOwner = nullptr);
};
