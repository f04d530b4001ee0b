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
#include <QDropEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>
#include <memory>

namespace ufrmOrderItems_impl {

// Draws the items in the dialog's colours: the range shows which items may move.
class TOrderItemDelegate : public QStyledItemDelegate
{
public:
    TOrderItemDelegate(TfrmOrderItems* Form, QObject* Parent) : QStyledItemDelegate(Parent), fForm(Form) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& pal = option.palette;
        painter->fillRect(option.rect, selected ? pal.highlight() : pal.base());
        painter->setPen(ColorToQColor(fForm->ItemTextColor(index.row(), selected)));
        QFont font = option.font;
        font.setBold(false);
        font.setItalic(false);
        painter->setFont(font);
        painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          index.data(Qt::DisplayRole).toString());
    }

private:
    TfrmOrderItems* fForm;
};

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
    QListWidget* list = lbxOrder->ListWidget();
    list->setItemDelegate(new TOrderItemDelegate(this, list));
    list->setDragEnabled(true);
    list->setAcceptDrops(true);
    list->setDragDropMode(QAbstractItemView::DragDrop);
    list->viewport()->installEventFilter(this);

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
    QListWidget* list = lbxOrder->ListWidget();
    const QModelIndex at = list->indexAt(QPoint(X, Y));
    if (!at.isValid()) return -1;
    const int target = at.row();
    return target >= fFirstIdx && target <= fLastIdx ? target : -1;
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
    QListWidget* list = lbxOrder->ListWidget();
    if (watched == list->viewport() && event->type() == QEvent::ContextMenu) {
        const QPoint at = static_cast<QContextMenuEvent*>(event)->globalPos();
        pmList->Popup(at.x(), at.y());
        return true;
    }
    if (watched != list->viewport()) return TForm::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* e = static_cast<QDropEvent*>(event);
        const QPoint p = e->position().toPoint();
        if (e->source() == list && DragDropIndex(p.x(), p.y()) >= 0)
            e->acceptProposedAction();
        else
            e->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        const QPoint p = e->position().toPoint();
        // The list's own move is not used: the items are moved through the list of texts.
        e->setDropAction(Qt::IgnoreAction);
        e->accept();
        if (e->source() == list) Guarded([&] { DropAt(DragDropIndex(p.x(), p.y())); });
        return true;
    }
    default:
        return TForm::eventFilter(watched, event);
    }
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
