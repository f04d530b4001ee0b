/*
 * Builds the page's controls when a data module is set and writes the item's registers to the
 * device on saving.
 */
#include "uKV610LNb_LogicOutPage.h"

#include "ExtCtrls.h"
#include "TMBRegs.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uMBLetters.h"

namespace KV610Pattern {

TfrmLogicOutPage::TfrmLogicOutPage(QObject* AOwner) : TfrmFunctionPage(AOwner)
{
    SetName(QStringLiteral("frmLogicOutPage"));
}

void TfrmLogicOutPage::SetDM(Tdm* Value)
{
    TfrmPage::SetDM(Value);
    CreateCntrl(Value);
}

// Does nothing without a data module. The update runs once, after the last register is written.
void TfrmLogicOutPage::SaveChange()
{
    if (!DM()) return;
    TMBRegs* regs = DM()->DBLetter->Regs();
    for (int i = 0; i < regs->Count(); ++i)
        TBasicLib::WriteBinRegToDev(pnlMain, regs->GetItem(i)->Name(), {}, 0);
    KVUpdate();
}

} // namespace KV610Pattern
