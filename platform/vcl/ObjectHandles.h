#pragma once

#include <QString>
#include <cstdint>

class QObject;

// Texts and 32-bit values that stand for an object ("$" + 8 upper-case hex digits, as the platform
// wrote addresses) are handles from this registry: a live object gets a non-zero id on first use
// and keeps it; an id maps back only while its object lives. No address is ever read from text.
using TObjectHandle = std::uint32_t;

TObjectHandle ObjectHandle(QObject* obj); // 0 for nullptr
QObject* ObjectFromHandle(TObjectHandle handle);
// "$0000002A"
QString ObjectHandleText(QObject* obj);
// Reads "$XXXXXXXX" (or a decimal number); nullptr for any other text or a dead object.
QObject* ObjectFromHandleText(const QString& text);
