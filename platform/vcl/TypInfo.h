#pragma once

#include "Events.h"
#include "VclTypes.h"

#include <QMetaEnum>
#include <QMetaProperty>
#include <QString>
#include <QVariant>
#include <vector>

class TStrings;

// Published properties are the Q_PROPERTYs declared by this layer's classes and their
// descendants (Qt's own properties, such as objectName or geometry, are not published). A
// property record is a QMetaProperty; an invalid one means "none".
using PPropInfo = QMetaProperty;

// The platform's kinds of published properties, in its order.
enum TTypeKind
{
    tkUnknown,
    tkInteger,
    tkChar,
    tkEnumeration,
    tkFloat,
    tkString,
    tkSet,
    tkClass,
    tkMethod,
    tkWChar,
    tkLString,
    tkWString,
    tkVariant,
    tkArray,
    tkRecord,
    tkInterface,
    tkInt64,
    tkDynArray,
    tkUString,
};

// The first property index that counts as published for a class.
int PublishedPropertyOffset(const QMetaObject* mo);
// The published property of that name, without regard to case (an exact match first).
PPropInfo GetPropInfo(const QMetaObject* mo, const QString& name);
PPropInfo GetPropInfo(const QObject* obj, const QString& name);
std::vector<PPropInfo> GetPropList(const QMetaObject* mo);
bool IsPublishedProp(const QObject* obj, const QString& name);

TTypeKind PropKind(const PPropInfo& prop);
// Class properties hold a QObject (fonts, components, collections) or a string list.
bool IsStringsProp(const PPropInfo& prop);
// The enumeration or set element type of a property (Boolean for bool properties); invalid for others.
QMetaEnum PropEnumType(const PPropInfo& prop);
QMetaEnum BooleanTypeInfo();

// Names of enumeration values and set members. Lookups ignore case, as the platform's do.
QString GetEnumName(const QMetaEnum& type, int value);        // "" for a value without a name
int GetEnumValue(const QMetaEnum& type, const QString& name); // -1 when none
// Sets are written "[fsBold,fsItalic]"; read with or without brackets and blanks after commas.
QString SetToString(const QMetaEnum& type, int value, bool brackets = true);
// Raises "Invalid property element: <name>" (conversion error) for a name that is no member.
int StringToSet(const QMetaEnum& type, const QString& text);

// Reads a property as the platform's variant: integers as 32-bit values when they fit, Booleans as
// Booleans, enumerations as names with preferStrings (else ordinals), sets as texts with
// preferStrings (else bit values), strings, floats, objects. Event properties raise
// "Invalid property type: <type>".
QVariant GetPropValue(const QObject* obj, const PPropInfo& prop, bool preferStrings = true);
// Writes a property from a variant, converting as the platform does: texts name enumeration values
// and set members, numbers convert between kinds. Unknown names, texts that are no numbers, objects
// of the wrong class and read-only properties raise the rtl exception.
void SetPropValue(QObject* obj, const PPropInfo& prop, const QVariant& value);
QVariant GetPropValue(const QObject* obj, const QString& name, bool preferStrings = true);
void SetPropValue(QObject* obj, const QString& name, const QVariant& value);

QObject* GetObjectProp(const QObject* obj, const PPropInfo& prop);
TStrings* GetStringsProp(const QObject* obj, const PPropInfo& prop);
TMethod GetMethodProp(const QObject* obj, const PPropInfo& prop);
void SetMethodProp(QObject* obj, const PPropInfo& prop, const TMethod& method);
