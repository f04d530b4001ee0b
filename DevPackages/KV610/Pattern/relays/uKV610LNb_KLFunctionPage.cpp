/*
 * Builds the controls of the selected item, after the base class has taken its DM.
 */
#include "uKV610LNb_KLFunctionPage.h"

namespace KV610Pattern {

TfrmKLFunctionPage::TfrmKLFunctionPage(QObject* AOwner) : TfrmFunctionPage(AOwner)
{
    SetName(QStringLiteral("frmKLFunctionPage"));
}

void TfrmKLFunctionPage::SetDM(Tdm* Value)
{
    TfrmPage::SetDM(Value);
    CreateCntrl(Value);
}

} // namespace KV610Pattern
