#pragma once

// The KRV page of the KV610-GHT configuration window: the breaker-resource settings; saving writes the
// flag register once from its bit editor, then the changed numbers, confirms and reads back.

#include "uKV610LNb_ConfigFrame.h"

namespace KV610GHT {

class TfrmKRV : public KV610Pattern::TConfigFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKRV(QObject* AOwner = nullptr);

protected:
    // The model's list when its record gives one.
    void PrepareRegNames() override;
    void SaveAndConfirm() override;
};

} // namespace KV610GHT
