// The test model's device main window: the family's window with a main menu, an action manager
// holding the access action, a tool bar showing it, and a page control with the settings and
// configuration frames and the information page on their tabs.
#pragma once

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestMeasurment.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestLog.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestOsc.h"
#include "KV61/KV61Forms/tests/testpackage/KV61TestSettings.h"
#include "KV61/KV61Forms/uKV61_frmDevInfo.h"
#include "KV61/KV61Forms/ufrmKV61_Common.h"
#include "KV61/KV61Forms/ufrmMain61_Pgc.h"

#include "ActnList.h"
#include "uBaseTextViewer.h"
#include "uDataFlow.h"
#include "ComCtrls.h"
#include "Menus.h"
#include "uMDIWorkArea.h"

#include <QAction>
#include <QToolBar>

// Internal linkage, as the device object of KV61TestInfo.h.
namespace {

// Assembles a device main window and the page control inside it. The window's constructor builds
// the menu, the access action and the tool bar, sets up the device object, and only then has the
// page control created from the class TfrmKV61Test_Pgc. CreateFrames fills the tabs, and its
// frames all work on the one device object that Info() returns. The menu's file and Excel commands
// start transfers inherited from the base window, while the overrides near the end supply this
// model's captions, group numbers and text view.
class TfrmKV61Test_Pgc : public TfrmMain61_Pgc
{
public:
    using TfrmMain61_Pgc::TfrmMain61_Pgc;

    // Each frame is placed on its tab before its Init, and Info() must already give a device
    // object by then. The frames are created anew on every call, so this is meant to run once per
    // page control.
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
        // The handler lives in the main window's class. With an owner of another class, or none,
        // the cast gives null and the page's handler stays unset.
        if (auto* window = qobject_cast<TfrmKV61_DevMain*>(Owner()))
            frmDevInfo->OnSetSpecValue = TNotifyEvent(window, &TfrmKV61_DevMain::OnSetSpecValue);
        frmMeasurment = new TKV61Test_frmMeasurment(this);
        frmMeasurment->SetParent(tsMeasurements);
        frmMeasurment->Init(Info());
        frmLog = new TfrmKV61Test_Log(this);
        frmLog->SetParent(tsLog);
        frmLog->SetAlign(alClient);
        frmLog->Init(Info());
        frmOsc = new TfrmKV61Test_Osc(this);
        frmOsc->SetParent(tsOscil);
        frmOsc->SetAlign(alClient);
        frmOsc->Init(Info());
    }

    TfrmKV61Test_Settings* frmSettings = nullptr;
    TfrmKV61Test_Config* frmConfig = nullptr;
    TKV61_frmDevInfo* frmDevInfo = nullptr;
    TKV61Test_frmMeasurment* frmMeasurment = nullptr;
    TfrmKV61Test_Log* frmLog = nullptr;
    TfrmKV61Test_Osc* frmOsc = nullptr;
};

// Owner is the form the item is created for, while Parent decides its place in the menu. Captions
// are decoded as UTF-8 because they hold Cyrillic text, which Latin-1 would garble; names have to
// stay within Latin-1. The item is returned so that callers can chain a handler or visibility onto
// it.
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
        // Created but hidden, so the item exists in the menu tree without being offered to the
        // user.
        KV61TestMenuItem(this, device, "mmLoadDefUstFromPC", "Загрузить уставки из ПК")->SetVisible(false);
        // The handler only counts, so a press can be checked through SaveDefUstClicks without any
        // file being written.
        KV61TestMenuItem(this, device, "mmSaveDefUstFromPC", "Сохранить ~Name ...")
            ->SetOnClick(TNotifyEvent([this](QObject*) { ++SaveDefUstClicks; }));
        KV61TestMenuItem(this, mmMain->Items(), "mmConfigurator", "Конфигуратор ~Name");
        // Settings to a ".ust" file, and the Excel exchange of settings.
        KV61TestMenuItem(this, device, "mnuSaveUstToFile", "Сохранить уставки в файл...")
            ->SetOnClick(TNotifyEvent([this](QObject*) {
                // The pointer takes ownership of the new transfer object and deletes it when the
                // handler ends, also on an exception. SaveRegsToCompEx only borrows it and must be
                // done with it on return.
                std::unique_ptr<TUstToFile> transfer(CreateUstToFile());
                SaveRegsToCompEx(transfer.get(), QStringLiteral("DevSet"), {}, true);
            }));
        KV61TestMenuItem(this, device, "mnuExportAsXLS", "В Excel файл...")
            ->SetOnClick(TNotifyEvent([this](QObject*) { ExportAsXLS(); }));
        KV61TestMenuItem(this, device, "mnuImportFromXLS", "Из Excel файла...")
            ->SetOnClick(TNotifyEvent([this](QObject*) { ImportFromXLS(); }));

        amMain = new TActionManager(this);
        amMain->SetName(QStringLiteral("amMain"));
        amMain->SetImages(ilToolBar);
        actAccess = amMain->AddAction(QStringLiteral("actAccess"), QStringLiteral("Доступ"),
                                      QStringLiteral("ToolBar"), 1);
        tbMain = new QToolBar(this);
        tbMain->setObjectName(QStringLiteral("tbMain"));
        // The "ToolBar" string is the same one given to AddAction above; change the two together.
        AddActionsToToolBarEx(tbMain, {actAccess}, QStringLiteral("ToolBar"), false);

        // Has to come before the page control, whose frames take their device object from Info().
        // It also needs actAccess, so the action manager is set up earlier still.
        InitDeviceInfo(actAccess);
        // The cast is unchecked and holds only because the class passed to CreatePageControl is
        // the same TfrmKV61Test_Pgc; change both together.
        Pgc = static_cast<TfrmKV61Test_Pgc*>(CreatePageControl(MainPgcClass<TfrmKV61Test_Pgc>(), this, actAccess));
        Pgc->SetAlign(alClient);
        Pgc->LoadVisibleTabs();
        resize(640, 480);
    }

    // The settings of the workbook: the general settings and the two overcurrent stages.
    void CollectExportCaptions(TStrStrDictionary* Dictionary) override
    {
        // With a null dictionary or with NoExportCaptions set, nothing is added and the dictionary
        // stays as it was.
        if (!Dictionary || NoExportCaptions) return;
        const QString general = QStringLiteral("Уставки|Общие||Общие");
        // The parts of SET_FLAGS are listed one by one, so a number left out here, such as 1, gets
        // no caption. AddOrSetValue makes a repeated call overwrite entries instead of duplicating
        // them.
        for (const char* key : {"SET_I1", "SET_T1", "SET_MODE", "SET_FLAGS@0", "SET_FLAGS@3", "SET_FLAGS@8",
                                "SET_FLAGS@9"})
            Dictionary->AddOrSetValue(QString::fromLatin1(key), general);
        Dictionary->AddOrSetValue(QStringLiteral("SET_MTZ1_I"), QStringLiteral("Уставки|МТЗ||МТЗ 1"));
        Dictionary->AddOrSetValue(QStringLiteral("SET_MTZ2_I"), QStringLiteral("Уставки|МТЗ||МТЗ 2"));
    }
    // SET_MTZ1_I gives 1 and SET_MTZ2_I gives 2, in step with the numbers ending their captions
    // above. Any other name, such as SET_T1 or an unknown one, falls into group 0. The match is
    // exact, including case.
    int DefineGroupIndex(const QString& RegName) override
    {
        if (RegName == QLatin1String("SET_MTZ1_I")) return 1;
        if (RegName == QLatin1String("SET_MTZ2_I")) return 2;
        return 0;
    }
    // The list passed in is ignored; the viewer is given the window's own fGlobalDataList, which
    // the window goes on owning.
    void LoadAllTextData(TStrings*) override
    {
        uBaseTextViewer::ViewListAsText(fGlobalDataList.get(), QString(), QStringLiteral("Импорт уставок"));
    }

    // Set by tests: a window whose model lists no setting for the workbook.
    bool NoExportCaptions = false;
    // These pointers have no initial values and are filled by the constructor in this order. Pgc
    // comes last, after CreatePageControl has returned, so code that runs inside that call must
    // not use it.
    TMainMenu* mmMain;
    TActionManager* amMain;
    QAction* actAccess;
    QToolBar* tbMain;
    TfrmKV61Test_Pgc* Pgc;
    int SaveDefUstClicks = 0;
};

} // namespace
