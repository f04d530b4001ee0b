/*
 * Answers "Section\Key" lookups by searching the query list that LoadFromStr fills, with a second
 * lookup in "@Const" for a RegNames value.
 */
#include "uConfigStorage.h"

#include "QueryList.h"

TConfigStorage::TConfigStorage() : FQList(std::make_unique<TQueryGroupList>()) {}

TConfigStorage::~TConfigStorage() = default;

void TConfigStorage::LoadFromStr(const QString& s)
{
    FQList->ImportFromStrWithTabs(s, false);
}

QString TConfigStorage::GetValue(const QString& Path) const
{
    const QStringList parts = Path.split(u'\\');
    if (parts.size() != 2) return {};
    const QString value = ValueAt(parts[0], parts[1]);
    // With RegNames holding "A", the result is what "@Const\A" holds, or empty when that entry is
    // absent, rather than "A".
    if (value.isEmpty() || parts[1] != QLatin1String("RegNames")) return value;
    return ValueAt(QStringLiteral("@Const"), value);
}

QString TConfigStorage::ValueAt(const QString& Section, const QString& Key) const
{
    // A lookup never creates what it does not find.
    const TStrings* items = FQList->FindItemsByPath(Section + u'\\' + Key, u'\\', false);
    return items && items->Count() > 0 ? items->Get(0) : QString();
}
