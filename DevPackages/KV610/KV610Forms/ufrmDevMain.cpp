// The KV610 device window: construction, menus, status bar, caption, activation, pages and closing.
#include "KV610/KV610Forms/ufrmDevMain.h"

#include "ActnList.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "KV610/KV610Forms/Log/ufrmKV610_pgcLog.h"
#include "KV610/KV610Forms/Osc/ufrmKV610_OscilRead.h"
#include "KV610/KV610Forms/Units/uKV610_Const.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/uKV610_frmMeasurment.h"
#include "KV610/KV610Forms/Units/ufrmDevConfig.h"
#include "KV610/KV610Forms/Units/ufrmDevInfo.h"
#include "KV610/KV610Forms/Units/ufrmDevSettings.h"
#include "Menus.h"
#include "TDialogUtils.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uBasicLib.h"
#include "uChekUstUpdate.h"
#include "uFormPlacement.h"
#include "uFrmPageControl.h"
#include "uKVImages.h"
#include "uKVLib.h"
#include "ModbusClient.h"
#include "uDevModBusProxyExt.h"
#include "uKVLibRoutines.h"
#include "uKVMessages.h"
#include "uKVPassword.h"
#include "uKVWaitCursor.h"
#include "uLanguage.h"
#include "uMBLetters.h"
#include "uMDIWorkArea.h"
#include "uSplashForm.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QTimer>
#include <QToolBar>

namespace {

const QString cFormName = QStringLiteral("TfrmDevMain");

QString FamilyText(const QString& Element, const QString& Name, const QString& Default)
{
    if (!TKV610_RootInfo::DB_KV610_Connected()) return Default;
    return TLang::LangReadStr(KV610::cFormsDevName, cFormName, Element, Name, ProgLanguage, DB_KV610Forms->DBCon,
                              true, Default);
}

} // namespace

TfrmDevMain::TfrmDevMain(QObject* AOwner, QObject* DevInfoObject) : TForm(AOwner)
{
    ShowSplashForm();
    fFirstPOVer = false;
    fSepMenuItemCount = 1;
    OnClose = [this](QObject*, TCloseAction& Action) {
        DoOnClose();
        Action = caFree;
    };
    OnCloseQuery = [this](QObject*, bool& CanClose) { CanClose = FormCloseQuery(); };

    sb = new TStatusBar(this);
    sb->SetName(QStringLiteral("sb"));
    sb->SetParent(this);
    sb->SetAlign(alBottom);
    for (int width : {250, 150, 300, 150})
        sb->AddPanel(width);
    TKVImages::AddResImgsToImageList(ilToolBar, {"ImgKVUpdate", "ImgLock", "ImgUnLock", "ImgKvit"}, clWhite);
    TKVImages::AddResImgsToImageList(ilMainMenu, {"ImgSave", "ImgOpen"}, clWhite);
    CreateActions();
    CreateMenu();
    fsbSpecCaption = FamilyText(QStringLiteral("sbSpecCaption"), QStringLiteral("Value"), QStringLiteral("Error"));
    fsbSerialCaption = FamilyText(QStringLiteral("sbSerialCaption"), QStringLiteral("Value"), QStringLiteral("Error"));
    fsbDevPOVerCaption =
        FamilyText(QStringLiteral("sbDevPOVerCaption"), QStringLiteral("Value"), QStringLiteral("Error"));

    fInfo = qobject_cast<TKV610_RootInfo*>(DevInfoObject);
    if (!fInfo) {
        CloseSplashForm();
        throw Exception(QStringLiteral("DevInfo object is not of TKV610_RootInfo class"));
    }
    fReadAllListener = TNotifyEvent(this, &TfrmDevMain::OnInfoAllLetterRegsResive);
    if (!fInfo->OnLetterReadAllRegs.contains(fReadAllListener)) fInfo->OnLetterReadAllRegs.append(fReadAllListener);
    if (fInfo->WaitCursor) fInfo->WaitCursor->SetFormToLock(this);
    fInfo->Client->OnWorkStart = [this](QObject* Sender) { ClientWorkStart(Sender); };
    if (fInfo->KVPassword) fInfo->KVPassword->SetAccess(false);
    fInfo->OnMBConError = TNotifyEvent([](QObject*) {});

    // Captions: the model's texts, then the family's.
    if (KVLib && KVLib->Lang()) KVLib->Lang()->LangLoadFormCaptions(fInfo->DevIdentName(), Name(), this);
    if (TKV610_RootInfo::DB_KV610_Connected() && DB_KV610Forms->Lang)
        DB_KV610Forms->Lang->LangLoadFormCaptions(KV610::cFormsDevName, cFormName, this);
    // Every menu of the window, the configurator's and the board's too, in the program's language, with
    // the relay's name put in.
    for (int i = 0; i < mm->Items()->Count(); ++i)
        LoadMenuCaptions(mm->Items()->Items(i));
    InitMainMenu(fInfo->DeviceName());
    fInfo->CreateKVPasword();
    if (fInfo->KVPassword)
        fInfo->KVPassword->OnPasswordChange = TNotifyEvent(this, &TfrmDevMain::OnAfterPasswordChange);

    frmMainPgc = new TfrmMainPgc(this);
    frmMainPgc->SetName(QStringLiteral("frmMainPgc"));
    frmMainPgc->SetParent(this);
    frmMainPgc->SetAlign(alClient);
    frmMainPgc->LoadPgcImage();
    frmMainPgc->OnPgcChange.append(TNotifyEvent(this, &TfrmDevMain::PgcChange));
    frmMainPgc->OnPgcChanging.append([this](QObject* Sender, bool& Allow) { PgcChanging(Sender, Allow); });
    fInfo->frmMainPgc = frmMainPgc;
    frmMainPgc->tsWiring->SetTabVisible(false);
    resize(sizeHint());
    CreateModBusProxyExt();

    // The package's constructor adds its frames first; a package that does not call AfterConstruction
    // gets it from the event loop.
    const QPointer<TfrmDevMain> self(this);
    QMetaObject::invokeMethod(
        this, [self] { Guarded([self] { if (self) self->AfterConstruction(); }); }, Qt::QueuedConnection);
}

TfrmDevMain::~TfrmDevMain()
{
    RestoreInitialNoneAnswer();
    FreeModBusProxyExt();
    if (fInfo) {
        fInfo->OnLetterReadAllRegs.removeAll(fReadAllListener);
        if (fInfo->DevRootCtl() == this) fInfo->SetDevRootCtl(nullptr);
    }
}

void TfrmDevMain::AfterConstruction()
{
    if (fConstructed || !fInfo) return;
    fConstructed = true;
    if (TActionManager* manager = GetActionManager(); manager && manager != actlst)
        for (QAction* action : manager->ActionsOfCategory(QStringLiteral("ToolBar")))
            if (!tbKV610->actions().contains(action)) tbKV610->addAction(action);
    CreateFrames();
    InitFrames();
    if (fInfo->KVPassword) {
        if (frmConfig) fInfo->KVPassword->AddPage(frmConfig);
        if (frmSettings) fInfo->KVPassword->AddPage(frmSettings);
    }
    SetNameAndCaptionMask();
    UpdateCaption();
    FillStatusBar();
    // With no line there is no answer to judge the flag by: the status bar says enough.
    if (!InitFlagSet() && (fInfo->IsEmul() || (fInfo->Client && fInfo->Client->Active() != 0))) {
        fInitFlagBoxDue = true;
        ReportInitFlagWhenShown();
    }
    if (fInfo->IsEmul()) AddEmulMenuItems();
    fInfo->SetDevRootCtl(this);
}

TKV610_RootInfo* TfrmDevMain::DevInfo() const
{
    return fInfo;
}

std::uint8_t TfrmDevMain::DevAdres()
{
    return fInfo ? fInfo->GetAdres() : 0;
}

QString TfrmDevMain::DevName()
{
    return fInfo ? fInfo->DeviceName() : QString();
}

// --- actions and menus ---

void TfrmDevMain::CreateActions()
{
    actlst = new TActionManager(this);
    actlst->SetName(QStringLiteral("actlst"));
    actlst->SetImages(ilToolBar);
    actKVUpdate = actlst->AddAction(QStringLiteral("actKVUpdate"), QStringLiteral("Обновить"), QStringLiteral("ToolBar"), 0);
    connect(actKVUpdate, &QAction::triggered, this, [this] { Guarded([this] { actKVUpdateExecute(); }); });
    actAccess = actlst->AddAction(QStringLiteral("actAccess"), QStringLiteral("Доступ"), QStringLiteral("ToolBar"), 1);
    actAccess->setCheckable(true);
    connect(actAccess, &QAction::triggered, this, [this] { Guarded([this] { actAccessExecute(); }); });
    actConfiguratorView =
        actlst->AddAction(QStringLiteral("actConfiguratorView"), QStringLiteral("Доп меню"), QStringLiteral("mmView"));
    actConfiguratorView->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F10));
    actConfiguratorView->setShortcutContext(Qt::WindowShortcut);
    addAction(actConfiguratorView);
    connect(actConfiguratorView, &QAction::triggered, this,
            [this] { Guarded([this] { actConfiguratorViewExecute(); }); });

    tbKV610 = new QToolBar(this);
    tbKV610->setObjectName(QStringLiteral("tbKV610"));
    tbKV610->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    AddActionsToToolBarEx(tbKV610, actlst->ActionsOfCategory(QStringLiteral("ToolBar")), QStringLiteral("ToolBar"),
                          false);
    tbKV610->hide();
}

TMenuItem* TfrmDevMain::AddItem(TMenuItem* Parent, const QString& Name, const QString& Caption,
                                void (TfrmDevMain::*Handler)())
{
    auto* item = new TMenuItem(this);
    item->SetName(Name);
    item->SetCaption(Caption);
    if (Handler)
        item->SetOnClick(TNotifyEvent([this, Handler](QObject*) { Guarded([this, Handler] { (this->*Handler)(); }); }));
    Parent->Add(item);
    return item;
}

void TfrmDevMain::CreateMenu()
{
    mm = new TMainMenu(this);
    mm->SetName(QStringLiteral("mm"));
    using W = TfrmDevMain;
    mmKV610 = AddItem(mm->Items(), QStringLiteral("mmKV610"), QStringLiteral("{DevName}"));
    mmSaveUstToPC = AddItem(mmKV610, QStringLiteral("mmSaveUstToPC"),
                            QStringLiteral("Сохранить все уставки {DevName} на ПК"), &W::mmSaveUstToPCClick);
    mmLoadUstToKV610 = AddItem(mmKV610, QStringLiteral("mmLoadUstToKV610"),
                               QStringLiteral("Записать все уставки с ПК в {DevName}"), &W::mmLoadUstToKV610Click);
    AddItem(mmKV610, QStringLiteral("N1"), QStringLiteral("-"));
    mmDefaultUstToDev = AddItem(mmKV610, QStringLiteral("mmDefaultUstToDev"),
                                QStringLiteral("Записать заводские уставки в {DevName}"), &W::mmDefaultUstToDevClick);
    mmS2 = AddItem(mmKV610, QStringLiteral("mmS2"), QStringLiteral("-"));
    mnuExportUstToPC = AddItem(mmKV610, QStringLiteral("mnuExportUstToPC"), QStringLiteral("Экспортировать уставки"));
    AddItem(mnuExportUstToPC, QStringLiteral("mnuExportAsXLS"), QStringLiteral("В Excel файл..."), &W::ExportAsXLS);
    mnuImportUstFromPC = AddItem(mmKV610, QStringLiteral("mnuImportUstFromPC"), QStringLiteral("Импортировать уставки"));
    AddItem(mnuImportUstFromPC, QStringLiteral("mnuImportFromXLS"), QStringLiteral("Из Excel файла..."),
            &W::ImportFromXLS);
    mnuShowNACount = AddItem(mmKV610, QStringLiteral("mnuShowNACount"), QStringLiteral("mnuShowNACount"),
                             &W::mnuShowNACountClick);
    mnuShowNACount->SetVisible(false);

    mmConfigurator = AddItem(mm->Items(), QStringLiteral("mmConfigurator"), QStringLiteral("Конфигуратор"));
    mmConfigurator->SetGroupIndex(2);
    mmConfigurator->SetVisible(false);
    mmSaveUstAsDefault = AddItem(mmConfigurator, QStringLiteral("mmSaveUstAsDefault"),
                                 QStringLiteral("Сохранить уставки {DevName} как заводские"), &W::mmSaveUstAsDefaultClick);
    mmDevDataToEmul = AddItem(mmConfigurator, QStringLiteral("mmDevDataToEmul"),
                              QStringLiteral("Записать уставки {DevName} в эмулированое устр."), &W::mmDevDataToEmulClick);
    mmClear = AddItem(mmConfigurator, QStringLiteral("mmClear"), QStringLiteral("Очистка"));
    mmClearLogEvent = AddItem(mmClear, QStringLiteral("mmClearLogEvent"), QStringLiteral("Стереть ЖС"),
                              &W::mmClearLogEventClick);
    mmClearLogAlarm = AddItem(mmClear, QStringLiteral("mmClearLogAlarm"), QStringLiteral("Стереть ЖА"),
                              &W::mmClearLogAlarmClick);
    mmClearOscil = AddItem(mmClear, QStringLiteral("mmClearOscil"), QStringLiteral("Стереть осцилограммы"),
                           &W::mmClearOscilClick);
    mmClearCtrlSizeAndPos = AddItem(mmClear, QStringLiteral("mmClearCtrlSizeAndPos"),
                                    QStringLiteral("Стереть размеры и положения"), &W::mmClearCtrlSizeAndPosClick);
    mmClearCtrlSizeAndPos->SetEnabled(false);
    AddItem(mmClear, QStringLiteral("N3"), QStringLiteral("-"));
    mmCkearAll = AddItem(mmClear, QStringLiteral("mmCkearAll"), QStringLiteral("Стереть все"), &W::mmCkearAllClick);
    AddItem(mmConfigurator, QStringLiteral("mmMemoryTest"), QStringLiteral("Тест памяти"));
    mnuEnableDiagramEdit = AddItem(mmConfigurator, QStringLiteral("mnuEnableDiagramEdit"),
                                   QStringLiteral("Разрешить редактировать схемы"), &W::mnuEnableDiagramEditClick);
    mnuEnableDiagramEdit->SetAutoCheck(true);
    mnuShowPageListTree = AddItem(mmConfigurator, QStringLiteral("mnuShowPageListTree"),
                                  QStringLiteral("Show Page List Tree..."), &W::ShowPagesTree);
    mnuShowActivePageTree = AddItem(mmConfigurator, QStringLiteral("mnuShowActivePageTree"),
                                    QStringLiteral("Show ActivePage Tree..."), &W::ShowActivePageTree);
    mnuFillWithObjects = AddItem(mmConfigurator, QStringLiteral("mnuFillWithObjects"),
                                 QStringLiteral("Fill With Objects..."), &W::ShowListWithTreeObjects);
    CreateBoardMenu();
}

void TfrmDevMain::LoadMenuCaptions(TMenuItem* Item)
{
    if (!Item) return;
    if (!Item->IsLine()) {
        const QString stored = FamilyText(Item->Name(), QStringLiteral("Caption"), QString());
        Item->SetCaption(stored.isEmpty() ? QString(Item->Caption()).remove(u'&') : stored);
    }
    for (int i = 0; i < Item->Count(); ++i)
        LoadMenuCaptions(Item->Items(i));
}

void TfrmDevMain::InitMainMenu(const QString& DevCaption)
{
    const std::function<void(TMenuItem*, bool)> walk = [&](TMenuItem* Item, bool Top) {
        QString caption = Item->Caption().replace(QStringLiteral("{DevName}"), DevCaption);
        if (Top) caption.remove(u'&');
        Item->SetCaption(caption);
        for (int i = 0; i < Item->Count(); ++i)
            walk(Item->Items(i), false);
    };
    for (int i = 0; i < mm->Items()->Count(); ++i)
        walk(mm->Items()->Items(i), true);
}

void TfrmDevMain::AddEmulMenuItems()
{
    auto* separator = new TMenuItem(this);
    separator->SetName(QStringLiteral("mmSepMenuItem") + QString::number(fSepMenuItemCount++));
    separator->SetCaption(QStringLiteral("-"));
    mmKV610->Add(separator);
    fInfo->CreateMenuForSpecValue(mmKV610, QStringLiteral("mnuAssignSpecValue"),
                                  QStringLiteral("Назначить спецификацию ..."),
                                  TNotifyEvent(this, &TfrmDevMain::AssignSpecValueEvent));
    fInfo->CreateMenuForVerPOCPU(mmKV610, QStringLiteral("mnuAssignVerPOCPUValue"),
                                 QStringLiteral("Назначить версию ПО CPU ..."),
                                 TNotifyEvent(this, &TfrmDevMain::AssignCPUVersionEvent));
}

// --- name, caption, status bar ---

void TfrmDevMain::SetNameAndCaptionMask()
{
    const QString type = fInfo->DevType();
    if (fInfo->IsEmul()) {
        SetName(QStringLiteral("frm%1_Emul").arg(type));
        fMaskFormCaption = TKV610_RootInfo::DB_KV610_Connected()
                               ? TLang::LangReadStr(QStringLiteral("KV610"), QStringLiteral("frmMain"),
                                                    QStringLiteral("EmulCaption"), QStringLiteral("Caption"),
                                                    ProgLanguage, DB_KV610Forms->DBCon, true, QStringLiteral("Error"))
                               : QStringLiteral("Error");
    } else {
        SetName(QStringLiteral("frm%1_%2").arg(type).arg(fInfo->GetAdres()));
        fMaskFormCaption = QStringLiteral("@Adres. @DevName_@Spec_@Fider_@Substation");
    }
}

void TfrmDevMain::UpdateCaption()
{
    if (!fInfo) return;
    // A model without one of the identity registers shows the rest.
    const auto text = [](const std::function<QString()>& Read) {
        try {
            return Read();
        } catch (const std::exception&) {
            return QString();
        }
    };
    SetCaption(TKVLibRoutines::KVMainFormCaption(fMaskFormCaption, fInfo->DeviceName(), fInfo->GetAdres(),
                                                 text([this] { return fInfo->Spec(); }),
                                                 text([this] { return fInfo->Fider(); }),
                                                 text([this] { return fInfo->SubStation(); })));
}

void TfrmDevMain::FillStatusBar()
{
    if (!fInfo || !sb) return;
    const auto text = [](const std::function<QString()>& Read) {
        try {
            return Read();
        } catch (const std::exception&) {
            return QString();
        }
    };
    sb->Panel(0)->SetText(QString(fsbSpecCaption).replace(QStringLiteral("{Spec}"), text([this] { return fInfo->Spec(); })));
    sb->Panel(1)->SetText(
        QString(fsbSerialCaption).replace(QStringLiteral("{Serial}"), text([this] { return fInfo->Serial(); })));
    sb->Panel(2)->SetText(QString(fsbDevPOVerCaption).replace(QStringLiteral("{CPU}"), fInfo->POVer.CPU_AsString()));
    sb->Panel(3)->SetText(InitFlagSet() ? QString() : QStringLiteral("Fatal error"));
}

bool TfrmDevMain::InitFlagSet() const
{
    TMBReg* flag = fInfo && fInfo->DBLetter ? fInfo->DBLetter->Regs()->GetItemByName(KV610::cRegInitFlag) : nullptr;
    const TBytes data = flag ? flag->DataAr() : TBytes();
    return !data.isEmpty() && std::uint8_t(data[0]) == 0x81;
}

void TfrmDevMain::ReportInitFlagWhenShown()
{
    // The box is modal: it comes from the event loop once the window is whole and shown, never from inside
    // a read's handler or the window's construction.
    const QPointer<TfrmDevMain> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (!self || !self->fInitFlagBoxDue || self->fClosed || !self->isVisible() || !self->fConstructed) return;
            self->fInitFlagBoxDue = false;
            self->fInitFlagReported = true;
            TDialogUtils::ShowErrorDialog(QStringLiteral("Error"), QStringLiteral("Init flag not set"));
        },
        Qt::QueuedConnection);
}

void TfrmDevMain::OnInfoAllLetterRegsResive(QObject* Sender)
{
    if (fInfo && !fFirstPOVer && fInfo->POVer.Status == poSetValue) {
        fFirstPOVer = true;
        OnAfterFirstVerPoResive(Sender);
    }
    FillStatusBar();
    if (InitFlagSet()) {
        fInitFlagReported = false;
        fInitFlagBoxDue = false;
    } else if (!fInitFlagReported && !fInitFlagBoxDue) {
        fInitFlagBoxDue = true;
        ReportInitFlagWhenShown();
    }
}

// --- frames ---

void TfrmDevMain::InitFrames()
{
    if (!frmMainPgc) return;
    const auto place = [](TControl* Frame, TTabSheet* Tab) {
        Frame->SetParent(Tab);
        Frame->SetAlign(alClient);
    };
    if (frmInfo) {
        place(frmInfo, frmMainPgc->tsInfo);
        frmInfo->Init(fInfo);
        frmInfo->KVAccess(true);
    }
    if (frmConfig) {
        place(frmConfig, frmMainPgc->tsConfig);
        frmConfig->Init(fInfo);
    }
    if (frmSettings) {
        place(frmSettings, frmMainPgc->tsSetting);
        frmSettings->Init(fInfo);
    }
    if (frmMeasurement) {
        place(frmMeasurement, frmMainPgc->tsMeasurements);
        frmMeasurement->Init(fInfo);
        frmMeasurement->KVAccess(true);
    }
    if (frmpgcLog) {
        place(frmpgcLog, frmMainPgc->tsLog);
        frmpgcLog->Init(fInfo);
        frmpgcLog->KVAccess(true);
    }
    if (frmGetOscil) {
        place(frmGetOscil, frmMainPgc->tsOscil);
        frmGetOscil->Init(fInfo);
        frmGetOscil->KVAccess(true);
    }
}

// --- life ---

void TfrmDevMain::showEvent(QShowEvent* e)
{
    TForm::showEvent(e);
    AfterConstruction();
    if (fInitFlagBoxDue) ReportInitFlagWhenShown();
    if (fShown) return;
    fShown = true;
    Guarded([this] { FormShow(); });
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        if (QMdiArea* area = sub->mdiArea()) {
            // The area says which sub-window became active when the user switches between device windows.
            connect(area, &QMdiArea::subWindowActivated, this, GuardedSlot([this, sub](QMdiSubWindow* active) {
                        if (active == sub) FormActivate();
                        else FormDeactivate();
                    }));
            if (area->activeSubWindow() == sub) Guarded([this] { FormActivate(); });
        }
}

void TfrmDevMain::changeEvent(QEvent* e)
{
    TForm::changeEvent(e);
    if (e->type() != QEvent::ActivationChange || qobject_cast<QMdiSubWindow*>(parentWidget())) return;
    if (isActiveWindow()) Guarded([this] { FormActivate(); });
    else FormDeactivate();
}

void TfrmDevMain::FormShow()
{
    LoadFormSizeAndState();
    if (!fInfo) return;
    // The firmware versions are read for an emulated relay too: they cost no line, and the status bar
    // and the settings files name the version the emulation pretends to have. A relay over a line has
    // them read as the probe's first step.
    if (fInfo->IsEmul()) fInfo->GetPoVersion();
    Show_Old_Or_New_ComModule_Menus();
}

void TfrmDevMain::FormActivate()
{
    QWidget* main = Application() ? Application()->MainWindow() : nullptr;
    if (!main || !qobject_cast<IfrmMain*>(main)) throw Exception(QStringLiteral("Main form must have IfrmMain interface"));
    IfrmMain* frmMain = nullptr;
    if (AddToolBarToMainForm(this, frmMain) && frmMain && tbKV610->parentWidget() != this) {
        tbKV610->show();
        if (fInfo) frmMain->SelectDevInList(fInfo->DeviceName(), fInfo->GetAdres(), fInfo->Spec(), fInfo->IsEmul());
    }
    if (frmMainPgc) {
        if (fPgcActivated) frmMainPgc->KVUpdate();
        else {
            fPgcActivated = true;
            frmMainPgc->KVActive();
        }
        const int page = frmMainPgc->pgc->ActivePageIndex();
        SwitchWatcher(page >= 0 && page <= 2);
    }
    CloseSplashForm();
}

void TfrmDevMain::FormDeactivate()
{
    SwitchWatcher(false);
}

void TfrmDevMain::SwitchWatcher(bool On)
{
    if (fInfo && fInfo->ChekUstUpdate) fInfo->ChekUstUpdate->SetEnabel(On);
}

bool TfrmDevMain::WritesPending() const
{
    return fInfo && fInfo->Client && fInfo->Client->CountPendingWrites() > 0;
}

bool TfrmDevMain::FormCloseQuery()
{
    if (fCloseAfterWrites) return false;
    if (frmMainPgc && !TBasicLib::KVChangeConfirm(static_cast<QObject*>(frmMainPgc.data()), QString())) return false;
    // Writes still queued (a save and its apply command) would be dropped with the queue: the window
    // closes once they have ended.
    if (WritesPending()) {
        CloseOnceWritten();
        return false;
    }
    return true;
}

void TfrmDevMain::CloseOnceWritten()
{
    if (fCloseAfterWrites) return;
    fCloseAfterWrites = new QTimer(this);
    fCloseAfterWrites->setInterval(50);
    connect(fCloseAfterWrites, &QTimer::timeout, this, [this] {
        if (WritesPending()) return;
        fCloseAfterWrites->deleteLater();
        fCloseAfterWrites = nullptr;
        PostClose();
    });
    fCloseAfterWrites->start();
}

void TfrmDevMain::PostClose()
{
    const QPointer<TfrmDevMain> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (!self) return;
            if (auto* sub = qobject_cast<QMdiSubWindow*>(self->parentWidget())) sub->close();
            else self->close();
        },
        Qt::QueuedConnection);
}

void TfrmDevMain::DoOnClose()
{
    if (fClosed) return;
    fClosed = true;
    if (fInfo) {
        fInfo->OnLetterReadAllRegs.clear();
        if (fInfo->Client) {
            fInfo->Client->ClearWaitQueueAllLetters();
            fInfo->Client->OnWorkStart = nullptr;
        }
    }
    SaveFormSizeAndState();
    SwitchWatcher(false);
    DestroyFrames();
    if (fInfo && fInfo->frmMainPgc == frmMainPgc) fInfo->frmMainPgc = nullptr;
    if (frmMainPgc) {
        frmMainPgc->OnPgcChange.clear();
        frmMainPgc->OnPgcChanging.clear();
    }
    IfrmMain* frmMain = nullptr;
    if (QWidget* main = Application() ? Application()->MainWindow() : nullptr)
        if ((frmMain = qobject_cast<IfrmMain*>(main)) && tbKV610->parentWidget() != this) frmMain->InsertToolBar(nullptr);
}

void TfrmDevMain::LoadFormSizeAndState()
{
    if (fInfo) FormPlacement::Apply(FormPlacement::Host(this), fInfo->GetStorageStrValue(QStringLiteral("MainForm\\FormSize")));
}

void TfrmDevMain::SaveFormSizeAndState()
{
    if (fInfo)
        fInfo->SetMapStorageStrValue(QStringLiteral("MainForm\\FormSize"), FormPlacement::Text(FormPlacement::Host(this)));
}

bool TfrmDevMain::event(QEvent* e)
{
    if (e->type() == QEvent::Type(WM_UPDATE_USER_INFO)) {
        Guarded([this] {
            UpdateCaption();
            PostUpdateUserInfo(fInfo.data());
        });
        return true;
    }
    return TForm::event(e);
}

// --- page control ---

void TfrmDevMain::PgcChanging(QObject*, bool&)
{
    // Pending reads of the page left are dropped; queued writes are kept so a save is never cut short.
    if (fInfo && fInfo->Client && !WritesPending()) fInfo->Client->ClearWaitQueueAllLetters();
}

void TfrmDevMain::PgcChange(QObject*)
{
    if (!frmMainPgc || !fInfo) return;
    if (auto* page = qobject_cast<TfrmPage*>(frmMainPgc->ActivePageControl()); page && fInfo->KVPassword)
        fInfo->KVPassword->FirstPassEnter(page);
    const int index = frmMainPgc->pgc->ActivePageIndex();
    SwitchWatcher(index >= 0 && index <= 2);
}

void TfrmDevMain::ClientWorkStart(QObject*)
{
    if (!fInfo || !fInfo->WaitCursor) return;
    if (frmMainPgc && frmMainPgc->pgc->ActivePage() == frmMainPgc->tsMeasurements) return;
    fInfo->WaitCursor->SetClient(fInfo->Client);
}

// --- actions ---

void TfrmDevMain::actKVUpdateExecute()
{
    if (frmMainPgc) frmMainPgc->KVUpdate();
}

void TfrmDevMain::actAccessExecute()
{
    TKVPassword* password = fInfo ? fInfo->KVPassword : nullptr;
    if (!password) return;
    if (!password->Access()) {
        const QPointer<TKVPassword> guard(password);
        password->UpdatePassword([guard] {
            if (guard) guard->ShowEnterPasswordForm();
        });
        OnAfterPasswordChange(password);
        return;
    }
    if (frmMainPgc && !TBasicLib::KVChangeConfirm(static_cast<QObject*>(frmMainPgc.data()), QString())) {
        OnAfterPasswordChange(password);
        return;
    }
    password->SetAccess(false);
    if (frmMainPgc) frmMainPgc->KVUpdate();
    OnAfterPasswordChange(password);
}

void TfrmDevMain::OnAfterPasswordChange(QObject*)
{
    TKVPassword* password = fInfo ? fInfo->KVPassword : nullptr;
    if (!password) return;
    actAccess->setChecked(password->Access());
    actlst->SetImageIndex(actAccess, actAccess->isChecked() ? 2 : 1);
}

void TfrmDevMain::actConfiguratorViewExecute()
{
    mmConfigurator->SetVisible(!mmConfigurator->Visible());
}
