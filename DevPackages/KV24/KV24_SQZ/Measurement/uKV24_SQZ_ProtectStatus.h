#pragma once

// The protection status window of the KV24-SQZ measurement page: the family's ten stage lines, captioned
// by the model's storage text of the program's language.

#include "KV61/KV61Forms/Measurement/uKV61_ProtectionStatus.h"

class TKV24_SQZ_ProtectStatus : public TKV61_ProtectionStatus
{
    Q_OBJECT
public:
    explicit TKV24_SQZ_ProtectStatus(QObject* AOwner = nullptr);
    // The family's lines, then the window's own caption and size over the family's texts.
    void Init(TKV61Common_Info* Info);

protected:
    // "ProtectStatus\ProtectCaption.<language>" of the model's storage.
    QString GetStatusStr() override;
};
