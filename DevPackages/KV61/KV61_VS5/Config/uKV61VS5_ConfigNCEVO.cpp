#include "uKV61VS5_ConfigNCEVO.h"

namespace KV61VS5 {

TfrmConfigNCEVOVS5::TfrmConfigNCEVOVS5(QObject* AOwner) : TfrmConfigNCEVORK5(AOwner)
{
    SetName(QStringLiteral("frmConfigNCEVOVS5"));
}

} // namespace KV61VS5
