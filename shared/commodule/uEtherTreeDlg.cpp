#include "uEtherTreeDlg.h"

#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Format.h"
#include "Menus.h"

#include <QCursor>
#include <QPointer>
#include <QTreeWidget>

namespace uEtherTreeDlg_impl {

// The current window. A guarded pointer: the frames free their windows, and a freed window must never
// be hidden or shown again.
QPointer<TEtherTreeDlg>& CurrentDlg()
{
    static QPointer<TEtherTreeDlg> current;
    return current;
}

TMenuItem* AddMenuItem(TPopupMenu* Menu, const QString& Name, const QString& Caption,
                       std::function<void()> Action)
{
    auto* item = new TMenuItem(Menu);
    item->SetName(Name);
    item->SetCaption(Caption);
    if (Action)
        item->SetOnClick(TNotifyEvent([Action](QObject*) { Action(); }));
    Menu->Items()->Add(item);
    return item;
}

TPictureContainer CheckPictures()
{
    TPictureContainer pictures;
    for (const char* name : {"13PIX_00", "13PIX_01", "13PIX_02"}) {
        const QString n = QString::fromLatin1(name);
        pictures.push_back({n, QPixmap(QStringLiteral(":/commodule/") + n)});
    }
    return pictures;
}

} // namespace uEtherTreeDlg_impl

TEtherTreeDlg::TEtherTreeDlg(QObject* AOwner) : TForm(AOwner)
{
    using namespace uEtherTreeDlg_impl;
    SetCaption(QStringLiteral("EtherTreeDlg"));
    SetBorderStyle(bsSizeToolWin);
    SetPosition(poDesigned);
    SetClientWidth(635);
    SetClientHeight(299);

    sbStatus = new TStatusBar(this);
    sbStatus->SetName(QStringLiteral("sbStatus"));
    sbStatus->SetParent(this);
    sbStatus->SetAlign(alBottom);
    sbStatus->AddPanel(150);
    sbStatus->AddPanel(50);
    sbStatus->SetVisible(false);

    pnlTree = new TPanel(this);
    pnlTree->SetName(QStringLiteral("pnlTree"));
    pnlTree->SetParent(this);
    pnlTree->SetAlign(alClient);
    pnlTree->SetBevelOuter(bvNone);
    pnlTree->SetShowCaption(false);

    pmTree = new TPopupMenu(this);
    pmTree->SetName(QStringLiteral("pmTree"));
    mnuCollapseAllNodes = AddMenuItem(pmTree, QStringLiteral("mnuCollapseAllNodes"),
                                      QStringLiteral("Collapse All Nodes"), [this] {
                                          if (ctv)
                                              ctv->CollapseAll();
                                      });
    mnuExpandAllNodes = AddMenuItem(pmTree, QStringLiteral("mnuExpandAllNodes"), QStringLiteral("Expand All Nodes"),
                                    [this] {
                                        if (ctv)
                                            ctv->ExpandAll();
                                    });
    mnuFindCategoryInGrid = AddMenuItem(pmTree, QStringLiteral("mnuFindCategoryInGrid"),
                                        QStringLiteral("Find Category"), nullptr);
    mnuFindCategoryInGrid->SetVisible(false);
    mnuShowStatusBar = AddMenuItem(pmTree, QStringLiteral("mnuShowStatusBar"), QStringLiteral("Show StatusBar"),
                                   [this] { ShowStatusBarClick(); });
    mnuShowStatusBar->SetAutoCheck(true);

    PicContr = CheckPictures();

    OnClose = [this](QObject*, TCloseAction&) {
        if (fCloseEvent.Assigned())
            fCloseEvent(this);
    };
}

TEtherTreeDlg::~TEtherTreeDlg()
{
    OnClose = nullptr;
    if (ctv)
        ctv->SetAfterSelectHandler(nullptr);
}

void TEtherTreeDlg::CreateTree(TQueryList* ConfigList, const TEtherLayoutParams* PLayout)
{
    ctv = CreateTreeFast(this, pnlTree);
    ctv->LoadLayoutFromConfigList(ConfigList, PLayout);
    ctv->AssignNodeIcons(PicContr);
    ctv->ExpandAll();
    QTreeWidget* tree = ctv->TreeWidget();
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint&) {
        const QPoint at = QCursor::pos();
        Guarded([&] { pmTree->Popup(at.x(), at.y()); });
    });
}

void TEtherTreeDlg::LoadNodes(const TEtherNodeKeyRangeRecs* RangeRecs)
{
    if (RangeRecs && ctv)
        ctv->LoadNodes(*RangeRecs);
}

void TEtherTreeDlg::AssignChildStateEvent(const TOnChangeChildState& Event)
{
    if (ctv)
        ctv->OnChangeChildState = Event;
}

void TEtherTreeDlg::AssignNodeSelectEvent(const TEtherTree::TNodeSelectEvent& Event)
{
    fSelectEvent = Event;
    EnableNodeSelect(true);
}

void TEtherTreeDlg::EnableNodeSelect(bool Value)
{
    if (!ctv)
        return;
    if (Value)
        ctv->SetAfterSelectHandler([this](TAdvTreeViewNode* Node) { TreeNodeSelect(Node); });
    else
        ctv->SetAfterSelectHandler(nullptr);
}

void TEtherTreeDlg::TreeNodeSelect(TAdvTreeViewNode* Node)
{
    ShowInfNum(Node);
    if (fSelectEvent)
        fSelectEvent(ctv, Node);
}

void TEtherTreeDlg::ShowInfNum(TAdvTreeViewNode* ANode)
{
    if (!sbStatus->Visible() || !ctv)
        return;
    const int infNum = ctv->GetInfNum(ANode);
    sbStatus->Panel(0)->SetText(infNum > 0 ? Format(QStringLiteral("InfNum: %d"), {infNum})
                                           : QStringLiteral("InfNum: N/A"));
}

void TEtherTreeDlg::ShowStatusBarClick()
{
    sbStatus->SetVisible(mnuShowStatusBar->Checked());
    ShowInfNum(nullptr);
}

void TEtherTreeDlg::ShowDlg()
{
    fIsClosed = false;
    Show();
}

void TEtherTreeDlg::HideDlg()
{
    fIsClosed = true;
    Close();
}

const TEtherTree::TStatesDic* TEtherTreeDlg::StatesDic() const
{
    return ctv ? &ctv->StatesDic() : nullptr;
}

// ---- module operations ----

TEtherTree* CreateTreeFast(QObject* AOwner, TWinControl* AParent)
{
    auto* tree = new TEtherTree(AOwner);
    if (AParent) {
        tree->SetParent(AParent);
        tree->SetAlign(alClient);
    }
    return tree;
}

TEtherTreeDlg* CreateEtherTreeDlg(QObject* AOwner, const TEtherLayoutParams* PLayout, TQueryList* ConfigList,
                                  const TNotifyEvent& CloseEvent, const TEtherTreeDlgEvent& UpdateEvent,
                                  const TOnChangeChildState& ChangeChildStateEvent)
{
    auto* dlg = new TEtherTreeDlg(AOwner);
    dlg->CreateTree(ConfigList, PLayout);
    dlg->AssignChildStateEvent(ChangeChildStateEvent);
    dlg->AssignNodeSelectEvent(nullptr);
    dlg->SetOnCloseEvent(CloseEvent);
    UpdateEtherTreeDlg(dlg, PLayout, UpdateEvent);
    return dlg;
}

void UpdateEtherTreeDlg(TEtherTreeDlg* EtherTreeDlg, const TEtherLayoutParams* PLayout,
                        const TEtherTreeDlgEvent& UpdateEvent)
{
    if (!EtherTreeDlg)
        return;
    EtherTreeDlg->LoadNodes(PLayout ? &PLayout->RangeRecs : nullptr);
    if (UpdateEvent)
        UpdateEvent(EtherTreeDlg);
}

TEtherTreeDlg* ShowEtherTreeDlg(QObject* AOwner, const TEtherLayoutParams* PLayout, TQueryList* ConfigList,
                                const TNotifyEvent& CloseEvent, const TEtherTreeDlgEvent& UpdateEvent,
                                const TOnChangeChildState& ChangeChildStateEvent)
{
    QPointer<TEtherTreeDlg>& current = uEtherTreeDlg_impl::CurrentDlg();
    if (!current) {
        current = new TEtherTreeDlg(AOwner);
        current->CreateTree(ConfigList, PLayout);
    }
    current->AssignChildStateEvent(ChangeChildStateEvent);
    current->LoadNodes(PLayout ? &PLayout->RangeRecs : nullptr);
    current->SetOnCloseEvent(CloseEvent);
    if (UpdateEvent)
        UpdateEvent(current);
    current->ShowDlg();
    return current;
}

void SetEtherTreeDlg(TEtherTreeDlg* TreeDlg, bool CheckIfClosed)
{
    QPointer<TEtherTreeDlg>& current = uEtherTreeDlg_impl::CurrentDlg();
    if (TreeDlg && TreeDlg == current && CheckIfClosed)
        return;
    if (current && current->isVisible())
        current->HideDlg();
    current = TreeDlg;
    if (TreeDlg && !(CheckIfClosed && !TreeDlg->IsClosed()))
        TreeDlg->ShowDlg();
}

TEtherTreeDlg* GetEtherTreeDlg()
{
    return uEtherTreeDlg_impl::CurrentDlg();
}

void DisplayEtherTreeDlg()
{
    if (TEtherTreeDlg* dlg = GetEtherTreeDlg())
        dlg->Show();
}

void CloseEtherTreeDlg()
{
    if (TEtherTreeDlg* dlg = GetEtherTreeDlg())
        dlg->Close();
}

bool EtherTreeDlgVisible()
{
    TEtherTreeDlg* dlg = GetEtherTreeDlg();
    return dlg && dlg->isVisible();
}

const TEtherTree::TStatesDic* GetEtherTreeStatesDic()
{
    TEtherTreeDlg* dlg = GetEtherTreeDlg();
    return dlg ? dlg->StatesDic() : nullptr;
}

void FreeEtherTreeDlg()
{
    QPointer<TEtherTreeDlg>& current = uEtherTreeDlg_impl::CurrentDlg();
    delete current.data();
    current = nullptr;
}
