/*
 * Adapts the family's dial by changing two of its rules, with errors looked up in the model's
 * language table.
 */
#include "uKV61RK5_frmRoundChart.h"

#include "uKV61RK5_ModBusMap.h"
#include "uLanguage.h"

TfrmRoundChartRK5::TfrmRoundChartRK5(QObject* AOwner) : KV61::TfrmRoundChart(AOwner, RK5Rules()) {}

TRoundChartRules TfrmRoundChartRK5::RK5Rules()
{
    TRoundChartRules r = FamilyRules();
    r.LeftMinLabel = QStringLiteral("-90");
    r.ErrorText = [](const QString& Code, const QString& Default) { return ExceptText(Code, Default); };
    return r;
}

QString TfrmRoundChartRK5::ExceptText(const QString& Code, const QString& Default)
{
    TLang* lang = KV61RK5_ModBusMap ? KV61RK5_ModBusMap->Lang : nullptr;
    if (!lang) return Default;
    const QString text = lang->LangReadStr(QStringLiteral("Except_msg"), QStringLiteral("exmsg"), Code);
    // An empty text and the word "Error" both count as no entry, so the caller's default is shown
    // instead.
    return text.isEmpty() || text == QStringLiteral("Error") ? Default : text;
}
