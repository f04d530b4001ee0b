#pragma once

// String dictionaries loaded from lines of a name, "=" and a value: translation tables, message texts
// and register-name substitutions of the KV61 family. Keys are exact and kept in sorted order, so a
// dictionary written back to lines compares equal for equal content.

#include "Exception.h"
#include "uCommonObj.h"

#include <QMap>
#include <QString>
#include <memory>

class TStrings;

// A map whose Add refuses a key it already holds ("Duplicate key: <key>").
template <typename K, typename V> class TKV61Dictionary
{
public:
    virtual ~TKV61Dictionary() = default;

    void Add(const K& Key, const V& Value);
    void AddOrSetValue(const K& Key, const V& Value) { FItems.insert(Key, Value); }
    bool TryGetValue(const K& Key, V& Value) const;
    bool ContainsKey(const K& Key) const { return FItems.contains(Key); }
    void Remove(const K& Key) { FItems.remove(Key); }
    void Clear() { FItems.clear(); }
    int Count() const { return int(FItems.size()); }
    const QMap<K, V>& Items() const { return FItems; }

private:
    QMap<K, V> FItems;
};

class TStrIntDictionary : public TKV61Dictionary<QString, int>
{};

class TIntStrDictionary : public TKV61Dictionary<int, QString>
{};

class TStrStrDictionary : public TKV61Dictionary<QString, QString>
{
public:
    // Clears, then adds every line split at its first "="; a repeated name raises.
    virtual void LoadFromStrings(const TStrings* AStrings);
    void LoadFromStr(const QString& S);
    // One line name=value per entry, in key order; the list is cleared first.
    void SaveToStrings(TStrings* AStrings) const;
    QString Trasform(const QString& Value, const QString& Default) const;
};

// Later lines and later loads win; nothing is cleared.
class TStrStrReplaceDic : public TStrStrDictionary
{
public:
    void LoadFromStrings(const TStrings* AStrings) override;
};

// Source texts to conversion texts over the conversion list.
class TStrStrList : public TConvertStringList
{
public:
    TStrStrList() = default;
    void LoadFromStrings(const TStrings* AStrings, bool DoClear);
    // Adds the lines of S without clearing.
    void LoadFromStr(const QString& S);
    QString Trasform(const QString& Value, const QString& Default) const;
};

// Texts to numbers and numbers to texts: a text is turned into its number (by the text dictionary, or
// as a decimal number), and the number into its stored text.
class TStringTrasform
{
public:
    TStringTrasform();
    ~TStringTrasform();

    void AddIntStr(int Int, const QString& Str);
    void AddStrInt(const QString& Str, int Int);
    // Default when Value has no number; else the text stored for the number, "" when there is none.
    QString Trasform(const QString& Value, const QString& Default) const;

private:
    std::unique_ptr<TStrIntDictionary> FStrInt;
    std::unique_ptr<TIntStrDictionary> FIntStr;
};

template <typename K, typename V> void TKV61Dictionary<K, V>::Add(const K& Key, const V& Value)
{
    if (FItems.contains(Key)) throw Exception(QStringLiteral("Duplicate key: %1").arg(Key));
    FItems.insert(Key, Value);
}

template <typename K, typename V> bool TKV61Dictionary<K, V>::TryGetValue(const K& Key, V& Value) const
{
    const auto it = FItems.constFind(Key);
    if (it == FItems.cend()) return false;
    Value = *it;
    return true;
}
