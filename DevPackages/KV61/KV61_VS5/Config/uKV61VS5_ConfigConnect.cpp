#include "uKV61VS5_ConfigConnect.h"

namespace KV61VS5 {

TfrmConfigConnectVS5::TfrmConfigConnectVS5(QObject* AOwner) : TfrmConfigConnectRK5(AOwner)
{
    SetName(QStringLiteral("frmConfigConnectVS5"));
}

const TConfigPageRow& TfrmConfigConnectVS5::Row() const
{
    static const TConfigPageRow row{{QStringLiteral("DevAdres"), QStringLiteral("DevSpeed"),
                                     QStringLiteral("DevInterface"), QStringLiteral("WriteByNetwork")},
                                    TConfigLayout::SingleColumn, 150};
    return row;
}

} // namespace KV61VS5
