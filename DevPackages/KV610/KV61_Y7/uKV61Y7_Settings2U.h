#pragma once

// The settings page of the second voltage channel.

#include "uKV61Y7_Settings1U.h"

namespace KV61Y7 {

class TfrmSettings2U : public TfrmSettingsU
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettings2U(QObject* AOwner = nullptr);
};

} // namespace KV61Y7
