#include "uKV61RT_Password.h"

#include "Exception.h"
#include "uKVLib.h"

#include <QCoreApplication>

namespace KV61RT {

TKV61RTPasswordEvent::TKV61RTPasswordEvent(bool AFlag, TKV61RT_Password* APassword)
    : QEvent(cType), fFlag(AFlag ? 1 : 0), fPassword(APassword)
{}

TKV61RT_Password* TKV61RTPasswordEvent::Password() const
{
    return qobject_cast<TKV61RT_Password*>(fPassword.data());
}

TKV61RT_Password::TKV61RT_Password(QObject* AParent) : QObject(AParent)
{
    if (KVLib) {
        fPassword = KVLib->GetStorageStrValue(QStringLiteral("KV61RT\\PasswordPlaceholder"));
        fError = KVLib->LangStrFunc(QStringLiteral("PasswordForm"), QStringLiteral("IncorrectPassword"));
    }
}

void TKV61RT_Password::Init(const QString& APassword, QWidget* AOwner)
{
    SetAccess(false);
    fPassword = APassword;
    FOwner = AOwner;
    OnAfterPasswordChange = [this] { AfterPasswordChange(); };
}

void TKV61RT_Password::SetAccess(bool Value)
{
    if (Value == fAccess) return;
    fAccess = Value;
    TPasswordRoot::SetAccess(Value);
}

void TKV61RT_Password::AfterPasswordChange()
{
    if (FOwner) QCoreApplication::postEvent(FOwner, new TKV61RTPasswordEvent(fAccess, this));
}

bool TKV61RT_Password::EnterPassword()
{
    if (fPassword.isEmpty()) return false;
    if (fPassword.size() != 5) throw Exception(QStringLiteral("Read password error"));
    TfrmPassword form;
    form.SetPassword(fPassword);
    form.PasEnterErrorString = fError;
    return form.ShowModal() == mrOk;
}

bool TKV61RT_Password::CheckAccess()
{
    if (!fAccess) SetAccess(EnterPassword());
    fIsFirst = false;
    ExecAfterProc(fAccess);
    return fAccess;
}

void TKV61RT_Password::CheckAccessWithProc(const std::function<void(bool)>& Proc)
{
    fProcAfterUpdate = Proc;
    CheckAccess();
}

void TKV61RT_Password::ShowEnterPasswordForm()
{
    SetAccess(EnterPassword());
}

void TKV61RT_Password::ExecAfterProc(bool Value)
{
    if (!fProcAfterUpdate) return;
    const auto proc = std::move(fProcAfterUpdate);
    fProcAfterUpdate = nullptr;
    proc(Value);
}

} // namespace KV61RT
