#pragma once

// The BNN1 page of models W4 and W5: the LNb page over the W4 register list (input, mode bits and the
// unbalance, positive-, negative- and zero-sequence thresholds); saved the same way.

#include "uKV610LNb_BNN1.h"

namespace KV610W4 {

class TfrmBNN1 : public KV610Pattern::TfrmBNN1
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmBNN1(QObject* AOwner = nullptr);
};

} // namespace KV610W4
