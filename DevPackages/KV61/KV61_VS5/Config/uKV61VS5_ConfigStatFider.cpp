#include "uKV61VS5_ConfigStatFider.h"

namespace KV61VS5 {

TfrmConfigStatFiderVS5::TfrmConfigStatFiderVS5(QObject* AOwner) : TfrmConfigStatFiderRK5(AOwner)
{
    SetName(QStringLiteral("frmConfigStatFiderVS5"));
}

} // namespace KV61VS5
