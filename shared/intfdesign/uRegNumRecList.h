#pragma once

// Numbers for the repeated tokens of a register path, picked in a grid: one row per token of a path
// such as "GRP%4=Group\FN%3=Function" (key, name delimiter, count, value delimiter, title), each with a
// spin editor from 1 to its count. The chosen numbers then fill a template ("GRP%\FN%" → "GRP2\FN3") or
// a parameter string.

#include "Grids.h"
#include "uRegCommon.h"

#include <QList>
#include <QString>
#include <QStringList>


class TRegNumRecList
{
public:
    TRegNumberRecs Recs;

    void Init(QChar PathDelim, QChar NameDelim, QChar ValueDelim);
    // Keeps the grid (not owned), reads its fixed rows and columns and chooses its cell editors.
    void AssignEvents(TStringGrid* Grid);
    void AddNumberRec(const TRegNumberRec& Rec) { Recs.append(Rec); }
    void AddRecFast(const QString& Key, const QString& Title, int Count);
    void Clear() { Recs.clear(); }
    void BeginUpdate();
    void EndUpdate();
    // A spin editor on each number cell: integer without a precision, float with one; none elsewhere.
    void OnGetEditorType(int Col, int Row, TEditorType& Editor) const;
    // The spin range, step and precision of a row's number, eight characters at most.
    void OnGetEditorProp(int Col, int Row, TGridEditorProp& Prop) const;
    void UpdateGridCells();
    void UpdateGrid();
    int IndexOfKey(const QString& Key) const;
    // "key=value" sets the number of key's row; anything else changes nothing.
    void SetParam(const QString& Text);
    void SetParamStr(const QString& Value, QChar Delim);
    QString GetParamValue(const QString& Key) const;
    // The number of a row (a negative index: the last); raises the conversion error for a non-number.
    int ValueByIndex(int Index) const;
    int MaxValueByIndex(int Index) const;
    // The numbers of all rows, a non-number counting 1.
    QList<int> GetPathParamValues() const;
    QStringList GetPathParamKeys() const;
    QString GetParamStr(const QString& Delim, bool UseKeys, bool UseVals, bool UseMin) const;
    QString GetTokenParamValues() const { return {}; }
    QString GetTokenParamSizes() const { return {}; }
    QString ApplyParamValues(const QString& Path) const;
    void UpdateGridWithPath(const QString& Path);

    int FixedRows() const { return FFixedRows; }
    int FixedCols() const { return FFixedCols; }

private:
    QString NumberCell(int Row) const;
    // The record a data cell of the grid stands for, or nullptr.
    const TRegNumberRec* RecOfCell(int Col, int Row) const;

    TStringGrid* grd = nullptr;
    int FFixedRows = 0;
    int FFixedCols = 0;
    QChar FPathDelim = u'\\';
    QChar FNameDelim = u'%';
    QChar FValueDelim = u'=';
};
