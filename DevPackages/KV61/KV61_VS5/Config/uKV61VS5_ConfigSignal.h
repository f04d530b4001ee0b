#pragma once

// The signalling assignment bits of the KV61-VS5; saved whole from the last read.

#include "uKV61RK5_ConfigPages.h"

namespace KV61VS5 {

class TfrmConfigSignalVS5 : public TfrmConfigSignalRK5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigSignalVS5(QObject* AOwner = nullptr);
};

} // namespace KV61VS5
