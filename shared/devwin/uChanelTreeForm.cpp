/*
 * Builds a form with a chart panel, a splitter and a channel tree, and gives derived windows the
 * tree walks and the colour choice they share. The constructor creates the controls and routes the
 * tree's check and double-click events and the pop-up's items to methods, several of them pure
 * virtual, so the derived class decides what they do. Recursive helpers serve both the enumeration
 * and the text search, started from each top node in turn. Colour choice goes through the
 * replaceable ColorRunner, which starts out as the colour dialog.
 */
#include "uChanelTreeForm.h"

#include "AdvTreeView.h"
#include "ExtCtrlsExt.h"
#include "Menus.h"
#include "QBPanel.h"

#include <QColorDialog>
#include <QPixmap>
#include <utility>

namespace uChanelTreeForm_impl {

void EnumNodes(TAdvTreeViewNode* Node, const std::function<void(TAdvTreeViewNode*)>& Proc)
{
    // Proc runs before Count is read, so children it adds to Node are visited too. It must not
    // delete Node, which is still used after the call.
    Proc(Node);
    for (int i = 0; i < Node->Count(); ++i)
        EnumNodes(Node->Child(i), Proc);
}

TAdvTreeViewNode* FindByText(TAdvTreeViewNode* Node, const QString& Text, bool ChildrenFirst)
{
    // The search is depth first, and the flag only moves the test of the node's own text. For a
    // node "A" with a child "A", ChildrenFirst returns the child, otherwise the parent.
    if (!ChildrenFirst && Node->Text(0) == Text) return Node;
    for (int i = 0; i < Node->Count(); ++i)
        if (TAdvTreeViewNode* n = FindByText(Node->Child(i), Text, ChildrenFirst)) return n;
    return ChildrenFirst && Node->Text(0) == Text ? Node : nullptr;
}

} // namespace uChanelTreeForm_impl

bool RunColorDialog(TColor& Color)
{
    const QColor c = QColorDialog::getColor(ColorToQColor(Color));
    if (!c.isValid()) return false;
    // TColor keeps red in the low byte, then green, then blue: red 255, green 128, blue 0 gives
    // 255 + 128 * 256 = 33023.
    Color = TColor(c.red() | (c.green() << 8) | (c.blue() << 16));
    return true;
}

TChanelTreeForm::TChanelTreeForm(QObject* AOwner, const QString& ChanelTitle, const QString& ValueTitle)
    : TForm(AOwner), ColorRunner(&RunColorDialog)
{
    pnlInfo = new TQBPanel(this);
    pnlInfo->SetName(QStringLiteral("pnlInfo"));
    pnlInfo->SetParent(this);
    pnlInfo->SetAlign(alRight);
    pnlInfo->SetWidth(261);
    pnlInfo->SetCaption(QString());
    splitter = new TSplitter(this);
    splitter->SetName(QStringLiteral("splitter"));
    splitter->SetParent(this);
    splitter->SetAlign(alRight);
    pnlChart = new TQBPanel(this);
    pnlChart->SetName(QStringLiteral("pnlChart"));
    pnlChart->SetParent(this);
    pnlChart->SetAlign(alClient);
    pnlChart->SetCaption(QString());

    tree = new TAdvTreeView(this);
    tree->SetName(QStringLiteral("tree"));
    tree->SetParent(pnlInfo);
    tree->SetAlign(alClient);
    tree->AddColumn(ChanelTitle, 130);
    tree->AddColumn(ValueTitle, 120);
    tree->SetStretchLastColumn(true);
    // The pure virtual is called when the event fires, not during construction, so the derived
    // class's override is reached.
    tree->OnNodeCheckChanged = [this](TAdvTreeViewNode* Node, int, bool Checked) {
        NodeCheckChanged(Node, Checked);
    };
    tree->OnNodeDblClick = [this](TAdvTreeViewNode* Node, int) { NodeDblClick(Node); };

    pmTree = new TPopupMenu(this);
    pmTree->SetName(QStringLiteral("pmTree"));
    const std::pair<QString, std::function<void()>> items[] = {
        {QStringLiteral("Развернуть все"), [this] { ExpandAll(); }},
        {QStringLiteral("Свернуть все"), [this] { CollapseAll(); }},
        {QStringLiteral("-"), {}},
        {QStringLiteral("Показать все"), [this] { ShowAll(); }},
        {QStringLiteral("Скрыть все"), [this] { HideAll(); }}};
    for (const auto& [caption, proc] : items) {
        auto* item = new TMenuItem(pmTree);
        item->SetCaption(caption);
        // The separator has an empty function and gets no handler. The function is copied into the
        // lambda because the items array ends with the constructor.
        if (proc) item->SetOnClick(TNotifyEvent([p = proc](QObject*) { p(); }));
        pmTree->Items()->Add(item);
    }
}

void TChanelTreeForm::EnumTreeNodes(const std::function<void(TAdvTreeViewNode*)>& Proc) const
{
    if (!Proc) return;
    for (int i = 0; i < tree->TopCount(); ++i)
        uChanelTreeForm_impl::EnumNodes(tree->TopNode(i), Proc);
}

TAdvTreeViewNode* TChanelTreeForm::FindNodeByText(const QString& Text, bool ChildrenFirst) const
{
    for (int i = 0; i < tree->TopCount(); ++i)
        if (TAdvTreeViewNode* n = uChanelTreeForm_impl::FindByText(tree->TopNode(i), Text, ChildrenFirst)) return n;
    return nullptr;
}

void TChanelTreeForm::ExpandAll()
{
    tree->ExpandAll();
}

void TChanelTreeForm::CollapseAll()
{
    tree->CollapseAll();
}

QIcon TChanelTreeForm::ColorIcon(TColor Color)
{
    QPixmap pm(12, 12);
    pm.fill(ColorToQColor(Color));
    return QIcon(pm);
}

bool TChanelTreeForm::AskNodeColor(TAdvTreeViewNode* Node, TColor& Color)
{
    // The runner works on a copy, so a cancelled choice leaves Color and the icon unchanged even
    // if the runner altered its argument. An empty runner counts as a cancel.
    TColor chosen = Color;
    if (!ColorRunner || !ColorRunner(chosen)) return false;
    Color = chosen;
    if (Node) Node->SetIcon(0, ColorIcon(Color));
    return true;
}
