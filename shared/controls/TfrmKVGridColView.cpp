/*
 * Sorts a grid's columns into a visible and a hidden list and writes the outcome back on Apply.
 * Assigning a grid fills both lists from its current state; the arrow buttons then move entries
 * between them through one shared routine that re-sorts the lists and refreshes the buttons. The
 * column index stored with each entry ties a list row to its column, whatever its position. Moves
 * touch the lists alone, so the grid keeps its state until Apply runs.
 */
#include "TfrmKVGridColView.h"

#include "Grids.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"

#include <algorithm>

namespace TfrmKVGridColView_impl {

constexpr int MinColWidth = 30;
constexpr int ColPadding = 8;

TButton* MakeButton(TForm* Form, const QString& Caption, int Left, int Top, int Width)
{
    auto* b = new TButton(Form);
    b->SetParent(Form);
    b->SetCaption(Caption);
    b->SetBounds(Left, Top, Width, 25);
    return b;
}

TListBox* MakeList(TForm* Form, const QString& Caption, int Left)
{
    auto* l = new TLabel(Form);
    l->SetParent(Form);
    l->SetCaption(Caption);
    l->SetBounds(Left, 8, 120, 13);
    auto* list = new TListBox(Form);
    list->SetParent(Form);
    list->SetMultiSelect(true);
    list->SetBounds(Left, 24, 137, 190);
    return list;
}

} // namespace TfrmKVGridColView_impl

TfrmKVGridColView::TfrmKVGridColView(QObject* AOwner) : TForm(AOwner)
{
    using namespace TfrmKVGridColView_impl;
    SetCaption(QStringLiteral("Видимость"));
    SetPosition(poOwnerFormCenter);
    SetBorderStyle(bsDialog);
    SetClientWidth(346);
    SetClientHeight(257);
    lbVisible = MakeList(this, QStringLiteral("Видимые:"), 8);
    lbHidden = MakeList(this, QStringLiteral("Скрытые:"), 201);
    btnHideSelected = MakeButton(this, QStringLiteral(">"), 152, 48, 41);
    btnHideAll = MakeButton(this, QStringLiteral(">>"), 152, 80, 41);
    btnShowSelected = MakeButton(this, QStringLiteral("<"), 152, 128, 41);
    btnShowAll = MakeButton(this, QStringLiteral("<<"), 152, 160, 41);
    btnApply = MakeButton(this, QStringLiteral("Применить"), 182, 224, 75);
    btnClose = MakeButton(this, QStringLiteral("Закрыть"), 263, 224, 75);
    btnApply->SetDefault(true);
    btnClose->SetCancel(true);
    btnClose->SetModalResult(2); // mrCancel
    btnHideSelected->SetOnClick(TNotifyEvent([this](QObject*) { HideSelected(); }));
    btnHideAll->SetOnClick(TNotifyEvent([this](QObject*) { HideAll(); }));
    btnShowSelected->SetOnClick(TNotifyEvent([this](QObject*) { ShowSelected(); }));
    btnShowAll->SetOnClick(TNotifyEvent([this](QObject*) { ShowAll(); }));
    btnApply->SetOnClick(TNotifyEvent([this](QObject*) { Apply(); }));
    btnClose->SetOnClick(TNotifyEvent([this](QObject*) { Close(); }));
    UpdateButtons();
}

void TfrmKVGridColView::SetKVGrid(TJvStringGrid* Value)
{
    // Assigning the same grid again keeps moves that are not applied yet; it does not reload the
    // columns.
    if (fGrid.data() == Value) return;
    fGrid = Value;
    LoadColumns();
}

void TfrmKVGridColView::LoadColumns()
{
    lbVisible->Clear();
    lbHidden->Clear();
    // The entry text comes from row 0 of the column. With a null grid both lists simply stay
    // empty.
    if (fGrid)
        for (int c = 0; c < fGrid->ColCount(); ++c)
            (fGrid->IsHidden(c) ? lbHidden : lbVisible)->Items()->AddIntObject(fGrid->Cells(c, 0), c);
    SortByColumn(lbVisible);
    SortByColumn(lbHidden);
    UpdateButtons();
}

// Rebuilds the list in column order, so an entry for column 3 returning among 1, 2 and 5 lands
// between 2 and 5. Rebuilding drops the selection.
void TfrmKVGridColView::SortByColumn(TListBox* List)
{
    QList<QPair<std::intptr_t, QString>> entries;
    for (int i = 0; i < List->Count(); ++i)
        entries.append({List->Items()->IntObjects(i), List->Items()->Strings(i)});
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    List->Items()->BeginUpdate();
    List->Items()->Clear();
    for (const auto& [column, text] : entries)
        List->Items()->AddIntObject(text, column);
    List->Items()->EndUpdate();
}

void TfrmKVGridColView::Move(TListBox* From, TListBox* To, bool All)
{
    // The selection is read first: changing the list's items resets it.
    QList<int> chosen;
    // Runs from the bottom up so that deleting a row leaves the remaining chosen indexes valid:
    // for rows 1 and 3, row 3 goes first and row 1 has not shifted.
    for (int i = From->Count() - 1; i >= 0; --i)
        if (All || From->Selected(i)) chosen.append(i);
    // The indexes are in descending order, so the last one is the topmost chosen row.
    const int first = chosen.isEmpty() ? -1 : chosen.last();
    for (int i : chosen) {
        To->Items()->AddIntObject(From->Items()->Strings(i), From->Items()->IntObjects(i));
        From->Items()->Delete(i);
    }
    SortByColumn(From);
    SortByColumn(To);
    From->setFocus();
    if (From->Count() > 0) {
        // The row that took the place of the topmost moved one is selected. With rows 3 and 4 of
        // five moved, three remain and min(3, 2) gives row 2. If nothing was chosen, row 0 is
        // selected.
        const int at = All || first < 0 ? 0 : std::min(first, From->Count() - 1);
        From->SetSelected(at, true);
        From->SetItemIndex(at);
    }
    UpdateButtons();
}

void TfrmKVGridColView::UpdateButtons()
{
    // Only the entry counts matter here, not the selection.
    btnHideSelected->SetEnabled(lbVisible->Count() > 0);
    btnHideAll->SetEnabled(lbVisible->Count() > 0);
    btnShowSelected->SetEnabled(lbHidden->Count() > 0);
    btnShowAll->SetEnabled(lbHidden->Count() > 0);
}

void TfrmKVGridColView::Apply()
{
    using namespace TfrmKVGridColView_impl;
    if (!fGrid) return;
    for (int i = 0; i < lbHidden->Count(); ++i)
        fGrid->HideCol(int(lbHidden->Items()->IntObjects(i)));
    for (int i = 0; i < lbVisible->Count(); ++i) {
        const int c = int(lbVisible->Items()->IntObjects(i));
        fGrid->ShowCol(c);
        // Each Apply refits the width of every visible column, including those that were visible
        // before.
        fGrid->AutoSizeCol(c, MinColWidth, ColPadding);
    }
}
