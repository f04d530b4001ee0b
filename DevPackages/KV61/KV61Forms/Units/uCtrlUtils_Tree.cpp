// Tree-view routines of the family's utility module: finding the node of a page in a page tree, node
// relations and node captions.
#include "KV61/KV61Forms/Units/uCtrlUtils.h"

#include "Controls.h"
#include "JvPageList.h"
#include "TStrings.h"
#include "TreeView.h"

namespace KV61 {

namespace {

template <class Proc>
void ForEachNode(TTreeNodes* Nodes, Proc proc)
{
    if (!Nodes) return;
    for (TTreeNode* n = Nodes->GetFirstNode(); n; n = n->GetNext())
        if (!proc(n)) return;
}

} // namespace

TTreeNodes* GetTreeNodes(TControl* Control)
{
    auto* tree = qobject_cast<TCustomTreeView*>(Control);
    return tree ? tree->Items() : nullptr;
}

TTreeNode* GetNodeByText(TTreeNodes* Nodes, const QString& Text, bool MakeVisible)
{
    TTreeNode* found = nullptr;
    const QString wanted = Text.toUpper();
    ForEachNode(Nodes, [&](TTreeNode* n) {
        if (n->Text().toUpper() == wanted) found = n;
        return !found;
    });
    if (found && MakeVisible)
        for (TTreeNode* p = found->Parent(); p; p = p->Parent()) p->SetExpanded(true);
    return found;
}

void ClearDataForNodes(TTreeNodes* Nodes)
{
    ForEachNode(Nodes, [](TTreeNode* n) {
        n->SetData(0);
        return true;
    });
}

TTreeNode* FindObjectInTree(TControl* Control, int Index)
{
    TTreeNodes* nodes = GetTreeNodes(Control);
    if (!nodes || Index < 0 || Index >= nodes->Count()) return nullptr;
    return nodes->Item(Index);
}

bool IsParentOfNode(const TTreeNode* Parent, const TTreeNode* Node)
{
    if (!Parent || !Node) return false;
    for (const TTreeNode* p = Node->Parent(); p; p = p->Parent())
        if (p == Parent) return true;
    return false;
}

bool IsSiblingOfNode(const TTreeNode* A, const TTreeNode* B)
{
    return A && B && A->Parent() == B->Parent();
}

void PropagateImageIndexes(TTreeNode* Node)
{
    if (!Node) return;
    for (TTreeNode* p = Node->Parent(); p; p = p->Parent()) {
        p->SetImageIndex(Node->ImageIndex());
        p->SetSelectedIndex(Node->SelectedIndex());
    }
}

TTreeNode* FindBestNode(TTreeNodes* Nodes, int PageIndex)
{
    TTreeNode* best = nullptr;
    ForEachNode(Nodes, [&](TTreeNode* n) {
        if (!TJvPageListTreeView::IsPageIndexNode(n)) return true;
        if (TJvPageListTreeView::PageIndexOf(n) == PageIndex) {
            best = n;
            return true;
        }
        return best == nullptr; // another page after the run ends the walk
    });
    return best;
}

int GetFirstNodePageIndex(TTreeNodes* Nodes)
{
    TTreeNode* first = Nodes ? Nodes->GetFirstNode() : nullptr;
    return TJvPageListTreeView::IsPageIndexNode(first) ? TJvPageListTreeView::PageIndexOf(first) : -1;
}

TTreeNode* FindBestNodeInTreeView(TControl* Control, int PageIndex)
{
    return FindBestNode(GetTreeNodes(Control), PageIndex);
}

void ReplaceTreeNodeCaptions(TTreeNode* Node, const QString& Text)
{
    if (!Node) return;
    const int open = Text.indexOf(u'(');
    if (open < 0) {
        Node->SetText(Text);
        return;
    }
    const int close = Text.lastIndexOf(u')');
    const QString inner = close > open ? Text.mid(open + 1, close - open - 1) : Text.mid(open + 1);
    const TStringDynArray parts = SplitString(inner, QStringLiteral(";"));
    for (int i = 0; i < parts.size() && i < Node->Count(); ++i) Node->Item(i)->SetText(parts[i]);
    Node->SetText(Text.left(open));
}

void ReplaceCaptionsOfTreeNodes(TTreeNodes* Nodes, const TStrings* Strings, const TTranslateFunc& Translate)
{
    if (Translate) {
        ForEachNode(Nodes, [&](TTreeNode* n) {
            n->SetText(TranslateWithDigits(n->Text(), Translate));
            return true;
        });
        return;
    }
    if (!Strings || !Nodes) return;
    for (int i = 0; i < Nodes->TopCount() && i < Strings->Count(); ++i)
        ReplaceTreeNodeCaptions(Nodes->TopItem(i), Strings->Strings(i));
}

} // namespace KV61
