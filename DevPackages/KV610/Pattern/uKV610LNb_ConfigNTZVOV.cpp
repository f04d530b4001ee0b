/*
 * Hands the base page two entries, one bit of a mode register and one whole register.
 */
#include "uKV610LNb_ConfigNTZVOV.h"

namespace KV610Pattern {

TfrmConfigNTZVOV::TfrmConfigNTZVOV(QObject* AOwner)
    : TConfigFrame({
                         QStringLiteral("UST_NCV_Mode[0]"),
                         QStringLiteral("UST_NCV_Tsr")},
                   -1, AOwner)
{
    SetName(QStringLiteral("frmConfigNTZVOV"));
}

} // namespace KV610Pattern
