/*
 * Points the inherited KV61RT map at the KV61G databases by overriding the hooks that name the two
 * files, hold the shared global object and choose the caption rule.
 */
#include "KV61G/Dev/Map.h"

#include "KV61G/Lib/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "uKVLib.h"

namespace KV61G {

TKV61G_Dev_Map::TKV61G_Dev_Map(QObject* AOwner) : TKV61RT_Dev_Map(AOwner) {}

QString TKV61G_Dev_Map::GlobalDBFileName() const
{
    return TKVLib::GetDBFileName(QStringLiteral("NVL_N4"), QStringLiteral("InfoCreate"),
                                 QStringLiteral("Global_DB_Path"));
}

QString TKV61G_Dev_Map::DevDBFileName(int) const
{
    // The id argument plays no part: DevCode() alone selects the model's file.
    return TKVLib::GetDBFileName(DevCode(), QStringLiteral("-"), QStringLiteral("DevMapPath"));
}

std::weak_ptr<KV61RT::TKV61RT_Dev_DB_Global>& TKV61G_Dev_Map::SharedGlobalDB() const
{
    // Not the KV61RT maps' object: that one reads captions by column.
    static std::weak_ptr<KV61RT::TKV61RT_Dev_DB_Global> db;
    return db;
}

KV61RT::TKV61RT_CaptionRule TKV61G_Dev_Map::DBCaptionRule() const
{
    return KV61GCaptionRule();
}

} // namespace KV61G
