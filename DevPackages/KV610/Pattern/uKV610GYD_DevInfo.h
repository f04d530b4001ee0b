#pragma once

// The KV610-GYD descriptors: the pattern's over the model's record and map, one of them for the test
// variant, whose name register reads the ident name followed by six blanks and "x".

#include "uKV610LNb_DevInfo.h"

// What the test variant appends to the device name and to the ident name.
inline QString KV610GYDTestNameMark() { return QStringLiteral("x"); }
inline QString KV610GYDTestIdentMark() { return QStringLiteral("      x"); }

class TKV610GYD_DevInfo : public TKV610Pattern_DevInfo
{
public:
    TKV610GYD_DevInfo(TKV610Pattern_ModBusMap* Map, bool IsEmul, bool TestDev = false);

    QString DeviceName() const override;
    QString DevIdentName() const override;
    // The device object gets the test flag again, as it may have been made by another descriptor.
    QWidget* CreateDevForm(QObject* AOwner, QObject* DevInfo) override;

    bool IsTestDev;

protected:
    void PrepareInfo(TKV610Pattern_Info& Info) override;
};
