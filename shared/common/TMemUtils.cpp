#include "TMemUtils.h"

#include "Crc16.h"
#include "uMemCheck.h"

#include <algorithm>
#include <cstring>

namespace {

// The binary search of QuickFindItemIndex over any random-access list: compare(list item) < 0 means
// the item lies before the one searched for.
template <typename Compare> bool BinaryFind(int count, Compare compare, int& index)
{
    int low = 0;
    int high = count - 1;
    bool found = false;
    while (low <= high) {
        const int middle = (low + high) / 2;
        const int c = compare(middle);
        if (c < 0) {
            low = middle + 1;
        } else {
            high = middle - 1;
            if (c == 0) {
                low = middle;
                found = true;
                break;
            }
        }
    }
    index = low;
    return found;
}

} // namespace

TListRec TMemUtils::ListRec(std::initializer_list<void*> A)
{
    return TListRec{TList(A)};
}

void TMemUtils::MoveMemory(TMemBlock Destination, TConstMemBlock Source, int Length)
{
    if (Length <= 0) return;
    CheckBlockRange("TMemUtils.MoveMemory", 0, Length, qint64(Source.size()));
    CheckBlockRange("TMemUtils.MoveMemory", 0, Length, qint64(Destination.size()));
    std::memmove(Destination.data(), Source.data(), std::size_t(Length));
}

void TMemUtils::CopyMemory(TMemBlock Destination, TConstMemBlock Source, int Length)
{
    MoveMemory(Destination, Source, Length);
}

void TMemUtils::FillMemory(TMemBlock Destination, int Length, std::uint8_t Fill)
{
    if (Length <= 0) return;
    CheckBlockRange("TMemUtils.FillMemory", 0, Length, qint64(Destination.size()));
    std::memset(Destination.data(), Fill, std::size_t(Length));
}

void TMemUtils::ZeroMemory(TMemBlock Destination, int Length)
{
    FillMemory(Destination, Length, 0);
}

PFrameData TMemUtils::CreateFrameData(int Capacity)
{
    if (Capacity < 0)
        throw Exception::RangeError(
            QStringLiteral("TMemUtils.CreateFrameData: negative capacity %1").arg(Capacity));
    auto holder = std::make_unique<TFrameData>(qsizetype(Capacity), '\0');
    return holder.release();
}

void TMemUtils::DestroyFrameData(PFrameData& Buffer)
{
    std::unique_ptr<TFrameData> holder(Buffer);
    Buffer = nullptr;
}

void TMemUtils::InvertBytes(TConstMemBlock Src, TMemBlock Dst, int Count)
{
    if (Count <= 0) return;
    CheckBlockRange("TMemUtils.InvertBytes", 0, Count, qint64(Src.size()));
    CheckBlockRange("TMemUtils.InvertBytes", 0, Count, qint64(Dst.size()));
    // Through a copy: a caller that passes the same block twice still gets it reversed.
    const TBytes copy(reinterpret_cast<const char*>(Src.data()), Count);
    for (int i = 0; i < Count; ++i)
        Dst[i] = std::uint8_t(copy[Count - 1 - i]);
}

void TMemUtils::InvertBytes(TMemBlock ABytes, int Count)
{
    if (Count <= 0) return;
    CheckBlockRange("TMemUtils.InvertBytes", 0, Count, qint64(ABytes.size()));
    std::reverse(ABytes.begin(), ABytes.begin() + Count);
}

void TMemUtils::InvertBytes(TBytes& ABytes)
{
    std::reverse(ABytes.begin(), ABytes.end());
}

TBytes TMemUtils::GetInvertBytes(TConstMemBlock Src, int Count)
{
    TBytes r = GetBytes(Src, Count);
    InvertBytes(r);
    return r;
}

bool TMemUtils::CompareBytes(const TBytes& A1, const TBytes& A2)
{
    return A1 == A2;
}

void TMemUtils::CopyBytes(const TBytes& Source, TBytes& Dest)
{
    Dest = Source;
}

void TMemUtils::AppendBytes(const TBytes& Source, TBytes& Dest)
{
    Dest.append(Source);
}

void TMemUtils::CopyBytes(const TBytes& Source, TMemBlock Dest, int Count)
{
    const int n = qMin(Count, int(Source.size()));
    if (n <= 0) return;
    CheckBlockRange("TMemUtils.CopyBytes", 0, n, qint64(Dest.size()));
    std::memcpy(Dest.data(), Source.constData(), std::size_t(n));
}

void TMemUtils::CopyBytes(TBytes& ABytes, TConstMemBlock AData, int Count)
{
    ABytes = GetBytes(AData, Count);
}

void TMemUtils::CopyBytes(TConstMemBlock Source, int Count, TBytes& Dest)
{
    if (Count < 0)
        throw Exception::RangeError(QStringLiteral("TMemUtils.CopyBytes: negative count %1").arg(Count));
    if (Source.data() == nullptr) {
        Dest = TBytes(Count, '\0');
        return;
    }
    Dest = GetBytes(Source, Count);
}

void TMemUtils::CopyBytes(TMemBlock ADest, TConstMemBlock ASource, int Count)
{
    const int n = Count < 0 ? -Count : Count;
    if (n == 0) return;
    CheckBlockRange("TMemUtils.CopyBytes", 0, n, qint64(ASource.size()));
    CheckBlockRange("TMemUtils.CopyBytes", 0, n, qint64(ADest.size()));
    if (Count > 0) {
        std::memmove(ADest.data(), ASource.data(), std::size_t(n));
        return;
    }
    const TBytes copy(reinterpret_cast<const char*>(ASource.data()), n);
    for (int i = 0; i < n; ++i)
        ADest[i] = std::uint8_t(copy[n - 1 - i]);
}

QString TMemUtils::BytesToStr(TConstMemBlock Source, int Count, const QString& BeforeStr,
                              const QString& BetweenStr, const QString& AfterStr, bool AsHex)
{
    QString r = BeforeStr;
    if (Count <= 0) return r;
    CheckBlockRange("TMemUtils.BytesToStr", 0, Count, qint64(Source.size()));
    for (int i = 0; i < Count; ++i) {
        r += AsHex ? QStringLiteral("%1").arg(Source[i], 2, 16, QChar(u'0')).toUpper()
                   : QString::number(Source[i]);
        r += (i + 1 < Count) ? BetweenStr : AfterStr;
    }
    return r;
}

TBytes TMemUtils::GetBytes(TConstMemBlock Source, int Count)
{
    if (Count <= 0) return {};
    CheckBlockRange("TMemUtils.GetBytes", 0, Count, qint64(Source.size()));
    return TBytes(reinterpret_cast<const char*>(Source.data()), Count);
}

int TMemUtils::IndexOfByteNotEqual(std::uint8_t Value, TConstMemBlock Source, int Count)
{
    if (Count == 0 || Source.data() == nullptr) return -1;
    CheckBlockRange("TMemUtils.IndexOfByteNotEqual", 0, Count, qint64(Source.size()));
    const auto end = Source.begin() + Count;
    const auto it = std::find_if(Source.begin(), end, [Value](std::uint8_t b) { return b != Value; });
    return it == end ? -1 : int(it - Source.begin());
}

int TMemUtils::FastLocateByte(TConstMemBlock Where, int Start, int BSize, std::uint8_t What)
{
    CheckBlockRange("TMemUtils.FastLocateByte", 0, BSize, qint64(Where.size()));
    if (Start < 0 || Start >= BSize) return -1;
    const void* hit = std::memchr(Where.data() + Start, What, std::size_t(BSize - Start));
    return hit ? int(static_cast<const std::uint8_t*>(hit) - Where.data()) : -1;
}

int TMemUtils::FastLocateWord(TConstMemBlock Where, int Start, int BSize, std::uint16_t What)
{
    CheckBlockRange("TMemUtils.FastLocateWord", 0, BSize, qint64(Where.size()));
    const std::uint8_t lo = std::uint8_t(What & 0xFF);
    const std::uint8_t hi = std::uint8_t(What >> 8);
    for (int i = qMax(Start, 0); i + 1 < BSize; ++i)
        if (Where[i] == lo && Where[i + 1] == hi) return i;
    return -1;
}

int TMemUtils::FastLocateInt(std::span<const std::int32_t> Where, int BSize, std::int32_t What)
{
    if (BSize <= 0) return -1;
    CheckBlockRange("TMemUtils.FastLocateInt", 0, BSize, qint64(Where.size()));
    const auto end = Where.begin() + BSize;
    const auto it = std::find(Where.begin(), end, What);
    return it == end ? -1 : int(it - Where.begin());
}

bool TMemUtils::QuickFindItemIndex(std::span<void* const> List, int Count, const void* Item,
                                   const TRefSortCompareFunc& SCompare, int& Index)
{
    if (!SCompare) throw Exception(QStringLiteral("QuickFindItemIndex: SCompare func is not defined"));
    CheckBlockRange("QuickFindItemIndex", 0, qMax(Count, 0), qint64(List.size()));
    return BinaryFind(
        Count, [&](int i) { return SCompare(List[i], Item); }, Index);
}

QList<void*> TMemUtils::SortPtrList(std::span<void* const> Source, int Count,
                                    const std::function<int(void*)>& KeyFunc)
{
    if (Count <= 0 || !KeyFunc) return {};
    CheckBlockRange("TMemUtils.SortPtrList", 0, Count, qint64(Source.size()));
    if (Count == 1) return {Source[0]};
    QList<void*> kept;
    QList<int> keys;
    for (int i = 0; i < Count; ++i) {
        const int key = KeyFunc(Source[i]);
        if (key > 0) {
            kept << Source[i];
            keys << key;
        }
    }
    // Positions are inserted where the search lands, so equal keys go before the first equal entry met.
    QList<int> order;
    for (int p = 0; p < kept.size(); ++p) {
        int at = 0;
        BinaryFind(
            int(order.size()), [&](int i) { return keys[order[i]] - keys[p]; }, at);
        order.insert(at, p);
    }
    QList<void*> result;
    result.reserve(order.size());
    for (int p : order)
        result << kept[p];
    return result;
}

void TMemUtils::SwapBytes(const TBytes& ABytes, TBytes& ARes)
{
    ARes.resize(ABytes.size());
    if (ABytes.size() % 2 != 0) return;
    for (qsizetype i = 0; i + 1 < ABytes.size(); i += 2) {
        ARes[i] = ABytes[i + 1];
        ARes[i + 1] = ABytes[i];
    }
}

std::uint16_t TMemUtils::CRC16_Of_Data(TConstMemBlock AData, int Count)
{
    if (AData.data() == nullptr || Count <= 0) return 0xFFFF;
    CheckBlockRange("TMemUtils.CRC16_Of_Data", 0, Count, qint64(AData.size()));
    return Crc16Modbus(AData.data(), Count);
}
