// The device window's construction, its pages, activation, password, closing and message 2054.
#include "ufrmKV61RK5.h"

#include "uBasicLibRK5.h"
#include "uKV61RK5_Info.h"
#include "uKV61RK5_ModBusMap.h"
#include "uKV61RK5_frmSettings.h"
#include "uKV61RK5_frmConfig.h"
#include "uKV61_RK5frmInfo.h"
#include "uKV61RK5_pgcLog.h"
#include "uKV61_RK5_OscilRead.h"

#include "ActnList.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "Menus.h"
#include "TMBClient.h"
#include "uFrmPageControl.h"
#include "uKVDevWindow.h"
#include "uKVImages.h"
#include "uKVMessages.h"
#include "uKVPassword.h"
#include "uKVWaitCursor.h"
#include "uLanguage.h"

#include <QAction>
#include "Measurement/uKV61RK5_frmMeasurement.h"

#include <QEvent>
#include <QToolBar>
#include <iterator>
#include <span>

namespace ufrmKV61RK5_impl {

using TFrameRow = TKV61RK5FrameRow;

constexpr auto Placeholder = &TfrmKV61RK5::PlaceholderPage;
constexpr auto NoInit = &TfrmKV61RK5::NoPageInit;

// The create and init steps are plain functions so that the page table can hold pointers to them;
// the window itself owns each new page.
TfrmPage* CreateSettings(TfrmKV61RK5* Owner)
{
    return new TfrmSettingsRK5(Owner);
}

void InitSettings(TfrmPage* Page, TKV61RK5_Info* Info)
{
    // The cast is unchecked. It holds because one row of cFrames pairs this function with
    // CreateSettings, and the other init functions depend on their rows in the same way.
    static_cast<TfrmSettingsRK5*>(Page)->Init(Info);
}

void PlaceSettings(TfrmPage* Page)
{
    static_cast<TfrmSettingsRK5*>(Page)->SetPlacementStorage(KV61RK5_ModBusMap);
}

TfrmPage* CreateConfig(TfrmKV61RK5* Owner)
{
    return new TfrmConfigRK5(Owner);
}

void InitConfig(TfrmPage* Page, TKV61RK5_Info* Info)
{
    static_cast<TfrmConfigRK5*>(Page)->Init(Info);
}

TfrmPage* CreateMeasurement(TfrmKV61RK5* Owner)
{
    return new TfrmMeasurementRK5(Owner);
}

void InitMeasurement(TfrmPage* Page, TKV61RK5_Info* Info)
{
    static_cast<TfrmMeasurementRK5*>(Page)->Init(Info);
}

TfrmPage* CreateInfo(TfrmKV61RK5* Owner)
{
    return new TKV61_RK5frmInfo(Owner);
}

void InitInfo(TfrmPage* Page, TKV61RK5_Info* Info)
{
    static_cast<TKV61_RK5frmInfo*>(Page)->Init(Info);
}

TfrmPage* CreateLog(TfrmKV61RK5* Owner)
{
    return new TfrmpgcLogRK5(Owner);
}

void InitLog(TfrmPage* Page, TKV61RK5_Info* Info)
{
    static_cast<TfrmpgcLogRK5*>(Page)->Init(Info);
}

TfrmPage* CreateOscil(TfrmKV61RK5* Owner)
{
    return new TfrmKV61_RK5_OscilRead(Owner);
}

void InitOscil(TfrmPage* Page, TKV61RK5_Info* Info)
{
    static_cast<TfrmKV61_RK5_OscilRead*>(Page)->Init(Info);
}

// CreateFrames walks the rows from top to bottom, so this is the creation order. The place flags
// act only where a place function is given, which here is the settings row. The configuration and
// settings rows lack fsAllEnabled because the password decides the access to their controls.
const TFrameRow cFrames[] = {
    {"frmConfigRK5", &TfrmMainPgc::tsConfig, &TfrmKV61RK5::frmConfigRK5, CreateConfig, InitConfig, nullptr,
     fsPlaceAfterInit},
    {"frmSettingsRK5", &TfrmMainPgc::tsSetting, &TfrmKV61RK5::frmSettingsRK5, CreateSettings, InitSettings,
     PlaceSettings, fsPlaceAfterInit},
    {"frmMeasurementRK5", &TfrmMainPgc::tsMeasurements, &TfrmKV61RK5::frmMeasurementRK5, CreateMeasurement, InitMeasurement,
     nullptr, fsAllEnabled},
    {"frmpgcLogRK5", &TfrmMainPgc::tsLog, &TfrmKV61RK5::frmpgcLogRK5, CreateLog, InitLog, nullptr,
     fsPlaceBeforeInit | fsPlaceAfterInit | fsAllEnabled},
    {"frmOscilRK5", &TfrmMainPgc::tsOscil, &TfrmKV61RK5::frmOscilRK5, CreateOscil, InitOscil, nullptr,
     fsPlaceBeforeInit | fsPlaceAfterInit | fsAllEnabled},
    {"frmInfoDevice", &TfrmMainPgc::tsInfo, &TfrmKV61RK5::frmInfoDevice, CreateInfo, InitInfo, nullptr,
     fsSpecEvent | fsAllEnabled},
};

// The order the pages are freed in.
QPointer<TfrmPage> TfrmKV61RK5::*const cDestroyOrder[] = {
    &TfrmKV61RK5::frmSettingsRK5, &TfrmKV61RK5::frmConfigRK5,  &TfrmKV61RK5::frmInfoDevice,
    &TfrmKV61RK5::frmpgcLogRK5,   &TfrmKV61RK5::frmOscilRK5,   &TfrmKV61RK5::frmMeasurementRK5,
};

// The size a new window starts with, also handed to RestoreSize when the placement is restored.
constexpr int cClientWidth = 759;
constexpr int cClientHeight = 386;

// The row count travels with the table because a pointer to the rows does not carry it.
const TKV61RK5WindowModel cRK5Window = {"TfrmKV61RK5", "frmKV61_RK5_", "frmKV61Y7\\", "tbKV61RK5",
                                        cFrames, int(std::size(cFrames))};

} // namespace ufrmKV61RK5_impl

using namespace ufrmKV61RK5_impl;

TfrmPage* TfrmKV61RK5::PlaceholderPage(TfrmKV61RK5* Owner)
{
    return new TfrmPage(Owner);
}

void TfrmKV61RK5::NoPageInit(TfrmPage*, TKV61RK5_Info*) {}

TfrmKV61RK5::TfrmKV61RK5(QObject* AOwner, QObject* DevInfo) : TfrmKV61RK5(AOwner, DevInfo, cRK5Window) {}

TfrmKV61RK5::TfrmKV61RK5(QObject* AOwner, QObject* DevInfo, const TKV61RK5WindowModel& Model)
    : TForm(AOwner), fModel(Model)
{
    // The cast gives null for a null pointer as well as for an object of another class. Both end
    // in the exception below, before anything on the device object has been changed.
    fInfoRK5 = qobject_cast<TKV61RK5_Info*>(DevInfo);
    if (!fInfoRK5) throw Exception(ModelText(QStringLiteral("Except_msg"), QStringLiteral("exmsg"), QStringLiteral("DevInfo")));
    SetKeyPreview(true);
    resize(cClientWidth, cClientHeight);

    sb = KVDevWindow::AddStatusBar(this);
    CreateActions();
    CreateMenu();
    // A false answer from FormCloseQuery keeps the window open.
    OnCloseQuery = [this](QObject*, bool& CanClose) { CanClose = FormCloseQuery(); };
    KVDevWindow::FreeOnClose(this, [this] { DoOnClose(); });

    // The device object reports to the window while it is open.
    TKV61RK5_Info* info = fInfoRK5;
    info->ReadLangTranslations();
    // The handler is kept in a field so that DoOnClose can take exactly this entry out of the list
    // and leave other subscribers in place.
    fAllRegsHandler = TNotifyEvent(this, &TfrmKV61RK5::OnInfoAllLetterRegsResive);
    info->OnLetterReadAllRegs.append(fAllRegsHandler);
    info->GetWaitCursor()->SetFormToLock(this);
    // The callback is stored in the client, which can outlive the window; the QPointer then reads
    // null and the call does nothing.
    const QPointer<TfrmKV61RK5> self(this);
    info->Client->OnWorkStart = [self](QObject* Sender) {
        if (self) Guarded([&] { self->ClientWorkStart(Sender); });
    };
    info->OnMBConError = TNotifyEvent(this, &TfrmKV61RK5::OnMBConError);
    info->CreateKVPasword();
    if (TKVPassword* password = Password())
        password->OnPasswordChange = TNotifyEvent(this, &TfrmKV61RK5::OnAfterPaswordChange);

    TKVImages::AddResImgsToImageList(ilToolBar, {QStringLiteral("ImgKVUpdate"), QStringLiteral("ImgLock"),
                                                 QStringLiteral("ImgUnLock"), QStringLiteral("ImgKvit")},
                                     clWhite);
    TKVImages::AddResImgsToImageList(ilMainMenu, {QStringLiteral("ImgSave"), QStringLiteral("ImgOpen")}, clWhite);
    actmgr->SetImages(ilToolBar);

    // The texts of the model's window: its key, not the class name, which is still this class's while a
    // sister model's window is being built on it.
    if (KV61RK5_ModBusMap && KV61RK5_ModBusMap->Lang)
        TLang::LangLoadFormCaptions(QString(), FormKey(), this, ProgLanguage,
                                    KV61RK5_ModBusMap->Lang->DBConnection(), false);
    ApplyDeviceNameToMenu();
    AddConfigMenuItems();
    fSpecCaption = ModelText(FormKey(), QStringLiteral("sb"), QStringLiteral("SpecCaption"));
    fSerialCaption = ModelText(FormKey(), QStringLiteral("sb"), QStringLiteral("SerialCaption"));
    fDevPOVerCaption =
        ModelText(FormKey(), QStringLiteral("sb"), QStringLiteral("DevPOVerCaption"));

    // The page control comes first, because CreateFrames puts each page on one of its sheets.
    CreateMainPgc();
    CreateFrames();
    if (TKVPassword* password = Password()) {
        password->AddPage(frmConfigRK5);
        password->AddPage(frmSettingsRK5);
        // The device object outlives its windows: access granted in an earlier one holds here too.
        password->UpdatePageAccessInList();
        // Called by hand to give the two protected pages their first access state; the handler
        // ignores its sender, so null will do.
        OnAfterPaswordChange(nullptr);
    }

    if (info->Emul()) {
        SetName(QString::fromLatin1(fModel.NamePrefix) + QStringLiteral("Emul"));
        MaskFormCaption = ModelText(FormKey(), QStringLiteral("FormCaption"), QStringLiteral("Emul"));
    } else {
        // The address makes the name differ from device to device: prefix "frmKV61_RK5_" and
        // address 5 give "frmKV61_RK5_5".
        SetName(QString::fromLatin1(fModel.NamePrefix) + QString::number(info->GetAdres()));
        MaskFormCaption = QStringLiteral("@Adres. @DevName_@Spec_@Fider_@Substation");
    }
    UpdateCaption();
    FillStatusBar1();
    info->CreateAppointment();
    info->SetDevRootCtl(this);
}

TfrmKV61RK5::~TfrmKV61RK5()
{
    // A window freed without closing still leaves the device object unwired.
    Guarded([this] { DoOnClose(); });
}

TKV61RK5_Info* TfrmKV61RK5::InfoRK5() const
{
    return fInfoRK5.data();
}

TfrmMainPgc* TfrmKV61RK5::MainPgc() const
{
    return frmMainPgcRK5.data();
}

TfrmSettingsRK5* TfrmKV61RK5::SettingsWindow() const
{
    // Null when the page has been freed or when the field holds a page of another class.
    return qobject_cast<TfrmSettingsRK5*>(frmSettingsRK5.data());
}

TKV61_RK5frmInfo* TfrmKV61RK5::InfoPage() const
{
    return qobject_cast<TKV61_RK5frmInfo*>(frmInfoDevice.data());
}

TKVPassword* TfrmKV61RK5::Password() const
{
    // Null once the device object is gone, so code that uses the result directly tests it first.
    return fInfoRK5 ? fInfoRK5->KVPassword : nullptr;
}

QString TfrmKV61RK5::ModelText(const QString& Form, const QString& Element, const QString& Name)
{
    // Also used for the constructor's exception text, so it has to give an answer before the
    // window is set up and without a map.
    if (!KV61RK5_ModBusMap || !KV61RK5_ModBusMap->Lang) return QStringLiteral("Error");
    return KV61RK5_ModBusMap->Lang->LangReadStr(Form, Element, Name);
}

void TfrmKV61RK5::CreateActions()
{
    const auto actions =
        KVDevWindow::AddToolActions(this, QStringLiteral("actKVUpdate"), QString::fromLatin1(fModel.ToolBarName));
    actmgr = actions.Manager;
    actKVUpdate = actions.Update;
    actAccess = actions.Access;
    actConfiguratorView = actions.ConfiguratorView;
    // Handed to the main window's control bar on activation.
    tbKV61RK5 = actions.ToolBar;
    // With the window as context object, Qt drops these connections when the window is destroyed.
    connect(actKVUpdate, &QAction::triggered, this, GuardedSlot([this] { actKVUpdateExecute(); }));
    connect(actAccess, &QAction::triggered, this, GuardedSlot([this] { actAccessExecute(); }));
    connect(actConfiguratorView, &QAction::triggered, this, GuardedSlot([this] { actConfiguratorViewExecute(); }));
}

void TfrmKV61RK5::CreateMainPgc()
{
    auto* pgc = new TfrmMainPgc(this);
    pgc->SetParent(this);
    pgc->SetAlign(alClient);
    pgc->LoadPgcImage();
    pgc->OnPgcChange.append(TNotifyEvent(this, &TfrmKV61RK5::OnPgcChange));
    const QPointer<TfrmKV61RK5> self(this);
    pgc->OnPgcChanging.append([self](QObject* Sender, bool& AllowChange) {
        if (self) self->OnPgcChanging(Sender, AllowChange);
    });
    // The control's first load stands for its first activation: refreshes on activation follow it.
    pgc->OnAfterLoad = TNotifyEvent(std::function<void(QObject*)>([self](QObject*) {
        if (self) self->fPgcLoaded = true;
    }));
    // The rows of cFrames put no page on the wiring sheet.
    pgc->tsWiring->SetTabVisible(false);
    frmMainPgcRK5 = pgc;
    // The device object gets the same pointer; DoOnClose resets it before the control is deleted.
    fInfoRK5->frmMainPgcRK5 = pgc;
}

void TfrmKV61RK5::CreateFrames()
{
    // Each page is named, placed on its sheet and stored in its field before its init step runs,
    // so code called from that step already finds it in the window.
    for (const TFrameRow& row : std::span(fModel.Frames, std::size_t(fModel.FrameCount))) {
        TfrmPage* page = row.Create(this);
        page->SetName(QString::fromLatin1(row.Name));
        // The row holds a pointer to a member, resolved here against this window's page control:
        // the first row yields tsConfig. The Field pointer works the same way on the window.
        page->SetParent(frmMainPgcRK5.data()->*row.Sheet);
        page->SetAlign(alClient);
        this->*row.Field = page;
        if ((row.Steps & fsPlaceBeforeInit) && row.Place) row.Place(page);
        // Connected before Init, because Init of the information page starts a read whose end
        // leads to this event.
        if (row.Steps & fsSpecEvent)
            if (auto* info = qobject_cast<TKV61_RK5_frmDevInfo*>(page))
                info->SetOnSetSpecValue(TNotifyEvent(this, &TfrmKV61RK5::OnSetSpecValue));
        row.Init(page, fInfoRK5);
        // The settings page is placed here, after its init. The log and oscillogram rows carry
        // both place flags but no function, so nothing is called for them.
        if ((row.Steps & fsPlaceAfterInit) && row.Place) row.Place(page);
        if (row.Steps & fsAllEnabled) TBasicLibRK5::SetAccessToAllCntrl(page, true);
    }
}

void TfrmKV61RK5::DestroyFrames()
{
    for (QPointer<TfrmPage> TfrmKV61RK5::*field : cDestroyOrder) {
        // Deleting a null pointer does nothing, so a page that is already gone needs no test.
        delete (this->*field).data();
        (this->*field).clear();
    }
}

void TfrmKV61RK5::FreeMainPgc()
{
    if (!frmMainPgcRK5) return;
    // The handlers go first, so that a page change raised while the control is being deleted
    // cannot call back into the closing window.
    frmMainPgcRK5->OnPgcChange.clear();
    frmMainPgcRK5->OnPgcChanging.clear();
    frmMainPgcRK5->OnAfterLoad = TNotifyEvent();
    delete frmMainPgcRK5.data();
}

TTabSheet* TfrmKV61RK5::ActiveSheet() const
{
    // Null once the page control has been freed; ClientWorkStart and OnPgcChange both ask through
    // here.
    return frmMainPgcRK5 ? frmMainPgcRK5->pgc->ActivePage() : nullptr;
}

std::uint8_t TfrmKV61RK5::DevAdres()
{
    // Address 0 is the answer when there is no device object.
    return fInfoRK5 ? fInfoRK5->GetAdres() : 0;
}

QString TfrmKV61RK5::DevName()
{
    return fInfoRK5 ? fInfoRK5->DeviceName() : QString();
}

// --- activation ---

void TfrmKV61RK5::showEvent(QShowEvent* e)
{
    TForm::showEvent(e);
    // A window can be shown many times, but its size is restored and the activation watch set up
    // on the first showing only. The flag is set before the work, so a nested show event does not
    // repeat it.
    if (fPlacementRestored) return;
    fPlacementRestored = true;
    Guarded([this] { RestorePlacement(); });
    // In the work area the sub-window tells when the window becomes the active one.
    KVDevWindow::WatchSubWindowActivation(this, [this] { FormActivate(); });
}

void TfrmKV61RK5::changeEvent(QEvent* e)
{
    TForm::changeEvent(e);
    if (KVDevWindow::BecameActive(this, e)) Guarded([this] { FormActivate(); });
}

void TfrmKV61RK5::FormActivate()
{
    // An activation can still arrive after DoOnClose has freed the pages and released the tool
    // bar.
    if (fClosed) return;
    IfrmMain* controlBar = KVDevWindow::ControlBar(
        ModelText(QStringLiteral("Except_msg"), QStringLiteral("exmsg"), QStringLiteral("IControlBar")));
    if (!tbKV61RK5) return;
    KVDevWindow::HandToolBar(controlBar, this, tbKV61RK5, fInfoRK5.data(), fInfoRK5 && fInfoRK5->Emul());
    // An activation that comes before the page control has loaded does not ask for a refresh.
    if (fPgcLoaded && frmMainPgcRK5) frmMainPgcRK5->KVUpdate();
}

// --- password and tabs ---

void TfrmKV61RK5::actKVUpdateExecute()
{
    if (frmMainPgcRK5) frmMainPgcRK5->KVUpdate();
}

void TfrmKV61RK5::actAccessExecute()
{
    KVDevWindow::ToggleAccess(Password(), actAccess, frmMainPgcRK5,
                              [](QObject* Page) { return TBasicLibRK5::KVChangeConfirm(Page, QString()); });
}

void TfrmKV61RK5::OnAfterPaswordChange(QObject*)
{
    // The access state returned here drives both protected pages, so the buttons and the pages
    // change together. The constructor and the password's change event both come through this
    // method.
    const bool access = KVDevWindow::ShowAccess(Password(), actmgr, actAccess);
    TBasicLibRK5::SetAccessToAllCntrl(frmConfigRK5, access);
    TBasicLibRK5::SetAccessToAllCntrl(frmSettingsRK5, access);
}

void TfrmKV61RK5::actConfiguratorViewExecute()
{
    mmConfigurator->SetVisible(!mmConfigurator->Visible());
}

void TfrmKV61RK5::OnPgcChange(QObject*)
{
    // Only the pages registered with the password ask for it.
    KVDevWindow::AskPasswordOnOpen(Password(), ActiveSheet());
}

void TfrmKV61RK5::OnPgcChanging(QObject*, bool&)
{
    // Requests still waiting for the tab being left are dropped, so they do not delay those of the
    // next one. AllowChange is left alone: this handler never refuses a change.
    if (fInfoRK5) fInfoRK5->Client->ClearWaitQueueAllLetters();
}

void TfrmKV61RK5::ClientWorkStart(QObject*)
{
    // Work can start while the window is being built or closed, when there is no page control yet
    // or no longer.
    if (!fInfoRK5 || !frmMainPgcRK5) return;
    // The measurement tab refreshes on its own: no wait cursor over it.
    if (ActiveSheet() == frmMainPgcRK5->tsMeasurements) return;
    fInfoRK5->GetWaitCursor()->SetClient(fInfoRK5->Client);
}

void TfrmKV61RK5::OnMBConError(QObject*) {}

void TfrmKV61RK5::OnInfoAllLetterRegsResive(QObject*)
{
    FillStatusBar1();
}

void TfrmKV61RK5::OnSetSpecValue(QObject*)
{
    UpdateVisibleItems(3);
}

// --- closing ---

bool TfrmKV61RK5::FormCloseQuery()
{
    return TBasicLibRK5::KVChangeConfirm(static_cast<QObject*>(frmMainPgcRK5.data()), QString());
}

void TfrmKV61RK5::DoOnClose()
{
    // Reached both from closing and from the destructor; the flag lets the teardown run once. It
    // is set before the work, so a call arriving in the middle returns at once.
    if (fClosed) return;
    fClosed = true;
    // The size is saved first, while the window is still whole.
    SavePlacement();
    // The pages' requests go before the pages do.
    if (fInfoRK5) fInfoRK5->Client->ClearWaitQueueAllLetters();
    // The pages sit on sheets of the page control, so they are deleted before it, in the order of
    // cDestroyOrder instead of whatever order the control's own deletion would bring.
    DestroyFrames();
    // The device object may have been destroyed before the window; then there is nothing to
    // unhook, and the page control and tool bar are still dealt with below.
    if (fInfoRK5) {
        TKV61RK5_Info* info = fInfoRK5;
        info->OnLetterReadAllRegs.removeAll(fAllRegsHandler);
        info->Client->OnWorkStart = nullptr;
        info->OnMBConError = TNotifyEvent();
        // Reset only if it still names this window, so that an entry set by another window
        // survives; the form to lock is treated the same way.
        if (info->DevRootCtl() == this) info->SetDevRootCtl(nullptr);
        if (info->GetWaitCursor()->FormToLock() == this) info->GetWaitCursor()->SetFormToLock(nullptr);
        if (TKVPassword* password = Password()) password->OnPasswordChange = TNotifyEvent();
        // Cleared ahead of FreeMainPgc, so that the device object does not refer to the control
        // while it is being deleted.
        info->frmMainPgcRK5 = nullptr;
    }
    FreeMainPgc();
    KVDevWindow::ReleaseToolBar(this, tbKV61RK5);
}

bool TfrmKV61RK5::event(QEvent* e)
{
    if (e->type() == QEvent::Type(WM_UPDATE_USER_INFO)) {
        Guarded([this] {
            // A message still queued when the window closed is taken here without effect; the
            // event counts as handled all the same.
            if (fClosed || !fInfoRK5) return;
            UpdateCaption();
            PostUpdateUserInfo(fInfoRK5.data());
        });
        return true;
    }
    return TForm::event(e);
}

// --- placement ---

void TfrmKV61RK5::RestorePlacement()
{
    // Uses the same placement key as SavePlacement; with different keys the saved size would not
    // be found again.
    KVDevWindow::RestoreSize(this, QSize(cClientWidth, cClientHeight), KV61RK5_ModBusMap,
                             QString::fromLatin1(fModel.PlacementKey));
}

void TfrmKV61RK5::SavePlacement()
{
    KVDevWindow::SaveSize(this, KV61RK5_ModBusMap, QString::fromLatin1(fModel.PlacementKey));
}
