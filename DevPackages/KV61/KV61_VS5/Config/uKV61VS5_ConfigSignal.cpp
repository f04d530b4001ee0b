#include "uKV61VS5_ConfigSignal.h"

namespace KV61VS5 {

TfrmConfigSignalVS5::TfrmConfigSignalVS5(QObject* AOwner) : TfrmConfigSignalRK5(AOwner)
{
    SetName(QStringLiteral("frmConfigSignalVS5"));
}

} // namespace KV61VS5
