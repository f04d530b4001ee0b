/*
 * Sets the two BNN2 names once the base page is constructed.
 */
#include "uKV610W4_BNN2.h"

namespace KV610W4 {

TfrmBNN2::TfrmBNN2(QObject* AOwner) : KV610Pattern::TfrmBNN2(AOwner)
{
    SetNames({QStringLiteral("UST_ToAI_BNN2_Mode[0]"), QStringLiteral("UST_ToAI_BNN2_DI")});
}

} // namespace KV610W4
