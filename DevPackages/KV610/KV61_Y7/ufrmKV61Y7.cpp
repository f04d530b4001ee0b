// The device window's construction, pages, activation, password, tabs, closing and placement.
#include "ufrmKV61Y7.h"
#include "ufrmKV61Y7_pgcLog.h"

#include "uKV61Y7_Info.h"
#include "uKV61Y7_KalibLog_Exchange.h"
#include "uKV61Y7_ModBusMap.h"
#include "uKV61Y7_frmConfig.h"
#include "uKV61Y7_frmMeasurement.h"
#include "uKV61Y7_frmSettings.h"

#include "ActnList.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "Menus.h"
#include "TMBClient.h"
#include "uBasicLib.h"
#include "uFrmPageControl.h"
#include "uKVDevWindow.h"
#include "uKVImages.h"
#include "uKVLibRoutines.h"
#include "uKVPassword.h"
#include "uKVWaitCursor.h"
#include "uLanguage.h"

#include <QAction>
#include <QEvent>
#include <QToolBar>

namespace {

constexpr int cClientWidth = 759;
constexpr int cClientHeight = 386;
// Saving and restoring must use the same key, or a stored size would not be found again.
const QString cPlacementKey = QStringLiteral("frmKV61Y7\\");
const QString cForm = QStringLiteral("TfrmKV61Y7");
const QString cToken = QStringLiteral("@DevName");

TMenuItem* AddItem(TfrmKV61Y7* Owner, TMenuItem* Parent, const char* Name, const QString& Caption)
{
    auto* item = new TMenuItem(Owner);
    item->SetName(QString::fromLatin1(Name));
    item->SetCaption(Caption);
    Parent->Add(item);
    return item;
}

// Goes one level deep and does not enter submenus. A caption loses its token when replaced, so a
// second run changes nothing.
void ReplaceInSubItems(TMenuItem* Item, const QString& Value)
{
    for (int i = 0; i < Item->Count(); ++i) {
        TMenuItem* sub = Item->Items(i);
        if (sub->Caption().contains(cToken)) sub->SetCaption(QString(sub->Caption()).replace(cToken, Value));
    }
}

} // namespace

// The order matters: the menu exists before its texts are loaded, the device name goes in after
// them, and the pages are made before the password object is told which of them it guards.
TfrmKV61Y7::TfrmKV61Y7(QObject* AOwner, QObject* DevInfo) : TForm(AOwner)
{
    fInfo = qobject_cast<TKV61Y7_Info*>(DevInfo);
    // The cast gives null both for a null pointer and for an object of another class, so either
    // stops the construction before any control or callback is set up.
    if (!fInfo) throw Exception(QStringLiteral("DevInfo object not is TKV61Y7_Info class"));
    SetKeyPreview(true);
    resize(cClientWidth, cClientHeight);
    setMinimumSize(600, 400);

    sb = KVDevWindow::AddStatusBar(this);
    CreateActions();
    CreateMenu();
    OnCloseQuery = [this](QObject*, bool& CanClose) { CanClose = FormCloseQuery(); };
    KVDevWindow::FreeOnClose(this, [this] { DoOnClose(); });

    TKV61Y7_Info* info = fInfo;
    // Kept in a field because DoOnClose has to pass the same handler to removeAll.
    fAllRegsHandler = TNotifyEvent(this, &TfrmKV61Y7::OnInfoAllLetterRegsResive);
    info->SetOnAdditionalRegResive(fAllRegsHandler);
    // The client belongs to the device object, not to this window, so its callback holds a weak
    // pointer and does nothing once the window is gone.
    const QPointer<TfrmKV61Y7> self(this);
    info->Client->OnWorkStart = [self](QObject* Sender) {
        if (self) Guarded([&] { self->ClientWorkStart(Sender); });
    };
    info->fOnMBConError = TNotifyEvent(this, &TfrmKV61Y7::OnMBConError);
    info->CreateKVPasword();
    if (TKVPassword* password = Password())
        password->OnPasswordChange = TNotifyEvent(this, &TfrmKV61Y7::OnAfterPaswordChange);

    TKVImages::AddResImgsToImageList(ilToolBar, {QStringLiteral("ImgPCUpdate"), QStringLiteral("ImgLock"),
                                                 QStringLiteral("ImgUnLock"), QStringLiteral("ImgKvit")},
                                     clWhite);
    TKVImages::AddResImgsToImageList(ilMainMenu, {QStringLiteral("ImgSave"), QStringLiteral("ImgOpen")}, clWhite);
    actmgr->SetImages(ilToolBar);

    // Loaded before the device name is put in, because the loaded texts can carry the @DevName
    // token themselves; the other way round they would bring it back into the menu.
    if (KV61Y7_ModBusMap && KV61Y7_ModBusMap->Lang) KV61Y7_ModBusMap->Lang->LangLoadFormClassCaptions(this);
    ApplyDeviceNameToMenu();
    // These are templates with {Spec}, {Serial} and {CPU} in them. They are read once and kept
    // unfilled, so FillStatusBar can use them again whenever the values change.
    fSpecCaption = Text(QStringLiteral("sb"), QStringLiteral("SpecCaption"));
    fSerialCaption = Text(QStringLiteral("sb"), QStringLiteral("SerialCaption"));
    fDevPOVerCaption = Text(QStringLiteral("sb"), QStringLiteral("DevPOVerCaption"));

    CreateMainPgc();
    CreateFrames();
    if (TKVPassword* password = Password()) {
        // Only the pages with settings are put under the password; measurement and journal are
        // opened for use in CreateFrames.
        password->AddPage(frmConfig);
        password->AddPage(frmSettings);
        // Called by hand once, so that the access button shows the present state before the first
        // change of the password.
        OnAfterPaswordChange(nullptr);
    }

    QString mask;
    if (info->Emul()) {
        SetName(QStringLiteral("frmKV61_Y7_Emul"));
        mask = Text(QStringLiteral("FormCaption"), QStringLiteral("Emul"));
    } else {
        // The address makes the name distinct when windows of several devices are open: address 5
        // gives frmKV61_Y7_5.
        SetName(QStringLiteral("frmKV61_Y7_") + QString::number(info->GetAdres()));
        mask = QStringLiteral("@Adres. @DevName_@Spec_@Fider_@Substation");
    }
    SetCaption(TKVLibRoutines::KVMainFormCaption(mask, info->DeviceName(), info->GetAdres(), info->Spec(),
                                                 info->Fider(), info->SubStation()));
    // Shows what the device object holds already; OnInfoAllLetterRegsResive fills the bar again
    // when registers have arrived.
    FillStatusBar();
    info->GetPoVersion();
    info->CreateAppointment();
}

TfrmKV61Y7::~TfrmKV61Y7()
{
    // An exception leaving a destructor would end the program, hence the guard. DoOnClose does
    // nothing here if the window was closed in the usual way.
    Guarded([this] {
        DoOnClose();
        // The pages go before the page control, because they sit on its sheets and are not to be
        // destroyed along with them.
        DestroyFrames();
        if (frmMainPgc) {
            // Cleared before the delete, so that a tab change during the control's destruction
            // does not call back into a window already being taken down.
            frmMainPgc->OnPgcChange.clear();
            frmMainPgc->OnPgcChanging.clear();
            frmMainPgc->OnAfterLoad = TNotifyEvent();
            delete frmMainPgc.data();
        }
    });
}

// Null when the device object is gone or has no password object, so callers test it. It is fetched
// anew each time and not stored in the window.
TKVPassword* TfrmKV61Y7::Password() const
{
    return fInfo ? fInfo->KVPassword : nullptr;
}

QString TfrmKV61Y7::Text(const QString& Element, const QString& Name) const
{
    return KV61Y7_ModBusMap ? KV61Y7_ModBusMap->LangText(cForm, Element, Name) : QStringLiteral("Error");
}

void TfrmKV61Y7::CreateActions()
{
    const auto actions = KVDevWindow::AddToolActions(this, QStringLiteral("actPCUpdate"), QStringLiteral("tbKV61Y7"));
    actmgr = actions.Manager;
    actPCUpdate = actions.Update;
    actAccess = actions.Access;
    actConfiguratorView = actions.ConfiguratorView;
    tbKV61Y7 = actions.ToolBar;
    connect(actPCUpdate, &QAction::triggered, this, GuardedSlot([this] { actPCUpdateExecute(); }));
    connect(actAccess, &QAction::triggered, this, GuardedSlot([this] { actAccessExecute(); }));
    connect(actConfiguratorView, &QAction::triggered, this, GuardedSlot([this] { actConfiguratorViewExecute(); }));
}

void TfrmKV61Y7::CreateMenu()
{
    mm = new TMainMenu(this);
    mm->SetName(QStringLiteral("mm"));
    // The top item's caption is the bare token, and this is how ApplyDeviceNameToMenu recognises
    // the item.
    mmKV61_Y7 = AddItem(this, mm->Items(), "mmKV61_Y7", cToken);
    mmKV61_Y7->SetGroupIndex(1);
    mmSaveUstToPC = AddItem(this, mmKV61_Y7, "mmSaveUstToPC", QStringLiteral("Сохранить все уставки @DevName на ПК"));
    mmSaveUstToPC->SetImageIndex(0);
    mmLoadUstToKV610 = AddItem(this, mmKV61_Y7, "mmLoadUstToKV610", QStringLiteral("Записать все уставки с ПК в @DevName"));
    mmLoadUstToKV610->SetImageIndex(1);
    AddItem(this, mmKV61_Y7, "N1", QStringLiteral("-"));
    mmDefaultUstToDev =
        AddItem(this, mmKV61_Y7, "mmDefaultUstToDev", QStringLiteral("Записать заводские уставки в @DevName"));
    mmKalibLog = AddItem(this, mmKV61_Y7, "mmKalibLog", QStringLiteral("Калибровка логометра"));
    // The captions stay empty until CreateFrames copies them from the calibration actions, which
    // do not exist yet.
    mmSaveLog = AddItem(this, mmKalibLog, "mmSaveLog", QString());
    mmLoadLog = AddItem(this, mmKalibLog, "mmLoadLog", QString());

    mmConfigurator = AddItem(this, mm->Items(), "mmConfigurator", QStringLiteral("Конфигуратор"));
    mmConfigurator->SetGroupIndex(2);
    mmSaveUstAsDefault = AddItem(this, mmConfigurator, "mmSaveUstAsDefault",
                                 QStringLiteral("Сохранить уставки @DevName как заводские"));
    mmDevDataToEmul =
        AddItem(this, mmConfigurator, "mmDevDataToEmul", QStringLiteral("Записать уставки @DevName в эмулятор"));
    // Hidden at the start; actConfiguratorViewExecute switches it on and off.
    mmConfigurator->SetVisible(false);

    auto click = [this](TMenuItem* Item, void (TfrmKV61Y7::*Handler)()) {
        // The handler is a member pointer called through a weak pointer, so one helper serves all
        // five items and a click after the window is gone has no effect.
        Item->SetOnClick(TNotifyEvent(std::function<void(QObject*)>(
            [self = QPointer<TfrmKV61Y7>(this), Handler](QObject*) {
                if (self) (self.data()->*Handler)();
            })));
    };
    click(mmSaveUstToPC, &TfrmKV61Y7::mmSaveUstToPCClick);
    click(mmLoadUstToKV610, &TfrmKV61Y7::mmLoadUstToKV610Click);
    click(mmDefaultUstToDev, &TfrmKV61Y7::mmDefaultUstToDevClick);
    click(mmSaveUstAsDefault, &TfrmKV61Y7::mmSaveUstAsDefaultClick);
    click(mmDevDataToEmul, &TfrmKV61Y7::mmDevDataToEmulClick);
}

void TfrmKV61Y7::ApplyDeviceNameToMenu()
{
    const QString name = DevName();
    // An empty name leaves the tokens in place, so a later call can still fill them.
    if (name.isEmpty()) return;
    TMenuItem* root = mm->Items();
    for (int i = 0; i < root->Count(); ++i) {
        TMenuItem* item = root->Items(i);
        if (!item->Caption().contains(cToken)) continue;
        item->SetCaption(QString(item->Caption()).replace(cToken, name));
        ReplaceInSubItems(item, name);
        // Only the first top item that carries the token is taken, together with its direct
        // sub-items. The configurator menu has no token in the caption set for it here, so the
        // loop can pass it by, and its sub-items are handled separately below.
        break;
    }
    ReplaceInSubItems(mmConfigurator, name);
}

void TfrmKV61Y7::CreateMainPgc()
{
    auto* pgc = new TfrmMainPgc(this);
    pgc->SetParent(this);
    pgc->SetAlign(alClient);
    pgc->LoadPgcImage();
    pgc->OnPgcChange.append(TNotifyEvent(this, &TfrmKV61Y7::OnPgcChange));
    const QPointer<TfrmKV61Y7> self(this);
    pgc->OnPgcChanging.append([self](QObject* Sender, bool& AllowChange) {
        if (self) self->OnPgcChanging(Sender, AllowChange);
    });
    // FormActivate waits for this flag, so an activation that comes before the page control has
    // loaded does not start a read.
    pgc->OnAfterLoad = TNotifyEvent(std::function<void(QObject*)>([self](QObject*) {
        if (self) self->fPgcLoaded = true;
    }));
    // CreateFrames puts no page on these three sheets, so their tabs are hidden.
    pgc->tsWiring->SetTabVisible(false);
    pgc->tsInfo->SetTabVisible(false);
    pgc->tsOscil->SetTabVisible(false);
    frmMainPgc = pgc;
    fInfo->frmMainPgc = pgc;
}

// Needs the main page control and the password object, so the constructor calls it after both.
// Every page is placed on its sheet first and initialised with the device after that.
void TfrmKV61Y7::CreateFrames()
{
    // The calibration table's two runs, offered in the model's menu.
    auto* kalib = new TKalibLog_Exchange(this);
    kalib->Init(fInfo->Client, Password(), KV61Y7_ModBusMap);
    KalibLog_Exchange = kalib;
    for (auto [item, action] : {std::pair{mmSaveLog, kalib->actSave}, std::pair{mmLoadLog, kalib->actLoad}}) {
        // Menu item and action share text and effect: the caption is copied once here, and a click
        // triggers the action instead of repeating its code.
        item->SetCaption(action->text());
        item->SetOnClick(TNotifyEvent(std::function<void(QObject*)>([action = QPointer<QAction>(action)](QObject*) {
            if (action) action->trigger();
        })));
    }
    auto place = [this](TfrmPage* Page, TTabSheet* Sheet) {
        Page->SetParent(Sheet);
        Page->SetAlign(alClient);
    };
    auto* config = new KV61Y7::TfrmConfig(this);
    place(config, frmMainPgc->tsConfig);
    config->Init(fInfo);
    frmConfig = config;
    auto* settings = new KV61Y7::TfrmSettings(this);
    place(settings, frmMainPgc->tsSetting);
    settings->Init(fInfo);
    frmSettings = settings;
    // The measurement and journal pages need no password.
    auto* measurement = new KV61Y7::TfrmMeasurement(this);
    place(measurement, frmMainPgc->tsMeasurements);
    measurement->Init(fInfo);
    TBasicLib::SetAccessToAllCntrl(measurement, true);
    frmMeasurement = measurement;
    auto* log = new KV61Y7::TfrmpgcLog(this);
    place(log, frmMainPgc->tsLog);
    log->Init(fInfo);
    TBasicLib::SetAccessToAllCntrl(log, true);
    frmpgcLog = log;
}

// The fields are weak pointers: each becomes null as its page dies, and deleting null does
// nothing, so a page already gone or a second call does no harm.
void TfrmKV61Y7::DestroyFrames()
{
    delete frmSettings.data();
    delete frmConfig.data();
    delete frmpgcLog.data();
    delete frmMeasurement.data();
}

// Null once the page control is gone, so callers must not take a sheet for granted.
TTabSheet* TfrmKV61Y7::ActiveSheet() const
{
    return frmMainPgc ? frmMainPgc->pgc->ActivePage() : nullptr;
}

std::uint8_t TfrmKV61Y7::DevAdres()
{
    // Without a device object the answer is 0, which in Modbus is the broadcast address and no
    // device's own.
    return fInfo ? fInfo->GetAdres() : 0;
}

QString TfrmKV61Y7::DevName()
{
    return fInfo ? fInfo->DeviceName() : QString();
}

void TfrmKV61Y7::FillStatusBar()
{
    if (!fInfo || !sb) return;
    QString version = fInfo->PoVersion();
    // The version is shown with dots: "1,2" becomes "1.2".
    version.replace(u',', u'.');
    // Each template is copied before replacing; working on the field itself would use up the
    // placeholder, and the next refresh could no longer change the text.
    const QString texts[] = {QString(fSpecCaption).replace(QStringLiteral("{Spec}"), fInfo->Spec()),
                             QString(fSerialCaption).replace(QStringLiteral("{Serial}"), fInfo->Serial()),
                             QString(fDevPOVerCaption).replace(QStringLiteral("{CPU}"), version)};
    for (int i = 0; i < 3; ++i)
        if (sb->Panel(i)) sb->Panel(i)->SetText(texts[i]);
}

// --- activation ---

void TfrmKV61Y7::showEvent(QShowEvent* e)
{
    TForm::showEvent(e);
    if (fPlacementRestored) return;
    // Set before the work, so a further show event, even one caused by the resizing, neither
    // restores the size again nor registers a second activation watch.
    fPlacementRestored = true;
    Guarded([this] { RestorePlacement(); });
    KVDevWindow::WatchSubWindowActivation(this, [this] { FormActivate(); });
}

void TfrmKV61Y7::changeEvent(QEvent* e)
{
    TForm::changeEvent(e);
    // Activation arrives here for the window itself and through the watch set in showEvent for its
    // sub-window; both end in FormActivate.
    if (KVDevWindow::BecameActive(this, e)) Guarded([this] { FormActivate(); });
}

void TfrmKV61Y7::FormActivate()
{
    // After closing, the tool bar has been released, and a late activation must not hand it over
    // again.
    if (fClosed) return;
    IfrmMain* controlBar = KVDevWindow::ControlBar(QStringLiteral("Main form must have IControlBar interface"));
    // The tool bar is handed over before the refresh and even while the pages are still loading;
    // only the refresh depends on fPgcLoaded.
    KVDevWindow::HandToolBar(controlBar, this, tbKV61Y7, fInfo.data(), fInfo && fInfo->Emul());
    if (fPgcLoaded && frmMainPgc) frmMainPgc->KVUpdate();
}

// --- password and tabs ---

void TfrmKV61Y7::actPCUpdateExecute()
{
    if (frmMainPgc) frmMainPgc->KVUpdate();
}

void TfrmKV61Y7::actAccessExecute()
{
    KVDevWindow::ToggleAccess(Password(), actAccess, frmMainPgc,
                              [](QObject* Page) { return TBasicLib::KVChangeConfirm(Page, QString()); });
}

void TfrmKV61Y7::OnAfterPaswordChange(QObject*)
{
    KVDevWindow::ShowAccess(Password(), actmgr, actAccess);
}

void TfrmKV61Y7::actConfiguratorViewExecute()
{
    // The action is a plain toggle: the item's own visibility is the state, and no other flag has
    // to be kept in step.
    mmConfigurator->SetVisible(!mmConfigurator->Visible());
}

void TfrmKV61Y7::OnPgcChange(QObject*)
{
    // Runs after the change, so ActiveSheet is already the page just opened.
    KVDevWindow::AskPasswordOnOpen(Password(), ActiveSheet());
}

void TfrmKV61Y7::OnPgcChanging(QObject*, bool&)
{
    // A save still on its way is finished before the new page reads: cutting it would leave the device with
    // half of the set written.
    if (!fInfo || fInfo->Client->CountPendingWrites() > 0) return;
    // With no write pending, the requests still waiting are dropped for all letters, so the new
    // page does not queue behind reads for the page being left. AllowChange is not touched, so
    // this handler does not hold the change up.
    fInfo->Client->ClearWaitQueueAllLetters();
}

void TfrmKV61Y7::ClientWorkStart(QObject*)
{
    if (!fInfo || !frmMainPgc) return;
    // The measurement page can refresh by itself on a timer; a wait cursor there would show again
    // and again while the user is working.
    if (ActiveSheet() == frmMainPgc->tsMeasurements) return;
    fInfo->WaitCursor->SetClient(fInfo->Client);
}

void TfrmKV61Y7::OnMBConError(QObject*)
{
    // A connection error is passed on to the calibration exchange, which has to learn that its
    // answer will not come.
    if (KalibLog_Exchange) KalibLog_Exchange->DBLetterExeptionAnswer();
}

void TfrmKV61Y7::OnInfoAllLetterRegsResive(QObject*)
{
    FillStatusBar();
}

// --- closing ---

bool TfrmKV61Y7::FormCloseQuery()
{
    // The result becomes CanClose, so false keeps the window open and DoOnClose does not run.
    return TBasicLib::KVChangeConfirm(static_cast<QObject*>(frmMainPgc.data()), QString());
}

void TfrmKV61Y7::DoOnClose()
{
    if (fClosed) return;
    // Both the close handler and the destructor come here; setting the flag first makes the second
    // call return at once.
    fClosed = true;
    // The size is stored while the window still has it, and before anything is unhooked.
    SavePlacement();
    if (fInfo) {
        TKV61Y7_Info* info = fInfo;
        info->OnLetterReadAllRegs.removeAll(fAllRegsHandler);
        // The device object can live on after this window, so every callback that leads here is
        // taken back. If the device went first, there is nothing to unhook and only the tool bar
        // is left to release.
        info->Client->OnWorkStart = nullptr;
        info->fOnMBConError = TNotifyEvent();
        if (TKVPassword* password = Password()) password->OnPasswordChange = TNotifyEvent();
    }
    KVDevWindow::ReleaseToolBar(this, tbKV61Y7);
}

// --- placement ---

void TfrmKV61Y7::RestorePlacement()
{
    // The same default size as in the constructor is passed along with the key, so the two places
    // agree.
    KVDevWindow::RestoreSize(this, QSize(cClientWidth, cClientHeight), KV61Y7_ModBusMap, cPlacementKey);
}

void TfrmKV61Y7::SavePlacement()
{
    KVDevWindow::SaveSize(this, KV61Y7_ModBusMap, cPlacementKey);
}
