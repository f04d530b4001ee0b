/*
 * Ties the family's device information to this model's register map, library and message texts.
 */
#include "uKV61Common_InfoRK5.h"

#include "Format.h"
#include "TMBReg.h"
#include "uBasicLibRK5.h"
#include "uKV61RK5_ModBusMap.h"
#include "uKV61_LibRK5.h"
#include "uMBLetters.h"

TKV61Common_InfoRK5::TKV61Common_InfoRK5(QObject* AOwner) : TKV61Common_Info(AOwner) {}

// Accepting only this model's map type is what makes the unchecked cast in ModBusMapRK5 valid; a
// map assigned through the base type would bypass that.
void TKV61Common_InfoRK5::AssignModBusMap(TKV61RK5_ModBusMap_Base* AModBusMap)
{
    TKV61Common_Info::AssignModBusMap(AModBusMap);
}

TKV61RK5_ModBusMap_Base* TKV61Common_InfoRK5::ModBusMapRK5() const
{
    return static_cast<TKV61RK5_ModBusMap_Base*>(ModBusMap());
}

QString TKV61Common_InfoRK5::SerialByReg(const TMBReg* Reg) const
{
    // The format pads each number to two digits, so 7 becomes "07". No register gives a null
    // string.
    return Reg ? TBasicLibRK5::ByteArrayToString(Reg->DataAr(), QStringLiteral("%.2d"), false) : QString();
}

void TKV61Common_InfoRK5::GetKTInfo()
{
    // DBLetter must be set before this call, as it is used without a check.
    DBLetter->ReadRegsByName({QStringLiteral("CONFIG_KTN1"), QStringLiteral("CONFIG_KTT1"),
                              QStringLiteral("CONFIG_KTN0"), QStringLiteral("CONFIG_KTT0")});
}

KV61::TKV61_Lib* TKV61Common_InfoRK5::Lib() const
{
    return KV61_LibRK5;
}

QString TKV61Common_InfoRK5::RegNotFoundText(const QString& Name) const
{
    const QString mask =
        TBasicLibRK5::LangText(QStringLiteral("Except_msg"), QStringLiteral("exmsg"), QStringLiteral("eRegNotInMBmap"));
    // A model text that is no format for one name still names the register.
    try {
        return Format(mask, {Name});
    } catch (...) {
        return mask + QStringLiteral(": ") + Name;
    }
}
