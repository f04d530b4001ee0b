#pragma once

// Discrete inputs of the KV61-VS5, with their option locks and structure writes; the box captions are
// this class's language texts.

#include "uKV61RK5_ConfigDI.h"

namespace KV61VS5 {

class TfrmConfigDIVS5 : public TfrmConfigDIRK5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigDIVS5(QObject* AOwner = nullptr);
};

} // namespace KV61VS5
