#include "uKV61_E58_DevInfo.h"

#include "TMBTypeInfo.h"
#include "ufrmKV61_E58.h"

void TKV61_E58_ModBusMap::SetDataToValueFunc()
{
    ti->OnDataToValue = [this](TRegType RegType, const QString& TypeName, const TBytes& Data, bool& Done,
                               const QString& RegName) {
        return tiDataToValue(RegType, TypeName, Data, Done, RegName);
    };
}

TRegValue TKV61_E58_ModBusMap::tiDataToValue(TRegType RegType, const QString& TypeName, const TBytes& Data,
                                             bool& Done, const QString& RegName)
{
    return StrTypeDataToValue(RegType, TypeName, Data, Done, RegName);
}

TKV61_E58_DevInfo::TKV61_E58_DevInfo(bool IsEmul) : TKV61_E5P_DevInfo(IsEmul)
{
    cKV61Common_Info = KV61Common_InfoClass<TKV61_E58_Info>();
    cKV61_DevMain = KV61_DevMainClass<TfrmKV61_E58>();
}
