#pragma once

// The KV61-VS5 descriptors: the KV61-RK5 descriptor making this model's device objects and windows. The
// emulated relay has at most one window, kept in a guarded pointer that only that window's end clears: a
// real relay's window closing leaves it alone.

#include "uKV61RK5_DevInfo.h"

#include <QPointer>

class QWidget;

namespace KV61VS5 {

// The window of the emulated KV61-VS5 while it exists.
extern QPointer<QWidget> frmKV61VS5_Emul;

class TKV61VS5_DevInfo : public TKV61RK5_DevInfo
{
public:
    // A new KV61-VS5 device object at Adres; the caller owns it.
    QObject* CreateDevInfo(std::uint8_t Adres) override;
    // A new window for a real relay; the emulated relay's open window again while the work area holds it.
    QWidget* CreateDevForm(QObject* AOwner, QObject* DevInfo) override;
};

// What the package registers while it is loaded: the KV61-RK5 package's objects over this model's map
// and this model's descriptors.
class TKV61VS5_Package : public TKV61RK5_Package
{
public:
    TKV61VS5_Package();
};

} // namespace KV61VS5

using TKV61VS5_DevInfo = KV61VS5::TKV61VS5_DevInfo;
