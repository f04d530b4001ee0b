/*
 * Makes the device objects and windows of this model and gives the base package a factory that
 * builds a descriptor for the emulation flag it receives.
 */
#include "uKV61VS5_DevInfo.h"

#include "uKV61VS5_Info.h"
#include "uKV61VS5_frmMain.h"

#include "uKVLib.h"

namespace KV61VS5 {

QPointer<QWidget> frmKV61VS5_Emul;

QObject* TKV61VS5_DevInfo::CreateDevInfo(std::uint8_t Adres)
{
    auto* info = new TKV61VS5_Info(nullptr);
    info->SetEmul(Emul());
    info->SetAdres(Adres);
    return info;
}

QWidget* TKV61VS5_DevInfo::CreateDevForm(QObject* AOwner, QObject* DevInfo)
{
    if (!Emul()) return new TfrmKV61VS5(AOwner, DevInfo);
    // A non-null pointer is not enough, because the window may exist outside the work area; then a
    // new window takes its place in the pointer.
    if (frmKV61VS5_Emul && KVLib && KVLib->IndexOfMDIChild(frmKV61VS5_Emul) >= 0) {
        frmKV61VS5_Emul->show();
        return frmKV61VS5_Emul;
    }
    frmKV61VS5_Emul = new TfrmKV61VS5(AOwner, DevInfo);
    return frmKV61VS5_Emul;
}

TKV61VS5_Package::TKV61VS5_Package()
    : TKV61RK5_Package([](bool Emul) -> std::unique_ptr<TKV61RK5_DevInfo> {
          auto info = std::make_unique<TKV61VS5_DevInfo>();
          info->SetEmul(Emul);
          return info;
      })
{
}

} // namespace KV61VS5
