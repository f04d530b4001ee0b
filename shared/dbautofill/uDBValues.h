#pragma once

// Small readers of database values shared by the units of this library.

#include "TFDConnection.h"

#include <QString>
#include <QVariant>

inline bool IsOpen(const TFDConnection* DBCon)
{
    return DBCon && DBCon->Connected();
}

// NULL reads as the empty text; a blob column holds UTF-8 text.
inline QString TextOf(const QVariant& Value)
{
    if (Value.isNull()) return {};
    if (Value.typeId() == QMetaType::QByteArray) return QString::fromUtf8(Value.toByteArray());
    return Value.toString();
}
