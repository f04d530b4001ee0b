#pragma once

// The information page of the KV24-SOLK window: the family's page (firmware lines and the decoded
// type code).

#include "KV61/KV61Forms/uKV61_frmDevInfo.h"

class TKV24_SOLK_frmInfo : public TKV61_frmDevInfo
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV24_SOLK_frmInfo(QObject* AOwner = nullptr);

    void FirstActive() override { TKV61_frmDevInfo::FirstActive(); }
    void DecodeSpecification() override { TKV61_frmDevInfo::DecodeSpecification(); }

protected:
    void resizeEvent(QResizeEvent* e) override;
};
