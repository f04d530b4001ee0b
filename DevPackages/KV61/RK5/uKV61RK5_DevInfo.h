#pragma once

// The KV61-RK5 descriptor (one for real relays, one for emulation) and the package's load-time setup:
// library, status queue, forms module and register map first, then both descriptors registered; undone
// backwards when the package goes.

#include "uKVDevInfo.h"

#include <QPointer>
#include <functional>
#include <memory>

class QWidget;
class TKV61RK5_Info;

// The window of the emulated KV61-RK5 while it exists.
extern QPointer<QWidget> frmKV61RK5_Emul;

class TKV61RK5_DevInfo : public TKVDevInfo
{
public:
    bool Emul() const { return fEmul; }
    void SetEmul(bool Value) { fEmul = Value; }

    // The register map's names, from the program database's row of the package's library.
    QString DeviceName() const override;
    QString DevIdentName() const override;
    // The map's INFO_DEVNAME; nullptr while the map has no model database.
    TMBReg* GetHeadReg() override;
    // A new device object at Adres on the serial or the emulation connection; the caller owns it.
    QObject* CreateDevInfo(std::uint8_t Adres) override;
    // A new window for a real relay. The emulated relay has at most one: while it is open in the work
    // area it is shown and answered again.
    QWidget* CreateDevForm(QObject* AOwner, QObject* DevInfo) override;
    // The forms module and the register map are both connected.
    bool DBConnected() override;

private:
    bool fEmul = false;
    QPointer<TKV61RK5_Info> fInfoRK5;
};

// What the package holds while it is loaded. An error while it is made is reported to the application's
// handler and leaves nothing registered and nothing made.
class TKV61RK5_Package
{
public:
    // Makes the descriptor of a real (false) or an emulated (true) relay.
    using TDevInfoFactory = std::function<std::unique_ptr<TKV61RK5_DevInfo>(bool Emul)>;

    TKV61RK5_Package();
    // A sister model carrying this package's units registers its own descriptors.
    explicit TKV61RK5_Package(const TDevInfoFactory& MakeDevInfo);
    ~TKV61RK5_Package();
    TKV61RK5_Package(const TKV61RK5_Package&) = delete;
    TKV61RK5_Package& operator=(const TKV61RK5_Package&) = delete;

    TKVDevInfo* Real() const;
    TKVDevInfo* Emul() const;

private:
    void Release();

    std::unique_ptr<TDevInfoRegistration> fRegistration;
};
