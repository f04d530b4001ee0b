#pragma once

// The BNN2 page of models W4 and W5: the LNb page over the W4 register list (mode bit and input).

#include "uKV610LNb_BNN2.h"

namespace KV610W4 {

class TfrmBNN2 : public KV610Pattern::TfrmBNN2
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmBNN2(QObject* AOwner = nullptr);
};

} // namespace KV610W4
