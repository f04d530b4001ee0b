#pragma once

// The access object of a KV61RT device: the engineer types the relay's five-digit password once and
// settings may be changed until access is taken back. It keeps settings from being changed by accident;
// it is no security boundary (the password travels in the clear on the line).

#include "uKVPassword.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace KV61RT {

class TKV61RT_Password;

// Posted to the owner window on every change of the access flag.
class TKV61RTPasswordEvent : public QEvent
{
public:
    static constexpr QEvent::Type cType = QEvent::Type(1036);
    TKV61RTPasswordEvent(bool AFlag, TKV61RT_Password* APassword);
    int Flag() const { return fFlag; }
    TKV61RT_Password* Password() const;

private:
    int fFlag;
    QPointer<QObject> fPassword;
};

class TKV61RT_Password : public QObject, public TPasswordRoot
{
    Q_OBJECT
public:
    // The stored placeholder is never accepted: it has four digits, the relay's password five.
    explicit TKV61RT_Password(QObject* AParent = nullptr);

    void Init(const QString& APassword, QWidget* AOwner);
    bool GetAccess() override { return fAccess; }
    void SetAccess(bool Value) override;
    bool EnterPassword() override;

    bool CheckAccess();
    void CheckAccessWithProc(const std::function<void(bool)>& Proc);
    void ShowEnterPasswordForm();
    void ExecAfterProc(bool Value);
    bool IsFirst() const { return fIsFirst; }

private:
    void AfterPasswordChange();

    QPointer<QWidget> FOwner;
    bool fIsFirst = true;
    bool fAccess = false;
    QString fPassword;
    QString fError;
    std::function<void(bool)> fProcAfterUpdate;
};

} // namespace KV61RT
