#include "TMBLib.h"

#include "Exception.h"
#include "Format.h"
#include "MBExceptions.h"
#include "SysUtils.h"
#include "TEncoding.h"
#include "TStrings.h"

#include <algorithm>
#include <cmath>

namespace {

const QString BitNumError = QStringLiteral("BitNum error");
const QString LengthError = QStringLiteral("Length of data byte array error");

std::uint8_t At(const TBytes& bytes, qsizetype i)
{
    return std::uint8_t(bytes[i]);
}

void CheckBit(int bitNum, int bitCount)
{
    if (bitNum < 0 || bitNum >= bitCount) throw Exception(BitNumError);
}

// The byte and bit that bit number BitNum of an array names.
qsizetype ByteOfBit(qsizetype size, int bitNum, bool hiFirst)
{
    return hiFirst ? size - 1 - bitNum / 8 : bitNum / 8;
}

// Every index of every byte must exist: device packages pass a start inside a longer reply, and type
// rows that give more than 8 bytes would overflow the 64-bit reading.
void CheckFixedPoint(const TBytes& value, int intPart, int realPart, int first)
{
    const int n = intPart + realPart;
    if (intPart < 0 || realPart < 0 || n > 8 || first < 0 || qsizetype(first) + n > value.size())
        throw Exception(LengthError);
}

std::uint64_t ReadBigEndian(const TBytes& value, qsizetype first, int count)
{
    std::uint64_t r = 0;
    for (int i = 0; i < count; ++i)
        r = (r << 8) | At(value, first + i);
    return r;
}

std::uint8_t HexPair(const QString& s, qsizetype at)
{
    const int hi = HexDigit(s[at]);
    const int lo = HexDigit(s[at + 1]);
    if (hi < 0 || lo < 0)
        throw Exception::ConvertError(QStringLiteral("'$%1' is not a valid integer value").arg(s.mid(at, 2)));
    return std::uint8_t(hi * 16 + lo);
}

QString HexByte(std::uint8_t b)
{
    static const char digits[] = "0123456789ABCDEF";
    const QChar pair[2] = {QChar(digits[b >> 4]), QChar(digits[b & 15])};
    return QString(pair, 2);
}

// Removes the text from the first Open to the first Close, both included, when both are there in order.
QString DeleteBracketed(const QString& s, QChar open, QChar close)
{
    const qsizetype a = s.indexOf(open);
    const qsizetype b = s.indexOf(close);
    if (a < 0 || b < a) return s;
    return s.left(a) + s.mid(b + 1);
}

QStringList SplitAtAnyOf(const QString& s, const QString& delimiters)
{
    QStringList parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < s.size(); ++i)
        if (delimiters.contains(s[i])) {
            parts << s.mid(start, i - start);
            start = i + 1;
        }
    parts << s.mid(start);
    return parts;
}

QString ReplaceAll(QString s, const QString& what, const QString& with)
{
    if (!what.isEmpty()) s.replace(what, with);
    return s;
}

} // namespace

// ---------------------------------------------------------------- register-name masks

QStringList TMBLib::RegNameDecode(const QString& RegNameMask, const QString& CountStr,
                                  const QString& DelimStr, const QString& ChanelStr, int ChanelID,
                                  const QString& ChanelIDMask)
{
    QString mask = RegNameMask;
    if (ChanelID >= 0 && !ChanelStr.isEmpty() && mask.contains(ChanelStr))
        mask = ReplaceAll(mask, ChanelStr, Format(ChanelIDMask, {ChanelID}));
    if (DelimStr.isEmpty() || !mask.contains(DelimStr)) return {mask};

    const QStringList parts = SplitAtAnyOf(mask, DelimStr);
    if (parts.size() != 3 && parts.size() != 4)
        throw Exception(QStringLiteral("TMBLib.RegNameDecode - Wrong format of register name mask"));
    const int first = StrToInt(parts[1]);
    const int last = StrToInt(parts[2]);
    const QString numberFormat =
        QStringLiteral("%.") + (parts.size() == 4 ? parts[3] : QStringLiteral("1")) + QStringLiteral("d");
    QStringList names;
    for (qint64 i = first; i <= last; ++i)
        names << ReplaceAll(parts[0], CountStr, Format(numberFormat, {int(i)}));
    return names;
}

QStringList TMBLib::RegStrDynArDecode(const QStringList& RegNames, const QString& CountStr,
                                      const QString& DelimStr, const QString& ChanelStr, int ChanelID,
                                      const QString& ChanelIDMask)
{
    QStringList names;
    for (const QString& mask : RegNames)
        names << RegNameDecode(mask, CountStr, DelimStr, ChanelStr, ChanelID, ChanelIDMask);
    return names;
}

QStringList TMBLib::RegStrDynArDecode(const QStringList& RegNames, int ChanelID, const QString& ChanelIDMask)
{
    return RegStrDynArDecode(RegNames, QStringLiteral("%"), QStringLiteral("|"), QStringLiteral("!"),
                             ChanelID, ChanelIDMask);
}

void TMBLib::RegNameListDecode(TStrings* RegNameList, const QString& CountStr, const QString& DelimStr)
{
    if (!RegNameList) return;
    QStringList names;
    for (int i = 0; i < RegNameList->Count(); ++i)
        names << RegNameDecode(RegNameList->Get(i), CountStr, DelimStr, QStringLiteral("!"), -1,
                               QStringLiteral("%d"));
    RegNameList->BeginUpdate();
    RegNameList->Clear();
    RegNameList->AddStrings(names);
    RegNameList->EndUpdate();
}

QString TMBLib::DeleteBitFromRegName(const QString& RegName)
{
    if (!RegName.contains(u'[')) return RegName;
    return DeleteBracketed(RegName, u'[', u']');
}

int TMBLib::BitValueFromRegName(const QString& RegName)
{
    const qsizetype a = RegName.indexOf(u'[');
    const qsizetype b = RegName.indexOf(u']');
    if (a < 0 || b <= a) return -1;
    int bit;
    return TryStrToInt(RegName.mid(a + 1, b - a - 1), bit) ? bit : -1;
}

QString TMBLib::DeleteMaskFromRegName(const QString& RegName)
{
    return DeleteBracketed(RegName, u'{', u'}');
}

QString TMBLib::DeleteCountMaskFromRegName(const QString& RegName)
{
    const qsizetype p = RegName.indexOf(u'|');
    return p < 0 ? RegName : RegName.left(p);
}

// ---------------------------------------------------------------- bytes and text

QString TMBLib::ByteArToStr(const TBytes& Value, int Size)
{
    const QString s = TEncoding::ANSI()->GetString(Value);
    return Size > 0 && Size < s.size() ? s.left(Size) : s;
}

QString TMBLib::WordToChar(std::uint16_t Value)
{
    const QChar pair[2] = {QChar(Cp1251ToUnicode(std::uint8_t(Value >> 8))),
                           QChar(Cp1251ToUnicode(std::uint8_t(Value)))};
    return QString(pair, 2);
}

QString TMBLib::WordArToStr(const QList<std::uint16_t>& Value)
{
    QString s;
    for (std::uint16_t w : Value)
        s += WordToChar(w);
    return s;
}

QString TMBLib::ByteToBinStr(std::uint8_t Value)
{
    QString s(8, u'0');
    for (int i = 0; i < 8; ++i)
        if (Value & (1u << i)) s[i] = u'1';
    return s;
}

QString TMBLib::ByteArToBinStr(const TBytes& Value)
{
    QString s;
    for (qsizetype i = 0; i < Value.size(); ++i)
        s += ByteToBinStr(At(Value, i));
    return s;
}

QString TMBLib::ByteArToBinStr(const TBytes& Value, bool HiFirst)
{
    const int bits = int(Value.size()) * 8;
    QString s(bits, u'0');
    for (int k = 0; k < bits; ++k)
        if (BitFromAr(Value, k, HiFirst)) s[bits - 1 - k] = u'1';
    return s;
}

QString TMBLib::ByteArToHexStr(const TBytes& Value)
{
    return ByteArrayToHexStr(Value, false);
}

QString TMBLib::ByteArrayToHexStr(const TBytes& Value, bool Inverse)
{
    QString s = QStringLiteral("$");
    const qsizetype n = Value.size();
    for (qsizetype i = 0; i < n; ++i)
        s += HexByte(At(Value, Inverse ? i : n - 1 - i));
    return s;
}

QString TMBLib::ByteArToHexStrSmooth(const TBytes& Value)
{
    QStringList parts;
    for (qsizetype i = 0; i < Value.size(); ++i)
        parts << u'$' + HexByte(At(Value, i));
    return parts.join(u' ');
}

TBytes TMBLib::HexStrToByteAr(const QString& s)
{
    return HexStrToByteArray(s, false);
}

TBytes TMBLib::HexStrToByteArray(const QString& s, bool Inverse)
{
    if (!s.startsWith(u'$') || (s.size() - 1) % 2 != 0) return {};
    const qsizetype n = (s.size() - 1) / 2;
    TBytes bytes(n, '\0');
    for (qsizetype k = 0; k < n; ++k)
        bytes[Inverse ? k : n - 1 - k] = char(HexPair(s, 1 + 2 * k));
    return bytes;
}

TBytes TMBLib::HexStrToByteArSep(const QString& s, QChar Separator)
{
    TBytes bytes;
    for (const QString& part : s.split(Separator)) {
        const QString digits = part.startsWith(u'$') ? part.mid(1) : part;
        int v;
        if (!digits.isEmpty() && TryStrToInt(u'$' + digits, v)) bytes.append(char(v & 0xFF));
    }
    return bytes;
}

// ---------------------------------------------------------------- bits

bool TMBLib::BitFromByte(std::uint8_t Value, int BitNum)
{
    CheckBit(BitNum, 8);
    return (Value >> BitNum) & 1u;
}

bool TMBLib::BitFromWord(std::uint16_t Value, int BitNum)
{
    CheckBit(BitNum, 16);
    return (Value >> BitNum) & 1u;
}

bool TMBLib::BitFromCardinal(std::uint32_t Value, int BitNum)
{
    CheckBit(BitNum, 32);
    return (Value >> BitNum) & 1u;
}

bool TMBLib::BitFromAr(const TBytes& Value, int BitNum, bool HiFirst)
{
    CheckBit(BitNum, int(std::min<qsizetype>(Value.size(), 0x0FFFFFFF)) * 8);
    return (At(Value, ByteOfBit(Value.size(), BitNum, HiFirst)) >> (BitNum % 8)) & 1u;
}

std::uint8_t TMBLib::BitToByte(std::uint8_t Value, int BitNum, bool BitValue)
{
    CheckBit(BitNum, 8);
    return BitValue ? std::uint8_t(Value | (1u << BitNum)) : std::uint8_t(Value & ~(1u << BitNum));
}

std::uint32_t TMBLib::BitToCardinal(std::uint32_t Value, int BitNum, bool BitValue)
{
    CheckBit(BitNum, 32);
    return BitValue ? Value | (1u << BitNum) : Value & ~(1u << BitNum);
}

TBytes& TMBLib::BitToAr(TBytes& Value, int BitNum, bool BitValue, bool HiFirst)
{
    if (Value.isEmpty()) return Value;
    CheckBit(BitNum, int(std::min<qsizetype>(Value.size(), 0x0FFFFFFF)) * 8);
    const qsizetype i = ByteOfBit(Value.size(), BitNum, HiFirst);
    Value[i] = char(BitToByte(At(Value, i), BitNum % 8, BitValue));
    return Value;
}

void TMBLib::BitCopy(const TBytes& Source, TBytes& Dest, int SourceBit, int DestBit, bool HiFirst)
{
    BitToAr(Dest, DestBit, BitFromAr(Source, SourceBit, HiFirst), HiFirst);
}

// ---------------------------------------------------------------- numbers

std::uint8_t TMBLib::ByteFromCardinal(std::uint32_t Value, int Pos)
{
    return Pos >= 0 && Pos <= 3 ? std::uint8_t(Value >> (8 * Pos)) : 0;
}

std::uint16_t TMBLib::ToByteToWord(std::uint8_t Hi, std::uint8_t Lo)
{
    return std::uint16_t(Hi * 256 + Lo);
}

TBytes TMBLib::CardinalToAr(std::uint32_t Value, bool HiFirst)
{
    TBytes bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[HiFirst ? 3 - i : i] = char(ByteFromCardinal(Value, i));
    return bytes;
}

std::uint32_t TMBLib::ByteArToCardinal(const TBytes& Value)
{
    return std::uint32_t(ReadBigEndian(Value, 0, int(std::min<qsizetype>(Value.size(), 4))));
}

std::int64_t TMBLib::ByteArToInt64(const TBytes& Value)
{
    return std::int64_t(ReadBigEndian(Value, 0, int(std::min<qsizetype>(Value.size(), 8))));
}

std::int32_t TMBLib::CorrectIntValue(std::int32_t Value, int IntPart)
{
    switch (IntPart) {
    case 1:
        return std::int8_t(Value & 0xFF);
    case 2:
        return std::int16_t(Value & 0xFFFF);
    default:
        return Value;
    }
}

double TMBLib::ByteArToReal(const TBytes& Value, int IntPart, int RealPart, int First)
{
    CheckFixedPoint(Value, IntPart, RealPart, First);
    return double(ReadBigEndian(Value, First, IntPart + RealPart)) / std::ldexp(1.0, 8 * RealPart);
}

double TMBLib::ByteArToSignedReal(const TBytes& Value, int IntPart, int RealPart, int First)
{
    CheckFixedPoint(Value, IntPart, RealPart, First);
    if (RealPart == 0 && IntPart <= 4) return CorrectIntValue(std::int32_t(ByteArToCardinal(Value)), IntPart);
    // Sign and magnitude: the top bit of the first byte is the sign.
    TBytes magnitude = Value;
    const bool negative = At(magnitude, First) & 0x80;
    magnitude[First] = char(At(magnitude, First) & 0x7F);
    const double v = ByteArToReal(magnitude, IntPart, RealPart, First);
    return negative ? -v : v;
}

TBytes TMBLib::RealToByteAr(double Value, int IntPart, int RealPart)
{
    if (Value < 0) throw Exception(QStringLiteral("Отрицательные числа не поддерживаются."));
    if (IntPart < 0 || RealPart < 0 || IntPart + RealPart > 8) throw Exception(LengthError);
    // A value that does not fit would otherwise be written as another, valid-looking set point.
    const double limit = std::ldexp(1.0, 8 * std::min(IntPart, 4));
    const auto doesNotFit = [&] {
        return TOutBoundException(QStringLiteral("RealToByteAr: %1 does not fit %2 integer byte(s)")
                                      .arg(FloatToStr(Value))
                                      .arg(IntPart));
    };
    if (!std::isfinite(Value) || Value >= limit) throw doesNotFit();

    double whole = std::trunc(Value);
    double fraction = 0;
    if (RealPart > 0) {
        const double scale = std::ldexp(1.0, 8 * RealPart);
        const double f = (Value - whole) * scale;
        fraction = std::trunc(f);
        if (f - fraction > 0.1) fraction += 1;
        if (fraction >= scale) { // the rounding carries into the integer part
            fraction = 0;
            whole += 1;
            if (whole >= limit) throw doesNotFit();
        }
    }
    const std::uint64_t w = std::uint64_t(whole);
    const std::uint64_t f = std::uint64_t(fraction);
    TBytes bytes(IntPart + RealPart, '\0');
    for (int i = 0; i < IntPart; ++i)
        bytes[i] = char((w >> (8 * (IntPart - 1 - i))) & 0xFF);
    for (int i = 0; i < RealPart; ++i)
        bytes[IntPart + i] = char((f >> (8 * (RealPart - 1 - i))) & 0xFF);
    return bytes;
}

bool TMBLib::InRange(double Value, double Min, double Max)
{
    return Min <= Value && Value <= Max;
}

void TMBLib::ClearValue(TRegValue& Value)
{
    Value.Clear();
}

TDateTime TMBLib::DateTimeToValue(const TBytes& Value)
{
    int msec;
    if (Value.size() == 8)
        msec = At(Value, 6) * 256 + At(Value, 7);
    else if (Value.size() == 7)
        msec = At(Value, 6) * 10;
    else
        return 0;
    return EncodeDate(2000 + At(Value, 0), At(Value, 1), At(Value, 2)) +
           EncodeTime(At(Value, 3), At(Value, 4), At(Value, 5), msec);
}

void TMBLib::ReverseBytes(const TBytes& Source, TBytes& Dest, int Size)
{
    if (Size < 0 || Size > Source.size()) throw Exception(LengthError);
    Dest.resize(Size);
    for (int i = 0; i < Size; ++i)
        Dest[i] = Source[Size - 1 - i];
}

// ---------------------------------------------------------------- string arrays

QString TMBLib::StringDynArrToString(const QStringList& Value, const QString& Delim)
{
    return Value.join(Delim);
}

QStringList TMBLib::ListToStrDynArray(const TStrings* List)
{
    QStringList r;
    if (List)
        for (int i = 0; i < List->Count(); ++i)
            if (const QString s = List->Get(i); !s.isEmpty()) r << s;
    return r;
}

void TMBLib::StrDynArrayToList(TStrings* List, const QStringList& Value, bool DoClear)
{
    if (!List) return;
    List->BeginUpdate();
    if (DoClear) List->Clear();
    for (const QString& s : Value)
        if (!s.isEmpty()) List->Add(s);
    List->EndUpdate();
}

QStringList TMBLib::DelStrFromStrDynAr(const QStringList& Value, const QString& s)
{
    QStringList r;
    for (const QString& v : Value)
        if (v != s) r << v;
    return r;
}
