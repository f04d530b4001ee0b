#pragma once

// The settings tab of the KV61-Y7 window: the settings of the voltage channels 1U and 2U.

#include "uKV61Y7_frmConfig.h"

namespace KV61Y7 {

class TfrmSettings : public TTwoTabPage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettings(QObject* AOwner = nullptr);

protected:
    TRegPanel* CreatePanel(int Index) override;
};

} // namespace KV61Y7
