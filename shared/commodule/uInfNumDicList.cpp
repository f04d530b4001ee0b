/*
 * Keeps the chosen numbers of each name in sorted arrays, beside two lookups: name to ID and
 * number to name. Adding fills the arrays and, for a number still unnamed, the reverse lookup.
 * Removing a number goes through that reverse lookup, while enumeration joins the arrays with the
 * IDs.
 */
#include "uInfNumDicList.h"

#include <algorithm>

TInfKeyValueList::TInfKeyValueList() = default;

void TInfKeyValueList::AddKeyValue(const QString& Key, std::uint16_t Value)
{
    TInfValueArray& values = fItems[Key];
    // The first element not below Value is both the duplicate test and the insertion point: adding
    // 5 to {3, 7} stops at 7 and inserts before it.
    const auto it = std::lower_bound(values.begin(), values.end(), Value);
    if (it == values.end() || *it != Value)
        values.insert(it, Value);
}

void TInfKeyValueList::RemoveValue(const QString& Key, std::uint16_t Value)
{
    if (Value == 0) {
        fItems[Key].clear();
        return;
    }
    const auto found = fItems.find(Key);
    if (found == fItems.end())
        return;
    TInfValueArray& values = found.value();
    const auto it = std::lower_bound(values.begin(), values.end(), Value);
    if (it != values.end() && *it == Value)
        values.erase(it);
}

const TInfValueArray* TInfKeyValueList::Values(const QString& Key) const
{
    const auto it = fItems.constFind(Key);
    return it == fItems.constEnd() ? nullptr : &it.value();
}

TInfNumDicList::TInfNumDicList()
{
    BackList.reserve(40);
}

void TInfNumDicList::AddID(const QString& Key, std::uint16_t ID)
{
    if (!IDList.contains(Key))
        IDList.insert(Key, ID);
}

void TInfNumDicList::AddInfNum(const QString& Key, std::uint16_t InfNum)
{
    KeyList.AddKeyValue(Key, InfNum);
    if (!BackList.contains(InfNum))
        BackList.insert(InfNum, Key);
}

void TInfNumDicList::UpdateInfNumArray(const QString& Key, std::uint16_t InfNum)
{
    KeyList.AddKeyValue(Key, InfNum);
}

void TInfNumDicList::RemoveInfNum(std::uint16_t InfNum)
{
    // Only the array of the number's first name is touched; a number that came in through
    // UpdateInfNumArray alone has no entry here and stays.
    const auto it = BackList.constFind(InfNum);
    if (it != BackList.constEnd())
        KeyList.RemoveValue(it.value(), InfNum);
}

void TInfNumDicList::RemoveKey(const QString& Key)
{
    KeyList.RemoveKey(Key);
}

void TInfNumDicList::EnumKeyList(const TInfNumIDProc& Proc) const
{
    if (!Proc)
        return;
    for (auto it = KeyList.Items().constBegin(); it != KeyList.Items().constEnd(); ++it) {
        const auto id = IDList.constFind(it.key());
        if (id == IDList.constEnd())
            continue;
        for (const std::uint16_t number : it.value())
            Proc(id.value(), number);
    }
}
