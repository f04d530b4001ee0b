#pragma once

// The OZ channel: eight stages of the impedance protection in every setting group.

#include "uKV610LNb_SettingsChanels.h"

namespace KV610Pattern {

class TfrmOZSettingsChanel : public TSettingsChanel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmOZSettingsChanel(QObject* AOwner = nullptr) : TSettingsChanel(AOwner) {}
};

} // namespace KV610Pattern
