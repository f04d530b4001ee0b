#pragma once

#include "DateUtils.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

// The platform's variant type codes: routines that take a "type hint" or report what a text holds
// use these numbers, and QVariant values map onto them (VarType).
enum : int
{
    varEmpty = 0x0000,
    varNull = 0x0001,
    varSmallint = 0x0002,
    varInteger = 0x0003,
    varSingle = 0x0004,
    varDouble = 0x0005,
    varCurrency = 0x0006,
    varDate = 0x0007,
    varOleStr = 0x0008,
    varBoolean = 0x000B,
    varVariant = 0x000C,
    varUnknown = 0x000D,
    varShortInt = 0x0010,
    varByte = 0x0011,
    varWord = 0x0012,
    varLongWord = 0x0013,
    varInt64 = 0x0014,
    varUInt64 = 0x0015,
    varString = 0x0100,
    varUString = 0x0102,
};

// A date-time held in a variant: a TDateTime that keeps its kind (VarType gives varDate).
struct TVarDate
{
    TDateTime Value = 0;
    bool operator==(const TVarDate& other) const { return Value == other.Value; }
};
Q_DECLARE_METATYPE(TVarDate)

// Empty is an invalid QVariant; Null is a variant holding nullptr.
QVariant VarNull();
bool VarIsNull(const QVariant& v);
bool VarIsEmpty(const QVariant& v);
inline bool VarIsClear(const QVariant& v)
{
    return VarIsEmpty(v) || VarIsNull(v);
}
QVariant VarFromDateTime(TDateTime value);

// The type code of a value (varEmpty, varNull, varInteger, varUString, ...); 0x000D for types the
// platform has no code for.
int VarType(const QVariant& v);
// Integer kinds of any width and sign.
bool VarIsOrdinal(const QVariant& v);
bool VarIsFloat(const QVariant& v);
bool VarIsStr(const QVariant& v);

// The platform's text of a value: Null and Empty give "", Booleans "True"/"False", floats as
// FloatToStr, dates as dd.mm.yyyy[ hh:nn:ss].
QString VarToStr(const QVariant& v);
// Integer and float conversions of numbers, Booleans (True is 1) and number texts ("$" hex for
// integers, floats with the decimal separator of FormatSettings); false for anything else.
bool VarTryToInt64(const QVariant& v, qint64& out);
bool VarTryToDouble(const QVariant& v, double& out);
// As above, raising the conversion error "Could not convert variant of type (X) into type (Y)".
qint64 VarToInt64(const QVariant& v);
int VarToInt(const QVariant& v);
double VarToDouble(const QVariant& v);
// The platform's name of a variant type code ("Integer", "String", ...), used in error texts.
QString VarTypeName(int varType);
