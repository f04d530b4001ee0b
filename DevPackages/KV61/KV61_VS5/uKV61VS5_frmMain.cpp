/*
 * Plugs this model's pages into the shared device window through a table of rows, each holding a
 * create function, an init function and placement flags. The base constructor receives that table
 * and the checked device object. The factory settings command runs apart from the pages: password,
 * confirmation, modal transfer, then a fresh read of the pages.
 */
#include "uKV61VS5_frmMain.h"

#include "uBasicLibVS5.h"
#include "uKV61VS5_Info.h"
#include "uKV61_VS5_frmDevInfo.h"
#include "uKV61VS5_frmConfig.h"
#include "uKV61VS5_frmSettings.h"
#include "uKV61VS5_LogAlarmTable.h"
#include "uKV61VS5_OscilRead.h"
#include "uKV61VS5_frmMeasurement.h"

#include "Exception.h"
#include "uDataFlow.h"
#include "uFrmPageControl.h"

#include <iterator>
#include <memory>

namespace KV61VS5 {

namespace {

TfrmPage* CreateInfo(TfrmKV61RK5* Owner)
{
    return new TKV61_VS5frmInfo(Owner);
}

void InitInfo(TfrmPage* Page, TKV61RK5_Info* Info)
{
    // The cast is unchecked, here and in the other Init functions, so the Create and Init
    // functions of a row in cFrames must name the same page class.
    static_cast<TKV61_VS5frmInfo*>(Page)->Init(Info);
}

TfrmPage* CreateConfig(TfrmKV61RK5* Owner)
{
    return new TfrmConfigVS5(Owner);
}

void InitConfig(TfrmPage* Page, TKV61RK5_Info* Info)
{
    static_cast<TfrmConfigVS5*>(Page)->Init(Info);
}

TfrmPage* CreateSettings(TfrmKV61RK5* Owner)
{
    return new TfrmSettingsVS5(Owner);
}

void InitSettings(TfrmPage* Page, TKV61RK5_Info* Info)
{
    static_cast<TfrmSettingsVS5*>(Page)->Init(Info);
}

// The group last shown is kept in the model's settings store.
void PlaceSettings(TfrmPage* Page)
{
    static_cast<TfrmSettingsVS5*>(Page)->SetPlacementStorage(KV61VS5_ModBusMap);
}

TfrmPage* CreateLog(TfrmKV61RK5* Owner)
{
    return new TfrmpgcLogVS5(Owner);
}

void InitLog(TfrmPage* Page, TKV61RK5_Info* Info)
{
    static_cast<TfrmpgcLogVS5*>(Page)->Init(Info);
}

TfrmPage* CreateOscil(TfrmKV61RK5* Owner)
{
    return new TfrmKV61_VS5_OscilRead(Owner);
}

void InitOscil(TfrmPage* Page, TKV61RK5_Info* Info)
{
    static_cast<TfrmKV61_VS5_OscilRead*>(Page)->Init(Info);
}

TfrmPage* CreateMeasurement(TfrmKV61RK5* Owner)
{
    return new TfrmMeasurementVS5(Owner);
}

void InitMeasurement(TfrmPage* Page, TKV61RK5_Info* Info)
{
    static_cast<TfrmMeasurementVS5*>(Page)->Init(Info);
}

// The pages in the order they are made.
const TKV61RK5FrameRow cFrames[] = {
    {"frmConfigVS5", &TfrmMainPgc::tsConfig, &TfrmKV61RK5::frmConfigRK5, CreateConfig, InitConfig, nullptr,
     fsPlaceAfterInit},
    {"frmSettingsVS5", &TfrmMainPgc::tsSetting, &TfrmKV61RK5::frmSettingsRK5, CreateSettings, InitSettings,
     PlaceSettings, fsPlaceAfterInit},
    {"frmMeasurementVS5", &TfrmMainPgc::tsMeasurements, &TfrmKV61RK5::frmMeasurementRK5, CreateMeasurement,
     InitMeasurement, nullptr, fsAllEnabled},
    {"frmpgcLogVS5", &TfrmMainPgc::tsLog, &TfrmKV61RK5::frmpgcLogRK5, CreateLog, InitLog, nullptr,
     fsPlaceBeforeInit | fsPlaceAfterInit | fsAllEnabled},
    {"frmOscilVS5", &TfrmMainPgc::tsOscil, &TfrmKV61RK5::frmOscilRK5, CreateOscil, InitOscil, nullptr,
     fsPlaceBeforeInit | fsPlaceAfterInit | fsAllEnabled},
    {"frmInfoDevice", &TfrmMainPgc::tsInfo, &TfrmKV61RK5::frmInfoDevice, CreateInfo, InitInfo, nullptr,
     fsSpecEvent | fsAllEnabled},
};

// The row count is taken from the array itself, so a page added to cFrames needs no second edit
// here.
const TKV61RK5WindowModel cVS5Window = {"TfrmKV61VS5", "frmKV61_VS5_", "frmKV61VS5\\", "tbKV61VS5",
                                        cFrames, int(std::size(cFrames))};

} // namespace

QObject* TfrmKV61VS5::CheckedInfo(QObject* DevInfo)
{
    // Runs while the base constructor's arguments are evaluated, which is why it is static: no
    // window exists yet. A null DevInfo fails the cast as well and raises the text.
    if (qobject_cast<TKV61VS5_Info*>(DevInfo)) return DevInfo;
    throw Exception(ModelText(QStringLiteral("Except_msg"), QStringLiteral("exmsg"), QStringLiteral("DevInfo")));
}

TfrmKV61VS5::TfrmKV61VS5(QObject* AOwner, QObject* DevInfo)
    : TfrmKV61RK5(AOwner, CheckedInfo(DevInfo), cVS5Window)
{
}

TKV61VS5_Info* TfrmKV61VS5::InfoVS5() const
{
    return qobject_cast<TKV61VS5_Info*>(InfoRK5());
}

void TfrmKV61VS5::mmDefaultUstToDevClick()
{
    // The window may be destroyed before the password step calls back, so the callback holds a
    // guarded pointer and does nothing once it is null.
    const QPointer<TfrmKV61VS5> self(this);
    AfterPassword([self] {
        if (self) self->WriteFactorySettings();
    });
}

void TfrmKV61VS5::WriteFactorySettings()
{
    if (!TBasicLibVS5::ConfirmDefaultUstWriteToDev()) return;
    {
        // The inner block destroys the transfer object as soon as its modal window ends, before
        // the pages are read again.
        std::unique_ptr<TDBToDev> flow(new TDBToDev(this));
        InitTransfer(flow.get(), QStringLiteral("DevUst"), QStringLiteral("DevUstData"));
        flow->frmDataFlow()->ShowModal();
    }
    // Runs whatever ShowModal returned, since its result is not examined here. A refused
    // confirmation has already left the method above, so it causes no read.
    if (MainPgc()) MainPgc()->KVUpdate();
}

} // namespace KV61VS5
