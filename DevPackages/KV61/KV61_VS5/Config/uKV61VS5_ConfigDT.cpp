#include "uKV61VS5_ConfigDT.h"

namespace KV61VS5 {

TfrmConfigDTVS5::TfrmConfigDTVS5(QObject* AOwner) : TfrmConfigDTRK5(AOwner)
{
    SetName(QStringLiteral("frmConfigDTVS5"));
}

} // namespace KV61VS5
