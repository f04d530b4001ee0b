// The test model's device main window: the family's window with a main menu, an action manager
// holding the access action, a tool bar showing it, and a page control with the settings and
// configuration frames and the information page on their tabs.
#pragma once

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestLog.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestSettings.h"
#include "KV61/KV61Forms/uKV61_frmDevInfo.h"
#include "KV61/KV61Forms/ufrmKV61_Common.h"
#include "KV61/KV61Forms/ufrmMain61_Pgc.h"

#include "ActnList.h"
#include "ComCtrls.h"
#include "Menus.h"
#include "uMDIWorkArea.h"

#include <QAction>
#include <QToolBar>

// Internal linkage, as the device object of KV61TestInfo.h.
namespace {

class TfrmKV61Test_Pgc : public TfrmMain61_Pgc
{
public:
    using TfrmMain61_Pgc::TfrmMain61_Pgc;

    void CreateFrames() override
    {
        frmSettings = new TfrmKV61Test_Settings(this);
        frmSettings->SetParent(tsSetting);
        frmSettings->SetAlign(alClient);
        frmSettings->Init(Info());
        frmConfig = new TfrmKV61Test_Config(this);
        frmConfig->SetParent(tsConfig);
        frmConfig->SetAlign(alClient);
        frmConfig->Init(Info());
        frmDevInfo = new TKV61_frmDevInfo(this);
        frmDevInfo->SetParent(tsInfo);
        frmDevInfo->Init(Info());
        if (auto* window = qobject_cast<TfrmKV61_DevMain*>(Owner()))
            frmDevInfo->OnSetSpecValue = TNotifyEvent(window, &TfrmKV61_DevMain::OnSetSpecValue);
        frmLog = new TfrmKV61Test_Log(this);
        frmLog->SetParent(tsLog);
        frmLog->SetAlign(alClient);
        frmLog->Init(Info());
    }

    TfrmKV61Test_Settings* frmSettings = nullptr;
    TfrmKV61Test_Config* frmConfig = nullptr;
    TKV61_frmDevInfo* frmDevInfo = nullptr;
    TfrmKV61Test_Log* frmLog = nullptr;
};

inline TMenuItem* KV61TestMenuItem(TForm* Owner, TMenuItem* Parent, const char* Name, const char* Caption)
{
    auto* item = new TMenuItem(Owner);
    item->SetName(QString::fromLatin1(Name));
    item->SetCaption(QString::fromUtf8(Caption));
    Parent->Add(item);
    return item;
}

class TfrmKV61Test_Main : public TfrmKV61_DevMain
{
public:
    TfrmKV61Test_Main(QObject* AOwner, QObject* DevInfo) : TfrmKV61_DevMain(AOwner, DevInfo)
    {
        mmMain = new TMainMenu(this);
        mmMain->SetName(QStringLiteral("mmMain"));
        TMenuItem* device = KV61TestMenuItem(this, mmMain->Items(), "mniKV61", "KV61");
        KV61TestMenuItem(this, device, "mmSaveDefUstToPC", "Сохранить уставки в ПК");
        KV61TestMenuItem(this, device, "mmLoadDefUstFromPC", "Загрузить уставки из ПК")->SetVisible(false);
        KV61TestMenuItem(this, device, "mmSaveDefUstFromPC", "Сохранить ~Name ...")
            ->SetOnClick(TNotifyEvent([this](QObject*) { ++SaveDefUstClicks; }));
        KV61TestMenuItem(this, mmMain->Items(), "mmConfigurator", "Конфигуратор ~Name");

        amMain = new TActionManager(this);
        amMain->SetName(QStringLiteral("amMain"));
        amMain->SetImages(ilToolBar);
        actAccess = amMain->AddAction(QStringLiteral("actAccess"), QStringLiteral("Доступ"),
                                      QStringLiteral("ToolBar"), 1);
        tbMain = new QToolBar(this);
        tbMain->setObjectName(QStringLiteral("tbMain"));
        AddActionsToToolBarEx(tbMain, {actAccess}, QStringLiteral("ToolBar"), false);

        InitDeviceInfo(actAccess);
        Pgc = static_cast<TfrmKV61Test_Pgc*>(CreatePageControl(MainPgcClass<TfrmKV61Test_Pgc>(), this, actAccess));
        Pgc->SetAlign(alClient);
        Pgc->LoadVisibleTabs();
        resize(640, 480);
    }

    TMainMenu* mmMain;
    TActionManager* amMain;
    QAction* actAccess;
    QToolBar* tbMain;
    TfrmKV61Test_Pgc* Pgc;
    int SaveDefUstClicks = 0;
};

} // namespace
