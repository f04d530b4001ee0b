#pragma once

// The potential mode's block scheme: the relay follows the forcing signal after the operate delay and
// drops out after the drop-out delay.

#include "uKV610LNb_KLRelayScheme.h"

namespace KV610Pattern {

class TfrmKLPotential : public TKLRelayScheme
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKLPotential(QObject* AOwner = nullptr);
    TKVSpinEdit* edtTOff;

protected:
    void Build(TSchemeBuilder& B, TSchemeLayout& L) const override;
};

} // namespace KV610Pattern
