#pragma once

#include "Forms.h"
#include "TStrings.h"

#include <QStringList>
#include <memory>
#include <vector>

class TStringGrid;

enum TLogicState { lsAND, lsOR, lsNone };

// A frame that shows items as numbered grid rows, each with a name and a check state: two-state or
// three-state check boxes, or state texts that advance on each click. It keeps names, states and one
// integer per row; its owner moves them to and from data. Rows are counted without the grid's fixed
// rows; the name, check, alias and logic columns are grid columns.
class TfrmASGCheck : public TFrame
{
    Q_OBJECT
    Q_PROPERTY(QString NameMask READ NameMask WRITE SetNameMask)
    Q_PROPERTY(int GridRowCount READ GridRowCount WRITE SetRowCount)
    Q_PROPERTY(TNotifyEvent OnChange READ OnChange WRITE SetOnChange)
    // Written only; reads back empty.
    Q_PROPERTY(QString InfoMask READ EmptyText WRITE SetInfoMask)
    Q_PROPERTY(int NameStart READ NameStart WRITE SetNameStart)
    Q_PROPERTY(int InfoStart READ InfoStart WRITE SetInfoStart)
    Q_PROPERTY(int InfoStep READ InfoStep WRITE SetInfoStep)
    Q_PROPERTY(bool InfoEnabled READ InfoEnabled WRITE SetInfoEnabled)
public:
    Q_INVOKABLE explicit TfrmASGCheck(QObject* AOwner = nullptr);
    ~TfrmASGCheck() override;

    TStringGrid* Grid() const { return stgCheckData; }

    // --- set-up ---
    void FastPrepare(int AColCount, int ARowCount);
    void Prepare(int AColCount, int ARowCount, int ANameCol, int AliasCol, const QString& ANameMask);
    void Init(int AColCount, int ARowCount, int ACheckCol, int ANameCol, int AliasCol, const QString& ANameMask,
              bool AUseTriState, const QString& AStateNames);
    void InitStateColumn(int ACheckCol, const QString& AStateNames, bool AUseTriState);
    // Fewer than two names raise "Error Message".
    void InitLogicColumn(int ALogicCol, const QString& ALogicNames, quint8 AUseLogicState);

    // --- rows and names ---
    void SetGridRowCount(int Value);
    int GridRowCount() const { return FRowCount; }
    int GetRowCount() const;
    virtual void RenumberRows(int Start);
    QString GetDefaultName(int Row) const;
    void SetDefaultNames(int Start);
    void SetDefaultNameInLastRow();
    QString NameMask() const { return FNameMask; }
    void SetNameMask(const QString& Value);
    void SetInfoMask(const QString& Value);
    QString GetInfoStr(int Idx) const;
    void SetNameValue(int ARow, const QString& AName);
    QString GetNameValue(int ARow) const;
    void SetNameAndState(int ARow, const QString& AName, bool State);
    void SetCellValues(int ARow, const std::vector<int>& Indexes, const QStringList& Values);
    void ClearRow(int ARow);
    void RemoveRows(int RowIndex, int RCount);
    int CurrentRow() const;
    void SetCurrentRow(int Value);
    QString CurrentName() const;
    bool CurrentState() const;
    void SetCurrentState(bool Value);

    int NameStart() const { return FNameStart; }
    void SetNameStart(int v) { FNameStart = v; }
    int InfoStart() const { return FInfoStart; }
    void SetInfoStart(int v) { FInfoStart = v; }
    int InfoStep() const { return FInfoStep; }
    void SetInfoStep(int v) { FInfoStep = v; }
    bool InfoEnabled() const { return FInfoEnabled; }
    void SetInfoEnabled(bool v) { FInfoEnabled = v; }
    int AliasCol() const { return FAliasCol; }
    int CheckCol() const { return FCheckCol; }
    int NameCol() const { return FNameCol; }
    TNotifyEvent OnChange() const { return FOnChange; }
    void SetOnChange(const TNotifyEvent& e) { FOnChange = e; }

    // --- check and logic states ---
    bool GetCheckBoxState(int Row) const;
    void SetCheckBoxState(int Row, bool Value);
    int GetCheckBoxGrayState(int Row) const;
    void SetCheckBoxGrayState(int Row, int Value);
    int GetLogicState(int Row) const;
    void SetLogicState(int Row, int Value);
    void SetAllCheckState(int AState);
    void CheckAll() { SetAllCheckState(1); }
    void UnCheckAll() { SetAllCheckState(0); }
    void ToggleAll() { SetAllCheckState(2); }
    virtual void AddCheckBoxes(int Start, bool State);
    virtual void AddLogicCheckBoxes(int Start, bool State);

    // --- keyed columns ---
    void SetColumnKeys(const QString& Value, const QString& Editable, QChar Delim);
    int IndexOfKeyName(const QString& KeyName) const;
    QString GetValueByKey(const QString& AKey, int ARow) const;
    void SetValueByKey(const QString& AKey, int ARow, const QString& Value);
    bool IsEditableColumn(int) const { return false; }

    // --- columns and titles ---
    void SetColumnTitles(const QStringList& Titles);
    void SetColumnTitles(const QString& Value, QChar Delim);
    QString ColTitles() const;
    void SetColTitles(const QString& Value);
    void SetColWidths(const std::vector<int>& Widths);
    QString ColWidthStr() const;
    void SetColWidthStr(const QString& Value);
    void AdjustGridSize();
    void SetObjIntValue(int ARow, int ACol, int Value);
    int GetObjIntValue(int ARow, int ACol) const;

    // Option flags: 1 name column, 2 two-state check column, 4 alias column, 8 logic column.
    bool CanEditCol(int ACol, int Option) const;
    virtual QString GetHintValue(int ARow, int ACol);

protected:
    QString EmptyText() const { return {}; }
    int FixedRows() const;
    int FixedCols() const;
    // The grid row of a data row, or -1 outside the grid.
    int GridRow(int ARow) const;
    virtual void SetRowCount(int Value) { SetGridRowCount(Value); }

    QStringList FKeyNames;
    bool FInfoEnabled = false;

private:
    void GridSetUp(int AColCount);
    void AddBox(int Col, int Row, quint8 Mode);
    int ReadState(int Col, int Row, quint8 Mode, const QStringList& Names) const;
    void WriteState(int Col, int Row, quint8 Mode, const QStringList& Names, int Value);
    void ApplyEditFlags();
    void GridCheckBoxClick(int ACol, int ARow, TCheckBoxState State);
    void GridClickCell(int ACol, int ARow);

    TStringGrid* stgCheckData;
    int FNameCol = 0;
    int FCheckCol = 0;
    int FRowCount = 0;
    int FAliasCol = 0;
    int FLogicCol = 0;
    QString FNameMask;
    QString FInfoMask;
    int FNameStart = 0;
    int FInfoStart = 0;
    int FInfoStep = 0;
    std::unique_ptr<TStringList> FKeys;
    QStringList FStateNames;
    QStringList FLogicNames;
    std::vector<int> FEditStates;
    std::vector<int> FStateValues;
    std::vector<int> FLogicValues;
    quint8 FUseTriState = 0;
    quint8 FUseLogicState = 0;
    TNotifyEvent FOnChange;
};
