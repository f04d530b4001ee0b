// Column dialogs of the grid log frame: which columns are shown, their order, the original order, and
// the key and title lists for checking a layout. Only the grid and the column states change; the
// record data stay as read.

#include "KV61RT/Log/ufrmKV61RT_Log.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "KV61RT/Forms/TextViewer.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KV61RT/Log/uColumnStates.h"
#include "KV61RT/Log/uLogObjects.h"
#include "KeyState.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TStrings.h"
#include "TVclUtils.h"
#include "ufrmOrderItems.h"

#include <QListWidget>
#include <QTableWidget>
#include <functional>

namespace ufrmKV61RT_Log_Columns_impl {

// The two lists of the visibility dialog: shown columns on the left, hidden ones on the right, each
// item carrying its grid column as object so that both lists stay in column order.
class TfrmLogDualList : public TForm, public KV61RT::TDualListDialog
{
public:
    // Builds the controls in a fixed order: the handlers and the final UpdateButtons use both
    // lists and all four arrow buttons, so these must exist first. The lists are still empty at
    // this point; whoever runs the dialog fills them through List1 and List2.
    explicit TfrmLogDualList(QObject* AOwner) : TForm(AOwner)
    {
        SetName(QStringLiteral("DualLst"));
        SetCaption(KV61RT::CommonLangValue(QStringLiteral("Видимость")));
        SetClientWidth(460);
        SetClientHeight(360);
        SrcList = MakeList(QStringLiteral("SrcList"), KV61RT::CommonLangValue(QStringLiteral("Видимые")), 8);
        DstList =
            MakeList(QStringLiteral("DstList"), KV61RT::CommonLangValue(QStringLiteral("Скрытые")), 262);
        IncBtn = MakeButton(QStringLiteral("IncBtn"), QStringLiteral(">"), 60);
        IncAllBtn = MakeButton(QStringLiteral("IncAllBtn"), QStringLiteral(">>"), 95);
        ExclBtn = MakeButton(QStringLiteral("ExclBtn"), QStringLiteral("<"), 130);
        ExclAllBtn = MakeButton(QStringLiteral("ExclAllBtn"), QStringLiteral("<<"), 165);
        // Single arrows pass false for All, double arrows true; the direction follows from the
        // order of the two lists. A double click on an item does the same as the single arrow of
        // its list.
        IncBtn->SetOnClick(TNotifyEvent([this](QObject*) { Move(SrcList, DstList, false); }));
        IncAllBtn->SetOnClick(TNotifyEvent([this](QObject*) { Move(SrcList, DstList, true); }));
        ExclBtn->SetOnClick(TNotifyEvent([this](QObject*) { Move(DstList, SrcList, false); }));
        ExclAllBtn->SetOnClick(TNotifyEvent([this](QObject*) { Move(DstList, SrcList, true); }));
        QObject::connect(SrcList->ListWidget(), &QListWidget::itemDoubleClicked, this,
                         [this] { Guarded([this] { Move(SrcList, DstList, false); }); });
        QObject::connect(DstList->ListWidget(), &QListWidget::itemDoubleClicked, this,
                         [this] { Guarded([this] { Move(DstList, SrcList, false); }); });
        OKBtn =
            MakeButton(QStringLiteral("OKBtn"), KV61RT::CommonLangValue(QStringLiteral("Применить")), 290);
        // MakeButton puts every button into the narrow column between the lists, so OK and Cancel
        // are moved to the bottom line here: OK covers 250 to 350 and Cancel 352 to 452 of the 460
        // wide client area. The top of 290 passed above is replaced as well.
        OKBtn->SetWidth(100);
        OKBtn->SetLeft(250);
        OKBtn->SetTop(328);
        // The modal result ends ShowModal, and Execute reports true for mrOk alone, so Cancel
        // counts as no change.
        OKBtn->SetModalResult(mrOk);
        CancelBtn =
            MakeButton(QStringLiteral("CancelBtn"), KV61RT::CommonLangValue(QStringLiteral("Отмена")), 290);
        CancelBtn->SetWidth(100);
        CancelBtn->SetLeft(352);
        CancelBtn->SetTop(328);
        CancelBtn->SetModalResult(mrCancel);
        UpdateButtons();
    }

    TStrings* List1() override { return SrcList->Items(); }
    TStrings* List2() override { return DstList->Items(); }
    bool Execute() override
    {
        // The constructor set the buttons while the lists were empty, so their state is worked out
        // again from the items now present.
        UpdateButtons();
        return ShowModal() == mrOk;
    }

    // The controls are created with the form as owner and parent; these pointers only refer to
    // them and are not deleted here.
    TListBox* SrcList;
    TListBox* DstList;
    TButton* IncBtn;
    TButton* IncAllBtn;
    TButton* ExclBtn;
    TButton* ExclAllBtn;
    TButton* OKBtn;
    TButton* CancelBtn;

private:
    // Both lists share their size and height on the form and differ in X: 8 to 198 and 262 to 452,
    // which leaves room for the buttons at 205 to 255.
    TListBox* MakeList(const QString& Name, const QString& Caption, int X)
    {
        auto* label = new TLabel(this);
        label->SetParent(this);
        label->SetCaption(Caption);
        label->SetBounds(X, 6, 190, 18);
        auto* list = new TListBox(this);
        list->SetName(Name);
        list->SetParent(this);
        // Multiple selection lets a single arrow move several columns at once.
        list->SetMultiSelect(true);
        list->SetBounds(X, 26, 190, 294);
        return list;
    }
    TButton* MakeButton(const QString& Name, const QString& Caption, int Y)
    {
        auto* b = new TButton(this);
        b->SetName(Name);
        b->SetParent(this);
        b->SetCaption(Caption);
        b->SetBounds(205, Y, 50, 27);
        return b;
    }
    // The items move with their column numbers, so a hidden column is found again whatever its title.
    void Move(TListBox* From, TListBox* To, bool All)
    {
        KV61RT::MoveListBoxItemsWithObjects(From, To, All, 0);
        UpdateButtons();
    }
    // Depends on the number of items, not on the selection, so a single arrow stays enabled when
    // nothing is selected. Has to run after every move, because a move can empty one list and fill
    // the other.
    void UpdateButtons()
    {
        IncBtn->SetEnabled(SrcList->Count() > 0);
        IncAllBtn->SetEnabled(SrcList->Count() > 0);
        ExclBtn->SetEnabled(DstList->Count() > 0);
        ExclAllBtn->SetEnabled(DstList->Count() > 0);
    }
};

} // namespace ufrmKV61RT_Log_Columns_impl

namespace KV61RT {

// Connects the buttons and fills the hidden menu. Order and reset can be reached from both, and
// both ways end in the same methods.
void TfrmKV61RT_Log::CreateColumnControls()
{
    // Proc is captured by value because the handler outlives this method. Running it under Guarded
    // gives all these handlers the same treatment of exceptions.
    const auto guarded = [this](std::function<void()> Proc) {
        return TNotifyEvent([Proc](QObject*) { Guarded(Proc); });
    };
    // Asked at the moment of the click, not when the controls are created; the handlers take their
    // own copy of this lambda.
    const auto ctrlHeld = [] { return (KeyState::HeldModifiers() & Qt::ControlModifier) != 0; };
    sbnVisibility->SetOnClick(guarded([this] { VisibilityClick(KeyState::HeldModifiers()); }));
    sbnOrderItems->SetOnClick(guarded([this, ctrlHeld] { OrderItems(ctrlHeld()); }));
    sbnResetOrder->SetOnClick(guarded([this] { ResetOrder(); }));
    sbnEditColTitles->SetOnClick(guarded([this, ctrlHeld] { ShowColTitles(ctrlHeld()); }));
    actOrderItems = TVclUtils::CreateMenuItem(
        pmHidden->Items(), QStringLiteral("actOrderItems"), QStringLiteral("Order Items"),
        guarded([this, ctrlHeld] { OrderItems(ctrlHeld()); }), this, -1);
    actResetOrder =
        TVclUtils::CreateMenuItem(pmHidden->Items(), QStringLiteral("actResetOrder"),
                                  QStringLiteral("Reset Order"), guarded([this] { ResetOrder(); }), this, -1);
    mnuShowEditButton =
        TVclUtils::CreateMenuItem(pmHidden->Items(), QStringLiteral("mnuShowEditButton"),
                                  QStringLiteral("Show Edit Button"), guarded([this] {
                                      // The check mark is flipped first and the button then
                                      // follows it, so the two cannot disagree after a click.
                                      mnuShowEditButton->SetChecked(!mnuShowEditButton->Checked());
                                      sbnEditColTitles->SetVisible(mnuShowEditButton->Checked());
                                  }),
                                  this, -1);
}

void TfrmKV61RT_Log::VisibilityClick(Qt::KeyboardModifiers Shift)
{
    // Shift alone shows the titles with their grid state, Ctrl the bare titles; with both held,
    // Ctrl decides. A plain click opens the visibility dialog.
    if (Shift & (Qt::ShiftModifier | Qt::ControlModifier)) {
        ShowColTitles((Shift & Qt::ControlModifier) != 0);
        return;
    }
    ShowColumnVisibilityDialog();
}

void TfrmKV61RT_Log::ShowColumnVisibilityDialog()
{
    ufrmKV61RT_Log_Columns_impl::TfrmLogDualList dialog(nullptr);
    ChangeColumnVisibility(lvRecList, dialog, 1);
    // The dialog works on the grid, so the states are read back from it afterwards, also when the
    // dialog was cancelled. Without this, a later layout from the states would bring back the old
    // visibility.
    fColStates->UpdateStates();
}

// The list is only a local copy for the dialog: nothing is read back from it at the end. Each move
// reaches the grid at once through ChangeProc, so the user sees the new order while the dialog is
// still open.
void TfrmKV61RT_Log::OrderItems(bool AllKeys)
{
    TStringList items;
    // With AllKeys the dialog lists the column keys, otherwise the headers. The positions it
    // reports go to MoveGridColumn unchanged in both cases.
    if (AllKeys)
        fColStates->ExportColumnKeys(&items);
    else
        fColStates->SaveHeaders(&items, true);
    TOrderItemDlgParams params;
    params.ChangeProc = [this](QObject*, int Src, int Dst) { MoveGridColumn(Src, Dst); };
    params.FirstIdx = 1;
    params.LastIdx = 0;
    params.HideDlgButtons = true;
    OrderItemsInList(GetLangStrValue(QStringLiteral("LogPage"), QStringLiteral("OrderItemsHint")), &items,
                     true, &params);
}

void TfrmKV61RT_Log::MoveGridColumn(int Src, int Dst)
{
    // A move onto itself would cost a full refill for nothing.
    if (Src == Dst) return;
    // The states learn the widths and visibility by the current positions before the key moves; the
    // grid is then laid out again from them and refilled, so every cell follows its key.
    fColStates->UpdateStates();
    fColStates->MoveColumn(Src, Dst);
    fColStates->UpdateHeaders();
    // Refilled only if records are indexed and the grid has a row besides the header; an empty log
    // just gets its new headers.
    if (!fRecIndexes.isEmpty() && lvRecList->RowCount() > 1) FillRows();
    // Comes last, as the refill has given the cells new contents.
    RepaintErrors();
}

void TfrmKV61RT_Log::ResetOrder()
{
    // Any answer other than 1 leaves the order and the grid as they are.
    if (ShowCustomInfoDlgWithKey(QStringLiteral("LogPage\\ResetOrderMsg"), dlgQuery) != 1) return;
    // Saved and put back after the rebuild, so that a value set by someone else survives the
    // reset.
    const bool dontShowTime = DontShowTime;
    DontShowTime = true;
    {
        QTableWidget* table = lvRecList->Table();
        // Painting is held back while the rows vanish, the columns change places and the rows
        // return, so the steps in between are not drawn.
        table->setUpdatesEnabled(false);
        lvRecList->SetRowCount(1); // the rows go; the index array stays for the rebuild
        // As in MoveGridColumn, the states must take over widths and visibility by the current
        // positions first; after ResetOrder those positions stand for other keys.
        fColStates->UpdateStates();
        fColStates->ResetOrder();
        // Rebuilds the rows for the same number of records as before, now under the original
        // column order.
        BuildRecList(fCount, false);
        table->setUpdatesEnabled(true);
    }
    DontShowTime = dontShowTime;
    static_cast<TStatusPanel*>(sbStatus->Panels()->Items(1))
        ->SetText(GetLangStrValue(QStringLiteral("LogPage"), QStringLiteral("ResetOrderHint")));
    // The callback is optional and gets no sender.
    if (RequestCallBack.Assigned()) RequestCallBack(nullptr);
}

void TfrmKV61RT_Log::ShowColKeys()
{
    TStringList keys;
    fColStates->ExportColumnKeys(&keys);
    TextViewer::ViewListAsText(&keys, QString(), QStringLiteral("Show Col Keys"));
}

void TfrmKV61RT_Log::ShowColTitles(bool OnlyKeys)
{
    TStringList titles;
    // The lines come from the manager, not from the grid, so the two can differ in number.
    fManager->ExportColTitles(&titles, 1);
    if (!OnlyKeys) {
        // Line i tells the title of data column i with the grid's state of column i, so that a layout
        // which no longer matches its titles shows up.
        for (int i = 0; i < titles.Count(); ++i) {
            // A title beyond the grid's last column is reported as hidden with width 0 instead of
            // asking the grid for a column it does not have.
            const bool inGrid = i < lvRecList->ColCount();
            const int visible = inGrid && !lvRecList->IsHiddenColumn(i) ? 1 : 0;
            const int width = inGrid ? lvRecList->ColWidths(i) : 0;
            // Column 3 titled "Code", visible and 80 wide, becomes "3.Code=1|80". The line is
            // replaced in place, so the count the loop runs to does not change.
            titles.Put(i, QStringLiteral("%1.%2=%3|%4").arg(i).arg(titles.Get(i)).arg(visible).arg(width));
        }
    }
    TextViewer::ViewListAsText(&titles, QString(), QStringLiteral("fManager.ExportColTitles(List, 1);"));
}

} // namespace KV61RT
