/*
 * Describes a relay that gives one pulse, shorter than its signal, in a static spec passed to the
 * base.
 */
#include "uKV610LNb_KLTimeImpuls.h"

#include "StdCtrls.h"

namespace KV610Pattern {

const TTimeDiagramSpec& TfrmKLTimeImpuls::DiagramSpec()
{
    // The output drops at 60 although the signal lasts to 95. Both output lines show entry 3, so
    // one text serves the two.
    static const TTimeDiagramSpec spec{4,
                                       false,
                                       4,
                                       {5, 40, 60, 95},
                                       {{QStringLiteral("lblSignal"), {{5, 95}}, {{5, 95, 1}}},
                                        {QStringLiteral("lblTimeSplit"), {{5, 40}}, {{5, 40, 2}}},
                                        {QStringLiteral("lblKLImpuls"), {{40, 60}}, {{40, 60, 3}}},
                                        {QStringLiteral("lblKLVirtual"), {{40, 60}}, {{40, 60, 3}}}}};
    return spec;
}

TfrmKLTimeImpuls::TfrmKLTimeImpuls(QObject* AOwner)
    : TKLTimeDiagram(AOwner, DiagramSpec(), 401, 217, QStringLiteral("Работа реле в импульсном режиме"),
                     QStringLiteral("Состояние виртуального выхода реле в импульсном режиме"))
{
    SetName(QStringLiteral("frmTimeImpuls"));
    SetTag(0);
    // Four blank texts match the spec's EntryCount of 4 until real ones are set.
    CaptionAr = QStringList(4, QString());
}

} // namespace KV610Pattern
