#pragma once

// The general settings page: the model's transformer ratios and the hysteresis, each captioned with its
// range and step, and the additional-flags bit.

#include "uKV610LNb_ConfigFrame.h"

namespace KV610Pattern {

class TfrmConfigBasic : public TConfigFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigBasic(QObject* AOwner = nullptr);

protected:
    void PrepareRegNames() override;
    void AfterFillRegs() override;
};

} // namespace KV610Pattern
