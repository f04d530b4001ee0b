#pragma once

#include "DynArrays.h"

#include <QString>
#include <array>

namespace KV61RT {

// A snapshot of an area of a byte buffer and the place of the area's stored CRC word, so the platform
// can tell whether the area changed, whether its CRC matches, and put the snapshot back.
// The area and the CRC word are kept as buffer, offset and count and looked up at each use: a buffer
// that grew or was refilled since the snapshot is never read through an old address.
struct TDataBlock
{
    TBytes* DataBuf = nullptr; // the watched buffer, not owned
    int DataOffset = 0;
    int DataCount = 0;
    int NotEqIdx = -1;        // first byte that differed at the last check
    TBytes* CRCBuf = nullptr; // where the stored CRC word lives (low byte first); none: OldCRC
    int CRCOffset = 0;
    TBytes AData; // the snapshot
    quint16 OldCRC = 0xFFFF;
    quint16 NewCRC = 0;
    bool FValid = false;
    bool Saved = false;

    // CRCBuffer nullptr keeps the stored CRC in OldCRC.
    void SaveData(TBytes& Buffer, int Offset, int Count, TBytes* CRCBuffer = nullptr, int ACRCOffset = 0);
    bool CheckData(const TBytes& Buffer, int Offset, int Count, bool UpdateCRC);
    bool CheckDataDef(bool UpdateCRC);
    // Copies the snapshot back into the area; CRC_Value and the result get OldCRC.
    quint16 LoadData(TBytes& Buffer, int Offset, int Count, quint16& CRC_Value);
    // The watched area and its CRC word get their saved state back.
    quint16 LoadDataDef();
    static quint16 CRC16(const TBytes& Buffer, int Offset, int Count);
    quint16 CRC16Def() const;
    QString CRCStr(bool ForNew, bool AsHex, bool UseDollar) const;
    QString CRC_All_Str(bool AsHex, bool UseDollar) const;
    void Clear() { Saved = false; }
    bool Valid() const { return FValid; }

private:
    quint16 StoredCRCWord() const;
    void SetStoredCRCWord(quint16 Value);
};

// Two blocks, one per half of a larger area, checked together.
struct TBigDataBlock
{
    std::array<TDataBlock, 2> Blocks;

    void SaveData(int AIndex, TBytes& Buffer, int Offset, int Count, TBytes* CRCBuffer = nullptr,
                  int ACRCOffset = 0);
    bool IsCRCValid(int AIndex) const;
    QString CRC_All_Str(int AIndex, bool AsHex, bool UseDollar) const;
    // Both blocks are always checked.
    bool CheckDataDef(bool UpdateCRC);
    quint16 LoadDataDef();
    void Clear();

private:
    TDataBlock& Block(int AIndex);
    const TDataBlock& Block(int AIndex) const;
};

} // namespace KV61RT
