#pragma once

#include <QByteArray>

// Frames and blocks in tests are written as hex text: "0103000A0001".
inline QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(text);
}
