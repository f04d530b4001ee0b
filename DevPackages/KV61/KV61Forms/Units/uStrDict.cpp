/*
 * Converts lines of the form name=value into lookup tables and back, and translates texts through
 * them. The loaders share one line splitter and differ only in the store call they hand it, which
 * decides what a repeated name does. Text given as a single string is first broken up by a
 * temporary line list and then takes the same path.
 */
#include "uStrDict.h"

#include "SysUtils.h"
#include "TStrings.h"
#include "uCtrlUtils.h"

namespace {

// Calls Proc(name, value) for every line split at its first "=".
template <typename Proc> void ForEachNameValue(const TStrings* AStrings, Proc&& proc)
{
    // A null list counts as having no lines, so a clearing loader still empties its table.
    if (!AStrings) return;
    for (int i = 0; i < AStrings->Count(); ++i) {
        const TSplitResult r = KV61::SplitStr(AStrings->Get(i), u'=');
        proc(r.s1, r.s2);
    }
}

} // namespace

void TStrStrDictionary::LoadFromStrings(const TStrings* AStrings)
{
    Clear();
    // Add raises on a repeated name, so the old content is gone by then and the lines before the
    // repeat stay loaded.
    ForEachNameValue(AStrings, [this](const QString& name, const QString& value) { Add(name, value); });
}

void TStrStrDictionary::LoadFromStr(const QString& S)
{
    TStringList lines;
    lines.SetText(S);
    // This call is virtual: in a derived class that overrides it, that class's rule for clearing
    // and repeats applies.
    LoadFromStrings(&lines);
}

void TStrStrDictionary::SaveToStrings(TStrings* AStrings) const
{
    if (!AStrings) return;
    AStrings->BeginUpdate();
    AStrings->Clear();
    for (auto it = Items().cbegin(); it != Items().cend(); ++it)
        AStrings->Add(it.key() + u'=' + it.value());
    AStrings->EndUpdate();
}

QString TStrStrDictionary::Trasform(const QString& Value, const QString& Default) const
{
    QString s;
    return TryGetValue(Value, s) ? s : Default;
}

void TStrStrReplaceDic::LoadFromStrings(const TStrings* AStrings)
{
    ForEachNameValue(AStrings,
                     [this](const QString& name, const QString& value) { AddOrSetValue(name, value); });
}

void TStrStrList::LoadFromStrings(const TStrings* AStrings, bool DoClear)
{
    if (DoClear) Clear();
    ForEachNameValue(AStrings,
                     [this](const QString& name, const QString& value) { AddConverion(name, value); });
}

void TStrStrList::LoadFromStr(const QString& S)
{
    TStringList lines;
    lines.SetText(S);
    LoadFromStrings(&lines, false);
}

QString TStrStrList::Trasform(const QString& Value, const QString& Default) const
{
    return GetConversion(Value, Default);
}

TStringTrasform::TStringTrasform()
    : FStrInt(std::make_unique<TStrIntDictionary>()), FIntStr(std::make_unique<TIntStrDictionary>())
{}

TStringTrasform::~TStringTrasform() = default;

void TStringTrasform::AddIntStr(int Int, const QString& Str)
{
    FIntStr->AddOrSetValue(Int, Str);
}

void TStringTrasform::AddStrInt(const QString& Str, int Int)
{
    FStrInt->AddOrSetValue(Str, Int);
}

QString TStringTrasform::Trasform(const QString& Value, const QString& Default) const
{
    int number = 0;
    // The text table is asked before the number parse. With "On" stored as 1 and 1 stored as
    // "Enabled", both "On" and "1" give "Enabled", "2" gives an empty string and "abc" gives
    // Default.
    if (!FStrInt->TryGetValue(Value, number) && !TryStrToInt(Value, number)) return Default;
    QString text;
    return FIntStr->TryGetValue(number, text) ? text : QString();
}
