#include "ufrmKV24_SOLK.h"

#include "ActnList.h"
#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/ufrmMain61_Pgc.h"
#include "Menus.h"
#include "uKV24_Common.h"
#include "uKV24_SOLK_frmConfig.h"
#include "uKV24_SOLK_frmInfo.h"
#include "uKV24_SOLK_frmSettings.h"
#include "uMDIWorkArea.h"

#include <QAction>
#include <QKeySequence>
#include <QToolBar>

TfrmKV24_SOLK::TfrmKV24_SOLK(QObject* AOwner, QObject* DevInfo) : TfrmKV61_DevMain(AOwner, DevInfo)
{
    SetCaption(QStringLiteral("KV24-SOLK"));
    setMinimumSize(600, 400);
    SetClientWidth(1016);
    SetClientHeight(473);
    fDesignedSize = size();
    fDisableDiagActions = true;
    if (sb) {
        const int widths[] = {220, 250, 300, 150};
        for (int i = 0; i < 4; ++i)
            if (TStatusPanel* panel = sb->Panel(i)) panel->SetWidth(widths[i]);
    }
    CreateActions();
    CreateMenu();
    InitDeviceInfo(actAccess);
    TfrmMain61_Pgc* pgc = CreatePageControl(MainPgcClass<TfrmMain61_Pgc>(), this, actAccess);
    pgc->SetAlign(alClient);
    pgc->LoadVisibleTabs();
    if (KV61::KV61_Lib)
        KV61::KV61_Lib->InitPropValues(this, QStringLiteral("Main"), QStringLiteral("Key"),
                                       QStringLiteral("SubKey"), QStringLiteral("Value"),
                                       QStringLiteral("Comments"));
    CreateFrames();
}

TfrmKV24_SOLK::~TfrmKV24_SOLK() = default;

void TfrmKV24_SOLK::CreateActions()
{
    amMain = new TActionManager(this);
    amMain->SetName(QStringLiteral("amMain"));
    amMain->SetImages(ilToolBar);
    actKVUpdate = amMain->AddAction(QStringLiteral("actKVUpdate"), QStringLiteral("Обновить"),
                                    QStringLiteral("Basic"), 0);
    actKVUpdate->setToolTip(QStringLiteral("Обновить информацию на открытой вкладке"));
    connect(actKVUpdate, &QAction::triggered, this, [this] { Guarded([this] { actKVUpdateExecute(); }); });
    actAccess =
        amMain->AddAction(QStringLiteral("actAccess"), QStringLiteral("Доступ"), QStringLiteral("Basic"), 1);
    actAccess->setToolTip(QStringLiteral("Разрешение изменения уставок"));
    actConfiguratorView = amMain->AddAction(QStringLiteral("actConfiguratorView"),
                                            QStringLiteral("actConfiguratorView"), QStringLiteral("mm"));
    actConfiguratorView->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F10));
    actConfiguratorView->setShortcutContext(Qt::WindowShortcut);
    addAction(actConfiguratorView);
    connect(actConfiguratorView, &QAction::triggered, this,
            [this] { Guarded([this] { actConfiguratorViewExecute(); }); });

    tbKV24_SQ = new QToolBar(this);
    tbKV24_SQ->setObjectName(QStringLiteral("tbKV24_SQ"));
    AddActionsToToolBarEx(tbKV24_SQ, {actKVUpdate, actAccess}, QStringLiteral("Basic"), false);
}

TMenuItem* TfrmKV24_SOLK::AddItem(TMenuItem* Parent, const char* Name, const QString& Caption, bool Visible,
                                  void (TfrmKV24_SOLK::*Handler)())
{
    auto* item = new TMenuItem(this);
    item->SetName(QString::fromLatin1(Name));
    item->SetCaption(Caption);
    item->SetVisible(Visible);
    if (Handler)
        item->SetOnClick(
            TNotifyEvent([this, Handler](QObject*) { Guarded([this, Handler] { (this->*Handler)(); }); }));
    Parent->Add(item);
    return item;
}

void TfrmKV24_SOLK::CreateMenu()
{
    mmMain = new TMainMenu(this);
    mmMain->SetName(QStringLiteral("mmMain"));
    using W = TfrmKV24_SOLK;
    // The family finds the model menu by this name and puts the device's name for "~Name".
    mniKV61 = AddItem(mmMain->Items(), "mniKV61", QStringLiteral("~Name"), true, nullptr);
    TMenuItem* m = mniKV61;
    mmSaveUstToPC = AddItem(m, "mmSaveUstToPC", QStringLiteral("Сохранить настройки ~Name на ПК"), true,
                            &W::mmSaveUstToPCClick);
    mmLoadUstToKV24SQ = AddItem(m, "mmLoadUstToKV24SQ", QStringLiteral("Загрузить настройки из ПК на ~Name"),
                                true, &W::mmLoadUstToKV24SQClick);
    mniLoadDefUstToKV24SQ = AddItem(m, "mniLoadDefUstToKV24SQ", QStringLiteral("Загрузить настройки по умолчанию"),
                                    true, &W::mniLoadDefUstToKV24SQClick);
    mmSaveDefUstFromPC = AddItem(m, "mmSaveDefUstFromPC", QStringLiteral("Сохранить как настройки по умолчанию"),
                                 true, &W::mmSaveDefUstFromPCClick);
    AddItem(m, "N1", QStringLiteral("-"), false, nullptr);
    mmSaveConfigToKV24SQ = AddItem(m, "mmSaveConfigToKV24SQ", QStringLiteral("Сохранить конфиг. ~Name на ПК"),
                                   false, &W::mmSaveConfigToKV24SQClick);
    mmLoadConfigToKV24SQ = AddItem(m, "mmLoadConfigToKV24SQ",
                                   QStringLiteral("Загрузить конфиг. из ПК на ~Name"), false,
                                   &W::mmLoadConfigToKV24SQClick);
    AddItem(m, "N2", QStringLiteral("-"), true, nullptr);
    mmDefaultUstToDev = AddItem(m, "mmDefaultUstToDev", QStringLiteral("Записать заводские уставки в ~Name"),
                                true, &W::mmDefaultUstToDevClick);
    mmDefaultUstToDev->SetAutoCheck(true);
    AddItem(m, "N3", QStringLiteral("-"), false, nullptr);
    mmSaveAllToPC = AddItem(m, "mmSaveAllToPC", QStringLiteral("Сохранить все из ~Name на ПК"), false,
                            &W::mmSaveAllToPCClick);
    mmLoadAllFromPC = AddItem(m, "mmLoadAllFromPC", QStringLiteral("Загрузить все из ПК на ~Name"), false,
                              &W::mmLoadAllFromPCClick);

    mmConfigurator =
        AddItem(mmMain->Items(), "mmConfigurator", QStringLiteral("Конфигуратор"), false, nullptr);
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
    if (!pgc) return;
    pgc->tsOscil->SetTabVisible(false);
    pgc->tsWiring->SetTabVisible(false);

    frmInfo = new TKV24_SOLK_frmInfo(this);
    frmInfo->SetParent(pgc->tsInfo);
    frmInfo->SetAlign(alClient);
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
    frmSettings->SetName(QStringLiteral("frmSettings"));
    frmSettings->SetParent(pgc->tsSetting);
    frmSettings->SetAlign(alClient);
    frmSettings->Init(Info());
}

void TfrmKV24_SOLK::RefreshActivePage()
{
    if (TfrmMain61_Pgc* pgc = MainPgc()) pgc->KVUpdate();
}

void TfrmKV24_SOLK::actKVUpdateExecute()
{
    RefreshActivePage();
}

void TfrmKV24_SOLK::actConfiguratorViewExecute()
{
    if (mmConfigurator) mmConfigurator->SetVisible(!mmConfigurator->Visible());
}

QString TfrmKV24_SOLK::SpecText() const
{
    return Info() ? Info()->Spec().trimmed() : QString();
}

void TfrmKV24_SOLK::mmClearLogAlarmClick()
{
    if (TKV61Common_Info* info = Info()) KV24::SendEraseCommand(info->Client, info->IsEmul(), KV24::ecAlarmLog);
}

void TfrmKV24_SOLK::mmClearLogEventClick()
{
    if (TKV61Common_Info* info = Info()) KV24::SendEraseCommand(info->Client, info->IsEmul(), KV24::ecEventLog);
}

void TfrmKV24_SOLK::mmClearOscilClick()
{
    if (TKV61Common_Info* info = Info())
        KV24::SendEraseCommand(info->Client, info->IsEmul(), KV24::ecOscillograms);
}
