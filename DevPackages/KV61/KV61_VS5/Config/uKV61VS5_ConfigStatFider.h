#pragma once

// Station and feeder names of the KV61-VS5; a whole read hands them to the device object.

#include "uKV61RK5_ConfigPages.h"

namespace KV61VS5 {

class TfrmConfigStatFiderVS5 : public TfrmConfigStatFiderRK5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigStatFiderVS5(QObject* AOwner = nullptr);
};

} // namespace KV61VS5
