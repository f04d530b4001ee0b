#pragma once

// Communication settings of the KV61-VS5. A saved address or speed reaches the relay only: this
// window's client keeps the old ones until the device is opened again.

#include "uKV61RK5_ConfigPages.h"

namespace KV61VS5 {

class TfrmConfigConnectVS5 : public TfrmConfigConnectRK5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigConnectVS5(QObject* AOwner = nullptr);
    const TConfigPageRow& Row() const override;
};

} // namespace KV61VS5
