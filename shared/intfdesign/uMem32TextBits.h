#pragma once

// Which bits of each bit-field structure of a settings image exist on a device model: the bit
// records keyed by the byte offset of a structure's first instance, their text form, the offsets of
// every repeated instance, lookups by absolute offset and the clearing of unavailable bits.

#include "uAnyDataList.h"
#include "uBaseTypes.h"
#include "uDesignTypes.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TStrings;
class TQueryList;

// The bits of one structure: a bit that is 1 is available, one that is 0 is not.
struct TBitIndexRec
{
    static constexpr int cMaxBits = 320;

    std::uint16_t Count = 0;
    std::array<std::uint8_t, cMaxBits / 8> IdxData{};
    TTokenParamRec Params;
    // The indexes of the 0 bits below Count, ascending; rebuilt only when a bit string is applied.
    std::int32_t NotUsedCount = 0;
    std::vector<std::int32_t> NotUsedData;

    bool GetBit(int Index) const;
    void AddIndex(int Index);
    // Value and UseBits both false: whether BitIndex is a listed unavailable bit; otherwise whether
    // BitIndex lies below Count and its bit equals Value.
    bool BitIndexExists(int BitIndex, bool Value, bool UseBits) const;
    // Value true: Proc(i) for each 1 bit below Count; false: Proc for each listed unavailable bit.
    void ForEach(bool Value, const std::function<void(int)>& Proc) const;
    // "count=value|i,j,...": the listed bits get value, all others the opposite. A count or value that
    // is no integer raises the conversion error; a count above 320 raises; indexes at or above the
    // count are ignored.
    void SetBitStr(const QString& BitStr);
    void LoadFromBitStr(const QString& BitStr, int BitValue);
    QString GetBitStr(int BitValue) const;
    // "0:1,1:0,2:1"; "'" when Count is 0.
    QString GetAllBitStr() const;
    // Proc(i, bit i) below Count; Proc(-1, false) once when Count is 0.
    void EnumAllBits(const std::function<void(int, bool)>& Proc) const;
    TTokenParamRec* GetParamsPtr() { return &Params; }
    void SetParamRec(const TTokenParamRec& Rec) { Params = Rec; }
    void SetParams(const QString& Template, const QString& TokenSizeStr, const QString& TokenValueStr);
    // Field by field: one child item per field of a query list, Name=Value lines of another list.
    void LoadParams(TStrings* List);
    void SaveParams(TStrings* List);
};

struct TAny32BitRec
{
    std::int32_t Key = 0;
    std::unique_ptr<TBitIndexRec> Rec; // its own block, so record pointers survive insertions
};

class TAny32Bits : public TAny32KeyList<TAny32BitRec>
{
public:
    virtual ~TAny32Bits() = default;

    // Nothing above 320 bits; else the key's record (added when absent) with Count set, bits kept.
    TBitIndexRec* CreateBitRec(std::int32_t Key, int BitCount);
    TBitIndexRec* BitRec(std::int32_t Key);
    void AddBit(std::int32_t Key, int BitIndex);
    virtual bool BitIndexExists(std::int32_t Key, int BitIndex, bool Value, bool UseBits);
    void ForEachKey(const std::function<void(std::int32_t Key, TBitIndexRec* Rec)>& Proc);
};

class TAny32TextBits : public TAny32Bits
{
public:
    // Both replace every record; an item of the set text without a bit string becomes an empty
    // 320-bit record here and is skipped by LoadFromList.
    void LoadFromStr(const QString& S);
    virtual void LoadFromList(TStrings* List);
    QString SaveToStr();
    void SaveToList(TStrings* List, const std::function<void(TQueryList* KeyList)>& ChildProc = {});

private:
    void LoadSet(TQueryList& Set, bool SkipWithoutBits);
    void SaveSet(TQueryList& Set, const std::function<void(TQueryList*)>& ChildProc);
};

struct TAny32OffsetsRec
{
    std::int32_t Key = 0;
    std::vector<std::int32_t> Offsets;
};

struct TAny32KeyValueRec
{
    std::int32_t Key = 0;
    std::int32_t Value = 0;
};

using TOffsetsProc =
    std::function<void(const TIntegerDynArray& Sizes, const TIntegerDynArray& Indexes, int Offset, int Count)>;

class TMem32TextBits : public TAny32TextBits
{
public:
    TMem32TextBits() { Init(); }

    // Forgets the cached lookup; records and offsets stay.
    void Init();
    void LoadFromList(TStrings* List) override;
    void FillOffsets();
    // Key: an absolute instance offset.
    bool BitIndexExists(std::int32_t Key, int BitIndex, bool Value, bool UseBits) override;
    void EnumBitsByKey(std::int32_t Key, const std::function<void(int, bool)>& Proc);
    // Clears the unavailable bits of every instance in Image; an instance that does not lie wholly in
    // Image is skipped. Answers the number of instances skipped.
    int ZeroBits(TMemBlock Image);
    void ExportOffsetList(TStrings* List);
    static bool EnumOffsetsBySizesAndCounts(const TIntegerDynArray& Sizes, const TIntegerDynArray& Counts,
                                            const TOffsetsProc& Proc);

    const TAny32KeyList<TAny32OffsetsRec>& OffsetList() const { return fOffsetList; }
    std::int32_t LastKey() const { return fLastKey; }
    std::int32_t LastValue() const { return fLastValue; }

private:
    TAny32KeyList<TAny32OffsetsRec> fOffsetList;
    TAny32KeyList<TAny32KeyValueRec> fOffsetDic; // absolute offset -> structure key
    std::int32_t fLastKey = -1;
    std::int32_t fLastValue = -1;
};

int CalcOffset(const TIntegerDynArray& Sizes, const TIntegerDynArray& Indexes, int Count);
// Every sum of size x index, each index below its count; ascending, each once. False for no counts,
// counts and sizes of different number, a count below 1, or bit widths of the counts adding up to 32
// or more (the enumeration's limit).
bool CalcOffsetsByIndexes(TIntegerDynArray& Offsets, const TIntegerDynArray& Sizes, const TIntegerDynArray& Counts);
// The offsets of a structure's instances from its token sizes ("name=size|...") and counts ("n|...").
// Raises "CalcOffsets: Failed to Calc Offset" for sizes and counts of different number.
bool CalcOffsets(TIntegerDynArray& Offsets, const TTokenParamRec& Params);
