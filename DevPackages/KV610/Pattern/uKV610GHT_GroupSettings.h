#pragma once

// The setting-group and KRV pages of the KV610-GHT configuration window: the W4 group page five pixels
// from the top, and the breaker-resource settings whose flag register is written whole.

#include "uKV610W4_GroupSettings.h"

namespace KV610GHT {

class TfrmGroupSettings : public KV610W4::TfrmGroupSettings
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmGroupSettings(QObject* AOwner = nullptr) : KV610W4::TfrmGroupSettings(AOwner) {}

protected:
    int StartTop() const override { return 5; }
};

} // namespace KV610GHT
