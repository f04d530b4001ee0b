#include "uKV61_SelectItemDlg.h"

#include "DBGrids.h"
#include "StdCtrls.h"
#include "TDataSet.h"
#include "TField.h"
#include "Units/uDBUtils.h"

#include <memory>

TKV61_SelectItemDlg::TKV61_SelectItemDlg(QObject* AOwner) : TKV61_DataDialog(AOwner)
{
    SetName(QStringLiteral("KV61_SelectItemDlg"));
    dbgItems = new TDBGrid(this);
    dbgItems->SetName(QStringLiteral("dbgItems"));
    dbgItems->SetParent(gbxData);
    dbgItems->SetAlign(alClient);
}

void TKV61_SelectItemDlg::SetColumnWidth(const QString& FieldName, int Width, int Margin)
{
    KV61::SetColumnWidth(dbgItems, FieldName, Width, Margin);
}

void TKV61_SelectItemDlg::AdjustFormWidth(int Space, int Margin)
{
    const int width = KV61::TotalGridWidth(dbgItems, true) + Space;
    // Out of client alignment, so that the width holds; anchored, so that it follows later resizes. The
    // dialog is sized first: its anchored grid moves with it.
    dbgItems->SetAlign(alNone);
    dbgItems->SetAnchors(TAnchors(akLeft | akTop | akRight | akBottom));
    SetClientWidth(width + Margin);
    dbgItems->SetWidth(width);
}

void TKV61_SelectItemDlg::SetCaptionAndTitles(const QString& Caption, const QString& GroupTitle,
                                              const TStringDynArray& Titles)
{
    if (!Caption.isEmpty()) SetCaption(Caption);
    if (!GroupTitle.isEmpty()) gbxData->SetCaption(GroupTitle);
    KV61::SetColumnTitles(dbgItems, Titles, false);
}

void TKV61_SelectItemDlg::AcceptParams(TDataSet* DataSet, const QString& FieldName1, const QString& FieldName2)
{
    dbgItems->SetDataSet(DataSet);
    Fld1 = DataSet ? DataSet->FindField(FieldName1) : nullptr;
    Fld2 = DataSet ? DataSet->FindField(FieldName2) : nullptr;
    FCol1 = KV61::FindDBGridColumn(dbgItems, FieldName1);
    FCol2 = KV61::FindDBGridColumn(dbgItems, FieldName2);
}

void TKV61_SelectItemDlg::SaveValues(QString& Value1, QString& Value2) const
{
    Value1 = Fld1 ? Fld1->AsString() : QString();
    Value2 = Fld2 ? Fld2->AsString() : QString();
}

namespace KV61 {

bool SelectItemFromDataSet(TDataSet* DataSet, const QString& FieldName1, const QString& FieldName2,
                           QString& Value1, QString& Value2, const TSelectItemSetup& Setup)
{
    Value1.clear();
    Value2.clear();
    auto dialog = std::make_unique<TKV61_SelectItemDlg>();
    dialog->AcceptParams(DataSet, FieldName1, FieldName2);
    if (Setup) Setup(dialog.get());
    const bool ok = dialog->ShowModal() == mrOk;
    if (ok) dialog->SaveValues(Value1, Value2);
    return ok;
}

} // namespace KV61
