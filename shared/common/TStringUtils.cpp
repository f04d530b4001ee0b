#include "TStringUtils.h"
#include "SysUtils.h"

#include "Exception.h"
#include "TEncoding.h"
#include "uMemCheck.h"

#include <QMetaEnum>

namespace {

bool IsBlank(QChar c)
{
    return c.unicode() <= 32;
}

QChar OpeningQuote(const QString& quotes)
{
    return quotes.at(0);
}

QChar ClosingQuote(const QString& quotes)
{
    return quotes.size() > 1 ? quotes.at(1) : quotes.at(0);
}

QChar HexDigit(int v)
{
    return QChar::fromLatin1("0123456789ABCDEF"[v & 15]);
}

QString FormatByte(std::uint8_t b, int places, bool asHex)
{
    return QString::number(b, asHex ? 16 : 10).toUpper().rightJustified(places, u'0');
}

} // namespace

// --- first and last characters ---

int TStringUtils::CheckForFirstChar(QString& s, QChar ch, bool DoDelete)
{
    if (s.isEmpty() || s.front() != ch)
        return -1;
    if (DoDelete)
        s.remove(0, 1);
    return int(s.size());
}

bool TStringUtils::CheckForFirstCharBool(QString& s, QChar ch, bool DoDelete)
{
    return CheckForFirstChar(s, ch, DoDelete) > 0;
}

int TStringUtils::CheckForFirstChars(QString& s, const QString& chars, bool DoDelete)
{
    for (int i = 0; i < chars.size(); ++i)
        if (CheckForFirstChar(s, chars[i], DoDelete) > 0)
            return i + 1;
    return 0;
}

int TStringUtils::CheckForLastChar(QString& s, QChar ch, bool DoDelete)
{
    if (s.isEmpty() || s.back() != ch)
        return -1;
    if (DoDelete)
        s.chop(1);
    return int(s.size());
}

QString TStringUtils::DeleteFirstChar(const QString& s, QChar Ch)
{
    if (s.isEmpty())
        return s;
    if (Ch.isNull() || s.front().toUpper() == Ch.toUpper())
        return s.mid(1);
    return s;
}

QString TStringUtils::DeleteLastChar(const QString& s, QChar Ch)
{
    if (s.isEmpty())
        return s;
    if (Ch.isNull() || s.back().toUpper() == Ch.toUpper())
        return s.left(s.size() - 1);
    return s;
}

QString TStringUtils::CutToLastChar(const QString& s, QChar ch, bool DoDelete)
{
    if (ch.isNull())
        return s;
    const qsizetype p = s.lastIndexOf(ch);
    if (p < 0)
        return s;
    return s.left(DoDelete ? p : p + 1);
}

QString TStringUtils::CutFirstChars(const QString& s, int DeleteCount)
{
    return DeleteCount <= 0 ? s : s.mid(DeleteCount);
}

QString TStringUtils::CutLastChars(const QString& s, int DeleteCount)
{
    if (DeleteCount <= 0)
        return s;
    return DeleteCount >= s.size() ? QString() : s.left(s.size() - DeleteCount);
}

QString TStringUtils::DeleteFirstChars(const QString& s, const QString& Chars)
{
    qsizetype i = 0;
    while (i < s.size() && Chars.contains(s[i]))
        ++i;
    return s.mid(i);
}

QString TStringUtils::DeleteLastChars(const QString& s, const QString& Chars)
{
    return s.left(s.size() - CountOfLastChars(s, Chars));
}

int TStringUtils::CountOfLastChars(const QString& s, const QString& Chars)
{
    int n = 0;
    for (qsizetype i = s.size() - 1; i >= 0 && Chars.contains(s[i]); --i)
        ++n;
    return n;
}

QString TStringUtils::DeleteLastDigits(const QString& s)
{
    return s.left(s.size() - CountOfLastDigits(s));
}

int TStringUtils::CountOfLastDigits(const QString& s)
{
    return CountOfLastChars(s, QStringLiteral("0123456789"));
}

QString TStringUtils::CutLeadAndTrailSpaces(const QString& s, QString& Leading, QString& Trailing)
{
    // The trailing run is measured over the whole text and the leading run stops before the last
    // character, so a text of blanks only puts everything into Trailing and all but one into Leading.
    qsizetype last = s.size() - 1;
    while (last >= 0 && IsBlank(s[last]))
        --last;
    Trailing = s.mid(last + 1);
    qsizetype first = 0;
    while (first < s.size() - 1 && IsBlank(s[first]))
        ++first;
    Leading = s.left(first);
    return last >= first ? s.mid(first, last - first + 1) : QString();
}

int TStringUtils::LastDelimiterEx(const QString& Delimiters, const QString& S, int BackIndex)
{
    if (BackIndex <= 0)
        return int(S.size());
    int found = 0;
    for (qsizetype i = S.size() - 1; i >= 0; --i)
        if (Delimiters.contains(S[i]) && ++found == BackIndex)
            return int(i + 1);
    return 0;
}

QString TStringUtils::AddPrefix(const QString& s, const QString& Prefix, bool* Res, bool SkipEmpty)
{
    const bool has = !Prefix.isEmpty() && s.startsWith(Prefix);
    if (Res)
        *Res = has;
    if (Prefix.isEmpty() || has || (SkipEmpty && s.isEmpty()))
        return s;
    return Prefix + s;
}

// --- characters inside a text ---

void TStringUtils::SwapStrings(QString& s1, QString& s2)
{
    s1.swap(s2);
}

int TStringUtils::CountOfChar(const QString& s, QChar ch)
{
    return int(s.count(ch));
}

int TStringUtils::PosOfCharByIndex(const QString& s, QChar ch, int Index)
{
    int last = 0;
    int found = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != ch)
            continue;
        last = int(i + 1);
        if (++found == Index)
            return last;
    }
    return last;
}

QString TStringUtils::DeleteAllChars(const QString& s, const QString& Chars)
{
    QString r;
    r.reserve(s.size());
    for (QChar c : s)
        if (!Chars.contains(c))
            r += c;
    return r;
}

QString TStringUtils::InsertChars(const QString& s, const QString& Chars, int Step)
{
    if (Step < 1)
        throw Exception::RangeError(QStringLiteral("TStringUtils.InsertChars: Step %1 is below 1").arg(Step));
    const qsizetype groups = s.size() / Step;
    QString r;
    for (qsizetype g = 0; g + 1 < groups; ++g)
        r += s.mid(g * Step, Step) + Chars;
    return r + s.mid(qMax<qsizetype>(groups - 1, 0) * Step);
}

QString TStringUtils::GetTabStr(int Count)
{
    return Count > 0 ? QString(Count, u'\t') : QString();
}

QString TStringUtils::GoodObjTypeName(const QMetaEnum& ATypeInfo, int Value, int Start)
{
    const char* key = ATypeInfo.valueToKey(Value);
    return key ? QString::fromLatin1(key).mid(qMax(Start, 0)) : QString();
}

// --- quoting ---

bool TStringUtils::IsQuotedStr(const QString& s, const QString& Quotes)
{
    if (Quotes.isEmpty() || s.size() < 2)
        return false;
    return s.front() == OpeningQuote(Quotes) && s.back() == ClosingQuote(Quotes);
}

QString TStringUtils::DequoteStr(const QString& s, const QString& Quotes)
{
    if (s.isEmpty() || Quotes.isEmpty())
        return s;
    QString r = s;
    if (r.startsWith(OpeningQuote(Quotes)))
        r.remove(0, 1);
    if (r.endsWith(ClosingQuote(Quotes)))
        r.chop(1);
    return r;
}

QString TStringUtils::QuotedStr(const QString& s, const QString& Quotes)
{
    if (Quotes.isEmpty())
        return s;
    if (Quotes.size() == 1) {
        const QString q(Quotes[0]);
        return q + QString(s).replace(q, q + q) + q;
    }
    return OpeningQuote(Quotes) + s + ClosingQuote(Quotes);
}

QString TStringUtils::SafeQuotedStr(const QString& s, const QString& Quotes)
{
    if (s.isEmpty() || Quotes.isEmpty())
        return QuotedStr(s, Quotes);
    QString r = s;
    if (!r.startsWith(OpeningQuote(Quotes)))
        r.prepend(OpeningQuote(Quotes));
    if (!r.endsWith(ClosingQuote(Quotes)))
        r.append(ClosingQuote(Quotes));
    return r;
}

QString TStringUtils::AddQuotes(const QString& s, const QString& Quotes)
{
    return IsQuotedStr(s, Quotes) ? s : QuotedStr(s, Quotes);
}

bool TStringUtils::CheckForQuotedStr(QString& s, const QString& Quotes, bool Dequote)
{
    const bool quoted = IsQuotedStr(s, Quotes);
    if (quoted && Dequote)
        s = DequoteStr(s, Quotes);
    return quoted;
}

QString TStringUtils::DetectQuotes(const QString& s)
{
    static const char16_t* const pairs[] = {u"''", u"()", u"[]", u"{}", u"\"\"", u"\u00AB\u00BB"};
    for (const char16_t* p : pairs) {
        const QString pair = QString::fromUtf16(p);
        if (IsQuotedStr(s, pair))
            return pair;
    }
    return {};
}

QString TStringUtils::RemoveQuotes(const QString& s, QString* PQuotes)
{
    const QString quotes = DetectQuotes(s);
    if (PQuotes)
        *PQuotes = quotes;
    return quotes.isEmpty() ? s : DequoteStr(s, quotes);
}

// --- bytes as text ---

QString TStringUtils::DataToHex(TConstMemBlock Data, int Size)
{
    if (Size <= 0)
        return {};
    CheckBlockRange("TStringUtils.DataToHex", 0, Size, qint64(Data.size()));
    QString r;
    r.reserve(2 * Size);
    for (int i = 0; i < Size; ++i)
        r.append(HexDigit(Data[i] >> 4)).append(HexDigit(Data[i]));
    return r;
}

QString TStringUtils::BytesToHex(const TBytes& Values, int Size)
{
    return DataToHex(ConstMemBlock(Values), Size == 0 ? int(Values.size()) : Size);
}

QString TStringUtils::StrToHex(const QByteArray& s, int Size)
{
    return DataToHex(ConstMemBlock(s), Size == 0 ? int(s.size()) : Size);
}

QString TStringUtils::ChrToHex(TConstMemBlock s, int Size)
{
    if (Size == 0) {
        while (Size < int(s.size()) && s[Size] != 0)
            ++Size;
    }
    return DataToHex(s, Size);
}

QString TStringUtils::BytesToStringEx(const TBytes& Values, const QString& Delim, int Start, int Count,
                                      int Places, bool AsHex)
{
    const int length = int(Values.size());
    if (Count == -1)
        Count = length - Start;
    if (Start < 0 || Count < 0 || qint64(Start) + Count > length)
        throw Exception::RangeError(QStringLiteral("TStringUtils.BytesToStringEx: bytes %1 .. %2 outside "
                                                   "an array of %3")
                                        .arg(Start)
                                        .arg(qint64(Start) + Count - 1)
                                        .arg(length));
    QStringList parts;
    parts.reserve(Count);
    for (int i = Start; i < Start + Count; ++i)
        parts << FormatByte(std::uint8_t(Values[i]), Places, AsHex);
    return parts.join(Delim);
}

QString TStringUtils::BytesToHexDelim(const TBytes& Values, const QString& Delim)
{
    return BytesToStringEx(Values, Delim, 0, -1, 2, true);
}

QString TStringUtils::ConvertHexToStr(const QString& s, int* PValidCount, int Size)
{
    if (Size == 0)
        Size = int(s.size() / 2);
    QByteArray bytes;
    for (qsizetype i = 0; bytes.size() < Size && i + 1 < s.size(); i += 2) {
        const int hi = HexDigit(s[i]);
        const int lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0)
            break;
        bytes.append(char(hi * 16 + lo));
    }
    if (PValidCount)
        *PValidCount = int(bytes.size());
    const qsizetype zero = bytes.indexOf('\0');
    return TEncoding::ANSI()->GetString(zero < 0 ? bytes : bytes.left(zero));
}

QString TStringUtils::Data_to_ASCII_Str(TConstMemBlock Data, std::uint8_t Count)
{
    if (Data.data() == nullptr || Count == 0)
        return {};
    CheckBlockRange("TStringUtils.Data_to_ASCII_Str", 0, Count, qint64(Data.size()));
    QString r;
    r.reserve(Count);
    for (int i = 0; i < Count; ++i)
        r.append(Data[i] > 127 ? QChar(u'?') : QChar(char16_t(Data[i])));
    return r;
}
