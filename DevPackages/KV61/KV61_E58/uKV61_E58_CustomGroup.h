#pragma once

// The KV61-E58 custom group dialog: the KV61-E5P dialog under the model's name.

#include "uKV61_E5P_CustomGroup.h"

class TKV61_E58_CustomGroup : public TKV61_E5P_CustomGroup
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61_E58_CustomGroup(QObject* AOwner = nullptr) : TKV61_E5P_CustomGroup(AOwner)
    {
        SetName(QStringLiteral("KV61_E58_CustomGroup"));
    }
};

void ShowCustomGroup_E58(const TCreateGroupFrameFunc& Builder, TdmKV61_E5P_Config* AConfig,
                         TCreateGroupRec& AGroupRec, const TCustomGroupCallback& Callback, const QString& Caption);
