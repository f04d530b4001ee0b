// The KV61G device window: construction, start-up reads of the main memory areas, caption, tool bar,
// progress and the fatal-error handler.

#include "KV61G/MainForm.h"

#include "Classes.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Format.h"
#include "KV61G/Forms/CopyColumn.h"
#include "KV61RT/ComModuleMenu.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Lib/Cnst.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/Exceptions.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KV61RT/MenuTable.h"
#include "KV61RT/PropLanguage.h"
#include "Menus.h"
#include "Messages.h"
#include "ModbusClient.h"
#include "ModbusConnection.h"
#include "TJclCounter.h"
#include "uCancelWindow.h"
#include "uDevModBusProxyExt.h"
#include "uKVLib.h"
#include "uLanguage.h"
#include "uLibObjects.h"
#include "uMDIWorkArea.h"
#include "uModBusDict.h"
#include "uModBusQueue.h"
#include "uProgSettings.h"
#include "uSplashForm.h"
#include "uTextViewer.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace KV61G {

namespace KV61GForms_impl {

using KV61RT::TMenuDef;

// The menus of the window and their items (name, caption); "-" is a separator.
const std::vector<TMenuDef>& MenuDefs()
{
    // Built on the first call and kept for the life of the process. CreateMenus looks items up in
    // fMenus by these names, so a renamed entry must be renamed there and in the other lookups
    // too.
    static const std::vector<TMenuDef> defs = {
        {"mnuFile",
         "Уставки",
         {{"mnuSaveToFile", "Сохранить в файл..."},
          {"mnuLoadFromFile", "Загрузить из файла..."},
          {"mnuLoadDefaults", "Загрузить по умолч..."},
          {"mnuExportToExcel", "Экспорт в Excel..."},
          {"mnuImportFromExcel", "Импорт из Excel..."},
          {"mnuSaveDefaults", "Сохранить по умолч..."}}},
        {"mnuActions",
         "Действия",
         {{"mnuRefresh", "Обновить"},
          {"mnuEnableAutoRefresh", "Автообновление"},
          {"mnuSetClockValues", "Установка часов ..."},
          {"mnuFirmwareDate", "Дата прошивки ..."},
          {"mnuSpreadCurrentValue", "Распространить знач."},
          {"mnuShowCopyColumnDlg", "Копирование ступени..."},
          {"mnuSplitter", "-"}}},
        {"mnuSecret",
         "Опции",
         {{"mnuAutoRefreshPeriod", "Период автообновления ..."},
          {"mnuShowReconnectDlg", "Показ диалога восстановления"},
          {"mnuShowStatusBar", "Показ строки статуса"}}},
        {"mnuLogs", "Журналы", {{"mnuClearLogs", "Стереть"}}},
        {"mnuComModule", "COM-Модуль", {{"mnuComModuleSettings", "Настройки ..."}}},
    };
    return defs;
}

// The start-up areas of an emulated device and their keys; they sum to 123.
const std::pair<const char*, int> cEmulAreas[] = {
    {"MapSetingsB_UST", 2},        {"MapSetingsB_UstCRC16", 8}, {"MapSInfo_ERInfo", 1},
    {"MapStatic_EROtherData", 32}, {"GlobalState", 16},         {"MapSetingsB_UserInfo", 64},
};

} // namespace KV61GForms_impl

TKV61GPageFactories& KV61GPageFactories()
{
    // One list for the whole process, handed out by reference, so what a caller adds is seen by
    // later callers. Being a function-local static, it exists before its first use even when that
    // use comes from another unit's static initialisation.
    static TKV61GPageFactories factories;
    return factories;
}

TKV61G_MainForm::TKV61G_MainForm(QObject* AOwner) : TForm(AOwner)
{
    // The hourglass stays until the pages are complete or the start fails.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Qt stacks override cursors, so one set needs exactly one restore. This flag records that the
    // restore is still owed, and ReleaseCursor clears it.
    fCursorOverridden = true;
    setObjectName(QStringLiteral("MainForm"));
    SetCaption(QStringLiteral("Устройство KV61G"));
    KV61RT::InstallPropLanguage();
    SetKeyPreview(true);
    TimeCounter = std::make_unique<TJclCounter>();
    ElapseCounter = std::make_unique<TJclCounter>();
    // Kept as a member because the same handler value is registered in Init and has to be given
    // again in the destructor to remove it.
    fFatalHandler = TNotifyEvent(this, &TKV61G_MainForm::FatalExceptionHandler);
    // The controls come first: this call creates the tabs and the status bar and fills fMenus, on
    // which later set-up steps depend. No device is known yet; everything that needs one waits for
    // Init.
    CreateComponents();
    CreateToolBar();
    ConnectSettingsCommands();
    ConnectRefreshCommands();
    ConnectPageAndCloseEvents();
    ConnectCommandMenus();
    ConnectComModuleMenus();
    ShowSplashForm();
    OnClose = [this](QObject*, TCloseAction& Action) {
        // Set before SaveOnClose so that code running during the save can already tell that the
        // window is going away. The save runs under Guarded, and caFree then has the form freed
        // rather than hidden.
        IsClosing = true;
        Guarded([this] { SaveOnClose(); });
        Action = caFree;
    };
}

TKV61G_MainForm::~TKV61G_MainForm()
{
    // A fatal line error during destruction must not reach this window.
    if (fFatalHandlerAdded && KVLib) KVLib->RemoveFatalHandler(fFatalHandler);
    // The order below follows who uses whom. Timer and cluster events stop first so that nothing
    // calls into a half-destroyed window, then the helpers go, and the proxy and its callbacks are
    // detached while fMap can still be reached.
    fFatalHandlerAdded = false;
    if (tmrAutoUpdate) tmrAutoUpdate->stop();
    if (fMap) RemoveClusterEvents();
    // The dictionary uses the proxy: it goes first. Then the counters and the shared text viewer, which
    // may still show this window's list of unknown names.
    fModBusDict.reset();
    TimeCounter.reset();
    ElapseCounter.reset();
    FreeTextViewer();
    // The proxy belongs to the device's map and outlives the window: it keeps no work or handler of it.
    if (fMap)
        if (TDevModBusProxyExt* proxy = fMap->DevExt()) {
            // Requests queued by LoadClusterDataByDevProxy would otherwise go on reading for a
            // window that no longer exists. Their callbacks hold only a QPointer to it, but the
            // line would stay busy with their work.
            proxy->ClearModBusQueue();
            if (proxy->ModBusQueue()) proxy->ModBusQueue()->OnFatalException = {};
        }
    // The copy dialog works on this window's pages: it goes with the window.
    FreeCopyColumnDlg();
    // The updater writes into a panel of sbStatus, so it is released while the status bar still
    // exists.
    ProgressUpdater.reset();
    // The shared cancel window holds this window's cancel flag: it goes with the window.
    if (fLoadCancel) FreeCancelWindow();
    // Matters when the window is closed before CompleteInit or the fatal-error handler has run;
    // otherwise the call does nothing.
    ReleaseCursor();
    // Nothing is posted to the main window.
}

void TKV61G_MainForm::ReleaseCursor()
{
    // Makes the call repeatable. CompleteInit, FatalExceptionHandler and the destructor all call
    // it, in varying combinations, and only the first may pop the cursor; a second pop could
    // remove an override set by someone else.
    if (!fCursorOverridden) return;
    QGuiApplication::restoreOverrideCursor();
    fCursorOverridden = false;
}

// --- components ---

void TKV61G_MainForm::TranslateFixedTexts()
{
    // The tabs and menus are written in Russian, as form text would hold them (also those the model's
    // database names); the language hook gives them in the program's language. A text that is already
    // translated has no row of its own and stays.
    QList<QObject*> texts;
    // findChildren searches recursively, so tabs inside the nested pagers are collected as well as
    // those of pgcMain.
    for (TTabSheet* tab : findChildren<TTabSheet*>())
        texts << tab;
    for (TMenuItem* item : findChildren<TMenuItem*>())
        texts << item;
    KV61RT::SetPropLangValues(texts, QStringLiteral("Caption"));
    KV61RT::TranslateControlTexts(this);
}

TTabSheet* TKV61G_MainForm::AddTab(TPageControl* Pager, const QString& Name, const QString& Caption)
{
    // The window owns the tab whichever pager shows it. The object name is the stable identifier,
    // since TranslateFixedTexts may later replace the caption.
    auto* page = new TTabSheet(this);
    page->setObjectName(Name);
    page->SetPageControl(Pager);
    page->SetCaption(Caption);
    return page;
}

void TKV61G_MainForm::CreateComponents()
{
    SetClientWidth(800);
    SetClientHeight(600);
    CreateMenus();
    pnlMain = new TPanel(this);
    pnlMain->setObjectName(QStringLiteral("pnlMain"));
    pnlMain->SetParent(this);
    pnlMain->SetAlign(alClient);
    pnlMain->SetCaption(QString());
    sbStatus = new TStatusBar(this);
    sbStatus->setObjectName(QStringLiteral("sbStatus"));
    sbStatus->SetParent(pnlMain);
    sbStatus->SetAlign(alBottom);
    // Panel 0 belongs to ProgressUpdater and panel 1 shows the loading time. FatalExceptionHandler
    // clears indexes 0 to 2, so its loop has to follow a change in the number of panels.
    for (int w : {250, 200, 300})
        sbStatus->AddPanel(w);
    pbProgress = new TProgressBar(this);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->SetParent(pnlMain);
    pbProgress->SetAlign(alLeft);
    pbProgress->SetOrientation(pbVertical);
    pbProgress->SetWidth(12);
    pgcMain = new TPageControl(this);
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    pgcMain->SetParent(pnlMain);
    // alClient takes the space left by the controls aligned to an edge, here the status bar at the
    // bottom and the 12-pixel progress bar at the left.
    pgcMain->SetAlign(alClient);

    pMeasPager = AddTab(pgcMain, QStringLiteral("pMeasPager"), QStringLiteral("Измерения"));
    pgcMeasPager = new TPageControl(this);
    pgcMeasPager->setObjectName(QStringLiteral("pgcMeasPager"));
    pgcMeasPager->SetParent(pMeasPager);
    pgcMeasPager->SetAlign(alClient);
    pMeas = AddTab(pgcMeasPager, QStringLiteral("pMeas"), QStringLiteral("Измерения"));
    pMeasControl = AddTab(pgcMeasPager, QStringLiteral("pMeasControl"), QStringLiteral("Управление"));
    pConfig = AddTab(pgcMain, QStringLiteral("pConfig"), QStringLiteral("Конфигурация"));
    pSettings = AddTab(pgcMain, QStringLiteral("pSettings"), QStringLiteral("Уставки"));
    pDevInfo = AddTab(pgcMain, QStringLiteral("pDevInfo"), QStringLiteral("Информация"));
    pDevInfo->SetTabVisible(false);
    pLog = AddTab(pgcMain, QStringLiteral("pLog"), QStringLiteral("Журналы"));
    pgcLogPager = new TPageControl(this);
    pgcLogPager->setObjectName(QStringLiteral("pgcLogPager"));
    pgcLogPager->SetParent(pLog);
    pgcLogPager->SetAlign(alClient);
    pEventLog = AddTab(pgcLogPager, QStringLiteral("pEventLog"), QStringLiteral("События"));
    pAlarmLog = AddTab(pgcLogPager, QStringLiteral("pAlarmLog"), QStringLiteral("Аварии"));
    pLoadLog = AddTab(pgcLogPager, QStringLiteral("pLoadLog"), QStringLiteral("Нагрузки"));
    pOscil = AddTab(pgcMain, QStringLiteral("pOscil"), QStringLiteral("Осциллограммы"));
    pUserInfo = AddTab(pgcMain, QStringLiteral("pUserInfo"), QStringLiteral("Инф. об устр."));
    pWorkData = AddTab(pgcMain, QStringLiteral("pWorkData"), QStringLiteral("Рабочие данные"));
    pAboutInfo = AddTab(pgcMain, QStringLiteral("pAboutInfo"), QStringLiteral("О программе"));
    pgcMain->SetActivePage(pSettings);
}

void TKV61G_MainForm::CreateMenus()
{
    using namespace KV61GForms_impl;
    // Fills fMenus with the created items by name. The lookups below use the result directly, and
    // value() gives null for an unknown key, so each name they list must be present in MenuDefs.
    mm = KV61RT::CreateMenuBar(this, QStringLiteral("mm"), MenuDefs(), fMenus);
    for (const char* name : {"mnuSaveDefaults", "mnuSplitter", "mnuLogs"})
        fMenus.value(QString::fromLatin1(name))->SetVisible(false);
    for (const char* name : {"mnuEnableAutoRefresh", "mnuShowReconnectDlg", "mnuShowStatusBar"})
        fMenus.value(QString::fromLatin1(name))->SetAutoCheck(true);
    fMenus.value(QStringLiteral("mnuShowReconnectDlg"))->SetChecked(true);
    fMenus.value(QStringLiteral("mnuShowStatusBar"))->SetChecked(true);
    ConnectExcelMenus();
}

void TKV61G_MainForm::CreateToolBar()
{
    // The tool bar goes into the main window on activation; until then it has no parent of its own.
    acttbKV61G = new QToolBar(this);
    acttbKV61G->setObjectName(QStringLiteral("acttbKV61G"));
    acttbKV61G->hide();
    const QString images[] = {QStringLiteral("ImgKVUpdate"), QStringLiteral("ImgLock"),
                              QStringLiteral("ImgUnLock"), QStringLiteral("ImgKvit")};
    QList<QIcon> ilToolBar;
    for (const QString& n : images)
        ilToolBar << QIcon(QStringLiteral(":/kvglobal/images/%1.png").arg(n));
    // Each row holds name, text, category and an index into ilToolBar. For example, actAccess has
    // index 1 and so gets ImgLock, while the index -1 of actConfiguratorView leaves it without an
    // icon. The order of the images array above therefore matters.
    const std::tuple<const char*, const char*, const char*, int> actions[] = {
        {"actKVUpdate", "Обновить", "ToolBar", 0},
        {"actAccess", "Доступ", "ToolBar", 1},
        {"actConfiguratorView", "Доп меню", "mmView", -1},
    };
    QList<QAction*> list;
    for (const auto& [name, text, category, image] : actions) {
        auto* a = new QAction(QString::fromUtf8(text), this);
        a->setObjectName(QString::fromLatin1(name));
        a->setProperty("Category", QString::fromLatin1(category));
        if (image >= 0) {
            a->setProperty("ImageIndex", image);
            a->setIcon(ilToolBar[image]);
        }
        fActions.insert(a->objectName(), a);
        list << a;
    }
    AddActionsToToolBarEx(acttbKV61G, list, QStringLiteral("ToolBar"), false);
}

// --- start ---

void TKV61G_MainForm::Init(TKV61G_Dev* Dev)
{
    // Init binds the window to its device in a fixed order: map, stored settings, proxy, then the
    // memory areas. A null device is refused before any handler is registered or any member
    // changed.
    if (!Dev) throw KV61RT::TKV61RT_Exception(this, QStringLiteral("Device is not Assigned"));
    // The flag keeps a repeated Init from registering the handler twice, and tells the destructor
    // whether there is anything to remove.
    if (KVLib && !fFatalHandlerAdded) {
        KVLib->AddFatalHandler(fFatalHandler);
        fFatalHandlerAdded = true;
    }
    ProgressUpdater = std::make_unique<TStatusProgressUpdater>(sbStatus->Panel(0), -1000);
    // Starts the clock that ShowLoadingTime reads at the end. It has to run before SetTimeMark,
    // which records 0 while the counter is not counting.
    TimeCounter->Start();
    SetTimeMark();
    fDev = Dev;
    fMap = Dev->Map();
    if (!fMap) throw KV61RT::TKV61RT_Exception(this, QStringLiteral("Device map is not Assigned"));
    // Both storages are refreshed before the steps below read their settings from them, such as
    // the Modbus buffer size, the channel lines and the file types.
    if (KV61RT::TKV61RT_Dev_DB* db = fMap->DBDev()) db->RefreshStorage();
    if (auto* g = fMap->DBGlobal()) g->RefreshStorage();
    SetFormStyle(fsMDIChild);
    InitWorkVars();
    LoadElementCaptions();
    AssignPageProperties();
    ShowOrHideTabs_Old();
    SetModbusMaxBufSize();
    InitChannelVars();
    BindDisconnectEvent();
    // Follows InitChannelVars and precedes the next step, which needs both fChVars and the proxy
    // created here. A relay's areas are also read through this proxy, so LoadMainClusterData
    // cannot come earlier.
    InitProxy();
    // The oscillogram reads of the proxy are cut by the model's channel layout.
    if (fChVars && fMap->DevExt())
        fMap->DevExt()->SetAICoefAndBlockSize(fChVars->GetAICoefSize(), fChVars->GetAIBlockSize());
    fComMenu->ApplyModel(fMap);
    SetCaption(GetDefaultCaption());
    DisConnectPort(-1);
    // The sum and its target are set before loading starts, because OnCluster compares them each
    // time an area of an emulated device reports.
    fLoadedFlags = 0;
    fCompareFlags = cCompareFlags;
    LoadGlobalFileTypes();
    InitDisabledConfigList();
    BindPasswordChange();
    // Last, because it may lead straight on to building the pages, which rely on the settings read
    // above.
    LoadMainClusterData();
}

void TKV61G_MainForm::InitWorkVars()
{
    ShowHiddenRegs = false;
    // The main window: the window's owner or parent, else the active window.
    const QList<QObject*> candidates = {OwnerOf(this), parentWidget() ? parentWidget()->window() : nullptr,
                                        QApplication::activeWindow()};
    // The first candidate that offers IProgOptions decides, and the search ends there. Null
    // candidates need no test, as dynamic_cast of a null pointer gives null; if none fits,
    // ShowHiddenRegs stays false.
    for (QObject* w : candidates) {
        if (auto* opts = dynamic_cast<IProgOptions*>(w)) {
            ShowHiddenRegs = opts->ExtRegListEnabled();
            break;
        }
    }
}

void TKV61G_MainForm::LoadElementCaptions()
{
    if (!KVLib || !KVLib->Lang()) return;
    Guarded([this] {
        KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KV61G"), QStringLiteral("MainForm"), this);
    });
}

void TKV61G_MainForm::SetModbusMaxBufSize()
{
    // The platform keeps its size for values of 30 and below.
    KV61RT::SetMaxBufSize(fMap->GetStorageIntValue(QStringLiteral("Modbus\\BufferSize")));
}

void TKV61G_MainForm::InitProxy()
{
    fMap->CreateDevExt();
    TDevModBusProxyExt* proxy = fMap->DevExt();
    // Without a proxy fModBusDict stays empty, which CompleteInit tests before loading the command
    // list. LoadClusterDataByDevProxy, in contrast, throws when there is no proxy.
    if (!proxy) return;
    // The queue belongs to the proxy, which outlives the window, so the callback holds a QPointer
    // that turns null when the window is destroyed.
    QPointer<TKV61G_MainForm> self(this);
    if (proxy->ModBusQueue())
        proxy->ModBusQueue()->OnFatalException = [self](TObject*, const QString&) {
            if (self) self->OnReadIdentFatalException();
        };
    fModBusDict = std::make_unique<TModBusDict>(proxy);
}

void TKV61G_MainForm::LoadGlobalFileTypes()
{
    DlgFileTypes = fMap->DBGlobal()
                       ? fMap->DBGlobal()->GetStorageStrValue(QStringLiteral("MainProg\\FileTypes"))
                       : QString();
}

void TKV61G_MainForm::InitDisabledConfigList()
{
    DisabledConfigList =
        KV61RT::StoredLines(fMap->GetStorageStrValue(QStringLiteral("MainForm\\DisabledConfigList")));
}

void TKV61G_MainForm::InitChannelVarsEx(TChannelVars& Vars)
{
    // Only the address is kept, so Vars must live as long as this window uses fChVars. Init later
    // passes its coefficient size and block size to the proxy. Without a map it is filled from no
    // lines and a point count of 0.
    fChVars = &Vars;
    const QStringList lines = KV61RT::StoredLines(
        fMap ? fMap->GetStorageStrValue(QStringLiteral("OscilPage\\Channels")) : QString());
    Vars.Fill(lines, fMap ? fMap->GetStorageIntValue(QStringLiteral("OscilPage\\BlockPointCount")) : 0);
}

bool TKV61G_MainForm::IsEmul() const
{
    // A window without a map counts as emulated, so the branches that talk to a relay are skipped
    // until Init has set fMap.
    return !fMap || fMap->Emul();
}

void TKV61G_MainForm::LoadMainClusterData()
{
    using namespace KV61GForms_impl;
    if (IsEmul()) {
        // A negative value starts a new progress run: the bar goes to 0 and its maximum becomes
        // fCompareFlags, the sum OnCluster works towards.
        ClusterProgress(-fCompareFlags);
        for (const auto& [name, key] : cEmulAreas) {
            const QString n = QString::fromLatin1(name);
            const bool baseInfo = n == u"MapStatic_EROtherData" || n == u"GlobalState";
            // A named copy: clang 14 does not let a lambda capture a structured binding.
            const auto areaKey = key;
            // Recorded before the load is requested. If the area reported while its key was still
            // missing, OnCluster would add 0 and the sum would never reach its target.
            fClusterKeys.insert(n, areaKey);
            // An area the model lacks never reports: the window then stays without pages.
            Guarded([&] {
                fMap->LoadClusterFromDevDB(
                    n, areaKey,
                    [this, baseInfo](KV61RT::TCluster* C, int Key) {
                        if (baseInfo) {
                            C->CustomKey = Key;
                            C->AddBaseInfo = true;
                        }
                        C->AddAfterGetDataEvent({this, &TKV61G_MainForm::OnCluster});
                    },
                    baseInfo);
            });
        }
        return;
    }
    // A relay: the state areas are only described; the rest is read in this order.
    for (const char* name : {"GlobalState", "MapStatic_EROtherData"})
        LoadClusterAndStructure(QString::fromLatin1(name), 1);
    // The completion callback runs after the last name only, and no keys are summed on this path.
    // The lambda may capture this directly because the caller's completion handler checks that the
    // window still exists before running it.
    LoadClusterDataByDevProxy({QStringLiteral("MapSetingsB_UserInfo"), QStringLiteral("MapSetingsB_UST"),
                               QStringLiteral("MapSInfo_ERInfo"), QStringLiteral("EEPROM_Trade"),
                               QStringLiteral("MapSetingsB_UstCRC16")},
                              [this] { CreateFramesEvent(); });
}

void TKV61G_MainForm::OnCluster(KV61RT::TCluster* Cluster)
{
    // Gathers the areas of an emulated device. Each adds its key to fLoadedFlags, and the pages
    // are built when the sum equals fCompareFlags. With the keys of cEmulAreas, areas 2, 8 and 1
    // give 11, then 32, 16 and 64 bring it to 123, in whatever order they report.
    if (!Cluster) return;
    fLoadedFlags += fClusterKeys.value(Cluster->objectName());
    // Each area may count once only. If it reported again with the handler still attached, its key
    // would be added twice and the exact comparison below could miss its target.
    Cluster->RemoveAfterGetDataEvent({this, &TKV61G_MainForm::OnCluster});
    Cluster->ClearProgressEvent();
    ClusterProgress(fLoadedFlags);
    if (fLoadedFlags != fCompareFlags) return;
    fLoadedFlags = 0;
    ResetProgress();
    // Done before the pages are built, so that data arriving later for these areas cannot start
    // the construction again.
    RemoveClusterEvents();
    BuildPages([this] { CreateFrames(); });
}

void TKV61G_MainForm::BuildPages(const std::function<void()>& Build)
{
    // A model table or a grid that fails stops the construction; the window stays, usable, without the rest.
    try {
        // Both start paths end here, CreateFrames for an emulated device and CreateFramesDef for a
        // relay. Only errors derived from Exception are caught; the handler then removes the
        // splash form and the hourglass, which a failed start would leave behind.
        Build();
    } catch (const Exception& e) {
        KV61RT::ShowErrorDialog(Caption(), e.Message());
        FatalExceptionHandler(this);
    }
}

void TKV61G_MainForm::RemoveClusterEvents()
{
    // The map can outlive the window, so handlers left on its clusters would call a destroyed
    // object. The list covers both start paths, and names the map does not hold are skipped. The
    // caller must make sure that fMap is set.
    for (const char* name :
         {"MapSInfo_ERInfo", "MapSetingsB_UST", "MapRamAIRx_vrIOAI_RX", "MapSetingsB_UstCRC16",
          "MapSetingsB_UserInfo", "GlobalState", "MapStatic_EROtherData"})
        if (KV61RT::TCluster* c = fMap->FindCluster(QString::fromLatin1(name))) {
            c->RemoveAfterGetDataEvent({this, &TKV61G_MainForm::OnCluster});
            c->RemoveAfterGetDataEvent({this, &TKV61G_MainForm::OnMeasCluster});
        }
}

KV61RT::TCluster* TKV61G_MainForm::LoadClusterAndStructure(const QString& Name, int Key)
{
    // Describes an area without reading it from the relay. Key 0 leaves CustomKey and AddBaseInfo
    // as they are; the state areas pass 1, which sets both. Returns null if the map gives no
    // cluster.
    KV61RT::TCluster* c = fMap->LoadClusterInfo(
        Name, fMap->DBDev(), Key,
        [](KV61RT::TCluster* C, int K) {
            if (K == 0) return;
            C->CustomKey = K;
            C->AddBaseInfo = true;
        },
        false);
    if (!c) return nullptr;
    // Large means more than three full buffers: with a buffer of 100, a count of 300 is not large
    // and 301 is. LoadClusterDataByDevProxy applies the same limit when it decides whether a read
    // reports progress.
    const bool big = c->Data() && c->Data()->GetCount() > 3 * KV61RT::MaxBufSize();
    if (big) SetTimeMark();
    fMap->FindOrAddStructure(c, fMap->DBDev(), true);
    if (big) ResetProgress();
    return c;
}

void TKV61G_MainForm::LoadClusterDataByDevProxy(const QStringList& Names, const std::function<void()>& Done)
{
    TDevModBusProxyExt* proxy = fMap->DevExt();
    if (!proxy) throw KV61RT::TKV61RT_Exception(this, QStringLiteral("LoadClusterDataByDevProxy: no proxy"));
    // Drops whatever was queued before, so the run started at the end holds just these areas and
    // the last name really is the last request.
    proxy->ClearModBusQueue();
    QPointer<TKV61G_MainForm> self(this);
    for (qsizetype i = 0; i < Names.size(); ++i) {
        const QString& name = Names[i];
        // A cluster the map already holds is used again, since pages may point into its buffer.
        // Only a missing one is described here, with key 0.
        KV61RT::TCluster* c = fMap->FindCluster(name);
        if (!c) c = LoadClusterAndStructure(name, 0);
        // The cluster as described: a read never reaches past the image the model gives it.
        const int stored = fMap->DBDev() ? fMap->DBDev()->GetClusterSize(name) : 0;
        // The buffer must not be empty and must agree with the size in the model's database, if
        // that gives one. A stored 64 against a buffer of 60 throws, while a stored 0 means no
        // size to compare and 60 is accepted.
        const int size = c && c->Data() ? int(c->Data()->GetCount()) : 0;
        if (!c || size <= 0 || (stored > 0 && stored != size))
            throw KV61RT::TKV61RT_Exception(
                this, QStringLiteral("LoadClusterDataByDevProxy: Invalid TotalSize of ") + name);
        // The read goes into a buffer of its own, so the cluster keeps its old bytes until the
        // whole area has arrived. The shared pointer keeps the buffer alive for as long as the
        // queue or the callback needs it.
        auto image = std::make_shared<TBytes>(size, '\0');
        // The reply comes later, when the cluster may already have been destroyed; the QPointer
        // lets the callback notice that.
        QPointer<KV61RT::TCluster> guard = c;
        const bool last = i == Names.size() - 1;
        TModBusProgressEvent progress;
        if (size > 3 * KV61RT::MaxBufSize())
            progress = [self](int Value) {
                if (self) self->ClusterProgress(Value);
            };
        // Runs when the request is complete. It copies the image only if the cluster still exists
        // and its buffer has kept the size it had when the request was queued.
        TModBusCompleteEvent complete = [self, guard, image, last, Done](TObject*) {
            if (!self) return;
            if (guard && guard->Data()) {
                // In place: the pages keep pointers into the cluster buffers. Only a whole image counts.
                TBytes& bytes = guard->Data()->Bytes();
                if (image->size() == bytes.size()) {
                    std::copy(image->cbegin(), image->cend(), bytes.begin());
                    // Tells the cluster's subscribers about the new bytes, so it has to follow the
                    // copy.
                    guard->DoOnAfterGetData();
                }
            }
            // Depends on the position in the list and not on the copy above, so the construction
            // goes on even if the last cluster has gone in the meantime. This relies on the queue
            // working through its requests in order.
            if (last && Done) Guarded(Done);
        };
        // The size and start address come from the cluster checked above. If the request is
        // refused, the exception leaves the method before RunModBusQueue, so this call starts no
        // reading at all.
        if (!proxy->AddQueueModBusInfo(0x44, 0, size, KV61RT::MaxBufSize(), image, 0, 0, 5, 5, c->Adres, {},
                                       std::move(progress), std::move(complete)))
            throw KV61RT::TKV61RT_Exception(
                this, QStringLiteral("LoadClusterDataByDevProxy: failed to queue ") + name);
    }
    SetTimeMark();
    // Started only after every area has been queued, so a size error in a later name shows up
    // before anything is read.
    proxy->RunModBusQueue();
}

void TKV61G_MainForm::CreateFramesEvent()
{
    ResetProgress();
    BuildPages([this] { CreateFramesDef(); });
}

void TKV61G_MainForm::CreateFrames()
{
    CreateFramesDef();
}

void TKV61G_MainForm::CompleteInit()
{
    // The last stage of the start, run once the pages exist. It restores the saved layout and
    // settings, removes the splash form and the hourglass, and marks the window as complete.
    ResetProgress();
    LoadPageIndexes();
    LoadFormSizeAndState();
    ReadAutoRefreshPeriod();
    LoadExtraSettings();
    CloseSplashForm();
    if (ProgressUpdater) ProgressUpdater->Stop();
    // Comes before the translation so that captions set by the model's property list are
    // translated too.
    ApplyCustomPropList();
    TranslateFixedTexts();
    // The command list is loaded for a relay only. The dictionary exists only if InitProxy found a
    // proxy, hence the second test.
    if (!IsEmul() && fModBusDict)
        fModBusDict->LoadFromString(fMap->GetStorageStrValue(QStringLiteral("Flash\\CommandList")));
    ShowLoadingTime();
    mnuEnableAutoRefreshClick();
    fCompleted = true;
    ReleaseCursor();
    // Posted, not called, so both messages are handled after the current work has returned to the
    // event loop. An emulated device gets the same two messages from FormShow instead.
    if (!IsEmul()) {
        PostMessage(this, WM_ControlProps);
        PostMessage(this, WM_PasswordAccess);
    }
}

void TKV61G_MainForm::ShowLoadingTime()
{
    // The time since Init started the counter, so it covers the reading of the areas as well as
    // the building of the pages.
    const double seconds = TimeCounter->RunElapsedTime();
    QString text =
        KVLib ? KVLib->LangStrFunc(QStringLiteral("LoadingTime"), QStringLiteral("Message")) : QString();
    // A text without a percent sign has no place for the number, as when the language file lacks
    // the entry or KVLib is absent. The default then turns 12.34 into "12.3 s".
    if (!text.contains(u'%')) text = QStringLiteral("%.1f s");
    QString shown;
    try {
        // The format comes from the language data and may not suit a floating-point value. If
        // Format rejects it, the bare number with one decimal is shown, so a bad translation
        // cannot break the end of the start.
        shown = Format(text, {seconds});
    } catch (const Exception&) {
        shown = QString::number(seconds, 'f', 1);
    }
    if (TStatusPanel* p = sbStatus->Panel(1)) p->SetText(shown);
}

void TKV61G_MainForm::ApplyCustomPropList()
{
    TStringList lines;
    for (const QString& l :
         KV61RT::StoredLines(fMap->GetStorageStrValue(QStringLiteral("MainForm\\CustomPropList"))))
        lines.Add(l);
    if (lines.Count() > 0) KV61RT::ApplyObjectProperties(&lines, this);
}

// --- progress ---

void TKV61G_MainForm::ClusterProgressEvent(QObject* Sender)
{
    int value = 0;
    // A sender that carries no progress value is ignored and the bar stays where it is.
    if (TfrmPage_Grid::ProgressValue(Sender, value)) ClusterProgress(value);
}

void TKV61G_MainForm::MainProgressEvent(QObject* Sender)
{
    int value = 0;
    if (TfrmPage_Grid::ProgressValue(Sender, value)) ClusterProgress(value);
}

void TKV61G_MainForm::ClusterProgress(int Value)
{
    // The listener and the status text receive every value; the throttle below holds back only
    // pbProgress. The sign selects the action: negative starts a run with that maximum, zero
    // resets and positive moves the bar.
    if (OnProgress) OnProgress(Value);
    if (ProgressUpdater) ProgressUpdater->UpdateProgress(Value);
    const double now = TimeCounter->Counting() ? TimeCounter->RunElapsedTime() : 0.0;
    // The throttle counts from the start of the run. For example, -123 at 1.00 s sets the maximum
    // to 123, a value of 2 at 1.03 s is not drawn, and 10 at 1.06 s is. A skipped value does not
    // move the mark.
    if (Value < 0) fLastProgressTime = now;
    // At most one update every 50 ms, except for a start or a reset.
    if (Value > 0 && now - fLastProgressTime < 0.05) return;
    fLastProgressTime = now;
    if (Value < 0) {
        pbProgress->SetPosition(0);
        pbProgress->SetMax(-Value);
    } else {
        // Values above the maximum stop at the full bar.
        pbProgress->SetPosition(qMin(Value, pbProgress->Max()));
    }
}

void TKV61G_MainForm::SetTimeMark()
{
    // The mark the progress throttle counts from; the start-up time keeps running.
    fLastProgressTime = TimeCounter->Counting() ? TimeCounter->RunElapsedTime() : 0.0;
}

void TKV61G_MainForm::ResetProgress()
{
    pbProgress->SetPosition(0);
}

// --- identity and caption ---

std::uint8_t TKV61G_MainForm::DevAdres()
{
    // An emulated device, or one whose basic information is not there, reports address 0.
    if (IsEmul() || !fDev || !fDev->Info() || !fDev->Info()->Basic()) return 0;
    return fDev->Info()->Basic()->GetAdres();
}

QString TKV61G_MainForm::DevName()
{
    if (!fDev || !fDev->Info() || !fDev->Info()->Basic()) return {};
    return fDev->Info()->Basic()->DeviceName();
}

QString TKV61G_MainForm::GetDeviceNameDef()
{
    // Built once and kept, so a later change of address does not show. It must not be called
    // before fMap is set: without a map the window counts as emulated, and that name would then be
    // kept.
    if (!fDeviceName.isEmpty()) return fDeviceName;
    QString dbName, devName;
    // The library is asked by the class name without its namespace, in capitals:
    // KV61G::TKV61G_MainForm becomes TKV61G_MAINFORM, and a descendant with its own meta-object
    // asks under its own name. If that gives no device name, the device's basic information
    // supplies it.
    if (!(KVLib &&
          KVLib->Load_DB_and_Dev_Names(
              QString::fromLatin1(metaObject()->className()).section(u':', -1).toUpper(), dbName, devName)) ||
        devName.isEmpty())
        devName = DevName();
    if (IsEmul()) {
        fDeviceName =
            devName + QStringLiteral(" - (%1)").arg(KV61RT::CommonLangValue(QStringLiteral("Эмуляция")));
    } else {
        // Stays 0 when there is no Modbus client to ask.
        quint8 address = 0;
        if (fMap && fMap->ModBus() && fMap->ModBus()->MBClient())
            address = fMap->ModBus()->MBClient()->ServerAddress();
        // The first letter is the Latin A, as the device lists have it.
        fDeviceName =
            devName + QStringLiteral(" - (%1 %2)")
                          .arg(KV61RT::CommonLangValue(QStringLiteral("A") + QStringLiteral("дрес")))
                          .arg(address);
    }
    return fDeviceName;
}

QString TKV61G_MainForm::GetDefaultCaption()
{
    QString caption = KV61RT::CommonLangValue(QStringLiteral("Устройство")) + u' ' + GetDeviceNameDef();
    // The suffix appears only when the main window has the extended register list enabled, and its
    // text is stored separately for each program language.
    if (ShowHiddenRegs && fMap && fMap->DBGlobal())
        caption +=
            QStringLiteral(" - ") + fMap->DBGlobal()->GetStorageStrValue(
                                        QStringLiteral("ExtRegList.%1\\Enabled").arg(ProgLanguage.Ident));
    return caption;
}

// --- activation and the tool bar ---

void TKV61G_MainForm::changeEvent(QEvent* e)
{
    TForm::changeEvent(e);
    // Qt sends this event when activation is lost as well as when it is gained, so
    // isActiveWindow() picks out the gain.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) Guarded([this] { FormActivate(); });
}

void TKV61G_MainForm::showEvent(QShowEvent* e)
{
    TForm::showEvent(e);
    FormShow();
}

void TKV61G_MainForm::FormShow()
{
    // A window gets a show event each time it is shown again, but the start messages may be posted
    // only once.
    if (IsLoaded) return;
    IsLoaded = true;
    if (IsEmul()) {
        PostMessage(this, WM_ControlProps);
        PostMessage(this, WM_PasswordAccess);
    }
}

void TKV61G_MainForm::FormActivate()
{
    if (!IsActivated) {
        IsActivated = true;
        // An edit or the access command before this activation may have handed the password over
        // already; handing it again would take back the access just given.
        if (!fPasswordInitDone) InitPasswordValue();
    }
    // Repeated on every activation, unlike the password step, since another device window may have
    // put its own tool bar there in the meantime.
    InsertToolBarIntoMainForm();
}

void TKV61G_MainForm::InsertToolBarIntoMainForm()
{
    // The loop does not stop at the first match, so the outermost parent with IfrmMain wins. The
    // active window is tried only if no parent fits, and never when it is this window itself.
    QWidget* main = nullptr;
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (dynamic_cast<IfrmMain*>(w)) main = w;
    if (!main) main = QApplication::activeWindow() != this ? QApplication::activeWindow() : nullptr;
    auto* frmMain = dynamic_cast<IfrmMain*>(main);
    if (!frmMain)
        throw KV61RT::TKV61RT_Exception(this, QStringLiteral("Main form must have IfrmMain interface"));
    frmMain->InsertToolBar(acttbKV61G);
    // A tool bar without a parent widget would open as a separate window, so it is neither shown
    // nor the device selected in the list.
    if (!acttbKV61G->parentWidget()) return;
    acttbKV61G->show();
    QString spec;
    if (fDev && fDev->Info() && fDev->Info()->Basic()) spec = fDev->Info()->Basic()->Spec();
    frmMain->SelectDevInList(DevName(), DevAdres(), spec, IsEmul());
}

// --- failures ---

void TKV61G_MainForm::OnReadIdentFatalException()
{
    // fReadIdentMode tells a failed recovery of the connection from an error in normal work. Only
    // the first closes the line, and it does so before the dialog, so the port is already free
    // while the message is on screen.
    if (fReadIdentMode) {
        // Another relay, or none, answers on this line: the program lets go of the port.
        if (!IsEmul() && fMap && fMap->ModBus() && fMap->ModBus()->MBClient())
            if (TModbusConnection* line = fMap->ModBus()->MBClient()->Connection(); line && line->Active())
                line->Close();
        KV61RT::ShowErrorDialog(KV61RT::CommonLangValue(QStringLiteral("Ошибка восстановления связи")),
                                KV61RT::CommonLangValue(QStringLiteral("Связь с устройством отсутствует!")));
    } else
        KV61RT::ShowErrorDialog(
            KV61RT::CommonLangValue(QStringLiteral("Ошибка работы устройства")),
            KV61RT::CommonLangValue(QStringLiteral("Ошибочный ответ или связь с устройством отсутствует!")));
    // Cleared so that the next failure is reported as an ordinary one unless a new recovery
    // begins.
    fReadIdentMode = false;
    FatalExceptionHandler(this);
}

void TKV61G_MainForm::FatalExceptionHandler(QObject*)
{
    // Brings the window back to a usable state after a failure at any stage: menus enabled,
    // request state off, progress cleared, splash form and hourglass gone. Steps that may already
    // have been done are harmless to repeat, so several error paths can call it.
    EnableMainMenu(true);
    KV61RT::SetRequestState(false);
    if (ProgressUpdater) ProgressUpdater->Stop();
    for (int i = 0; i < 3; ++i)
        if (TStatusPanel* p = sbStatus->Panel(i)) p->SetText(QString());
    pbProgress->SetPosition(0);
    CloseSplashForm();
    ReleaseCursor();
}

void TKV61G_MainForm::EnableMainMenu(bool Enabled)
{
    for (const char* name : {"mnuFile", "mnuActions", "mnuSecret"})
        if (TMenuItem* m = fMenus.value(QString::fromLatin1(name))) m->SetEnabled(Enabled);
    // Runs for either value of Enabled, so disabling the menus also drops the unfinished Modbus
    // transactions.
    if (fMap && fMap->ModBus()) fMap->ModBus()->ClearUnCompleteTransactions();
}

void TKV61G_MainForm::AssignRequestCallBack(QObject*) {}

bool TKV61G_MainForm::event(QEvent* e)
{
    // Posted messages arrive here as Qt events and count as handled once recognised. Their work
    // runs under Guarded because Qt does not support exceptions that leave an event handler.
    const int type = int(e->type());
    if (type == WM_ControlProps) {
        Guarded([this] { LoadControlProps(); });
        return true;
    }
    if (type == WM_CancelWindow) {
        Guarded([this] { ShowLoadCancelWindow(); });
        return true;
    }
    if (type == WM_PasswordAccess) {
        Guarded([this] { ChangePasswordAccess(); });
        return true;
    }
    if (type == int(KV61RT::TKV61RTPasswordEvent::cType)) {
        if (auto* pe = dynamic_cast<KV61RT::TKV61RTPasswordEvent*>(e)) {
            // Only a change of this device's own password is acted on. An event about another
            // password object, or one that arrives before a device is set, is consumed without
            // effect.
            TKV61G_Password* own = fDev && fDev->Info() ? fDev->Info()->pswd() : nullptr;
            if (own && pe->Password() == own) Guarded([this, pe] { OnAfterPasswordChange(pe->Flag()); });
        }
        return true;
    }
    return TForm::event(e);
}

} // namespace KV61G
