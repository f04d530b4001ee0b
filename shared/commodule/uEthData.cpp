/*
 * Converts between the board's byte image, lists of signals and per-group bit sets. Reading starts
 * at a header record and goes through CheckedRegion, which checks the whole walk against the image
 * size before a caller touches a line. Writing goes through SaveArrayToStream, which places a
 * region behind the nearest lower one and then patches the header in the stream's buffer. Regions
 * therefore have to be saved in ascending order, since a higher region is not moved when a lower
 * one grows. FinishStream comes last and pads from the position the last save left.
 */
#include "uEthData.h"

#include "Exception.h"

#include <QBuffer>
#include <QIODevice>
#include <QStringList>
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cstring>

namespace uEthData_impl {

[[noreturn]] void RaiseReadError()
{
    throw Exception(QStringLiteral("Stream read error"), ExceptionKind::Stream);
}

bool IsListRegion(int RegID)
{
    return std::ranges::find(cValidRegIds, RegID) != cValidRegIds.end();
}

// Bytes between two records: a record length below one line still takes one line.
int RecordStep(int RecLen)
{
    // Integer division drops a partial line: 25 gives 20, while 0 and 5 both give 10, so a walk
    // never stands still.
    return std::max(1, RecLen / cEthLineSize) * cEthLineSize;
}

// The region's records as the reader walks them: RecNum lines from RegAddr, RecordStep apart. Raises
// the read error when the last one reaches past the image.
struct TRegionWalk
{
    // -1 stands for an absent or empty region; Count is then 0, so loops over the walk do nothing.
    int Start = -1;
    int Count = 0;
    int Step = cEthLineSize;
};

TRegionWalk CheckedRegion(const QByteArray& Source, int RegID)
{
    TRegionWalk walk;
    int recLen = 0;
    walk.Start = THeaderRec::GetRegionPtr(Source, RegID, walk.Count, recLen);
    // An empty region gives the same result as an absent one, and its address is not checked.
    if (walk.Start < 0 || walk.Count == 0)
        return {};
    walk.Step = RecordStep(recLen);
    // Only the first line of the last record has to fit: start 1200 with 3 records 20 apart needs
    // 1200 + 2 * 20 + 10 = 1250 bytes.
    const qint64 last = qint64(walk.Start) + qint64(walk.Count - 1) * walk.Step + cEthLineSize;
    if (last > Source.size())
        RaiseReadError();
    return walk;
}

// Skips the InfID byte and reads InfLSB and InfMSB as one word: 2C 01 gives 300. Pos must come
// from a checked walk, because no bounds are tested here.
int InfNumAt(const QByteArray& Source, int Pos)
{
    return qFromLittleEndian<quint16>(Source.constData() + Pos + 1);
}

// Bit 0 is the lowest bit of byte 0, so bit 11 is mask 0x08 in byte 1. The caller must keep Bit
// inside Dest; GetBit numbers bits the same way.
void SetBit(TMemBlock Dest, int Bit)
{
    Dest[std::size_t(Bit / 8)] |= std::uint8_t(1u << (Bit % 8));
}

bool GetBit(TConstMemBlock Src, int Bit)
{
    return (Src[std::size_t(Bit / 8)] >> (Bit % 8)) & 1u;
}

// The order here is the order in which entries are written. AV is left out because its 56 bits do
// not fit the 5-byte group access.
constexpr std::array<TEthDataCode, 4> cBitGroups{eth_DI, eth_KL, eth_VI, eth_DQ};

} // namespace uEthData_impl

int TEthServRec::GetOffset(bool GetNext) const
{
    // With RegAddr 120, RecNum 3 and RecLen 20 the region starts at 1200 and the next offset is
    // 1200 + 60 + 10 = 1270, the last 10 being the end line.
    int result = int(RegAddr) * cEthLineSize;
    if (GetNext)
        result += int(RecNum) * int(RecLen) + cEthLineSize;
    return result;
}

// Fields are taken one by one from fixed offsets, so struct padding and the host's byte order play
// no part. Line must have 10 readable bytes.
TEthServRec TEthServRec::FromBytes(const char* Line)
{
    TEthServRec r;
    r.RegNum = std::uint8_t(Line[0]);
    std::memcpy(r.NotUsed1.data(), Line + 1, 3);
    r.RegAddr = qFromLittleEndian<quint16>(Line + 4);
    r.RecNum = std::uint8_t(Line[6]);
    r.RecLen = std::uint8_t(Line[7]);
    std::memcpy(r.NotUsed2.data(), Line + 8, 2);
    return r;
}

void TEthServRec::ToBytes(char* Line) const
{
    Line[0] = char(RegNum);
    std::memcpy(Line + 1, NotUsed1.data(), 3);
    qToLittleEndian<quint16>(RegAddr, Line + 4);
    Line[6] = char(RecNum);
    Line[7] = char(RecLen);
    std::memcpy(Line + 8, NotUsed2.data(), 2);
}

QString TEthServRecBytes::ToString() const
{
    QStringList parts;
    for (std::uint8_t b : Bytes)
        parts << QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    return parts.join(QLatin1Char(' '));
}

TEthGenRec TEthGenRec::FromBytes(const char* Line)
{
    TEthGenRec r;
    r.InfID = std::uint8_t(Line[0]);
    r.InfLSB = std::uint8_t(Line[1]);
    r.InfMSB = std::uint8_t(Line[2]);
    // The float starts at offset 3, so its bytes are read as an integer and reinterpreted; ToBytes
    // reverses this without changing the bit pattern.
    r.FR = std::bit_cast<float>(qFromLittleEndian<quint32>(Line + 3));
    std::memcpy(r.Others.data(), Line + 7, 3);
    return r;
}

void TEthGenRec::ToBytes(char* Line) const
{
    Line[0] = char(InfID);
    Line[1] = char(InfLSB);
    Line[2] = char(InfMSB);
    qToLittleEndian<quint32>(std::bit_cast<quint32>(FR), Line + 3);
    std::memcpy(Line + 7, Others.data(), 3);
}

bool ReadInfData(QIODevice& Src, TInfData& Value)
{
    char raw[cInfDataSize];
    // A short read leaves Value untouched, but the leftover bytes have been consumed from the
    // device.
    if (Src.read(raw, cInfDataSize) != cInfDataSize)
        return false;
    Value.InfID = qFromLittleEndian<quint16>(raw);
    Value.InfNum = qFromLittleEndian<quint16>(raw + 2);
    Value.F = std::bit_cast<float>(qFromLittleEndian<quint32>(raw + 4));
    return true;
}

void WriteInfData(QIODevice& Dst, const TInfData& Value)
{
    char raw[cInfDataSize];
    qToLittleEndian<quint16>(Value.InfID, raw);
    qToLittleEndian<quint16>(Value.InfNum, raw + 2);
    qToLittleEndian<quint32>(std::bit_cast<quint32>(Value.F), raw + 4);
    if (Dst.write(raw, cInfDataSize) != cInfDataSize)
        throw Exception(QStringLiteral("Stream write error"), ExceptionKind::Stream);
}

// ---- header ----

std::optional<TEthServRec> THeaderRec::GetRegion(const QByteArray& Source, int RegID)
{
    // Only the line asked for has to be there: region 8 needs 80 bytes, region 9 needs 90.
    if (RegID < 1 || RegID > 9 || Source.size() < RegID * cEthLineSize)
        return std::nullopt;
    TEthServRec r = TEthServRec::FromBytes(Source.constData() + (RegID - 1) * cEthLineSize);
    // A region is present only when its line carries its own number, so a line filled with zeros
    // or 0xFF counts as absent.
    if (r.RegNum != RegID)
        return std::nullopt;
    return r;
}

int THeaderRec::GetNextOffset(const QByteArray& Source, int RegID)
{
    auto r = GetRegion(Source, RegID);
    return r ? r->GetOffset(true) : -1;
}

int THeaderRec::MaxNextOffset(const QByteArray& Source)
{
    int result = 0;
    // Absent regions yield -1, which cannot replace the initial 0.
    for (int r = 1; r <= 9; ++r)
        result = std::max(result, GetNextOffset(Source, r));
    return result;
}

std::optional<TEthServRec> THeaderRec::InitRegionPtr(const QByteArray& Source, int RegID)
{
    if (!uEthData_impl::IsListRegion(RegID))
        return std::nullopt;
    return GetRegion(Source, RegID);
}

int THeaderRec::GetRegionPtr(const QByteArray& Source, int RegID, int& RecNum, int& RecLen)
{
    auto r = InitRegionPtr(Source, RegID);
    // RecNum and RecLen keep the caller's values in this case.
    if (!r)
        return -1;
    RecNum = r->RecNum;
    RecLen = r->RecLen;
    return r->GetOffset();
}

int THeaderRec::GetLastRegID(const QByteArray& Source)
{
    // The scan goes upwards and stops at the first hit: with regions 8 and 9 present the result is
    // 8.
    for (int r = 1; r <= 9; ++r)
        if (GetRegion(Source, r))
            return r;
    return 0;
}

bool THeaderRec::WriteRecNum(QByteArray& Source, int RegID, int Value)
{
    if (!GetRegion(Source, RegID))
        return false;
    // Byte 6 of the line is RecNum. Only the low 8 bits are stored, so 256 would become 0;
    // GetRegion has already shown that the byte exists.
    Source[(RegID - 1) * cEthLineSize + 6] = char(Value);
    return true;
}

bool THeaderRec::WriteRegionHeader(QByteArray& Source, int Address, int RegID, int RecNum, int RecLen)
{
    if (RegID < 1 || RegID > 9)
        return false;
    // Growing comes before data() is called, because append may move the bytes.
    if (Source.size() < cEthHeaderSize)
        Source.append(cEthHeaderSize - Source.size(), '\0');
    char* line = Source.data() + (RegID - 1) * cEthLineSize;
    // The old line is read first so that ToBytes puts its reserved bytes back unchanged.
    TEthServRec r = TEthServRec::FromBytes(line);
    r.RegNum = std::uint8_t(RegID);
    // Address counts lines, not bytes, and is cut to 16 bits.
    r.RegAddr = std::uint16_t(Address);
    r.RecNum = std::uint8_t(RecNum);
    r.RecLen = std::uint8_t(RecLen);
    r.ToBytes(line);
    return true;
}

// ---- module routines ----

int GetLineLength(int RegionID)
{
    // SaveArrayToStream also uses the 0 as its sign that a region is not a signal list.
    switch (RegionID) {
    case 8: return 20;
    case 9: return 10;
    default: return 0;
    }
}

int GetInfoID(TEthDataCode DataCode)
{
    return DataCode == eth_DQ ? 6 : 1;
}

QString EthDataCodeStr(TEthDataCode DataCode)
{
    static const std::array<QString, 5> names{QStringLiteral("DI"), QStringLiteral("KL"), QStringLiteral("VI"),
                                              QStringLiteral("DQ"), QStringLiteral("AV")};
    // DataCode is used as the index unchecked, so it must be one of the five enum values.
    return names[std::size_t(DataCode)];
}

int EthDataCodeInt(const QString& Code)
{
    // Case and anything after two characters are ignored: "di05" gives 0, while "D" or an empty
    // string gives -1.
    const QString code = Code.left(2);
    for (int i = eth_DI; i <= eth_AV; ++i)
        if (code.compare(EthDataCodeStr(TEthDataCode(i)), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Region 8 with 3 signals and no lower region starts at 100, takes 3 * 20 bytes plus a 10-byte end
// line, and so puts a following region 9 at 170.
int SaveArrayToStream(const TInfDataArray& Data, QBuffer& Stream, int RegID)
{
    using namespace uEthData_impl;
    const int recLen = GetLineLength(RegID);
    if (recLen == 0)
        return 0;
    // RecNum could not hold a larger count, so this is tested while the image is still untouched.
    if (Data.size() > std::size_t(cEthMaxRegionRecs))
        throw Exception(QStringLiteral("SaveArrayToStream: %1 records do not fit region %2")
                            .arg(Data.size())
                            .arg(RegID));
    QByteArray& image = Stream.buffer();
    // The nearest present lower region ends where this one starts; with none the region follows the
    // header. A start off a line boundary is moved to the next line, where RegAddr can point.
    int start = cEthHeaderSize;
    for (int r = RegID - 1; r >= 1; --r) {
        const int next = THeaderRec::GetNextOffset(image, r);
        if (next >= 0) {
            // A lower record with a small RegAddr may end inside the header, and the new lines
            // must not overwrite that.
            start = std::max(next, cEthHeaderSize);
            break;
        }
    }
    // 1275 becomes 1280, while 1280 stays.
    start = (start + cEthLineSize - 1) / cEthLineSize * cEthLineSize;
    if (image.size() < start)
        image.append(start - image.size(), '\0');
    if (!Stream.seek(start))
        throw Exception(QStringLiteral("Stream write error"), ExceptionKind::Stream);
    char line[cEthLineSize];
    for (const TInfData& d : Data) {
        TEthGenRec rec;
        // The line has one byte for the ID, so the upper byte of the word is dropped.
        rec.InfID = std::uint8_t(d.InfID);
        rec.InfLSB = std::uint8_t(d.InfNum & 0xFF);
        rec.InfMSB = std::uint8_t(d.InfNum >> 8);
        rec.FR = d.F;
        rec.ToBytes(line);
        Stream.write(line, cEthLineSize);
        // Region 8 has 20-byte records: the signal line is followed by a line of zeros.
        if (recLen > cEthLineSize)
            WriteEmptyLine(Stream, 0x00);
    }
    WriteEmptyLine(Stream, 0xFF);
    // The header is patched in the buffer after the lines are written, so the stream position
    // stays behind the end line, where FinishStream continues.
    THeaderRec::WriteRegionHeader(Stream.buffer(), start / cEthLineSize, RegID, int(Data.size()), recLen);
    return int(Data.size());
}

int LoadArrayFromStream(TInfDataArray& Data, QBuffer& Stream, int RegID)
{
    using namespace uEthData_impl;
    // The check runs before Data is cleared, which is what keeps the old list when it raises.
    const TRegionWalk walk = CheckedRegion(Stream.buffer(), RegID);
    Data.clear();
    if (walk.Start < 0)
        return 0;
    const QByteArray& image = Stream.buffer();
    Data.reserve(std::size_t(walk.Count));
    for (int i = 0; i < walk.Count; ++i) {
        const TEthGenRec rec = TEthGenRec::FromBytes(image.constData() + walk.Start + i * walk.Step);
        Data.push_back({rec.InfID, std::uint16_t(rec.InfLSB | (rec.InfMSB << 8)), rec.FR});
    }
    // Moves to the line after the last record, where SaveArrayToStream puts the end line.
    Stream.seek(walk.Start + walk.Count * walk.Step);
    return walk.Count;
}

int SaveDataToStream(QIODevice& Src, QBuffer& Dst, int RegID)
{
    TInfDataArray data;
    Src.seek(0);
    data.reserve(std::size_t(Src.size() / cInfDataSize));
    TInfData d;
    // Stops at the first incomplete entry, so a tail shorter than 8 bytes is ignored.
    while (ReadInfData(Src, d))
        data.push_back(d);
    return SaveArrayToStream(data, Dst, RegID);
}

int LoadDataFromStream(QBuffer& Src, QBuffer& Dst, int RegID)
{
    TInfDataArray data;
    // The list is read in full before Dst is cleared, so a read error leaves Dst as it was.
    LoadArrayFromStream(data, Src, RegID);
    Dst.buffer().clear();
    Dst.seek(0);
    for (const TInfData& d : data)
        WriteInfData(Dst, d);
    return int(data.size());
}

int FinishStream(QBuffer& Stream)
{
    // The count runs from the position, not the buffer's size: at 1270 it is 31498, and whatever
    // lies behind the position is overwritten.
    const qint64 n = cEthImageSize - Stream.pos();
    if (n <= 0)
        return 0;
    Stream.write(QByteArray(n, char(0xFF)));
    // Cuts the tail of a buffer that was already longer than the image.
    Stream.buffer().resize(cEthImageSize);
    return int(n);
}

void WriteEmptyLine(QIODevice& Stream, std::uint8_t Value)
{
    const QByteArray line(cEthLineSize, char(Value));
    if (Stream.write(line) != cEthLineSize)
        throw Exception(QStringLiteral("Stream write error"), ExceptionKind::Stream);
}

int LoadDataBits(const QByteArray& Source, TMemBlock Dest, int RegID, int AMin, int AMax, int Shift)
{
    using namespace uEthData_impl;
    // Returns ahead of the region check, so with no destination a region reaching past the image
    // does not raise.
    if (Dest.empty())
        return 0;
    const TRegionWalk walk = CheckedRegion(Source, RegID);
    // Dest counts for at most 5 bytes, so bits 40 and up are skipped even in a larger block.
    const int bits = int(std::min<std::size_t>(Dest.size(), cEthGroupBytes)) * 8;
    int count = 0;
    for (int i = 0; i < walk.Count; ++i) {
        const int n = InfNumAt(Source, walk.Start + i * walk.Step);
        if (n < AMin || n > AMax)
            continue;
        // With AMin 160 and Shift 8, signal 163 sets bit 11. A negative Shift can push the bit
        // below 0, hence the test that follows.
        const int bit = Shift + n - AMin;
        if (bit < 0 || bit >= bits)
            continue;
        SetBit(Dest, bit);
        // Counts records, so a signal listed twice adds 2 although it sets one bit.
        ++count;
    }
    return count;
}

int SaveDataBits(const QByteArray&, TMemBlock, int, int, int, int)
{
    return 0;
}

// ---- bit groups ----

TMemBlock TEthDataBytes::GetDataBytesPtr(TEthDataCode DataCode)
{
    if (DataCode < eth_DI || DataCode > eth_DQ)
        return {};
    // The block points into this object and is valid only as long as the object is.
    return TMemBlock(Bytes.data() + cEthDataOffsets[std::size_t(DataCode)], cEthGroupBytes);
}

TMemBlock TEthDataBytes::GetDataPtr(const QString& Code)
{
    // "AV" is a known code, but it too ends as an empty block, through GetDataBytesPtr.
    const int code = EthDataCodeInt(Code);
    return code < 0 ? TMemBlock{} : GetDataBytesPtr(TEthDataCode(code));
}

int TEthDataBytes::SaveToStream(QIODevice& Dst)
{
    int count = 0;
    for (TEthDataCode g : uEthData_impl::cBitGroups)
        count += SaveDataBytesToStream(Dst, GetDataBytesPtr(g), cEthDataIDs[std::size_t(g)], GetInfoID(g));
    return count;
}

int TEthDataBytes::SaveDataBytesToStream(QIODevice& Dst, TConstMemBlock Src, int InfoStart, int InfID)
{
    const int bits = std::min(cEthGroupBits, int(Src.size()) * 8);
    int count = 0;
    for (int i = 0; i < bits; ++i)
        if (uEthData_impl::GetBit(Src, i)) {
            // Bit 3 of DQ is written as ID 6, number 303; bit 3 of DI as ID 1, number 163.
            WriteInfData(Dst, {std::uint16_t(InfID), std::uint16_t(InfoStart + i), 0.0f});
            ++count;
        }
    return count;
}

int TEthDataBytes::LoadFromStream(QIODevice& Src)
{
    const int count = int(Src.size() / cInfDataSize);
    if (count < 1)
        return 0;
    int result = 0;
    // Each group scans the whole list again from position 0, so entries may come in any order and
    // Src must be seekable.
    for (TEthDataCode g : uEthData_impl::cBitGroups)
        result += LoadDataBytesFromStream(Src, GetDataBytesPtr(g), cEthDataIDs[std::size_t(g)], cEthGroupBits,
                                          GetInfoID(g), count);
    return result;
}

int TEthDataBytes::LoadDataBytesFromStream(QIODevice& Src, TMemBlock Dst, int InfoStart, int Bits, int InfID,
                                           int Count)
{
    Bits = std::min(Bits, int(Dst.size()) * 8);
    Src.seek(0);
    int result = 0;
    TInfData d;
    for (int i = 0; i < Count && ReadInfData(Src, d); ++i) {
        const int bit = int(d.InfNum) - InfoStart;
        // ID and number must both match: number 303 with ID 6 is bit 3 of DQ, but with ID 1 it is
        // skipped. For DI, 199 is the last number, bit 39; 200 is already bit 0 of KL.
        if (d.InfID == InfID && bit >= 0 && bit < Bits) {
            uEthData_impl::SetBit(Dst, bit);
            ++result;
        }
    }
    return result;
}

TEthDataBytes* TEthGenRndBytes::GetDataPtr(int RegionID)
{
    switch (RegionID) {
    case 9: return &Gen;
    case 8: return &Rnd;
    default: return nullptr;
    }
}

int TEthGenRndBytes::SaveToStream(QIODevice& Dst, int RegionID)
{
    TEthDataBytes* half = GetDataPtr(RegionID);
    return half ? half->SaveToStream(Dst) : -1;
}

int TEthGenRndBytes::LoadFromStream(QIODevice& Src, int RegionID)
{
    TEthDataBytes* half = GetDataPtr(RegionID);
    return half ? half->LoadFromStream(Src) : -1;
}

// ---- parsed lists ----

void TParsedDataRec::Init(int AMin, int ACount)
{
    fMin = std::uint16_t(AMin);
    // The upper bound is inclusive: 160 with a count of 40 gives 160 to 199.
    fMax = std::uint16_t(AMin + ACount - 1);
}

int TParsedDataRec::ParseData(const QByteArray& Source, int RegID)
{
    using namespace uEthData_impl;
    // Cleared before the region is checked, so the list is empty, not stale, when the check
    // raises.
    fData.clear();
    const TRegionWalk walk = CheckedRegion(Source, RegID);
    for (int i = 0; i < walk.Count; ++i) {
        const int n = InfNumAt(Source, walk.Start + i * walk.Step);
        // Numbers keep the order of the image, duplicates included; the record's InfID is not
        // looked at.
        if (n >= fMin && n <= fMax)
            fData.push_back(std::uint16_t(n));
    }
    return int(fData.size());
}

TEthParsedData::TEthParsedData(int DIMin, int DICount, int KLMin, int KLCount, int VIMin, int VICount)
    : DI_Data(DIMin, DICount), KL_Data(KLMin, KLCount), VI_Data(VIMin, VICount)
{
}

int TEthParsedData::ParseData(const QByteArray& Source, int RegID)
{
    // The region is walked once per window, so a number lying in two overlapping windows counts in
    // both.
    return DI_Data.ParseData(Source, RegID) + KL_Data.ParseData(Source, RegID) + VI_Data.ParseData(Source, RegID);
}

TParsedDataRec* TEthParsedData::GetParsedDataRecPtr(const QString& Code)
{
    // DQ and AV are valid codes without a list here, so they give nullptr like an unknown one.
    switch (EthDataCodeInt(Code)) {
    case eth_DI: return &DI_Data;
    case eth_KL: return &KL_Data;
    case eth_VI: return &VI_Data;
    default: return nullptr;
    }
}

void TEthParsedData::Clear()
{
    DI_Data.Clear();
    KL_Data.Clear();
    VI_Data.Clear();
}
