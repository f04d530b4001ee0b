/*
 * Creates the device objects and windows of one KV610-pattern model, taking what differs between
 * models from the model record behind the register map. The map is held by a weak pointer, so the
 * methods test it before use and answer null, false or an empty string without it. A device object
 * is made first; CreateDevForm then has the model's own function open a window on it, and
 * emulation keeps that window for reuse.
 */
#include "uKV610LNb_DevInfo.h"

#include "TMBRegs.h"
#include "uDBAutoFill.h"
#include "uKV610LNb_Info.h"
#include "uKV610LNb_ModBusMap.h"
#include "uKV610Pattern_Model.h"
#include "uKVLib.h"

#include <QWidget>
#include <memory>

TKV610Pattern_DevInfo::TKV610Pattern_DevInfo(TKV610Pattern_ModBusMap* Map, bool IsEmul) : fMap(Map), fEmul(IsEmul) {}

const TKV610PatternModel* TKV610Pattern_DevInfo::Model() const
{
    return fMap ? &fMap->Model() : nullptr;
}

QString TKV610Pattern_DevInfo::DeviceName() const
{
    return fMap ? fMap->DevName() : QString();
}

QString TKV610Pattern_DevInfo::DevIdentName() const
{
    return fMap ? fMap->DevIdentName() : QString();
}

TMBReg* TKV610Pattern_DevInfo::GetHeadReg()
{
    if (!fMap || !fMap->DBConnected()) return nullptr;
    return fMap->DBLetter->Regs()->GetItemByName(QStringLiteral("INFO_DEVNAME"));
}

QObject* TKV610Pattern_DevInfo::CreateDevInfo(std::uint8_t Adres)
{
    if (!fMap) return nullptr;
    const TKV610PatternModel& model = fMap->Model();
    // The unique_ptr owns the object until release(), so an exception in a later step frees it
    // instead of leaking it.
    std::unique_ptr<TKV610Pattern_Info> info(model.CreateInfo ? model.CreateInfo(model) : new TKV610Pattern_Info(model));
    info->SetKV610_ModBusMap(fMap);
    PrepareInfo(*info);
    // The assignment object reads the family texts as well as the model's registers.
    if (DBConnected()) {
        info->CreateAppointment();
        info->InitKV610_ModBusMap();
    }
    info->SetEmul(fEmul);
    info->SetAdres(Adres);
    // fInfo is a QPointer: LastInfo() turns null by itself once the caller deletes the object.
    fInfo = info.get();
    return info.release();
}

QWidget* TKV610Pattern_DevInfo::CreateDevForm(QObject* AOwner, QObject* DevInfo)
{
    const TKV610PatternModel* model = Model();
    if (!model || !model->CreateWindow) return nullptr;
    if (!fEmul || !model->EmulWindow) return model->CreateWindow(AOwner, DevInfo);
    // Create runs only when no kept window can be shown; on reuse the AOwner and DevInfo of this
    // call are not looked at.
    return KV610KeptEmulWindow(*model->EmulWindow, [&] { return model->CreateWindow(AOwner, DevInfo); });
}

QWidget* KV610KeptEmulWindow(QPointer<QWidget>& Kept, const std::function<QWidget*()>& Create)
{
    // Kept turns null when its window is destroyed. A window that still exists but has left the
    // MDI list is not shown again; the new one takes its place in Kept.
    if (Kept && KVLib && KVLib->IndexOfMDIChild(Kept) >= 0) {
        Kept->show();
        return Kept;
    }
    Kept = Create();
    return Kept;
}

bool TKV610Pattern_DevInfo::DBConnected()
{
    return TKV610_RootInfo::DB_KV610_Connected() && fMap && fMap->DBConnected();
}
