#include "KV610/KV610Forms/Units/uKV610_frmDiagram.h"

#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "uLanguage.h"

TKV610_frmDiagram::TKV610_frmDiagram(QObject* AOwner) : TfrmDiagram(AOwner)
{
    // The frame keeps its own font, whatever the page around it uses.
    SetParentFont(false);
}

void TKV610_frmDiagram::Init(TKV610_RootInfo* Info)
{
    if (Info && TKV610_RootInfo::DB_KV610_Connected() && DB_KV610Forms->Lang)
        DB_KV610Forms->Lang->LangLoadFormClassCaptions(Info->DevIdentName(), this);
}
