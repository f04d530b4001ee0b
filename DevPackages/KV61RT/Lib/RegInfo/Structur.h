#pragma once

#include "Classes.h"
#include "DynArrays.h"
#include "KV61RT/Lib/RegInfo/RegTypes.h"

#include <QHash>
#include <QList>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace KV61RT {

class TMBInfo;
class TRegInfo;
class TRegWithData;

// Told minus the total first and then the step count as work goes on; 0 ends it.
using TIntProgressEvent = std::function<void(int)>;

// The register descriptions of one structure type, at byte offsets, with their directories.
// Dictionaries compare keys exactly.
class TStructur : public TComponent
{
    Q_OBJECT
public:
    explicit TStructur(QObject* AOwner = nullptr);
    ~TStructur() override;

    // Takes ownership; a repeated full path raises the duplicate error.
    void AddRegInfo(TRegInfo* Value);
    // The first caption or type given for a directory stays.
    void AddDirCaption(const QString& RegDir, const TDataCaption& Caption);
    void AddDirRegType(const QString& RegDir, TRegType* RegType);
    bool TryGetRegType(const QString& RegDir, TRegType*& Value) const;
    bool TryGetRegByName(const QString& RegName, TRegInfo*& Value) const;
    bool TryGetDirCaption(const QString& RegDir, TDataCaption& Value) const;
    bool DirCaptionExists(const QString& RegDir) const { return fDicRegDirsCaption.contains(RegDir); }
    // The descriptions of a directory in loading order; nullptr when none.
    const QList<TRegInfo*>* TryGetRegListInDir(const QString& Dir) const;
    const std::vector<std::unique_ptr<TRegInfo>>& List() const { return fList; }

    // How the cluster of this structure is read and written; belongs to the Modbus access library.
    TMBInfo* MBInfo = nullptr;

private:
    std::vector<std::unique_ptr<TRegInfo>> fList;
    QHash<QString, TRegInfo*> fDicRegPath;
    QHash<QString, TRegType*> fDicRegTypes;
    QHash<QString, QList<TRegInfo*>> fDicRegDirs;
    QHash<QString, TDataCaption> fDicRegDirsCaption;
};

// The bytes of a cluster.
class TStructurData : public TComponent
{
    Q_OBJECT
public:
    explicit TStructurData(QObject* AOwner = nullptr);

    int GetCount() const { return int(fData.size()); }
    // nullptr when empty.
    TBytes* DataPtr() { return fData.isEmpty() ? nullptr : &fData; }
    const TBytes& Bytes() const { return fData; }
    TBytes& Bytes() { return fData; }
    // Out of range raises the list index error.
    quint8 Data(int index) const;
    void SetData(int index, quint8 Value);
    void SetDataAr(const TBytes& Value) { SetDataBytes(ConstMemBlock(Value), int(Value.size())); }

    // Grows to Value bytes (new bytes 0); never shrinks.
    void SetDataLength(int Value);
    void ClearData();
    // Copies min(ACount, length) bytes to the start; ACount beyond the block raises the range error.
    void SetDataBytes(std::span<const std::uint8_t> ABytes, int ACount);

    // Empty when Count is 0 or the range leaves the data.
    TBytes GetDataRange(int FirstIndex, int Count) const;
    TBytes GetDataRange(const TRegInfo* RegInfo) const;
    bool TryGetDataRange(int FirstIndex, int Count, TBytes& Value) const;
    bool TryGetDataRange(const TRegInfo* RegInfo, TBytes& Value) const;
    // A short value lands at the end of the range with zeros in front (big-endian); a long one raises
    // "TrySetDataRange error". False, nothing written, when the range leaves the data.
    bool TrySetDataRange(const TBytes& Values, int FirstIndex, int Count);
    void SetDataRange(const TBytes& Values, int FirstIndex, int Count);
    void SetDataRange(const TBytes& Values, const TRegInfo* RegInfo);

    void AssignData(const TBytes& Value);
    void AssignData(const TStructurData* DataReg, const TIntProgressEvent& ProgressEvent = {});
    void AssignData(const TRegWithData* RegWithData, const TIntProgressEvent& ProgressEvent = {});

    QString DataToCSV() const;
    QString DataToHexCSV() const;
    QString DataToASCIIStr() const;

private:
    QString OwnerClusterName() const;
    TBytes fData;
};

} // namespace KV61RT
