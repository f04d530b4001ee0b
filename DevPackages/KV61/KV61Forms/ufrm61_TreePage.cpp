#include "KV61/KV61Forms/ufrm61_TreePage.h"

#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "ExtCtrls.h"
#include "ExtCtrlsExt.h"
#include "ImgList.h"
#include "JvPageList.h"
#include "NodeHandles.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "TreeView.h"
#include "uBasicLib.h"
#include "uCommonObj.h"
#include "uDMDiagActions.h"
#include "uFuncList.h"
#include "uMultiLevelStrings.h"
#include "uPropInfoCompiler.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>
#include <limits>

namespace ufrm61_TreePage_impl {

const QString kPages = QStringLiteral("Pages");
const QString kCommon = QStringLiteral("Common");

// Levels of a page compiler.
constexpr std::uint8_t kNormal = 0;
constexpr std::uint8_t kEvent = 1;
constexpr std::uint8_t kUpdate = 3;

// Keeps page updates suppressed for its lifetime.
class TUpdatePageBracket
{
public:
    explicit TUpdatePageBracket(Tfrm61_TreePage* Frame) : fFrame(Frame) { fFrame->DisableUpdatePage(); }
    ~TUpdatePageBracket() { fFrame->EnableUpdatePage(); }
    TUpdatePageBracket(const TUpdatePageBracket&) = delete;
    TUpdatePageBracket& operator=(const TUpdatePageBracket&) = delete;

private:
    Tfrm61_TreePage* fFrame;
};

// Paints each node with its picture of the image list and lets the frame run the node's code as it
// is painted. Node code may change a picture; the change shows at the next repaint, which is queued
// only when a picture really changed, and a paint inside a paint runs no code, so painting never
// loops.
class TNodePainter : public QStyledItemDelegate
{
public:
    TNodePainter(Tfrm61_TreePage* Frame, TJvPageListTreeView* Tree)
        : QStyledItemDelegate(Tree->TreeWidget()), fFrame(Frame), fTree(Tree)
    {}

    // The page is going: the tree's items are freed after it, and their removal still asks for sizes,
    // so from now on nodes are painted without the page's pictures and code.
    void Detach() { fFrame = nullptr; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        TTreeNode* node = fFrame ? NodeAt(index) : nullptr;
        if (node && !fPainting) {
            fPainting = true;
            const int image = node->ImageIndex();
            const int selected = node->SelectedIndex();
            try {
                fFrame->pgTreeViewCustomDrawItem(fTree, node);
            } catch (...) {
                // painting must go on; node code reports its own errors through its compiler
            }
            fPainting = false;
            node = NodeAt(index); // node code may have changed the tree
            if (node && (node->ImageIndex() != image || node->SelectedIndex() != selected)) QueueRepaint();
        }
        QStyledItemDelegate::paint(painter, option, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const TTreeNode* node = fFrame ? NodeAt(index) : nullptr;
        if (!node || !fFrame->il_Images) return;
        const bool selected = option->state.testFlag(QStyle::State_Selected);
        const QImage image = fFrame->il_Images->GetImage(selected ? node->SelectedIndex() : node->ImageIndex());
        if (image.isNull()) return;
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->icon = QIcon(QPixmap::fromImage(image));
        option->decorationSize = image.size();
    }

private:
    TTreeNode* NodeAt(const QModelIndex& index) const
    {
        QTreeWidget* widget = fTree->TreeWidget();
        return fTree->Items()->NodeOf(widget->itemFromIndex(index));
    }

    void QueueRepaint() const
    {
        if (fRepaintQueued) return;
        fRepaintQueued = true;
        QPointer<QWidget> viewport = fTree->TreeWidget()->viewport();
        QTimer::singleShot(0, viewport, [this, viewport] {
            fRepaintQueued = false;
            if (viewport) viewport->update();
        });
    }

    Tfrm61_TreePage* fFrame;
    TJvPageListTreeView* fTree;
    mutable bool fPainting = false;
    mutable bool fRepaintQueued = false;
};

} // namespace ufrm61_TreePage_impl

using namespace ufrm61_TreePage_impl;

// ================================================================ node code

Tfrm61_NodeCode::Tfrm61_NodeCode(Tfrm61_TreePage* Frame, const QString& PageName, std::uint8_t Level)
    : QObject(Frame), fFrame(Frame), fPageName(PageName), fLevel(Level)
{}

void Tfrm61_NodeCode::Execute()
{
    ++fRuns;
    if (fFrame) fFrame->ExecuteScript(fPageName, fLevel);
}

// ================================================================ the frame

Tfrm61_TreePage::Tfrm61_TreePage(QObject* AOwner)
    : TfrmKV61_Page(AOwner), fCompilers(std::make_unique<TPropInfoCompilers>()),
      fActivePages(std::make_unique<TStringList>()), fMultiLevels(std::make_unique<TMultiLevelStrings>()),
      fCommonLevels(std::make_unique<TMultiLevelStrings>()), fCommonText(std::make_unique<TStringList>())
{
    fActivePages->SetSorted(true);
    sthCommon = fCommonText.get();
    CreateComponents();
    fCommonLevels->LoadFromList(*sthCommon);
}

Tfrm61_TreePage::~Tfrm61_TreePage()
{
    if (pgTreeView)
        if (auto* painter = dynamic_cast<TNodePainter*>(pgTreeView->TreeWidget()->itemDelegate())) painter->Detach();
}

void Tfrm61_TreePage::CreateComponents()
{
    SetName(QStringLiteral("frm61_TreePage"));
    SetBounds(0, 0, 664, 423);

    pnlCategories = new TPanel(this);
    pnlCategories->SetName(QStringLiteral("pnlCategories"));
    pnlCategories->SetParent(this);
    pnlCategories->SetAlign(alLeft);
    pnlCategories->SetWidth(185);
    pnlCategories->SetCaption(QString());

    pnlButtons = new TPanel(this);
    pnlButtons->SetName(QStringLiteral("pnlButtons"));
    pnlButtons->SetParent(pnlCategories);
    pnlButtons->SetAlign(alBottom);
    pnlButtons->SetHeight(54);
    pnlButtons->SetCaption(QString());

    btnSave = new TButton(this);
    btnSave->SetName(QStringLiteral("btnSave"));
    btnSave->SetParent(pnlButtons);
    btnSave->SetBounds(18, 6, 75, 33);
    btnSave->SetCaption(QStringLiteral("Save"));
    btnSave->SetEnabled(false);

    btnLoad = new TButton(this);
    btnLoad->SetName(QStringLiteral("btnLoad"));
    btnLoad->SetParent(pnlButtons);
    btnLoad->SetBounds(99, 6, 75, 32);
    btnLoad->SetCaption(QStringLiteral("Load"));

    gbxCategories = new TGroupBox(this);
    gbxCategories->SetName(QStringLiteral("gbxCategories"));
    gbxCategories->SetParent(pnlCategories);
    gbxCategories->SetAlign(alClient);
    gbxCategories->SetCaption(QStringLiteral("gbxCategories"));

    Splitter1 = new TSplitter(this);
    Splitter1->SetName(QStringLiteral("Splitter1"));
    Splitter1->SetParent(this);
    Splitter1->SetAlign(alLeft);
    Splitter1->SetBounds(185, 0, 4, 423);

    pgPageList = new TJvPageList(this);
    pgPageList->SetName(QStringLiteral("pgPageList"));
    pgPageList->SetParent(this);
    pgPageList->SetAlign(alClient);
    pgPageList->SetOnChange(TNotifyEvent(this, &Tfrm61_TreePage::pgPageListChange));
    pgPageList->OnChanging = [this](QObject* Sender, int PageIndex, bool& AllowChange) {
        pgPageListChanging(Sender, PageIndex, AllowChange);
    };

    il_Images = new TImageList(this);
    il_Images->SetName(QStringLiteral("il_Images"));

    pgTreeView = new TJvPageListTreeView(this);
    pgTreeView->SetName(QStringLiteral("pgTreeView"));
    pgTreeView->SetParent(gbxCategories);
    pgTreeView->SetAlign(alClient);
    pgTreeView->SetPageList(pgPageList);
    pgTreeView->SetAutoExpand(false);
    pgTreeView->SetShowLines(true);
    pgTreeView->SetHideSelection(false);
    pgTreeView->SetRowSelect(true);
    pgTreeView->SetIndent(19);
    pgTreeView->SetOnClick(TNotifyEvent(this, &Tfrm61_TreePage::pgTreeViewClick));
    InstallNodePainter();
}

void Tfrm61_TreePage::InstallNodePainter()
{
    pgTreeView->TreeWidget()->setItemDelegate(new TNodePainter(this, pgTreeView));
}

// ---------------------------------------------------------------- hooks

QString Tfrm61_TreePage::GetTranslation(const QString& Text)
{
    return Text;
}

void Tfrm61_TreePage::ReplaceNodesTextAndSetLinks() {}

void Tfrm61_TreePage::UpdateActiveFields() {}

bool Tfrm61_TreePage::AddPageForPasswordCheck()
{
    return false;
}

bool Tfrm61_TreePage::UsePassword()
{
    return false;
}

void Tfrm61_TreePage::FirstActive()
{
    TfrmKV61_Page::FirstActive();
    FullExpand();
}

void Tfrm61_TreePage::SaveChange()
{
    TfrmKV61_Page::SaveChange();
}

// ---------------------------------------------------------------- scripts

QString Tfrm61_TreePage::PageName(int PageIndex) const
{
    return pgPageList->Pages(PageIndex)->Name();
}

TPropInfoCompiler* Tfrm61_TreePage::CompilerOf(const QString& PageName) const
{
    return static_cast<TPropInfoCompiler*>(fCompilers->GetObject(PageName));
}

void Tfrm61_TreePage::FillCompilers()
{
    fCompilers->Clear();
    const int count = pgPageList->PageCount();
    fBestNodes.assign(std::size_t(count), 0);
    fPBestNodes.assign(std::size_t(count), 0);
    for (int i = 0; i < count; ++i) {
        TPropInfoCompiler* compiler = fCompilers->AddCompiler(PageName(i), this, GetVclFuncList());
        compiler->AddExtVar(QStringLiteral("Owner"), int(ObjectHandle(pgTreeView)));
        TTreeNode* node = KV61::FindBestNodeInTreeView(pgTreeView, i);
        const TObjectHandle handle = NodeHandle(node);
        compiler->AddExtVar(QStringLiteral("Node"), int(handle));
        fPBestNodes[std::size_t(i)] = int(handle);
        fBestNodes[std::size_t(i)] = handle;
    }
}

void Tfrm61_TreePage::LoadScripts(const TStrings* Source)
{
    TStringList empty;
    fMultiLevels->LoadFromList(Source ? *Source : empty);
    // The common script may have been filled since the frame was made.
    fCommonLevels->LoadFromList(*sthCommon);
    CompileScripts();
    KV61::ClearDataForNodes(pgTreeView->Items());
    ExecuteScriptsForAllPages();
}

bool Tfrm61_TreePage::CompileScripts()
{
    bool any = false;
    for (int i = 0; i < pgPageList->PageCount(); ++i) {
        TJvStandardPage* page = pgPageList->Pages(i);
        if (CompileScript(page->Name(), page->Tag())) any = true;
    }
    EnableStyles = any;
    return any;
}

bool Tfrm61_TreePage::CompileScript(const QString& PageName, int Channel)
{
    TPropInfoCompiler* compiler = CompilerOf(PageName);
    return compiler ? CompileWithChannel(compiler, PageName, Channel) : true;
}

bool Tfrm61_TreePage::CompileWithChannel(TPropInfoCompiler* Compiler, const QString& PageName, int Channel)
{
    if (Channel < 0 || !Compiler) return false;
    // A compiler compiles its page once; compiled again it starts afresh, and a page whose script is
    // gone keeps no code of the last one.
    Compiler->Clear();
    const TStrings* templates = fMultiLevels->ParseFiltItemStrings(nullptr, kPages, QString());
    if (!templates) return false;
    QString key = PageName;
    if (Channel > 0) {
        const QString number = QString::number(Channel);
        for (const QString& line : templates->ToStringList()) {
            QString name = line;
            const int mark = name.indexOf(u'!');
            if (mark >= 0) name.replace(mark, 1, number);
            if (name == PageName) {
                key = line;
                break;
            }
        }
    }
    const TStrings* section = fMultiLevels->ParseFiltItemStrings(nullptr, key, QString());
    if (!section) return false;
    if (!CompileCommonScript(Compiler)) return false;
    TStringList channelLines;
    const TStrings* lines = KV61::ReplaceChannelInList(section, &channelLines, Channel);
    Compiler->CompileEventList(*lines, true);
    return Compiler->IsCompiled();
}

bool Tfrm61_TreePage::CompileCommonScript(TPropInfoCompiler* Compiler)
{
    int compiled = 0;
    for (const char* part : {"Prepare", "Fire", "Update"}) {
        const TStrings* lines = fCommonLevels->ParseFiltItemStrings(nullptr, kCommon, QString::fromLatin1(part));
        if (!lines) continue;
        Compiler->CompileEventList(*lines, true);
        if (!Compiler->IsCompiled()) break;
        ++compiled;
    }
    return compiled == 3;
}

void Tfrm61_TreePage::ExecuteScripts(std::uint8_t Level)
{
    for (int i = 0; i < pgPageList->PageCount(); ++i)
        ExecuteScript(PageName(i), Level);
}

bool Tfrm61_TreePage::ExecuteScript(const QString& PageName, std::uint8_t Level)
{
    TPropInfoCompiler* compiler = CompilerOf(PageName);
    if (!compiler || compiler->GetCodeLength(Level) == 0 || !compiler->IsCompiled()) return false;
    compiler->Execute(Level);
    return compiler->Error() == etNone;
}

bool Tfrm61_TreePage::ExecuteScriptEx(const QString& PageName, const std::vector<std::uint8_t>& Levels)
{
    TPropInfoCompiler* compiler = CompilerOf(PageName);
    if (!compiler) return false;
    compiler->ExecuteCodes(Levels);
    return compiler->Error() == etNone;
}

bool Tfrm61_TreePage::ExecuteScriptDef(const QString& PageName, bool DoStyles, bool DoPropagate)
{
    EnableStyles = false;
    TPropInfoCompiler* compiler = CompilerOf(PageName);
    // A script that failed to compile holds only the lines before the fault: it runs nothing.
    if (!compiler || !compiler->IsCompiled()) return false;
    const bool matched = compiler->ExecuteCodes({kNormal, kEvent}) == 2;
    if (!matched || !DoStyles) return matched;
    EnableStyles = true;
    compiler->ExecuteCode(kUpdate);
    const bool ok = compiler->Error() == etNone;
    if (ok && DoPropagate) {
        if (TTreeNode* best = BestNode(fCompilers->IndexOf(PageName))) KV61::PropagateImageIndexes(best);
        RepaintTree();
    }
    return ok;
}

void Tfrm61_TreePage::ExecuteScriptsForAllPages()
{
    int count = 0;
    for (int j = 0; j < pgPageList->PageCount(); ++j) {
        if (!ExecuteScriptDef(PageName(j), true, false)) continue;
        if (TTreeNode* best = BestNode(j)) KV61::PropagateImageIndexes(best);
        ++count;
    }
    EnableStyles = count > 0;
    RepaintTree();
}

void Tfrm61_TreePage::RepaintTree()
{
    pgTreeView->TreeWidget()->viewport()->update();
}

// ---------------------------------------------------------------- nodes

TTreeNode* Tfrm61_TreePage::ActiveNode() const
{
    return pgTreeView->Selected();
}

TTreeNode* Tfrm61_TreePage::BestNodeForActivePage() const
{
    return FindMatchingNodeFast(pgPageList->ActivePageIndex());
}

TTreeNode* Tfrm61_TreePage::FindMatchingNodeFast(int PageIndex) const
{
    return KV61::FindBestNodeInTreeView(pgTreeView, PageIndex);
}

TTreeNode* Tfrm61_TreePage::BestNode(int PageIndex) const
{
    if (PageIndex < 0 || PageIndex >= int(fBestNodes.size())) return nullptr;
    return NodeFromHandle(fBestNodes[std::size_t(PageIndex)]);
}

int Tfrm61_TreePage::PBestNode(int PageIndex) const
{
    if (PageIndex < 0 || PageIndex >= int(fPBestNodes.size())) return 0;
    return fPBestNodes[std::size_t(PageIndex)];
}

TTreeNode* Tfrm61_TreePage::FindMatchingNode(int PageIndex, TTreeNode* Node) const
{
    TTreeNode* best = BestNode(PageIndex);
    if (!best || best->Data() == 0 || Node == best) return best;
    TTreeNode* parent = best->Parent();
    if (!Node || !parent || !KV61::IsParentOfNode(Node, best)) return best;
    for (int i = 0; i < parent->Count(); ++i) {
        TTreeNode* child = parent->Item(i);
        const auto* compiler =
            static_cast<TPropInfoCompiler*>(fCompilers->GetObject(TJvPageListTreeView::PageIndexOf(child)));
        if (compiler && compiler->IsCompiled() && compiler->IsEnabled() && compiler->EnabledInt() != 0)
            return child;
    }
    return best;
}

void Tfrm61_TreePage::RunNodeData(const TTreeNode* Node)
{
    const std::intptr_t data = Node ? Node->Data() : 0;
    if (data <= 0 || data > std::numeric_limits<std::uint32_t>::max()) return;
    const TScriptObject object = TScriptObject::FromHandle(std::uint32_t(data));
    if (auto* code = qobject_cast<Tfrm61_NodeCode*>(object.Object())) code->Execute();
}

void Tfrm61_TreePage::ExecuteCodeByNode(TTreeNode* Node)
{
    if (!Node || (Node->Data() == 0 && !Node->HasChildren())) return;
    // A node linked to no page (index -1) or to a page past the list runs nothing.
    const int index = TJvPageListTreeView::PageIndexOf(Node);
    if (index < 0 || index >= int(fBestNodes.size())) return;
    RunNodeData(FindMatchingNode(index, Node));
}

void Tfrm61_TreePage::ExecuteCodeForAllNodes()
{
    TTreeNodes* nodes = pgTreeView->Items();
    for (int i = 0; i < nodes->Count(); ++i)
        ExecuteCodeByNode(nodes->Item(i));
}

Tfrm61_NodeCode* Tfrm61_TreePage::NewNodeCode(const QString& PageName, std::uint8_t Level)
{
    return new Tfrm61_NodeCode(this, PageName, Level);
}

// A node's name lives on its widget item: an index would point at another node once the nodes a model
// hides are deleted.
constexpr int cInitNameRole = Qt::UserRole + 0x49; // "I"

void Tfrm61_TreePage::FillInitNodeNames()
{
    TTreeNodes* nodes = pgTreeView->Items();
    for (int i = 0; i < nodes->Count(); ++i)
        if (QTreeWidgetItem* item = nodes->Item(i)->WidgetItem())
            item->setData(0, cInitNameRole, nodes->Item(i)->Text());
}

TTreeNode* Tfrm61_TreePage::GetNodeByInitName(const QString& Text) const
{
    TTreeNodes* nodes = pgTreeView->Items();
    for (int i = 0; i < nodes->Count(); ++i) {
        const QTreeWidgetItem* item = nodes->Item(i)->WidgetItem();
        if (item && item->data(0, cInitNameRole).toString() == Text) return nodes->Item(i);
    }
    return nullptr;
}

void Tfrm61_TreePage::ReplaceTextOfTreeNodes(const TStrings* Captions)
{
    KV61::ReplaceCaptionsOfTreeNodes(pgTreeView->Items(), Captions,
                                     [this](const QString& Text) { return GetTranslation(Text); });
}

void Tfrm61_TreePage::FullExpand()
{
    TUpdatePageBracket bracket(this);
    pgTreeView->FullExpand();
}

// ---------------------------------------------------------------- pages

void Tfrm61_TreePage::EnableUpdatePage()
{
    if (fUpdatePageCount > 0) --fUpdatePageCount;
}

TJvStandardPage* Tfrm61_TreePage::ActivePage() const
{
    return pgPageList->ActivePage();
}

void Tfrm61_TreePage::UpdateCurrentPage(bool DoLoad, bool DoUpdateFields)
{
    if (DoUpdateFields) UpdateActiveFields();
    if (DisableCharts) return;
    TWinControl* parent = ActiveParent ? ActiveParent : ActivePage();
    if (!parent) return;
    LoadControlsAndDiagrams(parent, ActiveCanvas, DiagEdit::IsDesignModeEnabled(), DoLoad, ActiveName);
}

void Tfrm61_TreePage::LoadControlsAndDiagrams(TWinControl* Parent, TCanvas* Canvas, bool DesignMode, bool DoLoad,
                                              const QString& Name)
{
    if (!Parent) return;
    const QString diagram = Name.isEmpty() ? Parent->Name() : Name;
    DiagEdit::CreateAndLoadDiagActionsEx(diagram, this->Name(), Parent, Canvas, DesignMode, DoLoad);
}

void Tfrm61_TreePage::SaveControlsAndDiagrams()
{
    DiagEdit::SaveDiagActionsDiagrams(ActiveName);
}

void Tfrm61_TreePage::ClearDiagrams(bool Flag)
{
    DiagEdit::ClearDiagActionsDiagram(Flag);
}

bool Tfrm61_TreePage::IsPageMarked() const
{
    TJvStandardPage* page = ActivePage();
    return !page || fActivePages->IndexOf(page->Name()) >= 0;
}

void Tfrm61_TreePage::MarkPageAsActive(bool OnlyIfNotMarked)
{
    TJvStandardPage* page = ActivePage();
    if (!page || (OnlyIfNotMarked && IsPageMarked())) return;
    fActivePages->Add(page->Name());
}

void Tfrm61_TreePage::SaveKeyDownEvent(QObject* /*Sender*/, TKeyCode* Key, TShiftState Shift)
{
    if (Key && *Key == 13 && Shift == TShiftState()) btnSave->Click();
}

TKeyEvent Tfrm61_TreePage::GetKeyDown()
{
    return OnKeyDown();
}

// ---------------------------------------------------------------- handlers

void Tfrm61_TreePage::pgPageListChange(QObject* /*Sender*/)
{
    if (UpdatePageDisabled()) return;
    TUpdatePageBracket bracket(this);
    UpdateCurrentPage(false, true);
}

void Tfrm61_TreePage::pgPageListChanging(QObject* /*Sender*/, int /*PageIndex*/, bool& AllowChange)
{
    if (!btnSave->Enabled()) return;
    switch (TBasicLib::ShowSaveChangeForm(QString(), this)) {
    case jWithOutSave:
        AllowChange = true;
        btnSave->SetEnabled(false);
        break;
    case jWithSave:
        AllowChange = true;
        btnSave->SetEnabled(false);
        SetNeedRead(true);
        SaveChange();
        break;
    default:
        AllowChange = false;
        break;
    }
}

void Tfrm61_TreePage::pgPageListExit(QObject* /*Sender*/) {}

void Tfrm61_TreePage::pgTreeViewClick(QObject* /*Sender*/)
{
    TTreeNode* node = pgTreeView->Selected();
    if (node && node->HasChildren()) node->SetExpanded(!node->Expanded());
}

void Tfrm61_TreePage::pgTreeViewCustomDrawItem(QObject* /*Sender*/, TTreeNode* Node)
{
    ExecuteCodeByNode(Node);
}
