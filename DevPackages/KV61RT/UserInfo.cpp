/*
 * Holds a list of names for one register cluster and looks up the user's values for them, next to
 * a list that owns user info items. InitAndFillValues gets the names as text or from storage, then
 * runs Init and FillValues in that order, because the second fills fDic from what the first has
 * split.
 */
#include "KV61RT/UserInfo.h"

#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Map.h"

#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/ClusterLib.h"
#include "KV61RT/Lib/RegInfo/Exceptions.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"

#include <QRegularExpression>

namespace KV61RT {

TKV61RT_UserInfoNames::TKV61RT_UserInfoNames(const QString& AClusterName) : fClusterName(AClusterName) {}

void TKV61RT_UserInfoNames::Init(TClusterLib* ClusterLib, const QString& ANameDirs)
{
    TCluster* c = ClusterLib ? ClusterLib->GetCluster(fClusterName) : nullptr;
    // Throws before any member changes, so a failed Init leaves the former cluster and names in
    // place.
    if (!c)
        throw TKV61RT_Exception(this, QStringLiteral("Failed to find cluster with name: ") + fClusterName);
    fCluster = c;
    fNameDirs = ANameDirs.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::SkipEmptyParts);
}

void TKV61RT_UserInfoNames::FillValues(const TKV61RTAddEvent& AddEvent)
{
    fDic.Clear();
    // Announces the total as a negative number, then counts up: three names give -3, 1, 2, 3.
    if (AddEvent) AddEvent(-int(fNameDirs.size()));
    for (int i = 0; i < fNameDirs.size(); ++i) {
        fDic.AddItem(fNameDirs[i]);
        if (AddEvent) AddEvent(i + 1);
    }
}

void TKV61RT_UserInfoNames::InitAndFillValues(TClusterLib* ClusterLib,
                                              const std::function<QString(const QString&)>& StorageText,
                                              const QString& StorageKey, const TKV61RTAddEvent& AddEvent,
                                              bool KeyIsText)
{
    const QString text = KeyIsText ? StorageKey : (StorageText ? StorageText(StorageKey) : QString());
    Init(ClusterLib, text);
    FillValues(AddEvent);
}

int TKV61RT_UserInfoNames::FindItem(const QString& Key, QString& Value, QString& Path) const
{
    return fDic.FindItem(Key, Value, Path);
}

bool TKV61RT_UserInfoNames::FindUserNameValue(const QString& Key, QString& Value) const
{
    // The user's text is in the register named after the key plus "_C". A blank one returns false,
    // though Value has then been overwritten.
    TRegWithData* reg = fCluster ? fCluster->GetRegWithData(Key + QStringLiteral("_C")) : nullptr;
    if (!reg) return false;
    Value = reg->ValueAsString().trimmed();
    return !Value.isEmpty();
}

TUserInfoItem* TUserInfoList::AddItem(int Key, int Size, void* Data)
{
    // The list owns the item; its address stays valid as the vector grows.
    fItems.push_back(std::make_unique<TUserInfoItem>(Key, Size, Data));
    return fItems.back().get();
}

void TKV61RT_UserInfoNames::InitAndFillValues(TKV61RT_Dev_Map* Map, const QString& StorageKey,
                                              const TKV61RTAddEvent& AddEvent, bool KeyIsText)
{
    if (!Map) throw TKV61RT_Exception(QStringLiteral("Failed to find cluster with name: ") + fClusterName);
    TKV61RT_Dev_DB* db = Map->DBDev();
    InitAndFillValues(
        Map->ClusterLib(),
        [db](const QString& Key) {
            // Without a database or an opened storage the text is empty, which gives no names
            // rather than an error.
            return db && db->OpenStorage() ? db->GetStorageStrValue(Key) : QString();
        },
        StorageKey, AddEvent, KeyIsText);
}

bool TUserInfoList::Contains(const TObject* Item) const
{
    // Compares addresses without dereferencing Item.
    for (const auto& item : fItems)
        if (item.get() == Item) return true;
    return false;
}

} // namespace KV61RT
