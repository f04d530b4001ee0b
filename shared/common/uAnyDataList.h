#pragma once

#include "uBaseTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// A record under a 32-bit key: either the caller's pointer (Size 0 or less) or a zero-filled block of
// Size bytes that the list owns.
struct TAny32IntRec
{
    std::int32_t Key = 0;
    std::int32_t Size = 0;
    void* Data = nullptr;

private:
    friend class TAny32DataList;
    std::unique_ptr<std::uint8_t[]> fBlock;
};

// Raises the list index error (kept out of line so the template below needs no exception header).
[[noreturn]] void AnyDataListIndexError(int Index);

// Records in ascending key order, found by binary search. TRec is the record a key owns: it has a
// public 32-bit Key and is constructed when its key is inserted and destroyed when the list is cleared.
// A record reference stays valid until the next insertion or Clear.
template <class TRec> class TAny32KeyList
{
public:
    TAny32KeyList() = default;
    TAny32KeyList(const TAny32KeyList&) = delete;
    TAny32KeyList& operator=(const TAny32KeyList&) = delete;

    void Clear() { FRecs.clear(); }
    int Count() const { return int(FRecs.size()); }
    bool Find(std::int32_t Key, TRec*& P)
    {
        P = LookFor(Key);
        return P != nullptr;
    }
    TRec* LookFor(std::int32_t Key)
    {
        bool found = false;
        const int at = Search(Key, found);
        return found ? &FRecs[size_t(at)] : nullptr;
    }
    const TRec* LookFor(std::int32_t Key) const { return const_cast<TAny32KeyList*>(this)->LookFor(Key); }
    bool Exists(std::int32_t Key) const
    {
        bool found = false;
        Search(Key, found);
        return found;
    }
    // Raises the list index error out of range.
    const TRec& Items(int Index) const
    {
        if (Index < 0 || Index >= int(FRecs.size())) AnyDataListIndexError(Index);
        return FRecs[size_t(Index)];
    }
    TRec& Items(int Index)
    {
        if (Index < 0 || Index >= int(FRecs.size())) AnyDataListIndexError(Index);
        return FRecs[size_t(Index)];
    }
    // The key's record, constructed first when absent (Inserted tells which).
    TRec* Insert(std::int32_t Key, bool* Inserted = nullptr)
    {
        bool found = false;
        const int at = Search(Key, found);
        if (Inserted) *Inserted = !found;
        if (found) return &FRecs[size_t(at)];
        TRec rec{};
        rec.Key = Key;
        return &*FRecs.insert(FRecs.begin() + at, std::move(rec));
    }

protected:
    // Position of Key, or where it goes (Found false).
    int Search(std::int32_t Key, bool& Found) const
    {
        int lo = 0, hi = int(FRecs.size()) - 1;
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            const std::int32_t k = FRecs[size_t(mid)].Key;
            if (k == Key) {
                Found = true;
                return mid;
            }
            if (k < Key)
                lo = mid + 1;
            else
                hi = mid - 1;
        }
        Found = false;
        return lo;
    }

    std::vector<TRec> FRecs;
};

// The raw-block form: a record holds the caller's pointer (Size 0 or less) or a zero-filled block of
// Size bytes the list owns. An owned block stays where it is until Clear.
class TAny32DataList : public TAny32KeyList<TAny32IntRec>
{
public:
    // (index, owns memory, record)
    using TAny32RecProc = std::function<void(int Index, bool OwnsMem, TAny32IntRec* Rec)>;

    // Each does nothing when the key is present.
    void Add(std::int32_t Key, void* Data);
    void AddMem(std::int32_t Key, std::int32_t Size);
    void AddMemData(std::int32_t Key, std::int32_t Size, TConstMemBlock Src); // Src must hold Size bytes
    // The key's record, inserted first with Size zero-filled bytes when absent.
    TAny32IntRec* GetIntRec(std::int32_t Key, std::int32_t Size);
    void ForEach(const TAny32RecProc& Proc);

    // Binary search over Count items of Size bytes in Src, ascending by the 32-bit key in each item's
    // first four bytes (with TreatAsPtr those bytes hold a pointer to the key). Index: the first item
    // holding Value, or where it would be inserted. Count or Size beyond Src raises the range error.
    static bool FindIntValue(TConstMemBlock Src, int Count, int Size, std::int32_t Value, int& Index,
                             bool TreatAsPtr = false);
    // Inserts Value into the ascending Dest unless it is there; returns its position.
    static int InsertIntValue(std::int32_t Value, TIntegerDynArray& Dest);

private:
    TAny32IntRec* InsertRec(std::int32_t Key, std::int32_t Size, void* Data);
};
