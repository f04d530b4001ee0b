#include "uKV610LNb_KLTimeImpuls.h"

#include "StdCtrls.h"

namespace KV610Pattern {

const TTimeDiagramSpec& TfrmKLTimeImpuls::DiagramSpec()
{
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

TfrmKLTimeImpuls::TfrmKLTimeImpuls(QObject* AOwner) : TTimeDiagramFrame(AOwner, DiagramSpec(), 401, 217)
{
    SetName(QStringLiteral("frmTimeImpuls"));
    SetTag(0);
    CaptionAr = QStringList(4, QString());
    lblSignal = NewLabel(QStringLiteral("lblSignal"), QStringLiteral("Вынуждающий сигнал"));
    lblTimeSplit = NewLabel(QStringLiteral("lblTimeSplit"),
                            QStringLiteral("Отсечка времени срабатывания (задержка на сраб. реле)"));
    lblKLImpuls = NewLabel(QStringLiteral("lblKLImpuls"), QStringLiteral("Работа реле в импульсном режиме"));
    lblKLVirtual = NewLabel(QStringLiteral("lblKLVirtual"),
                            QStringLiteral("Состояние виртуального выхода реле в импульсном режиме"));
}

} // namespace KV610Pattern
