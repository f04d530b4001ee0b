#include "KV61/KV61Forms/Units/uKV61_DevInfo.h"

#include "ExceptionGuard.h"
#include "Forms.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uDBAutoFill.h"
#include "uKVLib.h"

#include <QWidget>

TKV61Common_DevInfo::TKV61Common_DevInfo(bool IsEmul) : fEmul(IsEmul) {}

TKV61Common_DevInfo::~TKV61Common_DevInfo() = default;

QString TKV61Common_DevInfo::DeviceName() const
{
    return ModBusMap ? ModBusMap->DevName() : QString();
}

QString TKV61Common_DevInfo::DevIdentName() const
{
    return ModBusMap ? ModBusMap->DevIdentName() : QString();
}

TMBReg* TKV61Common_DevInfo::GetHeadReg()
{
    return ModBusMap ? ModBusMap->DBLetter->Regs()->GetItemByName(QStringLiteral("INFO_DEVNAME")) : nullptr;
}

QObject* TKV61Common_DevInfo::CreateDevInfo(std::uint8_t Adres)
{
    if (!cKV61Common_Info) return nullptr;
    std::unique_ptr<TKV61Common_Info> info(cKV61Common_Info(nullptr));
    info->SetEmul(fEmul);
    info->SetAdres(Adres);
    info->AssignModBusMap(ModBusMap);
    fInfo = info.get();
    return info.release();
}

QWidget* TKV61Common_DevInfo::CreateDevForm(QObject* AOwner, QObject* DevInfo)
{
    auto* info = qobject_cast<TKV61Common_Info*>(DevInfo);
    if (!cKV61_DevMain || !info) return nullptr;
    // One window per relay: a second relay of the model gets its own window.
    const std::uint8_t adres = fEmul ? 0 : info->GetAdres();
    QPointer<QWidget>& window = fWindows[adres];
    if (window && KVLib && KVLib->IndexOfMDIChild(window) >= 0) {
        window->show();
        return window;
    }
    window = cKV61_DevMain(AOwner, info);
    return window;
}

bool TKV61Common_DevInfo::DBConnected()
{
    return KV61::TKV61_Lib::DBConnected() && ModBusMap && ModBusMap->DBConnected();
}

void CreateDeviceModules(const TKV61_ModBusMap_Class& ModBusMapClass, const TKV61Common_DevInfo_Class& DevInfoClass,
                         TDev61_Info_Rec& Rec)
{
    try {
        std::unique_ptr<TKV61_ModBusMap> map = ModBusMapClass();
        std::unique_ptr<TKV61Common_DevInfo> real = DevInfoClass(false);
        std::unique_ptr<TKV61Common_DevInfo> emul = DevInfoClass(true);
        TKV61Common_DevInfo* realPtr = real.get();
        TKV61Common_DevInfo* emulPtr = emul.get();
        // The registries see the descriptors before they have the map: nothing they call back may need it.
        auto registration = std::make_unique<TDevInfoRegistration>(std::move(real), std::move(emul));
        realPtr->ModBusMap = map.get();
        emulPtr->ModBusMap = map.get();
        Rec.ModBusMap = std::move(map);
        Rec.DevInfo = realPtr;
        Rec.DevInfo_Emul = emulPtr;
        Rec.Registration = std::move(registration);
    } catch (...) {
        HandleCurrentException();
    }
}

void FreeDeviceModules(TDev61_Info_Rec& Rec)
{
    Rec.Registration.reset();
    Rec.DevInfo = nullptr;
    Rec.DevInfo_Emul = nullptr;
    Rec.ModBusMap.reset();
}

TDev61_Registration::TDev61_Registration(const TKV61_ModBusMap_Class& ModBusMapClass,
                                         const TKV61Common_DevInfo_Class& DevInfoClass)
{
    Guarded([&] {
        KV61::CreateKV61_Lib();
        CreateDeviceModules(ModBusMapClass, DevInfoClass, fRec);
    });
}

TDev61_Registration::~TDev61_Registration()
{
    FreeDeviceModules(fRec);
}
