#pragma once

// Output relays of the KV61-VS5: on and off delays of KL1-KL16 and the work modes, three columns.

#include "uKV61RK5_ConfigPages.h"

namespace KV61VS5 {

class TfrmConfigKLVS5 : public TfrmConfigKLRK5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigKLVS5(QObject* AOwner = nullptr);
};

} // namespace KV61VS5
