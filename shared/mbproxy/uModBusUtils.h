#pragma once

#include "DynArrays.h"

#include <QString>
#include <QtGlobal>

// Request bytes of the maker's memory functions: a 3-byte address, most significant first, then a count.
class TRequestUtils
{
public:
    // Req gets at least 4 bytes: the address Start + DataOffset + ItemSize x CurIndex and the count (Count,
    // or when 0 the part's size min(ItemSize, DataSize - ItemSize x CurIndex)); POffset, when given, gets
    // DataOffset + ItemSize x CurIndex. Answers the count.
    static int Fill_Read_Request(TBytes& Req, int CurIndex, int ItemSize, int DataSize, int DataOffset,
                                 quint32 Start, int Count = 0, int* POffset = nullptr);
    // The same with count = DataSize, followed by that many bytes of Source from the part's offset; a range
    // outside Source raises.
    static int Fill_Write_Request(TBytes& Req, int CurIndex, int ItemSize, int DataSize, int DataOffset,
                                  quint32 Start, const TBytes& Source);
    // "44 01 00 20 80": the function code as two hexadecimal digits, then the bytes.
    static QString GetRequestStr(quint8 FuncNum, const TBytes& Req);
    static QString Get_Read_Request_Str(quint32 Address, int Offset, int Count);
    // A 24-bit address into Req from Pos, most significant byte first.
    static void PutAddress(TBytes& Req, int Pos, quint32 Address);
    static quint32 GetAddress(const TBytes& Src, int Pos);
};
