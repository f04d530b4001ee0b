/*
 * A page of one register; building, saving and confirming are left to the base.
 */
#include "uKV610LNb_ConfigDuty.h"

namespace KV610Pattern {

TfrmConfigDuty::TfrmConfigDuty(QObject* AOwner)
    : TConfigFrame({
                         QStringLiteral("UST_NextMenuInput")},
                   -1, AOwner)
{
    SetName(QStringLiteral("frmConfigDuty"));
}

} // namespace KV610Pattern
