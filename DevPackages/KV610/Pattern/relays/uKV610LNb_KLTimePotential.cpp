/*
 * Describes a relay whose output outlasts its signal by a drop-out time, in a static spec passed
 * to the base.
 */
#include "uKV610LNb_KLTimePotential.h"

#include "StdCtrls.h"

namespace KV610Pattern {

const TTimeDiagramSpec& TfrmKLTimePotential::DiagramSpec()
{
    // The fills 40 to 80 and 80 to 95 join into one band, split where the signal ends so that each
    // part has its own arrow.
    static const TTimeDiagramSpec spec{
        4,
        false,
        7,
        {5, 40, 80, 95},
        {{QStringLiteral("lblSignal"), {{5, 80}}, {{5, 80, 1}}},
         {QStringLiteral("lblTimeSplit"), {{5, 40}}, {{5, 40, 2}}},
         {QStringLiteral("lblKLImpuls"), {{40, 80}, {80, 95}}, {{40, 80, 3}, {80, 95, 4}}},
         {QStringLiteral("lblKLVirtual"), {{40, 80}, {80, 95}}, {{40, 80, 5}, {80, 95, 6}}}}};
    return spec;
}

TfrmKLTimePotential::TfrmKLTimePotential(QObject* AOwner)
    : TKLTimeDiagram(AOwner, DiagramSpec(), 401, 241, QStringLiteral("Работа реле"),
                     QStringLiteral("Состояние виртуального выходного реле"))
{
    SetName(QStringLiteral("frmKLTimePotential"));
    SetTag(1);
}

} // namespace KV610Pattern
