#include "uKV61VS5_ConfigKvit.h"

namespace KV61VS5 {

TfrmConfigKvitVS5::TfrmConfigKvitVS5(QObject* AOwner) : TfrmConfigKvitRK5(AOwner)
{
    SetName(QStringLiteral("frmConfigKvitVS5"));
}

} // namespace KV61VS5
