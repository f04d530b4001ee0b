/*
 * Converts between byte arrays and texts in fixed code pages and in decimal or hex form, cuts
 * register names at their bit-name brackets, and keeps a small text dictionary. The byte
 * formatters share one helper for a single byte, and the dictionary loaders pass their lines down
 * to one parser. The static functions hold no state; the dictionary keeps just its last load.
 */
#include "KV61RT/Lib/Str.h"

#include "KV61RT/Lib/RegInfo/Exceptions.h"
#include "SysUtils.h"
#include "TEncoding.h"
#include "TStrings.h"
#include "uMemCheck.h"

namespace KV61RT {

TBytes TKV61RT_Lib_Str::ANSIStrToByteAr(const QString& Value)
{
    return TEncoding::ANSI()->GetBytes(Value);
}

QString TKV61RT_Lib_Str::ByteArToANSIStr(const TBytes& Value)
{
    return TEncoding::ANSI()->GetString(Value);
}

TBytes TKV61RT_Lib_Str::ASCIIStrToByteAr(const QString& Value)
{
    return TEncoding::ASCII()->GetBytes(Value);
}

QString TKV61RT_Lib_Str::ByteArToASCIIStr(const TBytes& Value)
{
    return TEncoding::ASCII()->GetString(Value);
}

// The null and zero cases leave before the range check, so an empty block with a Count of 0 gives
// an empty text, while a Count beyond the block is left to CheckBlockRange.
QString TKV61RT_Lib_Str::DataToStr(std::span<const std::uint8_t> AData, int Count)
{
    if (AData.data() == nullptr || Count <= 0) return {};
    CheckBlockRange("TKV61RT_Lib_Str.DataToStr", 0, Count, qint64(AData.size()));
    return ByteArToASCIIStr(TBytes(reinterpret_cast<const char*>(AData.data()), Count));
}

bool TKV61RT_Lib_Str::IsStrСontains(const QString& Str, const QString& SubStr)
{
    return Str.contains(SubStr);
}

QString TKV61RT_Lib_Str::GetSubStr(const QString& Str, const QString& Limiter, TGetSubStrOption ResultOptions)
{
    // An empty Limiter counts as not found; indexOf would otherwise match it at position 0 and
    // gssBefore would give an empty text.
    const qsizetype pos = Limiter.isEmpty() ? -1 : Str.indexOf(Limiter);
    if (pos < 0) return Str;
    return ResultOptions == gssBefore ? Str.left(pos) : Str.mid(pos + Limiter.size());
}

QString TKV61RT_Lib_Str::GetBitName(const QString& RegName)
{
    const qsizetype open = RegName.indexOf(u'[');
    const qsizetype close = RegName.indexOf(u']');
    // A missing "]" gives close = -1, which the second test catches along with a "]" in front of
    // the "[". For "Reg[Run]", open is 3 and close is 7, so mid(4, 3) gives "Run".
    if (open < 0 || close < open) return QStringLiteral("-");
    return RegName.mid(open + 1, close - open - 1);
}

QString TKV61RT_Lib_Str::ExtractBitName(QString& RegName)
{
    const QString bitName = GetBitName(RegName);
    if (bitName != QStringLiteral("-")) RegName = RegName.left(RegName.indexOf(u'['));
    return bitName;
}

QString TKV61RT_Lib_Str::DelBitName(const QString& RegName)
{
    const qsizetype open = RegName.indexOf(u'[');
    return open < 0 ? QString() : RegName.left(open);
}

void TKV61RT_Lib_Str::AddStrToAr(QStringList& StrAr, const QString& S)
{
    StrAr.append(S);
}

namespace uStr_impl {
// Hex is padded to two digits, so a run of bytes can be split again: 10 becomes "0A". Decimal has
// no padding.
QString ByteText(quint8 b, bool inHex)
{
    return inHex ? QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper() : QString::number(b);
}
} // namespace uStr_impl

QString TKV61RT_Lib_Str::DataToStrCount(const TBytes& Value, int Count, bool InHex)
{
    QString result;
    const qsizetype count = qMin<qsizetype>(qMax(Count, 0), Value.size());
    for (qsizetype i = 0; i < count; ++i)
        result += uStr_impl::ByteText(quint8(Value[i]), InHex);
    return result;
}

// AfterStr is attached to the last byte, not to the text: bytes 1 and 2 with "(", ", " and ")"
// give "(1, 2)", but no bytes give just "(".
QString TKV61RT_Lib_Str::DataToStr(const TBytes& Value, const QString& BeforeStr, const QString& BetweenStr,
                                   const QString& AfterStr, bool InHex)
{
    QString result = BeforeStr;
    for (qsizetype i = 0; i < Value.size(); ++i)
        result +=
            uStr_impl::ByteText(quint8(Value[i]), InHex) + (i + 1 < Value.size() ? BetweenStr : AfterStr);
    return result;
}

QString TKV61RT_Lib_Str::DataToStr(const TBytes& Value)
{
    return DataToStrCount(Value, int(Value.size()), false);
}

// Pairs stand in memory order, so HexStrToByteAr needs Inverse = true to read the same bytes back.
QString TKV61RT_Lib_Str::DataToHexStr(const TBytes& Value)
{
    return QStringLiteral("$") + DataToStrCount(Value, int(Value.size()), true);
}

TBytes TKV61RT_Lib_Str::HexStrToByteAr(const QString& Value, bool Inverse)
{
    if (!Value.startsWith(u'$') || Value.size() < 3 || (Value.size() - 1) % 2 != 0) return {};
    const qsizetype count = (Value.size() - 1) / 2;
    TBytes result(count, '\0');
    for (qsizetype i = 0; i < count; ++i) {
        const QString pair = Value.mid(1 + 2 * i, 2);
        const int hi = HexDigit(pair[0]);
        const int lo = HexDigit(pair[1]);
        if (hi < 0 || lo < 0)
            throw Exception::ConvertError(QStringLiteral("'$%1' is not a valid integer value").arg(pair));
        // For "$0A1B" Inverse gives 0A, 1B; without it the array is filled from its end and gives
        // 1B, 0A.
        result[Inverse ? i : count - 1 - i] = char(hi * 16 + lo);
    }
    return result;
}

void TStrStrDictionary::LoadFromStrings(const TStrings& AStrings)
{
    LoadFromStrings(AStrings.ToStringList());
}

void TStrStrDictionary::LoadFromStrings(const QStringList& AStrings)
{
    fDic.clear();
    for (const QString& line : AStrings) {
        // Only the first "=" splits, so "a=b=c" is key "a" with value "b=c". A line without "=" is
        // a key with an empty value, and an empty line is the key "", so two of them already count
        // as a duplicate.
        const qsizetype eq = line.indexOf(u'=');
        const QString key = eq < 0 ? line : line.left(eq);
        const QString value = eq < 0 ? QString() : line.mid(eq + 1);
        if (fDic.contains(key)) RaiseDuplicateKey(key);
        fDic.insert(key, value);
    }
}

void TStrStrDictionary::LoadFromStr(const QString& S)
{
    TStringList list;
    list.SetText(S);
    LoadFromStrings(list);
}

QString TStrStrDictionary::Transform(const QString& Value, const QString& Default) const
{
    const auto it = fDic.constFind(Value);
    return it == fDic.constEnd() ? Default : it.value();
}

// The number is looked up by its plain decimal text: 5 finds the key "5" but not "05".
QString TStrStrDictionary::Transform(int Value, const QString& Default) const
{
    return Transform(QString::number(Value), Default);
}

} // namespace KV61RT
