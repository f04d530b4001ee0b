#include "KV61RT/Dev/DB.h"

#include "KV61RT/Lib/RegInfo/RegTypes.h"
#include "TFDConnection.h"

namespace KV61RT {

TKV61RT_Dev_DB::TKV61RT_Dev_DB(QObject* AOwner) : TKV61RT_Lib_DB(AOwner)
{
    connect(fCon, &TFDConnection::AfterConnect, this, &TKV61RT_Dev_DB::conAfterConnect);
    fDevName.Init(cErrorText, cErrorText, cErrorText);
}

void TKV61RT_Dev_DB::InitDB(const QString& Path)
{
    TKV61RT_Lib_DB::InitDB(Path);
}

void TKV61RT_Dev_DB::Init()
{
    const auto value = [this](const QString& Key) {
        return StorageKeyExists(Key) ? GetStorageStrValue(Key) : cErrorText;
    };
    fDevName.Init(value(QStringLiteral("Dev\\BasicInfo\\Ident")),
                  value(QStringLiteral("Dev\\BasicInfo\\Name")),
                  value(QStringLiteral("Dev\\BasicInfo\\Alias")));
}

} // namespace KV61RT
