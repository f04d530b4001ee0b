#pragma once

// The duty-operator menu page: the input that pages the relay's menu.

#include "uKV610LNb_ConfigFrame.h"

namespace KV610Pattern {

class TfrmConfigDuty : public TConfigFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigDuty(QObject* AOwner = nullptr);
};

} // namespace KV610Pattern
