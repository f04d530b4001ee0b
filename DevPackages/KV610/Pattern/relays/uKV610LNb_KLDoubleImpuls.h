#pragma once

// The double-impulse mode's block scheme: two pulses of the pulse time with a pause between them, the end
// of the second one resetting the trigger.

#include "uKV610LNb_KLRelayScheme.h"

namespace KV610Pattern {

class TfrmKLDoubleImpulse : public TKLRelayScheme
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKLDoubleImpulse(QObject* AOwner = nullptr);
    TKVSpinEdit* edtTOn1;
    TKVSpinEdit* edtTOn2; // read-only: shows the pulse time of edtTOn1
    TKVSpinEdit* edtOff;
    // Keep the two pulse editors showing one value.
    void edtTOn1Change(QObject* Sender);
    void edtTOn2Change(QObject* Sender);

protected:
    void Build(TSchemeBuilder& B, TSchemeLayout& L) const override;
};

} // namespace KV610Pattern
