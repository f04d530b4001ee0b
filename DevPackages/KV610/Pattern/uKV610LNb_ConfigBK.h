#pragma once

// The BK page: the four mode switches and the block's current steps and times.

#include "uKV610LNb_ConfigFrame.h"

namespace KV610Pattern {

class TfrmConfigBK : public TConfigFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigBK(QObject* AOwner = nullptr);
};

} // namespace KV610Pattern
