/*
 * Shows a TICDDataSetList as two list boxes, set names on the left and the chosen set's items on
 * the right. A row number in lbDataSet is also the index into the list, so the buttons change the
 * list first and RefreshPage then rebuilds the rows from it. RefreshPage ends in LoadDataSet,
 * which refills the description and the items. Dragging runs the other way: it reorders the rows
 * of lbItems live, and ItemsDropped copies the result into the data set.
 */
#include "ufrmICDDataSetFrame.h"

#include "Buttons.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "KV610/KV610Forms/IEC/uIECIOAppointment.h"
#include "KV610/KV610Forms/IEC/uIECListRename.h"
#include "KV610/KV610Forms/IEC/ufrmICDDataSet.h"
#include "KV610/KV610Forms/IEC/ufrmIECDataSetItemSelect.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "uKVDevInfo.h"
#include "uKVImages.h"
#include "uKVLib.h"
#include "uLanguage.h"

#include <QCursor>
#include <QImage>
#include <QListWidget>
#include <QResizeEvent>

namespace {

TSpeedButton* ListButton(TFrame* Owner, TWinControl* Parent, const QString& Name, const QString& Image, int Left,
                         std::function<void()> Click)
{
    auto* b = new TSpeedButton(Owner);
    b->SetName(Name);
    b->SetParent(Parent);
    b->SetBounds(Left, 2, 23, 22);
    QImage glyph;
    TKVImages::GetResource(&glyph, Image);
    b->SetGlyph(glyph);
    b->SetOnClick(TNotifyEvent([Click](QObject*) { Guarded(Click); }));
    return b;
}

TPanel* ButtonRow(TFrame* Owner, TWinControl* Parent, const QString& Name)
{
    auto* p = new TPanel(Owner);
    p->SetName(Name);
    p->SetParent(Parent);
    p->SetAlign(alTop);
    p->SetHeight(26);
    p->SetBevelOuter(bvNone);
    p->SetCaption(QString());
    return p;
}

} // namespace

TfrmICDDataSet::TfrmICDDataSet(QObject* AOwner) : TFrame(AOwner)
{
    SetName(QStringLiteral("frmICDDataSet"));
    SetBounds(0, 0, 360, 300);

    pnlLeft = new TPanel(this);
    pnlLeft->SetName(QStringLiteral("pnlLeft"));
    pnlLeft->SetParent(this);
    pnlLeft->SetAlign(alLeft);
    pnlLeft->SetWidth(Width() / 2);
    pnlLeft->SetBevelOuter(bvNone);
    pnlLeft->SetCaption(QString());

    grpDesc = new TGroupBox(this);
    grpDesc->SetName(QStringLiteral("grpDesc"));
    grpDesc->SetParent(pnlLeft);
    grpDesc->SetCaption(QStringLiteral("Описание"));
    grpDesc->SetAlign(alBottom);
    grpDesc->SetHeight(48);
    edtDesc = new TEdit(this);
    edtDesc->SetName(QStringLiteral("edtDesc"));
    edtDesc->SetParent(grpDesc);
    edtDesc->SetAlign(alClient);
    // The description is stored when the editor loses focus, not on each keystroke.
    edtDesc->SetOnExit(TNotifyEvent([this](QObject*) { Guarded([this] { DescExit(); }); }));

    grpDataSetList = new TGroupBox(this);
    grpDataSetList->SetName(QStringLiteral("grpDataSetList"));
    grpDataSetList->SetParent(pnlLeft);
    grpDataSetList->SetCaption(QStringLiteral("Список DataSet"));
    grpDataSetList->SetAlign(alClient);
    pnlDataSetBtn = ButtonRow(this, grpDataSetList, QStringLiteral("pnlDataSetBtn"));
    btnAddDataSet = ListButton(this, pnlDataSetBtn, QStringLiteral("btnAddDataSet"), QStringLiteral("ImgPlus"), 2,
                               [this] { AddDataSetClick(); });
    btnDelDataSet = ListButton(this, pnlDataSetBtn, QStringLiteral("btnDelDataSet"), QStringLiteral("ImgMinus"), 27,
                               [this] { DelDataSetClick(); });
    lbDataSet = new TListBox(this);
    lbDataSet->SetName(QStringLiteral("lbDataSet"));
    lbDataSet->SetParent(grpDataSetList);
    lbDataSet->SetAlign(alClient);
    lbDataSet->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { LoadDataSet(lbDataSet->ItemIndex()); }); }));
    lbDataSet->SetOnDblClick(TNotifyEvent([this](QObject*) {
        // The double-click event carries no coordinates, so the cursor position is mapped into the
        // list's viewport to find the row to rename.
        Guarded([this] { Rename->BeginAt(lbDataSet->ListWidget()->viewport()->mapFromGlobal(QCursor::pos())); });
    }));
    edtRename = new TEdit(this);
    edtRename->SetName(QStringLiteral("edtRename"));
    edtRename->SetParent(grpDataSetList);
    Rename = new TIECListRename(lbDataSet, edtRename, QStringLiteral("ds"),
                                [this](int Index, const QString& Name) { NameSaved(Index, Name); });

    grpItems = new TGroupBox(this);
    grpItems->SetName(QStringLiteral("grpItems"));
    grpItems->SetParent(this);
    grpItems->SetCaption(QStringLiteral("Элементы DataSet"));
    grpItems->SetAlign(alClient);
    pnlItemBtn = ButtonRow(this, grpItems, QStringLiteral("pnlItemBtn"));
    btnAddItem = ListButton(this, pnlItemBtn, QStringLiteral("btnAddItem"), QStringLiteral("ImgPlus"), 2,
                            [this] { AddItemClick(); });
    btnDelItem = ListButton(this, pnlItemBtn, QStringLiteral("btnDelItem"), QStringLiteral("ImgMinus"), 27,
                            [this] { DelItemClick(); });
    lbItems = new TListBox(this);
    lbItems->SetName(QStringLiteral("lbItems"));
    lbItems->SetParent(grpItems);
    lbItems->SetAlign(alClient);
    lbItems->SetDragMode(dmAutomatic);
    lbItems->SetOnDragOver(TDragOverEvent([this](QObject*, QObject* Source, int X, int Y, TDragState, bool& Accept) {
        // Drags from other controls are refused. The rows are exchanged while the mouse is still
        // moving; the data set itself is written on the drop below.
        Accept = Source == lbItems;
        if (Accept) Guarded([&] { DragItemOver(lbItems->ItemAtPos(QPoint(X, Y), false)); });
    }));
    lbItems->SetOnDragDrop(TDragDropEvent([this](QObject*, QObject* Source, int, int) {
        if (Source == lbItems) Guarded([this] { ItemsDropped(); });
    }));

    if (KVLib && KVLib->Lang()) KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KVGlobal"), Name(), this);
}

TfrmICDDataSet::~TfrmICDDataSet() = default;

void TfrmICDDataSet::resizeEvent(QResizeEvent* event)
{
    TFrame::resizeEvent(event);
    // Keeps the two halves equal, as in the constructor.
    pnlLeft->SetWidth(Width() / 2);
}

void TfrmICDDataSet::SetICDDataSetList(TICDDataSetList* Value)
{
    fICDDataSetList = Value;
    RefreshPage();
}

// Relies on the rows matching the list's order. With no row selected, ItemIndex is -1 and Item
// returns nullptr, so callers need just one null check.
TICDDataSet* TfrmICDDataSet::SelectedDataSet() const
{
    return fICDDataSetList ? fICDDataSetList->Item(lbDataSet->ItemIndex()) : nullptr;
}

void TfrmICDDataSet::RefreshPage()
{
    // Read before Clear, which loses the selection.
    const int selected = lbDataSet->ItemIndex();
    lbDataSet->Clear();
    if (fICDDataSetList)
        for (const auto& ds : fICDDataSetList->dsList())
            lbDataSet->Items()->Add(ds->DataSetName());
    const int count = lbDataSet->Count();
    int index = -1;
    // Keeps the selected row where it can. After deleting the last of three sets, selected is 2
    // and count is 2, so row 1 is chosen; with nothing selected before, row 0 is; an empty list
    // gives -1.
    if (count > 0) index = selected < 0 ? 0 : std::min(selected, count - 1);
    lbDataSet->SetItemIndex(index);
    LoadDataSet(index);
}

void TfrmICDDataSet::LoadDataSet(int Index)
{
    const int itemIndex = lbItems->ItemIndex();
    lbItems->Clear();
    TICDDataSet* ds = fICDDataSetList ? fICDDataSetList->Item(Index) : nullptr;
    if (!ds) {
        edtDesc->Clear();
        return;
    }
    edtDesc->SetText(ds->Desc());
    lbItems->Items()->AddStrings(ds->dsItems);
    // The row position is kept, not the item, even when another set is loaded. With row 3 selected
    // and three items left, 3 < 3 fails and nothing is selected.
    lbItems->SetItemIndex(itemIndex < lbItems->Count() ? itemIndex : -1);
}

void TfrmICDDataSet::AddDataSetClick()
{
    if (!fICDDataSetList) return;
    fICDDataSetList->AddDataSet();
    // A set that was selected stays selected; the new one is selected only when it is the first in
    // the list.
    RefreshPage();
}

void TfrmICDDataSet::DelDataSetClick()
{
    if (!fICDDataSetList || lbDataSet->ItemIndex() < 0) return;
    fICDDataSetList->Delete(lbDataSet->ItemIndex());
    RefreshPage();
}

void TfrmICDDataSet::NameSaved(int Index, const QString& Name)
{
    if (!fICDDataSetList || !fICDDataSetList->Item(Index)) return;
    fICDDataSetList->Item(Index)->SetDataSetName(Name);
    // Selecting the renamed row first makes RefreshPage keep that one, even if another row was
    // chosen meanwhile.
    lbDataSet->SetItemIndex(Index);
    RefreshPage();
}

void TfrmICDDataSet::DescExit()
{
    if (TICDDataSet* ds = SelectedDataSet()) ds->SetDesc(edtDesc->Text());
}

void TfrmICDDataSet::AddItemClick()
{
    if (!SelectedDataSet() || !fIOAppointment || !fInfo) return;
    auto dialog = std::make_unique<TfrmDataSetItemSelect>(this);
    // The choice is sized by the device's maximum input and output counts, not by the counts
    // currently fitted.
    dialog->Fill(fInfo->MaxDICount(), fInfo->MaxKLCount());
    if (dialog->ShowModal() == mrOk) AddItems(dialog->CheckedItems());
    RefreshPage();
}

void TfrmICDDataSet::AddItems(const QStringList& Items)
{
    TICDDataSet* ds = SelectedDataSet();
    if (!ds) return;
    for (const QString& item : Items)
        if (!ds->dsItems.contains(item)) ds->dsItems << item;
}

void TfrmICDDataSet::DelItemClick()
{
    TICDDataSet* ds = SelectedDataSet();
    const int item = lbItems->ItemIndex();
    // The row is used directly as an index into dsItems, hence the upper bound check too.
    if (!ds || item < 0 || item >= ds->dsItems.size()) return;
    ds->dsItems.removeAt(item);
    RefreshPage();
}

void TfrmICDDataSet::DragItemOver(int Target)
{
    const int from = lbItems->ItemIndex();
    const int count = lbItems->Count();
    if (from < 0 || count == 0) return;
    const int to = Target < 0 || Target >= count ? count - 1 : Target;
    if (to == from) return;
    // Exchanges two rows rather than inserting. Dragging A through A B C one row at a time gives B
    // A C, then B C A; a jump straight to the last row gives C B A. The selection follows the
    // dragged item, so the next call starts from its new place.
    lbItems->Items()->Exchange(from, to);
    lbItems->SetItemIndex(to);
}

void TfrmICDDataSet::ItemsDropped()
{
    TICDDataSet* ds = SelectedDataSet();
    if (!ds) return;
    QStringList items;
    for (int i = 0; i < lbItems->Count(); ++i)
        items << lbItems->Items()->Strings(i);
    // Until this point the new order exists in the list box alone; a drag dropped elsewhere leaves
    // dsItems as it was, and the next LoadDataSet shows the stored order again.
    ds->dsItems = items;
    RefreshPage();
}
