#pragma once

#include <QHash>
#include <QString>

// A bit name with the optional path of the user name that replaces it.
struct TCustomBitNameRec
{
    QString BitName;
    QString UserNamePath; // may be empty

    // "name;path": the text before the first ";" is the name, the rest the path.
    void Convert(const QString& s);
};

// Keys (compared exactly) mapped to bit names, filled from items "key=name[;path]".
class TConvertBitNameDic
{
public:
    // Splits s at the first "=" (no "=": all of s is the key, the name empty) and adds the pair unless the
    // key is already present: the first item of a key wins. The result carries no information.
    int AddItem(const QString& s);
    // 0 when the key is absent (both outputs empty); else value := the bit name and 2 with the path when
    // the item has one, 1 with an empty path when not.
    int FindItem(const QString& key, QString& value, QString& path) const;

    int Count() const { return int(fItems.size()); }
    bool ContainsKey(const QString& key) const { return fItems.contains(key); }
    void Clear() { fItems.clear(); }

private:
    QHash<QString, TCustomBitNameRec> fItems;
};
