/*
 * Lets the user pick the visible channels, either by moving them between two lists or by clicking
 * state pictures in a tree grouped by channel and phase. The memory table tbl is the one source
 * for both views: it has to be filled before Init builds them. A change is written to tbl first,
 * then the lists and tree are brought in line and OnViewChange is fired with the table. The
 * placement store at the top keeps a window's position and size as text through callbacks.
 */
#include "KV61/KV61Forms/Measurement/uTeleMeaseView.h"

#include "KV61/KV61Forms/Measurement/uDialogControls.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "ImgList.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TDataSet.h"
#include "TFDMemTable.h"
#include "TField.h"
#include "TStrings.h"
#include "TreeView.h"
#include "uKVImages.h"
#include "uKVLib.h"
#include "uLanguage.h"

#include <QCursor>
#include <QIcon>
#include <QPainter>
#include <QTreeWidget>

namespace uTeleMeaseView_impl {

QString NotFound(int Id)
{
    return QStringLiteral("Field with Id = %1 not found.").arg(Id);
}

// The partly-marked picture: the checked box drawn faded.
QImage PartlyImage(const QImage& Checked, const QImage& Unchecked)
{
    // With no checked picture there is nothing to blend, so the unchecked one is returned as it
    // is, null or not. When only the unchecked one is missing, the faded box is drawn on a
    // transparent canvas, which must be filled because a new QImage holds undefined pixels.
    if (Checked.isNull()) return Unchecked;
    QImage image = Unchecked.isNull() ? QImage(Checked.size(), QImage::Format_ARGB32) : Unchecked.convertToFormat(QImage::Format_ARGB32);
    if (Unchecked.isNull()) image.fill(Qt::transparent);
    QPainter p(&image);
    p.setOpacity(0.45);
    p.drawImage(0, 0, Checked);
    return image;
}

} // namespace uTeleMeaseView_impl

using namespace uTeleMeaseView_impl;

// ------------------------------------------------------------------------------ placement

void TFormPlacementStore::Restore(QWidget* Form) const
{
    // Placement is applied whole or not at all: "10,20,300,400" puts the form at 10,20 with size
    // 300 by 400, while a missing part or a non-number leaves the form untouched.
    if (!Read || !Form) return;
    const QStringList parts = Read(Key(Form)).split(u',');
    if (parts.size() != 4) return;
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toInt(&ok);
        if (!ok) return;
    }
    // A width or height under 50 is refused, so a damaged entry cannot shrink the window to
    // something the user can hardly grab.
    if (v[2] < 50 || v[3] < 50) return;
    Form->setGeometry(v[0], v[1], v[2], v[3]);
}

void TFormPlacementStore::Save(const QWidget* Form) const
{
    if (!Write || !Form) return;
    const QRect r = Form->geometry();
    Write(Key(Form),
          QStringLiteral("%1,%2,%3,%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height()));
}

QString TFormPlacementStore::Key(const QWidget* Form) const
{
    // Path is joined without a separator, so it has to end in its own. With an empty Path this
    // dialog's key is frmTeleMeaseView\Placement.
    return (Path.isEmpty() ? Form->objectName() + u'\\' : Path) + QStringLiteral("Placement");
}

// ------------------------------------------------------------------------------ dialog

TfrmTeleMeaseView::TfrmTeleMeaseView(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("frmTeleMeaseView"));
    setWindowFlag(Qt::Tool, true);
    SetCaption(QStringLiteral("Видимость каналов"));
    SetPosition(poOwnerFormCenter);
    tbl = new TFDMemTable(this);
    tbl->SetName(QStringLiteral("tbl"));
    tbl->FieldDefs().Add(QStringLiteral("Id"), ftInteger);
    tbl->FieldDefs().Add(QStringLiteral("Caption"), ftString, 150);
    tbl->FieldDefs().Add(QStringLiteral("Phase"), ftString, 5);
    tbl->FieldDefs().Add(QStringLiteral("Chanel"), ftString, 5);
    tbl->FieldDefs().Add(QStringLiteral("Visible"), ftBoolean);
    tbl->CreateDataSet();
    // The index fixes the walking order of the table, and with it the order of rows in the lists
    // and of nodes in the tree.
    tbl->SetIndexFieldNames(QStringLiteral("Id"));
    il = new TImageList(this);
    il->SetName(QStringLiteral("il"));
    QImage checked, unchecked;
    TKVImages::GetResource(&checked, QStringLiteral("ImgMesChecked"));
    TKVImages::GetResource(&unchecked, QStringLiteral("ImgMesUnChecked"));
    // SetNodeState uses a node's state directly as an index into this list, so the order of the
    // pictures must follow the state values.
    for (const QImage& image : {unchecked, checked, PartlyImage(checked, unchecked), unchecked})
        il->Add(image);
    BuildControls();
    SetClientWidth(659);
    SetClientHeight(564);
    // The captions are loaded after BuildControls, when the controls exist. Without a language
    // library the texts set in code stay.
    if (KVLib && KVLib->Lang())
        KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KV61Forms"), QStringLiteral("frmTeleMeaseView"), this);
}

TfrmTeleMeaseView::~TfrmTeleMeaseView() = default;

void TfrmTeleMeaseView::LoadCaptions(TLang* Lang)
{
    if (Lang) Lang->LangLoadFormCaptions(QStringLiteral("KV61Forms"), QStringLiteral("frmTeleMeaseView"), this);
}

void TfrmTeleMeaseView::BuildControls()
{
    auto panel = [this](TWinControl* Parent, const char* Name, TAlign Align) {
        return DialogControls::Panel(this, Parent, Name, Align);
    };
    auto label = [this](TWinControl* Parent, const char* Name, const QString& Text) {
        return DialogControls::Label(this, Parent, Name, Text);
    };
    auto button = [this](TWinControl* Parent, const char* Name, const QString& Text, std::function<void()> Click) {
        return DialogControls::Button(this, Parent, Name, Text, std::move(Click));
    };
    auto list = [this](TWinControl* Parent, const char* Name, std::function<void()> DblClick) {
        TListBox* l = DialogControls::List(this, Parent, Name, std::move(DblClick));
        l->SetMultiSelect(true);
        l->SetExtendedSelect(true);
        return l;
    };

    pnlBtn = panel(this, "pnlBtn", alBottom);
    pnlBtn->SetHeight(36);
    btnClose = button(pnlBtn, "btnClose", QStringLiteral("Закрыть"), [this] {
        // Moves and clicks are written to tbl and announced as they happen, so closing with
        // mrCancel discards nothing.
        SetModalResult(mrCancel);
        close();
    });
    btnClose->SetBounds(10, 5, 90, 25);

    pnlTree = panel(this, "pnlTree", alRight);
    pnlTree->SetWidth(185);
    lblTree = label(pnlTree, "lblTree", QStringLiteral("Дерево видимости"));
    tv = new TTreeView(this);
    tv->SetName(QStringLiteral("tv"));
    tv->SetParent(pnlTree);
    tv->SetAlign(alClient);
    tv->SetReadOnly(true);
    QObject::connect(tv->TreeWidget(), &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        Guarded([&] { tvItemClicked(tv->Items()->NodeOf(item)); });
    });

    pnlChanelView = panel(this, "pnlChanelView", alClient);
    pnlLeft = panel(pnlChanelView, "pnlLeft", alLeft);
    lblLeft = label(pnlLeft, "lblLeft", QStringLiteral("Видимые каналы"));
    // A double click on a list does the same as the single-arrow button pointing away from that
    // list.
    lstLeft = list(pnlLeft, "lstLeft", [this] { btnRightClick(); });
    pnlRight = panel(pnlChanelView, "pnlRight", alRight);
    lblRight = label(pnlRight, "lblRight", QStringLiteral("Скрытые каналы"));
    lstRight = list(pnlRight, "lstRight", [this] { btnLeftClick(); });
    pnlCenter = panel(pnlChanelView, "pnlCenter", alClient);
    int top = 40;
    // Each tuple carries the address of a button member, so the loop can store the new button in
    // it. The tops run 40, 70, 100, 130.
    for (auto [b, name, text, click] :
         {std::tuple{&btnLeft, "btnLeft", "<", std::function<void()>([this] { btnLeftClick(); })},
          std::tuple{&btnRight, "btnRight", ">", std::function<void()>([this] { btnRightClick(); })},
          std::tuple{&btnAllLeft, "btnAllLeft", "<<", std::function<void()>([this] { btnAllLeftClick(); })},
          std::tuple{&btnAllRight, "btnAllRight", ">>", std::function<void()>([this] { btnAllRightClick(); })}}) {
        *b = button(pnlCenter, name, QString::fromLatin1(text), click);
        (*b)->SetBounds(3, top, 33, 25);
        top += 30;
    }
}

void TfrmTeleMeaseView::Init()
{
    LoadVisibleToLst();
    LoadToTree();
}

// Rebuilds both lists from tbl and keeps the user's place in each. The index is read before Clear,
// which loses it, and is cut to the new length: with row 4 remembered and 3 rows left, row 2 is
// selected. A list that had no current row gets none.
void TfrmTeleMeaseView::LoadVisibleToLst()
{
    TListBox* lists[2] = {lstLeft, lstRight};
    int remembered[2];
    for (int i = 0; i < 2; ++i) {
        lists[i]->Items()->BeginUpdate();
        remembered[i] = lists[i]->ItemIndex();
        lists[i]->Clear();
    }
    PluckTblRec(tbl, true, [this](TDataSet* D) {
        TListBox* target = D->FieldByName(QStringLiteral("Visible"))->AsBoolean() ? lstLeft : lstRight;
        // The Id travels with the row as its object; MoveItems reads it back to find the record,
        // so captions need not be unique.
        target->Items()->AddIntObject(D->FieldByName(QStringLiteral("Caption"))->AsString(),
                                      D->FieldByName(QStringLiteral("Id"))->AsInteger());
    });
    for (int i = 0; i < 2; ++i) {
        lists[i]->Items()->EndUpdate();
        const int count = lists[i]->Count();
        if (remembered[i] >= 0 && count > 0) {
            const int index = std::min(remembered[i], count - 1);
            lists[i]->SetItemIndex(index);
            lists[i]->SetSelected(index, true);
        }
    }
}

// The state index is what the other methods read back; the icon only shows it.
void TfrmTeleMeaseView::SetNodeState(TTreeNode* Node, int State)
{
    Node->SetStateIndex(State);
    if (QTreeWidgetItem* item = Node->WidgetItem()) {
        const QImage image = il->GetImage(State);
        item->setIcon(0, image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
    }
}

// Rebuilds the tree from tbl. A record with channel and phase becomes a leaf under channel, then
// phase; without a phase it hangs directly under the channel, and without a channel it stands at
// the top level. Group nodes are created when first needed and carry no Id.
void TfrmTeleMeaseView::LoadToTree()
{
    TTreeNodes* nodes = tv->Items();
    nodes->BeginUpdate();
    nodes->Clear();
    PluckTblRec(tbl, true, [this, nodes](TDataSet* D) {
        const QString caption = D->FieldByName(QStringLiteral("Caption"))->AsString();
        const QString chanel = D->FieldByName(QStringLiteral("Chanel"))->AsString();
        const QString phase = D->FieldByName(QStringLiteral("Phase"))->AsString();
        const int id = D->FieldByName(QStringLiteral("Id"))->AsInteger();
        TTreeNode* leaf = nullptr;
        if (chanel.isEmpty()) {
            leaf = nodes->AddObject(nullptr, caption, id);
        } else {
            TTreeNode* chanelNode = nullptr;
            for (TTreeNode* n = nodes->GetFirstNode(); n; n = n->GetNext())
                if (n->Text() == chanel) {
                    chanelNode = n;
                    break;
                }
            if (!chanelNode) chanelNode = nodes->Add(nullptr, chanel);
            TTreeNode* parent = chanelNode;
            if (!phase.isEmpty()) {
                parent = nullptr;
                for (int i = 0; i < chanelNode->Count(); ++i)
                    if (chanelNode->Item(i)->Text() == phase) parent = chanelNode->Item(i);
                if (!parent) parent = nodes->AddChild(chanelNode, phase);
            }
            leaf = nodes->AddChildObject(parent, caption, id);
        }
        SetNodeState(leaf, D->FieldByName(QStringLiteral("Visible"))->AsBoolean() ? vsVisible : vsHidden);
    });
    // Only leaves have a state so far; group states are derived from them, so this has to follow
    // the whole walk.
    RecalcGroupStates();
    nodes->EndUpdate();
    tv->FullExpand();
}

// Works from the leaves up and returns the node's state. A group is visible or hidden only if all
// its children are; one visible and one hidden child make it partly visible, and a partly visible
// child makes its parent partly visible too.
int TfrmTeleMeaseView::RecalcNode(TTreeNode* Node)
{
    if (!Node->HasChildren()) return Node->StateIndex();
    bool allVisible = true, allHidden = true;
    for (int i = 0; i < Node->Count(); ++i) {
        const int state = RecalcNode(Node->Item(i));
        // A leaf that never got a state raises an error here instead of giving its group a false
        // picture.
        if (state < vsVisible || state > vsHidden) throw Exception(QStringLiteral("TreeView StateIndex error"));
        allVisible = allVisible && state == vsVisible;
        allHidden = allHidden && state == vsHidden;
    }
    SetNodeState(Node, allVisible ? vsVisible : allHidden ? vsHidden : vsPartly);
    return Node->StateIndex();
}

void TfrmTeleMeaseView::RecalcGroupStates()
{
    TTreeNodes* nodes = tv->Items();
    for (int i = 0; i < nodes->TopCount(); ++i)
        RecalcNode(nodes->TopItem(i));
}

// Refreshes the states on the existing nodes instead of rebuilding, so what the user has expanded
// stays so. It moves tbl to the records it looks up.
void TfrmTeleMeaseView::UpdateTreeViewChanelsVisible()
{
    for (TTreeNode* n = tv->Items()->GetFirstNode(); n; n = n->GetNext()) {
        if (n->HasChildren()) continue;
        // A leaf without a record means that the tree and tbl no longer match, for example when
        // tbl was refilled without calling Init.
        if (!tbl->Locate(QStringLiteral("Id"), QVariant(qlonglong(n->Data()))))
            throw Exception(QStringLiteral("TreeView error"));
        SetNodeState(n, tbl->FieldByName(QStringLiteral("Visible"))->AsBoolean() ? vsVisible : vsHidden);
    }
    RecalcGroupStates();
}

// Both the lists and the tree write visibility through here. An unchanged value returns before any
// edit, and tbl is left standing on the record found.
void TfrmTeleMeaseView::SetRecordVisible(int Id, bool Visible)
{
    if (!tbl->Locate(QStringLiteral("Id"), QVariant(Id))) throw Exception(NotFound(Id));
    TField* field = tbl->FieldByName(QStringLiteral("Visible"));
    if (field->AsBoolean() == Visible) return;
    tbl->DisableControls();
    try {
        tbl->Edit();
        field->SetAsBoolean(Visible);
        tbl->Post();
    } catch (...) {
        // Cancel takes the table out of edit mode, and the controls are enabled again before the
        // error goes on; otherwise they would stay disabled.
        tbl->Cancel();
        tbl->EnableControls();
        throw;
    }
    tbl->EnableControls();
}

void TfrmTeleMeaseView::Changed()
{
    if (OnViewChange) OnViewChange(this, tbl);
}

void TfrmTeleMeaseView::MoveItems(bool FromLeft, bool All)
{
    TListBox* source = FromLeft ? lstLeft : lstRight;
    // The Ids are gathered before any record changes. With nothing selected the list is empty, yet
    // the views are still refreshed and OnViewChange still fires.
    QList<int> ids;
    for (int i = 0; i < source->Count(); ++i)
        if (All || source->Selected(i)) ids << int(source->Items()->IntObjects(i));
    // The left list holds the visible channels, so moving out of it writes false and moving out of
    // the right one writes true.
    for (int id : ids)
        SetRecordVisible(id, !FromLeft);
    UpdateTreeViewChanelsVisible();
    LoadVisibleToLst();
    Changed();
}

// State must be vsVisible or vsHidden, since any other value would be written to tbl as hidden.
// Only leaves touch tbl, because a group's data is not a record Id.
void TfrmTeleMeaseView::SetSubtreeState(TTreeNode* Node, int State)
{
    SetNodeState(Node, State);
    if (!Node->HasChildren()) SetRecordVisible(int(Node->Data()), State == vsVisible);
    for (int i = 0; i < Node->Count(); ++i)
        SetSubtreeState(Node->Item(i), State);
}

void TfrmTeleMeaseView::ClickNodeState(TTreeNode* Node)
{
    if (!Node) return;
    const int state = Node->StateIndex();
    if (Node->HasChildren()) {
        // A partly visible group becomes fully visible on the first click and hidden on the next.
        SetSubtreeState(Node, state == vsVisible ? vsHidden : vsVisible);
    } else if (state == vsVisible || state == vsHidden) {
        SetSubtreeState(Node, state == vsVisible ? vsHidden : vsVisible);
    } else {
        return;
    }
    LoadVisibleToLst();
    Changed();
    // The clicked node and those below it are already set; this corrects the groups above it.
    RecalcGroupStates();
}

void TfrmTeleMeaseView::tvItemClicked(TTreeNode* Node)
{
    if (!Node || !Node->Selected()) return;
    // Only a click on the state picture counts: the icon sits at the left of the item's text.
    QTreeWidget* tree = tv->TreeWidget();
    const QRect r = tree->visualItemRect(Node->WidgetItem());
    // The itemClicked signal carries no mouse position, so the cursor is read and mapped to the
    // viewport, whose coordinates visualItemRect uses.
    const QPoint at = tree->viewport()->mapFromGlobal(QCursor::pos());
    const int indent = tree->indentation() * Node->Level() + (tree->rootIsDecorated() ? tree->indentation() : 0);
    if (at.x() > r.left() + indent + tree->iconSize().width() + 6) return;
    ClickNodeState(Node);
}

void TfrmTeleMeaseView::pnlChanelViewResize()
{
    // Leaves 40 pixels for the middle buttons: a panel 474 wide gives each side 217, and an odd
    // pixel goes to the middle.
    const int w = (pnlChanelView->Width() - 40) / 2;
    pnlLeft->SetWidth(w);
    pnlRight->SetWidth(w);
}

void TfrmTeleMeaseView::resizeEvent(QResizeEvent* event)
{
    TForm::resizeEvent(event);
    pnlChanelViewResize();
}

void TfrmTeleMeaseView::showEvent(QShowEvent* event)
{
    // The stored placement is applied on the first show only, so a dialog hidden and shown again
    // stays where the user moved it.
    if (!fRestored) {
        fRestored = true;
        frmStorage.Restore(this);
    }
    TForm::showEvent(event);
}

void TfrmTeleMeaseView::closeEvent(QCloseEvent* event)
{
    Guarded([this] { frmStorage.Save(this); });
    TForm::closeEvent(event);
}

// Calls OnRec for each record from the first, then returns to the starting one, also after an
// error. OnRec must leave the cursor on its record, because Next steps from wherever it stands. A
// null DataSet does nothing.
void TfrmTeleMeaseView::PluckTblRec(TDataSet* DataSet, bool OffControl, const TDataSetProc& OnRec,
                                    const TDataSetProc& BeforPluck, const TDataSetProc& AfterPluck)
{
    if (!DataSet) return;
    const int recNo = DataSet->RecNo();
    if (OffControl) DataSet->DisableControls();
    auto restore = [&] {
        // The position is kept by number, not by key. If the callbacks left fewer records than
        // that number, the cursor stays where the walk ended.
        if (recNo > 0 && recNo <= DataSet->RecordCount()) DataSet->SetRecNo(recNo);
        if (OffControl) DataSet->EnableControls();
    };
    try {
        if (BeforPluck) BeforPluck(DataSet);
        DataSet->First();
        while (!DataSet->Eof()) {
            try {
                OnRec(DataSet);
            } catch (const Exception& e) {
                // Cancel drops an edit the callback left open. The error is thrown on as a plain
                // Exception with the same text, so callers cannot tell its original type.
                DataSet->Cancel();
                throw Exception(e.Message());
            } catch (const std::exception& e) {
                DataSet->Cancel();
                throw Exception(QString::fromUtf8(e.what()));
            }
            DataSet->Next();
        }
        // Runs before the position is restored, and only if no record failed.
        if (AfterPluck) AfterPluck(DataSet);
    } catch (...) {
        restore();
        throw;
    }
    restore();
}
