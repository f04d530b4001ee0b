/*
 * Builds the dialog's fixed frame, takes in the host's callbacks and settings, and starts the load
 * that creates the remaining controls. ShowComModuleSettings drives the sequence: it creates the
 * form, hands over the parameters, runs the modal loop and frees the form. AcceptParams opens the
 * description database and then asks the host for a 16-byte header, whose completion builds the
 * controls. Host transfers share one memory stream and may be answered inside the call or much
 * later, so their completions check that the dialog still exists and is open.
 */
#include "uComModuleSettings.h"

#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "FileDialogs.h"
#include "Graphics.h"
#include "QueryList.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TExpressionParser.h"
#include "uBitMatrix.h"
#include "uCompList.h"
#include "udmComModule.h"
#include "uLibObjects.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>
#include <limits>

namespace uComModuleSettings_impl {

// The form owns the button while Parent only displays it. Top 8 and height 25 are fixed, so
// buttons on one panel form a row.
TButton* MakeButton(TfrmComModuleSettings* Form, TWinControl* Parent, const QString& Name, const QString& Caption,
                    int Left, int Width)
{
    auto* b = new TButton(Form);
    b->SetName(Name);
    b->SetParent(Parent);
    b->SetText(Caption);
    b->SetBounds(Left, 8, Width, 25);
    return b;
}

QAction* MakeAction(TfrmComModuleSettings* Form, const QString& Name, const QString& Caption)
{
    auto* a = new QAction(Caption, Form);
    a->setObjectName(Name);
    return a;
}

// A button shows its action's caption and runs it.
void BindAction(TButton* Button, QAction* Action)
{
    // The caption is copied once, so a later change of the action's text does not reach the
    // button.
    Button->SetText(Action->text());
    Button->SetOnClick(TNotifyEvent([Action](QObject*) { Action->trigger(); }));
}

} // namespace uComModuleSettings_impl

TfrmComModuleSettings::TfrmComModuleSettings(QObject* AOwner)
    : TForm(AOwner)
    , fDM(std::make_unique<TdmComModule>())
    , fCPObjects(std::make_unique<TQueryList>())
    , fCPTypes(std::make_unique<TQueryList>())
    , fHWGroups(std::make_unique<TQueryList>())
    , fCfgDevList(std::make_unique<TQueryList>())
    , fCfgDevTypes(std::make_unique<TQueryList>())
    , fParser(std::make_unique<TExpressionParser>())
    , fBitMatrix(std::make_unique<TBitMatrix>())
    , fDevMatrix(std::make_unique<TBitMatrix>())
    , fRegExComps(std::make_unique<TRegExComponentList>())
    , fMemStream(std::make_shared<QBuffer>())
{
    // The buffer has to be open before LoadHardwareInfo seeks in it or a host reads or writes
    // through it.
    fMemStream->open(QIODevice::ReadWrite);
    // Starting at the largest int lets any real offset become the new minimum.
    FMin = std::numeric_limits<int>::max();
    CreateFormComponents();
    // This needs the status bar, so it must follow CreateFormComponents.
    fProgress = std::make_unique<TStatusProgressUpdater>(sbStatus->Panel(0), -1000);
    OnCloseQuery = [this](QObject* Sender, bool& CanClose) { FormCloseQuery(Sender, CanClose); };
}

TfrmComModuleSettings::~TfrmComModuleSettings()
{
    // Built controls die with the form, before the tables their handlers use.
    fDestroying = true;
    // A pending completion's guarded pointer clears only in the base class destructor, so this
    // flag stops one that fires while the controls are being destroyed.
    fClosed = true;
    fCancelObj = nullptr;
    DestroyComponents();
}

void TfrmComModuleSettings::CreateFormComponents()
{
    using namespace uComModuleSettings_impl;
    SetName(QStringLiteral("frmComModuleSettings"));
    SetText(QStringLiteral("DEZ-Udivu Settings"));
    SetBounds(0, 0, 870, 500);

    sbStatus = new TStatusBar(this);
    sbStatus->SetName(QStringLiteral("sbStatus"));
    sbStatus->SetParent(this);
    sbStatus->SetAlign(alBottom);
    sbStatus->AddPanel(200);
    sbStatus->AddPanel(400);
    sbStatus->AddPanel(50);

    pnlButtons = new TPanel(this);
    pnlButtons->SetName(QStringLiteral("pnlButtons"));
    pnlButtons->SetParent(this);
    pnlButtons->SetAlign(alBottom);
    // 41 leaves 8 pixels above and 8 below the 25-pixel buttons.
    pnlButtons->SetHeight(41);
    pnlButtons->SetText(QString());

    actLoadFrom = MakeAction(this, QStringLiteral("actLoadFrom"), QStringLiteral("Load From..."));
    actSaveTo = MakeAction(this, QStringLiteral("actSaveTo"), QStringLiteral("Save To..."));
    actSaveToDev = MakeAction(this, QStringLiteral("actSaveToDev"), QStringLiteral("Save"));
    actReadFromDev = MakeAction(this, QStringLiteral("actReadFromDev"), QStringLiteral("Read From Dev"));
    actSaveCtlData = MakeAction(this, QStringLiteral("actSaveCtlData"), QStringLiteral("Save Ctl Data"));
    actShowParentName = MakeAction(this, QStringLiteral("actShowParentName"), QStringLiteral("Show Pnt Name"));
    actExtMode = MakeAction(this, QStringLiteral("actExtMode"), QString());
    // Both service commands stay hidden until the actExtMode shortcut reveals them together with
    // their button and the checksum label.
    actSaveCtlData->setVisible(false);
    actShowParentName->setVisible(false);
    actExtMode->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F10));
    actExtMode->setShortcutContext(Qt::WindowShortcut);
    // The action sits in no menu and on no button. A Qt shortcut works only when its action
    // belongs to a widget, so without this line the key combination would do nothing.
    addAction(actExtMode);
    // Qt does not support exceptions that leave a slot through its signal dispatch, so these
    // handlers go through GuardedSlot.
    QObject::connect(actExtMode, &QAction::triggered, this, GuardedSlot([this] { actExtModeExecute(); }));
    QObject::connect(actSaveToDev, &QAction::triggered, this, GuardedSlot([this] { actSaveToDevExecute(); }));
    QObject::connect(actReadFromDev, &QAction::triggered, this, GuardedSlot([this] { ReadFromDev(); }));
    QObject::connect(actSaveCtlData, &QAction::triggered, this, GuardedSlot([this] { SaveCtlData(); }));
    QObject::connect(actShowParentName, &QAction::triggered, this, GuardedSlot([this] { ShowParentName(); }));
    QObject::connect(actLoadFrom, &QAction::triggered, this, GuardedSlot([this] { actLoadFromExecute(); }));
    QObject::connect(actSaveTo, &QAction::triggered, this, GuardedSlot([this] { actSaveToExecute(); }));

    // The captions are left empty because BindAction fills them in. Each left edge is the previous
    // one plus its width and a gap of 6: 8 + 90 + 6 = 104, then 200, 296 and 402 for the tool
    // button.
    btnLoadFromFile = MakeButton(this, pnlButtons, QStringLiteral("btnLoadFromFile"), {}, 8, 90);
    btnSaveToFile = MakeButton(this, pnlButtons, QStringLiteral("btnSaveToFile"), {}, 104, 90);
    btnSave = MakeButton(this, pnlButtons, QStringLiteral("btnSave"), {}, 200, 90);
    btnReadFromDev = MakeButton(this, pnlButtons, QStringLiteral("btnReadFromDev"), {}, 296, 100);
    BindAction(btnLoadFromFile, actLoadFrom);
    BindAction(btnSaveToFile, actSaveTo);
    BindAction(btnSave, actSaveToDev);
    BindAction(btnReadFromDev, actReadFromDev);

    pmExtCmds = new QMenu(this);
    pmExtCmds->setObjectName(QStringLiteral("pmExtCmds"));
    pmExtCmds->addAction(actSaveCtlData);
    pmExtCmds->addAction(actShowParentName);
    btnExtCmds = new QToolButton(pnlButtons);
    btnExtCmds->setObjectName(QStringLiteral("btnExtCmds"));
    btnExtCmds->setText(QStringLiteral("Ext Cmds"));
    btnExtCmds->setMenu(pmExtCmds);
    btnExtCmds->setPopupMode(QToolButton::MenuButtonPopup);
    btnExtCmds->setGeometry(402, 8, 100, 25);
    btnExtCmds->setVisible(false);

    lbl_CRC_Byte = new TLabel(this);
    lbl_CRC_Byte->SetName(QStringLiteral("lbl_CRC_Byte"));
    lbl_CRC_Byte->SetParent(pnlButtons);
    lbl_CRC_Byte->SetText(QStringLiteral("CS:"));
    lbl_CRC_Byte->SetBounds(510, 13, 40, 15);
    lbl_CRC_Byte->SetVisible(false);

    btnClose = MakeButton(this, pnlButtons, QStringLiteral("btnClose"), QStringLiteral("Close"), 776, 80);
    // Anchored to the right, the button keeps its distance from that edge when the form is
    // resized.
    btnClose->SetAnchors(TAnchors(akTop | akRight));
    btnClose->SetOnClick(TNotifyEvent([this](QObject* Sender) { btnCloseClick(Sender); }));

    pnlControls = new TPanel(this);
    pnlControls->SetName(QStringLiteral("pnlControls"));
    pnlControls->SetParent(this);
    pnlControls->SetAlign(alClient);
    pnlControls->SetText(QStringLiteral("Compatible configuration is not detected"));
    pnlControls->Font()->SetColor(clRed);
    pnlControls->Font()->SetStyle(TFontStyles(fsBold));

    const QString filter =
        QStringLiteral("Text com files (*.cset)|*.cset|Binary COM files (*.cmpt)|*.cmpt");
    dlgOpen = new TOpenDialog(this);
    dlgOpen->SetName(QStringLiteral("dlgOpen"));
    dlgOpen->SetDefaultExt(QStringLiteral("cset"));
    dlgOpen->SetFilter(filter);
    dlgSave = new TSaveDialog(this);
    dlgSave->SetName(QStringLiteral("dlgSave"));
    dlgSave->SetDefaultExt(QStringLiteral("cset"));
    dlgSave->SetFilter(filter);
}

void TfrmComModuleSettings::btnCloseClick(QObject*)
{
    close();
}

void TfrmComModuleSettings::FormCloseQuery(QObject*, bool& CanClose)
{
    CanClose = true;
    // fNeedClose marks a close that has already been decided, so the question is not asked a
    // second time.
    if (!fNeedClose && DataAreNotSaved() && fSaveChangeFunc) {
        // Answer 1 saves and closes afterwards, 2 keeps the dialog open, and any other value
        // closes it and drops the changes.
        const int answer = fSaveChangeFunc(LangText(QStringLiteral("DataNotSaved\\Message")), this);
        if (answer == 1) {
            // Saved first; the completion closes the dialog without asking again.
            fNeedClose = true;
            CanClose = false;
            SaveData(true);
            return;
        }
        if (answer == 2) {
            CanClose = false;
            return;
        }
    }
    // From here on, completions made by MakeCompletion do nothing, and the host's cancel object is
    // no longer referenced.
    fClosed = true;
    fCancelObj = nullptr;
}

void TfrmComModuleSettings::PostCloseMessage()
{
    // The zero timer lets the current handler return before the form closes. With the form as
    // context, the call is dropped if the form is destroyed first.
    QTimer::singleShot(0, this, GuardedSlot([this] { close(); }));
}

void TfrmComModuleSettings::ShowModalDlg()
{
    pnlControls->SetVisible(fIsReady);
    if (!isVisible()) ShowModal();
}

void TfrmComModuleSettings::actSaveToDevExecute()
{
    fIgnoreDataFunc = false;
    // The flag is only raised here; when Ethernet is present it keeps its earlier value.
    if (!HasEthernet()) fIgnoreEthernet = true;
    SaveData(true);
}

void TfrmComModuleSettings::actExtModeExecute()
{
    actShowParentName->setVisible(true);
    actSaveCtlData->setVisible(true);
    lbl_CRC_Byte->SetVisible(true);
    btnExtCmds->setVisible(true);
}

void TfrmComModuleSettings::SetDefaultPosition(bool DoShow)
{
    // On a 1920 x 1080 screen the form lands at left (1920 - 870) / 2 = 525 and top 1080 - 500 -
    // 100 = 480.
    const QRect screen = Screen() ? QRect(0, 0, Screen()->Width(), Screen()->Height()) : QRect(0, 0, 1024, 768);
    // Placement is a wish only under some window systems (Wayland places windows itself).
    SetBounds((screen.width() - 870) / 2, screen.height() - 500 - 100, 870, 500);
    pnlControls->SetText(QString());
    pnlControls->SetVisible(DoShow);
}

// Every field must be set before the header read at the end, because a host that answers at once
// runs the control building inside this call.
void TfrmComModuleSettings::AcceptParams(const TComModuleDlgParams& Params)
{
    fDevCon = Params.DevCon;
    fEthRegProc = Params.EthRegProc;
    fLangStrFunc = Params.LangStrFunc;
    fSaveChangeFunc = Params.SaveChangeFunc;
    fDevName = Params.DevName;
    fDevIdent = Params.DevIdent;
    fDBFileFolder = Params.DBFileFolder;
    fInitWithZero = Params.InitWithZero;
    fStorageName = Params.StorageName;
    fEmul = Params.IsEmul;
    fLang = Params.LangName;
    // The unwrapped function is kept as well: LoadHardwareInfo reads the header through it and so
    // bypasses the emulation check below.
    fMemDevDataFunc = Params.MemDataFunc;
    // In emulation the first range read goes through the check that offers the default image.
    if (fEmul && Params.MemDataFunc) {
        QPointer<TfrmComModuleSettings> self(this);
        fMemDataFunc = [self](QIODevice* Stream, int Start, int Size, int Option, const TNotifyEvent& Done) {
            return self ? self->EmulDataFunc(Stream, Start, Size, Option, Done) : 0;
        };
    } else {
        fMemDataFunc = Params.MemDataFunc;
    }
    // Blank parts are dropped and the others trimmed, so "Eth, ,Cfg" gives the two keys "Eth" and
    // "Cfg".
    fHiddenEthKeys.clear();
    for (const QString& key : Params.HiddenEthKeys.split(u',', Qt::SkipEmptyParts))
        if (!key.trimmed().isEmpty()) fHiddenEthKeys << key.trimmed();
    // Init joins folder and file name directly, and applicationDirPath has no trailing separator,
    // so one is added.
    if (fDBFileFolder.isEmpty()) fDBFileFolder = QCoreApplication::applicationDirPath() + u'/';
    if (!Init()) {
        // Without the description nothing can be shown, loaded or saved.
        for (QAction* a : {actLoadFrom, actSaveTo, actSaveToDev, actReadFromDev})
            a->setEnabled(false);
        // Disabling an action does not grey its button, since BindAction links only the caption
        // and the click.
        for (TButton* b : {btnLoadFromFile, btnSaveToFile, btnSave, btnReadFromDev})
            b->SetEnabled(false);
        return;
    }
    LoadHardwareInfo(MakeCompletion(&TfrmComModuleSettings::CreateAndInitControls));
}

bool TfrmComModuleSettings::Init()
{
    const QString file = fDBFileFolder + QStringLiteral("ComModule.db");
    // Both tests come before the first Clear, so a failed call leaves the object and type lists as
    // they were.
    if (!QFileInfo::exists(file) || !fDM->Init(file, fLang)) return false;
    fHWGroups->Clear();
    fHWGroups->ImportFromStrWithTabs(fDM->Get_HW_InitParams(), false);
    LoadBitMatrix();
    RegisterObjTypes();
    fCPTypes->Clear();
    fCPTypes->ImportFromStrWithTabs(fDM->GetDezUdivuTypesStr(), true);
    // This points into fCPTypes and must be looked up again whenever that list is refilled.
    fTypeList = fCPTypes->FindItemList(QStringLiteral("Types"), true);
    fCPObjects->Clear();
    fCPObjects->ImportFromStrWithTabs(fDM->GetDezUdivuObjectsStr(), true);
    fDM->SetCtlLabelDic(&fCtlLabelDic);
    fDM->SetCtlBaseDic(&fCtlBaseDic);
    // The offset range restarts as empty, with the minimum above the maximum.
    FMin = std::numeric_limits<int>::max();
    FMax = 0;
    return true;
}

void TfrmComModuleSettings::LoadHardwareInfo(const TNotifyEvent& Completion)
{
    // Filling also resizes the buffer to exactly 16 bytes, so an earlier image is discarded and
    // bytes the host does not write stay zero.
    fMemStream->buffer().fill(0, 16);
    fMemStream->seek(0);
    fIgnoreEthernet = true;
    // Without a host function the completion never runs, and no controls are built.
    if (!fMemDevDataFunc) return;
    ++fHostCallDepth;
    const auto depth = qScopeGuard([this] { --fHostCallDepth; });
    fMemDevDataFunc(fMemStream.get(), 0, 16, 1, Completion);
}

void TfrmComModuleSettings::CreateAndInitControls(QObject*)
{
    // The version comes first because the module to build depends on it, and the sorter last
    // because it can only take in controls that exist.
    Assign_HW_Version();
    CreateControls(fInitWithZero);
    SaveOffsetsToSorter();
}

QString TfrmComModuleSettings::LangText(const QString& Key) const
{
    return fLangStrFunc ? fLangStrFunc(Key) : QString();
}

void TfrmComModuleSettings::SetStatusText(int Panel, const QString& Text)
{
    // Text for a panel that does not exist is silently dropped.
    if (TStatusPanel* panel = sbStatus->Panel(Panel)) panel->SetText(Text);
}

TNotifyEvent TfrmComModuleSettings::MakeCompletion(TCompletionMethod Method)
{
    QPointer<TfrmComModuleSettings> self(this);
    std::shared_ptr<QBuffer> stream = fMemStream;
    return TNotifyEvent([self, stream, Method](QObject* Sender) {
        // The pointer is tested before the flag, which covers a dialog that has closed but is not
        // yet deleted.
        if (!self || self->fClosed) return;
        // A synchronous answer hands errors to whoever started the transfer; a later one comes from
        // the event loop, where they must not arrive.
        if (self->fHostCallDepth > 0) (self->*Method)(Sender);
        else Guarded([&] { (self->*Method)(Sender); });
    });
}

int TfrmComModuleSettings::CallMemFunc(const THandleMemDataOptionFunc& Func, int Start, int Size, int Option,
                                       TCompletionMethod Method)
{
    // With no function set, the result is 0 and Method is not called.
    if (!Func) return 0;
    const TNotifyEvent done = Method ? MakeCompletion(Method) : TNotifyEvent();
    // The stream stays alive for this call even when the dialog goes inside it.
    std::shared_ptr<QBuffer> stream = fMemStream;
    QPointer<TfrmComModuleSettings> self(this);
    // This is a counter, not a flag, because a completion may start another transfer: the depth
    // goes from 1 to 2 and back to 1, and the outer call still counts as synchronous.
    ++fHostCallDepth;
    // The guard holds a QPointer instead of this, since the dialog may be deleted during the host
    // call.
    const auto depth = qScopeGuard([self] {
        if (self) --self->fHostCallDepth;
    });
    return Func(stream.get(), Start, Size, Option, done);
}

// --- the exported routines ---

namespace uComModuleSettings_impl {

// The pointer clears itself when the dialog is deleted, so the exported routines then see nullptr.
QPointer<TfrmComModuleSettings> gDialog;
bool gDialogRunning = false;

} // namespace uComModuleSettings_impl

TfrmComModuleSettings* ComModuleSettingsDlg()
{
    return uComModuleSettings_impl::gDialog.data();
}

void ShowComModuleSettings(const TComModuleDlgParams& Params)
{
    using namespace uComModuleSettings_impl;
    // A dialog already running (its modal loop may be the caller) is left alone; one left behind by
    // an exception is freed.
    if (gDialogRunning) return;
    delete gDialog.data();
    gDialogRunning = true;
    // The flag is reset even when an exception leaves this function; otherwise no dialog could be
    // opened again.
    const auto running = qScopeGuard([] { gDialogRunning = false; });
    gDialog = new TfrmComModuleSettings(nullptr);
    gDialog->SetDefaultPosition(false);
    gDialog->AcceptParams(Params);
    // Host code called by AcceptParams may have deleted the dialog, so it is tested again.
    if (gDialog) gDialog->ShowModalDlg();
    delete gDialog.data();
}

void SetEthProgressEvent(TIntEvent& Event)
{
    QPointer<TfrmComModuleSettings> dlg = uComModuleSettings_impl::gDialog;
    if (!dlg) {
        Event = nullptr;
        return;
    }
    // The host may keep this handler longer than the dialog lives; calls after that do nothing.
    Event = [dlg](int Value) {
        if (dlg) dlg->EthDataProgressEvent(Value);
    };
}

void AcceptCancelObj(TSafeBoolObject* Obj)
{
    // Without a dialog the object is ignored. The dialog stores the bare pointer and drops it on
    // closing, so the object must stay valid until then.
    if (TfrmComModuleSettings* dlg = uComModuleSettings_impl::gDialog) dlg->AcceptCancelObj(Obj);
}
