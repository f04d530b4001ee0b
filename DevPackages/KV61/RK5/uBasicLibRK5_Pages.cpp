// The questions a page of the package asks: unsaved changes before it is left, factory settings, and a
// refresh after the relay's settings changed. Their texts are the model's.

#include "uBasicLibRK5.h"

#include "Exception.h"
#include "Forms.h"
#include "MessageBoxService.h"
#include "uJumpAllow.h"

#include <memory>

namespace {

QString PageExceptionText(const char* Name)
{
    return TBasicLibRK5::LangText(QStringLiteral("Except_msg"), QStringLiteral("exmsg"), QString::fromLatin1(Name));
}

// Leave (true), save then leave, or stay (false); BeforeSave runs only when the user saves.
bool AskAndSave(IKVFrame* Frame, const QString& AMessage, const std::function<void()>& BeforeSave)
{
    if (!Frame || !Frame->IsChange()) return true;
    switch (TBasicLibRK5::ShowSaveChangeForm(AMessage, nullptr)) {
    case jWithOutSave:
        return true;
    case jWithSave:
        if (BeforeSave) BeforeSave();
        Frame->SaveChange();
        return true;
    case jCancel:
        return false;
    }
    throw Exception(PageExceptionText("eKVChangeConfirm"));
}

bool AskYesNo(const char* Element, const char* Body, const char* Header)
{
    const QString form = QStringLiteral("ProgSys_msg"), element = QString::fromLatin1(Element);
    return MessageBox(TBasicLibRK5::LangText(form, element, QString::fromLatin1(Body)),
                      TBasicLibRK5::LangText(form, element, QString::fromLatin1(Header)),
                      MB_YESNO | MB_ICONWARNING) == IDYES;
}

} // namespace

bool TBasicLibRK5::KVChangeConfirm(IKVFrame* KVFrame, const QString& AMessage)
{
    return AskAndSave(KVFrame, AMessage, {});
}

bool TBasicLibRK5::KVChangeConfirm(QObject* Control, const QString& AMessage)
{
    return AskAndSave(Control ? qobject_cast<IKVFrame*>(Control) : nullptr, AMessage, {});
}

bool TBasicLibRK5::KVChangeConfirmWithNeedRead(QObject* Control, const QString& AMessage, bool NeedRead)
{
    return AskAndSave(Control ? qobject_cast<IKVFrame*>(Control) : nullptr, AMessage, [Control, NeedRead] {
        if (auto* aware = qobject_cast<INeedReadAware*>(Control)) aware->SetNeedRead(NeedRead);
    });
}

TAllowJump TBasicLibRK5::ShowSaveChangeForm(const QString& AMessage, QObject* AOwner)
{
    QObject* owner =
        AOwner ? AOwner : (Application() ? static_cast<QObject*>(Application()->MainForm()) : nullptr);
    int result = mrNone;
    {
        std::unique_ptr<TfrmJumpAllow> form(new TfrmJumpAllow(owner));
        form->SetMessageText(AMessage);
        result = form->ShowModal();
    }
    switch (result) {
    case mrOk:
        return jWithSave;
    case mrCancel:
        return jCancel;
    case mrIgnore:
        return jWithOutSave;
    default:
        throw Exception(PageExceptionText("eShowSaveChangeForm"));
    }
}

bool TBasicLibRK5::ConfirmDefaultUstWriteToDev()
{
    return AskYesNo("applmsgbox", "strBodymsgbox", "strHeadermsgbox");
}

bool TBasicLibRK5::ShowConfirmUpdateDevUstForm()
{
    return AskYesNo("progmsg", "strBodymsg", "strHeadermsg");
}
