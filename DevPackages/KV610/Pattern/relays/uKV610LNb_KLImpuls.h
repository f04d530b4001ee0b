#pragma once

// The impulse mode's block scheme: after the operate delay a trigger starts a pulse of the pulse time.

#include "uKV610LNb_KLRelayScheme.h"

namespace KV610Pattern {

class TfrmKLImpuls : public TKLRelayScheme
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKLImpuls(QObject* AOwner = nullptr);
    TKVSpinEdit* edtTOn;

protected:
    void Build(TSchemeBuilder& B, TSchemeLayout& L) const override;
};

} // namespace KV610Pattern
