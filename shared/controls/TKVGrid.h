#pragma once

#include "Grids.h"
#include "MBRegTypeCollections.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class TEncoding;
class TMBTypeInfo;
class TStringList;

Q_MOC_INCLUDE("TMBTypeInfo.h")

// Progress of a save: Progress of Total rows done.
using TKVGridProgressEvent = std::function<void(QObject* Sender, int Progress, int Total)>;

// A grid of the records of a register structure: one record per row, one structure item per column (a
// bit-field item may spread over one column per bit). The last row is always the empty row the next
// record goes into.
class TKVGrid : public TJvStringGrid
{
    Q_OBJECT
    Q_PROPERTY(TMBTypeInfo* TypyInfo READ TypyInfo WRITE SetTypyInfo)
    Q_PROPERTY(QString TypyInfoName READ TypyInfoName WRITE SetTypyInfoName)
    Q_PROPERTY(bool FillBitType READ FillBitType WRITE SetFillBitType)
    Q_PROPERTY(bool BoolValueAs10 READ BoolValueAs10 WRITE SetBoolValueAs10)
    Q_PROPERTY(bool HiByteFirst READ HiByteFirst WRITE SetHiByteFirst)
    Q_PROPERTY(TStrings* FixedColCaptions READ FixedColCaptions WRITE SetFixedColCaptions)
public:
    Q_INVOKABLE explicit TKVGrid(QObject* AOwner = nullptr);
    ~TKVGrid() override;

    TMBTypeInfo* TypyInfo() const;
    void SetTypyInfo(TMBTypeInfo* Value);
    QString TypyInfoName() const { return fTypyInfoName; }
    void SetTypyInfoName(const QString& Value) { fTypyInfoName = Value; }
    bool FillBitType() const { return fFillBitType; }
    void SetFillBitType(bool Value) { fFillBitType = Value; }
    bool BoolValueAs10() const { return fBoolValueAs10; }
    void SetBoolValueAs10(bool Value) { fBoolValueAs10 = Value; }
    bool HiByteFirst() const { return fHiByteFirst; }
    void SetHiByteFirst(bool Value) { fHiByteFirst = Value; }
    // Item offsets and sizes counted in bits (whole bytes only), as some models' databases keep them.
    void SetOffsetsInBits(bool Value) { fOffsetsInBits = Value; }
    // Entry 0: header of the fixed column; entry k: caption of data row k. Setting copies.
    TStrings* FixedColCaptions() const;
    void SetFixedColCaptions(TStrings* Value);
    int MBStructurCount() const { return int(fItems.size()); }

    void ClearGrid();
    void ClearGridData();
    // Deletes the rows with an empty first cell from the end up to the second data row.
    void ClearEmptyRows();
    void AddMBStructurItems(const TMBRegTypeStructureArray& Items);
    // The items of structure TypyInfoName of TypyInfo, when TypyInfo is set.
    void GetTypeInfo();
    // Appends one record; records of another length than the structure are skipped.
    void AddData(const TBytes& Record);
    int MBStructurIndexByName(const QString& Name) const;
    TMBRegTypeStructure* GetMBStructurItem(int Index) const;

    // The visible columns, each cell quoted. A cell holding the separator raises
    // "Значение содержит разделительный символ: <separator>" and no file is written.
    void SaveToCSVVisibleCol(const QString& FileName, QChar Separator, QChar QuoteChar, TEncoding* Encoding);
    // The visible columns on landscape pages of 420 x 297 mm (wider when the columns need it); the caption
    // lines on the first page, rows going on over further pages.
    void SaveToPDFVisibleCol(const QString& FileName, const QStringList& Caption, const QString& DocAuthor);

    TOnStructurDataToValue OnDataToValue;
    TKVGridProgressEvent OnSaveProgress;

private:
    void AppendItem(const TMBRegTypeStructure& Item);
    void AddColumn(const QString& Header);
    void WriteCell(int Row, int& NextCol, const QString& Text);
    QStringList ItemTexts(TMBRegTypeStructure* Item, const TBytes& Record);
    const TMBRegTypeBin* BinTypeOf(const TMBRegTypeStructure& Item) const;
    void Progress(int Done, int Total);

    QPointer<TMBTypeInfo> fTypyInfo;
    QString fTypyInfoName;
    bool fFillBitType = true;
    bool fBoolValueAs10 = false;
    bool fHiByteFirst = true;
    bool fOffsetsInBits = false;
    std::unique_ptr<TStringList> fFixedColCaptions;
    std::vector<std::unique_ptr<TMBRegTypeStructure>> fItems;
};

// Hides every non-fixed column of the grid not in Selected, from the last to the first; nothing for an
// empty selection.
void HideNotSelectedCols(TJvStringGrid* Grid, const QList<int>& Selected);
