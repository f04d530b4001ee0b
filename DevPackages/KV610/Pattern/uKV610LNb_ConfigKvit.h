#pragma once

// The acknowledgement page: the acknowledgement input and, from CPU firmware 4.11, the telecontrol
// acknowledgement bit. The list is chosen once, by the version known at the first activation.

#include "uKV610LNb_ConfigFrame.h"

namespace KV610Pattern {

class TfrmConfigKvit : public TConfigFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigKvit(QObject* AOwner = nullptr);

protected:
    void PrepareRegNames() override;
};

} // namespace KV610Pattern
