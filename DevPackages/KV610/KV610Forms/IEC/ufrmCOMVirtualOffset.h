#pragma once

// The communication board's virtual register offsets: one hexadecimal spin edit per offset register,
// built from the register list at Init.

#include "KV610/KV610Forms/IEC/uCOMSettingsFrame.h"

class TfrmCOMVirtualOffset : public TfrmCOMSettingsFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmCOMVirtualOffset(QObject* AOwner = nullptr);

    TGroupBox* grpVirtualOffset;

    // The group's registers are the 11 offsets, each with its control in grpVirtualOffset.
    void Init();
};
