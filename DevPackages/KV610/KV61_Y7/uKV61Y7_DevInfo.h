#pragma once

// The KV61-Y7 descriptor (one for real devices, one for emulation) and what the package holds while it
// is loaded: the register map and both descriptors, registered at load and removed before the map goes.

#include "uKVDevInfo.h"

#include <QPointer>
#include <memory>

class QWidget;
class TKV61Y7_Info;

class TKV61Y7_DevInfo : public TKVDevInfo
{
public:
    explicit TKV61Y7_DevInfo(bool IsEmul) : fEmul(IsEmul) {}

    bool Emul() const { return fEmul; }
    QString DeviceName() const override;
    QString DevIdentName() const override;
    // The map's INFO_DEVNAME; nullptr while the map has no model database.
    TMBReg* GetHeadReg() override;
    // A device object at Adres on the serial or the emulation connection; the caller owns it.
    QObject* CreateDevInfo(std::uint8_t Adres) override;
    // A new window for a real device each call; the emulated device keeps one while it is open.
    QWidget* CreateDevForm(QObject* AOwner, QObject* DevInfo) override;
    // The family's forms database and the model database are both connected.
    bool DBConnected() override;

    // The device object made last; nullptr once the program freed it.
    TKV61Y7_Info* LastInfo() const;

private:
    bool fEmul;
    QPointer<TKV61Y7_Info> fInfo;
    QPointer<QWidget> fEmulWindow;
};

class TKV61Y7_Package
{
public:
    // Nothing escapes: a package that cannot be set up registers nothing.
    TKV61Y7_Package();
    ~TKV61Y7_Package();
    TKV61Y7_Package(const TKV61Y7_Package&) = delete;
    TKV61Y7_Package& operator=(const TKV61Y7_Package&) = delete;

    TKVDevInfo* Real() const { return fRegistration ? fRegistration->Real() : nullptr; }
    TKVDevInfo* Emul() const { return fRegistration ? fRegistration->Emul() : nullptr; }

private:
    void Release();

    std::unique_ptr<TDevInfoRegistration> fRegistration;
};
