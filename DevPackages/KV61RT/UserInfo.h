#pragma once

// User-given names of bits and items: definition lines "key=bit name[;user-name path]" and the cluster
// that holds the user's texts.

#include "TObject.h"
#include "uBitNameDic.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace KV61RT {

class TCluster;
class TClusterLib;
class TMap;
class TKV61RT_Dev_Map;

using TKV61RTAddEvent = std::function<void(int Value)>;

class TKV61RT_UserInfoNames : public TObject
{
public:
    explicit TKV61RT_UserInfoNames(const QString& AClusterName);

    // Raises "Failed to find cluster with name: <name>" when the library has no such cluster.
    void Init(TClusterLib* ClusterLib, const QString& ANameDirs);
    void FillValues(const TKV61RTAddEvent& AddEvent = {});
    // The definitions are StorageKey itself (KeyIsText) or the stored value of that key in the map's
    // device database (the map gives it through StorageText).
    void InitAndFillValues(TClusterLib* ClusterLib, const std::function<QString(const QString&)>& StorageText,
                           const QString& StorageKey, const TKV61RTAddEvent& AddEvent, bool KeyIsText);
    // The same on a device map: the stored value comes from its device database.
    void InitAndFillValues(TKV61RT_Dev_Map* Map, const QString& StorageKey, const TKV61RTAddEvent& AddEvent,
                           bool KeyIsText);
    int FindItem(const QString& Key, QString& Value, QString& Path) const;
    bool FindUserNameValue(const QString& Key, QString& Value) const;
    void Clear() { fDic.Clear(); }
    int Count() const { return fDic.Count(); }
    int AddValues(const QString&, bool) { return -1; }
    bool FindValue(const QString&, QString&) const { return false; }

private:
    QStringList fNameDirs;
    QPointer<TCluster> fCluster;
    QString fClusterName;
    TConvertBitNameDic fDic;
    bool fUseKeyOnly = false;
};

class TUserInfoItem : public TObject
{
public:
    TUserInfoItem(int AKey, int ASize, void* AData) : Key(AKey), Size(ASize), Data(AData) {}
    int Key;
    int Size;
    void* Data; // not owned
};

class TUserInfoList
{
public:
    TUserInfoItem* AddItem(int Key, int Size, void* Data);
    int Count() const { return int(fItems.size()); }
    TUserInfoItem* Items(int Index) const { return fItems.at(size_t(Index)).get(); }
    void Clear() { fItems.clear(); }
    bool Contains(const TObject* Item) const;

private:
    std::vector<std::unique_ptr<TUserInfoItem>> fItems;
};

} // namespace KV61RT
