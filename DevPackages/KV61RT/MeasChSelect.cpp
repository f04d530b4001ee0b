/*
 * Lets the user switch measurement records between shown and hidden, through two lists or a
 * three-state tree, writing straight into the caller's record array. InitWithMVRec has to come
 * first, because it stores the pointer to that array and fills both displays. List actions and
 * tree clicks both end in UpdateVisible, which sets the flag of one record. The display that was
 * not used is then brought into line: the lists by LoadMVRecData, the tree by
 * UpdateChannelsVisibility. The displays refer to records by ID, kept in the list items and in the
 * tree's leaves.
 */
#include "KV61RT/MeasChSelect.h"

#include "Exception.h"
#include "ExtCtrls.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/uMeasViewData.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TStrings.h"
#include "TreeView.h"
#include "uKVLib.h"
#include "uLanguage.h"

#include <QCursor>
#include <QTreeWidget>
#include <functional>

namespace KV61RT {

namespace MeasChSelect_impl {

TPanel* NewPanel(QObject* Owner, TWinControl* Parent, const QString& Name, const QString& Caption,
                 TAlign Align, int Width)
{
    auto* p = new TPanel(Owner);
    p->SetName(Name);
    p->SetParent(Parent);
    p->SetCaption(Caption);
    p->SetAlign(Align);
    p->SetWidth(Width);
    return p;
}

TListBox* NewList(QObject* Owner, TWinControl* Parent, const QString& Name)
{
    auto* l = new TListBox(Owner);
    l->SetName(Name);
    l->SetParent(Parent);
    l->SetAlign(alClient);
    // UpdateSelection walks the rows by their selected flag, so several can be moved in one go.
    l->SetMultiSelect(true);
    return l;
}

TButton* NewButton(QObject* Owner, TWinControl* Parent, const QString& Name, const QString& Caption, int Top,
                   const std::function<void()>& Proc)
{
    auto* b = new TButton(Owner);
    b->SetName(Name);
    b->SetParent(Parent);
    b->SetCaption(Caption);
    // Left 4 plus width 32 leaves 4 free in the 40-wide middle panel, so the button sits centred.
    b->SetBounds(4, Top, 32, 25);
    b->SetOnClick(TNotifyEvent([Proc](QObject*) { Proc(); }));
    return b;
}

// Restores a list's position after a refill: the same index while it is in range, else the last item.
void RestoreIndex(TListBox* List, int Index)
{
    if (Index < 0 || List->Count() == 0) return;
    const int i = Index < List->Count() ? Index : List->Count() - 1;
    List->SetItemIndex(i);
    // In a multi-select list the current item and the selected rows are separate, so both are set.
    // With index 4 and a refill down to 4 items, row 3 is chosen and the same button can be
    // pressed again.
    List->SetSelected(i, true);
}

} // namespace MeasChSelect_impl

TfrmMeasChSelect::TfrmMeasChSelect(QObject* AOwner) : TForm(AOwner)
{
    using namespace MeasChSelect_impl;
    SetName(QStringLiteral("frmMeasChSelect"));
    SetCaption(KV61RT::CommonLangValue(QStringLiteral("Видимость каналов")));
    SetBounds(0, 0, 520, 420);

    auto* bottom = NewPanel(this, this, QStringLiteral("pnlBottom"), QString(), alBottom, 520);
    bottom->SetHeight(36);
    btnClose = new TButton(this);
    btnClose->SetName(QStringLiteral("btnClose"));
    btnClose->SetParent(bottom);
    btnClose->SetCaption(KV61RT::CommonLangValue(QStringLiteral("Закрыть")));
    btnClose->SetBounds(420, 6, 90, 25);
    // Closing with mrCancel undoes nothing: the flags were already written to the records as the
    // user clicked.
    btnClose->SetOnClick(TNotifyEvent([this](QObject*) { SetModalResult(mrCancel); }));

    pnlTree = NewPanel(this, this, QStringLiteral("pnlTree"),
                       KV61RT::CommonLangValue(QStringLiteral("Дерево видимости")), alRight, 200);
    tv = new TTreeView(this);
    tv->SetName(QStringLiteral("tv"));
    tv->SetParent(pnlTree);
    tv->SetAlign(alClient);
    tv->SetReadOnly(true);
    // A press left of a node's text is one on its mark.
    connect(tv->TreeWidget(), &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* Item, int) {
        // The signal carries no position, so the cursor is mapped into the viewport and compared
        // with the item's rectangle. For an item whose left edge is at 40, an x below 56 counts as
        // a press on the mark.
        const QRect r = tv->TreeWidget()->visualItemRect(Item);
        const QPoint p = tv->TreeWidget()->viewport()->mapFromGlobal(QCursor::pos());
        tvClick(p.x() < r.left() + 16);
    });

    pnlChannels = NewPanel(this, this, QStringLiteral("pnlChannels"), QString(), alClient, 320);
    pnlLeft = NewPanel(this, pnlChannels, QStringLiteral("pnlLeft"),
                       KV61RT::CommonLangValue(QStringLiteral("Видимые каналы")), alLeft, 140);
    pnlRight = NewPanel(this, pnlChannels, QStringLiteral("pnlRight"),
                        KV61RT::CommonLangValue(QStringLiteral("Скрытые каналы")), alRight, 140);
    pnlMiddle = NewPanel(this, pnlChannels, QStringLiteral("pnlMiddle"), QString(), alClient, 40);
    lstLeft = NewList(this, pnlLeft, QStringLiteral("lstLeft"));
    lstRight = NewList(this, pnlRight, QStringLiteral("lstRight"));
    // A double click does the same as the button that moves rows out of this list, so it takes the
    // other selected rows along.
    lstLeft->SetOnDblClick(TNotifyEvent([this](QObject*) { btnRightClick(); }));
    lstRight->SetOnDblClick(TNotifyEvent([this](QObject*) { btnLeftClick(); }));
    btnLeft = NewButton(this, pnlMiddle, QStringLiteral("btnLeft"), QStringLiteral("<"), 40,
                        [this] { btnLeftClick(); });
    btnRight = NewButton(this, pnlMiddle, QStringLiteral("btnRight"), QStringLiteral(">"), 70,
                         [this] { btnRightClick(); });
    btnAllLeft = NewButton(this, pnlMiddle, QStringLiteral("btnAllLeft"), QStringLiteral("<<"), 110,
                           [this] { btnAllLeftClick(); });
    btnAllRight = NewButton(this, pnlMiddle, QStringLiteral("btnAllRight"), QStringLiteral(">>"), 140,
                            [this] { btnAllRightClick(); });

    // Comes last, when the controls exist and carry the names set above.
    if (KVLib && KVLib->Lang())
        KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KV610Forms"), QStringLiteral("frmTeleMeaseView"),
                                            this);
}

void TfrmMeasChSelect::SizeChanged(const QSize& OldSize)
{
    TForm::SizeChanged(OldSize);
    if (!pnlChannels || !pnlLeft || !pnlRight) return; // still being built
    // The 40 kept back is the width of the button column; a 320-wide panel gives (320 - 40) / 2 =
    // 140 for each list.
    const int w = (pnlChannels->Width() - 40) / 2;
    pnlLeft->SetWidth(w);
    pnlRight->SetWidth(w);
}

// Keeps a pointer, not a copy, so the array must outlive the use of this dialog. Calling it again
// rebuilds the lists and the tree from the array's current state.
void TfrmMeasChSelect::InitWithMVRec(TMeasViewDataArrayRec& AData)
{
    fMVRec = &AData;
    LoadMVRecData();
    LoadTree(true);
}

TMeasViewDataRec* TfrmMeasChSelect::RecOf(int ID) const
{
    return fMVRec ? fMVRec->FindDataRec(ID) : nullptr;
}

void TfrmMeasChSelect::LoadMVRecData()
{
    using namespace MeasChSelect_impl;
    // Read before Clear, which would lose the positions that RestoreIndex needs below.
    const int left = lstLeft->ItemIndex();
    const int right = lstRight->ItemIndex();
    lstLeft->Items()->BeginUpdate();
    lstRight->Items()->BeginUpdate();
    lstLeft->Clear();
    lstRight->Clear();
    if (fMVRec)
        for (const auto& r : fMVRec->Recs) {
            TStrings* items = (r->Visible ? lstLeft : lstRight)->Items();
            // The row is tagged with the record's ID, which UpdateSelection reads back; the
            // caption plays no part in finding the record.
            items->SetIntObject(items->AddObject(r->ACaption, nullptr), r->ID);
        }
    RestoreIndex(lstLeft, left);
    RestoreIndex(lstRight, right);
    lstLeft->Items()->EndUpdate();
    lstRight->Items()->EndUpdate();
}

// Changes the record alone. The caller has to refresh the lists and the tree afterwards.
void TfrmMeasChSelect::UpdateVisible(int ID, bool Value)
{
    TMeasViewDataRec* rec = RecOf(ID);
    if (!rec) throw Exception(QStringLiteral("Field with ID = %1 not found.").arg(ID));
    rec->Visible = Value;
}

void TfrmMeasChSelect::UpdateSelection(TListBox* List, bool Visible, bool All)
{
    // The loop has to finish before LoadMVRecData, which empties the list being walked. With All
    // set, the selection is ignored.
    for (int i = 0; i < List->Count(); ++i)
        if (All || List->Selected(i)) UpdateVisible(int(List->Items()->IntObjects(i)), Visible);
    LoadMVRecData();
    UpdateChannelsVisibility();
}

// Builds channel, phase and record levels. A record without a phase hangs directly under its
// channel, and one without a channel becomes a top-level leaf.
void TfrmMeasChSelect::LoadTree(bool Expand)
{
    if (!fMVRec) return;
    TTreeNodes* nodes = tv->Items();
    nodes->BeginUpdate();
    nodes->Clear();
    for (const auto& r : fMVRec->Recs) {
        TTreeNode* parent = nullptr;
        if (!r->Channel.isEmpty()) {
            for (int i = 0; i < nodes->Count() && !parent; ++i)
                if (nodes->Item(i)->Text() == r->Channel) parent = nodes->Item(i);
            if (!parent) parent = nodes->AddChild(nullptr, r->Channel);
            if (!r->Phase.isEmpty()) {
                // The search covers just this channel's children, so the same phase name under two
                // channels gives two separate nodes.
                TTreeNode* phase = nullptr;
                for (int i = 0; i < parent->Count() && !phase; ++i)
                    if (parent->Item(i)->Text() == r->Phase) phase = parent->Item(i);
                parent = phase ? phase : nodes->AddChild(parent, r->Phase);
            }
        }
        // The leaf carries the record's ID as its data, which UpdateChannelsVisibility and
        // SetLeafMarks use to reach the record.
        TTreeNode* leaf = nodes->AddChildObject(parent, r->ACaption, std::intptr_t(r->ID));
        leaf->SetStateIndex(r->Visible ? cMarkChecked : cMarkUnchecked);
    }
    SetActualNodeStates();
    if (Expand) {
        tv->FullExpand();
        if (nodes->GetFirstNode()) tv->SetSelected(nodes->GetFirstNode());
    }
    nodes->EndUpdate();
}

// Works from the leaves up: a leaf reports its own mark, a group derives one from its children.
// Leaf marks must therefore be set before this is called.
void TfrmMeasChSelect::SetActualNodeStates()
{
    // A std::function captured by reference, because the lambda has to call itself.
    std::function<int(TTreeNode*)> mark = [&mark](TTreeNode* Node) -> int {
        if (!Node->HasChildren()) return Node->StateIndex();
        bool all1 = true, all3 = true;
        for (int i = 0; i < Node->Count(); ++i) {
            const int m = mark(Node->Item(i));
            if (m < cMarkChecked || m > cMarkUnchecked)
                throw Exception(QStringLiteral("TreeView StateIndex error"));
            all1 = all1 && m == cMarkChecked;
            all3 = all3 && m == cMarkUnchecked;
        }
        // Children marked 1 and 3 clear both flags and give 2. A child that is itself 2 also
        // clears both, so a partly shown phase makes its channel partly shown.
        Node->SetStateIndex(all1 ? cMarkChecked : all3 ? cMarkUnchecked : cMarkPartly);
        return Node->StateIndex();
    };
    for (int i = 0; i < tv->Items()->TopCount(); ++i)
        mark(tv->Items()->TopItem(i));
}

void TfrmMeasChSelect::UpdateChannelsVisibility()
{
    TTreeNodes* nodes = tv->Items();
    for (int i = 0; i < nodes->Count(); ++i) {
        TTreeNode* n = nodes->Item(i);
        // Groups hold no record ID; their marks are worked out by SetActualNodeStates once the
        // leaves are right.
        if (n->HasChildren()) continue;
        const TMeasViewDataRec* rec = RecOf(int(n->Data()));
        if (!rec) throw Exception(QStringLiteral("TreeView error"));
        n->SetStateIndex(rec->Visible ? cMarkChecked : cMarkUnchecked);
    }
    SetActualNodeStates();
}

// Pushes one mark down a whole branch and sets the record behind each leaf. A mark other than
// cMarkChecked hides the record, so callers pass just checked or unchecked.
void TfrmMeasChSelect::SetLeafMarks(TTreeNode* Node, int Mark)
{
    if (!Node->HasChildren()) {
        Node->SetStateIndex(Mark);
        UpdateVisible(int(Node->Data()), Mark == cMarkChecked);
        return;
    }
    Node->SetStateIndex(Mark);
    for (int i = 0; i < Node->Count(); ++i)
        SetLeafMarks(Node->Item(i), Mark);
}

void TfrmMeasChSelect::tvClick(bool OnMark)
{
    TTreeNode* node = tv->Selected();
    if (!OnMark || !node) return;
    // A partly shown group turns fully shown on the first click (2 to 1) and fully hidden on the
    // next (1 to 3).
    const int mark = node->StateIndex();
    if (node->HasChildren())
        SetLeafMarks(node, mark == cMarkChecked ? cMarkUnchecked : cMarkChecked);
    else if (mark == cMarkChecked || mark == cMarkUnchecked)
        SetLeafMarks(node, mark == cMarkChecked ? cMarkUnchecked : cMarkChecked);
    LoadMVRecData();
    if (fOnViewChange) fOnViewChange(this, nullptr);
    // SetLeafMarks touches the clicked node and those below it, so the marks of its parents are
    // recomputed here.
    SetActualNodeStates();
}

} // namespace KV61RT
