#pragma once

// The breaker-control tab of models W4 and W5: the LNb tab over the W4 registers, without the
// control-circuit path, stretched above 500 pixels. W5 has no switches for the DO, DT and DN trips (bits
// 12-14 of the protections' trip register).

#include "uKV610LNb_ConfigVV.h"

namespace KV610W4 {

class TfrmConfigVV : public KV610Pattern::TfrmConfigVV
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigVV(QObject* AOwner = nullptr) : TfrmConfigVV(true, AOwner) {}
    TfrmConfigVV(bool WithDODTDN, QObject* AOwner);

    static KV610Pattern::TVVFrameOptions Options(bool WithDODTDN);

protected:
    // The W4 tab over another model's registers and boxes.
    TfrmConfigVV(const KV610Pattern::TVVFrameOptions& Registers, QObject* AOwner);
};

} // namespace KV610W4

namespace KV610LNa {

// The breaker-control tab of model LNa: the W4 tab over LNb's fourteen registers and their boxes.
class TfrmConfigVV : public KV610W4::TfrmConfigVV
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigVV(QObject* AOwner = nullptr);
};

} // namespace KV610LNa
