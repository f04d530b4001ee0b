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

// Records in ascending key order, found by binary search. A record pointer stays valid until the next
// insertion or Clear; an owned block stays where it is until Clear.
class TAny32DataList
{
public:
    // (index, owns memory, record)
    using TAny32RecProc = std::function<void(int Index, bool OwnsMem, TAny32IntRec* Rec)>;

    TAny32DataList() = default;
    TAny32DataList(const TAny32DataList&) = delete;
    TAny32DataList& operator=(const TAny32DataList&) = delete;

    void Clear() { FRecs.clear(); }
    int Count() const { return int(FRecs.size()); }
    // Each does nothing when the key is present.
    void Add(std::int32_t Key, void* Data);
    void AddMem(std::int32_t Key, std::int32_t Size);
    void AddMemData(std::int32_t Key, std::int32_t Size, TConstMemBlock Src); // Src must hold Size bytes
    // The key's record, inserted first with Size zero-filled bytes when absent.
    TAny32IntRec* GetIntRec(std::int32_t Key, std::int32_t Size);
    bool Find(std::int32_t Key, TAny32IntRec*& P);
    TAny32IntRec* LookFor(std::int32_t Key);
    bool Exists(std::int32_t Key) const;
    void ForEach(const TAny32RecProc& Proc);
    // Raises the list index error out of range.
    const TAny32IntRec& Items(int Index) const;

    // Binary search over Count items of Size bytes in Src, ascending by the 32-bit key in each item's
    // first four bytes (with TreatAsPtr those bytes hold a pointer to the key). Index: the first item
    // holding Value, or where it would be inserted. Count or Size beyond Src raises the range error.
    static bool FindIntValue(TConstMemBlock Src, int Count, int Size, std::int32_t Value, int& Index,
                             bool TreatAsPtr = false);
    // Inserts Value into the ascending Dest unless it is there; returns its position.
    static int InsertIntValue(std::int32_t Value, TIntegerDynArray& Dest);

private:
    // Position of Key, or where it goes (Found false).
    int Search(std::int32_t Key, bool& Found) const;
    TAny32IntRec* Insert(std::int32_t Key, std::int32_t Size, void* Data);

    std::vector<TAny32IntRec> FRecs;
};
