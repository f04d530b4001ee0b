/*
 * Keeps the layout of a cluster's registers apart from their bytes. TStructur owns the register
 * descriptions and indexes them by full path and by directory; TStructurData holds one flat byte
 * block in which a register is just an offset and a count. Range reads outside the block give
 * empty bytes, while range writes either return false or raise, depending on the method chosen.
 * Controls may hold addresses inside the block, so assigning data of equal size reuses the buffer.
 */
#include "KV61RT/Lib/RegInfo/Structur.h"

#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/Lib/Str.h"
#include "uBaseTypes.h"
#include "uMemCheck.h"

#include <cstring>

namespace KV61RT {

// --- TStructur ---

TStructur::TStructur(QObject* AOwner) : TComponent(AOwner) {}

// Defined here, where TRegInfo is a complete type, because destroying fList deletes the
// descriptions it owns.
TStructur::~TStructur() = default;

void TStructur::AddRegInfo(TRegInfo* Value)
{
    // Ownership is taken at once, so a refused description is freed when the exception leaves, and
    // the caller must not use the pointer afterwards.
    std::unique_ptr<TRegInfo> owned(Value);
    if (!Value) throw TKV61RT_Exception(this, QStringLiteral("Can't add RegInfo."));
    const QString fullPath = Value->FullPath();
    // Checked before the first insert, so a duplicate leaves no trace in either index.
    if (fDicRegPath.contains(fullPath)) RaiseDuplicateKey(fullPath);
    fDicRegPath.insert(fullPath, Value);
    fDicRegDirs[RegDirOf(Value->fPath)].append(Value);
    // The two indexes hold plain pointers that stay valid only as long as fList owns the object.
    fList.push_back(std::move(owned));
}

void TStructur::AddDirCaption(const QString& RegDir, const TDataCaption& Caption)
{
    // The first caption given for a directory wins; later ones are ignored. AddDirRegType treats
    // register types the same way.
    if (!fDicRegDirsCaption.contains(RegDir)) fDicRegDirsCaption.insert(RegDir, Caption);
}

void TStructur::AddDirRegType(const QString& RegDir, TRegType* RegType)
{
    if (!fDicRegTypes.contains(RegDir)) fDicRegTypes.insert(RegDir, RegType);
}

bool TStructur::TryGetRegType(const QString& RegDir, TRegType*& Value) const
{
    Value = fDicRegTypes.value(RegDir);
    // Tested with contains and not by the pointer, so a directory registered with a null type
    // still returns true.
    return fDicRegTypes.contains(RegDir);
}

bool TStructur::TryGetRegByName(const QString& RegName, TRegInfo*& Value) const
{
    Value = fDicRegPath.value(RegName);
    // A null pointer can only mean absent here, since AddRegInfo refuses null.
    return Value != nullptr;
}

bool TStructur::TryGetDirCaption(const QString& RegDir, TDataCaption& Value) const
{
    const auto it = fDicRegDirsCaption.constFind(RegDir);
    if (it == fDicRegDirsCaption.constEnd()) return false;
    Value = it.value();
    return true;
}

// The result points into the hash itself, so a later AddRegInfo can invalidate it. Use it before
// the structure grows, and do not keep it.
const QList<TRegInfo*>* TStructur::TryGetRegListInDir(const QString& Dir) const
{
    const auto it = fDicRegDirs.constFind(Dir);
    return it == fDicRegDirs.constEnd() ? nullptr : &it.value();
}

// --- TStructurData ---

TStructurData::TStructurData(QObject* AOwner) : TComponent(AOwner) {}

quint8 TStructurData::Data(int index) const
{
    if (index < 0 || index >= fData.size()) throw Exception::ListIndexError(index);
    // The buffer stores char, which may be signed; the cast brings a stored 0xFF back as 255 and
    // not -1.
    return quint8(fData[index]);
}

void TStructurData::SetData(int index, quint8 Value)
{
    if (index < 0 || index >= fData.size()) throw Exception::ListIndexError(index);
    fData[index] = char(Value);
}

void TStructurData::SetDataLength(int Value)
{
    // Only ever grows the block, with zero bytes at the end; a smaller Value is ignored. Growing
    // can move the buffer, so addresses taken earlier may no longer hold.
    if (Value > fData.size()) fData.append(QByteArray(Value - fData.size(), '\0'));
}

void TStructurData::ClearData()
{
    // Zeroes the content but keeps the length, so register offsets stay valid.
    fData.fill('\0');
}

void TStructurData::SetDataBytes(std::span<const std::uint8_t> ABytes, int ACount)
{
    if (ABytes.data() == nullptr || ACount <= 0) return;
    CheckBlockRange("TStructurData.SetDataBytes", 0, ACount, qint64(ABytes.size()));
    // ACount has been checked against the source; here it is also cut to the block, and surplus
    // source bytes are dropped. Ten bytes for a block of eight store the first eight.
    const int count = qMin(ACount, GetCount());
    for (int i = 0; i < count; ++i)
        fData[i] = char(ABytes[i]);
}

TBytes TStructurData::GetDataRange(int FirstIndex, int Count) const
{
    // The sum is taken in 64 bits, so a large index plus count cannot overflow and slip past the
    // test. A range that is only partly inside gives nothing, not a shortened piece.
    if (Count <= 0 || FirstIndex < 0 || qint64(FirstIndex) + Count > fData.size()) return {};
    return fData.mid(FirstIndex, Count);
}

TBytes TStructurData::GetDataRange(const TRegInfo* RegInfo) const
{
    if (!RegInfo) return {};
    return GetDataRange(int(RegInfo->fOffset), int(RegInfo->fCount));
}

bool TStructurData::TryGetDataRange(int FirstIndex, int Count, TBytes& Value) const
{
    Value = GetDataRange(FirstIndex, Count);
    // A count of 0 also reports false, so true means at least one byte was read.
    return !Value.isEmpty();
}

bool TStructurData::TryGetDataRange(const TRegInfo* RegInfo, TBytes& Value) const
{
    if (!RegInfo)
        throw TKV61RT_Exception(this, QStringLiteral("Can't get data by RegInfo. RegInfo not Assigned"));
    return TryGetDataRange(int(RegInfo->fOffset), int(RegInfo->fCount), Value);
}

bool TStructurData::TrySetDataRange(const TBytes& Values, int FirstIndex, int Count)
{
    // Too many bytes raise even in this Try form; only a range outside the block is reported as
    // false. Both tests come before the first write, so a refused call changes nothing.
    if (Values.size() > Count) throw TKV61RT_Exception(this, QStringLiteral("TrySetDataRange error"));
    if (Count <= 0 || FirstIndex < 0 || qint64(FirstIndex) + Count > fData.size()) return false;
    // Numbers of the devices are big-endian: a short value keeps its worth with zeros in front.
    const int pad = Count - int(Values.size());
    for (int i = 0; i < pad; ++i)
        fData[FirstIndex + i] = '\0';
    // The one byte 05 written with Count 2 gives pad 1 and is stored as 00 05.
    for (int i = 0; i < Values.size(); ++i)
        fData[FirstIndex + pad + i] = Values[i];
    return true;
}

void TStructurData::SetDataRange(const TBytes& Values, int FirstIndex, int Count)
{
    if (!TrySetDataRange(Values, FirstIndex, Count))
        throw TKV61RT_Exception(this, QStringLiteral("SetDataRange error"));
}

void TStructurData::SetDataRange(const TBytes& Values, const TRegInfo* RegInfo)
{
    if (!RegInfo) throw TKV61RT_Exception(this, QStringLiteral("SetDataRange RegInfo not assigned"));
    SetDataRange(Values, int(RegInfo->fOffset), int(RegInfo->fCount));
}

QString TStructurData::OwnerClusterName() const
{
    const QObject* owner = OwnerOf(this);
    return owner ? owner->objectName() : QStringLiteral("<Uknown>");
}

void TStructurData::AssignData(const TBytes& Value)
{
    // Sizes must match exactly, as a block of another length would not fit the register offsets.
    if (Value.size() != fData.size())
        throw TKV61RT_Exception(this, QStringLiteral("Loaded data size: %1, expected: %2. Cluster: %3")
                                          .arg(Value.size())
                                          .arg(fData.size())
                                          .arg(OwnerClusterName()));
    // Copied into the buffer the cluster already has: the page's controls hold addresses inside it.
    if (!Value.isEmpty() && Value.constData() != fData.constData()) std::memcpy(fData.data(), Value.constData(), std::size_t(Value.size()));
}

void TStructurData::AssignData(const TStructurData* DataReg, const TIntProgressEvent& ProgressEvent)
{
    if (!DataReg) throw TKV61RT_Exception(this, QStringLiteral("DataReg not assigned"));
    // A deep copy: a shared one would make the writes below move this block's buffer.
    const TBytes source(DataReg->fData.constData(), DataReg->fData.size());
    // Progress starts with the negated total and then counts up: 100 bytes report -100, then 1 to
    // 100.
    if (ProgressEvent) ProgressEvent(-int(source.size()));
    // A block of the same size keeps its buffer (bound controls point into it); only another size moves it.
    if (fData.size() != source.size()) fData = TBytes(source.size(), '\0');
    for (int i = 0; i < source.size(); ++i) {
        fData[i] = source[i];
        if (ProgressEvent) ProgressEvent(i + 1);
    }
}

// Copies one register from another cluster's block to the same offset in this one. A missing
// register, or one whose range ends beyond this block, is skipped silently.
void TStructurData::AssignData(const TRegWithData* RegWithData, const TIntProgressEvent& ProgressEvent)
{
    if (!RegWithData || !RegWithData->RegInfo()) return;
    const TRegInfo* info = RegWithData->RegInfo();
    if (qint64(info->fOffset) + info->fCount > fData.size()) return;
    const TBytes bytes = RegWithData->Data();
    if (ProgressEvent) ProgressEvent(-int(bytes.size()));
    // Bounded by both lengths, since Data() is empty when the register lies outside its own block;
    // nothing is copied then.
    for (int i = 0; i < bytes.size() && i < int(info->fCount); ++i) {
        fData[int(info->fOffset) + i] = bytes[i];
        if (ProgressEvent) ProgressEvent(i + 1);
    }
}

QString TStructurData::DataToCSV() const
{
    return TKV61RT_Lib_Str::DataToStr(fData, QString(), QStringLiteral(","), QString(), false);
}

QString TStructurData::DataToHexCSV() const
{
    return TKV61RT_Lib_Str::DataToStr(fData, QString(), QStringLiteral(","), QString(), true);
}

QString TStructurData::DataToASCIIStr() const
{
    return TKV61RT_Lib_Str::ByteArToASCIIStr(fData);
}

} // namespace KV61RT
