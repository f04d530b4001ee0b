#include "uKVPassword.h"

#include "Exception.h"
#include "ExtCtrls.h"
#include "ModbusErrors.h"
#include "StdCtrls.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uFrmPage.h"
#include "uKVLib.h"
#include "uLanguage.h"

#include <QKeyEvent>
#include <QMetaObject>
#include <QLineEdit>
#include <QRegularExpressionValidator>

bool TPasswordRoot::CheckAccess()
{
    if (GetAccess()) return true;
    const bool entered = EnterPassword();
    SetAccess(entered);
    return entered;
}

// ---------------------------------------------------------------------------------------------------

TfrmPassword::TfrmPassword(QObject* AOwner) : TForm(AOwner)
{
    SetCaption(QStringLiteral("Пароль"));
    SetClientWidth(205);
    SetClientHeight(105);
    SetPosition(poOwnerFormCenter);
    SetKeyPreview(true);

    gbxPassword = new TGroupBox(this);
    gbxPassword->SetName(QStringLiteral("gbxPassword"));
    gbxPassword->SetParent(this);
    gbxPassword->SetCaption(QStringLiteral("Введите пароль:"));
    gbxPassword->SetBounds(8, 4, 189, 52);

    edtPassword = new TEdit(this);
    edtPassword->SetName(QStringLiteral("edtPassword"));
    edtPassword->SetParent(gbxPassword);
    edtPassword->SetBounds(40, 20, 109, 21);
    edtPassword->SetAlignment(taCenter);
    edtPassword->SetPasswordChar(QStringLiteral("*"));
    edtPassword->SetMaxLength(4);
    edtPassword->SetText(QString());
    edtPassword->LineEdit()->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*")), edtPassword->LineEdit()));

    lblStatus = new TLabel(this);
    lblStatus->SetName(QStringLiteral("lblStatus"));
    lblStatus->SetParent(this);
    lblStatus->SetCaption(QString());
    lblStatus->SetAlignment(taCenter);
    lblStatus->SetBounds(8, 58, 189, 13);
    lblStatus->Font()->SetColor(clRed);

    pnlBtn = new TPanel(this);
    pnlBtn->SetName(QStringLiteral("pnlBtn"));
    pnlBtn->SetParent(this);
    pnlBtn->SetBevelOuter(bvNone);
    pnlBtn->SetCaption(QString());
    pnlBtn->SetHeight(32);
    pnlBtn->SetAlign(alBottom);

    btnOk = new TButton(this);
    btnOk->SetName(QStringLiteral("btnOk"));
    btnOk->SetParent(pnlBtn);
    btnOk->SetCaption(QStringLiteral("Да"));
    btnOk->SetDefault(true);
    btnOk->SetBounds(24, 4, 75, 25);
    btnOk->SetOnClick(TNotifyEvent(std::function<void(QObject*)>([this](QObject*) { OkClick(); })));

    btnCancel = new TButton(this);
    btnCancel->SetName(QStringLiteral("btnCancel"));
    btnCancel->SetParent(pnlBtn);
    btnCancel->SetCaption(QStringLiteral("Отмена"));
    btnCancel->SetModalResult(mrCancel);
    btnCancel->SetBounds(106, 4, 75, 25);

    if (KVLib && KVLib->Lang()) KVLib->Lang()->LangLoadFormClassCaptions(QStringLiteral("KVGlobal"), this);
}

void TfrmPassword::SetPassword(const QString& Value)
{
    fPassword = Value;
    edtPassword->SetMaxLength(int(Value.size()));
}

bool TfrmPassword::CheckPassword()
{
    const bool ok = !fPassword.isEmpty() && edtPassword->Text() == fPassword;
    if (fResult) *fResult = ok;
    return ok;
}

void TfrmPassword::OkClick()
{
    if (CheckPassword()) {
        SetModalResult(mrOk);
        return;
    }
    lblStatus->SetCaption(PasEnterErrorString);
    edtPassword->SetText(QString());
}

void TfrmPassword::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        SetModalResult(mrCancel);
        event->accept();
        return;
    }
    TForm::keyPressEvent(event);
}

void TfrmPassword::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (!fUpdateCalled) {
        fUpdateCalled = true;
        if (UpdateEvent.Assigned()) UpdateEvent(this);
    }
}

// ---------------------------------------------------------------------------------------------------

TKVPassword::TKVPassword(QObject* AOwner) : TComponent(AOwner), fDM(new Tdm(this))
{
    fDM->DBLetter->OnReadAllRegs = [this](TMBLetter* Sender) { ReadDone(Sender); };
}

TKVPassword::~TKVPassword()
{
    if (fSensitiveEntered) RemoveSensitiveRead(fSensitive);
}

void TKVPassword::Init(const QString& PassRegName, TMBClient* MBClient, TMBTypeInfo* MBTypeInfo,
                       TFDConnection* DBCon)
{
    fDM->Init(MBClient, MBTypeInfo, DBCon);
    fDM->DBAutoFill->RegNameList()->Clear();
    fDM->DBAutoFill->RegNameList()->Add(PassRegName);
    fDM->DBAutoFill->FillRegs();

    // The monitor masks what this register carries.
    if (fSensitiveEntered) RemoveSensitiveRead(fSensitive);
    fSensitiveEntered = false;
    if (TMBReg* reg = fDM->DBLetter->Regs()->GetItemByName(PassRegName)) {
        fSensitive = {MBClient ? MBClient->Adres() : std::uint8_t(0), reg->MBFuncRead(), reg->Adress(),
                      reg->CountInByte()};
        AddSensitiveRead(fSensitive);
        fSensitiveEntered = true;
    }
}

void TKVPassword::UpdatePassword(const std::function<void()>& AfterUpdate)
{
    // A request while a read or the step after it is pending takes that one's place instead of starting
    // again: a new read would clear the password the pending step is about to ask for, and that step
    // would then refuse without showing anything.
    if (fStepQueued || fDM->DBLetter->RunActive()) {
        fAfterUpdate = AfterUpdate;
        return;
    }
    fPassword.clear();
    fAfterUpdate = AfterUpdate;
    fDM->DBLetter->ClearWaitQueue();
    fDM->DBLetter->ReadAllRegs();
}

void TKVPassword::ReadDone(TMBLetter* Sender)
{
    // A run with a failed or missing reply leaves the register's old bytes: no password from them.
    if (!Sender || !Sender->RunAllNormal()) {
        fAfterUpdate = nullptr;
        return;
    }
    std::unique_ptr<TMBRegList> regs = fDM->DBLetter->Regs()->RegList();
    if (!regs || regs->isEmpty()) return;
    TMBReg* reg = regs->first();
    const std::int32_t value = reg->DataToValue().Int;
    fPassword = value < 0 ? QStringLiteral("-%1").arg(-qint64(value), 4, 10, QLatin1Char('0'))
                          : QStringLiteral("%1").arg(value, 4, 10, QLatin1Char('0'));
    // The step runs from the event loop, not inside the reply's handling: it may open modal windows
    // (the password, a transfer's progress) whose own requests need the line's replies, which the
    // connection does not deliver while it is still handing this one out. It runs the latest request.
    fStepQueued = true;
    QMetaObject::invokeMethod(this, [this] { RunStep(); }, Qt::QueuedConnection);
}

void TKVPassword::RunStep()
{
    // The step stays pending while it runs: a request made while its dialog is open (a tab restored
    // and a tab clicked) waits for it instead of reading again and opening a second dialog over the
    // first, which nobody would answer.
    const QPointer<TKVPassword> self(this);
    const std::function<void()> after = std::move(fAfterUpdate);
    fAfterUpdate = nullptr;
    try {
        if (after) after();
        if (self && OnPasswordUpdate.Assigned()) OnPasswordUpdate(this);
    } catch (const Exception& e) {
        ReportModbusError(e.Message());
    }
    if (!self) return;
    fStepQueued = false;
    if (fAfterUpdate) {
        fStepQueued = true;
        QMetaObject::invokeMethod(this, [this] { RunStep(); }, Qt::QueuedConnection);
    }
}

bool TKVPassword::EnterPassword()
{
    if (fPassword.isEmpty()) return false;
    if (fPassword.size() != 4) throw Exception(QStringLiteral("Read password error"));
    TfrmPassword form(this);
    form.SetPassword(fPassword);
    form.PasEnterErrorString =
        KVLib ? KVLib->LangStrFunc(QStringLiteral("PasswordForm"), QStringLiteral("IncorrectPassword"))
              : QString();
    form.UpdateEvent = GetUpdateEvent();
    return form.ShowModal() == mrOk;
}

bool TKVPassword::CheckAccess()
{
    if (!fAccess) SetAccess(EnterPassword());
    return fAccess;
}

void TKVPassword::SetAccess(bool Value)
{
    if (Value == fAccess) return;
    fAccess = Value;
    SetAccessAllPages(Value);
    if (OnPasswordChange.Assigned()) OnPasswordChange(this);
}

void TKVPassword::AddPage(TfrmPage* Page)
{
    if (!Page) throw Exception(QStringLiteral("Page is not assigned"));
    if (PageIndex(Page) < 0) fPages.append(QPointer<TfrmPage>(Page));
}

int TKVPassword::PageIndex(TfrmPage* Page) const
{
    for (int i = 0; i < fPages.size(); ++i)
        if (Page && fPages[i] == Page) return i;
    return -1;
}

void TKVPassword::SetAccessAllPages(bool Value)
{
    // Pages destroyed since they were registered are passed over.
    for (const QPointer<TfrmPage>& p : fPages)
        if (p) TBasicLib::SetAccessToAllCntrl(p.data(), Value);
}

void TKVPassword::ShowEnterPasswordForm()
{
    UpdatePassword([this] {
        if (!fAccess) SetAccess(EnterPassword());
    });
}

bool TKVPassword::EnterAndCheckPassword(const std::function<void(TKVPassword*)>& AfterEnterProc)
{
    const bool result = fAccess;
    UpdatePassword([this, AfterEnterProc] {
        fIsFirst = false;
        if (!fAccess) SetAccess(EnterPassword());
        if (AfterEnterProc) AfterEnterProc(this);
    });
    return result;
}

void TKVPassword::FirstPassEnter(TfrmPage* Page)
{
    if (PageIndex(Page) < 0) return;
    if (fIsFirst) {
        fIsFirst = false;
        ShowEnterPasswordForm();
    } else if (!Page->Access()) {
        ShowEnterPasswordForm();
    }
}
