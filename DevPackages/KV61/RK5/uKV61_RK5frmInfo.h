#pragma once

// The wider information page the KV61-RK5 device window puts on its information tab; it decodes the type
// code once more when it is first shown.

#include "uKV61_RK5_frmDevInfo.h"

class TKV61_RK5frmInfo : public TKV61_RK5_frmDevInfo
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61_RK5frmInfo(QObject* AOwner = nullptr);

    void FirstActive() override;
    void DecodeSpecification() override;
};
