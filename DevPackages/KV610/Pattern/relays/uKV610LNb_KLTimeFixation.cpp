/*
 * Describes a relay held on after its signal, in a static spec passed to the base, and adds the
 * reset label itself.
 */
#include "uKV610LNb_KLTimeFixation.h"

#include "StdCtrls.h"

namespace KV610Pattern {

const TTimeDiagramSpec& TfrmKLTimeFixation::DiagramSpec()
{
    // There are five lines, so a height of 241 gives 241 div 5 = 48. The reset at 35 comes while
    // the signal lasts and leaves the output on; the one at 85 ends it.
    static const TTimeDiagramSpec spec{5,
                                       false,
                                       5,
                                       {5, 20, 35, 60, 85},
                                       {{QStringLiteral("lblSignal"), {{5, 60}}, {{5, 60, 1}}},
                                        {QStringLiteral("lblTimeSplit"), {{5, 20}}, {{5, 20, 2}}},
                                        {QStringLiteral("lblKLImpuls"), {{20, 85}}, {{20, 85, 3}}},
                                        {QStringLiteral("lblKLVirtual"), {{20, 85}}, {{20, 85, 4}}},
                                        {QStringLiteral("lblReset"), {{35, 40}, {85, 90}}, {}}}};
    return spec;
}

TfrmKLTimeFixation::TfrmKLTimeFixation(QObject* AOwner)
    : TKLTimeDiagram(AOwner, DiagramSpec(), 401, 241, QStringLiteral("Работа реле в режиме с фиксацией"),
                     QStringLiteral("Состояние виртуального выходного реле"))
{
    SetName(QStringLiteral("frmKLTimeFixation"));
    SetTag(2);
    // The name repeats the Label of the spec's last line, since controls are placed by name.
    lblReset = NewLabel(QStringLiteral("lblReset"),
                        QStringLiteral("Появление сигнала сброса по факту квитир. или по дискр. входу"));
}

} // namespace KV610Pattern
