#pragma once

// The acknowledgement page of models W4 and W5: the acknowledgement input and, from CPU firmware 1.01, the
// telecontrol acknowledgement bit. The list is chosen once, by the version known at the first activation.

#include "uKV610LNb_ConfigFrame.h"

namespace KV610W4 {

class TfrmConfigKvit : public KV610Pattern::TConfigFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigKvit(QObject* AOwner = nullptr);

protected:
    void PrepareRegNames() override;
};

} // namespace KV610W4
