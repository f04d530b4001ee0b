#pragma once

// The acknowledgement input of the KV61-VS5, shown on its own tab.

#include "uKV61RK5_ConfigKvit.h"

namespace KV61VS5 {

class TfrmConfigKvitVS5 : public TfrmConfigKvitRK5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigKvitVS5(QObject* AOwner = nullptr);
};

} // namespace KV61VS5
