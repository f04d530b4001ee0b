#pragma once

// Clock settings of the KV61-VS5.

#include "uKV61RK5_ConfigPages.h"

namespace KV61VS5 {

class TfrmConfigDTVS5 : public TfrmConfigDTRK5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigDTVS5(QObject* AOwner = nullptr);
};

} // namespace KV61VS5
