#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The platform's dynamic arrays, indexed from 0.
using TStringDynArray = QStringList;
using TIntegerDynArray = QList<int>;
using TBooleanArray = QList<bool>;
// Bytes are kept in a QByteArray (what the serial port and files hand out); read an element as
// quint8(a[i]) because char is signed.
using TBytes = QByteArray;
