#pragma once

// Register names of the KV61-RK5 device object.

#include <QStringList>

namespace KV61RK5 {

// The identity registers the scan list shows.
inline QStringList cUserInfoTotal()
{
    return {QStringLiteral("INFO_COD"), QStringLiteral("INFO_SN"), QStringLiteral("INFO_VERPO"),
            QStringLiteral("INFO_Station"), QStringLiteral("INFO_Fider")};
}

// The texts in the display character code.
inline QStringList cUserInfoArray()
{
    return {QStringLiteral("INFO_Station"), QStringLiteral("INFO_Fider")};
}

// What the device object's register group holds: the identity registers, the transformer ratios and the
// measurement mode.
inline QStringList cDevInfoRegs()
{
    return {QStringLiteral("INFO_COD"),    QStringLiteral("INFO_SN"),      QStringLiteral("INFO_VERPO"),
            QStringLiteral("CONFIG_KTT1"), QStringLiteral("CONFIG_KTT0"),  QStringLiteral("CONFIG_KTN1"),
            QStringLiteral("INFO_Station"), QStringLiteral("INFO_Fider"), QStringLiteral("Meas_Mode")};
}

} // namespace KV61RK5
