#pragma once

// The KV61-E58 settings page: the KV61-E5P page on the E58 data module and frame builder, without the
// earth-fault ranges (the model has no such stages); the edit formats by type code apply.

#include "ufrmKV61_E5P_Settings.h"
#include "ufrmKV61_E58_Cfg_DI3.h"
#include "udmKV61_E58_Config.h"

class TKV61_E58_frmSettings : public TKV61_E5P_frmSettings
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61_E58_frmSettings(QObject* AOwner = nullptr) : TKV61_E5P_frmSettings(AOwner) {}

protected:
    TdmKV61_E5P_Config* NewConfig() override { return new TdmKV61_E58_Config(this); }
    TCreateGroupFrameFunc GroupFrameBuilder() const override { return CreateGroupFrame_E58; }
    bool HasZNZ() const override { return false; }
    bool RemembersInitNodeNames() const override { return false; }
};
