#pragma once

#include "uBaseTypes.h"
#include "ufrmASGCheck.h"

class QByteArray;
class QIODevice;
struct TEthGenRndBytes;

// The check grid bound to binary data: each row stands for one bit of a memory block (its bit number
// is kept as the integer of the row's first data cell) and is checked when the bit is set.
class TSimpleCheckList : public TfrmASGCheck
{
    Q_OBJECT
    // Written only (names with their bit numbers as objects); reads back empty.
    Q_PROPERTY(TStrings* NameList READ EmptyList WRITE SetNameList)
    Q_PROPERTY(int ItemCount READ ItemCount WRITE SetItemCount)
    Q_PROPERTY(QString ColWidthStr READ ColWidthStr WRITE SetColWidthStr)
    Q_PROPERTY(QString ColTitles READ ColTitles WRITE SetColTitles)
    Q_PROPERTY(bool UseFixedCol READ UseFixedCol WRITE SetUseFixedCol)
    Q_PROPERTY(bool WholeChecks READ NoFlag WRITE SetWholeChecks)
    Q_PROPERTY(bool RefreshNames READ NoFlag WRITE SetRefreshNames)
    Q_PROPERTY(bool UseMemTable READ UseMemTable WRITE SetUseMemTable)
    Q_PROPERTY(int RegionID READ RegionID WRITE SetRegionID)
    Q_PROPERTY(QString CodeStr READ CodeStr WRITE SetCodeStr)
    Q_PROPERTY(TStrings* HintList READ HintList WRITE SetHintList)
public:
    Q_INVOKABLE explicit TSimpleCheckList(QObject* AOwner = nullptr);

    int ItemCount() const { return GridRowCount(); }
    void SetItemCount(int Value);
    // Row i gets line i (and its information suffix) as name and line i's object as bit number; a
    // null list renews the default names.
    void SetNameList(TStrings* Value);
    void SetWholeChecks(bool Value);
    void SetRefreshNames(bool Value);
    bool UseFixedCol() const { return FUseFixedCol; }
    void SetUseFixedCol(bool v) { FUseFixedCol = v; }
    bool UseMemTable() const { return FUseMemTable; }
    void SetUseMemTable(bool v) { FUseMemTable = v; }
    int RegionID() const { return FRegionID; }
    void SetRegionID(int v) { FRegionID = quint8(v); }
    QString CodeStr() const { return FCodeStr; }
    void SetCodeStr(const QString& v) { FCodeStr = v.left(2); }
    // Not owned: the hint texts, indexed by bit number.
    TStrings* HintList() const { return FHintList; }
    void SetHintList(TStrings* v) { FHintList = v; }

    // Value < 0: each row follows its bit in Source; else every row becomes Value != 0. A row whose bit
    // lies beyond the block is left as it is. Returns the row count.
    int LoadBinData(TConstMemBlock Source, int Value = -1);
    // Each row's bit in Source follows the row; other bits and bits beyond the block stay.
    int SaveBinData(TMemBlock Source);
    int LoadBinDataAsBitArray(TConstMemBlock Source, int Value) { return LoadBinData(Source, Value); }
    int SaveBinDataAsBitArray(TMemBlock Source) { return SaveBinData(Source); }
    int LoadBinDataAsBitList(TConstMemBlock, int) { return 0; }
    int SaveBinDataAsBitList(TMemBlock) { return 0; }
    // For each checked row r: two 16-bit little-endian words, InfoStart + r and InfID. The pairs written.
    int SaveBinDataToStream(QIODevice* Stream, int InfID);
    // With UseMemTable: the signals of region RegionID in the Ethernet image Src whose numbers lie in
    // InfoStart .. InfoStart + rows - 1 set their bits (from row 0's bit number on) in the CodeStr group
    // of EthBytes. A region and code naming no group raise before anything changes. Returns 0.
    int LoadEthBinData(const QByteArray& Src, TEthGenRndBytes& EthBytes);
    // The same check; the image is not rebuilt from the bits, so nothing is written.
    int SaveEthBinData(const QByteArray& Src, TEthGenRndBytes& EthBytes);

    QString GetHintValue(int ARow, int ACol) override;

private:
    TStrings* EmptyList() const { return nullptr; }
    bool NoFlag() const { return false; }
    TMemBlock EthGroupOrRaise(TEthGenRndBytes& EthBytes) const;

    TStrings* FHintList = nullptr;
    QString FCodeStr;
    quint8 FRegionID = 0;
    bool FUseFixedCol = false;
    bool FUseMemTable = false;
};
