#pragma once

// Where a page control's value lies in a raw register buffer, how it is coded, and the live binding of
// the value to its buffer.

#include "Events.h"
#include "uBaseTypes.h"

#include <QString>
#include <array>
#include <cstdint>

class TObject;

// One named raw buffer that a host hands to a page. FData/FSize describe the bytes; every binding made
// from it is checked against FSize.
struct TDataSizeRec
{
    QString FName;
    std::uint8_t* FData = nullptr; // not owned
    std::int32_t FSize = 0;
    TNotifyEvent FListEvent;
    bool DirectSave = false;

    TMemBlock Block() const
    {
        return FData && FSize > 0 ? TMemBlock(FData, std::size_t(FSize)) : TMemBlock();
    }
};

using TStringHandlingProc = std::function<void(struct TStringHandlingRec& Rec)>;

struct TStringHandlingRec
{
    TObject* Obj = nullptr;
    QString S;
    bool DoRead = false;
};

struct TStringDataHandlingRec
{
    TStringHandlingRec Rec;
    TStringHandlingProc Proc;
};

// The decoded value of a control: one 8-byte cell; every view starts at its first byte.
union TDataRec {
    bool VBool;
    std::int32_t VInt;
    std::int64_t VBig;
    double VFloat;
    QString* VStr;

    TDataRec() : VBig(0) {}
    void Clear() { VBig = 0; }
};
static_assert(sizeof(TDataRec) == 8);

struct TFloatInfo
{
    std::uint8_t FracSize = 0;
    std::uint8_t FloatDigits = 0; // decimal places to round to when reading; 0 = none
    double MaxValue = 0;          // the largest value a signed field reads as positive
};

// Data type codes of TInfoRec.
enum : std::uint8_t
{
    dtBit = 0,
    dtInteger = 1,
    dtFloat = 3,
    dtText = 4
};

struct TInfoRec
{
    std::int32_t Offset = 0;
    std::uint8_t DataSize = 0;
    std::uint8_t DataType = 0;
    std::int16_t BitIndex = -1; // negative: not a single bit
    std::int16_t BitShift = 0;
    TFloatInfo fi;
    std::int32_t ZeroOffset = -1; // the offset before token offsets were added; -1 = not yet resolved
    QString LinkID;
    QString BitName;
    QString ApplyBitName;

    // Undoes the token offset added by CalcRealOffsetForInfoRec.
    void ResetOffset();
};

struct TTargetRec
{
    QString FTargetStr;
    QString FTokenStr;
};

struct TBoolRec
{
    std::uint16_t Index = 0;
    bool Value = false;
};

struct TBitParamRec
{
    std::uint8_t* Addr = nullptr;
    std::uint16_t Idx = 0;
    std::uint16_t Pos = 0;
};

using TMemBytes = std::array<std::uint8_t, 8>;

// The live binding of one value to its buffer. Root is the whole buffer handed in (its size bounds
// every access); Src is Root + Offset once bound.
struct TMemRec
{
    TMemBlock FRoot;
    std::int32_t Offset = 0;
    std::uint8_t* Src = nullptr;
    QString* Str = nullptr; // receives a text value; nil for other values
    TMemBytes Mem{};
    std::int16_t BitIdx = 0; // +(bit + 1) set, -(bit + 1) clear, 0 not a bit value
    std::uint16_t Size = 0;  // 0 = not bound
    bool UseSrc = false;     // true: reads and writes act on Src; false: through Mem

    std::uint8_t* GetPtr() { return UseSrc ? Src : Mem.data(); }
    void SetPtr(TMemBlock Root, bool DoCopy);
    void Load();
    void CopySrcData();
    void LoadByte(int BitIndex);
    // Raises "Error in TMemRec.CalcBitParams: BitIndex<0" for a negative bit number.
    TBitParamRec CalcBitParams(int BitIndex, bool UseMem);
    bool Ready() const { return Size != 0; }
    void ClearReady() { Size = 0; }
};

struct TDataStateRec
{
    TDataRec DataRec;
    TDataRec PrevData;
    TInfoRec InfoRec;
    TMemRec MemRec;
};

// A control's place in the register tree: template path, token sizes, token values.
struct TTemplateRec
{
    QString Template;
    QString TokenSizeStr;
    QString TokenValueStr;
};
