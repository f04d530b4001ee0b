/*
 * Forms the common base of settings frames that edit a device's registers through bound controls.
 * SetInfo comes first, as it connects the frame's data module to the device and the database;
 * LoadNames then fills the register list, and KVUpdate or KVUpdateThen reads it. The controls made
 * here share that module's letter and register list, and each completed read returns through
 * GroupRead to ReadDone. Two helpers stand beside this: one reloads the communication board, the
 * other adds a bar with save and close buttons to a form.
 */
#include "uCOMSettingsFrame.h"

#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "KV610/KV610Forms/IEC/uComComands.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "TKVSpinEdit.h"
#include "TMBClient.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKVControlsLib.h"
#include "uMBLetters.h"

#include <utility>

TfrmCOMSettingsFrame::TfrmCOMSettingsFrame(QObject* AOwner) : TFrame(AOwner), dm(new Tdm(this))
{
    dm->SetName(QStringLiteral("dm"));
    dm->DBAutoFill->SetChanelID(-1);
    dm->DBAutoFill->SetChanelIDMask(QStringLiteral("%d"));
    dm->DBLetter->OnReadAllRegs = [this](TMBLetter*) { Guarded([this] { GroupRead(); }); };
}

TfrmCOMSettingsFrame::~TfrmCOMSettingsFrame()
{
    // The data module is created with the frame as owner and may outlive this destructor's body,
    // so the callback is removed to keep it from reaching a frame that is partly destroyed.
    dm->DBLetter->OnReadAllRegs = nullptr;
}

bool TfrmCOMSettingsFrame::Bound() const
{
    return fInfo && DB_KV610_Connected();
}

void TfrmCOMSettingsFrame::SetInfo(TKV610_RootInfo* Value)
{
    // Stored even when the database is not connected. Passing null leaves the frame unbound, and
    // reading and loading names then do nothing.
    fInfo = Value;
    if (!Bound()) return;
    dm->Init(fInfo->Client, DB_KV610Forms->ti, DB_KV610Forms->DBCon);
}

void TfrmCOMSettingsFrame::KVUpdate()
{
    // With an empty register list no read starts, so ReadDone is not called either.
    if (Bound() && dm->DBLetter->Regs()->Count() > 0) dm->DBLetter->ReadAllRegs();
}

// After runs in either case: at once when there is nothing to read, otherwise when the read
// completes. There is one slot for it, so a further call made before the read ends replaces the
// waiting action.
void TfrmCOMSettingsFrame::KVUpdateThen(const std::function<void()>& After)
{
    if (!Bound() || dm->DBLetter->Regs()->Count() == 0) {
        After();
        return;
    }
    // Stored before the read starts, so it is in place however soon the reply comes.
    fAfterRead = After;
    dm->DBLetter->ReadAllRegs();
}

void TfrmCOMSettingsFrame::GroupRead()
{
    fWasRead = true;
    ReadDone();
    // The slot is emptied before the call. The action therefore runs once, and may itself call
    // KVUpdateThen without its new action being wiped.
    if (const std::function<void()> after = std::exchange(fAfterRead, nullptr)) after();
}

bool TfrmCOMSettingsFrame::IsChanged()
{
    return TKVControlsLib::ChekValToSave(this);
}

void TfrmCOMSettingsFrame::SaveChange()
{
    TKVControlsLib::WriteToDevAllKVControls(this);
}

void TfrmCOMSettingsFrame::Notify()
{
    if (OnChange.Assigned()) OnChange(this);
}

void TfrmCOMSettingsFrame::LoadNames(const QStringList& Names)
{
    if (!Bound()) return;
    // The new names replace the old list, and the registers are filled once after all names are
    // in.
    dm->ClearAll();
    for (const QString& name : Names)
        dm->DBAutoFill->RegNameList()->Add(name);
    dm->DBAutoFill->FillRegs();
}

// A control's Tag is its index in Names: with three names, Tag 2 takes the last, while Tag 3 or -1
// is skipped, as is a control that cannot be bound. Deep passes the walk to ChildProcControl;
// otherwise only direct children are visited.
void TfrmCOMSettingsFrame::BindByTag(TWinControl* Parent, const QStringList& Names, bool Deep)
{
    const auto bind = [&Names](TControl* Control) {
        auto* target = qobject_cast<IMBAutoFill*>(Control);
        const qsizetype index = Control->Tag();
        if (target && index >= 0 && index < Names.size()) target->SetRegNames(Names[index]);
    };
    if (Deep) {
        TKVControlsLib::ChildProcControl(Parent, bind);
        return;
    }
    for (int i = 0; i < Parent->ControlCount(); ++i)
        bind(Parent->Controls(i));
}

TGroupBox* TfrmCOMSettingsFrame::NewGroup(TWinControl* Parent, const QString& Name, const QString& Caption)
{
    auto* group = new TGroupBox(this);
    group->SetName(Name);
    group->SetParent(Parent);
    group->SetCaption(Caption);
    return group;
}

TKVComboBox* TfrmCOMSettingsFrame::NewCombo(TWinControl* Parent, const QString& Name, int Tag, int Left,
                                            int Top, int Width)
{
    auto* box = new TKVComboBox(this);
    box->SetName(Name);
    box->SetParent(Parent);
    box->SetTag(Tag);
    box->SetStyle(csDropDownList);
    box->SetBounds(Left, Top, Width, box->Height());
    box->SetMBLetterAutoFill(dm->DBLetter);
    box->SetMBRegsAutoFill(dm->DBAutoFill);
    box->SetShowRegCaption(true);
    // Attached last, so none of the setup above can reach CntrlChange through it. NewSpin keeps
    // the same order.
    box->SetOnChange(TNotifyEvent([this](QObject*) { Guarded([this] { CntrlChange(); }); }));
    return box;
}

TKVSpinEdit* TfrmCOMSettingsFrame::NewSpin(TWinControl* Parent, const QString& Name, int Tag, int Left,
                                           int Top, int Width, bool ShowCaption)
{
    auto* spin = new TKVSpinEdit(this);
    spin->SetName(Name);
    spin->SetParent(Parent);
    spin->SetTag(Tag);
    spin->SetBounds(Left, Top, Width, spin->Height());
    spin->SetCheckMinValue(true);
    spin->SetCheckMaxValue(true);
    spin->SetMBLetterAutoFill(dm->DBLetter);
    spin->SetMBRegsAutoFill(dm->DBAutoFill);
    spin->SetShowRegCaption(ShowCaption);
    spin->SetOnChange(TNotifyEvent([this](QObject*) { Guarded([this] { CntrlChange(); }); }));
    return spin;
}

// Address 0 skips the reload and runs After at once. Otherwise After waits for the reload and is
// dropped if Owner has been destroyed by then; with no Info it does not run.
void TfrmCOMSettingsFrame::ReloadBoard(TKV610_RootInfo* Info, QObject* Owner,
                                       const std::function<void()>& After)
{
    if (!Info) return;
    if (Info->Client->Adres() == 0) {
        After();
        return;
    }
    QPointer<QObject> owner(Owner);
    TComComands::Reload(Info->Client, Owner, [owner, After] {
        if (owner) Guarded(After);
    });
}

TSaveCloseBar AddSaveCloseBar(TForm* Form, int SaveLeft, const std::function<void()>& OnSave)
{
    auto* pnl = new TPanel(Form);
    pnl->SetName(QStringLiteral("pnlBtn"));
    pnl->SetParent(Form);
    pnl->SetAlign(alBottom);
    pnl->SetHeight(41);
    pnl->SetBevelOuter(bvNone);
    pnl->SetCaption(QString());
    auto* save = new TButton(Form);
    save->SetName(QStringLiteral("btnSave"));
    save->SetParent(pnl);
    save->SetCaption(QStringLiteral("Сохранить"));
    save->SetBounds(SaveLeft, 8, 90, 25);
    // Save starts disabled, and the caller enables it through the returned buttons.
    save->SetEnabled(false);
    save->SetOnClick(TNotifyEvent([OnSave](QObject*) { Guarded([&] { OnSave(); }); }));
    auto* close = new TButton(Form);
    close->SetName(QStringLiteral("btnClose"));
    close->SetParent(pnl);
    close->SetCaption(QStringLiteral("Закрыть"));
    // The offset is the save button's width of 90 plus a gap of 6: with SaveLeft 10, save spans 10
    // to 100 and close starts at 106.
    close->SetBounds(SaveLeft + 96, 8, 90, 25);
    close->SetOnClick(TNotifyEvent([Form](QObject*) { Form->Close(); }));
    return {pnl, save, close};
}
