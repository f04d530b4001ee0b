#pragma once

// The device object of a KV610-GYD relay: the pattern's, with the test-device flag, which marks its
// device name with "x" and its ident name with six blanks and "x".

#include "uKV610LNb_Info.h"

class TKV610GYD_Info : public TKV610Pattern_Info
{
    Q_OBJECT
public:
    using TKV610Pattern_Info::TKV610Pattern_Info;

    QString DeviceName() override;
    QString DevIdentName() override;
    bool IsTestDevice() const override { return IsTestDev; }

    bool IsTestDev = false;
};
