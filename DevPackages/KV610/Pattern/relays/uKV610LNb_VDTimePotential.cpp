/*
 * Builds the time diagram of an LED without latching: the signal row and the LED row cover the
 * same span, 30 to 90, so the light ends with the signal and no reset row is needed.
 */
#include "uKV610LNb_VDTimePotential.h"

#include "StdCtrls.h"

namespace KV610Pattern {

const TTimeDiagramSpec& TfrmVDTimePotential::DiagramSpec()
{
    static const TTimeDiagramSpec spec{
        3,
        true,
        -1,
        {30, 90},
        {{QStringLiteral("lblSignal"), {{30, 90}}, {}}, {QStringLiteral("lblKLImpuls"), {{30, 90}}, {}}}};
    return spec;
}

TfrmVDTimePotential::TfrmVDTimePotential(QObject* AOwner) : TTimeDiagramFrame(AOwner, DiagramSpec(), 401, 241)
{
    SetName(QStringLiteral("frmVDTimePotential"));
    SetTag(0);
    lblSignal = NewLabel(QStringLiteral("lblSignal"), QStringLiteral("Вынуждающий сигнал"));
    lblKLImpuls = NewLabel(QStringLiteral("lblKLImpuls"), QStringLiteral("Работа светодиода"));
}

} // namespace KV610Pattern
