#pragma once

// The KV61-E58 database-described page tree: the KV61-E5P one on the E58 data module and frame builder.

#include "ufrmKV61_E5P_Load_DBTreePage.h"
#include "ufrmKV61_E58_Cfg_DI3.h"
#include "udmKV61_E58_Config.h"

class TfrmKV61_E58_Load_DBTreePage : public TfrmKV61_E5P_Load_DBTreePage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKV61_E58_Load_DBTreePage(QObject* AOwner = nullptr)
        : TfrmKV61_E5P_Load_DBTreePage(AOwner)
    {}

protected:
    TdmKV61_E5P_Config* NewConfig() override { return new TdmKV61_E58_Config(this); }
    TCreateGroupFrameFunc GroupFrameBuilder() const override { return CreateGroupFrame_E58; }
};
