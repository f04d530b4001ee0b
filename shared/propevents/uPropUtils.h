#pragma once

// Property access by dotted path ("Font.Size", "Title.Caption") and events bound by name, for code
// that only knows names: page descriptions, scripts, settings and dialogs. Missing names are
// reported by results (Null, false, nullptr, a default); errors of the property write itself (an
// unknown enumeration name, a text that is no number) reach the caller.

#include "Events.h"
#include "TypInfo.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>

class QObject;
class TStrings;

enum TSimplePropType
{
    sptNone,
    sptBoolean,
    sptEnum,
    sptList,
    sptInt,
    sptColor,
    sptFloat,
    sptString,
    sptSet,
    sptObject
};
enum TValueOption
{
    voFind,
    voGet,
    voSet
};

// Answers a path segment that is no published property: 0 when it found an object, whose handle
// (see ObjectHandles.h) it then leaves in Value; any other result keeps the walk on the current object.
using TGetPropValueFunc = std::function<int(const QString& PropName, QObject* Obj, int& Value)>;

// --- path access ---

// Without PreferStrings: Null when nothing was read. With it: always a text ("" when nothing was
// read), enclosed in Quote unless Quote is QChar().
QVariant GetObjPropValue(const QObject* Instance, const QString& PropName, QChar Quote = QChar(),
                         bool PreferStrings = false);
bool TryGetObjPropValue(QVariant& Value, const QObject* Instance, const QString& PropName,
                        QChar Quote = QChar(), bool PreferStrings = false);
QString GetObjPropString(const QObject* Instance, const QString& PropName);
// The value when it reads as a 32-bit integer (Booleans read as small integers and give DefValue).
int GetObjPropInt(const QObject* Instance, const QString& PropName, int DefValue);
// True when the path ended on a non-class property of the object reached, whether or not the value
// fitted; Written (when given) tells whether it was written. VarTypeHint is a variant type code;
// varUnknown (13) with DetectVarType derives the type from the value's text.
bool SetObjPropValue(QObject* Instance, const QString& PropName, const QVariant& Value, bool DetectVarType,
                     int VarTypeHint, bool* Written = nullptr);
bool SetObjPropString(QObject* Instance, const QString& PropName, const QString& Value);
bool SetObjPropInt(QObject* Instance, const QString& PropName, int Value);
// "child.path": the child is a component owned by Comp, found by name without regard to case.
QVariant GetChildPropValue(const QObject* Comp, const QString& PropName, QChar Quote = QChar(),
                           bool PreferStrings = false);
bool SetChildPropValue(QObject* Comp, const QString& PropName, const QVariant& Value, bool DetectVarType);
QObject* GetObjectPropLong(QObject* Instance, const QString& PropName, bool GetLastObj,
                           const TGetPropValueFunc& CustomFunc = nullptr);
bool SetObjectPropLong(QObject* Instance, const QString& PropName, QObject* Value);
PPropInfo GetPropInfoByName(QObject* Instance, const QString& PropName, bool AcceptClass);
TSimplePropType GetSimplePropTypeObj(QObject* Instance, const QString& PropName, PPropInfo& PropInfo,
                                     QObject*& PropObj, bool AcceptClass);
// As GetSimplePropTypeObj, with sptList for a string-list property.
TSimplePropType GetSimplePropType(QObject* Instance, const QString& PropName, PPropInfo& PropInfo,
                                  bool AcceptClass);
// The value of the pseudo-properties "Type", "Self", "Parent" and "Owner" (object handles as
// "$XXXXXXXX"); Null for other names. "Parent" of a non-control and "Owner" of a non-component raise
// the invalid-cast error.
QVariant GetExtraPropValue(const QObject* Obj, const QString& PropName);

// --- one property through its record ---

// Finds PropInfo by name when it is empty or Option is voFind; voGet reads, voSet writes.
// Returns whether PropInfo is set.
bool GetSetPropValue(QObject* Instance, const QString& PropName, QVariant& Value, PPropInfo& PropInfo,
                     TValueOption Option);
bool ReplacePropValue(QObject* Instance, const QString& PropName, const std::function<void(QVariant*)>& Proc);
void GetSetObjPropValueInt(QObject* Instance, const PPropInfo& PropInfo, int& Value, bool DoGet);

// --- ordinal type names (an enumeration or set type is its QMetaEnum) ---

QString GoodObjTypeName(const QMetaEnum& ATypeInfo, int Value, int Start);
int GoodObjTypeIndex(const QMetaEnum& ATypeInfo, const QString& Value, int Skip);
int FillObjTypeItems(TStrings* Items, const QMetaEnum& ATypeInfo, int Start);
void GetTypeInfoForOrdinal(const QMetaEnum& OrdTypeInfo, TStrings* AStrings);
void AddOrdTypeNames(const QMetaEnum& TypeInfo, TStrings* TypeNames, quint8 CutFirstCount);
bool IsBooleanType(const QMetaEnum& ATypeInfo);

// --- texts and values ---

// The trimmed text from the 1-based Pos up to the next Delimiter; Pos moves past it.
QString ExtractParamField(const QString& Fields, int& Pos, QChar Delimiter);
bool IsQuotedStr(const QString& S, const QString& Quotes = QStringLiteral("'"));
QString DeleteFirstChar(const QString& S, QChar Ch);
QString DequoteStr(const QString& S, const QString& Quotes = QStringLiteral("'"));
// The variant type code of what a text holds, V set to that value: an integer (decimal or "$" hex)
// 3, a date in the fixed form dd.mm.yyyy 7, a number with "." or "," as decimal point 5, else the
// untrimmed text 256. The machine's locale plays no part.
int DetectDataTypeVar(const QString& SValue, QVariant& V);
// The not-a-number marker: all eight bytes FF. IsNan recognises only that pattern.
double GetNan();
bool IsNan(double X);

// --- events by name ---

PPropInfo GetCustomMethod(QObject* Obj, const QString& MethodName, TMethod& Method);
TNotifyEvent GetCustomEvent(QObject* Obj, const QString& MethodName, QObject* EventOwner);
bool SetCustomEventWithMethod(QObject* Obj, TMethod& Method, const PPropInfo& PropInfo,
                              const TNotifyEvent& Event, QObject* EventOwner);
bool SetCustomEvent(QObject* Obj, const QString& MethodName, const TNotifyEvent& Event, QObject* EventOwner);
int SetCustomEventFromMethodNames(QObject* Obj, const QStringList& MethodNames, const TNotifyEvent& Event,
                                  QObject* EventOwner, bool OverwriteCode);
bool SetCustomEventByName(QObject* Obj, const QString& MethodName, const QString& EventName,
                          QObject* EventOwner);
