#pragma once

// A dialog that picks one record of a dataset from a grid and returns two of its field values.

#include "DynArrays.h"
#include "uKV61_DataDialog.h"

#include <functional>

class TColumn;
class TDBGrid;
class TDataSet;
class TField;
class TKV61_SelectItemDlg;

namespace KV61 {

// Adjusts the new dialog (captions, column widths) before it shows.
using TSelectItemSetup = std::function<void(TKV61_SelectItemDlg* Dialog)>;

// Shows DataSet in a modal dialog; on OK Value1 and Value2 are the texts of FieldName1 and FieldName2
// of the record chosen ("" for a field the dataset lacks) and the result is true. Cancel gives false and
// empty values.
bool SelectItemFromDataSet(TDataSet* DataSet, const QString& FieldName1, const QString& FieldName2,
                           QString& Value1, QString& Value2, const TSelectItemSetup& Setup);

} // namespace KV61

class TKV61_SelectItemDlg : public TKV61_DataDialog
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61_SelectItemDlg(QObject* AOwner = nullptr);

    // The column of that field: Width as the family's column routine takes it (-1 toggles, 0 hides,
    // 1 shows, more sets the width).
    void SetColumnWidth(const QString& FieldName, int Width, int Margin);
    // Grid width := total column width + Space; client width := that + Margin.
    void AdjustFormWidth(int Space, int Margin);
    // Non-empty Caption and GroupTitle replace the dialog's and the group box's captions; the columns take
    // their titles from Titles by position.
    void SetCaptionAndTitles(const QString& Caption, const QString& GroupTitle, const TStringDynArray& Titles);
    // The grid shows DataSet; Fld1 and Fld2 become its fields of those names (nullptr when absent).
    void AcceptParams(TDataSet* DataSet, const QString& FieldName1, const QString& FieldName2);
    // The texts of Fld1 and Fld2 of the current record ("" for a missing field).
    void SaveValues(QString& Value1, QString& Value2) const;

    TDBGrid* dbgItems;
    TColumn* FCol1 = nullptr;
    TColumn* FCol2 = nullptr;
    TField* Fld1 = nullptr;
    TField* Fld2 = nullptr;
};
