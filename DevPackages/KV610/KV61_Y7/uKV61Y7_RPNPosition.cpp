#include "uKV61Y7_RPNPosition.h"

namespace KV61Y7 {

TfrmRPNPosition::TfrmRPNPosition(QObject* AOwner) : TRegPanel(RegNames(), false, AOwner)
{
    SetName(QStringLiteral("frmRPNPosition"));
}

const QStringList& TfrmRPNPosition::RegNames()
{
    static const QStringList names{QStringLiteral("CONFIG_SensorLogic"), QStringLiteral("CONFIG_SensorLogicPosition"),
                                   QStringLiteral("CONFIG_RPNSteps"), QStringLiteral("CONFIG_SensorPhisic")};
    return names;
}

} // namespace KV61Y7
