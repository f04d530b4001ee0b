/*
 * Builds the time diagram of a latching LED from one shared spec. The second reset pulse, at 90,
 * ends the light; the first, at 45, falls inside the signal's 30 to 60 span and leaves the LED row
 * unbroken up to 90.
 */
#include "uKV610LNb_VDTimeFixation.h"

#include "StdCtrls.h"

namespace KV610Pattern {

const TTimeDiagramSpec& TfrmVDTimeFixation::DiagramSpec()
{
    static const TTimeDiagramSpec spec{3,
                                       true,
                                       -1,
                                       {30, 45, 60, 90},
                                       {{QStringLiteral("lblSignal"), {{30, 60}}, {}},
                                        {QStringLiteral("lblKLImpuls"), {{30, 90}}, {}},
                                        {QStringLiteral("lblReset"), {{45, 50}, {90, 95}}, {}}}};
    return spec;
}

TfrmVDTimeFixation::TfrmVDTimeFixation(QObject* AOwner) : TTimeDiagramFrame(AOwner, DiagramSpec(), 401, 241)
{
    SetName(QStringLiteral("frmVDTimeFixation"));
    SetTag(1);
    // The object names repeat the row names of the spec, so the two lists must change together.
    lblSignal = NewLabel(QStringLiteral("lblSignal"), QStringLiteral("Вынуждающий сигнал"));
    lblKLImpuls = NewLabel(QStringLiteral("lblKLImpuls"), QStringLiteral("Работа светодиода"));
    lblReset = NewLabel(QStringLiteral("lblReset"), QStringLiteral("Появление сигнала сброса"));
}

} // namespace KV610Pattern
