#include "uKV61_E58_ChartView.h"

#include "uKV61_E58_CharExpr.h"

TfrmKV61_E58_ChartView::TfrmKV61_E58_ChartView(QObject* AOwner, const QString& Section, int ChartID,
                                               double IMTZ, double TMTZ, double IBef, const QString& ACaption,
                                               const QString& ALang, TdmKV61_E5P_Config* AConfig)
    : TfrmKV61_E5P_ChartView(AOwner, QStringLiteral("frmKV61_E58_ChartView"), Section, ChartID, IMTZ, TMTZ,
                             IBef, ACaption,
                             std::make_unique<TKV61_E58_CharExpr>(AConfig, QStringLiteral("Char"), ALang))
{}

namespace KV61_E58 {

void ShowChartViewDialog(const QString& Section, int ChartID, double IMTZ, double TMTZ, double IBef,
                         const QString& ACaption, const QString& ALang, TdmKV61_E5P_Config* AConfig)
{
    const auto dialog = std::make_unique<TfrmKV61_E58_ChartView>(nullptr, Section, ChartID, IMTZ, TMTZ, IBef,
                                                                 ACaption, ALang, AConfig);
    dialog->ShowModal();
}

} // namespace KV61_E58
