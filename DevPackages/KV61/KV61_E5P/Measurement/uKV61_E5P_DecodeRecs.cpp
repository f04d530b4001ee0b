/*
 * Loads decode descriptions and turns register values into lines of text. The top record passes
 * its "Bits" and "Lists" parts to the bit and list records, which keep their texts and the
 * callback. Collecting then asks the callback for the current value each time, so the same loaded
 * record can serve one register after another.
 */
#include "uKV61_E5P_DecodeRecs.h"

#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "QueryList.h"
#include "SysUtils.h"

namespace uKV61_E5P_DecodeRecs_impl {

const QString cDecodeLineBreak = QStringLiteral("\r\n");

// Trailing blanks and line breaks removed.
QString DecodeTrimRight(QString S)
{
    qsizetype n = S.size();
    while (n > 0 && S[n - 1].unicode() <= 32)
        --n;
    S.truncate(n);
    return S;
}

} // namespace uKV61_E5P_DecodeRecs_impl

using namespace uKV61_E5P_DecodeRecs_impl;

void TKV61_Bit_Decode_Rec::LoadFrom(TQueryList* List, const QString& Lang, const TEnableInfFunc& AFunc)
{
    if (!List) return;
    Func = AFunc;
    Bits.clear();
    // The bytes come back as char, which may be signed; the cast keeps bit numbers from 128 to 255
    // positive.
    for (char b : KV61::ExpandStrToBytes(List->GetValueByKey(QStringLiteral("Values"), QString()),
                                         QStringLiteral(","), QStringLiteral("-")))
        Bits << int(std::uint8_t(b));
    LangVals.clear();
    if (TStrings* lines = List->FindItemStrings(Lang, false, qlNewQueryList))
        for (int i = 0; i < lines->Count(); ++i)
            LangVals << lines->Strings(i);
}

QString TKV61_Bit_Decode_Rec::CollectLangValues() const
{
    if (Bits.isEmpty() || !Func) return {};
    QString res;
    // Bits and texts are paired by position, and the loop ends with the shorter list, so a bit
    // without a line is never shown.
    for (qsizetype i = 0; i < Bits.size() && i < LangVals.size(); ++i)
        if (Func(Bits[i], true) > 0) res += LangVals[i] + cDecodeLineBreak;
    return DecodeTrimRight(res);
}

void TKV61_List_Rec::LoadFrom(TQueryList* List, const QString& Lang, const TEnableInfFunc& AFunc)
{
    if (!List) return;
    Func = AFunc;
    LangVals.clear();
    const QString range = List->GetValueByKey(QStringLiteral("Range"), QString());
    TLongRec bounds;
    if (!range.contains(u'-') || !KV61::TryGetBoundsFromStr(bounds, range, u'-')) return;
    TQueryList* texts = List->FindItemList(Lang, false);
    if (!texts || bounds.Hi < bounds.Lo) return;
    Lo = bounds.Lo;
    Hi = bounds.Hi;
    if (Hi - Lo + 1 > cMaxRangeBits) return;
    // One text for each value the bits can hold: range "4-5" is two bits, so texts 0 to 3 are
    // loaded. A missing text stays as an empty string, which keeps the value usable as the index.
    const int count = 1 << (Hi - Lo + 1);
    LangVals.reserve(count);
    for (int i = 0; i < count; ++i)
        LangVals << texts->GetValueByKey(QString::number(i), QString());
}

QString TKV61_List_Rec::CollectLangValues() const
{
    if (LangVals.isEmpty() || !Func) return {};
    // Range 4-5 is packed as 4 + 5 * 65536 = 327684. A negative answer, or one past the last text,
    // yields no line.
    const int i = Func(Lo | (Hi << 16), false);
    return i >= 0 && i < LangVals.size() ? DecodeTrimRight(LangVals[i]) : QString();
}

void TKV61_List_Decode_Rec::LoadFrom(TQueryList* List, const QString& Lang, const TEnableInfFunc& AFunc)
{
    Recs.clear();
    if (!List) return;
    for (int i = 0; i < List->Count(); ++i) {
        QString name;
        TQueryList* item = nullptr;
        if (!List->GetQueryListAndName(i, name, item) || !item || item->Count() == 0) continue;
        TKV61_List_Rec rec;
        rec.LoadFrom(item, Lang, AFunc);
        // A record that loaded no texts is added as well; it answers an empty string, which
        // collecting skips.
        Recs << rec;
    }
}

QString TKV61_List_Decode_Rec::CollectLangValues() const
{
    QString res;
    for (const TKV61_List_Rec& rec : Recs) {
        const QString text = rec.CollectLangValues();
        if (!text.isEmpty()) res += text + cDecodeLineBreak;
    }
    return DecodeTrimRight(res);
}

void TKV61_Assign_Decode_Rec::LoadFrom(TQueryList* List, const QString& Lang, const TEnableInfFunc& AFunc)
{
    if (!List) return;
    BitRec.LoadFrom(List->FindItemList(QStringLiteral("Bits"), false), Lang, AFunc);
    LstRec.LoadFrom(List->FindItemList(QStringLiteral("Lists"), false), Lang, AFunc);
}

QString TKV61_Assign_Decode_Rec::CollectLangValues() const
{
    if (Empty()) return {};
    QString res = BitRec.CollectLangValues();
    if (!res.isEmpty()) res += cDecodeLineBreak;
    res += LstRec.CollectLangValues();
    return DecodeTrimRight(res);
}
