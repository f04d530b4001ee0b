#include "TVclUtils.h"

#include "CheckLst.h"
#include "Exception.h"
#include "Format.h"
#include "Grids.h"
#include "ListView.h"
#include "Menus.h"
#include "MessageBoxService.h"
#include "QueryList.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TBitUtils.h"
#include "TParseUtils.h"
#include "TStringUtils.h"
#include "TStrings.h"
#include "TreeView.h"
#include "uBaseInputQuery.h"
#include "ufrmDateTime.h"

#include <QCursor>

namespace TVclUtils_Lists_impl {

// The index to select after item Index was deleted from a list that now holds Count items.
int NeighbourAfterDelete(int Index, int Count)
{
    if (Count == 0) return -1;
    if (Index == Count && Index > 0) return Index - 1;
    return Index;
}

// Copies a node with its subtree just before Before.
TTreeNode* CopySubtree(TTreeNodes* Nodes, TTreeNode* Source, TTreeNode* Before)
{
    TTreeNode* copy = Nodes->Insert(Before, Source->Text());
    copy->SetData(Source->Data());
    copy->SetImageIndex(Source->ImageIndex());
    copy->SetSelectedIndex(Source->SelectedIndex());
    copy->SetStateIndex(Source->StateIndex());
    std::function<void(TTreeNode*, TTreeNode*)> children = [&](TTreeNode* from, TTreeNode* to) {
        for (int i = 0; i < from->Count(); ++i) {
            TTreeNode* c = from->Item(i);
            TTreeNode* n = Nodes->AddChildObject(to, c->Text(), c->Data());
            n->SetImageIndex(c->ImageIndex());
            n->SetSelectedIndex(c->SelectedIndex());
            n->SetStateIndex(c->StateIndex());
            children(c, n);
        }
    };
    children(Source, copy);
    return copy;
}

int TabLevel(const QString& Line)
{
    int level = 0;
    while (level < Line.size() && Line[level] == u'\t') ++level;
    return level;
}

QString ItemLine(const TListItem* Item, int Columns, QChar Delim)
{
    QString line;
    for (int c = 0; c < Columns; ++c) {
        if (c > 0) line += Delim;
        line += TVclUtils::GetItemCaption(Item, c);
    }
    return line;
}

} // namespace TVclUtils_Lists_impl

// --- tree views ---

TTreeNode* TVclUtils::FindNodeByData(TTreeView* Tree, std::intptr_t AData)
{
    if (!Tree) return nullptr;
    for (TTreeNode* node = Tree->Items()->GetFirstNode(); node; node = node->GetNext())
        if (node->Data() == AData) return node;
    return nullptr;
}

TTreeNode* TVclUtils::FindChildNodeByFunc(TTreeNode* AParent, const std::function<bool(TTreeNode*)>& Func)
{
    if (!AParent || !Func) return nullptr;
    for (TTreeNode* node = AParent->GetFirstChild(); node; node = node->GetNextSibling())
        if (Func(node)) return node;
    return nullptr;
}

TTreeNode* TVclUtils::FindChildNodeByText(TTreeNode* AParent, const QString& AText)
{
    return FindChildNodeByFunc(AParent, [&AText](TTreeNode* n) { return n->Text() == AText; });
}

void TVclUtils::SwapTreeNodes(TTreeNode* Node1, bool Down)
{
    using namespace TVclUtils_Lists_impl;
    if (!Node1) return;
    TTreeNode* other = Down ? Node1->GetNextSibling() : Node1->GetPrevSibling();
    if (!other) return;
    TTreeNodes* nodes = Node1->Owner();
    // The node moved is rebuilt in front of the other one, its subtree with it.
    TTreeNode* moving = Down ? other : Node1;
    TTreeNode* before = Down ? Node1 : other;
    QList<QList<int>> paths; // expanded nodes below the moved one, by child positions
    std::function<void(TTreeNode*, QList<int>)> remember = [&](TTreeNode* n, QList<int> path) {
        if (n->Expanded()) paths.append(path);
        for (int i = 0; i < n->Count(); ++i) remember(n->Item(i), path + QList<int>{i});
    };
    remember(moving, {});
    const bool movingWasNode1 = moving == Node1;
    nodes->BeginUpdate();
    TTreeNode* copy = CopySubtree(nodes, moving, before);
    nodes->Delete(moving);
    nodes->EndUpdate();
    for (const QList<int>& path : paths) {
        TTreeNode* n = copy;
        for (int i : path) n = n->Item(i);
        n->Expand(false);
    }
    TTreeNode* selected = movingWasNode1 ? copy : Node1;
    selected->SetSelected(true);
}

void TVclUtils::LoadTreeFromList(TTreeView* Tree, const TStrings* List)
{
    if (!Tree) return;
    TTreeNodes* nodes = Tree->Items();
    nodes->BeginUpdate();
    nodes->Clear();
    QList<TTreeNode*> parents; // the last node of each level
    for (int i = 0; List && i < List->Count(); ++i) {
        const QString line = List->Strings(i);
        if (line.trimmed().isEmpty()) continue;
        const int level = std::min(TVclUtils_Lists_impl::TabLevel(line), int(parents.size()));
        TTreeNode* parent = level > 0 ? parents[level - 1] : nullptr;
        TTreeNode* node = nodes->AddChild(parent, line.mid(TVclUtils_Lists_impl::TabLevel(line)));
        parents.resize(level);
        parents.append(node);
    }
    nodes->EndUpdate();
}

void TVclUtils::LoadTreeFromString(TTreeView* Tree, const QString& s)
{
    TStringList list;
    list.SetText(s);
    LoadTreeFromList(Tree, &list);
}

QString TVclUtils::SaveTreeAsString(TTreeView* Tree)
{
    TStringList list;
    SaveTreeToList(Tree, &list);
    return list.Text();
}

void TVclUtils::SaveTreeToList(TTreeView* Tree, TStrings* List)
{
    if (!Tree || !List) return;
    List->BeginUpdate();
    List->Clear();
    for (TTreeNode* node = Tree->Items()->GetFirstNode(); node; node = node->GetNext())
        List->Add(QString(node->Level(), u'\t') + node->Text());
    List->EndUpdate();
}

void TVclUtils::LoadTreeFromQueryList(TTreeView* Tree, const TQueryList* List)
{
    if (!Tree || !List) return;
    TStringList lines;
    List->ExportToListWithTabs(lines);
    LoadTreeFromList(Tree, &lines);
}

void TVclUtils::LoadNodesFromQueryList(TTreeNodes* Nodes, const TQueryList* QList)
{
    if (!Nodes) return;
    std::function<void(TTreeNode*, const TQueryList*)> add = [&](TTreeNode* parent, const TQueryList* list) {
        for (int i = 0; i < list->Count(); ++i) {
            QString name;
            TQueryList* child = nullptr;
            // An item whose child is a plain string list is not part of the tree.
            if (!list->GetQueryListAndName(i, name, child) && list->GetData(i)) continue;
            TTreeNode* node = Nodes->AddChild(parent, list->Strings(i));
            if (child) add(node, child);
        }
    };
    Nodes->BeginUpdate();
    Nodes->Clear();
    if (QList) add(nullptr, QList);
    Nodes->EndUpdate();
}

void TVclUtils::SaveNodeToList(TTreeNode* Node, TStrings* List, const std::function<QString(TTreeNode*)>& Func,
                               int Level)
{
    if (!Node || !List) return;
    if (Level >= 0) List->Add(QString(Level, u'\t') + (Func ? Func(Node) : Node->Text()));
    for (int i = 0; i < Node->Count(); ++i) SaveNodeToList(Node->Item(i), List, Func, Level + 1);
}

void TVclUtils::LoadNodeFromList(TTreeNode* AParent, const TStrings* List,
                                 const std::function<TTreeNode*(TTreeNode*, const QString&)>& Func)
{
    if (!List || !Func) return;
    for (int i = 0; i < List->Count(); ++i) {
        TTreeNode* node = Func(AParent, List->Strings(i));
        if (auto* sub = dynamic_cast<TStrings*>(List->Objects(i)); node && sub) LoadNodeFromList(node, sub, Func);
    }
}

void TVclUtils::EnumNestedNodeChildren(TTreeNode* AParent, const std::function<void(TTreeNode*)>& Proc, bool UseParent)
{
    if (!AParent || !Proc) return;
    if (UseParent) Proc(AParent);
    for (int i = 0; i < AParent->Count(); ++i) EnumNestedNodeChildren(AParent->Item(i), Proc, true);
}

void TVclUtils::EnumTreeNodeChildren(TTreeNode* AParent, const std::function<void(TTreeNode*)>& Proc)
{
    if (!AParent || !Proc) return;
    for (int i = 0; i < AParent->Count(); ++i) Proc(AParent->Item(i));
}

int TVclUtils::SendTreeNodesToCheckList(TTreeNode* AParent, TStrings* List, TMemBlock CheckedBits,
                                        const std::function<bool(TTreeNode*)>& Func, bool DoClear)
{
    if (!List) return -1;
    List->BeginUpdate();
    if (DoClear) List->Clear();
    int count = 0;
    for (int i = 0; AParent && i < AParent->Count(); ++i) {
        TTreeNode* child = AParent->Item(i);
        List->Add(child->Text());
        const bool value = Func && Func(child);
        if (value) ++count;
        if (i < int(CheckedBits.size() * 8)) TBitUtils::SetBit(CheckedBits, i, value);
    }
    List->EndUpdate();
    return count;
}

// --- list views ---

QString TVclUtils::GetItemCaption(const TListItem* Item, int Index)
{
    if (!Item) return {};
    if (Index == 0) return Item->Caption();
    if (Index >= 1 && Index - 1 < Item->SubItems()->Count()) return Item->SubItems()->Strings(Index - 1);
    return {};
}

TListItem* TVclUtils::FindItemByData(TListView* ListView, std::intptr_t AData)
{
    if (!ListView) return nullptr;
    for (int i = 0; i < ListView->Items()->Count(); ++i)
        if (ListView->Items()->Item(i)->Data() == AData) return ListView->Items()->Item(i);
    return nullptr;
}

void TVclUtils::EnumListItems(TListView* ListView, const std::function<void(TListItem*)>& Proc)
{
    if (!ListView || !Proc) return;
    TListItems* items = ListView->Items();
    items->BeginUpdate();
    for (int i = 0; i < items->Count(); ++i) Proc(items->Item(i));
    items->EndUpdate();
}

void TVclUtils::EnumListItemsEx(TListItems* Items, const std::function<bool(TListItem*)>& Func)
{
    if (!Items || !Func) return;
    Items->BeginUpdate();
    for (int i = 0; i < Items->Count(); ++i)
        if (Func(Items->Item(i))) break;
    Items->EndUpdate();
}

void TVclUtils::EnumColnItemsEx(TCollection* Coln, const std::function<bool(TCollectionItem*)>& Func)
{
    if (!Coln || !Func) return;
    Coln->BeginUpdate();
    for (int i = 0; i < Coln->Count(); ++i)
        if (Func(Coln->Items(i))) break;
    Coln->EndUpdate();
}

void TVclUtils::SetColCaptions(TListView* ListView, const QString& ACaptions)
{
    if (!ListView) return;
    const QStringList entries = ACaptions.split(u'|');
    for (int i = 0; i < ListView->Columns()->Count() && i < entries.size(); ++i) {
        const TSplitResult parts = TParseUtils::SplitStr(entries[i], u':');
        TListColumn* column = ListView->Column(i);
        column->SetCaption(parts.s1);
        int width = 0;
        if (TryStrToInt(parts.s2, width)) column->SetWidth(width);
    }
}

void TVclUtils::SetColCaptions(TStringGrid* Grid, const QString& ACaptions)
{
    if (!Grid || Grid->FixedRows() != 1) return;
    const QStringList entries = ACaptions.split(u'|');
    for (int i = 0; i < Grid->ColCount() && i < entries.size(); ++i) {
        const TSplitResult parts = TParseUtils::SplitStr(entries[i], u':');
        Grid->SetCells(i, 0, parts.s1);
        int width = 0;
        if (TryStrToInt(parts.s2, width)) Grid->SetColWidths(i, width);
    }
}

int TVclUtils::DeleteItemInListView(TListView* ListView)
{
    if (!ListView) return -1;
    const int index = ListView->ItemIndex();
    if (index < 0) return index;
    ListView->Items()->Delete(index);
    const int next = TVclUtils_Lists_impl::NeighbourAfterDelete(index, ListView->Items()->Count());
    if (next >= 0) ListView->SetItemIndex(next);
    return next;
}

int TVclUtils::SaveListItemsToListFast(TListView* AOwner, TStrings* List, QChar Delim, bool SaveTitles)
{
    if (!AOwner || !List) return List ? List->Count() : 0;
    const int columns = std::max(1, AOwner->Columns()->Count());
    List->BeginUpdate();
    if (SaveTitles) {
        QStringList titles;
        for (int c = 0; c < AOwner->Columns()->Count(); ++c) titles << AOwner->Column(c)->Caption();
        List->Add(titles.join(Delim));
    }
    TListItems* items = AOwner->Items();
    for (int i = 0; i < items->Count(); ++i)
        List->Add(TVclUtils_Lists_impl::ItemLine(items->Item(i), columns, Delim));
    List->EndUpdate();
    return List->Count();
}

int TVclUtils::SaveStringItemsToListFast(TStringGrid* AOwner, TStrings* List, QChar Delim, bool SaveTitles)
{
    if (!AOwner || !List) return List ? List->Count() : 0;
    auto rowLine = [AOwner, Delim](int row) {
        QStringList cells;
        for (int c = 0; c < AOwner->ColCount(); ++c) cells << AOwner->Cells(c, row);
        return cells.join(Delim);
    };
    List->BeginUpdate();
    if (SaveTitles && AOwner->FixedRows() == 1) List->Add(rowLine(0));
    for (int r = AOwner->FixedRows(); r < AOwner->RowCount(); ++r) List->Add(rowLine(r));
    List->EndUpdate();
    return List->Count();
}

int TVclUtils::SaveItemsToListFast(QObject* AOwner, TStrings* List, QChar Delim, bool SaveTitles)
{
    if (auto* lv = qobject_cast<TListView*>(AOwner)) return SaveListItemsToListFast(lv, List, Delim, SaveTitles);
    if (auto* grid = qobject_cast<TStringGrid*>(AOwner))
        return SaveStringItemsToListFast(grid, List, Delim, SaveTitles);
    return List ? List->Count() : 0;
}

QString TVclUtils::ExtractItemCaptions(TListView* ListView, TStrings* Strings, QStringList* Captions, int Index,
                                       const QString& Before, const QString& After, const QString& Delim)
{
    if (Strings)
        Strings->Clear();
    else if (Captions)
        Captions->clear();
    QString result;
    if (!ListView || Index < 0) return result;
    for (int i = Index; i < ListView->Items()->Count(); ++i) {
        const QString text = GetItemCaption(ListView->Items()->Item(i), Index);
        if (text.isEmpty()) continue;
        const QString s = Before + text + After;
        if (Strings)
            Strings->Add(s);
        else if (Captions)
            Captions->append(s);
        result += Delim + s;
    }
    return result;
}

void TVclUtils::ToggleItemsCheck(TListView* LV, int Param)
{
    EnumListItems(LV, [Param](TListItem* item) { item->SetChecked(Param > 1 ? !item->Checked() : Param != 0); });
}

void TVclUtils::SaveListViewSelection(TListView* LV, TMemBlock Dest, int* Zeros, int* Ones)
{
    std::fill(Dest.begin(), Dest.end(), 0);
    int zeros = 0, ones = 0;
    for (int i = 0; LV && i < LV->Items()->Count(); ++i) {
        const bool checked = LV->Items()->Item(i)->Checked();
        checked ? ++ones : ++zeros;
        if (checked && i < int(Dest.size() * 8)) TBitUtils::SetBit(Dest, i, true);
    }
    if (Zeros) *Zeros = zeros;
    if (Ones) *Ones = ones;
}

void TVclUtils::LoadListViewSelection(TListView* LV, TConstMemBlock Source, int* Zeros, int* Ones)
{
    int zeros = 0, ones = 0;
    for (int i = 0; LV && i < LV->Items()->Count(); ++i) {
        TListItem* item = LV->Items()->Item(i);
        if (i < int(Source.size() * 8)) item->SetChecked(TBitUtils::GetBit(Source, i));
        item->Checked() ? ++ones : ++zeros;
    }
    if (Zeros) *Zeros = zeros;
    if (Ones) *Ones = ones;
}

// --- string lists and combo boxes ---

int TVclUtils::DeleteItemInListEx(TStrings* List, int Index, const TListOperProc& Proc)
{
    if (!List || Index < 0 || Index >= List->Count()) return Index < 0 ? Index : -1;
    List->BeginUpdate();
    List->Delete(Index);
    List->EndUpdate();
    int next = TVclUtils_Lists_impl::NeighbourAfterDelete(Index, List->Count());
    if (Proc) Proc(&next, lotSetIndex);
    return next;
}

int TVclUtils::DeleteItemInList(int Index, const TListOperProc& Proc)
{
    if (Index < 0 || !Proc) return Index;
    Proc(nullptr, lotBeginUpdate);
    int next = -1;
    try {
        Proc(&Index, lotDelete);
        int count = 0;
        Proc(&count, lotGetCount);
        next = TVclUtils_Lists_impl::NeighbourAfterDelete(Index, count);
        Proc(&next, lotSetIndex);
    } catch (...) {
        Proc(nullptr, lotEndUpdate);
        throw;
    }
    Proc(nullptr, lotEndUpdate);
    return next;
}

int TVclUtils::LoadItemsInComboBox(TComboBox* ComboBox, const QStringList& Source, int IdxBeg, int IdxEnd, int Index,
                                   bool DoClear)
{
    if (!ComboBox) return -1;
    if (IdxEnd < 0 || IdxEnd >= Source.size()) IdxEnd = int(Source.size()) - 1;
    IdxBeg = std::max(0, IdxBeg);
    TStringUtils::LoadListFromStringArray(ComboBox->Items(), Source.mid(IdxBeg, std::max(0, IdxEnd - IdxBeg + 1)),
                                          DoClear);
    const int count = ComboBox->Items()->Count();
    const int selected = count == 0 ? -1 : (Index >= count || Index < 0 ? 0 : Index);
    ComboBox->SetItemIndex(selected);
    return selected;
}

int TVclUtils::DeleteItemInComboBox(TComboBox* ComboBox)
{
    if (!ComboBox) return -1;
    const int index = ComboBox->ItemIndex();
    if (index < 0) return index;
    ComboBox->Items()->Delete(index);
    const int next = TVclUtils_Lists_impl::NeighbourAfterDelete(index, ComboBox->Items()->Count());
    ComboBox->SetItemIndex(next);
    return next;
}

// --- check list boxes ---

void TVclUtils::SaveCLBSelection(TCheckListBox* CLB, TStrings* Dest)
{
    if (!Dest) return;
    Dest->BeginUpdate();
    Dest->Clear();
    for (int i = 0; CLB && i < CLB->Count(); ++i)
        if (CLB->Checked(i)) Dest->Add(CLB->Items()->Strings(i));
    Dest->EndUpdate();
}

QString TVclUtils::GetCLBSelection(TCheckListBox* CLB, const QString& Delim)
{
    QStringList checked;
    for (int i = 0; CLB && i < CLB->Count(); ++i)
        if (CLB->Checked(i)) checked << CLB->Items()->Strings(i);
    return checked.join(Delim);
}

std::uint32_t TVclUtils::GetCLBSelectionInt(TCheckListBox* CLB, TMemBlock Res)
{
    std::uint32_t value = 0;
    for (int i = 0; CLB && i < CLB->Count(); ++i) {
        const bool checked = CLB->Checked(i);
        if (checked && i < 32) value |= std::uint32_t(1) << i;
        if (i < int(Res.size() * 8)) TBitUtils::SetBit(Res, i, checked);
    }
    return value;
}

std::uint32_t TVclUtils::SetCLBSelection(TCheckListBox* CLB, TConstMemBlock Src)
{
    std::uint32_t value = 0;
    for (int i = 0; CLB && i < CLB->Count() && i < int(Src.size() * 8); ++i) {
        const bool checked = TBitUtils::GetBit(Src, i);
        CLB->SetChecked(i, checked);
        if (checked && i < 32) value |= std::uint32_t(1) << i;
    }
    return value;
}

// --- menus ---

int TVclUtils::IndexOfCheckedItem(TMenuItem* Menu)
{
    for (int i = 0; Menu && i < Menu->Count(); ++i)
        if (Menu->Items(i)->Checked()) return i;
    return -1;
}

int TVclUtils::IndexOfEnabledItem(TMenuItem* Menu)
{
    for (int i = 0; Menu && i < Menu->Count(); ++i)
        if (Menu->Items(i)->Enabled()) return i;
    return -1;
}

void TVclUtils::ExecFirstEnabledItem(TMenuItem* Item)
{
    const int i = IndexOfEnabledItem(Item);
    if (i < 0) return;
    TMenuItem* sub = Item->Items(i);
    if (sub->OnClick().Assigned()) sub->OnClick()(sub);
}

bool TVclUtils::InvokePopupMenu(TControl* Control, TPopupMenu* PopupMenu, Qt::MouseButton Button,
                                Qt::KeyboardModifiers Shift, int X, int Y, bool UseCtrlKey)
{
    if (!PopupMenu || Button != Qt::RightButton) return false;
    if (UseCtrlKey && !(Shift & Qt::ControlModifier)) return false;
    const QPoint at = Control ? Control->ClientToScreen(QPoint(X, Y)) : QCursor::pos();
    PopupMenu->Popup(at.x(), at.y());
    return true;
}

TMenuItem* TVclUtils::CreateMenuItem(TMenuItem* Root, const QString& AName, const QString& ACaption,
                                     const TNotifyEvent& OnClickEvent, QObject* EventOwner, int AtIndex)
{
    if (!Root) return nullptr;
    // A popup menu's root item has no owner of its own: the menu holding it frees the new item then.
    auto* item = new TMenuItem(Root->Owner() ? Root->Owner() : Root->parent());
    item->SetName(AName);
    item->SetCaption(ACaption);
    TNotifyEvent event;
    if (EventOwner) {
        event.Code = OnClickEvent.Code;
        event.Data = EventOwner;
    }
    item->SetOnClick(event);
    if (AtIndex < 0 || AtIndex > Root->Count())
        Root->Add(item);
    else
        Root->Insert(AtIndex, item);
    return item;
}

// --- plain message boxes and inputs ---

int TVclUtils::ShowCustomTypeDialog(const QString& ACaption, const QString& AMessage, int DlgType)
{
    return Application()->MessageBox(AMessage, ACaption, DlgType);
}

bool TVclUtils::GetYesNoReply(const QString& ACaption, const QString& AMessage)
{
    return ShowCustomTypeDialog(ACaption, AMessage, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void TVclUtils::ShowErrorDialog(const QString& ACaption, const QString& AMessage)
{
    ShowCustomTypeDialog(ACaption, AMessage, MB_OK | MB_ICONERROR);
}

void TVclUtils::ShowInfoDialog(const QString& ACaption, const QString& AMessage)
{
    ShowCustomTypeDialog(ACaption, AMessage, MB_OK | MB_ICONINFORMATION);
}

void TVclUtils::ShowWarningDialog(const QString& ACaption, const QString& AMessage)
{
    ShowCustomTypeDialog(ACaption, AMessage, MB_OK | MB_ICONWARNING);
}

bool TVclUtils::SelectDateOrTime(const QString& Title, double& Value, bool AsTime)
{
    return InputDateTime(Title, Value, AsTime ? dtkTime : dtkDate);
}

bool TVclUtils::InputInteger(int Value, int Min, int Max, int& Res, const QString& ACaption, const QString& AFormat,
                             const QString& AMessage, const QString& AError)
{
    Res = Value;
    QString text = QString::number(Value);
    if (!uBaseInputQuery::InputQuery(ACaption, Format(AFormat, {Min, Max}), text)) return false;
    int number = 0;
    if (!TryStrToInt(Trim(text), number) || number < Min || number > Max) {
        if (!AError.isEmpty())
            ShowErrorDialog(ACaption, AError.contains(QLatin1String("%s")) ? Format(AError, {text}) : AError);
        return false;
    }
    Res = number;
    if (!AMessage.isEmpty())
        ShowInfoDialog(ACaption, AMessage.contains(QLatin1String("%d")) ? Format(AMessage, {number}) : AMessage);
    return true;
}
