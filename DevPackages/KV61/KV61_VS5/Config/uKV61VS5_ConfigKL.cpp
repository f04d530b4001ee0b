#include "uKV61VS5_ConfigKL.h"

namespace KV61VS5 {

TfrmConfigKLVS5::TfrmConfigKLVS5(QObject* AOwner) : TfrmConfigKLRK5(AOwner)
{
    SetName(QStringLiteral("frmConfigKLVS5"));
}

} // namespace KV61VS5
