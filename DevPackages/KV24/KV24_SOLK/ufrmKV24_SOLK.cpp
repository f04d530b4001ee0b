/*
 * Assembles the device window by giving the family's window this model's layout, then adding the
 * menu, the tab control and one page object per used tab. The constructor's order matters: the
 * frames need the tab control as their parent, and the first visible tab can be chosen only after
 * CreateFrames has hidden two tabs. Each frame is owned by the window, placed on its tab and then
 * initialised with the same device object, through which the pages share registers and passwords.
 */
#include "ufrmKV24_SOLK.h"

#include "ComCtrls.h"
#include "KV61/KV61Forms/ufrmMain61_Pgc.h"
#include "Log/ufrmKV24_SOLK_Log.h"
#include "Measurement/uKV24_SOLK_frmMeasurement.h"
#include "Menus.h"
#include "uKV24_SOLK_frmConfig.h"
#include "uKV24_SOLK_frmInfo.h"
#include "uKV24_SOLK_frmSettings.h"

namespace {

// Passed to the base constructor, so it must not depend on members of this window; a free function
// ensures that.
TKV24WindowLayout Layout()
{
    TKV24WindowLayout layout;
    layout.Caption = QStringLiteral("KV24-SOLK");
    layout.ClientHeight = 473;
    layout.ToolBarName = QStringLiteral("tbKV24_SQ");
    layout.PanelWidths = {220, 250, 300, 150};
    // The family puts the device's name for "~Name".
    layout.ModelMenuCaption = QStringLiteral("~Name");
    return layout;
}

} // namespace

TfrmKV24_SOLK::TfrmKV24_SOLK(QObject* AOwner, QObject* DevInfo) : TfrmKV24_DevMain(AOwner, DevInfo, Layout())
{
    CreateMenu();
    CreateMainPgc();
    CreateFrames();
    ShowFirstVisibleTab();
}

TfrmKV24_SOLK::~TfrmKV24_SOLK() = default;

void TfrmKV24_SOLK::CreateMenu()
{
    using W = TfrmKV24_SOLK;
    // These items join the family's device menu in the order of the calls, so moving a call moves
    // the item.
    TMenuItem* m = mniKV61;
    mmSaveUstToPC = AddItem(m, "mmSaveUstToPC", QStringLiteral("Сохранить настройки ~Name на ПК"), true,
                            &W::mmSaveUstToPCClick);
    mmLoadUstToKV24SQ = AddItem(m, "mmLoadUstToKV24SQ", QStringLiteral("Загрузить настройки из ПК на ~Name"),
                                true, &W::mmLoadUstToKV24SQClick);
    mniLoadDefUstToKV24SQ = AddItem(m, "mniLoadDefUstToKV24SQ", QStringLiteral("Загрузить настройки по умолчанию"),
                                    true, &W::mniLoadDefUstToKV24SQClick);
    mmSaveDefUstFromPC = AddItem(m, "mmSaveDefUstFromPC", QStringLiteral("Сохранить как настройки по умолчанию"),
                                 true, &W::mmSaveDefUstFromPCClick);
    // Each separator takes the same flag as the group below it: false here, as for the two
    // configuration items that follow.
    AddItem(m, "N1", QStringLiteral("-"), false);
    mmSaveConfigToKV24SQ = AddItem(m, "mmSaveConfigToKV24SQ", QStringLiteral("Сохранить конфиг. ~Name на ПК"),
                                   false, &W::mmSaveConfigToKV24SQClick);
    mmLoadConfigToKV24SQ = AddItem(m, "mmLoadConfigToKV24SQ",
                                   QStringLiteral("Загрузить конфиг. из ПК на ~Name"), false,
                                   &W::mmLoadConfigToKV24SQClick);
    AddItem(m, "N2", QStringLiteral("-"), true);
    mmDefaultUstToDev = AddItem(m, "mmDefaultUstToDev", QStringLiteral("Записать заводские уставки в ~Name"),
                                true, &W::mmDefaultUstToDevClick);
    // The item switches its own check mark at each click, before or without help from the handler.
    mmDefaultUstToDev->SetAutoCheck(true);
    AddItem(m, "N3", QStringLiteral("-"), false);
    mmSaveAllToPC = AddItem(m, "mmSaveAllToPC", QStringLiteral("Сохранить все из ~Name на ПК"), false,
                            &W::mmSaveAllToPCClick);
    mmLoadAllFromPC = AddItem(m, "mmLoadAllFromPC", QStringLiteral("Загрузить все из ПК на ~Name"), false,
                              &W::mmLoadAllFromPCClick);

    // The last two commands go into the configurator menu instead of the device menu.
    mmSaveUstAsDefault = AddItem(mmConfigurator, "mmSaveUstAsDefault",
                                 QStringLiteral("Сохранить уставки ~Name как заводские"), true,
                                 &W::mmSaveUstAsDefaultClick);
    mmDevDataToEmul = AddItem(mmConfigurator, "mmDevDataToEmul",
                              QStringLiteral("Записать уставки ~Name в эмулированое устр."), true,
                              &W::mmDevDataToEmulClick);
}

void TfrmKV24_SOLK::CreateFrames()
{
    TfrmMain61_Pgc* pgc = MainPgc();
    // Without a tab control no page is made and the frame pointers stay null, so code using them
    // has to check.
    if (!pgc) return;
    // This model puts no page on these two tabs.
    pgc->tsOscil->SetTabVisible(false);
    pgc->tsWiring->SetTabVisible(false);

    frmInfo = new TKV24_SOLK_frmInfo(this);
    frmInfo->SetParent(pgc->tsInfo);
    frmInfo->SetAlign(alClient);
    // The cast makes the object pointer match the class that declares the handler.
    frmInfo->OnSetSpecValue =
        TNotifyEvent(static_cast<TfrmKV61_DevMain*>(this), &TfrmKV61_DevMain::OnSetSpecValue);
    frmInfo->KVAccess(true);
    frmInfo->Init(Info());

    frmConfig = new TKV24_SOLK_frmConfig(this);
    frmConfig->SetName(QStringLiteral("frmConfig"));
    frmConfig->SetParent(pgc->tsConfig);
    frmConfig->SetAlign(alClient);
    frmConfig->Init(Info());

    frmSettings = new TKV24_SOLK_frmSettings(this);
    // Must come before Init, which uses this name to find the page's stored scripts.
    frmSettings->SetName(QStringLiteral("frmSettings"));
    frmSettings->SetParent(pgc->tsSetting);
    frmSettings->SetAlign(alClient);
    frmSettings->Init(Info());

    frmpgcLog = new TfrmKV24_SOLK_pgcLog(this);
    frmpgcLog->SetParent(pgc->tsLog);
    frmpgcLog->SetAlign(alClient);
    frmpgcLog->Init(Info());

    // Needs the package's queue to exist already, since Init of this page switches it on and
    // passes it to the clock.
    frmMeasurement = new TKV24_SOLK_frmMeasurement(this);
    frmMeasurement->SetParent(pgc->tsMeasurements);
    frmMeasurement->SetAlign(alClient);
    frmMeasurement->Init(Info());
}
