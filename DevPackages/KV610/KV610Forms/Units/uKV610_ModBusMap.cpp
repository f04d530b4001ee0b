/*
 * Opens a model's register database and hooks the family's own decoding into the type container.
 * Init_KV610 drops the old connection and hook, finds the file by device ID, fills the register
 * group and installs the hook last; the destructor takes it off. tiDataToValue then decodes the
 * family's special registers, and its Done flag tells whether the returned value counts.
 */
#include "uKV610_ModBusMap.h"

#include "Exception.h"
#include "KV610/KV610Forms/Units/uKV610_Const.h"
#include "MBRegTypeCollections.h"
#include "MBRegTypeItems.h"
#include "QueryList.h"
#include "TFDConnection.h"
#include "TMBTypeInfo.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uKVDevInfo.h"
#include "uKVLibRoutines.h"

#include <QFileInfo>
#include <exception>

namespace {

QString CurrentErrorText()
{
    try {
        // Throws the exception being handled once more to learn its type. This works only when
        // called from inside a catch block: with no active exception, a bare throw ends the
        // program.
        throw;
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

} // namespace

TKV610_ModBusMap::TKV610_ModBusMap(QObject* AOwner) : TKV_ModBusMap(AOwner) {}

TKV610_ModBusMap::~TKV610_ModBusMap()
{
    // The hook points at this map: no decode may reach it while the members go.
    ti->OnDataToValue = nullptr;
}

void TKV610_ModBusMap::Init_KV610(const QString&, int Inc_DevID)
{
    // Connection and hook go first, so a call that fails or finds no file does not leave the
    // previous database in use.
    DBCon->Close();
    ti->OnDataToValue = nullptr;
    try {
        // The first non-zero ID is kept for later calls, so the offset does not add up: with ID 12
        // and Inc_DevID 1, every call opens the database of row 13.
        if (fDevID == 0) fDevID = GetDeviceID();
        QString name, ident;
        GetCurrentDeviceAndIdentNames(name, ident);
        SetDevIdent(name, ident, QString());
        const QString path = GetDeviceDBName(fDevID + Inc_DevID);
        if (path.isEmpty() || !QFileInfo(path).isFile()) return;
        InitDB(path);
        AddRegListAndFillRegInfo();
        ti->OnDataToValue = [this](TRegType RegType, const QString& TypeName, const TBytes& Data, bool& Done,
                                   const QString& RegName) {
            return tiDataToValue(RegType, TypeName, Data, Done, RegName);
        };
    } catch (...) {
        WriteLogMessage(
            QStringLiteral("%1: model database not opened: %2").arg(DevName(), CurrentErrorText()));
        DBCon->Close();
    }
}

void TKV610_ModBusMap::AddRegListAndFillRegInfo()
{
    DBAutoFill->RegNameList()->Clear();
    DBAutoFill->RegNameList()->Add(KV610::cRegDevName);
    DBAutoFill->FillRegs();
}

TRegValue TKV610_ModBusMap::tiDataToValue(TRegType RegType, const QString& TypeName, const TBytes& Data,
                                          bool& Done, const QString& RegName) const
{
    if (RegType == rtList && TypeName == KV610::cTypePODI) {
        // Two boards a register; a short reply is left to the container.
        const TMBRegTypeList* list = ti->TypeLists()->GetItemByName(TypeName);
        if (!list || Data.size() < 2) return {};
        TRegValue v;
        // The first byte's text stands in front: bytes 3 and 7 give the list's text for 3, then
        // "|", then its text for 7.
        v.Srt =
            list->GetValue(std::uint8_t(Data[0])) + QLatin1Char('|') + list->GetValue(std::uint8_t(Data[1]));
        Done = true;
        return v;
    }
    if (RegName == KV610::cRegCod) {
        Done = true;
        return TKVLibRoutines::DevCode(Data);
    }
    if (RegName == KV610::cRegSN) {
        Done = true;
        return TKVLibRoutines::DevSerial610(Data);
    }
    return {};
}

void TKV610_ModBusMap::LoadRegExpArray(const QString& EnableKey, const QString& StorageKey,
                                       const QString& ParentKey, const QString& ChildKey,
                                       TRegExTaskArray& AResult) const
{
    // Cleared before the checks, so a disabled or empty setting gives no tasks instead of the
    // caller's old ones.
    AResult.clear();
    if (GetStorageIntValue(EnableKey) == 0) return;
    const QString text = GetStorageStrValue(StorageKey);
    if (text.isEmpty()) return;
    TQueryList source;
    source.ImportFromStrWithTabs(text, true);
    ImportRegExpArray(&source, AResult, ParentKey, ChildKey);
}
