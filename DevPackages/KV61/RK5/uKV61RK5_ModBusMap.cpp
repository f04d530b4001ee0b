#include "uKV61RK5_ModBusMap.h"

#include "uKV61_LibRK5.h"

#include "Exception.h"
#include "QueryList.h"
#include "SysUtils.h"
#include "TFDConnection.h"
#include "TMBTypeInfo.h"
#include "uKVDevInfo.h"
#include "uKVLibRoutines.h"
#include "uLanguage.h"
#include "uLibObjects.h"

TKV61RK5_ModBusMap* KV61RK5_ModBusMap = nullptr;

namespace {

bool IsDisplayText(const QString& RegName)
{
    return RegName == u"INFO_Station" || RegName == u"INFO_Fider";
}

} // namespace

TKV61RK5_ModBusMap_Base::TKV61RK5_ModBusMap_Base(QObject* AOwner) : TKV61_ModBusMap(AOwner) {}

TKV61RK5_ModBusMap_Base::~TKV61RK5_ModBusMap_Base()
{
    ti->OnDataToValue = nullptr;
}

void TKV61RK5_ModBusMap_Base::Init_KV61RK5(const QString&, int Inc_DevID)
{
    DBCon->Close();
    if (fDevID == 0) fDevID = GetDeviceID();
    OpenModelDatabase(fDevID + Inc_DevID);
}

void TKV61RK5_ModBusMap_Base::LoadRegExpArray(const QString& EnableKey, const QString& StorageKey,
                                              const QString& ParentKey, const QString& ChildKey,
                                              TRegExTaskArray& AResult) const
{
    AResult.clear();
    if (!DBConnected() || GetStorageIntValue(EnableKey) == 0) return;
    const QString text = GetStorageStrValue(StorageKey);
    if (text.isEmpty()) return;
    TQueryList list;
    list.ImportFromStrWithTabs(text, true);
    ImportRegExpArray(&list, AResult, ParentKey, ChildKey);
}

void TKV61RK5_ModBusMap_Base::SetDataToValueFunc()
{
    ti->OnDataToValue = [this](TRegType RegType, const QString& TypeName, const TBytes& Data, bool& Done,
                               const QString& RegName) {
        return tiDataToValue(RegType, TypeName, Data, Done, RegName);
    };
}

TRegValue TKV61RK5_ModBusMap_Base::tiDataToValue(TRegType RegType, const QString& TypeName,
                                                 const TBytes& Data, bool& Done, const QString& RegName)
{
    if (RegType == rtList && TypeName == u"fPODI")
        return Std_DataToValue(RegType, TypeName, Data, Done, RegName);
    if (RegName == u"INFO_COD") {
        Done = true;
        return TKVLibRoutines::DevCode(Data);
    }
    if (RegType == rtStr && IsDisplayText(RegName)) {
        static const TByteStrDictionary none;
        TRegValue v;
        v.Int = 0;
        v.Srt = Trim(KV61_LibRK5 ? KV61_LibRK5->DecodeArray(Data, int(Data.size()))
                                 : DecodeSymbols(Data, int(Data.size()), none));
        Done = true;
        return v;
    }
    return {};
}

TKV61RK5_ModBusMap::TKV61RK5_ModBusMap(QObject* AOwner)
    : TKV61RK5_ModBusMap_Base(AOwner), Lang(new TLang(this))
{
    Lang->SetDBConnection(DBCon);
    Init_KV61RK5(QStringLiteral("KV61-RK5"), 0);
    ti->OnNoneType = [this](const QString& RegName, const TBytes& Data) { return tiNoneType(RegName, Data); };
    SetDataToValueFunc();
}

TKV61RK5_ModBusMap::~TKV61RK5_ModBusMap()
{
    ti->OnNoneType = nullptr;
}

TRegValue TKV61RK5_ModBusMap::tiNoneType(const QString& RegName, const TBytes& Data)
{
    if (RegName != u"SET_PSWD") return {};
    // The family's password rule: one decimal digit a byte.
    bool done = false;
    return TKV61_ModBusMap::tiDataToValue(rtNone, QStringLiteral("pswd"), Data, done, RegName);
}
