#pragma once

// The KV61-E58 characteristic chart: the KV61-E5P dialog under the E58 class name, on the E58 equation
// classes.

#include "uKV61_E5P_ChartView.h"

class TfrmKV61_E58_ChartView : public TfrmKV61_E5P_ChartView
{
    Q_OBJECT
public:
    TfrmKV61_E58_ChartView(QObject* AOwner, const QString& Section, int ChartID, double IMTZ, double TMTZ,
                           double IBef, const QString& ACaption, const QString& ALang,
                           TdmKV61_E5P_Config* AConfig);
};

namespace KV61_E58 {

// Shows the KV61-E58 chart dialog modally and frees it afterwards (also when it fails).
void ShowChartViewDialog(const QString& Section, int ChartID, double IMTZ, double TMTZ, double IBef,
                         const QString& ACaption, const QString& ALang, TdmKV61_E5P_Config* AConfig);

} // namespace KV61_E58
