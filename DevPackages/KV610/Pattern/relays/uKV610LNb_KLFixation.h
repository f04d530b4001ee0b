#pragma once

// The latching mode's block scheme: after the operate delay the relay holds until one of its reset
// conditions comes.

#include "uKV610LNb_KLRelayScheme.h"

namespace KV610Pattern {

class TfrmKLFixation : public TKLRelayScheme
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKLFixation(QObject* AOwner = nullptr);
    TButton* btnKLReset;

protected:
    void Build(TSchemeBuilder& B, TSchemeLayout& L) const override;
};

} // namespace KV610Pattern
