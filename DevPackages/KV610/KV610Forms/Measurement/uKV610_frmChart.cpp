/*
 * Adapts the KV61 vector chart to the KV610 family by replacing captions and binding it to the
 * device's client, register types and database.
 */
#include "KV610/KV610Forms/Measurement/uKV610_frmChart.h"

#include "AdvTreeView.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "uKVLib.h"
#include "uLanguage.h"

TKV610_frmChart::TKV610_frmChart(QObject* AOwner) : KV61::TKV61_frmChart(AOwner)
{
    SetName(QStringLiteral("KV610_frmChart"));
    SetTreeStartPropertes();
}

void TKV610_frmChart::SetTreeStartPropertes()
{
    // The family's column captions by their text numbers; without the forms database the built-in ones stay.
    if (!DB_KV610_Connected()) return;
    const int ids[] = {4054, 600};
    for (int i = 0; i < 2; ++i) {
        const QString text = DB_KV610Forms->getLangValue(ids[i]);
        // A text of "-" counts as no text, and the column keeps its caption.
        if (TAdvTreeViewColumn* column = tree->Column(i); column && text != QStringLiteral("-")) column->SetText(text);
    }
}

void TKV610_frmChart::InitKV610(TKV610_RootInfo* Info)
{
    // Info is used without a null check, so callers must pass an existing device.
    Init(Info->GetClient(), Info->GetMBTypeInfo(), Info->GetDevDBCon());
    if (KVLib && KVLib->Lang())
        KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KV610Forms"), QStringLiteral("frmChart"), this);
}
