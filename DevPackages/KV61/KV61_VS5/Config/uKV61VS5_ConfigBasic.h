#pragma once

// The general settings of the KV61-VS5: transformer ratios and matching factors of both sides, the
// connection group, breaker supervision, display and setting group, one column.

#include "uKV61RK5_ConfigPages.h"

namespace KV61VS5 {

class TfrmConfigBasicVS5 : public TfrmConfigPageRK5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigBasicVS5(QObject* AOwner = nullptr);
    const TConfigPageRow& Row() const override;
};

} // namespace KV61VS5
