#include "uKV61VS5_ConfigDI.h"

namespace KV61VS5 {

TfrmConfigDIVS5::TfrmConfigDIVS5(QObject* AOwner) : TfrmConfigDIRK5(AOwner)
{
    SetName(QStringLiteral("frmConfigDIVS5"));
}

} // namespace KV61VS5
