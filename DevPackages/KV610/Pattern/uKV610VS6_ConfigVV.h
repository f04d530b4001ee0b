#pragma once

// The breaker-control tab of the KV610-VS6 relay: W4's tab over this model's registers, the protections'
// trip bits in two registers of eight (overcurrent and directional stages, then earth-fault, negative-
// sequence, differential and breaker-failure functions).

#include "uKV610LNb_ConfigVV.h"

namespace KV610VS6 {

class TfrmConfigVV : public KV610Pattern::TfrmConfigVV
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigVV(QObject* AOwner = nullptr);

    static KV610Pattern::TVVFrameOptions Options();
};

} // namespace KV610VS6
