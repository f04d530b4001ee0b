#pragma once

// The configuration of a KV61 family page or package, held as tab-indented text: sections, keys one
// level deeper and values below the keys. A "RegNames" value names an entry of the section "@Const".

#include <QString>
#include <memory>

class TQueryGroupList;

class TConfigStorage
{
public:
    TConfigStorage();
    ~TConfigStorage();

    // Imports the tab-indented text, adding to what is held.
    void LoadFromStr(const QString& s);
    // "Section\Key": the key's value; "" for any other path or an absent key.
    QString GetValue(const QString& Path) const;
    TQueryGroupList* QueryList() const { return FQList.get(); }

private:
    QString ValueAt(const QString& Section, const QString& Key) const;

    std::unique_ptr<TQueryGroupList> FQList;
};
