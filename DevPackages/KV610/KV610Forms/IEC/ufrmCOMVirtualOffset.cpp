#include "ufrmCOMVirtualOffset.h"

#include "ExceptionGuard.h"
#include "KV610/KV610Forms/IEC/udmCOMInit.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "StdCtrls.h"
#include "TKVSpinEdit.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uLanguage.h"
#include "uMBLetters.h"

namespace {

constexpr int cHexDigits = 4;

} // namespace

TfrmCOMVirtualOffset::TfrmCOMVirtualOffset(QObject* AOwner) : TfrmCOMSettingsFrame(AOwner)
{
    SetName(QStringLiteral("frmCOMVirtualOffset"));
    SetBounds(0, 0, 293, 337);
    grpVirtualOffset = NewGroup(this, QStringLiteral("grpVirtualOffset"), QString());
    grpVirtualOffset->SetAlign(alClient);
    if (DB_KV610_Connected() && DB_KV610Forms->Lang)
        DB_KV610Forms->Lang->LangLoadFormCaptions(QStringLiteral("DezUdivu"), Name(), this);
}

void TfrmCOMVirtualOffset::Init()
{
    if (!Bound()) return;
    const QStringList names = TdmCOMInit::Get_Virtual_Offset_RegNames();
    LoadNames(names);
    const TControlArray controls = TBasicLib::AddKVControls(
        grpVirtualOffset, names, dm->DBAutoFill, dm->DBLetter,
        TNotifyEvent([this](QObject*) { Guarded([this] { Notify(); }); }), true, 0, 10, 100, 10);
    for (TControl* control : controls)
        if (auto* spin = qobject_cast<TKVSpinEdit*>(control)) {
            spin->SetValueType(vtHex);
            spin->SetMaxLength(cHexDigits);
        }
}
