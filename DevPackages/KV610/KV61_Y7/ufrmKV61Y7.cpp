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
#include "uKVImages.h"
#include "uKVLibRoutines.h"
#include "uKVPassword.h"
#include "uKVWaitCursor.h"
#include "uLanguage.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QToolBar>

namespace {

constexpr int cClientWidth = 759;
constexpr int cClientHeight = 386;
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

void ReplaceInSubItems(TMenuItem* Item, const QString& Value)
{
    for (int i = 0; i < Item->Count(); ++i) {
        TMenuItem* sub = Item->Items(i);
        if (sub->Caption().contains(cToken)) sub->SetCaption(QString(sub->Caption()).replace(cToken, Value));
    }
}

} // namespace

TfrmKV61Y7::TfrmKV61Y7(QObject* AOwner, QObject* DevInfo) : TForm(AOwner)
{
    fInfo = qobject_cast<TKV61Y7_Info*>(DevInfo);
    if (!fInfo) throw Exception(QStringLiteral("DevInfo object not is TKV61Y7_Info class"));
    SetKeyPreview(true);
    resize(cClientWidth, cClientHeight);
    setMinimumSize(600, 400);

    sb = new TStatusBar(this);
    sb->SetName(QStringLiteral("sb"));
    sb->SetParent(this);
    sb->SetAlign(alBottom);
    for (int width : {180, 150, 300, 150})
        sb->AddPanel(width);
    CreateActions();
    CreateMenu();
    OnCloseQuery = [this](QObject*, bool& CanClose) { CanClose = FormCloseQuery(); };
    OnClose = [this](QObject*, TCloseAction& Action) {
        DoOnClose();
        Action = caFree;
        if (QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            QMetaObject::invokeMethod(
                sub, [sub] { if (sub) sub->close(); }, Qt::QueuedConnection);
    };

    TKV61Y7_Info* info = fInfo;
    fAllRegsHandler = TNotifyEvent(this, &TfrmKV61Y7::OnInfoAllLetterRegsResive);
    info->SetOnAdditionalRegResive(fAllRegsHandler);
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

    if (KV61Y7_ModBusMap && KV61Y7_ModBusMap->Lang) KV61Y7_ModBusMap->Lang->LangLoadFormClassCaptions(this);
    ApplyDeviceNameToMenu();
    fSpecCaption = Text(QStringLiteral("sb"), QStringLiteral("SpecCaption"));
    fSerialCaption = Text(QStringLiteral("sb"), QStringLiteral("SerialCaption"));
    fDevPOVerCaption = Text(QStringLiteral("sb"), QStringLiteral("DevPOVerCaption"));

    CreateMainPgc();
    CreateFrames();
    if (TKVPassword* password = Password()) {
        password->AddPage(frmConfig);
        password->AddPage(frmSettings);
        OnAfterPaswordChange(nullptr);
    }

    QString mask;
    if (info->Emul()) {
        SetName(QStringLiteral("frmKV61_Y7_Emul"));
        mask = Text(QStringLiteral("FormCaption"), QStringLiteral("Emul"));
    } else {
        SetName(QStringLiteral("frmKV61_Y7_") + QString::number(info->GetAdres()));
        mask = QStringLiteral("@Adres. @DevName_@Spec_@Fider_@Substation");
    }
    SetCaption(TKVLibRoutines::KVMainFormCaption(mask, info->DeviceName(), info->GetAdres(), info->Spec(),
                                                 info->Fider(), info->SubStation()));
    FillStatusBar();
    info->GetPoVersion();
    info->CreateAppointment();
}

TfrmKV61Y7::~TfrmKV61Y7()
{
    Guarded([this] {
        DoOnClose();
        DestroyFrames();
        if (frmMainPgc) {
            frmMainPgc->OnPgcChange.clear();
            frmMainPgc->OnPgcChanging.clear();
            frmMainPgc->OnAfterLoad = TNotifyEvent();
            delete frmMainPgc.data();
        }
    });
}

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
    actmgr = new TActionManager(this);
    actmgr->SetName(QStringLiteral("actmgr"));
    actPCUpdate = actmgr->AddAction(QStringLiteral("actPCUpdate"), QStringLiteral("Обновить"),
                                    QStringLiteral("ToolBar"), 0);
    actPCUpdate->setToolTip(QStringLiteral("Обновить информацию на открытой вкладке"));
    actAccess = actmgr->AddAction(QStringLiteral("actAccess"), QStringLiteral("Доступ"), QStringLiteral("ToolBar"), 1);
    actAccess->setToolTip(QStringLiteral("Разрешение изменения уставок"));
    actAccess->setCheckable(true);
    actConfiguratorView = actmgr->AddAction(QStringLiteral("actConfiguratorView"), QString());
    actConfiguratorView->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F10));
    actConfiguratorView->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(actConfiguratorView);
    connect(actPCUpdate, &QAction::triggered, this, GuardedSlot([this] { actPCUpdateExecute(); }));
    connect(actAccess, &QAction::triggered, this, GuardedSlot([this] { actAccessExecute(); }));
    connect(actConfiguratorView, &QAction::triggered, this, GuardedSlot([this] { actConfiguratorViewExecute(); }));

    tbKV61Y7 = new QToolBar(this);
    tbKV61Y7->setObjectName(QStringLiteral("tbKV61Y7"));
    tbKV61Y7->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tbKV61Y7->addAction(actPCUpdate);
    tbKV61Y7->addAction(actAccess);
    tbKV61Y7->hide();
}

void TfrmKV61Y7::CreateMenu()
{
    mm = new TMainMenu(this);
    mm->SetName(QStringLiteral("mm"));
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
    mmSaveLog = AddItem(this, mmKalibLog, "mmSaveLog", QString());
    mmLoadLog = AddItem(this, mmKalibLog, "mmLoadLog", QString());

    mmConfigurator = AddItem(this, mm->Items(), "mmConfigurator", QStringLiteral("Конфигуратор"));
    mmConfigurator->SetGroupIndex(2);
    mmSaveUstAsDefault = AddItem(this, mmConfigurator, "mmSaveUstAsDefault",
                                 QStringLiteral("Сохранить уставки @DevName как заводские"));
    mmDevDataToEmul =
        AddItem(this, mmConfigurator, "mmDevDataToEmul", QStringLiteral("Записать уставки @DevName в эмулятор"));
    mmConfigurator->SetVisible(false);

    auto click = [this](TMenuItem* Item, void (TfrmKV61Y7::*Handler)()) {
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
    if (name.isEmpty()) return;
    TMenuItem* root = mm->Items();
    for (int i = 0; i < root->Count(); ++i) {
        TMenuItem* item = root->Items(i);
        if (!item->Caption().contains(cToken)) continue;
        item->SetCaption(QString(item->Caption()).replace(cToken, name));
        ReplaceInSubItems(item, name);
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
    pgc->OnAfterLoad = TNotifyEvent(std::function<void(QObject*)>([self](QObject*) {
        if (self) self->fPgcLoaded = true;
    }));
    pgc->tsWiring->SetTabVisible(false);
    pgc->tsInfo->SetTabVisible(false);
    pgc->tsOscil->SetTabVisible(false);
    frmMainPgc = pgc;
    fInfo->frmMainPgc = pgc;
}

void TfrmKV61Y7::CreateFrames()
{
    // The calibration table's two runs, offered in the model's menu.
    auto* kalib = new TKalibLog_Exchange(this);
    kalib->Init(fInfo->Client, Password(), KV61Y7_ModBusMap);
    KalibLog_Exchange = kalib;
    for (auto [item, action] : {std::pair{mmSaveLog, kalib->actSave}, std::pair{mmLoadLog, kalib->actLoad}}) {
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

void TfrmKV61Y7::DestroyFrames()
{
    delete frmSettings.data();
    delete frmConfig.data();
    delete frmpgcLog.data();
    delete frmMeasurement.data();
}

TTabSheet* TfrmKV61Y7::ActiveSheet() const
{
    return frmMainPgc ? frmMainPgc->pgc->ActivePage() : nullptr;
}

std::uint8_t TfrmKV61Y7::DevAdres()
{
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
    version.replace(u',', u'.');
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
    fPlacementRestored = true;
    Guarded([this] { RestorePlacement(); });
    if (QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        connect(sub, &QMdiSubWindow::windowStateChanged, this,
                GuardedSlot([this](Qt::WindowStates Old, Qt::WindowStates New) {
                    if (New.testFlag(Qt::WindowActive) && !Old.testFlag(Qt::WindowActive)) FormActivate();
                }));
        QMetaObject::invokeMethod(
            this,
            [this, sub] {
                if (sub && sub->windowState().testFlag(Qt::WindowActive)) Guarded([this] { FormActivate(); });
            },
            Qt::QueuedConnection);
    }
}

void TfrmKV61Y7::changeEvent(QEvent* e)
{
    TForm::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isWindow() && isActiveWindow()) Guarded([this] { FormActivate(); });
}

void TfrmKV61Y7::FormActivate()
{
    if (fClosed) return;
    QWidget* main = Application() ? Application()->MainWindow() : nullptr;
    auto* controlBar = main ? qobject_cast<IfrmMain*>(main) : nullptr;
    if (!controlBar) throw Exception(QStringLiteral("Main form must have IControlBar interface"));
    if (tbKV61Y7) {
        controlBar->InsertToolBar(tbKV61Y7);
        if (tbKV61Y7->parentWidget() && tbKV61Y7->parentWidget() != this) {
            tbKV61Y7->show();
            if (fInfo) controlBar->SelectDevInList(fInfo->DeviceName(), fInfo->GetAdres(), fInfo->Spec(), fInfo->Emul());
        }
    }
    if (fPgcLoaded && frmMainPgc) frmMainPgc->KVUpdate();
}

// --- password and tabs ---

void TfrmKV61Y7::actPCUpdateExecute()
{
    if (frmMainPgc) frmMainPgc->KVUpdate();
}

void TfrmKV61Y7::actAccessExecute()
{
    TKVPassword* password = Password();
    if (!password) return;
    if (!password->Access()) {
        password->ShowEnterPasswordForm();
    } else if (TBasicLib::KVChangeConfirm(frmMainPgc ? frmMainPgc->ActivePageControl() : nullptr, QString())) {
        password->SetAccess(false);
        if (frmMainPgc) frmMainPgc->KVUpdate();
    }
    actAccess->setChecked(password->Access());
}

void TfrmKV61Y7::OnAfterPaswordChange(QObject*)
{
    TKVPassword* password = Password();
    const bool access = password && password->Access();
    actAccess->setChecked(access);
    actmgr->SetImageIndex(actAccess, access ? 2 : 1);
}

void TfrmKV61Y7::actConfiguratorViewExecute()
{
    mmConfigurator->SetVisible(!mmConfigurator->Visible());
}

void TfrmKV61Y7::OnPgcChange(QObject*)
{
    TTabSheet* sheet = ActiveSheet();
    TKVPassword* password = Password();
    if (!sheet || !password || sheet->ControlCount() == 0) return;
    password->FirstPassEnter(qobject_cast<TfrmPage*>(sheet->Controls(0)));
}

void TfrmKV61Y7::OnPgcChanging(QObject*, bool&)
{
    // A save still on its way is finished before the new page reads: cutting it would leave the device with
    // half of the set written.
    if (!fInfo || fInfo->Client->CountPendingWrites() > 0) return;
    fInfo->Client->ClearWaitQueueAllLetters();
}

void TfrmKV61Y7::ClientWorkStart(QObject*)
{
    if (!fInfo || !frmMainPgc) return;
    if (ActiveSheet() == frmMainPgc->tsMeasurements) return;
    fInfo->WaitCursor->SetClient(fInfo->Client);
}

void TfrmKV61Y7::OnMBConError(QObject*)
{
    if (KalibLog_Exchange) KalibLog_Exchange->DBLetterExeptionAnswer();
}

void TfrmKV61Y7::OnInfoAllLetterRegsResive(QObject*)
{
    FillStatusBar();
}

// --- closing ---

bool TfrmKV61Y7::FormCloseQuery()
{
    return TBasicLib::KVChangeConfirm(static_cast<QObject*>(frmMainPgc.data()), QString());
}

void TfrmKV61Y7::DoOnClose()
{
    if (fClosed) return;
    fClosed = true;
    SavePlacement();
    if (fInfo) {
        TKV61Y7_Info* info = fInfo;
        info->OnLetterReadAllRegs.removeAll(fAllRegsHandler);
        info->Client->OnWorkStart = nullptr;
        info->fOnMBConError = TNotifyEvent();
        if (TKVPassword* password = Password()) password->OnPasswordChange = TNotifyEvent();
    }
    if (tbKV61Y7 && tbKV61Y7->parentWidget() != this) {
        tbKV61Y7->hide();
        tbKV61Y7->deleteLater();
    }
}

// --- placement ---

void TfrmKV61Y7::RestorePlacement()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    QWidget* host = sub ? static_cast<QWidget*>(sub) : this;
    QSize target = sub ? QSize(cClientWidth, cClientHeight) + (sub->size() - size()) : QSize(cClientWidth, cClientHeight);
    if (KV61Y7_ModBusMap) {
        const int w = KV61Y7_ModBusMap->StorageIntValueDef(cPlacementKey + QStringLiteral("Width"), -1);
        const int h = KV61Y7_ModBusMap->StorageIntValueDef(cPlacementKey + QStringLiteral("Height"), -1);
        if (w >= 200 && h >= 150 && w <= 10000 && h <= 10000) target = QSize(w, h);
    }
    host->resize(target);
}

void TfrmKV61Y7::SavePlacement()
{
    if (!KV61Y7_ModBusMap || !isVisible()) return;
    QWidget* host = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    Guarded([&] {
        KV61Y7_ModBusMap->SetStorageIntValue(cPlacementKey + QStringLiteral("Width"), host->width());
        KV61Y7_ModBusMap->SetStorageIntValue(cPlacementKey + QStringLiteral("Height"), host->height());
    });
}
