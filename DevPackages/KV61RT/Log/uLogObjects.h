#pragma once

// The cell engine of the grid log frame: it turns the record structure of a device log, as the register
// tree of the device database describes it, into a flat list of grid columns, and the raw bytes of one
// record into the texts of those columns. It knows nothing of the grid; it reaches its owner only through
// the callbacks below.

#include "TObject.h"
#include "uSimpleTypes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class TDBTreeParser;
class TSortedStrIntList;
class TStringList;
struct TTreeItemRec;
struct TTreeLinkRec;

namespace KV61RT {

// What went wrong with the cell decoded last.
enum TErrorType : std::uint8_t
{
    etNone,
    etListRange,
    etFloatRange,
    etInvalidDate,
    etCustom,
    etIndex,
    etNotFound
};

// PData: the cell's bytes; true when Text replaces the cell's decoded text.
using TSpecialValueFunc =
    std::function<bool(std::span<const quint8> PData, const TCellTypeDataRec& CR, QString& Text)>;
using TLogNameFunc = std::function<bool(const QString& Name)>;
using TLogColOrderFunc = std::function<int(int VisibleCol)>;
using TLogStrWidthFunc = std::function<int(const QString& Text)>;
// Text of a special (computed) column: its key and the record's array index.
using TLogEnableStrFunc = std::function<bool(int Key, int RecIndex, QString& Text)>;
// Told of every cell with an error: its position in the row's list, the row, and two spare values.
using TLogHandleErrorProc = std::function<void(int Col, int Row, int Data, int Index)>;

class TLogDataManager : public TObject
{
public:
    explicit TLogDataManager(const QString& Lang);
    ~TLogDataManager() override;

    void Clear();
    // The buffer is the whole log cluster as read; it may be replaced when a new image is read.
    void Init(TDBTreeParser* AParser, std::span<const quint8> AClusterData, int ARecSize);
    void SetKeyNames(const QString& DateName, const QString& TimeName, const QString& AbsName,
                     const QString& AngName, const QString& DataName, const QString& MeasName);

    void ParseStructure(const QString& APath);
    void ExportColTitles(TStrings* Titles, int Start) const;
    void TranslateColTitles(const QString& KeyValues, TStrings* Titles) const;
    // IndexMap[1..] are 1-based column numbers; nothing changes when the map is as long as the titles.
    void ReMapColTitles(const QList<int>& IndexMap);

    QString GetDefValue(int ACol) const;
    QString GetCellValue(int AIndex, int ACol);
    // List gets the row number, then the text of every visible column; Visible holds one flag per grid
    // column (the first for column 0), all visible without it.
    void UpdateCellValues(int ARow, int AIndex, QStringList& List, const QList<bool>* Visible, int ACount);

    // Cell access for the cell information window; nullptr outside the columns.
    const TCellTypeDataRec* GetCellDataRec(int Index) const;
    const TCellDataRec* GetDescPtr(int ACol) const;
    const TCellType* GetTypePtr(int ACol) const;
    // The cell's bytes of record AIndex; empty when they do not lie inside the buffer.
    std::span<const quint8> GetCellPtr(int AIndex, int ACol) const;

    int ColCount() const { return int(fDataRecs.size()); }
    TStringList* ColTitles() const { return fColTitles.get(); }
    TCellDeskTypeRec* CellDeskTypes() { return &CDTRec; }
    TErrorType LastError() const { return fError; }
    int RecSize() const { return fRecSize; }

    TLogNameFunc EnableNameFunc;
    TLogNameFunc EnableNegFunc;
    TSpecialValueFunc SpecialValueFunc;
    TLogColOrderFunc ColOrderFunc;
    TLogStrWidthFunc CustomStrFunc;
    TLogEnableStrFunc EnableStrFunc;
    TLogHandleErrorProc HandleErrorProc;

private:
    void ParseChildren(const QString& Path, TTreeLinkRec* Parent);
    void AddSimpleColumns(const TTreeItemRec& Rec, TTreeLinkRec* Parent);
    void AddDateTimeColumn(const TTreeItemRec& Rec);
    int GetCellType(const TTreeItemRec& Rec, bool AsDateTime);
    QString StructureChain(const TTreeLinkRec* Parent) const;
    QString GetColTitle(const TCellTypeDataRec& CR) const;
    QString NumText(const TCellType& T, double Value) const;
    QString DecodeNum(int ACol, const TCellTypeDataRec& CR, const TCellDataRec& D, const TCellType& T,
                      std::span<const quint8> Bytes);
    static QString DateTimeFormat();

    TDBTreeParser* fParser = nullptr; // not owned
    std::span<const quint8> fClusterData;
    TCellDeskTypeRec CDTRec;
    std::unique_ptr<TStringList> fColTitles;
    std::unique_ptr<TSortedStrIntList> fTypeList;
    std::vector<std::unique_ptr<TStringList>> fListItems;
    QList<TCellTypeDataRec> fDataRecs;
    QString fMeasRec, fDataRec; // paths of the first measurement and data structures met
    int fRecSize = 0;
    QString fDateName, fTimeName, fAbsName, fAngName, fDataName, fMeasName;
    QString fLang;
    TErrorType fError = etNone;
};

} // namespace KV61RT
