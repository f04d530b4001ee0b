/*
 * Converts texts to values and back: numbers, truth values, encoded bytes, hexadecimal and binary
 * digits, display texts and the quoted-code notation. The routines are static and build on one
 * another: short overloads check the block's range and hand over to a general routine, and the
 * number parsers wrap the global functions of the same name, adding a choice between a false
 * result and a raised error. WriteStr2Uni writes the notation and Uni2Str reads it; the other
 * notation routines go through these two. The only state kept between calls is the object handle
 * function, which a mutex guards.
 */
#include "TConvertUtils.h"

#include "Exception.h"
#include "Format.h"
#include "FormatFloat.h"
#include "SysUtils.h"
#include "TEncoding.h"
#include "TParseUtils.h"
#include "TStrings.h"
#include "uListUpdate.h"
#include "uMemCheck.h"

#include <cmath>
#include <mutex>

namespace {

// The byte of the pair at index 2*i, or -1 when the pair is not hexadecimal.
int HexPair(const QString& s, qsizetype i)
{
    // The caller keeps 2 * i + 1 inside the text; both callers do so by stopping at half its
    // length. "1F" at i = 0 gives 1 and 15, so 31.
    const int hi = HexDigit(s[2 * i]);
    const int lo = HexDigit(s[2 * i + 1]);
    return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}

// Takes chars as a set of single characters, not as one separator text: ", " removes commas and
// spaces wherever they stand. With an empty set the text comes back as it was.
QString RemoveChars(const QString& s, const QString& chars)
{
    QString r;
    r.reserve(s.size());
    for (QChar c : s)
        if (!chars.contains(c)) r += c;
    return r;
}

// The parsers pass their original argument, so the message shows the text as entered, before a
// comma was replaced. Both values go in with one arg call, so a "%1" inside s is not taken for a
// placeholder.
[[noreturn]] void RaiseConversion(const char* what, const QString& s)
{
    throw Exception::ConvertError(
        QStringLiteral("Conversion to %1 error in: %2").arg(QLatin1String(what), s));
}

// Guards gHandleFunc, which one thread may replace while another copies it.
std::mutex gHandleMutex;
std::function<std::intptr_t(const TObject*)> gHandleFunc;

} // namespace

// ================================================================ numbers and truth values

bool TConvertUtils::TryStrToFloat(const QString& s, double* Res, bool RaiseError)
{
    QString t = s;
    // Works on a copy and replaces the first comma alone: "1,5" becomes "1.5", while a second
    // comma stays in the text for the parser to judge.
    const qsizetype comma = t.indexOf(u',');
    if (comma >= 0) t[comma] = u'.';
    // Own settings make the result independent of the decimal separator of the user's locale.
    TFormatSettings dot;
    dot.DecimalSeparator = u'.';
    double v;
    if (!::TryStrToFloat(t, v, dot)) {
        if (RaiseError) RaiseConversion("float", s);
        return false;
    }
    // A null Res turns the call into a plain check of the text.
    if (Res) *Res = v;
    return true;
}

// Value is filled on both results, so a caller that is content with Def may ignore the answer.
bool TConvertUtils::TryStrToFloatEx(const QString& s, double& Value, double Def)
{
    if (TryStrToFloat(s, &Value)) return true;
    Value = Def;
    return false;
}

bool TConvertUtils::TryStrToInt(const QString& s, int* Res, bool RaiseError)
{
    int v;
    if (!::TryStrToInt(s, v)) {
        if (RaiseError) RaiseConversion("integer", s);
        return false;
    }
    if (Res) *Res = v;
    return true;
}

bool TConvertUtils::TryStrToInt64(const QString& s, qint64* Res, bool RaiseError)
{
    qint64 v;
    if (!::TryStrToInt64(s, v)) {
        if (RaiseError) RaiseConversion("Int64", s);
        return false;
    }
    if (Res) *Res = v;
    return true;
}

// The comparison is exact in case and spacing: "true" and " True" both give -1.
int TConvertUtils::IndexInBoolStrs(const QString& s, bool BoolAsInt)
{
    if (s == (BoolAsInt ? QStringLiteral("0") : QStringLiteral("False"))) return 0;
    if (s == (BoolAsInt ? QStringLiteral("1") : QStringLiteral("True"))) return 1;
    return -1;
}

bool TConvertUtils::TryStrToBool(const QString& s, bool* Res, bool RaiseError, qint8 BoolAsInt)
{
    // A negative BoolAsInt passes both conditions, so "1" fails as a word, is then tried as a
    // digit and gives true. The second test runs only while nothing has matched.
    int index = -1;
    if (BoolAsInt <= 0) index = IndexInBoolStrs(s, false);
    if (index < 0 && BoolAsInt != 0) index = IndexInBoolStrs(s, true);
    if (index < 0) {
        if (RaiseError) RaiseConversion("Boolean", s);
        return false;
    }
    if (Res) *Res = index == 1;
    return true;
}

QString TConvertUtils::DeleteFloatZeros(const QString& S)
{
    // A comma has priority over a point, so in "1.234,50" the point is left alone and the result
    // is "1.234,5".
    qsizetype p = S.indexOf(u',');
    if (p < 0) p = S.indexOf(u'.');
    // Without a decimal mark the zeros belong to the whole number: "100" must stay "100".
    if (p < 0) return S;
    // The fraction ends at the exponent, if there is one, and the exponent is kept: "1.500e10"
    // becomes "1.5e10".
    qsizetype e = S.indexOf(u'e');
    if (e < 0) e = S.indexOf(u'E');
    if (e < 0) e = S.size();
    if (e <= p) return S;
    qsizetype i = e - 1;
    while (i > p && S[i] == u'0')
        --i;
    // When the scan has run back to the mark itself, the fraction held nothing but zeros and the
    // mark goes too: "1.000" gives "1". Otherwise removal starts behind the last non-zero digit.
    const qsizetype from = i > p ? i + 1 : p;
    QString r = S;
    r.remove(from, e - from);
    return r;
}

// Whichever format is chosen, the text goes through DeleteFloatZeros last, so "%.3f" with 1.5 ends
// as "1.5". Text after the number stops the trimming: "1.50 kg" keeps its zero.
QString TConvertUtils::SmartFormatFloat(double Value, const QString& AFormat)
{
    QString r;
    if (AFormat.isEmpty())
        r = Format(QStringLiteral("%g"), {Value});
    else if (AFormat.contains(u'%'))
        r = Format(AFormat, {Value});
    else
        r = FormatFloat(AFormat, Value);
    return DeleteFloatZeros(r);
}

double TConvertUtils::EnsureFloatRange(double AValue, double AMinValue, double AMaxValue)
{
    // Not-a-number fails both comparisons and would be returned as it is, hence its own test.
    if (std::isnan(AValue) || AValue < AMinValue) return AMinValue;
    if (AValue > AMaxValue) return AMaxValue;
    return AValue;
}

// ================================================================ encodings

QString TConvertUtils::ASCII_String(const TBytes& Bytes)
{
    return TEncoding::ASCII()->GetString(Bytes);
}

QString TConvertUtils::ASCII_String(TConstMemBlock Source, int Size)
{
    // The check has to come first, because the byte array is built from a bare pointer and a count
    // and knows nothing of the block's end.
    CheckBlockRange("TConvertUtils.ASCII_String", 0, Size, qint64(Source.size()));
    return ASCII_String(TBytes(reinterpret_cast<const char*>(Source.data()), Size));
}

QString TConvertUtils::ANSI_String(const TBytes& Bytes)
{
    return TEncoding::ANSI()->GetString(Bytes);
}

QString TConvertUtils::ANSI_String(TConstMemBlock Source, int Size)
{
    CheckBlockRange("TConvertUtils.ANSI_String", 0, Size, qint64(Source.size()));
    return ANSI_String(TBytes(reinterpret_cast<const char*>(Source.data()), Size));
}

int TConvertUtils::GetEncodingBytes(const QString& Text, TEncoding* Encoding, TMemBlock Dest, int MaxLength)
{
    if (Text.isEmpty() || MaxLength <= 0) return 0;
    // The check uses MaxLength, not the length of the text, because the zero fill below covers
    // that whole range.
    CheckBlockRange("TConvertUtils.GetEncodingBytes", 0, MaxLength, qint64(Dest.size()));
    const TBytes bytes = (Encoding ? Encoding : TEncoding::Default())->GetBytes(Text);
    std::fill_n(Dest.begin(), MaxLength, std::uint8_t(0));
    // The cut is made in bytes, so an encoding with several bytes per character may lose part of
    // the last one. Five bytes with MaxLength 8 leave three zeros behind them; with MaxLength 5 or
    // less no terminating zero follows.
    const int n = std::min(int(bytes.size()), MaxLength);
    std::copy_n(reinterpret_cast<const std::uint8_t*>(bytes.constData()), n, Dest.begin());
    return n;
}

int TConvertUtils::ASCII_Bytes(const QString& Source, TMemBlock Dest, int MaxLength)
{
    return GetEncodingBytes(Source, TEncoding::ASCII(), Dest, MaxLength);
}

int TConvertUtils::ANSI_Bytes(const QString& Source, TMemBlock Dest, int MaxLength)
{
    return GetEncodingBytes(Source, TEncoding::ANSI(), Dest, MaxLength);
}

char16_t* TConvertUtils::Wide_Chars(const QString& Source, std::span<char16_t> Dest, int MaxLength)
{
    // Nothing is written in this case, not even the terminating zero.
    if (MaxLength <= 0) return Dest.data();
    CheckBlockRange("TConvertUtils.Wide_Chars", 0, MaxLength, qint64(Dest.size()));
    // One place is reserved for the zero: "abcdef" with MaxLength 4 copies three characters and
    // puts the zero at index 3. Places behind the zero keep their old content, unlike in
    // GetEncodingBytes.
    const int n = std::min(int(Source.size()), MaxLength - 1);
    std::copy_n(Source.utf16(), n, Dest.begin());
    Dest[std::size_t(n)] = 0;
    return Dest.data();
}

// ================================================================ hexadecimal and binary

TBytes TConvertUtils::HexStrToBytes(const QString& s, const QString& Delims, int* Res)
{
    const QString t = RemoveChars(s, Delims);
    // An odd last digit is dropped and is not counted in Res: "ABC" gives the one byte AB and Res
    // 0.
    const qsizetype n = t.size() / 2;
    TBytes r(n, '\0');
    qsizetype i = 0;
    for (; i < n; ++i) {
        const int b = HexPair(t, i);
        // The array keeps its full length after a bad pair: "12G456" gives 12 00 00 and Res 2.
        if (b < 0) break;
        r[i] = char(b);
    }
    if (Res) *Res = int(n - i);
    return r;
}

int TConvertUtils::HexStrToDest(const QString& s, const QString& Delims, TMemBlock Dest, int Count)
{
    if (Count < 0) return 0;
    CheckBlockRange("TConvertUtils.HexStrToDest", 0, Count, qint64(Dest.size()));
    QString t = RemoveChars(s, Delims);
    // The "$" is looked for after the delimiters are gone, so it is also found behind leading
    // delimiter characters.
    if (t.startsWith(u'$')) t.remove(0, 1);
    const qsizetype n = std::min<qsizetype>(t.size() / 2, Count);
    if (n == 0) return Count;
    int converted = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const int b = HexPair(t, i);
        // Bytes of Dest from the bad pair on keep what they held; there is no zero fill here.
        if (b < 0) break;
        Dest[std::size_t(i)] = std::uint8_t(b);
        ++converted;
    }
    return converted;
}

QString TConvertUtils::BytesToHexStr(TConstMemBlock PBytes, int ACount, const QString& Delims, QChar Prefix)
{
    QString r;
    // The prefix is written before the count is looked at, so zero bytes with the prefix "$" give
    // "$".
    if (!Prefix.isNull()) r += Prefix;
    if (ACount <= 0) return r;
    CheckBlockRange("TConvertUtils.BytesToHexStr", 0, ACount, qint64(PBytes.size()));
    static const char digits[] = "0123456789ABCDEF";
    for (int i = 0; i < ACount; ++i) {
        // Delims goes in front of each byte but the first, so none trails: 10 and 255 with "-"
        // give "0A-FF".
        if (i > 0) r += Delims;
        const std::uint8_t b = PBytes[std::size_t(i)];
        r += QChar::fromLatin1(digits[b >> 4]);
        r += QChar::fromLatin1(digits[b & 15]);
    }
    return r;
}

QString TConvertUtils::BytesToHexStr(const TBytes& Bytes, const QString& Delims, QChar Prefix)
{
    return BytesToHexStr(ConstMemBlock(Bytes), int(Bytes.size()), Delims, Prefix);
}

QString TConvertUtils::DataToBinStr(TConstMemBlock Source, int Count)
{
    if (Count <= 0) return {};
    // The bits are rounded up to whole bytes, so 9 bits need 2 bytes. The sum is made in 64 bits,
    // as adding 7 could overflow an int.
    CheckBlockRange("TConvertUtils.DataToBinStr", 0, (qint64(Count) + 7) / 8, qint64(Source.size()));
    QString r(Count, u'0');
    // The lowest bit comes first, the reverse of the usual way to write binary: a byte of 6 gives
    // "01100000".
    for (int k = 0; k < Count; ++k)
        if (Source[std::size_t(k / 8)] & (1u << (k % 8))) r[k] = u'1';
    return r;
}

QString TConvertUtils::BytesToBinStr(const TBytes& Bytes)
{
    return DataToBinStr(ConstMemBlock(Bytes), int(Bytes.size()) * 8);
}

// Reverses DataToBinStr, with the last byte padded by zero bits: "011" gives one byte of 6, which
// would read back as eight characters.
TBytes TConvertUtils::BinStrToBytes(const QString& s)
{
    TBytes r((s.size() + 7) / 8, '\0');
    for (qsizetype k = 0; k < s.size(); ++k)
        if (s[k] != u'0') r[k / 8] = char(quint8(r[k / 8]) | (1u << (k % 8)));
    return r;
}

TBytes TConvertUtils::MixedStrToBytes(const QString& s, QChar Delim)
{
    TBytes r;
    // Neither "n" nor "t" is a hexadecimal digit, so the mark cannot be mistaken for data. With
    // ";" as Delim, "n011;0AFF" gives 06 0A FF. Invalid hexadecimal pairs turn into zero bytes
    // without an error.
    for (const QString& token : TParseUtils::ExtractTokens(s, Delim)) {
        if (token.startsWith(u'n') || token.startsWith(u't'))
            r += BinStrToBytes(token.mid(1));
        else
            r += HexStrToBytes(token);
    }
    return r;
}

// ================================================================ handles and display texts

QString TConvertUtils::PtrToStr(std::intptr_t P)
{
    return u'$' + PtrToHex(P);
}

QString TConvertUtils::PtrToHex(std::intptr_t P)
{
    // The mask drops the high half of a 64-bit value, and the width of 8 pads short ones: 255
    // gives "000000FF".
    return QStringLiteral("%1").arg(quint32(quint64(P) & 0xFFFFFFFFu), 8, 16, QChar(u'0')).toUpper();
}

// The 64-bit parser sees only what the 32-bit one refused. A result of 0 may mean the number 0 or
// an unreadable text; the caller cannot tell them apart.
std::intptr_t TConvertUtils::StrToPtr(const QString& s)
{
    int v32;
    if (::TryStrToInt(s, v32)) return v32;
    qint64 v64;
    if (::TryStrToInt64(s, v64)) return std::intptr_t(v64);
    return 0;
}

QString TConvertUtils::BoundsToStr(const QRect& Bounds, bool UseSize)
{
    if (UseSize)
        return Format(QStringLiteral("L: %d; T: %d; W: %d; H: %d"),
                      {Bounds.left(), Bounds.top(), Bounds.width(), Bounds.height()});
    // QRect::right() is left + width - 1, so the edges are computed here instead: left 10 and
    // width 5 print R: 15.
    return Format(
        QStringLiteral("L: %d; T: %d; R: %d; B: %d"),
        {Bounds.left(), Bounds.top(), Bounds.left() + Bounds.width(), Bounds.top() + Bounds.height()});
}

QString TConvertUtils::VisibleToStr(bool Visible, bool UseInt)
{
    if (UseInt) return Format(QStringLiteral("V: %d"), {Visible ? 1 : 0});
    return Format(QStringLiteral("V: %s"), {Visible ? QStringLiteral("True") : QStringLiteral("False")});
}

// Just these three flags carry over; other find options are dropped.
TStringSearchOptions TConvertUtils::ConvertFindOptions(TFindOptions FindOptions)
{
    TStringSearchOptions r;
    if (FindOptions.Contains(frDown)) r.Include(soDown);
    if (FindOptions.Contains(frMatchCase)) r.Include(soMatchCase);
    if (FindOptions.Contains(frWholeWord)) r.Include(soWholeWord);
    return r;
}

QString TConvertUtils::DateTimeStrDef(TDateTime DT, bool IncMs, const QString& DefStr)
{
    if (DT == 0) return DefStr;
    int y, mo, d, h, mi, s, ms;
    DecodeDateTime(DT, y, mo, d, h, mi, s, ms);
    // Pads to two digits with zeros, so 7 becomes "07" and the fields keep fixed places.
    auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QChar(u'0')); };
    QString r = two(d) + u'/' + two(mo) + u'/' + QStringLiteral("%1").arg(y, 4, 10, QChar(u'0')) + u',' +
                two(h) + u':' + two(mi) + u':' + two(s);
    if (IncMs) r += u'.' + QStringLiteral("%1").arg(ms, 3, 10, QChar(u'0'));
    return r;
}

// ================================================================ quoted-code notation

void TConvertUtils::WriteStr2Uni(const QString& s, TStrings* Dst, const QString& Prefix)
{
    // Counts characters of s taken since the last break, not characters written; quotes, codes,
    // Prefix and the joint come on top.
    constexpr int cLineLimit = 64;
    QString res;
    auto newLine = [&] {
        Dst->Add(Prefix + res);
        res.clear();
    };
    const int len = int(s.size());
    auto at = [&](int i) { return s[i - 1].unicode(); }; // 1-based
    // An empty text still produces one item, so it is not lost from a saved list.
    if (len == 0) {
        res = QStringLiteral("''");
    } else {
        int i = 1;
        // res is empty here, so a long text first adds an item that holds Prefix alone. 70 letters
        // give that item, then 64 quoted letters with " +", then the last 6.
        if (len > cLineLimit) newLine();
        int k = i;
        while (i <= len) {
            bool lineBreak = false;
            // A quote is written as a code, so the quoted runs below contain none. The inner break
            // keeps at() from reading past the end.
            while (at(i) == u'\'') {
                res += QStringLiteral("#39");
                if (++i > len) break;
            }
            if (i > len) break;
            const char16_t c = at(i);
            // Codes are UTF-16 units, so a character outside the basic plane becomes two of them.
            // The text a'б gives 'a'#39#1073.
            if (c < 32 || c > 127) {
                res += u'#' + QString::number(c);
                ++i;
                lineBreak = i - k >= cLineLimit;
            } else {
                const int j = i;
                // The character at j is known to be plain, so the run takes at least one and the
                // outer loop moves on even when the limit is already used up.
                do
                    ++i;
                while (i <= len && at(i) >= 32 && at(i) != u'\'' && at(i) <= 127 && i - k < cLineLimit);
                lineBreak = i - k >= cLineLimit;
                res += u'\'' + s.mid(j - 1, i - j) + u'\'';
            }
            // The joint is written only when more text follows, so the last line does not end in "
            // +".
            if (lineBreak && i <= len) {
                res += QStringLiteral(" +");
                newLine();
                k = i;
            }
        }
    }
    if (!res.isEmpty()) newLine();
}

QString TConvertUtils::Str2Uni(const QString& s)
{
    TStringList lines;
    WriteStr2Uni(s, &lines, QString());
    QString r;
    for (int i = 0; i < lines.Count(); ++i)
        r += lines[i];
    return r;
}

QString TConvertUtils::Str2UniDeqt(const QString& s, bool Dequote, QChar Prefix)
{
    const QString r = Str2Uni(s);
    // A "#" typed in the text counts as well: "a#b" keeps its quotes and gets the Prefix.
    // Uni2StrPref tests for the same sign when it undoes this.
    if (r.contains(u'#')) return Prefix.isNull() ? r : Prefix + r;
    // Only a single quoted run loses its quotes: the runs of a long text keep their joints readable.
    if (Dequote && r.count(u'\'') == 2 && r.startsWith(u'\'') && r.endsWith(u'\''))
        return r.mid(1, r.size() - 2);
    return r;
}

QString TConvertUtils::Uni2Str(const QString& s, bool UseQuotes)
{
    if (s.isEmpty() || (!s.startsWith(u'\'') && !s.startsWith(u'#'))) return s;
    QString r;
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s[i];
        if (c == u'#') {
            ++i;
            quint32 code = 0;
            while (i < n && s[i] >= u'0' && s[i] <= u'9') {
                // The remainder keeps the code within one UTF-16 unit and the sum from overflowing
                // on long digit rows: 65537 becomes 1. A "#" without digits yields the character
                // 0.
                code = (code * 10 + quint32(s[i].unicode() - u'0')) % 65536;
                ++i;
            }
            r += QChar(char16_t(code));
        } else if (c == u'\'') {
            ++i;
            while (i < n) {
                const QChar q = s[i];
                if (q == u'\'') {
                    // A doubled quote inside a run stands for one quote: 'it''s' reads as it's. A
                    // run that the text ends without closing is accepted as far as it goes.
                    if (i + 1 < n && s[i + 1] == u'\'') {
                        r += q;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (q.unicode() == 0 || q == u'\n' || q == u'\r')
                    throw Exception(QStringLiteral("ConvertAsUnicode: Invalid String"));
                r += q;
                ++i;
            }
        } else if (c == u' ' && i + 1 < n && s[i + 1] == u'+') {
            // A joint between the lines of a long text, possibly followed by its line break.
            i += 2;
            while (i < n && (s[i] == u'\r' || s[i] == u'\n'))
                ++i;
        } else {
            // Any other character outside a run ends the decoding, and what was read so far is the
            // result.
            break;
        }
    }
    // Quotes in the text are doubled, so Uni2Str can read the result again.
    if (UseQuotes) return u'\'' + r.replace(u'\'', QStringLiteral("''")) + u'\'';
    return r;
}

QString TConvertUtils::Uni2StrPref(const QString& s, QChar Pref)
{
    if (!Pref.isNull() && s.contains(u'#') && s.startsWith(Pref)) return Uni2Str(s.mid(1), false);
    return s;
}

void TConvertUtils::LoadFromUni(const TStrings* Src, TStrings* Dst)
{
    const TListUpdateScope update(Dst);
    // Src has to be a different list, since clearing Dst comes before the reading. Items are
    // decoded one by one, so a long text saved over several items comes back as several.
    Dst->Clear();
    for (int i = 0; i < Src->Count(); ++i)
        Dst->Add(Uni2Str(Src->Get(i), true));
}

void TConvertUtils::SaveToUni(const TStrings* Src, TStrings* Dst, const QString& Prefix)
{
    // Appends to what Dst already holds; unlike LoadFromUni it does not clear the list.
    const TListUpdateScope update(Dst);
    for (int i = 0; i < Src->Count(); ++i)
        WriteStr2Uni(Src->Get(i), Dst, Prefix);
}

// ================================================================ object and control arrays

TStringDynArray TConvertUtils::ObjArrayToStringArray(const QList<TObject*>& Source,
                                                     const TRefObjStrFunc& ConvertFunc)
{
    // The function is copied under the lock and called outside it, so a slow handler does not
    // block others and one array is converted by one function throughout.
    std::function<std::intptr_t(const TObject*)> handle;
    if (!ConvertFunc) {
        std::lock_guard lock(gHandleMutex);
        handle = gHandleFunc;
    }
    TStringDynArray r;
    r.reserve(Source.size());
    // Null elements reach ConvertFunc too; without it they give "0".
    for (TObject* obj : Source) {
        if (ConvertFunc)
            r.append(ConvertFunc(obj));
        else
            r.append(QString::number(handle && obj ? handle(obj) : 0));
    }
    return r;
}

// Replaces the previous function. An empty one makes later conversions give "0", while a
// conversion already running keeps its own copy.
void TConvertUtils::SetObjectHandleFunc(std::function<std::intptr_t(const TObject*)> Func)
{
    std::lock_guard lock(gHandleMutex);
    gHandleFunc = std::move(Func);
}

QList<QObject*> TConvertUtils::CtlArrayToCompArray(const QList<QObject*>& Source,
                                                   const std::function<bool(QObject*)>& EnableFunc)
{
    // Starts with null at every index, so a refused control leaves its gap and the positions of
    // Source stay valid. EnableFunc is also asked about null elements.
    QList<QObject*> r(Source.size(), nullptr);
    for (qsizetype i = 0; i < Source.size(); ++i)
        if (!EnableFunc || EnableFunc(Source[i])) r[i] = Source[i];
    return r;
}
