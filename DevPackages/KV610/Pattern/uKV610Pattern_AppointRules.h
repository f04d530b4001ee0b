#pragma once

// The small rules the assignment read-back of every KV610-pattern model shares: bits and group numbers
// taken from register data the relay sent, and the family's numbered texts.

#include "Exception.h"
#include "Format.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "TMBRegs.h"
#include "uDM.h"
#include "uMBLetters.h"

#include <QList>
#include <QString>
#include <cstdint>

namespace KV610AppointRules {

// Text StringId of the family forms database; "-" without it.
inline QString LangText(int StringId)
{
    return DB_KV610Forms ? DB_KV610Forms->getLangValue(StringId) : QStringLiteral("-");
}

// A format text from the database with a number and a text; shown as it stands when it does not fit them.
inline QString FormatDF(const QString& Fmt, int Number, const QString& Text)
{
    try {
        return Format(Fmt, {Number, Text});
    } catch (const Exception&) {
        return Fmt;
    }
}

// Bit b of the data, counted as the editors write it: bit b mod 8 of byte b div 8, the first byte first.
// A bit beyond the data (a short reply) reads clear.
inline bool Bit(const TBytes& Data, int Bit)
{
    if (Bit < 0 || Bit / 8 >= Data.size()) return false;
    return (std::uint8_t(Data[Bit / 8]) >> (Bit % 8)) & 1;
}

// Byte 1 of the group register: the active setting group; -1 for a reply too short to hold it.
inline int GroupOf(const TMBReg* Reg)
{
    return Reg && Reg->DataAr().size() >= 2 ? std::uint8_t(Reg->DataAr()[1]) : -1;
}

// The number formed by the last two characters of a name ("..._VS09" gives 9), -1 when they are none.
inline int LastTwoDigits(const QString& Name)
{
    bool ok = false;
    const int n = Name.right(2).toInt(&ok);
    return ok ? n : -1;
}

inline QString TwoDigits(int Value)
{
    return QStringLiteral("%1").arg(Value, 2, 10, QChar(u'0'));
}

inline QList<TMBReg*> RegsOf(const Tdm* DM)
{
    QList<TMBReg*> regs;
    const TMBRegs& all = *DM->DBLetter->Regs();
    for (int i = 0; i < all.Count(); ++i)
        regs << all.Items(i);
    return regs;
}

} // namespace KV610AppointRules
