#pragma once

// Group names mapped to the information numbers chosen in them, with each name's information ID and
// the name of each number.

#include <QHash>
#include <QMap>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// Ascending, without duplicates.
using TInfValueArray = std::vector<std::uint16_t>;
using TInfNumIDProc = std::function<void(std::uint16_t ID, std::uint16_t InfNum)>;

class TInfKeyValueList
{
public:
    TInfKeyValueList();

    // Inserts Value in order; a value present already is not added again.
    void AddKeyValue(const QString& Key, std::uint16_t Value);
    // Value 0: the key maps to an empty array (added when absent); otherwise Value leaves the key's array.
    void RemoveValue(const QString& Key, std::uint16_t Value);
    void RemoveKey(const QString& Key) { RemoveValue(Key, 0); }
    // nullptr when absent.
    const TInfValueArray* Values(const QString& Key) const;
    const QMap<QString, TInfValueArray>& Items() const { return fItems; }

private:
    QMap<QString, TInfValueArray> fItems;
};

class TInfNumDicList
{
public:
    TInfNumDicList();

    QHash<QString, std::uint16_t> IDList;
    TInfKeyValueList KeyList;
    QHash<std::uint16_t, QString> BackList;

    // A name keeps its first ID.
    void AddID(const QString& Key, std::uint16_t ID);
    // Also names the number when it has no name yet.
    void AddInfNum(const QString& Key, std::uint16_t InfNum);
    void UpdateInfNumArray(const QString& Key, std::uint16_t InfNum);
    // The number leaves the array of its name; it keeps the name.
    void RemoveInfNum(std::uint16_t InfNum);
    void RemoveKey(const QString& Key);
    // Proc(ID, number) for every name with an ID, numbers ascending.
    void EnumKeyList(const TInfNumIDProc& Proc) const;
};
