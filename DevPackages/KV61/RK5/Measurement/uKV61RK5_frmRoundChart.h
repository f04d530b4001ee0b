#pragma once

// The phasor dial of the KV61-RK5 vector diagram: the family's dial, its left axis ending in "-90" and
// its errors in the model's words.

#include "KV61/KV61Forms/uKV61_frmRoundChart.h"

class TfrmRoundChartRK5 : public KV61::TfrmRoundChart
{
    Q_OBJECT
public:
    explicit TfrmRoundChartRK5(QObject* AOwner = nullptr);
    // The model's rules: the family's with the RK5 labels and error texts.
    static TRoundChartRules RK5Rules();
    // An error text of the model's language table ("Except_msg", "exmsg", Code); Default without it.
    static QString ExceptText(const QString& Code, const QString& Default);
};
