/*
 * Assembles the test model from the family's base classes and supplies the pieces they leave to a
 * concrete model. The descriptor is the entry point: CreateDevInfo binds a device object to the
 * shared register map, and CreateDevForm opens a window for that object or shows the one already
 * open. The window creates its pages in CreateFrames, and Init later passes the device object down
 * to the configuration page, its diagram and the extra tabs. The map is held through a QPointer,
 * so the descriptor's queries give empty answers once it is gone.
 */
#include "KV610Test.h"

#include "ActnList.h"
#include "ComCtrls.h"
#include "StdCtrls.h"
#include "KV610/KV610Forms/Units/uKV610_frmMeasurment.h"
#include "KV610TestMeas.h"
#include "KV610/KV610Forms/Units/ufrmDevInfo.h"
#include "KV610TestLog.h"
#include "KV610TestSettings.h"
#include "uKVPassword.h"

#include "TMBReg.h"
#include "TMBRegs.h"
#include "uDBAutoFill.h"
#include "uFrmPageControl.h"
#include "uKVLib.h"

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
    // The map must already be set, since Init is given the type info and database connection
    // obtained from this object. CreateDevInfo keeps that order.
    Appointment = new TKV610Test_Appointment(this);
    Appointment->Init(Client, GetMBTypeInfo(), GetDevDBCon());
}

// --- window ---

TKV610Test_frmDiagram::TKV610Test_frmDiagram(QObject* AOwner) : TKV610_frmDiagram(AOwner), lblTitle(new TLabel(this))
{
    lblTitle->SetName(QStringLiteral("lblTitle"));
    lblTitle->SetParent(this);
    lblTitle->SetAlign(alTop);
    lblTitle->SetCaption(QStringLiteral("lblTitle"));
}

void TKV610Test_frmDiagram::Init(TKV610_RootInfo* Info)
{
    // Counted before the base class runs, so tests can tell how often the diagram was initialised.
    ++InitCount;
    TKV610_frmDiagram::Init(Info);
}

TKV610Test_ConfigPage::TKV610Test_ConfigPage(QObject* AOwner)
    : TKV610_TfrmPage(AOwner), frmDiagram(new TKV610Test_frmDiagram(this))
{
    SetName(QStringLiteral("frmImpulsePage"));
    frmDiagram->SetName(QStringLiteral("frmDiagram"));
    frmDiagram->SetParent(this);
    frmDiagram->SetAlign(alClient);
}

TfrmKV610Test_Config::TfrmKV610Test_Config(QObject* AOwner) : TfrmDevConfig(AOwner), Page(nullptr)
{
    TTabSheet* tab = new TTabSheet(this);
    tab->SetName(QStringLiteral("tsImpulse"));
    tab->SetCaption(QStringLiteral("Режимы реле"));
    tab->SetPageControl(pgc);
    Page = new TKV610Test_ConfigPage(this);
    Page->SetParent(tab);
    Page->SetAlign(alClient);
    // Follows the impulse tab, which is already attached to the same page control by then.
    Tabs.Create(this, pgc);
}

void TfrmKV610Test_Config::Init(TKV610_RootInfo* Info)
{
    TfrmDevConfig::Init(Info);
    Page->SetInfo(Info);
    Tabs.Init(Info);
}

TfrmKV610Test_Main::TfrmKV610Test_Main(QObject* AOwner, QObject* Info)
    : TfrmDevMain(AOwner, Info), amMain(new TActionManager(this))
{
    setObjectName(QStringLiteral("frmKV610Test_Main"));
    amMain->SetName(QStringLiteral("amMain"));
    // Called from this constructor because virtual calls made while a base constructor runs would
    // not reach this class's CreateFrames and GetActionManager. amMain has to exist by this point.
    AfterConstruction();
}

void TfrmKV610Test_Main::CreateFrames()
{
    frmInfo = new TfrmDevInfo(this);
    frmConfig = new TfrmKV610Test_Config(this);
    frmConfig->SetName(QStringLiteral("frmConfig"));
    auto* settings = new TfrmKV610Test_Settings(this);
    settings->SetName(QStringLiteral("frmSettings"));
    frmSettings = settings;
    frmMeasurement = new TKV610Test_frmMeasurment(this);
    frmMeasurement->SetName(QStringLiteral("frmMeasurement"));
    frmpgcLog = new TfrmKV610Test_Log(this);
    frmGetOscil = new TfrmKV610Test_Osc(this);
}

// The page is kept in a field of the base window, and the cast gives null when that field is empty
// or holds another type, as in the getters below.
TKV610Test_frmMeasurment* TfrmKV610Test_Main::frmTestMeas() const
{
    return qobject_cast<TKV610Test_frmMeasurment*>(frmMeasurement);
}

TfrmKV610Test_Config* TfrmKV610Test_Main::frmTestConfig() const
{
    return qobject_cast<TfrmKV610Test_Config*>(frmConfig);
}

TfrmKV610Test_Settings* TfrmKV610Test_Main::frmTestSettings() const
{
    return qobject_cast<TfrmKV610Test_Settings*>(frmSettings);
}

TfrmKV610Test_Log* TfrmKV610Test_Main::frmLog() const
{
    return qobject_cast<TfrmKV610Test_Log*>(frmpgcLog);
}

TfrmKV610Test_Osc* TfrmKV610Test_Main::frmOsc() const
{
    return qobject_cast<TfrmKV610Test_Osc*>(frmGetOscil);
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

// Without a connected database the object is still returned, but with no appointment and an
// uninitialised map binding. The emulation flag and then the address are set in either case.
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
    // An emulated descriptor files its window under 0 whatever the address, so all emulated
    // devices share one. Real relays at 5 and 6 get one each.
    const std::uint8_t adres = fEmul ? 0 : info->GetAdres();
    // A reference into the map, so the assignment at the end also records the new window. An
    // address seen for the first time starts with a null pointer.
    QPointer<QWidget>& window = fWindows[adres];
    // Being alive is not enough: the window must also still be among the program's MDI children.
    // Otherwise, or without KVLib, a new one is created and takes its place.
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
