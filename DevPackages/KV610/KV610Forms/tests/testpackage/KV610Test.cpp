#include "KV610Test.h"

#include "ComCtrls.h"
#include "KV610/KV610Forms/Units/ufrmDevInfo.h"
#include "KV610TestLog.h"
#include "KV610TestSettings.h"
#include "uKVPassword.h"

#include "TMBReg.h"
#include "TMBRegs.h"
#include "uDBAutoFill.h"
#include "uFrmPageControl.h"
#include "uKVLib.h"

#include <QLabel>
#include <QVBoxLayout>
#include <memory>

TKV610Test_ModBusMap::TKV610Test_ModBusMap(QObject* AOwner) : TKV610_ModBusMap(AOwner)
{
    Init_KV610(QStringLiteral("KV610-Test"), 0);
}

QStringList TKV610Test_Appointment::KTRegNameAr() const
{
    return {QStringLiteral("UST_KTT"), QStringLiteral("UST_KTN")};
}

void TKV610Test_RootInfo::CreateAppointment()
{
    Appointment = new TKV610Test_Appointment(this);
    Appointment->Init(Client, GetMBTypeInfo(), GetDevDBCon());
}

// --- window ---

TfrmKV610Test_Main::TfrmKV610Test_Main(QObject* AOwner, TKV610_RootInfo* Info)
    : TForm(AOwner), Pgc(new TfrmMainPgc(this)), lblSpec(new QLabel(this)), lblSerial(new QLabel(this)),
      lblCPU(new QLabel(this)), lblStation(new QLabel(this)), lblFider(new QLabel(this)), fInfo(Info)
{
    setObjectName(QStringLiteral("frmKV610Test_Main"));
    // A closed device window is freed, as the family's windows are.
    OnClose = [](QObject*, TCloseAction& Action) { Action = caFree; };
    SetCaption(Info ? Info->DeviceName() : QString());
    auto* layout = new QVBoxLayout(this);
    for (QLabel* label : {lblSpec, lblSerial, lblCPU, lblStation, lblFider})
        layout->addWidget(label);
    Pgc->SetParent(this);
    layout->addWidget(Pgc, 1);
    resize(480, 360);
    if (!Info) return;
    Info->frmMainPgc = Pgc;
    Info->SetDevRootCtl(this);
    fListener = TNotifyEvent(this, &TfrmKV610Test_Main::ShowInfo);
    Info->SetOnAdditionalRegResive(fListener);
    if (!Info->KVPassword) Info->CreateKVPasword();
    frmDevInfo = new TfrmDevInfo(this);
    frmDevInfo->SetParent(Pgc->tsInfo);
    frmDevInfo->Init(Info);
    frmSettings = new TfrmKV610Test_Settings(this);
    frmSettings->SetName(QStringLiteral("frmSettings"));
    frmSettings->SetParent(Pgc->tsSetting);
    frmSettings->Init(Info);
    frmLog = new TfrmKV610Test_Log(this);
    frmLog->SetParent(Pgc->tsLog);
    frmLog->Init(Info);
    frmOsc = new TfrmKV610Test_Osc(this);
    frmOsc->SetParent(Pgc->tsOscil);
    frmOsc->SetAlign(alClient);
    frmOsc->Init(Info);
    if (Info->KVPassword) {
        Info->KVPassword->AddPage(frmDevInfo);
        Info->KVPassword->AddPage(frmSettings);
    }
    Refresh();
}

TfrmKV610Test_Main::~TfrmKV610Test_Main()
{
    if (fInfo) fInfo->OnLetterReadAllRegs.removeAll(fListener);
}

void TfrmKV610Test_Main::Refresh()
{
    if (!fInfo) return;
    fInfo->GetAdditionalReg();
    fInfo->GetPoVersion();
}

void TfrmKV610Test_Main::ShowInfo(QObject*)
{
    if (!fInfo) return;
    // A model without one of the registers shows nothing for it.
    const auto text = [](const std::function<QString()>& Read) {
        try {
            return Read();
        } catch (...) {
            return QString();
        }
    };
    lblSpec->setText(text([this] { return fInfo->Spec(); }));
    lblSerial->setText(text([this] { return fInfo->Serial(); }));
    lblCPU->setText(fInfo->POVer.CPU_AsString());
    lblStation->setText(text([this] { return fInfo->SubStation(); }));
    lblFider->setText(text([this] { return fInfo->Fider(); }));
}

// --- descriptor ---

QString TKV610Test_DevInfo::DeviceName() const
{
    return ModBusMap ? ModBusMap->DevName() : QString();
}

QString TKV610Test_DevInfo::DevIdentName() const
{
    return ModBusMap ? ModBusMap->DevIdentName() : QString();
}

TMBReg* TKV610Test_DevInfo::GetHeadReg()
{
    return ModBusMap ? ModBusMap->DBLetter->Regs()->GetItemByName(QStringLiteral("INFO_DEVNAME")) : nullptr;
}

QObject* TKV610Test_DevInfo::CreateDevInfo(std::uint8_t Adres)
{
    auto info = std::make_unique<TKV610Test_RootInfo>();
    info->SetKV610_ModBusMap(ModBusMap);
    if (ModBusMap && ModBusMap->DBConnected()) {
        info->CreateAppointment();
        info->InitKV610_ModBusMap();
    }
    info->SetEmul(fEmul);
    info->SetAdres(Adres);
    return info.release();
}

QWidget* TKV610Test_DevInfo::CreateDevForm(QObject* AOwner, QObject* DevInfo)
{
    auto* info = qobject_cast<TKV610_RootInfo*>(DevInfo);
    if (!info) return nullptr;
    const std::uint8_t adres = fEmul ? 0 : info->GetAdres();
    QPointer<QWidget>& window = fWindows[adres];
    if (window && KVLib && KVLib->IndexOfMDIChild(window) >= 0) {
        window->show();
        return window;
    }
    window = new TfrmKV610Test_Main(AOwner, info);
    return window;
}

bool TKV610Test_DevInfo::DBConnected()
{
    return ModBusMap && ModBusMap->DBConnected();
}
