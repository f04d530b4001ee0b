/*
 * Adds raw memory blocks to the sorted key list. The adding methods and GetIntRec go through
 * InsertRec, which decides between an owned block and the caller's pointer. The two static
 * functions do not touch the list; they apply a lower-bound search to sorted bytes and integers
 * supplied by the caller.
 */
#include "uAnyDataList.h"

#include "Exception.h"

#include <algorithm>
#include <cstring>

void AnyDataListIndexError(int Index)
{
    throw Exception::ListIndexError(Index);
}

TAny32IntRec* TAny32DataList::InsertRec(std::int32_t Key, std::int32_t Size, void* Data)
{
    bool inserted = false;
    TAny32IntRec* rec = Insert(Key, &inserted);
    // A present key keeps its size and data, so GetIntRec with 16 on an 8-byte record returns the
    // 8-byte one.
    if (!inserted) return rec;
    rec->Size = Size;
    if (Size > 0) {
        rec->fBlock = std::make_unique<std::uint8_t[]>(size_t(Size)); // zero-filled
        rec->Data = rec->fBlock.get();
    } else {
        rec->Data = Data;
    }
    return rec;
}

void TAny32DataList::Add(std::int32_t Key, void* Data)
{
    InsertRec(Key, 0, Data);
}

void TAny32DataList::AddMem(std::int32_t Key, std::int32_t Size)
{
    InsertRec(Key, Size, nullptr);
}

void TAny32DataList::AddMemData(std::int32_t Key, std::int32_t Size, TConstMemBlock Src)
{
    if (Exists(Key)) return;
    // Checked before the insertion, so a short source leaves no zero-filled record behind.
    if (Size > 0 && Src.size() < size_t(Size))
        throw Exception::RangeError(
            QStringLiteral("AddMemData: the source holds fewer than %1 bytes").arg(Size));
    TAny32IntRec* rec = InsertRec(Key, Size, nullptr);
    if (Size > 0) std::memcpy(rec->Data, Src.data(), size_t(Size));
}

TAny32IntRec* TAny32DataList::GetIntRec(std::int32_t Key, std::int32_t Size)
{
    return InsertRec(Key, Size, nullptr);
}

void TAny32DataList::ForEach(const TAny32RecProc& Proc)
{
    for (size_t i = 0; Proc && i < FRecs.size(); ++i)
        Proc(int(i), FRecs[i].Size > 0, &FRecs[i]);
}

bool TAny32DataList::FindIntValue(TConstMemBlock Src, int Count, int Size, std::int32_t Value, int& Index,
                                  bool TreatAsPtr)
{
    const size_t keyBytes = TreatAsPtr ? sizeof(void*) : sizeof(std::int32_t);
    // The negative test comes first because the conversion to size_t would turn such a count into
    // a huge one.
    if (Count < 0 || Size < int(keyBytes) || size_t(Count) * size_t(Size) > Src.size())
        throw Exception::RangeError(
            QStringLiteral("FindIntValue: %1 items of %2 bytes do not fit the block").arg(Count).arg(Size));
    // Copies the bytes because an item may start at an address not aligned for its key.
    const auto keyAt = [&](int i) {
        const std::uint8_t* item = Src.data() + size_t(i) * size_t(Size);
        std::int32_t key;
        if (TreatAsPtr) {
            const void* p;
            std::memcpy(&p, item, sizeof p);
            std::memcpy(&key, p, sizeof key);
        } else {
            std::memcpy(&key, item, sizeof key);
        }
        return key;
    };
    int lo = 0, hi = Count; // the first item not below Value
    // With keys 10, 20, 30 and Value 25, lo goes to 2 and hi then drops to 2, giving Index 2 and
    // false.
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (keyAt(mid) < Value)
            lo = mid + 1;
        else
            hi = mid;
    }
    Index = lo;
    return lo < Count && keyAt(lo) == Value;
}

int TAny32DataList::InsertIntValue(std::int32_t Value, TIntegerDynArray& Dest)
{
    const auto it = std::lower_bound(Dest.begin(), Dest.end(), Value);
    // Taken before the insertion, which may invalidate the iterator.
    const int at = int(it - Dest.begin());
    if (it == Dest.end() || *it != Value) Dest.insert(at, Value);
    return at;
}
