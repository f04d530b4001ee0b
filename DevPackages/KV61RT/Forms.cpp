/*
 * Builds the window of one relay and ties it to the device object, its register map and the shared
 * library object KVLib. The constructor makes menus, actions, status bar and timer without a
 * device; Init then binds the device and reads stored options, CreateFrames makes the pages, and
 * CompleteInit fills them, shows the panel and lifts the hourglass. Menu items and actions are
 * found by name through fMenus and fActions, so the strings in the tables are keys that the rest
 * of the code depends on. Whether the device is emulated, its address and its password object
 * decide the caption, the toolbar pictures and which service items appear.
 */
#include "KV61RT/MainForm.h"
#include "KV61RT/PropLanguage.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "KV61RT/ComModuleMenu.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Lib/Cnst.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/RegInfo/Exceptions.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/MenuTable.h"
#include "KV61RT/uKV61RT_Password.h"
#include "KV61RT/udmIntfData.h"
#include "KeyState.h"
#include "Menus.h"
#include "ModbusClient.h"
#include "ModbusConnection.h"
#include "TFDQuery.h"
#include "uDevModBusProxyExt.h"
#include "uKVLib.h"
#include "uKVMessages.h"
#include "uKVWaitCursor.h"
#include "uMDIWorkArea.h"
#include "uModBusDict.h"
#include "uProgSettings.h"
#include "uRegCommon.h"
#include "uRegControls.h"
#include "uRegCtlManager.h"
#include "uRegPageControls.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace KV61RT {

namespace Forms_impl {

// The menus of the window and their items (name, caption, sub-items) in their order; "-" is a separator.
const std::vector<TMenuDef>& MenuDefs()
{
    // Built on the first call and shared by reference afterwards. The first string of an entry is
    // the key under which the item lands in fMenus. fMenus.value() gives null for an unknown key
    // and CreateComponents calls through the result at once, so a name changed here must be
    // changed in the lists below and in each lookup too.
    static const std::vector<TMenuDef> defs = {
        {"mnuSettings",
         "Уставки",
         {{"mnuSaveToFile", "Сохранить в файл..."},
          {"mnuLoadFromFile", "Загрузить из файла..."},
          {"mnuLoadDefaults", "Загрузить по умолч..."},
          {"mnuExportToExcel", "Экспорт в Excel..."},
          {"mnuImportFromExcel", "Импорт из Excel..."},
          {"mnuSaveDefaults", "Сохранить по умолч..."},
          {"mnuStartEdit", "Начать ред. уставок"},
          {"mnuCompleteEdit", "Закончить ред. уставок"},
          {"mnuCancelEdit", "Отменить ред. уставок"},
          {"mnuSaveToDevice", "Записать в устройство..."},
          {"mnuLoadFromDevice", "Прочитать из устройства..."},
          {"mnuSavePageToDevice", "Save Page to Device..."},
          {"mnuReadCustomData", "Read Custom Data..."},
          {"mnuShowCRCValue", "Show CRC Value..."},
          {"mnuUpdateCRCValues", "Update CRC Values"},
          {"mnuShowCRCValues", "Show CRC Values..."},
          {"mnuShowNotEqualValues", "Show Not Equal Values..."},
          {"mnuShowImportIniList", "Show Import Ini List..."}}},
        {"mnuActions",
         "Действия",
         {{"mnuRefreshOnce", "Обновить изм."},
          {"mnuEnableAutoRefresh", "Автообновление"},
          {"mnuSetClock", "Установка часов ..."},
          {"mnuFirmwareDate", "Дата прошивки ..."},
          {"mnuSpreadValue", "Распространить знач."},
          {"mnuCopyStage", "Копировать группу/ступень..."},
          {"mnuDebugSeparator", "-"},
          {"mnuSaveClusterData", "Save Cluster Data..."},
          {"mnuSaveAIBuffer", "Save AI Buffer..."},
          {"mnuShowFunctions",
           "Show Functions",
           {{"mnuShowStepDownStr", "Show StepDown Str..."},
            {"mnuShowModbusTerminal", "Show Modbus Terminal..."},
            {"mnuShowFailMessages", "Show Fail Messages..."},
            {"mnuShowTreeStructure", "Show Tree Structure..."},
            {"mnuShowDBTree", "Show DB Tree"},
            {"mnuSetDefaultCellSize", "Set Default Cell Size..."},
            {"mnuShowLogExtraButtons", "Show Log Extra Buttons"},
            {"mnuCollectCompCaptions", "Collect Comp. Captions..."},
            {"mnuShowNestedCount", "Show Nested Count..."}}},
          {"mnuPageFunctions",
           "Page Functions",
           {{"mnuShowPageMetrics", "Show Page Metrics"}, {"mnuShowPagesTree", "Show Pages Tree..."}}},
          {"mnuFunctionsKV61G",
           "Functions KV61G",
           {{"mnuGetRawData", "Get Raw Data..."},
            {"mnuUseBitFunc", "Use Bit Func"},
            {"mnuGetRawDataList", "Get Raw Data List..."},
            {"mnuGetFullDataList", "Get Full Data List..."},
            {"mnuExportDataBase", "Export Data Base..."},
            {"mnuEditGridCaptions", "Edit Grid Captions ..."},
            {"mnuSelectedLineColor", "Selected Line Color..."},
            {"mnuShowRawSQL", "Show Raw SQL"},
            {"mnuReadProperties", "Read Properties"},
            {"mnuCheckRequestState", "Check Request State..."},
            {"mnuGetRegNames", "Get RegNames ..."},
            {"mnuAddRowHeaders", "Add Row Headers"},
            {"mnuShowSensorStates", "Show Sensor States..."}}}}},
        {"mnuOptions",
         "Опции",
         {{"mnuMultiLine", "MultiLine Mode"},
          {"mnuAutoRefreshPeriod", "Период автообновления ..."},
          {"mnuScaleFactor", "Scale Factor..."},
          {"mnuShowReconnectDlg", "Показ диалога восстановления"},
          {"mnuStatusBar", "Показ строки статуса"},
          {"mnuFullFileName", "Полное имя файла в статусе"},
          {"mnuShowEditStatus", "Show Edit Status..."},
          {"mnuShowDeviceIdent", "Show Device Ident..."},
          {"mnuShowModbusTimer", "Show Modbus Timer..."}}},
        {"mnuLogs",
         "Журналы",
         {{"mnuClearLogs",
           "Стереть",
           {{"mnuClearFailsLogs", "Аварии"},
            {"mnuClearEventLogs", "События"},
            {"mnuClearOscilLogs", "Осциллограммы"},
            {"mnuClearAllLogs", "Стереть всё"}}}}},
        {"mnuComModule", "COM-Модуль", {{"mnuComModuleSettings", "Настройки ..."}}},
        {"mnuTools", "Tools"},
    };
    return defs;
}

// Items hidden from the start besides the service items and the debug part of "Действия".
const char* const HiddenItems[] = {"mnuSaveDefaults",   "mnuStartEdit",         "mnuCompleteEdit",
                                   "mnuCancelEdit",     "mnuShowImportIniList", "mnuSpreadValue",
                                   "mnuShowEditStatus", "mnuShowDeviceIdent",   "mnuShowModbusTimer"};
// The debug part of "Действия": the separator and what follows it.
const char* const DebugItems[] = {"mnuDebugSeparator", "mnuSaveClusterData", "mnuSaveAIBuffer",
                                  "mnuShowFunctions",  "mnuPageFunctions",   "mnuFunctionsKV61G"};

// Items hidden until a service or debug function shows them.
const char* const ServiceItems[] = {"mnuShowCRCValue",       "mnuUpdateCRCValues",  "mnuShowCRCValues",
                                    "mnuShowNotEqualValues", "mnuSavePageToDevice", "mnuReadCustomData"};

} // namespace Forms_impl

// The order of the calls counts. CreateComponents fills fMenus and fActions, which the steps after
// it look up, and the pictures must be loaded before AddActionsToToolBar picks them by index.
// Nothing here touches the device, which arrives only with Init.
TKV61RT_MainForm::TKV61RT_MainForm(QObject* AOwner) : TForm(AOwner)
{
    // The hourglass stays until the pages are complete (CompleteInit) or the window goes.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    setObjectName(QStringLiteral("KV61RT_MainForm"));
    SetCaption(QStringLiteral("Устройство KV61-XXX"));
    InstallPropLanguage();
    fCompList = std::make_unique<TCompListHolder>(this, nullptr);
    fCtlManager = new TRegCtlManager(this);
    fCtlManager->setObjectName(QStringLiteral("CtlManager"));
    // Kept in a member because the destructor has to hand the same handler to RemoveFatalHandler
    // that Init gave to AddFatalHandler.
    fFatalHandler = TNotifyEvent(this, &TKV61RT_MainForm::FatalExceptionHandler);
    CreateComponents();
    CreateLogMenus();
    fComMenu = std::make_unique<TComModuleMenu>(this, fMenus, [this] { return GetMemDataFunc(); });
    fComMenu->ConnectSettings([this] { EditComModuleSettings(); });
    CreateExcelMenus();
    Insert_Images_In_ToolBar();
    AddActionsToToolBar();
    InsertGridServiceItems();
    // A page written to the relay goes inside an edit session, as every other settings write does.
    SetPageSessionHooks([this](const std::function<void()>& F) { StartEditSettingsSafe(F); },
                        [this](bool C) { CompleteEditSettingsSafe(C); });
    fTotalScale = 1.0;
    OnCloseQuery = [this](QObject*, bool& CanClose) { OnFormCloseQuery(CanClose); };
    // Settings are saved while the window is still whole; caFree then has the form destroyed
    // rather than just hidden.
    OnClose = [this](QObject*, TCloseAction& Action) {
        SaveOnClose();
        Action = caFree;
    };
}

// Teardown runs from the outside in: first the sources of calls into the window (line errors, the
// refresh timer), then its data, then the shared registrations. The notice that the window is gone
// is posted last.
TKV61RT_MainForm::~TKV61RT_MainForm()
{
    // First of all: a fatal line error during destruction must not reach this window.
    if (fFatalHandlerAdded && KVLib) KVLib->RemoveFatalHandler(fFatalHandler);
    fFatalHandlerAdded = false;
    // A timeout during the rest of the teardown would start a refresh on data that is being
    // cleared.
    if (tmrAutoUpdate) tmrAutoUpdate->stop();
    if (fMap) ClearAfterGetDataList();
    if (fCtlManager) {
        // The pages go first; the manager must not save into buffers on its way out.
        fCtlManager->SetIgnoreChangedData(true);
    }
    fCompList->Clear();
    RemoveSessionSensitiveWrite();
    RemoveDesignOwner(this);
    // The flag is still set only if CompleteInit never reached its own restore. Override cursors
    // form a stack in Qt, so a second restore would take away a cursor set by someone else.
    if (fCursorOverridden) QGuiApplication::restoreOverrideCursor();
    PostDevFormDestroyed();
}

// Called once by the constructor. The menu bar comes first, since the remaining steps fetch their
// items from fMenus; items start hidden here and are shown later by the functions that need them.
void TKV61RT_MainForm::CreateComponents()
{
    using namespace Forms_impl;
    SetClientWidth(fDesignSize.width());
    SetClientHeight(fDesignSize.height());
    mmMain = CreateMenuBar(this, QStringLiteral("mmMain"), MenuDefs(), fMenus);
    for (const char* name : ServiceItems)
        fMenus.value(QString::fromLatin1(name))->SetVisible(false);
    // CreateFrames shows this menu again, together with the service items, when Ctrl is held in
    // emulation.
    fMenus.value(QStringLiteral("mnuTools"))->SetVisible(false);
    fMenus.value(QStringLiteral("mnuLogs"))->SetVisible(false);
    for (const char* name : DebugItems)
        fMenus.value(QString::fromLatin1(name))->SetVisible(false);
    for (const char* name : HiddenItems)
        fMenus.value(QString::fromLatin1(name))->SetVisible(false);
    for (const char* name : {"mnuUseBitFunc", "mnuAddRowHeaders", "mnuMultiLine"})
        fMenus.value(QString::fromLatin1(name))->SetAutoCheck(true);
    fMenus.value(QStringLiteral("mnuUseBitFunc"))->SetChecked(true);
    TMenuItem* refresh = fMenus.value(QStringLiteral("mnuEnableAutoRefresh"));
    refresh->SetAutoCheck(true);
    // CompleteInit calls the same method one second after loading, so the state of this item takes
    // effect at the start as well as on a click.
    refresh->SetOnClick(TNotifyEvent([this](QObject*) { UpdateRefreshActivity(); }));
    fMenus.value(QStringLiteral("mnuAutoRefreshPeriod"))->SetOnClick(TNotifyEvent([this](QObject*) {
        EnableAutoUpdate(true, true, true);
    }));
    fMenus.value(QStringLiteral("mnuScaleFactor"))->SetOnClick(TNotifyEvent([this](QObject*) {
        ShowScaleFactorDialog();
    }));
    fMenus.value(QStringLiteral("mnuShowCRCValues"))->SetOnClick(TNotifyEvent([this](QObject*) {
        Show_Mem_CRC_Values();
    }));
    for (const char* name : {"mnuShowReconnectDlg", "mnuFullFileName"})
        fMenus.value(QString::fromLatin1(name))->SetAutoCheck(true);
    fMenus.value(QStringLiteral("mnuSaveDefaults"))->SetVisible(false);
    const std::pair<const char*, std::function<void()>> fileItems[] = {
        {"mnuLoadFromDevice",
         [this] {
             // The read starts only after the connection check has succeeded; on false the click
             // ends with the settings as they were.
             if (CheckConnection(true)) LoadSettingsFromDevice();
         }},
        {"mnuSaveToFile", [this] { mnuSaveToFileClick(); }},
        {"mnuLoadFromFile", [this] { mnuLoadFromFileClick(); }},
        {"mnuLoadDefaults", [this] { mnuLoadDefaultsClick(); }},
        {"mnuSaveDefaults", [this] { mnuSaveDefaultsClick(); }},
        {"mnuShowNotEqualValues", [this] { ShowNotEqualValues(); }},
        {"mnuSaveClusterData", [this] { SaveClusterData(); }},
    };
    // The handler takes its own copy of the function: the table is a local array that is gone when
    // this method returns, long before a click. The copy also needs a new name in the capture, as
    // a structured binding can't be captured plainly in C++17.
    for (const auto& [name, proc] : fileItems)
        fMenus.value(QString::fromLatin1(name))->SetOnClick(TNotifyEvent([proc = proc](QObject*) {
            proc();
        }));
    fMenus.value(QStringLiteral("mnuFirmwareDate"))->SetOnClick(TNotifyEvent([this](QObject*) {
        ShowFirmwareDate();
    }));
    TMenuItem* statusBar = fMenus.value(QStringLiteral("mnuStatusBar"));
    statusBar->SetAutoCheck(true);
    statusBar->SetChecked(true);
    // The handler relies on the automatic check having flipped the state before it runs. The item
    // starts checked, so the first click finds it unchecked and hides the bar.
    statusBar->SetOnClick(
        TNotifyEvent([this, statusBar](QObject*) { SetStatusBarVisible(statusBar->Checked()); }));

    fToolBar = new QToolBar(this);
    fToolBar->setObjectName(QStringLiteral("atbMain"));
    // Text before "|" is the caption and text after it the tooltip. "Отменить|Вернуть прежние
    // значения" gives the caption "Отменить" and the tooltip "Вернуть прежние значения"; "Доступ"
    // has one part, so no tooltip is set and Qt falls back to the caption.
    const std::pair<const char*, const char*> actions[] = {
        {"actKVUpdate", "Обновить"},
        {"actAccess", "Доступ"},
        {"actApply", "Применить|Сохранить изменения в памяти"},
        {"actCancel", "Отменить|Вернуть прежние значения"},
    };
    for (const auto& [name, text] : actions) {
        const QStringList parts = QString::fromUtf8(text).split(u'|');
        auto* a = new QAction(parts.first(), this);
        a->setObjectName(QString::fromLatin1(name));
        if (parts.size() > 1) a->setToolTip(parts[1]);
        // The same word is passed to AddActionsToToolBarEx when the buttons are added, so the two
        // have to stay equal.
        a->setProperty("Category", QStringLiteral("ToolBar"));
        fActions.insert(a->objectName(), a);
    }
    connect(fActions.value(QStringLiteral("actKVUpdate")), &QAction::triggered, this,
            GuardedSlot([this] { LoadSettingsOrAutoUpdate(); }));
    connect(fActions.value(QStringLiteral("actAccess")), &QAction::triggered, this,
            GuardedSlot([this] { ChangePasswordAccess(); }));
    connect(fActions.value(QStringLiteral("actApply")), &QAction::triggered, this,
            GuardedSlot([this] { ApplyChangedData(); }));
    connect(fActions.value(QStringLiteral("actCancel")), &QAction::triggered, this,
            GuardedSlot([this] { CancelChangedData(); }));
    // A new window holds no edits yet, so there is nothing to apply or cancel.
    SetApplyEnabledState(false);

    pnlMain = new TPanel(this);
    pnlMain->setObjectName(QStringLiteral("pnlMain"));
    pnlMain->SetParent(this);
    pnlMain->SetAlign(alClient);
    // Stays hidden while the pages are made and filled; CompleteInit shows it as one of its last
    // steps, so half-built pages are not seen.
    pnlMain->SetVisible(false);
    pbProgress = new TProgressBar(this);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->SetParent(this);
    pbProgress->SetAlign(alBottom);
    sbStatus = new TStatusBar(this);
    sbStatus->setObjectName(QStringLiteral("sbStatus"));
    sbStatus->SetParent(this);
    sbStatus->SetAlign(alBottom);
    // Three panels with the indexes 0 to 2. FatalExceptionHandler clears exactly these, so a panel
    // added here needs its loop widened.
    for (int w : {150, 150, 300})
        sbStatus->AddPanel(w);

    tmrAutoUpdate = new QTimer(this);
    tmrAutoUpdate->setObjectName(QStringLiteral("tmrAutoUpdate"));
    // Sets only the period; the timer is not started here.
    tmrAutoUpdate->setInterval(FAutoUpdatePeriod);
    connect(tmrAutoUpdate, &QTimer::timeout, this, GuardedSlot([this] { tmrAutoUpdateTimer(); }));
    WireServiceMenus();
}

// The position in the list is the image index used elsewhere: 0 update, 1 lock, 2 unlock, 4 apply,
// 5 cancel. AddActionsToToolBar names these numbers and the password event computes one, so a new
// picture belongs at the end.
void TKV61RT_MainForm::Insert_Images_In_ToolBar()
{
    // The images of the shared resources, in the order of the actions' image indexes.
    const char* const names[] = {"ImgKVUpdate", "ImgLock", "ImgUnLock", "ImgKvit", "ImgApply", "ImgCancel"};
    // Emptied first so that a second call can't append the pictures again and shift the indexes.
    fToolImages.clear();
    for (const char* n : names)
        fToolImages << QIcon(QStringLiteral(":/kvglobal/images/%1.png").arg(QString::fromLatin1(n)));
}

// Gives each action its starting picture and puts the buttons in the order of this table. The
// access button begins with picture 1, the closed lock, until a password event changes it.
void TKV61RT_MainForm::AddActionsToToolBar()
{
    const std::pair<const char*, int> images[] = {
        {"actKVUpdate", 0}, {"actAccess", 1}, {"actApply", 4}, {"actCancel", 5}};
    QList<QAction*> list;
    for (const auto& [name, index] : images) {
        QAction* a = fActions.value(QString::fromLatin1(name));
        a->setProperty("ImageIndex", index);
        if (index < fToolImages.size()) a->setIcon(fToolImages[index]);
        list << a;
    }
    AddActionsToToolBarEx(fToolBar, list, QStringLiteral("ToolBar"), true);
}

// An unknown name is ignored. An index outside the picture list is still stored in the property,
// but the button keeps the icon it had.
void TKV61RT_MainForm::SetActionImageIndex(const QString& Name, int Index)
{
    QAction* a = fActions.value(Name);
    if (!a) return;
    a->setProperty("ImageIndex", Index);
    if (Index >= 0 && Index < fToolImages.size()) a->setIcon(fToolImages[Index]);
}

// Init runs this before CreateFrames makes the pages, so the control classes are registered by the
// time pages ask for them.
void TKV61RT_MainForm::RegisterPageClasses()
{
    RegisterControls();
    RegisterPageValueControls();
}

// Gives null for a name that is not in fMenus, so the caller has to test the result.
TMenuItem* TKV61RT_MainForm::MenuItem(const QString& Name) const
{
    return fMenus.value(Name);
}

// Null for an unknown name, as with MenuItem.
QAction* TKV61RT_MainForm::Action(const QString& Name) const
{
    return fActions.value(Name);
}

// Binds the window to its device and must come before CreateFrames and CompleteInit. A missing
// device or map ends it with an exception. The stored values are refreshed before anything is read
// from them, and the caption is set only after the map is known, because its text depends on it.
void TKV61RT_MainForm::Init(TKV61RT_Dev* Dev)
{
    if (!Dev) throw TKV61RT_Exception(this, QStringLiteral("Device is not Assigned"));
    // The flag keeps a repeated Init from registering the handler twice. It is set at once, so the
    // destructor removes the handler even if the map check below throws.
    if (KVLib && !fFatalHandlerAdded) {
        KVLib->AddFatalHandler(fFatalHandler);
        fFatalHandlerAdded = true;
    }
    fDev = Dev;
    fMap = Dev->Map();
    if (!fMap) throw TKV61RT_Exception(this, QStringLiteral("Device map is not Assigned"));
    // Refreshes both stores ahead of the colours, captions, buffer size and channel texts that are
    // read further down.
    if (TKV61RT_Dev_DB* db = fMap->DBDev()) db->RefreshStorage();
    if (auto* g = fMap->DBGlobal()) g->RefreshStorage();
    // The main window's option to show the hidden registers.
    if (auto* opts = qobject_cast<IProgOptions*>(QApplication::activeWindow()))
        fShowHiddenRegs = opts->ExtRegListEnabled();

    LoadBitwiseColors();
    LoadMenuCaptions();
    ApplyComModuleModel();
    // Menu texts that no caption row of the platform database gives in the program's language come out
    // in it through the language hook, as the form text's captions do.
    SetPropLangValues(QList<QObject*>(fMenus.cbegin(), fMenus.cend()), QStringLiteral("Caption"));
    SetFormStyle(fsMDIChild);
    LoadFormSizeAndState();
    RegisterPageClasses();
    // A missing, zero or negative entry leaves the present buffer limit alone.
    if (const int size = fMap->GetStorageIntValue(QStringLiteral("Modbus\\BufferSize")); size > 0)
        SetMaxBufSize(size);
    // The channel variables have to be ready before the extension object made next receives its
    // coefficient and block sizes from them.
    InitChannelVars();
    fMap->CreateDevExt();
    // The oscillogram reads of the proxy are cut by the model's channel layout.
    if (fChVars && fMap->DevExt())
        fMap->DevExt()->SetAICoefAndBlockSize(fChVars->GetAICoefSize(), fChVars->GetAIBlockSize());
    SetCaption(GetDefaultCaption());
    DisConnectPort(-1);
    fLoadedFlags = 0;
    fCompareFlags = 123;
    fLoadedCount = 4;
    InitDisabledConfigList();
    LoadMainClusterData();
}

// Keeps a pointer to Vars, not a copy, so the object must live as long as the window uses fChVars.
// The stored text is cut at any kind of line end and blank lines are dropped: "A\r\n\r\nB" gives
// the two lines "A" and "B". Without a map, Fill gets an empty list and a point count of 0.
void TKV61RT_MainForm::InitChannelVarsEx(TChannelVars& Vars)
{
    fChVars = &Vars;
    const QString text = fMap ? fMap->GetStorageStrValue(QStringLiteral("OscilPage\\Channels")) : QString();
    const QStringList lines =
        text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::SkipEmptyParts);
    Vars.Fill(lines, fMap ? fMap->GetStorageIntValue(QStringLiteral("OscilPage\\BlockPointCount")) : 0);
}

// Replaces the whole list with the non-blank lines of the stored text; without a map the list
// becomes empty.
void TKV61RT_MainForm::InitDisabledConfigList()
{
    const QString text =
        fMap ? fMap->GetStorageStrValue(QStringLiteral("MainForm\\DisabledConfigList")) : QString();
    DisabledConfigList = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::SkipEmptyParts);
}

// A window without a map counts as emulated, so code that asks this before Init does not take it
// for a device on a line.
bool TKV61RT_MainForm::IsEmul() const
{
    return !fMap || fMap->Emul();
}

// Returns 0 while any link from the device to its basic information is missing, so 0 can also mean
// that no address is known yet.
std::uint8_t TKV61RT_MainForm::DevAdres()
{
    if (!fDev || !fDev->Info() || !fDev->Info()->Basic()) return 0;
    return fDev->Info()->Basic()->GetAdres();
}

QString TKV61RT_MainForm::DevName()
{
    if (!fDev || !fDev->Info() || !fDev->Info()->Basic()) return {};
    return fDev->Info()->Basic()->DeviceName();
}

// Packs the address above the low 16 bits of the device number. Address 5 and number 0x0102 give
// 0x00050102, which is 327938. Higher bits of the number are cut off so that they can't spill into
// the address.
int TKV61RT_MainForm::GetDevID()
{
    const int devID = fDev ? fDev->DevID() : 0;
    return int((quint32(DevAdres()) << 16) | (quint32(devID) & 0xFFFF));
}

// Worked out once and kept in fDeviceName. A later change of address or emulation state does not
// show until that field is emptied.
QString TKV61RT_MainForm::GetDeviceNameDef()
{
    if (!fDeviceName.isEmpty()) return fDeviceName;
    QString dbName, devName;
    // The lookup key is the class name without its namespace, in capitals:
    // "KV61RT::TKV61RT_MainForm" becomes "TKV61RT_MAINFORM". If the lookup fails or yields an
    // empty name, the name held by the device itself is used.
    if (!(KVLib &&
          KVLib->Load_DB_and_Dev_Names(
              QString::fromLatin1(metaObject()->className()).section(u':', -1).toUpper(), dbName, devName)) ||
        devName.isEmpty())
        devName = DevName();
    const QString lang = [](const char* key) {
        return KVLib ? KVLib->LangStrFunc(QStringLiteral("MainProg"), QString::fromLatin1(key)) : QString();
    }(IsEmul() ? "Emulation" : "Address");
    // For a name "X" at address 5 the result is "X - (word 5)", where the word is the translated
    // "Address"; in emulation it is "X - (word)" with the translated "Emulation" and no number.
    if (IsEmul())
        fDeviceName = devName + QStringLiteral(" - (%1)").arg(lang);
    else
        fDeviceName = devName + QStringLiteral(" - (%1 %2)").arg(lang).arg(DevAdres());
    return fDeviceName;
}

// Puts the caption together anew on each call: translated word, device name, the hidden-registers
// mark if that option is on, and " *" while settings are changed. Since nothing is added to the
// old caption, repeated calls can't pile up stars.
QString TKV61RT_MainForm::GetDefaultCaption()
{
    QString caption =
        (KVLib ? KVLib->LangStrFunc(QStringLiteral("MainProg"), QStringLiteral("Device")) : QString()) +
        u' ' + GetDeviceNameDef();
    if (fShowHiddenRegs && fMap && fMap->DBGlobal())
        caption +=
            QStringLiteral(" - ") + fMap->DBGlobal()->GetStorageStrValue(
                                        QStringLiteral("ExtRegList.%1\\Enabled").arg(ProgLanguage.Ident));
    if (fSettingChanged) caption += QStringLiteral(" *");
    return caption;
}

// The caption is rebuilt at once because the star in it comes from this flag.
void TKV61RT_MainForm::SetSettingChanged(bool Value)
{
    fSettingChanged = Value;
    SetCaption(GetDefaultCaption());
}

// Runs when the line is lost for good. The operation under way can't finish its own clean-up, so
// the menus, request state, status texts and progress bar are put back here.
void TKV61RT_MainForm::FatalExceptionHandler(QObject*)
{
    // Lost during the identity check after a reconnect: that check has its own end.
    if (fReadIdentMode) {
        // Cleared before the call, so that the next fatal error takes the ordinary path below.
        fReadIdentMode = false;
        OnReadIdentFatalException();
        return;
    }
    EnableMainMenu(true);
    SetRequestState(false);
    for (int i = 0; i < 3; ++i)
        if (TStatusPanel* p = sbStatus->Panel(i)) p->SetText(QString());
    ResetProgress();
    // A write that failed on the line ends here: the refresh it paused runs again.
    ResumeAutoUpdate();
}

// The work waits for the next turn of the event loop, letting the code that reported the
// disconnect finish first. The window is the timer's context object, so the call is dropped if the
// window is destroyed in between.
void TKV61RT_MainForm::OnDisconnectEvent(QObject*)
{
    QPointer<TKV61RT_MainForm> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self) return;
        SetRequestState(false);
        self->EnableMainMenu(true);
    });
}

// Covers only the settings, actions and options menus; the logs, COM module and tools menus keep
// their state.
void TKV61RT_MainForm::EnableMainMenu(bool Enable)
{
    for (const char* name : {"mnuSettings", "mnuActions", "mnuOptions"})
        if (TMenuItem* m = fMenus.value(QString::fromLatin1(name))) m->SetEnabled(Enable);
}

// One number carries two messages. A negative value starts a run and gives its length: -40 sets
// the maximum to 40 and the position to 0. Zero or more is progress: 10 moves the bar to 10, and
// 45 is drawn as 40 while fProgressPos keeps 45.
void TKV61RT_MainForm::ClusterProgressEvent(int Value)
{
    if (Value < 0) {
        fProgressMax = -Value;
        fProgressPos = 0;
        pbProgress->SetMax(fProgressMax);
        pbProgress->SetPosition(0);
    } else {
        fProgressPos = Value;
        pbProgress->SetPosition(qMin(Value, pbProgress->Max()));
    }
}

// Only the bar goes back to zero; its maximum and fProgressPos stay until the next run starts.
void TKV61RT_MainForm::ResetProgress()
{
    pbProgress->SetPosition(0);
}

void TKV61RT_MainForm::CreateFrames()
{
    ResetProgress();
    fNeedFullWrite = true;
    CreatePages();
    // Ctrl held while the pages are made shows the service items in emulation.
    if (IsEmul() && (KeyState::HeldModifiers() & Qt::ControlModifier)) {
        for (const char* name : Forms_impl::ServiceItems)
            fMenus.value(QString::fromLatin1(name))->SetVisible(true);
        fMenus.value(QStringLiteral("mnuTools"))->SetVisible(true);
    }
}

// Last stage of opening, to be called once the pages exist. Texts, page indexes and scale are
// settled before the controls are loaded, and the window is marked as loaded and shown only
// afterwards.
void TKV61RT_MainForm::CompleteInit()
{
    ResetProgress();
    TranslateControlTexts(this);
    LoadPageIndexes();
    ReadScaleFactor();
    // The flag is raised for this one load and dropped right after it, so later loads run without
    // it.
    fCtlManager->SetNeedShow(true);
    LoadControlsOnPage(nullptr);
    fCtlManager->SetNeedShow(false);
    ReadAutoRefreshPeriod();
    LoadExtraSettings();
    ApplyCustomPropList();
    CheckDebugOption();
    // Clearing the flag tells the destructor that the hourglass has already been taken off.
    if (fCursorOverridden) {
        QGuiApplication::restoreOverrideCursor();
        fCursorOverridden = false;
    }
    fIsLoaded = true;
    fStartRunning = false;
    PostDevFormInitialized(this);
    pnlMain->SetVisible(true);
    ReadDevPassword();
    QPointer<TKV61RT_MainForm> self(this);
    // Refreshing begins a second later, once the event loop has had time to deal with the opening
    // window. The weak pointer covers a window closed within that second.
    QTimer::singleShot(1000, this, GuardedSlot([self] {
                           if (self) self->UpdateRefreshActivity();
                       }));
}

// Qt sends this event both when the window gains and when it loses activation; the second test
// lets only the gain through.
void TKV61RT_MainForm::changeEvent(QEvent* e)
{
    TForm::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

// Runs on each activation: the window registers itself as design owner, puts its buttons into the
// main form and has its device selected in the list there. The destructor undoes the registration.
void TKV61RT_MainForm::FormActivate()
{
    SetDesignOwner(this);
    for (QAction* a : fToolBar->actions())
        a->setVisible(true);
    IfrmMain* frmMain = nullptr;
    // frmMain is filled in by the call, so the pointer is tested as well as the result before the
    // device is selected.
    if (AddToolBarToMainForm(this, frmMain) && frmMain) {
        QString spec;
        if (fDev && fDev->Info() && fDev->Info()->Basic()) spec = fDev->Info()->Basic()->Spec();
        frmMain->SelectDevInList(DevName(), DevAdres(), spec, IsEmul());
    }
    // The password is handed over on the first activation only; if the register can't be read
    // then, ChangePasswordAccess tries again.
    if (!fIsActivated) {
        fIsActivated = true;
        InitPasswordValue();
    }
}

// Passes the relay's password from the register data to the password object. A missing object or
// register, or a value that is not a whole number, ends it early with fPasswordGiven unchanged,
// which leaves a later attempt open.
void TKV61RT_MainForm::InitPasswordValue()
{
    if (!fMap || !fDev || !fDev->Info() || !fDev->Info()->pswd()) return;
    TRegWithData* reg = fMap->RegDataByCustomPath(QStringLiteral("EEPROM_User\\PSW"));
    if (!reg) return;
    bool ok = false;
    const int value = reg->SafeValue().toInt(&ok);
    if (!ok) return;
    fDevPassword = value;
    // Padded with zeros to five digits, so a register value of 123 is handed over as "00123".
    fDev->Info()->pswd()->Init(QString::asprintf("%.5d", value), this);
    fPasswordGiven = true;
}

// Works as a switch: without access it opens the password form, with access it withdraws it. Does
// nothing while the device has no password object.
void TKV61RT_MainForm::ChangePasswordAccess()
{
    TKV61RT_Password* pswd = fDev && fDev->Info() ? fDev->Info()->pswd() : nullptr;
    if (!pswd) return;
    if (!pswd->GetAccess()) {
        // The password object gets the relay's password on the first activation; a window given the
        // command before that (opened in the background) hands it over from the data it holds now.
        if (!fPasswordGiven) InitPasswordValue();
        pswd->ShowEnterPasswordForm();
    } else
        pswd->SetAccess(false);
}

// Takes the two message types posted to this window. A load check that HandleCheckLoad does not
// accept goes on to the base class, while a password event ends here in any case.
bool TKV61RT_MainForm::event(QEvent* e)
{
    if (e->type() == QEvent::Type(WM_CheckLoad) && HandleCheckLoad(e)) return true;
    if (e->type() == QEvent::Type(WM_PasswordAccessChanged)) {
        if (auto* pe = dynamic_cast<TKV61RTPasswordEvent*>(e)) {
            // The event names the password object it came from, and one from another device leaves
            // the picture alone. For its own object the flag picks the index: 0 gives 1, the
            // closed lock, and 1 gives 2, the open one.
            TKV61RT_Password* own = fDev && fDev->Info() ? fDev->Info()->pswd() : nullptr;
            if (own && pe->Password() == own)
                SetActionImageIndex(QStringLiteral("actAccess"), pe->Flag() + 1);
        }
        return true;
    }
    return TForm::event(e);
}

// The commands are inserted on each show; what follows the flag test happens on the first show
// only.
void TKV61RT_MainForm::showEvent(QShowEvent* e)
{
    TForm::showEvent(e);
    InsertCommands();
    if (fFirstShown) return;
    fFirstShown = true;
    // An emulated device has no line to report its password state: the access picture is set from
    // the password object's present state once the window is up.
    TKV61RT_Password* pswd = fDev && fDev->Info() ? fDev->Info()->pswd() : nullptr;
    // Posted rather than called, so it reaches event() after this show has been dealt with. Qt
    // takes over the event object and deletes it.
    if (IsEmul() && pswd)
        QCoreApplication::postEvent(this, new TKV61RTPasswordEvent(pswd->GetAccess(), pswd));
}

// The handler holds a bare pointer to the window and must not be called after the window is gone.
TNotifyEvent TKV61RT_MainForm::CreateCompEvent()
{
    return TNotifyEvent([this](QObject* c) { OnCreateComponent(c); });
}

// The first component under a hash stays: a second one with the same hash is not stored and the
// result is false.
bool TKV61RT_MainForm::PutCompAndHash(int Hash, QObject* Component)
{
    if (fCompList->ContainsKey(Hash)) return false;
    fCompList->Add(Hash, Component);
    return true;
}

bool TKV61RT_MainForm::GetCompByHash(int Hash, QObject*& Component)
{
    return fCompList->TryGetValue(Hash, Component);
}

void TKV61RT_MainForm::ClearCompList()
{
    fCompList->Clear();
}

// Gives null for an unknown hash, for callers that don't need the separate found flag of
// GetCompByHash.
QObject* TKV61RT_MainForm::ComponentByHash(int Hash)
{
    QObject* c = nullptr;
    return fCompList->TryGetValue(Hash, c) ? c : nullptr;
}

} // namespace KV61RT
