/*
 * Connects the device type to the program: the package object creates the global register map and
 * registers two descriptors, one real and one emulated. A descriptor reads names and the head
 * register from that map and makes device objects and their windows on request. The map has to
 * exist before the descriptors and outlive them.
 */
#include "uKV61Y7_DevInfo.h"

#include "uKV61Y7_Info.h"
#include "uKV61Y7_ModBusMap.h"
#include "ufrmKV61Y7.h"

#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/Pattern/uKV610LNb_DevInfo.h"
#include "ExceptionGuard.h"
#include "TMBRegs.h"
#include "uDBAutoFill.h"

#include <QWidget>

QString TKV61Y7_DevInfo::DeviceName() const
{
    return KV61Y7_ModBusMap ? KV61Y7_ModBusMap->DevName() : QString();
}

QString TKV61Y7_DevInfo::DevIdentName() const
{
    return KV61Y7_ModBusMap ? KV61Y7_ModBusMap->DevIdentName() : QString();
}

TMBReg* TKV61Y7_DevInfo::GetHeadReg()
{
    if (!KV61Y7_ModBusMap || !KV61Y7_ModBusMap->DBConnected()) return nullptr;
    return KV61Y7_ModBusMap->DBLetter->Regs()->GetItemByName(QStringLiteral("INFO_DEVNAME"));
}

QObject* TKV61Y7_DevInfo::CreateDevInfo(std::uint8_t Adres)
{
    auto info = std::make_unique<TKV61Y7_Info>(nullptr);
    info->SetEmul(fEmul);
    info->SetAdres(Adres);
    // Only a weak pointer is kept, since ownership passes to the caller on return.
    fInfo = info.get();
    return info.release();
}

QWidget* TKV61Y7_DevInfo::CreateDevForm(QObject* AOwner, QObject* DevInfo)
{
    if (!fEmul) return new TfrmKV61Y7(AOwner, DevInfo);
    return KV610KeptEmulWindow(fEmulWindow, [&] { return new TfrmKV61Y7(AOwner, DevInfo); });
}

TKV61Y7_Info* TKV61Y7_DevInfo::LastInfo() const
{
    return fInfo.data();
}

bool TKV61Y7_DevInfo::DBConnected()
{
    return TKV610_RootInfo::DB_KV610_Connected() && KV61Y7_ModBusMap && KV61Y7_ModBusMap->DBConnected();
}

TKV61Y7_Package::TKV61Y7_Package()
{
    try {
        // The map reads the device ID the program set before loading the package.
        KV61Y7_ModBusMap = new TKV61Y7_ModBusMap(nullptr);
        fRegistration = std::make_unique<TDevInfoRegistration>(std::make_unique<TKV61Y7_DevInfo>(false),
                                                               std::make_unique<TKV61Y7_DevInfo>(true));
    } catch (...) {
        // Undoes a half-finished setup while the exception is still current, so the handler below
        // can still report it.
        Release();
        HandleCurrentException();
    }
}

TKV61Y7_Package::~TKV61Y7_Package()
{
    Release();
}

// May run twice, after a failed setup and again in the destructor; the cleared pointers make the
// second run do nothing.
void TKV61Y7_Package::Release()
{
    fRegistration.reset();
    delete KV61Y7_ModBusMap;
    KV61Y7_ModBusMap = nullptr;
}
