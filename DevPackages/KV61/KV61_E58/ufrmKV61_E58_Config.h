#pragma once

// The KV61-E58 configuration page: the KV61-E5P page on the E58 data module and frame builder. Save first
// takes the input focus to the page, so that an editor still being typed in commits its text.

#include "ufrmKV61_E5P_Config.h"
#include "ufrmKV61_E58_Cfg_DI3.h"
#include "udmKV61_E58_Config.h"

#include <QApplication>

class TKV61_E58_frmConfig : public TKV61_E5P_frmConfig
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61_E58_frmConfig(QObject* AOwner = nullptr) : TKV61_E5P_frmConfig(AOwner) {}

    void SaveChange() override
    {
        // The focused editor commits its text (editingFinished) as it loses the focus.
        if (QApplication::focusWidget() != this) setFocus();
        TKV61_E5P_frmConfig::SaveChange();
    }

protected:
    TdmKV61_E5P_Config* NewConfig() override { return new TdmKV61_E58_Config(this); }
    TCreateGroupFrameFunc GroupFrameBuilder() const override { return CreateGroupFrame_E58; }
};
