#include "ufrmOrderItems.h"

#include "BitBtn.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Format.h"
#include "Menus.h"
#include "MessageBoxService.h"
#include "StdCtrlsExt.h"
#include "TKeybdUtils.h"
#include "TStringUtils.h"
#include "TStrings.h"
#include "TVclUtils.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <memory>

namespace ufrmOrderItems_impl {

TButton* AddMoveButton(TfrmOrderItems* Form, TWinControl* Parent, const QString& Name, const QString& Caption,
                       int Left)
{
    auto* b = new TButton(Form);
    b->SetName(Name);
    b->SetParent(Parent);
    b->SetCaption(Caption);
    b->SetBounds(Left, 16, 36, 30);
    return b;
}

void ShowPlainMessage(const QString& Text)
{
    Application()->MessageBox(Text, Application()->Title(), MB_OK);
}

} // namespace ufrmOrderItems_impl

TfrmOrderItems::TfrmOrderItems(QObject* AOwner) : TForm(AOwner)
{
    using namespace ufrmOrderItems_impl;
    SetCaption(QStringLiteral("frmOrderItems"));
    SetPosition(poOwnerFormCenter);
    SetClientWidth(260);
    SetClientHeight(569);
    Font()->SetName(QStringLiteral("Tahoma"));
    Font()->SetHeight(-15);
    pnlActions = new TPanel(this);
    pnlActions->SetName(QStringLiteral("pnlActions"));
    pnlActions->SetParent(this);
    pnlActions->SetShowCaption(false);
    pnlActions->SetHeight(61);
    pnlActions->SetAlign(alTop);
    sbnMoveFirst = AddMoveButton(this, pnlActions, QStringLiteral("sbnMoveFirst"), QStringLiteral("⤒"), 39);
    sbnMoveUp = AddMoveButton(this, pnlActions, QStringLiteral("sbnMoveUp"), QStringLiteral("↑"), 81);
    sbnMoveDn = AddMoveButton(this, pnlActions, QStringLiteral("sbnMoveDn"), QStringLiteral("↓"), 123);
    sbnMoveLast = AddMoveButton(this, pnlActions, QStringLiteral("sbnMoveLast"), QStringLiteral("⤓"), 165);
    sbnMoveUp->SetOnClick(TNotifyEvent([this](QObject*) { MoveItem(-1, false); }));
    sbnMoveDn->SetOnClick(TNotifyEvent([this](QObject*) { MoveItem(1, false); }));
    sbnMoveFirst->SetOnClick(TNotifyEvent([this](QObject*) { MoveItem(-65535, TKeybdUtils::Ctrl_Is_Down()); }));
    sbnMoveLast->SetOnClick(TNotifyEvent([this](QObject*) { MoveItem(65535, TKeybdUtils::Ctrl_Is_Down()); }));

    pnlButtons = new TPanel(this);
    pnlButtons->SetName(QStringLiteral("pnlButtons"));
    pnlButtons->SetParent(this);
    pnlButtons->SetShowCaption(false);
    pnlButtons->SetHeight(61);
    pnlButtons->SetAlign(alBottom);
    bbOk = new TBitBtn(this);
    bbOk->SetName(QStringLiteral("bbOk"));
    bbOk->SetParent(pnlButtons);
    bbOk->SetKind(bkOK);
    bbOk->SetBounds(16, 16, 100, 29);
    bbCancel = new TBitBtn(this);
    bbCancel->SetName(QStringLiteral("bbCancel"));
    bbCancel->SetParent(pnlButtons);
    bbCancel->SetKind(bkCancel);
    bbCancel->SetBounds(136, 16, 100, 29);

    lbxOrder = new TListBox(this);
    lbxOrder->SetName(QStringLiteral("lbxOrder"));
    lbxOrder->SetParent(this);
    lbxOrder->SetAlign(alClient);
    lbxOrder->SetParentFont(false);
    lbxOrder->Font()->SetHeight(-13);
    lbxOrder->SetItemHeight(18);
    lbxOrder->SetOnClick(TNotifyEvent(this, &TfrmOrderItems::lbxOrderClick));
    lbxOrder->SetStyle(lbOwnerDrawFixed);
    lbxOrder->SetOnDrawItem(
        TDrawItemEvent([this](QObject* Control, int Index, const QRect& Rect, TOwnerDrawState State) {
            lbxOrderDrawItem(Control, Index, Rect, State);
        }));
    lbxOrder->SetDragMode(dmAutomatic);
    lbxOrder->SetOnDragOver(
        TDragOverEvent([this](QObject* Sender, QObject* Source, int X, int Y, TDragState State,
                              bool& Accept) { lbxOrderDragOver(Sender, Source, X, Y, State, Accept); }));
    lbxOrder->SetOnDragDrop(TDragDropEvent(
        [this](QObject* Sender, QObject* Source, int X, int Y) { lbxOrderDragDrop(Sender, Source, X, Y); }));
    lbxOrder->ListWidget()->viewport()->installEventFilter(this);

    pmList = new TPopupMenu(this);
    pmList->SetName(QStringLiteral("pmList"));
    mnuMultiSelect = new TMenuItem(this);
    mnuMultiSelect->SetName(QStringLiteral("mnuMultiSelect"));
    mnuMultiSelect->SetCaption(QStringLiteral("Multiple Selection"));
    mnuMultiSelect->SetAutoCheck(true);
    mnuMultiSelect->SetOnClick(TNotifyEvent(this, &TfrmOrderItems::mnuMultiSelectClick));
    pmList->Items()->Add(mnuMultiSelect);
    // The window's system menu belongs to the window manager: the copy commands live here.
    mnuCopyList = new TMenuItem(this);
    mnuCopyList->SetCaption(QStringLiteral("Copy List"));
    mnuCopyList->SetOnClick(TNotifyEvent([this](QObject*) { CopyList(); }));
    pmList->Items()->Add(mnuCopyList);
    mnuCopyListWithID = new TMenuItem(this);
    mnuCopyListWithID->SetCaption(QStringLiteral("Copy List With ID"));
    mnuCopyListWithID->SetOnClick(TNotifyEvent([this](QObject*) { CopyListWithID(); }));
    pmList->Items()->Add(mnuCopyListWithID);
}

void TfrmOrderItems::Fill(const QString& Title, bool HideCancel, const TOrderItemDlgParams* Params)
{
    SetCaption(Title);
    if (HideCancel) bbCancel->SetVisible(false);
    if (Params) {
        fFirstIdx = Params->FirstIdx;
        fLastIdx = Params->LastIdx;
        fChangeProc = Params->ChangeProc;
        if (Params->HideDlgButtons) pnlButtons->SetVisible(false);
    }
    if (fLastIdx <= 0) fLastIdx = lbxOrder->Count() - 1;
    lbxOrder->SetItemIndex(fFirstIdx < lbxOrder->Count() ? fFirstIdx : -1);
    UpdateButtons(-1, false);
    TrackChange = true;
    if (Params && Params->UpdateProc) Params->UpdateProc(this);
    CenterControls();
}

void TfrmOrderItems::AcceptParams(const QString& Title, const QStringList& Items, bool HideCancel,
                                  const TOrderItemDlgParams* Params)
{
    TStringList list;
    TStringUtils::LoadListFromStringArray(&list, Items, true);
    lbxOrder->Items()->Assign(list);
    Fill(Title, HideCancel, Params);
}

void TfrmOrderItems::AcceptParams(const QString& Title, const TStrings* Items, bool HideCancel,
                                  const TOrderItemDlgParams* Params)
{
    if (Items) lbxOrder->Items()->Assign(*Items);
    Fill(Title, HideCancel, Params);
}

void TfrmOrderItems::OutputParams(TStrings* Items) const
{
    if (Items) Items->Assign(*lbxOrder->Items());
}

void TfrmOrderItems::OutputParams(QStringList& Items) const
{
    Items = lbxOrder->Items()->ToStringList();
}

void TfrmOrderItems::UpdateButtons(int i, bool ChangeIndex)
{
    if (i < 0)
        i = lbxOrder->ItemIndex();
    else if (ChangeIndex)
        lbxOrder->SetItemIndex(i);
    const bool valid = i >= 0;
    sbnMoveFirst->SetEnabled(valid && fFirstIdx < i);
    sbnMoveUp->SetEnabled(valid && fFirstIdx < i);
    sbnMoveDn->SetEnabled(valid && i < fLastIdx);
    sbnMoveLast->SetEnabled(valid && i < fLastIdx);
}

void TfrmOrderItems::MoveItem(int Delta, bool SaveIndex)
{
    const int old = lbxOrder->ItemIndex();
    if (old < 0) return;
    TStrings* items = lbxOrder->Items();
    items->BeginUpdate();
    const int k = TStringUtils::MoveItem(items, old, Delta, fFirstIdx, fLastIdx);
    items->EndUpdate();
    UpdateButtons(k, !SaveIndex);
    if (fChangeProc) fChangeProc(lbxOrder, old, k);
    if (SaveIndex) lbxOrder->SetItemIndex(old);
}

int TfrmOrderItems::DragDropIndex(int X, int Y) const
{
    const int selected = lbxOrder->ItemIndex();
    if (selected < fFirstIdx || selected > fLastIdx) return -1;
    const int target = lbxOrder->ItemAtPos(QPoint(X, Y), true);
    return target >= fFirstIdx && target <= fLastIdx ? target : -1;
}

void TfrmOrderItems::lbxOrderDragOver(QObject*, QObject* Source, int X, int Y, TDragState, bool& Accept)
{
    Accept = Source == lbxOrder && DragDropIndex(X, Y) >= 0;
}

void TfrmOrderItems::lbxOrderDragDrop(QObject*, QObject* Source, int X, int Y)
{
    if (Source == lbxOrder) DropAt(DragDropIndex(X, Y));
}

void TfrmOrderItems::lbxOrderDrawItem(QObject*, int Index, const QRect& Rect, TOwnerDrawState State)
{
    QPainter* canvas = lbxOrder->Canvas();
    if (!canvas) return;
    const bool selected = State.testFlag(odSelected);
    canvas->fillRect(Rect, ColorToQColor(selected ? clHighlight : lbxOrder->Color()));
    canvas->setPen(ColorToQColor(ItemTextColor(Index, selected)));
    QFont font = lbxOrder->Font()->ToQFont();
    font.setBold(false);
    font.setItalic(false);
    canvas->setFont(font);
    canvas->drawText(Rect.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     lbxOrder->Items()->Strings(Index));
}

void TfrmOrderItems::DropAt(int Target)
{
    const int selected = lbxOrder->ItemIndex();
    if (Target < 0 || selected < 0 || Target == selected) return;
    if (fChangeProc) fChangeProc(lbxOrder, selected, Target);
    lbxOrder->Items()->Move(selected, Target);
    lbxOrder->SetItemIndex(Target);
    UpdateButtons(-1, false);
}

QString TfrmOrderItems::CopyItems(bool WithID) const
{
    const TStrings* items = lbxOrder->Items();
    QString text;
    for (int i = 0; i < items->Count(); ++i) {
        text += WithID ? Format(QStringLiteral("%d: %s|%d"), {i, items->Strings(i), qint64(items->IntObjects(i))})
                       : Format(QStringLiteral("%d: %s"), {i, items->Strings(i)});
        text += QStringLiteral("\r\n");
    }
    return text;
}

void TfrmOrderItems::CopyList()
{
    QGuiApplication::clipboard()->setText(CopyItems(false));
    ufrmOrderItems_impl::ShowPlainMessage(QStringLiteral("Items with Index were copied"));
}

void TfrmOrderItems::CopyListWithID()
{
    QGuiApplication::clipboard()->setText(CopyItems(true));
    ufrmOrderItems_impl::ShowPlainMessage(QStringLiteral("Items with Index and ID were copied"));
}

void TfrmOrderItems::CenterControls()
{
    TVclUtils::CenterControlsHoriz(pnlButtons, false);
}

TColor TfrmOrderItems::ItemTextColor(int Index, bool Selected) const
{
    if (Index >= fFirstIdx && Index <= fLastIdx) return Selected ? clHighlightText : clWindowText;
    return Selected ? clRed : clGrayText;
}

void TfrmOrderItems::lbxOrderClick(QObject*)
{
    if (!TrackChange) return;
    const int i = lbxOrder->ItemIndex();
    if (i >= 0 && i < fFirstIdx)
        lbxOrder->SetItemIndex(fFirstIdx);
    else if (i > fLastIdx)
        lbxOrder->SetItemIndex(fLastIdx);
    UpdateButtons(-1, false);
}

void TfrmOrderItems::mnuMultiSelectClick(QObject*)
{
    lbxOrder->SetMultiSelect(mnuMultiSelect->Checked());
}

bool TfrmOrderItems::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lbxOrder->ListWidget()->viewport() && event->type() == QEvent::ContextMenu) {
        const QPoint at = static_cast<QContextMenuEvent*>(event)->globalPos();
        pmList->Popup(at.x(), at.y());
        return true;
    }
    return TForm::eventFilter(watched, event);
}

bool OrderItemsInList(const QString& Title, TStrings* List, bool HideCancel, const TOrderItemDlgParams* Params)
{
    auto form = std::make_unique<TfrmOrderItems>(nullptr);
    form->AcceptParams(Title, static_cast<const TStrings*>(List), HideCancel, Params);
    if (form->ShowModal() != mrOk) return false;
    form->OutputParams(List);
    return true;
}

bool OrderItemsInArray(const QString& Title, QStringList& Items, bool HideCancel, const TOrderItemDlgParams* Params)
{
    auto form = std::make_unique<TfrmOrderItems>(nullptr);
    form->AcceptParams(Title, Items, HideCancel, Params);
    if (form->ShowModal() != mrOk) return false;
    form->OutputParams(Items);
    return true;
}
