#include "uKV610LNb_VDFunctionPage.h"

#include "ExtCtrls.h"
#include "TMBRegs.h"
#include "uBasicLib.h"
#include "uDM.h"
#include "uMBLetters.h"

namespace KV610Pattern {

TfrmVDFunctionPage::TfrmVDFunctionPage(QObject* AOwner) : TfrmFunctionPage(AOwner)
{
    SetName(QStringLiteral("frmVDFunctionPage"));
}

void TfrmVDFunctionPage::SetDM(Tdm* Value)
{
    TfrmPage::SetDM(Value);
    CreateCntrl(Value);
}

void TfrmVDFunctionPage::SaveChange()
{
    if (!DM()) return;
    TMBRegs* regs = DM()->DBLetter->Regs();
    for (int i = 0; i < regs->Count(); ++i)
        TBasicLib::WriteBinRegToDev(pnlMain, regs->GetItem(i)->Name(), {}, 0);
    KVUpdate();
}

} // namespace KV610Pattern
