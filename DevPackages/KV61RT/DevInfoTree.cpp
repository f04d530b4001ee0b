/*
 * Shows a tree of topics beside a page list and fills one name/value grid per topic from option
 * text and device registers. Init stores the device, map and root cluster; ReadControls then
 * parses the text into fOptions and the tree, and ReadControlPropValues gives each top node its
 * caption, page and rows. UpdateTreeGridCells reads the cluster from the device, and its
 * completion repeats the fill without parsing the text again. Topics, top nodes and pages are
 * matched by index, so their order must stay the same. GetGridContents leaves the flag register's
 * path in fBitPath for the row lookups that follow it.
 */
#include "KV61RT/DevInfoTree.h"

#include "Classes.h"
#include "ExtCtrls.h"
#include "ExtCtrlsExt.h"
#include "Graphics.h"
#include "Grids.h"
#include "JvPageList.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/Exceptions.h"
#include "KV61RT/Lib/RegInfo/RegTypes.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KV61RT/TypeCodeDecode.h"
#include "NodeHandles.h"
#include "QueryList.h"
#include "TreeView.h"
#include "uKVLib.h"
#include "uLanguage.h"

#include <QVariant>

namespace KV61RT {

namespace uDevInfoTree_impl {

// An empty stored caption counts as missing. This matters because SetKeyNameAndValue skips an
// empty name and would leave the row's old one standing.
QString ProgText(const QString& Element, const QString& Default)
{
    if (!KVLib || !KVLib->Lang()) return Default;
    const QString text = KVLib->Lang()->LangReadStr(QStringLiteral("MainProg"), QStringLiteral("DevInfo"),
                                                    Element, QStringLiteral("Caption"), Default);
    return text.isEmpty() ? Default : text;
}

// The value of a key: the first line below it.
QString KeyValue(TQueryList* List, const QString& Key)
{
    // A null list, an unknown key and a key with nothing below it all give an empty string, so
    // callers cannot tell them apart.
    TStrings* child = List ? List->FindItemStrings(Key, false, qlNewQueryList) : nullptr;
    return child && child->Count() > 0 ? child->Get(0) : QString();
}

} // namespace uDevInfoTree_impl

TfrmDevInfoTree::TfrmDevInfoTree(QObject* AOwner)
    : TFrame(AOwner), fOptions(std::make_unique<TQueryList>()), fNodes(std::make_unique<TStringList>())
{
    SetName(QStringLiteral("frmDevInfoTree"));
    SetBounds(0, 0, 600, 400);
    SetAlign(alClient);
    tv = new TJvPageListTreeView(this);
    tv->SetName(QStringLiteral("tv"));
    tv->SetParent(this);
    tv->SetAlign(alLeft);
    tv->SetWidth(170);
    tv->SetShowButtons(true);
    tv->SetShowLines(true);
    // Keeps the chosen topic marked in the tree while the focus is in a grid.
    tv->SetHideSelection(false);
    tv->SetIndent(19);
    tv->SetAutoExpand(false);
    spl = new TSplitter(this);
    spl->SetName(QStringLiteral("spl"));
    spl->SetParent(this);
    spl->SetAlign(alLeft);
    spl->SetLeft(171);
    lst = new TJvPageList(this);
    lst->SetName(QStringLiteral("lst"));
    lst->SetParent(this);
    lst->SetAlign(alClient);
    tv->SetPageList(lst);
    jvspDevInfo = new TJvStandardPage(this);
    jvspDevInfo->SetName(QStringLiteral("jvspDevInfo"));
    jvspDevInfo->SetPageList(lst);
    sgDevInfo = NewGrid(jvspDevInfo);
    sgDevInfo->SetName(QStringLiteral("sgDevInfo"));
    lst->SetActivePage(jvspDevInfo);
}

TfrmDevInfoTree::~TfrmDevInfoTree() = default;

// The page must be the grid's parent: GridOfTopic and TopicGrid find the grid by searching the
// page's children and take the first one.
TStringGrid* TfrmDevInfoTree::NewGrid(TJvStandardPage* Page)
{
    auto* grid = new TStringGrid(this);
    grid->SetParent(Page);
    grid->SetAlign(alClient);
    grid->SetColCount(2);
    grid->SetRowCount(4);
    grid->SetFixedCols(0);
    grid->SetFixedRows(1);
    grid->SetRowHeights(0, 22);
    grid->Font()->SetName(QStringLiteral("Tahoma"));
    grid->Font()->SetHeight(-13);
    // Information only: no cell is ever edited.
    grid->OnCanEditCell = [](int, int, bool& canEdit) { canEdit = false; };
    return grid;
}

// ReadControls comes last because the fill already needs fDev for the type code and fRoot for the
// flags. Without a map there is no option text either, and the frame stays as built.
void TfrmDevInfoTree::Init(TKV61RT_Dev* Dev)
{
    if (!Dev) throw TKV61RT_Exception(this, QStringLiteral("Device is not Assigned"));
    fDev = Dev;
    fMap = Dev->Map();
    fRoot = fMap ? fMap->FindCluster(QStringLiteral("MapSInfo_ERInfo")) : nullptr;
    ReadControls();
}

void TfrmDevInfoTree::ReadControls()
{
    const QString text =
        fMap ? fMap->GetStorageStrValue(QStringLiteral("DevInfoPage\\Information")) : QString();
    // Without option text the earlier topics and tables are left as they are.
    if (text.isEmpty()) return;
    fOptions->Clear();
    fOptions->ImportFromStrWithTabs(text, false);
    tv->Items()->Clear();
    LoadTextIntoNodes(tv->Items(), fOptions.get());
    SaveTreeNodes();
    ReadControlPropValues();
}

void TfrmDevInfoTree::SaveTreeNodes()
{
    SaveNodesWithText(tv->Items(), fNodes.get());
}

int TfrmDevInfoTree::TopicCount() const
{
    return fOptions->Count();
}

TTreeNode* TfrmDevInfoTree::TopicNode(int Index) const
{
    // Topic i keeps the top node made for it: after the first fill the nodes carry the captions, so
    // looking them up by the topic line would send every topic to the first node.
    int top = 0;
    // Only top-level siblings are counted, so nodes nested below a topic do not shift the index.
    // An index out of range gives nullptr.
    for (TTreeNode* n = tv->Items()->GetFirstNode(); n; n = n->GetNextSibling(), ++top)
        if (top == Index) return n;
    return nullptr;
}

TStringGrid* TfrmDevInfoTree::GridOfTopic(int Index, TTreeNode* Node)
{
    if (!Node) return nullptr;
    // The designed page serves the first topic; every other topic has a page and grid of its own, made
    // once and kept over later fills.
    TJvStandardPage* page = jvspDevInfo;
    if (Index > 0) {
        // Pages are made up to the one needed, also for topics skipped so far: with no extra pages
        // yet, Index 3 makes three and uses fTopicPages[2].
        while (int(fTopicPages.size()) < Index) {
            auto* extra = new TJvStandardPage(this);
            extra->SetPageList(lst);
            NewGrid(extra);
            fTopicPages.push_back(extra);
        }
        page = fTopicPages[Index - 1];
    }
    // Set on every fill, because ReadControls may have replaced the nodes while the pages stayed.
    // TopicGrid reads this index back from the node.
    TJvPageListTreeView::SetPageIndexOf(Node, page->PageIndex());
    for (QObject* child : page->children())
        if (auto* grid = qobject_cast<TStringGrid*>(child)) return grid;
    return nullptr;
}

TStringGrid* TfrmDevInfoTree::TopicGrid(int Index) const
{
    TTreeNode* node = Index >= 0 && Index < TopicCount() ? TopicNode(Index) : nullptr;
    const int page = node ? TJvPageListTreeView::PageIndexOf(node) : -1;
    if (page < 0 || page >= lst->PageCount()) return nullptr;
    for (QObject* child : lst->Pages(page)->children())
        if (auto* grid = qobject_cast<TStringGrid*>(child)) return grid;
    return nullptr;
}

void TfrmDevInfoTree::ReadControlPropValues()
{
    for (int i = 0; i < fOptions->Count(); ++i) {
        // The contents are found by the topic's line, not by its position, so topics need
        // different lines to have contents of their own.
        TQueryList* topic = fOptions->FindItemList(fOptions->Get(i), false);
        TTreeNode* node = TopicNode(i);
        if (!node) continue;
        node->SetText(uDevInfoTree_impl::KeyValue(topic, QStringLiteral("Caption")));
        if (TStringGrid* grid = GridOfTopic(i, node)) LoadGridContents(grid, topic);
    }
    // Every fill, including the one after a device read, moves the selection back to the first
    // topic.
    if (TTreeNode* first = tv->Items()->GetFirstNode()) {
        tv->SetSelected(first);
        tv->ShowNodePage(first);
    }
}

// Widths and column captions are applied only when the options give them; otherwise the grid keeps
// what it has. The captions go to row 0, the fixed header row.
void TfrmDevInfoTree::LoadGridContents(TStringGrid* Grid, TQueryList* Topic)
{
    using uDevInfoTree_impl::KeyValue;
    const QString widths = KeyValue(Topic, QStringLiteral("ColWidths"));
    if (!widths.isEmpty()) SetColumnWidthStr(Grid, Grid->Parent(), widths, u'|');
    const QString columns = KeyValue(Topic, QStringLiteral("Columns"));
    if (!columns.isEmpty()) {
        TRowItem row;
        row.Grid = Grid;
        row.GridRow = 0;
        SetListItemParts(row, columns, u'|');
    }
    TQueryList* options = Topic ? Topic->FindItemList(QStringLiteral("Options"), false) : nullptr;
    if (const TStrings* items = GetGridContents(options)) {
        ShowGridContents(Grid, items);
    } else {
        // Two rows are the least the grid can have with one fixed row. Row 1 may still hold values
        // of an earlier fill, so its cells are blanked.
        Grid->SetRowCount(2);
        for (int c = 0; c < Grid->ColCount(); ++c)
            Grid->SetCells(c, 1, QString());
    }
}

// A table shows only if "Global" names a flag register under "Root" and the bit under "Flag" is
// set in it; otherwise the result is nullptr and the caller blanks the grid. fBitPath is
// overwritten for each topic, so the rows must be filled before the next topic is looked up.
TStrings* TfrmDevInfoTree::GetGridContents(TQueryList* Options)
{
    if (!fRoot || !Options) return nullptr;
    TQueryList* global = Options->FindItemList(QStringLiteral("Global"), false);
    if (!global) return nullptr;
    fBitPath = uDevInfoTree_impl::KeyValue(global, QStringLiteral("Root"));
    if (fBitPath.isEmpty() ||
        !GetBitValue(fBitPath, uDevInfoTree_impl::KeyValue(global, QStringLiteral("Flag"))))
        return nullptr;
    return Options->FindItemStrings(QStringLiteral("Items"), false, qlNewQueryList);
}

// The bit is addressed as a register path: Root "A\B" and Flag "F" ask for "A\B[F]". A register
// that is not found counts as a cleared flag.
bool TfrmDevInfoTree::GetBitValue(const QString& Root, const QString& Flag) const
{
    TRegWithData* reg = nullptr;
    if (!fRoot || !fRoot->TryGetRegWithData(QStringLiteral("%1[%2]").arg(Root, Flag), reg) || !reg)
        return false;
    const QVariant v = reg->Value();
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    // Any nonzero number is true, so 4 counts as set. A value that is no number, such as the text
    // "true", is left to the variant's own conversion.
    return ok ? n != 0 : v.toBool();
}

void TfrmDevInfoTree::ShowGridContents(TStringGrid* Grid, const TStrings* Items)
{
    using uDevInfoTree_impl::ProgText;
    TKV61RT_Dev_Info_Basic* basic = fDev && fDev->Info() ? fDev->Info()->Basic() : nullptr;
    // Header, order code and serial number are the fixed part. Going back to three rows first
    // drops the item rows of an earlier fill, so repeated fills do not pile up.
    Grid->SetRowCount(3);
    SetKeyNameAndValue(Grid, 1, basic ? basic->Spec() : QString(),
                       ProgText(QStringLiteral("OrderCode"), QStringLiteral("Код заказа")));
    SetKeyNameAndValue(Grid, 2, basic ? basic->Serial() : QString(),
                       ProgText(QStringLiteral("SerialNum"), QStringLiteral("Серийный номер")));
    for (int i = 0; Items && i < Items->Count(); ++i) {
        QString name, value;
        // The row is added only after the lookup succeeds, so hidden items leave no gap: five
        // items with two flags cleared give 3 + 3 = 6 rows.
        if (!GetKeyNameAndValue(Items->Get(i).trimmed(), name, value)) continue;
        Grid->SetRowCount(Grid->RowCount() + 1);
        SetKeyNameAndValue(Grid, Grid->RowCount() - 1, value, name);
    }
}

// The flag bit and the value are separate registers: for Key "X" the bit X of fBitPath decides
// whether the row shows, and "X_C" holds the value. The name is the caption's description, or the
// key itself when there is none.
bool TfrmDevInfoTree::GetKeyNameAndValue(const QString& Key, QString& Name, QString& Value) const
{
    Name = Key;
    Value.clear();
    if (!fRoot || !GetBitValue(fBitPath, Key)) return false;
    TRegWithData* reg = nullptr;
    if (!fRoot->TryGetRegWithData(Key + QStringLiteral("_C"), reg) || !reg) return false;
    TDataCaption caption;
    if (fRoot->Structur() && fRoot->Structur()->TryGetDirCaption(Key, caption) && !caption.fDesc.isEmpty())
        Name = caption.fDesc;
    Value = reg->ValueAsString();
    return true;
}

// The value is written even when empty, but an empty Name keeps the name already in the row;
// UpdateUserDevInfoEx relies on this to refresh values alone. Rows outside the grid are ignored.
void TfrmDevInfoTree::SetKeyNameAndValue(TStringGrid* Grid, int Row, const QString& Value,
                                         const QString& Name)
{
    if (Row < 0 || Row >= Grid->RowCount()) return;
    Grid->SetCells(1, Row, Value);
    if (!Name.isEmpty()) Grid->SetCells(0, Row, Name);
}

// Refreshes the first topic's grid only; the other grids take new identification values at the
// next full fill.
void TfrmDevInfoTree::UpdateUserDevInfo(QObject*)
{
    UpdateUserDevInfoEx(sgDevInfo);
}

void TfrmDevInfoTree::UpdateUserDevInfoEx(TStringGrid* Grid)
{
    TKV61RT_Dev_Info_Basic* basic = fDev && fDev->Info() ? fDev->Info()->Basic() : nullptr;
    if (!Grid || !basic) return;
    SetKeyNameAndValue(Grid, 1, basic->Spec(), QString());
    SetKeyNameAndValue(Grid, 2, basic->Serial(), QString());
}

void TfrmDevInfoTree::UpdateTreeGridCells()
{
    if (!fMap || !fRoot) return;
    // The frame may go before the read completes.
    const QPointer<TfrmDevInfoTree> self(this);
    // The tables keep their old contents until the completion handler runs the fill.
    fMap->ReadClusterWithEvents(fRoot, nullptr, 0, -1, {}, [self](TObject* Sender) {
        (void)Sender;
        if (self) self->OnUpdateEvent(nullptr);
    });
}

// The option text is not parsed again, so topics, nodes and pages stay and only captions and cells
// are renewed.
void TfrmDevInfoTree::OnUpdateEvent(QObject*)
{
    SaveTreeNodes();
    ReadControlPropValues();
}

void RegisterDevInfoFrames()
{
    RegisterClass<TfrmDevInfoTree>();
    RegisterClass<TfrmKV61RT_SpecDecode>();
}

} // namespace KV61RT
