#pragma once

// The descriptor of a KV610-pattern model for real devices or for emulation: the main program recognises
// the model in a scan through it and opens the model's device objects and windows.

#include "uKV610LNb_Info.h"
#include "uKV610LNb_ModBusMap.h"
#include "uKVDevInfo.h"

#include <QPointer>
#include <functional>

struct TKV610PatternModel;

// The emulation descriptor's window: the kept one, shown again, while the work area still holds it; else a
// new one from Create, which is kept.
QWidget* KV610KeptEmulWindow(QPointer<QWidget>& Kept, const std::function<QWidget*()>& Create);

class TKV610Pattern_DevInfo : public TKVDevInfo
{
public:
    TKV610Pattern_DevInfo(TKV610Pattern_ModBusMap* Map, bool IsEmul);

    bool Emul() const { return fEmul; }
    void SetEmul(bool Value) { fEmul = Value; }

    QString DeviceName() const override;
    QString DevIdentName() const override;
    // "INFO_DEVNAME" of the map's register group while the model database is connected; none otherwise.
    TMBReg* GetHeadReg() override;
    // A device object for the address; the caller owns it. Without the model database it has no
    // assignment object and no registers.
    QObject* CreateDevInfo(std::uint8_t Adres) override;
    // Real devices: a new window each call. Emulation: the one emulation window while it is open.
    QWidget* CreateDevForm(QObject* AOwner, QObject* DevInfo) override;
    bool DBConnected() override;

    // The device object created last; not owned.
    TKV610Pattern_Info* LastInfo() const { return fInfo; }

protected:
    // A new device object before its assignment object is made: a descriptor passes on what the
    // assignment needs to know about the device.
    virtual void PrepareInfo(TKV610Pattern_Info& Info) { Q_UNUSED(Info); }

private:
    const TKV610PatternModel* Model() const;

    QPointer<TKV610Pattern_ModBusMap> fMap;
    bool fEmul;
    QPointer<TKV610Pattern_Info> fInfo;
};

using TKV610LNb_DevInfo = TKV610Pattern_DevInfo;
using TKV610W4_DevInfo = TKV610Pattern_DevInfo;
using TKV610W5_DevInfo = TKV610Pattern_DevInfo;
