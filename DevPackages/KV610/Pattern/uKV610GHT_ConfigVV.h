#pragma once

// The breaker-control tab of the KV610-GHT relay: W4's tab over this model's registers, with all 29
// protections in the emergency-trip box and the circuit-fault mode and time beside the position inputs.

#include "uKV610LNb_ConfigVV.h"

namespace KV610GHT {

class TfrmConfigVV : public KV610Pattern::TfrmConfigVV
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigVV(QObject* AOwner = nullptr);

    static KV610Pattern::TVVFrameOptions Options();
};

} // namespace KV610GHT
