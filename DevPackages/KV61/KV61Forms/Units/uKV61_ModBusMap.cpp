/*
 * Binds a register map to a model's database and decodes the family's special register types.
 * OpenModelDatabase finds the file, takes over the device names, opens the database, fills the
 * identification register and finally installs the decoding hook in ti. Data then runs through
 * StrTypeDataToValue, tiDataToValue and Std_DataToValue, each passing on the types it does not
 * handle; Done reports whether a value was produced. The text coding is read at each decode, so
 * SetEncoding also affects a map that is already open.
 */
#include "uKV61_ModBusMap.h"

#include "DateUtils.h"
#include "Exception.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "MBRegTypeCollections.h"
#include "MBRegTypeItems.h"
#include "SysUtils.h"
#include "TFDConnection.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uKVDevInfo.h"
#include "uKVLibRoutines.h"

#include <QFileInfo>
#include <exception>
#include <limits>

namespace {

const QString IdentRegName = QStringLiteral("INFO_DEVNAME");

// Bytes 1, 2, 3, 4 give 1234, and 1, 12 give 1 * 10 + 12 = 22. Empty data counts as decoded and
// gives 0.
TRegValue PasswordValue(const TBytes& Data, bool& Done)
{
    // Digits most significant first; a byte above 9 still weighs by its place, as the relays store it.
    std::int64_t sum = 0;
    for (const char byte : Data) {
        sum = sum * 10 + std::uint8_t(byte);
        // Checked after every byte, so sum never exceeds the 32-bit maximum before the next
        // multiplication and the 64-bit total cannot overflow, however long the data. Done stays
        // untouched on this exit.
        if (sum > std::numeric_limits<std::int32_t>::max()) return {};
    }
    TRegValue v;
    v.Int = std::int32_t(sum);
    v.R = double(sum);
    v.Srt = QString::number(v.Int);
    Done = true;
    return v;
}

TRegValue AlarmTimeValue(const TBytes& Data, bool& Done)
{
    // The bytes are year since 2000, month, day, hour, minute and second, then a two-byte count
    // with the low byte first. 24, 3, 5, 14, 7, 9 reads as 05.03.2024 14:07:09.
    if (Data.size() < 8) return {};
    const auto at = [&Data](int i) { return int(std::uint8_t(Data[i])); };
    TDateTime stamp = 0;
    // A date that cannot exist, such as month 0 or 13, leaves Done as it came in.
    if (!TryEncodeDateTime(2000 + at(0), at(1), at(2), at(3), at(4), at(5), 0, stamp)) return {};
    TRegValue v;
    // Packs year, month, day and hour with the year in the lowest byte. Shifting as unsigned keeps
    // a large top byte from overflowing a signed int.
    v.Int = std::int32_t(std::uint32_t(at(0)) | std::uint32_t(at(1)) << 8 | std::uint32_t(at(2)) << 16 |
                         std::uint32_t(at(3)) << 24);
    v.R = stamp;
    const int tenMs = at(6) | at(7) << 8;
    // The fixed day-first form, never the machine's locale.
    v.Srt = QStringLiteral("%1.%2.%3 %4:%5:%6.%7")
                .arg(at(2), 2, 10, QLatin1Char('0'))
                .arg(at(1), 2, 10, QLatin1Char('0'))
                .arg(2000 + at(0), 4, 10, QLatin1Char('0'))
                .arg(at(3), 2, 10, QLatin1Char('0'))
                .arg(at(4), 2, 10, QLatin1Char('0'))
                .arg(at(5), 2, 10, QLatin1Char('0'))
                .arg(tenMs * 10);
    Done = true;
    return v;
}

// Call only from inside a catch block: the bare throw rethrows the exception being handled, and
// with none active it would end the program.
QString CurrentErrorText()
{
    try {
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

TKV61_ModBusMap::TKV61_ModBusMap(QObject* AOwner) : TKV_ModBusMap(AOwner) {}

TKV61_ModBusMap::~TKV61_ModBusMap()
{
    // The hook points at this map: no decode may reach it while the members go.
    ti->OnDataToValue = nullptr;
}

void TKV61_ModBusMap::Init_KV61(const QString&)
{
    OpenModelDatabase(0);
}

void TKV61_ModBusMap::OpenModelDatabase(int DeviceID)
{
    // Declared outside the try so that the log line can name the file; it is still empty when
    // finding the path is what failed.
    QString path;
    try {
        path = GetDeviceDBName(DeviceID);
        QString name, ident, alias;
        GetCurrentDeviceAndIdentNames(name, ident, &alias);
        // The names are set before the file check, so a map left unconnected still knows its
        // device.
        SetDevIdent(name, ident, alias);
        if (path.isEmpty() || !QFileInfo(path).isFile()) {
            // The framework's map starts on an in-memory database: without the model it is unconnected.
            DBCon->Close();
            return;
        }
        InitDB(path);
        AddRegListAndFillRegInfo();
        // Comes last, so this call installs the hook only for a database that opened and filled
        // its register.
        SetDataToValueFunc();
    } catch (...) {
        WriteLogMessage(
            QStringLiteral("%1: model database %2 not opened: %3").arg(DevName(), path, CurrentErrorText()));
        DBCon->Close();
    }
}

void TKV61_ModBusMap::AddRegListAndFillRegInfo()
{
    // Cleared first so that opening another model does not list the register twice.
    DBAutoFill->RegNameList()->Clear();
    DBAutoFill->RegNameList()->Add(IdentRegName);
    DBAutoFill->FillRegs();
}

void TKV61_ModBusMap::SetDataToValueFunc()
{
    ti->OnDataToValue = [this](TRegType RegType, const QString& TypeName, const TBytes& Data, bool& Done,
                               const QString& RegName) {
        return StrTypeDataToValue(RegType, TypeName, Data, Done, RegName);
    };
}

TRegValue TKV61_ModBusMap::StrTypeDataToValue(TRegType RegType, const QString& TypeName, const TBytes& Data,
                                              bool& Done, const QString& RegName)
{
    // Both the register type and the type name must match; anything else goes on to the next step.
    if (RegType != rtStr || TypeName != u"StrType")
        return tiDataToValue(RegType, TypeName, Data, Done, RegName);
    TRegValue v;
    // Trimming follows decoding, because only then are padding blanks recognisable as characters.
    v.Srt = Trim(KV61::DecodeString(Data, fEncoding));
    v.Int = 0;
    Done = true;
    return v;
}

TRegValue TKV61_ModBusMap::tiDataToValue(TRegType RegType, const QString& TypeName, const TBytes& Data,
                                         bool& Done, const QString& RegName)
{
    if (RegType == rtNone && TypeName == u"pswd") return PasswordValue(Data, Done);
    // Matched by type name alone, whatever the register type. A password or time stamp that its
    // decoder refuses is returned at once and does not reach Std_DataToValue.
    if (TypeName == u"ALDataTime") return AlarmTimeValue(Data, Done);
    return Std_DataToValue(RegType, TypeName, Data, Done, RegName);
}

TRegValue TKV61_ModBusMap::Std_DataToValue(TRegType RegType, const QString& TypeName, const TBytes& Data,
                                           bool& Done, const QString&)
{
    if (RegType != rtList || TypeName != u"fPODI" || Data.size() < 2) return {};
    const TMBRegTypeList* list = ti->TypeLists()->GetItemByName(TypeName);
    if (!list) return {};
    TRegValue v;
    // Each of the first two bytes is looked up separately in the same list: bytes 0 and 3 give the
    // text for 0, a bar, then the text for 3.
    v.Srt = list->GetValue(std::uint8_t(Data[0])) + QLatin1Char('|') + list->GetValue(std::uint8_t(Data[1]));
    Done = true;
    return v;
}
