#pragma once

// The board's Ethernet signal table as a byte image: a header of region records, regions of 10-byte
// signal lines, end lines and padding; the editor's list form of a region and the per-group bit sets.
// The image comes from the board: every read is checked against its size.

#include "uBaseTypes.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class QBuffer;
class QIODevice;

// The bit groups of a region.
enum TEthDataCode { eth_DI, eth_KL, eth_VI, eth_DQ, eth_AV };

inline constexpr int cEthLineSize = 10;            // every position in the image counts in lines
inline constexpr int cEthHeaderRecCount = 10;      // room of the header type; regions 1-9 are used
inline constexpr int cEthHeaderSize = cEthLineSize * cEthHeaderRecCount;
inline constexpr int cEthImageSize = 32768;        // a written image is padded to this size
inline constexpr int cEthMaxRegionRecs = 255;      // RecNum is one byte

// The regions the editor reads and writes as signal lists, their names and the quotes of the text lists.
inline constexpr std::array<int, 2> cValidRegIds{8, 9};
inline constexpr std::array<int, 2> cRegIDKeys{8, 9};
inline const std::array<QString, 2> cRegIDNames{QStringLiteral("Rnd"), QStringLiteral("Gen")};
inline const std::array<QString, 2> cRegIDQuotes{QStringLiteral("[]"), QStringLiteral("<>")};

// Per group (TEthDataCode order): first information number, bits, first byte in TEthDataBytes.
inline constexpr std::array<int, 5> cEthDataIDs{160, 200, 80, 300, 1000};
inline constexpr std::array<int, 5> cEthDataBits{40, 40, 40, 40, 56};
inline constexpr std::array<int, 5> cEthDataOffsets{0, 5, 10, 15, 20};
inline constexpr int cEthGroupBytes = 5; // the group access covers DI, KL, VI and DQ only
inline constexpr int cEthGroupBits = 40;

// One header line: the record of one region.
struct TEthServRec
{
    std::uint8_t RegNum = 0;
    std::array<std::uint8_t, 3> NotUsed1{};
    std::uint16_t RegAddr = 0; // line index of the first record
    std::uint8_t RecNum = 0;
    std::uint8_t RecLen = 0;
    std::array<std::uint8_t, 2> NotUsed2{};

    // RegAddr * 10; with GetNext the first byte after the region's end line.
    int GetOffset(bool GetNext = false) const;

    static TEthServRec FromBytes(const char* Line);
    void ToBytes(char* Line) const;
};
using TEthServRecArray = std::array<TEthServRec, cEthHeaderRecCount>;

// One line as raw bytes.
struct TEthServRecBytes
{
    std::array<std::uint8_t, cEthLineSize> Bytes{};
    // "08 00 00 00 78 00 03 14 00 00"
    QString ToString() const;
};

// One signal line of a region.
struct TEthGenRec
{
    std::uint8_t InfID = 0;
    std::uint8_t InfLSB = 0;
    std::uint8_t InfMSB = 0;
    float FR = 0;
    std::array<std::uint8_t, 3> Others{0xFF, 0xFF, 0xFF};

    static TEthGenRec FromBytes(const char* Line);
    void ToBytes(char* Line) const;
};

// The editor's form of one signal; as a stream, 8 bytes: InfID, InfNum (words), F (single).
struct TInfData
{
    std::uint16_t InfID = 0;
    std::uint16_t InfNum = 0;
    float F = 0;

    bool operator==(const TInfData&) const = default;
};
using TInfDataArray = std::vector<TInfData>;
inline constexpr int cInfDataSize = 8;

// Reads and writes the entry at the device's position; false when fewer than 8 bytes remain.
bool ReadInfData(QIODevice& Src, TInfData& Value);
void WriteInfData(QIODevice& Dst, const TInfData& Value);

// The header of an image held in memory.
struct THeaderRec
{
    // The record of region RegID (1-9) when the image holds its line and the region is present.
    static std::optional<TEthServRec> GetRegion(const QByteArray& Source, int RegID);
    // Next offset of a present region 1-9, else -1.
    static int GetNextOffset(const QByteArray& Source, int RegID);
    // The largest next offset of the present regions, 0 when none.
    static int MaxNextOffset(const QByteArray& Source);
    // The record of a present region 8 or 9.
    static std::optional<TEthServRec> InitRegionPtr(const QByteArray& Source, int RegID);
    // For a present region 8 or 9: its first record's offset with its RecNum and RecLen; else -1.
    static int GetRegionPtr(const QByteArray& Source, int RegID, int& RecNum, int& RecLen);
    // The lowest present region, 0 when none.
    static int GetLastRegID(const QByteArray& Source);
    static bool WriteRecNum(QByteArray& Source, int RegID, int Value);
    // Writes RegNum, RegAddr, RecNum and RecLen of record RegID; the reserved bytes stay. An image
    // shorter than the header grows to it (zeros).
    static bool WriteRegionHeader(QByteArray& Source, int Address, int RegID, int RecNum, int RecLen);
};

// 20 for region 8, 10 for region 9, 0 for the others.
int GetLineLength(int RegionID);
// 6 for DQ, 1 for the others.
int GetInfoID(TEthDataCode DataCode);
// Group index of a code ("DI" ...; its first two characters), -1 when none.
int EthDataCodeInt(const QString& Code);
QString EthDataCodeStr(TEthDataCode DataCode);

// Writes a signal list as region 8 or 9 after the nearest present lower region (after the header when
// none), with its end line and header record. More than 255 entries raise before anything is written.
// Another region writes nothing. Returns the number of records.
int SaveArrayToStream(const TInfDataArray& Data, QBuffer& Stream, int RegID);
// Reads region 8 or 9; a region reaching past the image raises the stream read error and leaves Data
// as it was. Returns the number of records.
int LoadArrayFromStream(TInfDataArray& Data, QBuffer& Stream, int RegID);
// Src: 8-byte entries read from position 0; written as region RegID of Dst.
int SaveDataToStream(QIODevice& Src, QBuffer& Dst, int RegID);
// Clears Dst and writes region RegID of Src into it as 8-byte entries; returns the count.
int LoadDataFromStream(QBuffer& Src, QBuffer& Dst, int RegID);
// Pads with 0xFF from the current position to 32768 bytes; returns the bytes added.
int FinishStream(QBuffer& Stream);
void WriteEmptyLine(QIODevice& Stream, std::uint8_t Value);

// Sets bit Shift + n - AMin of Dest for every signal n of the region with AMin <= n <= AMax (never
// beyond Dest); returns the number of bits set.
int LoadDataBits(const QByteArray& Source, TMemBlock Dest, int RegID, int AMin, int AMax, int Shift);
// Writes nothing: the image's records are not rebuilt from bits.
int SaveDataBits(const QByteArray& Source, TMemBlock Dest, int RegID, int AMin, int AMax, int Shift);

// One region's groups, bit n of a group's bytes standing for its n-th signal:
// DI bytes 0-4, KL 5-9, VI 10-14, DQ 15-19, AV 20-26.
struct TEthDataBytes
{
    std::array<std::uint8_t, 27> Bytes{};

    // The 5 bytes of DI, KL, VI or DQ; empty for AV.
    TMemBlock GetDataBytesPtr(TEthDataCode DataCode);
    TMemBlock GetDataPtr(const QString& Code);
    // Set bits as (InfID, first number + bit, 0) entries, DI KL VI DQ in turn; returns the entries.
    int SaveToStream(QIODevice& Dst);
    static int SaveDataBytesToStream(QIODevice& Dst, TConstMemBlock Src, int InfoStart, int InfID);
    // Entries to bits; bits already set stay. Returns the bits set.
    int LoadFromStream(QIODevice& Src);
    static int LoadDataBytesFromStream(QIODevice& Src, TMemBlock Dst, int InfoStart, int Bits, int InfID,
                                       int Count);
};
static_assert(sizeof(TEthDataBytes) == 27);

// Both regions: Gen (region 9) in bytes 0-26, Rnd (region 8) in bytes 27-53.
struct TEthGenRndBytes
{
    TEthDataBytes Gen;
    TEthDataBytes Rnd;

    // The 54 bytes as one block (the two records lie back to back, no padding).
    std::uint8_t* Data() { return reinterpret_cast<std::uint8_t*>(this); }
    const std::uint8_t* Data() const { return reinterpret_cast<const std::uint8_t*>(this); }
    static constexpr int Size() { return 54; }

    void Clear() { *this = TEthGenRndBytes{}; }
    TEthDataBytes* GetDataPtr(int RegionID);
    // The half's operation; -1 for another region.
    int SaveToStream(QIODevice& Dst, int RegionID);
    int LoadFromStream(QIODevice& Src, int RegionID);
};
static_assert(sizeof(TEthGenRndBytes) == 54);

// The information numbers of a region inside a window.
struct TParsedDataRec
{
    std::uint16_t fMin = 0;
    std::uint16_t fMax = 0;
    std::vector<std::uint16_t> fData;

    TParsedDataRec() = default;
    TParsedDataRec(int AMin, int ACount) { Init(AMin, ACount); }
    void Init(int AMin, int ACount);
    void Clear() { fData.clear(); }
    int ParseData(const QByteArray& Source, int RegID);
};

struct TEthParsedData
{
    TParsedDataRec DI_Data;
    TParsedDataRec KL_Data;
    TParsedDataRec VI_Data;

    TEthParsedData() = default;
    TEthParsedData(int DIMin, int DICount, int KLMin, int KLCount, int VIMin, int VICount);
    int ParseData(const QByteArray& Source, int RegID);
    TParsedDataRec* GetParsedDataRecPtr(const QString& Code);
    void Clear();
};
