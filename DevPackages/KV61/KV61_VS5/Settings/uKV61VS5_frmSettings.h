#pragma once

// The settings tab of the KV61-VS5 device window: the RK5 settings page control given this model's group
// page controls, one per setting group.

#include "uKV61RK5_frmSettings.h"

namespace KV61VS5 {

class TfrmSettingsVS5 : public TfrmSettingsRK5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettingsVS5(QObject* AOwner = nullptr);

protected:
    TfrmSubSettingsRK5Ust* CreateGroup(int Group) override;
};

} // namespace KV61VS5

using TfrmSettingsVS5 = KV61VS5::TfrmSettingsVS5;
