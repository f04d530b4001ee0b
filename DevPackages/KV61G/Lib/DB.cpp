/*
 * Runs the KV61RT database access under the KV61G caption rule and rewrites a copy of its last
 * query for display.
 */
#include "KV61G/Lib/DB.h"

namespace KV61G {

KV61RT::TKV61RT_CaptionRule KV61GCaptionRule()
{
    KV61RT::TKV61RT_CaptionRule rule;
    rule.LangRows = true;
    rule.NoConnectionText = QStringLiteral("No connection to KV61G global DB");
    return rule;
}

TKV61G_Lib_DB::TKV61G_Lib_DB(QObject* AOwner) : TKV61RT_Lib_DB(AOwner)
{
    // Must come before Create, which takes the language from this rule.
    SetCaptionRule(KV61GCaptionRule());
    // Usable without the creation step too: the rule's language is set now.
    KV61RT::TKV61RT_Lib_DB::Create();
}

QString TKV61G_Lib_DB::GetExportSqlStr() const
{
    QString text = fLastSqlText;
    const QString quoted = QLatin1Char('\'') + fLangIdent + QLatin1Char('\'');
    // Only the first match loses its quotes: with RU, "'RU', 'RU'" becomes "RU, 'RU'"; without a
    // match the text stays unchanged.
    const qsizetype at = text.indexOf(quoted);
    if (at >= 0) text.replace(at, quoted.size(), fLangIdent);
    return text;
}

} // namespace KV61G
