/*
 * Passes the caller's register list to the base page with channel -1.
 */
#include "uKV610LNb_ConfigAdition.h"

namespace KV610Pattern {

TfrmConfigAdition::TfrmConfigAdition(const QStringList& RegNames, QObject* AOwner) : TConfigFrame(RegNames, -1, AOwner)
{
    SetName(QStringLiteral("frmConfigAdition"));
}

} // namespace KV610Pattern
