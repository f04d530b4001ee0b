/*
 * Converts between a block of bytes and delimited text, and gives an edit control that loads and
 * saves such a block. Loading formats every byte with at least two digits; saving parses the text
 * back with the same delimiter and base, so neither may change between the two calls.
 */
#include "uIntStrEdit.h"

#include "Exception.h"
#include "Graphics.h"

QString BytesToStringEx(TConstMemBlock Values, QChar Delim, int Start, int Count, int Places, bool AsHex)
{
    if (Count <= 0) return {};
    // Start is tested for being negative before the cast, which would turn it into a huge unsigned
    // number.
    if (Start < 0 || std::size_t(Start) + std::size_t(Count) > Values.size())
        throw Exception::RangeError(QStringLiteral("BytesToStringEx: bytes %1..%2 lie beyond the %3 given")
                                        .arg(Start)
                                        .arg(qint64(Start) + Count - 1)
                                        .arg(Values.size()));
    QStringList items;
    items.reserve(Count);
    for (int i = Start; i < Start + Count; ++i)
        items << QString::number(Values[std::size_t(i)], AsHex ? 16 : 10)
                     .rightJustified(std::max(0, Places), u'0')
                     .toUpper();
    return items.join(Delim);
}

void StringToBytesEx(const QString& S, QChar Delim, bool AsHex, TMemBlock Values, int MaxCount)
{
    const std::size_t count = std::min(std::size_t(std::max(0, MaxCount)), Values.size());
    // Cleared first, so bytes without a matching item end up 0.
    std::fill_n(Values.begin(), count, std::uint8_t(0));
    const QStringList items = S.split(Delim);
    for (std::size_t i = 0; i < count && i < std::size_t(items.size()); ++i) {
        bool ok = false;
        const qlonglong v = items[qsizetype(i)].trimmed().toLongLong(&ok, AsHex ? 16 : 10);
        // Decimal 300 is stored as 44, its low 8 bits.
        Values[i] = ok ? std::uint8_t(v & 0xFF) : 0;
    }
}

TIntStrEdit::TIntStrEdit(QObject* AOwner) : TEdit(AOwner) {}

void TIntStrEdit::SetGrayNum(int Value)
{
    const quint8 v = quint8(Value);
    if (v == fGrayNum) return;
    fGrayNum = v;
    SetColor(RGB(v, v, v));
}

int TIntStrEdit::LoadStrData(TConstMemBlock Source)
{
    SetText(BytesToStringEx(Source, fDelim, 0, int(Source.size()), 2, fAsHex));
    return int(Text().size());
}

void TIntStrEdit::SaveStrData(TMemBlock Source)
{
    StringToBytesEx(Text(), fDelim, fAsHex, Source, int(Source.size()));
}
