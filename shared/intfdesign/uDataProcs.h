#pragma once

// The codec between buffer bytes and page controls' values: bits, big-endian unsigned integers of 1 to 4
// bytes, sign-and-magnitude fixed point and space-padded Windows-1251 text.

#include "Exception.h"
#include "uDataTypes.h"

class TDataConvertException : public Exception
{
public:
    explicit TDataConvertException(const QString& message) : Exception(message, ExceptionKind::Convert) {}
};

// Binds a field of Root. Raises "Data range is outside the buffer" (binding left not ready) when the
// field, or for a one-bit field the byte holding the bit, does not lie inside Root.
void SetPtrForMem(TMemBlock Root, const TInfoRec& Info, bool DoCopy, TMemRec& MemRec);
void SetPtrForMem(const TDataSizeRec& Source, const TInfoRec& Info, bool DoCopy, TMemRec& MemRec);
void MemToDataVar(TMemRec& MemRec, const TInfoRec& Info, TDataRec& Data);
void DataToMemVar(const TDataRec& Data, const TInfoRec& Info, TMemRec& MemRec);
void SaveToRoot(TMemRec& MemRec);
TMemRec DataToMem(const TDataRec& Data, const TInfoRec& Info);

// Raises "FloatToByteAr: <v> does not fit <n> integer byte(s)" instead of writing another value.
void FloatToByteAr(double Value, int IntPart, int RealPart, bool UseSign, TMemBytes& Result);
double ByteArToFloat(TConstMemBlock Bytes, int IntPart, int RealPart, bool UseSign);
double DataToFloat(TConstMemBlock Bytes, const TInfoRec& Info);

bool GetBit(const std::uint8_t* Addr, int Index);
void SetBit(std::uint8_t* Addr, int Index, bool Value);
std::int16_t GetBitIndex(int BitIndex, bool Value);
TBoolRec GetBoolRec(std::int16_t BitIdx);
void InvertBytes(TMemBlock Bytes, int Count);
void CardinalToByteAr(std::uint32_t Value, int ByteCount, TMemBlock Dest);
std::uint32_t ByteArToCardinal(TConstMemBlock Bytes, int ByteCount);
std::uint8_t BitToByte(std::uint8_t B, int BitNum, bool BitValue);
bool BitFromBits(const std::uint8_t* Bits, int Size, int Index, bool HiFirst);
bool BitFromAr(TConstMemBlock Bytes, int Index, bool HiFirst);
void WriteBitToAr(TMemBlock Bytes, int ArHigh, int BitNum, bool HiFirst, bool BitValue);
