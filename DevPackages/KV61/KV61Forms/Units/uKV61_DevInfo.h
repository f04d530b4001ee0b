#pragma once

// How a KV61 or KV24 model package meets the program: its register map and two descriptors (real and
// emulated devices), made when the package loads and freed when it unloads. The descriptor makes the
// model's device objects and device windows.

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "uKVDevInfo.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QObject;
class QWidget;
class TForm;

// Makes the model's device main window for a device object; AOwner frees it.
using TKV61_DevMainClass = std::function<TForm*(QObject* AOwner, TKV61Common_Info* DevInfo)>;

template <class TWindow> TKV61_DevMainClass KV61_DevMainClass()
{
    return [](QObject* AOwner, TKV61Common_Info* DevInfo) -> TForm* { return new TWindow(AOwner, DevInfo); };
}

// The family's descriptor. A model derives it to set its device-object and window classes.
class TKV61Common_DevInfo : public TKVDevInfo
{
public:
    explicit TKV61Common_DevInfo(bool IsEmul);
    ~TKV61Common_DevInfo() override;

    QPointer<TKV61_ModBusMap> ModBusMap;
    TKV61Common_InfoClass cKV61Common_Info;
    TKV61_DevMainClass cKV61_DevMain;

    bool Emul() const { return fEmul; }
    // The device object made last; nullptr once the program freed it.
    TKV61Common_Info* LastInfo() const { return fInfo; }

    QString DeviceName() const override;
    QString DevIdentName() const override;
    // The map's INFO_DEVNAME.
    TMBReg* GetHeadReg() override;
    // A device object of the model at that address over the model's map; the caller owns it. nullptr
    // while the model names no device-object class.
    QObject* CreateDevInfo(std::uint8_t Adres) override;
    // The window of the device object's address: the open one is shown, else a new one is made. Emulated
    // devices all have address 0, so the emulated descriptor keeps one window. nullptr while the model
    // names no window class.
    QWidget* CreateDevForm(QObject* AOwner, QObject* DevInfo) override;
    // The family library, the map and its database are there.
    bool DBConnected() override;

private:
    bool fEmul;
    QPointer<TKV61Common_Info> fInfo;
    QMap<std::uint8_t, QPointer<QWidget>> fWindows;
};

// Makes a model's descriptor, emulating or not.
using TKV61Common_DevInfo_Class = std::function<std::unique_ptr<TKV61Common_DevInfo>(bool IsEmul)>;

template <class TDevInfo> TKV61Common_DevInfo_Class KV61Common_DevInfoClass()
{
    return [](bool IsEmul) -> std::unique_ptr<TKV61Common_DevInfo> { return std::make_unique<TDevInfo>(IsEmul); };
}

// What a model package holds while it is loaded. The registration owns both descriptors.
struct TDev61_Info_Rec
{
    std::unique_ptr<TKV61_ModBusMap> ModBusMap;
    TKV61Common_DevInfo* DevInfo = nullptr;
    TKV61Common_DevInfo* DevInfo_Emul = nullptr;
    std::unique_ptr<TDevInfoRegistration> Registration;
};

// Makes the map, registers both descriptors and then gives each the map. An error registers nothing
// and goes to the application's handler (it must not leave a package's static initialiser).
void CreateDeviceModules(const TKV61_ModBusMap_Class& ModBusMapClass, const TKV61Common_DevInfo_Class& DevInfoClass,
                         TDev61_Info_Rec& Rec);
// Takes both descriptors out of the registries and frees them and the map.
void FreeDeviceModules(TDev61_Info_Rec& Rec);

// The one static object of a model package: creates the family library and the device modules when the
// package loads and frees the modules when it unloads.
class TDev61_Registration
{
public:
    TDev61_Registration(const TKV61_ModBusMap_Class& ModBusMapClass, const TKV61Common_DevInfo_Class& DevInfoClass);
    ~TDev61_Registration();
    TDev61_Registration(const TDev61_Registration&) = delete;
    TDev61_Registration& operator=(const TDev61_Registration&) = delete;

    const TDev61_Info_Rec& Rec() const { return fRec; }

private:
    TDev61_Info_Rec fRec;
};
