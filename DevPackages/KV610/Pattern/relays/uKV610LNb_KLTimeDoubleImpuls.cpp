/*
 * Describes a relay that answers one signal with two pulses: a static spec holds the intervals,
 * and the constructor hands it to the base with the captions.
 */
#include "uKV610LNb_KLTimeDoubleImpuls.h"

#include "StdCtrls.h"

namespace KV610Pattern {

const TTimeDiagramSpec& TfrmKLTimeDoubleImpuls::DiagramSpec()
{
    // The signal ends at 77, inside the second pulse, which still runs to 85. The arrows use
    // entries 1 to 5 of the six.
    static const TTimeDiagramSpec spec{
        4,
        false,
        6,
        {5, 35, 50, 70, 77, 85, 95},
        {{QStringLiteral("lblSignal"), {{5, 77}}, {{5, 77, 1}}},
         {QStringLiteral("lblTimeSplit"), {{5, 35}}, {{5, 35, 2}}},
         {QStringLiteral("lblKLImpuls"), {{35, 50}, {70, 85}}, {{35, 50, 3}, {50, 70, 4}, {70, 85, 5}}},
         {QStringLiteral("lblKLVirtual"), {{35, 50}, {70, 85}}, {{35, 50, 3}, {50, 70, 4}, {70, 85, 5}}}}};
    return spec;
}

TfrmKLTimeDoubleImpuls::TfrmKLTimeDoubleImpuls(QObject* AOwner)
    : TKLTimeDiagram(AOwner, DiagramSpec(), 401, 241, QStringLiteral("Работа реле в импульсном режиме"),
                     QStringLiteral("Состояние виртуального выхода реле в импульсном режиме"))
{
    SetName(QStringLiteral("frmKLTimeDoubleImpuls"));
    SetTag(3);
}

} // namespace KV610Pattern
