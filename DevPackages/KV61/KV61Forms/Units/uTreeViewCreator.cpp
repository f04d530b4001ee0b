#include "uTreeViewCreator.h"

#include "Format.h"
#include "QueryList.h"
#include "TreeView.h"
#include "uCtrlUtils.h"
#include "uKV61_Types.h"

#include <QHash>
#include <QPointer>

namespace KV61 {

namespace {

// The description's levels, read once: Item(n) is the lines of level n (nil for a missing item).
class TLevelDescription
{
public:
    explicit TLevelDescription(const TStrings* List)
    {
        if (!List) return;
        // "=" stays part of a line: range lines carry it.
        fList.ImportFromListWithTabs(*List, false);
        int index = -1;
        if (!fList.FindItem(QStringLiteral("Options"), index)) return;
        const TStrings* options = fList.GetData(index);
        if (options) {
            const TLongRec bounds = GetBoundsFromStr(options->Values(QStringLiteral("Index")), u'-');
            fFrom = bounds.Lo;
            fTo = bounds.Hi;
            fMask = options->Values(QStringLiteral("Mask"));
        }
        fValid = true;
    }

    bool Valid() const { return fValid; }
    int From() const { return fFrom; }
    int To() const { return fTo; }
    const TStrings* Item(int n)
    {
        if (n < fFrom || n > fTo) return nullptr;
        return fList.GetItemStrings(Format(fMask, {n}));
    }

private:
    TQueryList fList;
    bool fValid = false;
    int fFrom = 0;
    int fTo = -1;
    QString fMask;
};

// A parent of the level being grown: nullptr for the root, and the number of its top-level ancestor.
struct TParent
{
    TTreeNode* Node;
    int Ancestor;
};

// A line split into its marker ("~", "@" or none) and the rest; a range line also into its mask and
// bounds.
struct TLineForm
{
    QChar Marker;
    QString Text;
    bool IsRange = false;
    QString Mask;
    int Lo = 0;
    int Hi = -1;
};

TLineForm ParseLine(const QString& Line)
{
    TLineForm form;
    form.Text = Line;
    if (Line.startsWith(u'~') || Line.startsWith(u'@')) form.Marker = Line.at(0);
    if (!Line.contains(u'%')) return form;
    const int eq = Line.lastIndexOf(u'=');
    TLongRec bounds;
    if (eq < 0 || !TryGetBoundsFromStr(bounds, Line.mid(eq + 1), u'-')) return form;
    form.IsRange = true;
    form.Mask = Line.left(eq);
    // "@" is no part of a node's text; "~" stays until the next level's pass.
    if (form.Marker == u'@') form.Mask.remove(0, 1);
    form.Lo = bounds.Lo;
    form.Hi = bounds.Hi;
    return form;
}

class TTreeGrower
{
public:
    TTreeGrower(TTreeNodes* Nodes, IPageListProxy* Proxy, const TTreeNodeTextFunc& Func)
        : fNodes(Nodes), fProxy(Proxy), fFunc(Func)
    {}

    // Grows the children of every parent from the lines of one level; returns them in order.
    std::vector<TParent> GrowLevel(const std::vector<TParent>& Parents, const TStrings* Lines, bool TopLevel)
    {
        std::vector<TParent> children;
        for (std::size_t i = 0; i < Parents.size(); ++i) {
            TParent parent = Parents[i];
            // A parent at the top level numbers the ancestry of everything below it.
            if (TopLevel) parent.Ancestor = int(i) + 1;
            if (parent.Node && parent.Node->Text().startsWith(u'~')) {
                parent.Node->SetText(parent.Node->Text().mid(1));
                continue;
            }
            GrowParent(parent, Lines, children);
        }
        return children;
    }

private:
    void GrowParent(const TParent& Parent, const TStrings* Lines, std::vector<TParent>& Children)
    {
        const QString parentText = Parent.Node ? Parent.Node->Text() : QString();
        const int count = Lines ? Lines->Count() : 0;
        for (int k = 0; k < count; ++k) {
            QString text = Lines->Strings(k);
            if (fFunc) text = fFunc(text, MakeLong(std::uint16_t(k), std::uint16_t(Parent.Ancestor)));
            if (text.isEmpty()) continue;
            const TLineForm form = ParseLine(text);
            if (form.IsRange) {
                AddRange(Parent, form, Children);
            } else if (form.Marker == u'@') {
                const QString rest = form.Text.mid(1);
                if (rest.isEmpty() || !parentText.startsWith(rest)) continue;
                AddNode(Parent, rest, true, Children);
                return;
            } else {
                AddNode(Parent, form.Text, form.Marker == u'~', Children);
            }
        }
    }

    void AddRange(const TParent& Parent, const TLineForm& Form, std::vector<TParent>& Children)
    {
        const int at = Form.Mask.indexOf(QStringLiteral("@L"));
        QString mask = Form.Mask;
        if (at >= 0) mask.replace(at, 2, QString::number(Parent.Ancestor));
        for (int v = Form.Lo; v <= Form.Hi; ++v)
            AddNode(Parent, Format(mask, {v}), !Form.Marker.isNull(), Children);
    }

    void AddNode(const TParent& Parent, const QString& Text, bool IsPage, std::vector<TParent>& Children)
    {
        TTreeNode* node = fNodes->AddChild(Parent.Node, Text);
        Children.push_back({node, Parent.Ancestor});
        if (IsPage && fProxy) fProxy->AddNewPage(TreeNodePageName(Text), node, true);
    }

    TTreeNodes* fNodes;
    IPageListProxy* fProxy;
    const TTreeNodeTextFunc& fFunc;
};

// The page a proxy links to a node; nullptr when its index is outside the list.
QObject* PageOfNode(IPageListProxy* Proxy, TTreeNode* Node)
{
    if (!Proxy) return nullptr;
    const int index = Proxy->PageIndexByNode(Node);
    if (index < 0 || index >= Proxy->PageCount()) return nullptr;
    return Proxy->GetPage(index);
}

// Whether a line of a level stands for Node: its text, or for a range line one of the texts the range
// made under Node's top-level ancestor (a page marker aside).
bool LineNamesNode(const QString& Text, const TTreeNode* Node)
{
    if (Text == Node->Text()) return true;
    const TLineForm form = ParseLine(Text);
    if (!form.IsRange) return false;
    const TTreeNode* top = Node;
    while (top->Parent())
        top = top->Parent();
    QString mask = form.Mask;
    if (mask.startsWith(u'~')) mask.remove(0, 1);
    const int at = mask.indexOf(QStringLiteral("@L"));
    if (at >= 0) mask.replace(at, 2, QString::number(Node->Parent() ? top->Index() + 1 : 0));
    QString text = Node->Text();
    if (text.startsWith(u'~')) text.remove(0, 1);
    for (int v = form.Lo; v <= form.Hi; ++v)
        if (Format(mask, {v}) == text) return true;
    return false;
}

bool IsHiddenBy(const TStrings* Lines, const TTreeNodeTextFunc& Func, TTreeNode* Node, int LevelNumber)
{
    for (int k = 0; k < Lines->Count(); ++k) {
        const QString line = Lines->Strings(k);
        if (Func(line, MakeLong(0, std::uint16_t(LevelNumber))).isEmpty() && LineNamesNode(Func(line, 0), Node))
            return true;
    }
    return false;
}

// The node after Node in depth-first order while still below Root; nullptr past Root's subtree.
TTreeNode* NextInSubtree(TTreeNode* Node, TTreeNode* Root)
{
    TTreeNode* next = Node->GetNext();
    for (TTreeNode* p = next; p; p = p->Parent())
        if (p == Root) return next;
    return nullptr;
}

} // namespace

QString TreeNodePageName(const QString& NodeText)
{
    QString name = NodeText;
    const int blank = name.indexOf(u' ');
    if (blank >= 0) name[blank] = u'_';
    const int dash = name.indexOf(u'-');
    if (dash >= 0) name[dash] = u'_';
    if (name.startsWith(u'~')) name.remove(0, 1);
    return name;
}

void AddTreeNodesFromList(TTreeNodes* Nodes, const TStrings* List, IPageListProxy* Proxy,
                          const TTreeNodeTextFunc& Func)
{
    if (!Nodes) return;
    TLevelDescription description(List);
    if (!description.Valid()) return;
    TTreeGrower grower(Nodes, Proxy, Func);
    std::vector<TParent> parents{{nullptr, 0}};
    for (int n = description.From(); n <= description.To(); ++n) {
        // The second pass grows below the top-level nodes.
        parents = grower.GrowLevel(parents, description.Item(n), n == description.From() + 1);
    }
}

void DelTreeNodesFromList(TTreeNodes* Nodes, const TStrings* List, IPageListProxy* Proxy,
                          const TTreeNodeTextFunc& Func, int Level)
{
    if (!Nodes || !Func) return;
    TLevelDescription description(List);
    if (!description.Valid()) return;
    // Pages are remembered by the texts of their leaves: freeing pages shifts the indexes of the rest.
    QHash<QString, QPointer<QObject>> pages;
    QHash<TTreeNode*, QPointer<QObject>> leafPages;
    std::vector<TTreeNode*> candidates;
    for (int i = 0; i < Nodes->Count(); ++i) {
        TTreeNode* node = Nodes->Item(i);
        if (!node->HasChildren()) {
            QObject* page = PageOfNode(Proxy, node);
            pages.insert(node->Text(), page);
            leafPages.insert(node, page);
        }
        const int number = node->Level() + 1;
        if (Level > 0 && number != Level) continue;
        const TStrings* lines = description.Item(number);
        if (lines && IsHiddenBy(lines, Func, node, number)) candidates.push_back(node);
    }
    if (candidates.empty()) return;
    // The pages of every leaf a hidden node takes with it go too (a leaf's own page for a leaf).
    std::vector<QPointer<QObject>> doomedPages;
    for (TTreeNode* node : candidates)
        for (TTreeNode* leaf = node; leaf; leaf = NextInSubtree(leaf, node))
            if (!leaf->HasChildren()) doomedPages.emplace_back(leafPages.value(leaf));
    for (const QPointer<QObject>& page : doomedPages)
        delete page.data();
    // Later nodes first: a hidden node below another hidden one goes before its ancestor frees it.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it)
        Nodes->Delete(*it);
    if (!Proxy) return;
    for (int i = 0; i < Nodes->Count(); ++i) {
        TTreeNode* node = Nodes->Item(i);
        if (node->HasChildren()) continue;
        const QPointer<QObject> page = pages.value(node->Text());
        if (page) Proxy->LinkPage(page, node);
    }
}

} // namespace KV61
