/*
 * The inherited logic-output page under a name of its own.
 */
#include "uKV610LNb_VDFunctionPage.h"

namespace KV610Pattern {

TfrmVDFunctionPage::TfrmVDFunctionPage(QObject* AOwner) : TfrmLogicOutPage(AOwner)
{
    SetName(QStringLiteral("frmVDFunctionPage"));
}

} // namespace KV610Pattern
