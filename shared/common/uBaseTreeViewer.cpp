/*
 * Builds a form whose first page holds a tree and whose second page holds the same data as plain
 * text, fills both from one source and can write the tree back to it. Build creates every control
 * once, then AcceptParams picks the loader for the source and hands over to FinishFilling, which
 * sets the expansion, selection, counts and caption. The search methods share FindNodeByText, and
 * a selection change in the plain tree feeds the status bar. EditObjAsTree runs the whole cycle:
 * create and fill, show modally, then OutputResult on OK. Loading must come before showing or
 * saving, since OutputResult reads only the tree.
 */
#include "uBaseTreeViewer.h"

#include "CheckTreeView.h"
#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Format.h"
#include "Menus.h"
#include "QueryList.h"
#include "QuotedStrings.h"
#include "RichEdit.h"
#include "StdCtrls.h"
#include "TDialogUtils.h"
#include "TParseUtils.h"
#include "TStrings.h"
#include "TVclUtils.h"
#include "TreeView.h"
#include "uBaseConst.h"
#include "uDialogControls.h"
#include "uNotifyHint.h"

#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QGuiApplication>
#include <QIODevice>
#include <QPointer>
#include <QTreeWidget>
#include <memory>

namespace uBaseTreeViewer_impl {

// Holds the viewer that EditObjAsTree showed last. QPointer turns null by itself when that form is
// destroyed, so BaseTreeViewer never hands out a dangling pointer.
QPointer<TBaseTreeViewer> gViewer;

// The item owns a copy of Action, so whatever the closure captures must outlive the item. Build
// passes closures over the form, which is also the menu's owner.
TMenuItem* AddMenuItem(TPopupMenu* Menu, const QString& Caption, std::function<void()> Action)
{
    // A menu without an owner frees its items itself.
    auto* item = new TMenuItem(Menu->Owner() ? Menu->Owner() : Menu);
    item->SetCaption(Caption);
    item->SetOnClick(TNotifyEvent([Action](QObject*) { Action(); }));
    Menu->Items()->Add(item);
    return item;
}

// The text of a stream from its position, without a byte-order mark; the position goes back so a
// second reader sees the same text.
QString PeekUtf8(QIODevice* Stream)
{
    // Remembered because readAll moves to the end. Reading starts at the current position, not at
    // 0, so a stream already at its end gives an empty text.
    const qint64 start = Stream->pos();
    QByteArray bytes = Stream->readAll();
    Stream->seek(start);
    // The mark is three bytes long and is looked for only where reading began. OutputResult writes
    // the same mark, so a saved tree loads again without it.
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    return QString::fromUtf8(bytes);
}

// Replaces the whole content of the device, wherever its position stood. It must be open for
// writing.
void RewriteStream(QIODevice* Stream, const QByteArray& Bytes)
{
    // Old content is cut first, because a write only overwrites: 10 new bytes over 25 old ones
    // would leave 15 stale bytes behind.
    if (auto* buffer = qobject_cast<QBuffer*>(Stream)) {
        buffer->buffer().clear();
    } else if (auto* file = qobject_cast<QFile*>(Stream)) {
        file->resize(0);
    }
    // After the cut the old position may lie beyond the end, so it has to go back to 0 before the
    // write.
    Stream->seek(0);
    Stream->write(Bytes);
}

} // namespace uBaseTreeViewer_impl

// The public form of the viewer uses the plain tree, with the change and double-click handlers
// connected.
TBaseTreeViewer::TBaseTreeViewer(QObject* AOwner) : TForm(AOwner)
{
    Build(false);
}

// For derived viewers. With CheckTree true, Build connects neither the change nor the double-click
// handler, so the derived class has to supply its own.
TBaseTreeViewer::TBaseTreeViewer(QObject* AOwner, bool CheckTree) : TForm(AOwner)
{
    Build(CheckTree);
}

// Runs once, from the constructor. The control pointers in the class have no initial values, so
// each must be set here before another method touches it.
void TBaseTreeViewer::Build(bool CheckTree)
{
    using namespace uBaseTreeViewer_impl;
    SetCaption(QStringLiteral("Base Tree Viewer"));
    SetPosition(poScreenCenter);
    SetClientWidth(800);
    SetClientHeight(660);
    using uBaseTextViewer::AddRowButton;
    pnlButtons = uBaseTextViewer::AddButtonRow(this);
    btnOK = AddRowButton(this, pnlButtons, QStringLiteral("btnOK"), QStringLiteral("OK"), 72);
    uDialogControls::MakeOkButton(btnOK);
    btnCancel = AddRowButton(this, pnlButtons, QStringLiteral("btnCancel"), QStringLiteral("Cancel"), 288);
    uDialogControls::MakeCancelButton(btnCancel);
    btnLoad = AddRowButton(this, pnlButtons, QStringLiteral("btnLoad"), QStringLiteral("Load..."), 536);
    btnSave = AddRowButton(this, pnlButtons, QStringLiteral("btnSave"), QStringLiteral("Save..."), 653);

    sbStatus = new TStatusBar(this);
    sbStatus->SetName(QStringLiteral("sbStatus"));
    sbStatus->SetParent(this);
    sbStatus->SetAlign(alBottom);
    // The panels are addressed by position elsewhere: 0 shows the node count, 1 the line count, 2
    // the node index and 3 the node path. Changing their order means changing ShowCounts,
    // tvTreeChange and ShowNodePath too.
    for (int width : {100, 100, CheckTree ? 120 : 100, 50}) sbStatus->AddPanel(width);

    pgcPages = new TPageControl(this);
    pgcPages->SetName(QStringLiteral("pgcPages"));
    pgcPages->SetParent(this);
    pgcPages->SetAlign(alClient);
    tsTree = new TTabSheet(this);
    tsTree->SetName(QStringLiteral("tsTree"));
    tsTree->SetPageControl(pgcPages);
    tsTree->SetCaption(QStringLiteral("Tree"));
    tsList = new TTabSheet(this);
    tsList->SetName(QStringLiteral("tsList"));
    tsList->SetPageControl(pgcPages);
    tsList->SetCaption(QStringLiteral("List"));

    // The check tree is kept in the same tvTree pointer, so loading, searching and saving work on
    // either kind through the TTreeView interface.
    tvTree = CheckTree ? new TJvCheckTreeView(this) : new TTreeView(this);
    tvTree->SetName(QStringLiteral("tvTree"));
    tvTree->SetParent(tsTree);
    tvTree->SetAlign(alClient);
    tvTree->SetColor(clCream);
    tvTree->SetParentFont(false);
    tvTree->Font()->SetName(QStringLiteral("Monospace"));
    tvTree->Font()->SetHeight(-16);
    tvTree->Font()->SetCharset(204);
    // Keeps the selected node marked while another control has the focus.
    tvTree->SetHideSelection(false);
    tvTree->SetIndent(19);
    rtfList = new TRichEdit(this);
    rtfList->SetName(QStringLiteral("rtfList"));
    rtfList->SetParent(tsList);
    rtfList->SetAlign(alClient);
    rtfList->SetColor(14803425);
    rtfList->SetParentFont(false);
    rtfList->Font()->SetName(QStringLiteral("Monospace"));
    rtfList->Font()->SetHeight(-16);
    rtfList->SetScrollBars(ssBoth);
    rtfList->SetWordWrap(false);
    pgcPages->SetActivePage(tsTree);

    pmTree = new TPopupMenu(this);
    pmTree->SetName(QStringLiteral("pmTree"));
    AddMenuItem(pmTree, QStringLiteral("Collapse All"), [this] { tvTree->FullCollapse(); });
    AddMenuItem(pmTree, QStringLiteral("Expand All"), [this] { tvTree->FullExpand(); });
    AddMenuItem(pmTree, QStringLiteral("Find Parent..."), [this] { FindParent(); });
    AddMenuItem(pmTree, QStringLiteral("Find Child..."), [this] { FindChild(); });
    AddMenuItem(pmTree, QStringLiteral("Copy Text"), [this] { CopyText(); });
    tvTree->TreeWidget()->setContextMenuPolicy(Qt::DefaultContextMenu);
    // Qt delivers context-menu events of a scroll area to its viewport, so the filter sits there
    // and not on the tree widget. It is installed after tvTree and pmTree exist, because
    // eventFilter uses both.
    tvTree->TreeWidget()->viewport()->installEventFilter(this);

    // These handlers belong to the plain tree only; a check tree gets none of them here.
    if (!CheckTree) {
        // The native callback receives the form as self and the event's arguments as a list, with
        // the node second. A shorter list is passed on as a null node, which tvTreeChange ignores.
        tvTree->SetOnChange(TTVChangedEvent(TMethod{
            TMethodCode::Native([](QObject* self, const QVariantList& args) {
                if (auto* viewer = qobject_cast<TBaseTreeViewer*>(self))
                    viewer->tvTreeChange(viewer->tvTree, args.size() > 1 ? args[1].value<TTreeNode*>() : nullptr);
                return QVariant();
            }),
            this}));
        // Both members are looked up at the moment of the click, so they can be assigned after
        // construction. When both are set, only DoubleClickEvent is called.
        connect(tvTree->TreeWidget(), &QTreeWidget::itemDoubleClicked, this, GuardedSlot([this] {
                    if (DoubleClickEvent.Assigned())
                        DoubleClickEvent(tvTree);
                    else if (DoubleClickProc)
                        DoubleClickProc(tvTree);
                }));
    }
}

// Opens pmTree at the global mouse position and returns true, which stops the event from reaching
// the tree. Everything else goes on to the base class.
bool TBaseTreeViewer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tvTree->TreeWidget()->viewport() && event->type() == QEvent::ContextMenu) {
        const QPoint at = static_cast<QContextMenuEvent*>(event)->globalPos();
        pmTree->Popup(at.x(), at.y());
        return true;
    }
    return TForm::eventFilter(watched, event);
}

// The source decides what is loaded, and AText counts only when Obj is empty. Each branch fills
// the tree, and all of them end in FinishFilling.
void TBaseTreeViewer::AcceptParams(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                                   const TViewerUpdateProc& UpdateProc, bool AReadOnly, std::uint8_t Option)
{
    // Read-only mode hides the whole button row, OK and Cancel included.
    pnlButtons->SetVisible(!AReadOnly);
    rtfList->Clear();
    if (Obj.IsEmpty()) {
        rtfList->Lines()->SetText(AText);
        TVclUtils::LoadTreeFromString(tvTree, AText);
    } else if (auto* qlist = dynamic_cast<TQueryList*>(Obj.Obj)) {
        TVclUtils::LoadNodesFromQueryList(tvTree->Items(), qlist);
    } else if (auto* list = dynamic_cast<TStrings*>(Obj.Obj)) {
        rtfList->Lines()->Assign(*list);
        TVclUtils::LoadTreeFromList(tvTree, list);
    } else if (Obj.Stream) {
        // Both pages show the stream's text from where it stands.
        const QString text = uBaseTreeViewer_impl::PeekUtf8(Obj.Stream);
        TVclUtils::LoadTreeFromString(tvTree, text);
        rtfList->Lines()->SetText(text);
    }
    FinishFilling(ACaption, UpdateProc, AReadOnly, Option);
}

// The steps common to all sources. The nodes must already be loaded, because expansion, selection
// and counts work on what the tree holds now.
void TBaseTreeViewer::FinishFilling(const QString& ACaption, const TViewerUpdateProc& UpdateProc, bool AReadOnly,
                                    std::uint8_t Option)
{
    tvTree->SetReadOnly(AReadOnly);
    if (Option & cFullExpand)
        tvTree->FullExpand();
    else
        tvTree->FullCollapse();
    // An empty tree has no first node and is left without a selection.
    if (TTreeNode* first = tvTree->Items()->GetFirstNode()) tvTree->SetSelected(first);
    ShowCounts();
    // An empty caption keeps the one that is already set.
    if (!ACaption.isEmpty()) SetCaption(ACaption);
    pgcPages->SetActivePage(tsTree);
    // Called last, so the callback sees the finished form and can override the caption, page,
    // selection or status texts set above.
    if (UpdateProc) UpdateProc(this);
}

// Takes a snapshot of both counts. Nodes or lines added later show up only after another call.
void TBaseTreeViewer::ShowCounts()
{
    sbStatus->Panel(0)->SetText(QStringLiteral("Nodes: %1").arg(tvTree->Items()->Count()));
    sbStatus->Panel(1)->SetText(QStringLiteral("Lines: %1").arg(rtfList->Lines()->Count()));
}

// Saves from the tree alone; text typed on the List page plays no part. An empty Obj matches no
// branch and nothing is written.
void TBaseTreeViewer::OutputResult(TTextViewerSource Obj)
{
    // Query lists are for display only and stay as they were.
    if (dynamic_cast<TQueryList*>(Obj.Obj)) return;
    if (auto* list = dynamic_cast<TStrings*>(Obj.Obj)) {
        TVclUtils::SaveTreeToList(tvTree, list);
    } else if (Obj.Stream) {
        uBaseTreeViewer_impl::RewriteStream(Obj.Stream,
                                            QByteArray("\xEF\xBB\xBF") + TVclUtils::SaveTreeAsString(tvTree).toUtf8());
    }
}

// Sets only these two buttons. Hiding the row as a whole is up to AcceptParams.
void TBaseTreeViewer::ShowButtons(std::uint8_t Option)
{
    btnLoad->SetVisible(Option & cEnableLoad);
    btnSave->SetVisible(Option & cEnableSave);
}

QString TBaseTreeViewer::GetNodeText(int* PLevel) const
{
    TTreeNode* node = tvTree->Selected();
    // A root has level 0, so -1 cannot be mistaken for a real level.
    if (PLevel) *PLevel = node ? node->Level() : -1;
    return node ? node->Text() : QString();
}

// Walks all nodes, children included, and stops at the first match, so later duplicates are never
// reached. The comparison is case-sensitive. With ALevel 1, a root of the same text is skipped and
// the search goes on. A null result leaves selection and expansion alone.
TTreeNode* TBaseTreeViewer::FindNodeByText(int ALevel, const QString& AText, bool DoSelect, bool DoExpand)
{
    for (TTreeNode* node = tvTree->Items()->GetFirstNode(); node; node = node->GetNext()) {
        if (node->Text() != AText || (ALevel >= 0 && node->Level() != ALevel)) continue;
        if (DoSelect) tvTree->SetSelected(node);
        // False opens just this node, not the branches below it.
        if (DoExpand) node->Expand(false);
        return node;
    }
    return nullptr;
}

void TBaseTreeViewer::SelectNodeByText(int ALevel, const QString& AText)
{
    if (FindNodeByText(ALevel, AText, true, true)) return;
    TDialogUtils::ShowInfoDialog(FindNodeCaption(),
                                 Format(QStringLiteral("Failed to find node with level %d and text %s"),
                                        {ALevel, QuotedStr(AText)}));
}

// Refuses null and nodes of another tree. The node is asked for its tree, so a pointer to a freed
// node must not be passed.
bool TBaseTreeViewer::SelectNode(TTreeNode* ANode)
{
    if (!ANode || ANode->TreeView() != tvTree) return false;
    tvTree->SetSelected(ANode);
    return true;
}

// FindParent calls this with level 0 and FindChild with level 1. Cancelling the query changes
// nothing.
void TBaseTreeViewer::FindNode(int ALevel)
{
    QString text;
    if (TDialogUtils::ShowStrQueryDialog(QStringLiteral("Find Node"), QStringLiteral("Node Text"), text))
        SelectNodeByText(ALevel, text);
}

// A null node clears the panel, because GetNodePath then returns an empty string.
void TBaseTreeViewer::ShowNodePath(TTreeNode* Node)
{
    sbStatus->Panel(3)->SetText(GetNodePath(Node));
}

void TBaseTreeViewer::CopyText()
{
    TTreeNode* node = tvTree->Selected();
    if (!node) return;
    QGuiApplication::clipboard()->setText(node->Text());
    // The size counts UTF-16 units, so a character outside the basic plane counts as two.
    ShowAppHint(this, QStringLiteral("Copied chars: %1").arg(node->Text().size()), 1000);
}

// Without a node the index and path panels keep their last texts.
void TBaseTreeViewer::tvTreeChange(QObject*, TTreeNode* Node)
{
    if (!Node) return;
    sbStatus->Panel(2)->SetText(QStringLiteral("Index: %1").arg(Node->AbsoluteIndex()));
    ShowNodePath(Node);
}

// Climbs from the node to the root and puts each ancestor in front. A node "Key = 5" under "Group"
// under "Root" gives "Root/Group/Key". Only the node's own text is cut at "="; ancestors keep
// theirs whole.
QString GetNodePath(TTreeNode* Node)
{
    if (!Node) return {};
    QString path = TParseUtils::GetFirstToken(Node->Text(), u'=').trimmed();
    for (TTreeNode* p = Node->Parent(); p; p = p->Parent()) path = p->Text() + QLatin1Char('/') + path;
    return path;
}

namespace uBaseTreeViewer {

// The viewer has no owner, so nothing else frees it. ShowButtons runs after AcceptParams and thus
// after UpdateProc, so the Option bits win over any visibility the callback gave to Load and Save.
TBaseTreeViewer* CreateTreeViewer(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                                  const TViewerUpdateProc& UpdateProc, std::uint8_t Option)
{
    auto* viewer = new TBaseTreeViewer(nullptr);
    viewer->AcceptParams(Obj, AText, ACaption, UpdateProc, Option & cReadOnly, Option);
    viewer->ShowButtons(Option);
    return viewer;
}

bool EditObjAsTree(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                   const TViewerUpdateProc& UpdateProc, bool AReadOnly, std::uint8_t Option)
{
    // AReadOnly overrides the read-only bit in both directions, because CreateTreeViewer looks at
    // the bit alone.
    Option = AReadOnly ? (Option | cReadOnly) : (Option & ~cReadOnly);
    // The smart pointer frees the form on return and also when showing or saving throws.
    std::unique_ptr<TBaseTreeViewer> viewer(CreateTreeViewer(Obj, AText, ACaption, UpdateProc, Option));
    uBaseTreeViewer_impl::gViewer = viewer.get();
    const bool ok = viewer->ShowModal() == mrOk;
    // Must run while the viewer is alive, since the result is read from its tree. With only AText
    // given there is nowhere to write to, but the function still returns true on OK.
    if (ok && !AReadOnly && !Obj.IsEmpty()) viewer->OutputResult(Obj);
    return ok;
}

// Forces read-only whatever Option says, so the source is never rewritten.
bool ViewObjAsTree(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                   const TViewerUpdateProc& UpdateProc, std::uint8_t Option)
{
    return EditObjAsTree(Obj, AText, ACaption, UpdateProc, true, Option);
}

// Gives code that runs during the modal loop access to the form. Viewers made directly with
// CreateTreeViewer are not registered here; without a registered one the result is null.
TBaseTreeViewer* BaseTreeViewer()
{
    return uBaseTreeViewer_impl::gViewer;
}

} // namespace uBaseTreeViewer
