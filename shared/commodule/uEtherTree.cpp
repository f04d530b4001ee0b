/*
 * Builds and runs a check tree of two levels, signal groups at the top and their signals below.
 * LoadLayoutFromConfigList takes over the settings and creates columns and nodes; LoadNodes then
 * ticks the signals chosen in the range records, which it finds by group caption and position, so
 * the layout has to come first. A click on an icon or the space key ends in ClickAtIcon, which
 * toggles a signal or a whole group and reports it through OnChangeChildState. The check state is
 * kept three times, as a flag on each node, as a count on each group and as sorted positions per
 * caption in fStatesDic, and the three must change together. AssignNodeIcons supplies the pictures
 * and switches on the input handling.
 */
#include "uEtherTree.h"

#include "ExceptionGuard.h"
#include "Format.h"
#include "QueryList.h"
#include "SysUtils.h"
#include "TStrings.h"
#include "uEtherVars.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <algorithm>

namespace uEtherTree_impl {

// The 32-bit data object of a signal lives in its row, beside the node's own slots.
constexpr int cDataObjectRole = Qt::UserRole + 0x45; // "E"
constexpr int cIconSize = 13;
constexpr int cClassVarType = 3; // evtClass

// Looks at the first letter and is case-sensitive; anything else, an empty part included, is
// centred.
TAlignment AlignmentOf(const QString& Part)
{
    if (Part.startsWith(QLatin1Char('L')))
        return taLeftJustify;
    if (Part.startsWith(QLatin1Char('R')))
        return taRightJustify;
    return taCenter;
}

// Keeps the array sorted and free of duplicates, which the binary search in LoadNodes relies on.
// Adding 3 to 0, 2, 5 puts it before the 5; adding 2 again changes nothing.
void InsertPosition(TIntegerDynArray& Positions, int Pos)
{
    auto it = std::lower_bound(Positions.begin(), Positions.end(), Pos);
    if (it == Positions.end() || *it != Pos)
        Positions.insert(it, Pos);
}

// A position that isn't there is ignored.
void RemovePosition(TIntegerDynArray& Positions, int Pos)
{
    auto it = std::lower_bound(Positions.begin(), Positions.end(), Pos);
    if (it != Positions.end() && *it == Pos)
        Positions.erase(it);
}

} // namespace uEtherTree_impl

TEtherTree::TEtherTree(QObject* AOwner)
    : TAdvTreeView(AOwner), FNodeIcons(std::make_unique<TAdvPictureList>()),
      FRootItems(std::make_unique<TStringList>())
{
    QTreeWidget* tree = TreeWidget();
    QFont headerFont = tree->header()->font();
    headerFont.setPointSize(10);
    headerFont.setBold(true);
    tree->header()->setFont(headerFont);
    QFont nodeFont = tree->font();
    nodeFont.setPointSize(10);
    tree->setFont(nodeFont);
    QPalette pal = tree->palette();
    pal.setColor(QPalette::Text, Qt::black);
    tree->setPalette(pal);
    tree->setIconSize(QSize(uEtherTree_impl::cIconSize, uEtherTree_impl::cIconSize));
    // Mouse events arrive at the viewport and key events at the tree widget itself, so the filter
    // has to sit on both.
    tree->viewport()->installEventFilter(this);
    tree->installEventFilter(this);
    // fAfterSelect is read when the selection changes, so a handler attached after construction
    // takes effect.
    connect(tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (fAfterSelect)
            if (TAdvTreeViewNode* node = NodeOf(current))
                Guarded([&] { fAfterSelect(node); });
    });
}

// The base class is torn down after this body, and its tree may still send events or change its
// current item then; neither may reach members of this class that are already gone.
TEtherTree::~TEtherTree()
{
    TreeWidget()->viewport()->removeEventFilter(this);
    TreeWidget()->removeEventFilter(this);
    fAfterSelect = nullptr;
}

// ---- layout ----

void TEtherTree::LoadLayoutFromConfigList(TQueryList* ConfigList, const TEtherLayoutParams* PLayout)
{
    fUseIndex = ConfigList && ConfigList->GetIntValueByPath(QStringLiteral("Columns|@Params|UseIndex"), 0) != 0;
    if (!PLayout)
        return;
    // These are pointers into the caller's layout, not copies, so the layout must stay alive as
    // long as the tree uses them. The settings down to the formats have to be in place before
    // LoadLayout, which creates columns and nodes from them.
    fNameClassDic = &PLayout->NameClassDic;
    fNodeHints = &PLayout->NodeHints;
    // The flag is copied at this moment; a later change in the layout shows after loading again. A
    // missing pointer counts as a visible class column.
    fHideClsCol = PLayout->HideClsCol && *PLayout->HideClsCol;
    fCapFormat = PLayout->CapFormat;
    fInfoFormat = PLayout->InfoFormat;
    LoadLayout(PLayout);
}

void TEtherTree::LoadLayout(const TEtherLayoutParams* PLayout)
{
    if (!PLayout)
        return;
    Init(nullptr, 0, 0, PLayout->ColTitles);
    BeginUpdate();
    fCurrentGroup = nullptr;
    // The enumeration is one flat sequence: an item with key 0 and value 0 opens a group, and the
    // items after it are its signals until the next such item. Signals ahead of the first group
    // are skipped, though ExtInsertProc is still called for them.
    PLayout->RangeRecs.EnumKeysAndValues([&](int Key, int Value, const QString& Name, int ID) {
        if (PLayout->ExtInsertProc)
            PLayout->ExtInsertProc(Key, ID, Name);
        if (Key == 0 && Value == 0) {
            AddGroupNode(Name, ID);
            fCurrentHints = fNodeHints ? fNodeHints->value(Name) : QStringList();
            fLinePos = 0;
            return;
        }
        if (!fCurrentGroup)
            return;
        // With fUseIndex the number column shows the position in the group, counted from 0,
        // instead of the key. The key itself is stored in the node either way.
        const int shown = fUseIndex ? fLinePos : Key;
        AddSignalNode(fCurrentGroup, Name, shown, Value, fCurrentHints.value(fLinePos), Key, fLinePos,
                      !fHideClsCol);
        ++fLinePos;
    });
    fCurrentGroup = nullptr;
    EndUpdate();
}

// A title needs exactly five parts: caption, alignment, width, type and hidden flag.
// "Name|L|120|0|0" adds a left-aligned column 120 wide; a last part other than 0 leaves the column
// out, and an unreadable width becomes 100. Existing nodes are removed.
void TEtherTree::Init(TWinControl* AParent, int, int, const QStringList& ATitles)
{
    using namespace uEtherTree_impl;
    if (AParent) {
        SetParent(AParent);
        SetAlign(alClient);
    }
    BeginUpdate();
    Clear();
    SetColumnSizing(true);
    SetStretchLastColumn(false);
    for (const QString& title : ATitles) {
        const QStringList parts = title.split(QLatin1Char('|'));
        if (parts.size() != 5)
            continue;
        if (StrToInt(parts[4].trimmed()) != 0)
            continue;
        if (StrToInt(parts[3].trimmed()) == cClassVarType && fHideClsCol)
            continue;
        TAdvTreeViewColumn* column = AddColumn(parts[0], StrToIntDef(parts[2].trimmed(), 100));
        column->SetHorizontalTextAlign(AlignmentOf(parts[1]));
    }
    EndUpdate();
}

// Start 100 with ACount 3 gives signals numbered 100 to 102 whose captions count from 1 to 3.
void TEtherTree::AddCheckItems(const QString& AParentText, int ACount, int Start)
{
    BeginUpdate();
    AddGroupNode(AParentText, Start);
    TAdvTreeViewNode* group = fCurrentGroup;
    const QStringList hints = fNodeHints ? fNodeHints->value(AParentText) : QStringList();
    for (int i = 0; i < ACount; ++i) {
        TAdvTreeViewNode* signal = AddSignalNode(group, AParentText, Start + i, i + 1, QString(), Start + i, i, true);
        signal->SetText(ctiText, hints.value(i));
    }
    fCurrentGroup = nullptr;
    EndUpdate();
}

// Without the class column the text column moves one place to the left.
int TEtherTree::TextColumn() const
{
    return fHideClsCol ? ctiText - 1 : ctiText;
}

// Leaves the new group in fCurrentGroup, where the following signals are attached; the loading
// methods reset it when they finish. The group's integer is its number of checked signals, its
// flag means that all are checked.
void TEtherTree::AddGroupNode(const QString& Caption, int ID)
{
    TAdvTreeViewNode* group = AddNode(nullptr);
    group->SetText(ctiName, Caption);
    group->SetTag(ID);
    group->SetExtended(true);
    group->SetDataInteger(0);
    group->SetDataBoolean(false);
    fCurrentGroup = group;
    UpdateNodeIcon(group);
}

TAdvTreeViewNode* TEtherTree::AddSignalNode(TAdvTreeViewNode* Group, const QString& Caption, int Shown, int Value,
                                            const QString& Hint, int Key, int Position, bool WriteClass)
{
    TAdvTreeViewNode* node = AddNode(Group);
    node->SetText(ctiName, Format(fCapFormat, {Caption, Value}));
    node->SetText(ctiNumber, Format(fInfoFormat, {Shown}));
    node->SetText(TextColumn(), Hint);
    // A caption missing from the dictionary gets class 0.
    if (WriteClass && ctiClass >= 0) {
        const int cls = fNameClassDic ? fNameClassDic->value(Caption, 0) : 0;
        node->SetText(ctiClass, QString::number(cls));
    }
    node->SetDataInteger(0);
    node->SetDataBoolean(false);
    // The key goes into the upper 16 bits and the position + 1 into the lower ones: key 300 at
    // position 4 gives 19660805, from which GetInfNum gets 300 back by shifting. Bits of the key
    // above 16 are cut off.
    SetNodeDataObject(node, (quint32(Key & 0xFFFF) << 16) | quint32((Position + 1) & 0xFFFF));
    UpdateNodeIcon(node);
    return node;
}

// ---- check states ----

void TEtherTree::LoadNodes(const TEtherNodeKeyRangeRecs& RangeRecs)
{
    BeginUpdate();
    // The dictionary is emptied first; ClearAllChecks then enters an empty list for each group in
    // the tree, so groups without chosen signals have an entry too.
    fStatesDic.clear();
    ClearAllChecks();
    // Values count from 1 and child nodes from 0, so value 3 ticks child 2. Items with key 0,
    // among them the group headers, are passed over.
    RangeRecs.EnumDataItemsFull([this](int Key, int Value, const QString& Name, int) {
        if (Key != 0 && Value > 0)
            uEtherTree_impl::InsertPosition(fStatesDic[Name], Value - 1);
    });
    for (auto it = fStatesDic.cbegin(); it != fStatesDic.cend(); ++it) {
        TAdvTreeViewNode* group = FindParentNode(it.key());
        if (!group)
            continue;
        int checked = 0;
        for (int i = 0; i < group->Count(); ++i) {
            const bool on = std::binary_search(it.value().begin(), it.value().end(), i);
            group->Child(i)->SetDataBoolean(on);
            checked += on ? 1 : 0;
        }
        group->SetDataInteger(checked);
        // A partly checked group keeps its flag, which ClearAllChecks has just set to false. Its
        // icon doesn't depend on the flag, as NodeIconIndex counts the children.
        if (checked == 0)
            group->SetDataBoolean(false);
        else if (checked == group->Count())
            group->SetDataBoolean(true);
        UpdateGroupIcons(group);
    }
    EndUpdate();
}

void TEtherTree::ClearAllChecks()
{
    // The former value is put back at the end instead of false, so a caller that had already
    // switched events off keeps them off.
    const bool old = fDisableEvents;
    fDisableEvents = true;
    BeginUpdate();
    for (int g = 0; g < TopCount(); ++g) {
        TAdvTreeViewNode* group = TopNode(g);
        SetGroupChecks(group, false);
        fStatesDic[group->Text(ctiName)] = {};
    }
    EndUpdate();
    fDisableEvents = old;
}

// Changes nodes and icons but not fStatesDic; callers have to set the group's entry themselves.
void TEtherTree::SetGroupChecks(TAdvTreeViewNode* Group, bool Checked)
{
    for (int i = 0; i < Group->Count(); ++i)
        Group->Child(i)->SetDataBoolean(Checked);
    Group->SetDataBoolean(Checked);
    Group->SetDataInteger(Checked ? Group->Count() : 0);
    UpdateGroupIcons(Group);
}

void TEtherTree::ClickAtIcon(TAdvTreeViewNode* Node)
{
    if (!Node)
        return;
    BeginUpdate();
    if (Node->Level() == 0) {
        // A group is checked as a whole just when none of its signals is checked. With 1 of 5
        // checked, the click clears that one, and the next click checks all 5.
        bool checkAll = true;
        for (int i = 0; i < Node->Count(); ++i)
            checkAll = checkAll && !Node->Child(i)->DataBoolean();
        SetGroupChecks(Node, checkAll);
        TIntegerDynArray positions;
        if (checkAll)
            for (int i = 0; i < Node->Count(); ++i)
                positions << i;
        fStatesDic[Node->Text(ctiName)] = positions;
        RaiseChange(Node);
    } else if (TAdvTreeViewNode* group = Node->Parent()) {
        const bool checked = !Node->DataBoolean();
        Node->SetDataBoolean(checked);
        UpdateNodeIcon(Node);
        // For a signal the event comes before the group's count and fStatesDic change, so a
        // handler sees the signal's new flag beside the old group state; for a group it comes
        // after both. The reference into fStatesDic is taken after the event, as a handler that
        // alters the dictionary could invalidate it.
        RaiseChange(Node);
        TIntegerDynArray& positions = fStatesDic[group->Text(ctiName)];
        const int count = int(group->DataInteger()) + (checked ? 1 : -1);
        if (checked)
            uEtherTree_impl::InsertPosition(positions, Node->Index());
        else
            uEtherTree_impl::RemovePosition(positions, Node->Index());
        // The clamp keeps the count between 0 and the number of signals even if it had drifted
        // from the flags.
        group->SetDataInteger(std::clamp(count, 0, group->Count()));
        if (group->DataInteger() == 0)
            group->SetDataBoolean(false);
        else if (group->DataInteger() == group->Count())
            group->SetDataBoolean(true);
        UpdateNodeIcon(group);
    }
    EndUpdate();
}

void TEtherTree::RaiseChange(TAdvTreeViewNode* Node)
{
    if (!fDisableEvents && OnChangeChildState)
        OnChangeChildState(Node);
}

// ---- queries ----

QString TEtherTree::GetParentCaption() const
{
    return GetParentCaption(FocusedNode());
}

QString TEtherTree::GetParentCaption(TAdvTreeViewNode* ANode) const
{
    if (!ANode)
        return {};
    TAdvTreeViewNode* group = ANode->Level() == 0 ? ANode : ANode->Parent();
    return group ? group->Text(ctiName) : QString();
}

// Without an argument the focused node is used, and -1 means there is none. A group node carries
// no data object and therefore gives 0.
int TEtherTree::GetInfNum(TAdvTreeViewNode* ANode) const
{
    if (!ANode)
        ANode = FocusedNode();
    if (!ANode)
        return -1;
    return int(NodeDataObject(ANode) >> 16);
}

// The comparison is exact and case-sensitive; among equal captions the first group is returned.
TAdvTreeViewNode* TEtherTree::FindParentNode(const QString& AText) const
{
    for (int g = 0; g < TopCount(); ++g)
        if (TopNode(g)->Text(ctiName) == AText)
            return TopNode(g);
    return nullptr;
}

void TEtherTree::SelectParentNode(const QString& AText)
{
    if (TAdvTreeViewNode* group = FindParentNode(AText))
        SetFocusedNode(group);
}

quint32 TEtherTree::NodeDataObject(const TAdvTreeViewNode* Node)
{
    return Node ? Node->WidgetItem()->data(0, uEtherTree_impl::cDataObjectRole).toUInt() : 0;
}

void TEtherTree::SetNodeDataObject(TAdvTreeViewNode* Node, quint32 Value)
{
    if (Node)
        Node->WidgetItem()->setData(0, uEtherTree_impl::cDataObjectRole, Value);
}

// ---- icons and input ----

int TEtherTree::AssignNodeIcons(const TPictureContainer& Pictures)
{
    // NodeIconIndex picks among three pictures: 0 unchecked, 1 checked, 2 partly checked. With
    // fewer, nothing is changed and 0 is returned.
    if (Pictures.size() < 3)
        return 0;
    BeginUpdate();
    FNodeIcons->AddPictureItems(Pictures, true);
    fIconsAttached = fMouseAttached = fKeyAttached = true;
    AttachOwnSelectHandler();
    // Nodes created before this point have no icon yet, because UpdateNodeIcon does nothing until
    // fIconsAttached is set.
    for (int g = 0; g < TopCount(); ++g)
        UpdateGroupIcons(TopNode(g));
    EndUpdate();
    return 3;
}

// Unlike the form above, this one leaves the space key handling and the select handler as they
// are.
int TEtherTree::AssignNodeIcons(const QList<QPixmap>& Icons, const QStringList& Names)
{
    if (Icons.size() < 3)
        return 0;
    BeginUpdate();
    FNodeIcons->AddPictureItems(Icons, Names, true);
    fIconsAttached = fMouseAttached = true;
    for (int g = 0; g < TopCount(); ++g)
        UpdateGroupIcons(TopNode(g));
    EndUpdate();
    return 3;
}

// Replaces whatever fAfterSelect held. OnNodeSelect is looked up at each selection, so it may be
// assigned later.
void TEtherTree::AttachOwnSelectHandler()
{
    fAfterSelect = [this](TAdvTreeViewNode* Node) {
        if (OnNodeSelect)
            OnNodeSelect(this, Node);
    };
}

// The children are counted afresh, so the result doesn't depend on the group's stored count: 2 of
// 5 checked gives 2. A group without signals gives 1, since the comparison with the number of
// children comes first.
int TEtherTree::NodeIconIndex(const TAdvTreeViewNode* Node)
{
    if (Node->Level() > 0)
        return Node->DataBoolean() ? 1 : 0;
    int checked = 0;
    for (int i = 0; i < Node->Count(); ++i)
        checked += Node->Child(i)->DataBoolean() ? 1 : 0;
    if (checked == Node->Count())
        return 1;
    return checked == 0 ? 0 : 2;
}

void TEtherTree::UpdateNodeIcon(TAdvTreeViewNode* Node)
{
    if (!fIconsAttached || Node->Level() > 1)
        return;
    // A missing picture clears the icon instead of leaving an outdated one.
    const QPixmap* picture = FNodeIcons->GetNodeIconAt(NodeIconIndex(Node));
    Node->WidgetItem()->setIcon(0, picture ? QIcon(*picture) : QIcon());
}

void TEtherTree::UpdateGroupIcons(TAdvTreeViewNode* Group)
{
    for (int i = 0; i < Group->Count(); ++i)
        UpdateNodeIcon(Group->Child(i));
    UpdateNodeIcon(Group);
}

// Rebuilds the options of the cell and asks the style where it puts the decoration, so the
// clickable area follows indentation, font and platform style instead of fixed offsets.
QRect TEtherTree::IconRect(TAdvTreeViewNode* Node) const
{
    if (!Node)
        return {};
    QTreeWidget* tree = TreeWidget();
    QTreeWidgetItem* item = Node->WidgetItem();
    QStyleOptionViewItem opt;
    opt.initFrom(tree->viewport());
    opt.rect = tree->visualItemRect(item);
    // The item's rectangle spans all columns, so it is cut back to the first one. With that column
    // 200 wide and the item indented by 40, 160 remain; taking the header's position into account
    // keeps this right when the view is scrolled sideways.
    if (tree->columnCount() > 1 && !item->isFirstColumnSpanned())
        opt.rect.setWidth(tree->columnWidth(0) - (opt.rect.left() - tree->header()->sectionViewportPosition(0)));
    opt.features = QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasDisplay;
    opt.decorationSize = tree->iconSize();
    opt.decorationPosition = QStyleOptionViewItem::Left;
    opt.decorationAlignment = Qt::AlignCenter;
    opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    opt.icon = item->icon(0);
    opt.text = item->text(0);
    opt.font = tree->font();
    opt.fontMetrics = QFontMetrics(opt.font);
    return tree->style()->subElementRect(QStyle::SE_ItemViewItemDecoration, &opt, tree);
}

bool TEtherTree::eventFilter(QObject* Watched, QEvent* Event)
{
    QTreeWidget* tree = TreeWidget();
    if (Watched == tree->viewport() && Event->type() == QEvent::MouseButtonRelease && fMouseAttached) {
        const QPoint pos = static_cast<QMouseEvent*>(Event)->position().toPoint();
        // Just a release on the icon toggles; a click on the text goes on to the normal selection.
        // The event isn't consumed in either case.
        TAdvTreeViewNode* node = NodeOf(tree->itemAt(pos));
        if (node && IconRect(node).contains(pos))
            Guarded([&] { ClickAtIcon(node); });
    } else if (Watched == tree && fKeyAttached &&
               (Event->type() == QEvent::KeyPress || Event->type() == QEvent::KeyRelease) &&
               static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Space) {
        // Toggling waits for the real release, so holding the key down toggles once and not with
        // each repeat. Press and release are both swallowed, which keeps the tree's own reaction
        // to the space key from running as well.
        if (Event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(Event)->isAutoRepeat())
            Guarded([&] { ClickAtIcon(FocusedNode()); });
        return true;
    }
    return TAdvTreeView::eventFilter(Watched, Event);
}
