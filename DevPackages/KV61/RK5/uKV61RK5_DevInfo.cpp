#include "uKV61RK5_DevInfo.h"

#include "uKV61RK5_DB_KV61RK5Forms.h"
#include "uKV61RK5_Info.h"
#include "uKV61RK5_ModBusMap.h"
#include "uKV61RK5_RootInfo.h"
#include "uKV61_LibRK5.h"
#include "uKV61_RK5_StatusQueue.h"
#include "uKVComboBoxRK5.h"
#include "uKVEditRK5.h"
#include "uKVSpinEditRK5.h"
#include "ufrmKV61RK5.h"

#include "Classes.h"
#include "ExceptionGuard.h"
#include "TMBRegs.h"
#include "uDBAutoFill.h"
#include "uKVLib.h"

QPointer<QWidget> frmKV61RK5_Emul;

QString TKV61RK5_DevInfo::DeviceName() const
{
    return KV61RK5_ModBusMap ? KV61RK5_ModBusMap->DevName() : QString();
}

QString TKV61RK5_DevInfo::DevIdentName() const
{
    return KV61RK5_ModBusMap ? KV61RK5_ModBusMap->DevIdentName() : QString();
}

TMBReg* TKV61RK5_DevInfo::GetHeadReg()
{
    if (!KV61RK5_ModBusMap || !KV61RK5_ModBusMap->DBConnected()) return nullptr;
    return KV61RK5_ModBusMap->DBLetter->Regs()->GetItemByName(QStringLiteral("INFO_DEVNAME"));
}

QObject* TKV61RK5_DevInfo::CreateDevInfo(std::uint8_t Adres)
{
    auto* info = new TKV61RK5_Info(nullptr);
    info->SetEmul(fEmul);
    info->SetAdres(Adres);
    fInfoRK5 = info;
    return info;
}

QWidget* TKV61RK5_DevInfo::CreateDevForm(QObject* AOwner, QObject* DevInfo)
{
    if (!fEmul) return new TfrmKV61RK5(AOwner, DevInfo);
    // The reference may outlive its window: it counts only while the work area holds it.
    if (frmKV61RK5_Emul && KVLib && KVLib->IndexOfMDIChild(frmKV61RK5_Emul) >= 0) {
        frmKV61RK5_Emul->show();
        return frmKV61RK5_Emul;
    }
    frmKV61RK5_Emul = new TfrmKV61RK5(AOwner, DevInfo);
    return frmKV61RK5_Emul;
}

bool TKV61RK5_DevInfo::DBConnected()
{
    return TKV61RK5_RootInfo::DB_KV61RK5_Connected() && KV61RK5_ModBusMap && KV61RK5_ModBusMap->DBConnected();
}

TKV61RK5_Package::TKV61RK5_Package()
    : TKV61RK5_Package([](bool Emul) {
          auto info = std::make_unique<TKV61RK5_DevInfo>();
          info->SetEmul(Emul);
          return info;
      })
{
}

TKV61RK5_Package::TKV61RK5_Package(const TDevInfoFactory& MakeDevInfo)
{
    try {
        CreateKV61_LibRK5();
        CreateRK5_Queue();
        // Page descriptions create the package's controls by class name.
        RegisterClass<TKVComboBoxRK5>();
        RegisterClass<TKVEditRK5>();
        RegisterClass<TKVSpinEditRK5>();
        TDB_KV61RK5Forms::Create_DB_KV61RK5Forms();
        // The map reads the current device ID the program set before loading the package.
        KV61RK5_ModBusMap = new TKV61RK5_ModBusMap(nullptr);
        std::unique_ptr<TKVDevInfo> real = MakeDevInfo(false);
        std::unique_ptr<TKVDevInfo> emul = MakeDevInfo(true);
        fRegistration = std::make_unique<TDevInfoRegistration>(std::move(real), std::move(emul));
    } catch (...) {
        Release();
        HandleCurrentException();
    }
}

TKV61RK5_Package::~TKV61RK5_Package()
{
    Release();
}

void TKV61RK5_Package::Release()
{
    fRegistration.reset();
    delete KV61RK5_ModBusMap;
    KV61RK5_ModBusMap = nullptr;
    // The main window owns the forms module, but its code goes with the package.
    delete DB_KV61RK5Forms.data();
    UnRegisterClass(&TKVSpinEditRK5::staticMetaObject);
    UnRegisterClass(&TKVEditRK5::staticMetaObject);
    UnRegisterClass(&TKVComboBoxRK5::staticMetaObject);
    DestroyRK5_Queue();
    DestroyKV61_LibRK5();
}

TKVDevInfo* TKV61RK5_Package::Real() const
{
    return fRegistration ? fRegistration->Real() : nullptr;
}

TKVDevInfo* TKV61RK5_Package::Emul() const
{
    return fRegistration ? fRegistration->Emul() : nullptr;
}
