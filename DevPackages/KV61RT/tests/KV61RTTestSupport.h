#pragma once

#include "SysUtils.h"

#include <QByteArray>
#include <QChar>
#include <QString>

// Bytes from a hex text with optional blanks: "0C 80" -> 0C 80.
inline QByteArray KV61RTBytes(const char* hex)
{
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

// Sets the rtl decimal separator for one test and puts the old one back.
class KV61RTDecimalScope
{
public:
    explicit KV61RTDecimalScope(QChar c) : fSaved(FormatSettings)
    {
        FormatSettings.DecimalSeparator = c;
        FormatSettings.ThousandSeparator = c == u',' ? u' ' : u',';
    }
    ~KV61RTDecimalScope() { FormatSettings = fSaved; }

private:
    TFormatSettings fSaved;
};
