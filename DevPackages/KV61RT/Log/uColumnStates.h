#pragma once

// The column layout of the grid log frame: the column keys in display order, each key's state (original
// position, width, visibility), the computed columns, and the text in which all of it is stored in the
// device database between runs. It maps a grid column to the data column of the cell engine, so that
// reordering and hiding columns never changes what is decoded.

#include "TObject.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class TStringGrid;
class TStringList;
class TStrings;

namespace KV61RT {

enum TSpecialColumnKey : std::uint8_t
{
    spkNone,
    spkCOD_Acce,
    spkCOD_Num
};

struct TColumnState
{
    std::int32_t Index = 0; // the column's original position
    std::int32_t Width = 0;
    bool Visible = true;
};

class TColumnStates : public TObject
{
public:
    using TNamesDic = QHash<QString, QString>;

    TColumnStates();
    ~TColumnStates() override;

    void Init(TStringGrid* AGrid, const TNamesDic* ColNamesDic);
    // The cell engine's titles ("#" first) with their 1-based column numbers as objects.
    void AcceptTitles(const TStrings* ATitles);
    // Appends the lines of Source (the special keys without one) with fresh states.
    void FillStateDic(const TStrings* Source, bool DoClear);
    // Appends the titles and special keys a stored layout lacks, visible with default widths.
    void AddHiddenStates();
    // Replaces every key and state by a stored text; false when it is not a stored layout or a field of
    // it could not be read.
    bool FromString(const QString& S);
    QString ToString() const;
    void UpdateStates();
    void UpdateHeaders();
    void ResetOrder();
    // Positions among the grid's visible data columns (the fixed column counts 0).
    void MoveColumn(int SrcIndex, int DstIndex);
    // The cell engine's data column of data grid column ACol (0: the first after the fixed one); -1 for
    // none, the complement of the key for a special column.
    int MapColumnIndex(int ACol) const;

    QString GetHeader(int K) const;
    QString GetHeader(const QString& Key) const;
    static TSpecialColumnKey GetSpecialKey(const QString& TitleKey);
    static QString SpecialKeyName(TSpecialColumnKey Key);
    QString GetKeyByIdx(int Idx) const;
    void SaveHeaders(TStrings* List, bool OnlyVisible) const;
    void ExportColumnKeys(TStrings* Dest) const;
    int GetStrWidth(const QString& S) const;
    int DefaultColumnWidth(int K) const;
    int CalcColumnWidth(int K) const;

    int KeyCount() const;
    bool TryGetState(const QString& Key, TColumnState& State) const;
    int NormalCount() const { return fNormalCount; }

    std::function<int(int Col)> WidthFunc;
    double WidthFactor = 1.3;

private:
    void AppendKey(const QString& Key, int Index);
    int TitleNumber(const QString& Key) const;
    int KeyPositionOfVisible(int Index) const;

    TStringGrid* grd = nullptr;           // not owned
    const TNamesDic* fNamesDic = nullptr; // not owned
    QHash<QString, TColumnState> fColDic;
    std::unique_ptr<TStringList> fKeys; // grid order, the original index as object
    QHash<QString, int> fTitles;
    int fNormalCount = 0;
};

} // namespace KV61RT
