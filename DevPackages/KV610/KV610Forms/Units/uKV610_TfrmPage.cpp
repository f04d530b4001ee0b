#include "KV610/KV610Forms/Units/uKV610_TfrmPage.h"

#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/uKV610_frmDiagram.h"
#include "TVclUtils.h"
#include "uLanguage.h"

TKV610_RootInfo* TKV610_TfrmPage::Info() const
{
    return fInfo;
}

void TKV610_TfrmPage::SetInfo(TKV610_RootInfo* Value)
{
    fInfo = Value;
    if (!Value) return;
    if (TKV610_RootInfo::DB_KV610_Connected() && DB_KV610Forms->Lang)
        DB_KV610Forms->Lang->LangLoadFormClassCaptions(Value->DevIdentName(), this);
    // Every nested diagram, however deep; the walk visits all of them.
    TVclUtils::EnumNestedControlsWithFunc(this, [Value](TControl* Control) {
        if (auto* diagram = qobject_cast<TKV610_frmDiagram*>(Control)) diagram->Init(Value);
        return false;
    });
}
