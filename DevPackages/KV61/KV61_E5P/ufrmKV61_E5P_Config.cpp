#include "ufrmKV61_E5P_Config.h"

#include "KV61/KV61Forms/Units/uJVUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "uKV61_E5P_CustomGroup.h"
#include "udmKV61_E5P_Config.h"

#include "Controls.h"
#include "TDataSet.h"
#include "ExceptionGuard.h"
#include "JvPageList.h"
#include "MessageBoxService.h"
#include "QueryList.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "TMBReg.h"
#include "TStrings.h"
#include "TreeView.h"
#include "uKVControlsLib.h"
#include "uMBLetters.h"

#include <QMenu>
#include <QTreeWidget>

TKV61_E5P_frmConfig::TKV61_E5P_frmConfig(QObject* AOwner) : Tfrm61_DBTreePage(AOwner)
{
    SetName(QStringLiteral("frmConfig"));
    SetTag(99);
    PageListProxy = std::make_shared<TJvPageListProxy>(pgPageList, QStringLiteral("Cfg"));
    pgPageList->SetOnChange(TNotifyEvent(this, &TKV61_E5P_frmConfig::pgPageListChange));
    DBLetter->OnReadAllRegs = [this](TMBLetter* Sender) { DBLetterReadAllRegs(Sender); };
    CreateTreeMenu();
}

TKV61_E5P_frmConfig::~TKV61_E5P_frmConfig()
{
    DBLetter->OnReadAllRegs = {};
}

void TKV61_E5P_frmConfig::CreateTreeMenu()
{
    pmTree = new QMenu(this);
    pmTree->setObjectName(QStringLiteral("pmTree"));
    const auto add = [this](const char* Name, const QString& Caption, auto Handler) {
        QAction* action = pmTree->addAction(Caption);
        action->setObjectName(QString::fromLatin1(Name));
        connect(action, &QAction::triggered, this, [this, Handler] { Guarded([&] { Handler(); }); });
        return action;
    };
    mnuGetPageIndex = add("mnuGetPageIndex", QStringLiteral("Get Page Index..."), [this] { GetPageIndex(nullptr); });
    mnuGoToLinkPage = add("mnuGoToLinkPage", QStringLiteral("Go To Link Page"), [this] { GoToLinkPage(nullptr); });
    mnuDeleteRootControl =
        add("mnuDeleteRootControl", QStringLiteral("Delete Root Control"), [this] { DeleteRootControl(nullptr); });
    mnuCopyNodesText = add("mnuCopyNodesText", QStringLiteral("Copy Nodes Text"), [this] { CopyNodesTextToClipboard(); });
    // Kept for the configurator's habits; it has never saved anything.
    mnuSavetoFile = add("mnuSavetoFile", QStringLiteral("Save to File ..."), [] {});
    if (QTreeWidget* tree = pgTreeView->TreeWidget()) {
        tree->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(tree, &QWidget::customContextMenuRequested, this, [this, tree](const QPoint& Pos) {
            pmTree->popup(tree->viewport()->mapToGlobal(Pos));
        });
    }
}

TdmKV61_E5P_Config* TKV61_E5P_frmConfig::NewConfig()
{
    return new TdmKV61_E5P_Config(this);
}

TCreateGroupFrameFunc TKV61_E5P_frmConfig::GroupFrameBuilder() const
{
    return CreateGroupFrame;
}

bool TKV61_E5P_frmConfig::OptionOn(const QString& Key)
{
    return OptionsList->GetValueByKey(Key, QStringLiteral("0")) != u"0";
}

void TKV61_E5P_frmConfig::Init(TKV61Common_Info* Info)
{
    dmConfig = NewConfig();
    dmConfig->Init(Info);
    dmConfig->SetKeyName(Name());
    Tfrm61_DBTreePage::Init(Info);
    SpecialObjDic.clear();
    if (KV61::KV61_Lib)
        KV61::KV61_Lib->InitPropValues(this, Name(), QStringLiteral("Key"), QStringLiteral("SubKey"),
                                       QStringLiteral("Value"), QStringLiteral("Comments"));
    OnCustomValueChange = TNotifyEvent(this, &TKV61_E5P_frmConfig::DoComboChange);
    // The page's password withholds access until it is entered.
    AddPageForPasswordCheck();
}

void TKV61_E5P_frmConfig::CreateRunTimeComponents()
{
    AddTreeViewNodesFast();
    AddTreeViewPages();
}

void TKV61_E5P_frmConfig::ReplaceNodesTextAndSetLinks()
{
    if (!OptionOn(QStringLiteral("ReplaceText")) || !dmConfig) return;
    TDataSet* rows = dmConfig->GetGroupDataSet(1);
    if (!rows) return;
    const QString lang = KV61::TKV61_Lib::LangIdent().isEmpty() ? QStringLiteral("Ru") : KV61::TKV61_Lib::LangIdent();
    const QString prefix = QStringLiteral("jvpg_Cfg_");
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const QString tab = rows->FieldByName(QStringLiteral("TabName"))->AsString();
        // Nodes are known by their first texts, the part of the tab's name after the page-list key.
        TTreeNode* node = GetNodeByInitName(tab.startsWith(prefix) ? tab.mid(prefix.size()) : tab);
        if (!node) continue;
        TField* caption = rows->FindField(lang);
        if (!caption) caption = rows->FindField(QStringLiteral("Ru"));
        if (caption && !caption->AsString().isEmpty()) node->SetText(caption->AsString());
        const QString link = rows->FieldByName(QStringLiteral("LinkName"))->AsString();
        if (link.isEmpty()) continue;
        if (QObject* page = FindComponent(link)) PageListProxy->LinkPage(page, node);
    }
}

void TKV61_E5P_frmConfig::CreateGroupsForAllPages()
{
    if (!OptionOn(QStringLiteral("CreateGroups")) || !dmConfig) return;
    // The frames' captions take the page tree's translations: they are loaded before the frames.
    AddLangTranslations();
    TStringList hiFirst;
    TCreateGroupRec rec;
    rec.EventList = EventList();
    rec.Access = Access();
    rec.HiFirstList = &hiFirst;
    rec.Lang = KV61::TKV61_Lib::LangIdent().isEmpty() ? QStringLiteral("Ru") : KV61::TKV61_Lib::LangIdent();
    dmConfig->SetMultiLevelTree(false);
    const TCreateGroupFrameFunc build = GroupFrameBuilder();
    for (int i = 0; i < pgPageList->PageCount(); ++i) {
        TWinControl* page = pgPageList->Pages(i);
        rec.AFrameParentName.clear();
        build(dmConfig, page, DBLetter, rec, nullptr);
        if (rec.SpecialControl) SpecialObjDic.insert(page, rec.SpecialControl);
    }
    for (int i = 0; i < hiFirst.Count(); ++i)
        AddRegAsHiFirst(hiFirst.Strings(i));
}

std::uint32_t TKV61_E5P_frmConfig::GetSetRegValueFunc(TMBReg* Reg, std::uint32_t Value, bool Reading)
{
    return TKV61_E5P_CustomGroup::GetSetRegValue(Reg && IsRegHiFirst(Reg->Name()), Value, Reading);
}

void TKV61_E5P_frmConfig::AfterReadActiveRegs()
{
    Tfrm61_DBTreePage::AfterReadActiveRegs();
    UpdateBySpecialControl(nullptr);
}

void TKV61_E5P_frmConfig::DBLetterReadAllRegs(TMBLetter* Sender)
{
    Tfrm61_DBTreePage::DBLetterReadAllRegs(Sender);
    EventList()->Execute(pgPageList->ActivePage());
}

void TKV61_E5P_frmConfig::pgPageListChange(QObject* Sender)
{
    Tfrm61_DBTreePage::pgPageListChange(Sender);
    if (TRegsListContainer* c = ContainerOf(pgPageList->ActivePage())) c->SetReadOnly(!Access());
}

void TKV61_E5P_frmConfig::DoComboChange(QObject* Sender)
{
    SaveControlsAndDiagrams();
    UpdateActiveFields();
    UpdateBySpecialControl(Sender);
}

void TKV61_E5P_frmConfig::UpdateBySpecialControl(QObject* Sender)
{
    const QPointer<TControl> special = SpecialObjDic.value(pgPageList->ActivePage());
    if (!special || (Sender && Sender != special.data())) return;
    auto* combo = qobject_cast<TKVComboBox*>(special.data());
    if (!combo) return;
    const QList<QPointer<TControl>> governed = KV61E5P::GovernedControls(combo);
    if (governed.isEmpty()) return;
    const bool on = combo->ItemIndex() != 1;
    for (const QPointer<TControl>& c : governed) {
        if (!c) continue;
        if (auto* box = qobject_cast<TGroupBox*>(c.data())) {
            if (box != combo->parent()) box->SetVisible(on);
        } else if (qobject_cast<IMBWrite*>(c.data())) {
            c->SetEnabled(on);
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// The tree pop-up

TTreeNode* TKV61_E5P_frmConfig::MenuNode(TTreeNode* Node) const
{
    TTreeNode* node = Node ? Node : pgTreeView->Selected();
    return node && TJvPageListTreeView::IsPageIndexNode(node) ? node : nullptr;
}

void TKV61_E5P_frmConfig::GetPageIndex(TTreeNode* Node)
{
    TTreeNode* node = MenuNode(Node);
    if (!node) return;
    const int index = TJvPageListTreeView::PageIndexOf(node);
    TJvStandardPage* page = index >= 0 && index < pgPageList->PageCount() ? pgPageList->Pages(index) : nullptr;
    const QString pageName = page ? page->Name() : QStringLiteral("<Uknown Page>");
    QString controlName = QStringLiteral("<Uknown Control>");
    if (page && page->ControlCount() == 1)
        if (auto* control = qobject_cast<TControl*>(page->Controls(0))) controlName = control->Name();
    MessageBox(QStringLiteral("%1: %2, %3, %4").arg(node->Text()).arg(index).arg(pageName, controlName),
               QString(), MB_OK);
}

void TKV61_E5P_frmConfig::GoToLinkPage(TTreeNode* Node)
{
    TTreeNode* node = MenuNode(Node);
    if (!node) return;
    const int index = TJvPageListTreeView::PageIndexOf(node);
    if (index < 0 || index >= pgPageList->PageCount()) {
        MessageBox(QStringLiteral("Page not found: ") + QString::number(index), QString(), MB_OK);
        return;
    }
    pgPageList->SetActivePage(pgPageList->Pages(index));
}

void TKV61_E5P_frmConfig::DeleteRootControl(TTreeNode* Node)
{
    TTreeNode* node = MenuNode(Node);
    if (!node) return;
    const int index = TJvPageListTreeView::PageIndexOf(node);
    if (index < 0 || index >= pgPageList->PageCount()) {
        MessageBox(QStringLiteral("Page not found: ") + QString::number(index), QString(), MB_OK);
        return;
    }
    TJvStandardPage* page = pgPageList->Pages(index);
    if (page->ControlCount() != 1) {
        MessageBox(QStringLiteral("Error: Page.ControlCount = ") + QString::number(page->ControlCount()), QString(),
                   MB_OK);
        return;
    }
    // The page's container and its special control refer to the frame's controls: both are forgotten
    // before the frame goes.
    const int at = Containers()->IndexOf(page->Name());
    if (at >= 0) Containers()->Delete(at);
    SpecialObjDic.remove(page);
    delete page->Controls(0);
}

void TKV61_E5P_frmConfig::CopyNodesTextToClipboard()
{
    KV61::CopyNodesText(pgTreeView);
}
