#include "KV61/KV61Forms/Units/uKV61_DevInfoTexts.h"

#include "DynArrays.h"
#include "SysUtils.h"
#include "TParseUtils.h"
#include "uKVLib.h"
#include "uKVPaths.h"

#include <QDateTime>

namespace KV61 {

QString VersionAsNumber(const QString& Version)
{
    double number = 0;
    if (TryStrToFloat(Version, number) ||
        TryStrToFloat(QString(Version).replace(QLatin1Char('.'), QLatin1Char(',')), number))
        return FloatToStr(number);
    return Version;
}

QString ReplaceDevInfoTokens(const QString& AText, const QString& LogTypeName, const TDevTokenAnswer& Answer)
{
    const auto value = [&](int Token) -> QString {
        switch (TDevInfoTokenKind(Token)) {
        case dtkLogType:
            return LogTypeName;
        case dtkDateTime:
            return QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        case dtkLang:
            return KVLib ? KVLib->LangIdent() : QString();
        case dtkSoft:
            return KVLib ? KVLib->ProductVersion() : QString();
        default:
            return Answer ? Answer(TDevInfoTokenKind(Token)) : QString();
        }
    };
    const TStringDynArray tokens(cDevInfoTokens.begin(), cDevInfoTokens.end());
    return TParseUtils::ReplaceTokens(AText, tokens, [&](const QString& Text, int Token, int) {
        // The first question asks for a length beyond the token: there is none.
        return Text.isEmpty() ? value(Token) : QString();
    });
}

QString DevInfoFileName(const QString& Prefix, const QString& DevName, const QString& Serial,
                        const QString& Feeder, const QString& Station, const QString& Ext)
{
    const auto safe = [](const QString& Part) { return TKVPaths::SafeFileNamePart(Part); };
    return TKVPaths::DataDir() + safe(Prefix) + safe(DevName) + QLatin1Char('_') + safe(Serial) +
           QLatin1Char('_') + safe(Feeder) + QLatin1Char('_') + safe(Station) + QLatin1Char('.') + safe(Ext);
}

} // namespace KV61
