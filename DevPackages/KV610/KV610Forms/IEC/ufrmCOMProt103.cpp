#include "ufrmCOMProt103.h"

#include "ExceptionGuard.h"
#include "KV610/KV610Forms/IEC/ufrmCOMProt103_DI_KL.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uLanguage.h"

#include <memory>

TfrmCOMProt103::TfrmCOMProt103(QObject* AOwner) : TfrmCOMSettingsFrame(AOwner)
{
    SetName(QStringLiteral("frmCOMProt103"));
    SetBounds(0, 0, 293, 337);
    grp103 = NewGroup(this, QStringLiteral("grp103"), QStringLiteral("Протокол 103"));
    grp103->SetAlign(alClient);
    btnWatch = new TButton(this);
    btnWatch->SetName(QStringLiteral("btnWatch"));
    btnWatch->SetParent(grp103);
    btnWatch->SetCaption(QStringLiteral("btnWatch"));
    btnWatch->SetOnClick(TNotifyEvent([this](QObject*) {
        Guarded([this] { ShowSelection(QStringLiteral("COM_103_Watch_DI"), QStringLiteral("COM_103_Watch_KL")); });
    }));
    btnQuery = new TButton(this);
    btnQuery->SetName(QStringLiteral("btnQuery"));
    btnQuery->SetParent(grp103);
    btnQuery->SetCaption(QStringLiteral("btnQuery"));
    btnQuery->SetOnClick(TNotifyEvent([this](QObject*) {
        Guarded([this] { ShowSelection(QStringLiteral("COM_103_Query_DI"), QStringLiteral("COM_103_Query_KL")); });
    }));
    if (DB_KV610_Connected() && DB_KV610Forms->Lang)
        DB_KV610Forms->Lang->LangLoadFormCaptions(QStringLiteral("DezUdivu"), Name(), this);
}

void TfrmCOMProt103::Init()
{
    const int width = grp103->Width() - 20;
    btnWatch->SetBounds(10, 30, width, 25);
    btnQuery->SetBounds(10, btnWatch->Top() + btnWatch->Height() + 20, width, 25);
}

void TfrmCOMProt103::ShowSelection(const QString& DIRegName, const QString& KLRegName)
{
    auto window = std::make_unique<TfrmCOMProt103_DI_KL>(this);
    frmCOMProt103_DI_KL = window.get();
    window->SetInfo(Info());
    window->dm->DBAutoFill->RegNameList()->Clear();
    window->dm->DBAutoFill->RegNameList()->Add(DIRegName);
    window->dm->DBAutoFill->RegNameList()->Add(KLRegName);
    if (Bound()) window->dm->DBAutoFill->FillRegs();
    window->CreateCntrl(DIRegName, KLRegName);
    window->ShowModal();
}
