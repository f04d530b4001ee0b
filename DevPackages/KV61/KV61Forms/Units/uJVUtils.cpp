#include "KV61/KV61Forms/Units/uJVUtils.h"

#include "Classes.h"
#include "Exception.h"
#include "JvPageList.h"
#include "TDataSet.h"
#include "TField.h"
#include "TVclUtils.h"
#include "TreeView.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

TJvPageListProxy::TJvPageListProxy(QObject* PageList, const QString& Key) : FPageList(PageList), FKey(Key) {}

TJvPageList* TJvPageListProxy::List() const
{
    return qobject_cast<TJvPageList*>(FPageList.data());
}

QObject* TJvPageListProxy::AddPage(const QString& AName, TTreeNode* Node)
{
    return PlacePage(QStringLiteral("jvpg_%1_%2").arg(FKey, AName), Node, false);
}

QObject* TJvPageListProxy::AddNewPage(const QString& AName, TTreeNode* Node, bool Decorate)
{
    return PlacePage(Decorate ? QStringLiteral("jvpg_%1_%2").arg(FKey, AName) : AName, Node, true);
}

QObject* TJvPageListProxy::PlacePage(const QString& Name, TTreeNode* Node, bool Reuse)
{
    TJvPageList* list = List();
    if (!list) return nullptr;
    const int found = Reuse ? IndexOfPage(list, Name) : -1;
    TJvStandardPage* page = found >= 0 ? list->Pages(found) : nullptr;
    if (!page) {
        // Owned as the list's other components are; without an owner the list (its parent) frees it.
        page = new TJvStandardPage(list->Owner());
        page->SetCaption(Name);
        page->SetPageList(list);
    }
    page->SetName(Name);
    if (KV61::IsPageTreeNode(Node)) LinkPage(page, Node);
    return page;
}

void TJvPageListProxy::LinkPage(QObject* Page, TTreeNode* Node)
{
    KV61::SetPageIndexForAllParents(Node, PageIndex(Page));
}

int TJvPageListProxy::PageIndex(QObject* Page)
{
    auto* page = qobject_cast<TJvStandardPage*>(Page);
    if (!page) throw Exception::InvalidCast();
    return page->PageIndex();
}

int TJvPageListProxy::PageIndexByNode(TTreeNode* Node)
{
    if (!KV61::IsPageTreeNode(Node)) throw Exception::InvalidCast();
    return TJvPageListTreeView::PageIndexOf(Node);
}

int TJvPageListProxy::PageCount()
{
    TJvPageList* list = List();
    return list ? list->PageCount() : 0;
}

QObject* TJvPageListProxy::GetPage(int Index)
{
    TJvPageList* list = List();
    return list ? list->Pages(Index) : nullptr;
}

int TJvPageListProxy::IndexOfPage(const TJvPageList* PageList, const QString& Name)
{
    for (int i = 0; PageList && i < PageList->PageCount(); ++i)
        if (PageList->Pages(i)->Caption().compare(Name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

namespace KV61 {

namespace {

// The page whose component name is Name, without regard to case.
TJvStandardPage* JvPageNamed(const TJvPageList* PageList, const QString& Name)
{
    for (int i = 0; !Name.isEmpty() && i < PageList->PageCount(); ++i)
        if (PageList->Pages(i)->Name().compare(Name, Qt::CaseInsensitive) == 0) return PageList->Pages(i);
    return nullptr;
}

} // namespace

bool IsPageTreeNode(const TTreeNode* Node)
{
    return Node && qobject_cast<TJvPageListTreeView*>(Node->TreeView());
}

TTreeNode* GetLastChildNode(TTreeNode* Node)
{
    while (Node && Node->GetFirstChild()) Node = Node->GetFirstChild();
    return Node;
}

QString GetNodesText(TTreeView* TreeView)
{
    return TreeView ? TVclUtils::SaveTreeAsString(TreeView) : QString();
}

void SetNodesText(TTreeView* TreeView, const QString& Text)
{
    if (TreeView) TVclUtils::LoadTreeFromString(TreeView, Text);
}

void CopyNodesText(TTreeView* TreeView)
{
    // The clipboard exists only in a graphical application.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    QGuiApplication::clipboard()->setText(GetNodesText(TreeView));
}

void SetPageIndexForAllParents(TTreeNode* Node, int Index)
{
    for (TTreeNode* n = Node; n; n = n->Parent()) {
        TJvPageListTreeView::SetPageIndexOf(n, Index);
        if (!n->Parent() || n->Parent()->GetFirstChild() != n) break; // a branch shows its first leaf's page
    }
}

void AddPageListItems(TDataSet* DataSet, IPageListProxy* Proxy, const QString& DecoratedField,
                      const QString& PlainField)
{
    if (!DataSet || !Proxy) return;
    DataSet->Open();
    const bool decorate = !DecoratedField.isEmpty();
    const QString fieldName = decorate ? DecoratedField : PlainField;
    if (fieldName.isEmpty()) throw Exception(QStringLiteral("AddPageListItems: Field name is empty"));
    TField* field = DataSet->FindField(fieldName);
    if (!field) throw Exception(QStringLiteral("AddPageListItems: Field is not found for: ") + fieldName);
    for (DataSet->First(); !DataSet->Eof(); DataSet->Next()) {
        const QString text = field->AsString();
        if (!text.isEmpty()) Proxy->AddNewPage(text, nullptr, decorate);
    }
}

void ReplaceCaptionsAndSetLinks(TDataSet* DataSet, TJvPageList* PageList, const TFindNodeFunc& FindNode,
                                const QString& PageField, const QString& NodeField, const QString& CaptionField)
{
    if (!DataSet || !PageList || !FindNode) return;
    DataSet->Open();
    TField* pageField = DataSet->FindField(PageField);
    TField* nodeField = DataSet->FindField(NodeField);
    if (!pageField || !nodeField) return;
    TField* captionField = CaptionField.isEmpty() ? nullptr : DataSet->FindField(CaptionField);
    for (DataSet->First(); !DataSet->Eof(); DataSet->Next()) {
        const QString nodeText = nodeField->AsString();
        TTreeNode* node = nodeText.isEmpty() ? nullptr : FindNode(nodeText);
        if (!IsPageTreeNode(node)) continue;
        TJvStandardPage* page = JvPageNamed(PageList, pageField->AsString());
        if (page && node->Count() == 0) SetPageIndexForAllParents(node, page->PageIndex());
        const QString caption = captionField ? captionField->AsString() : QString();
        if (!caption.isEmpty()) node->SetText(caption);
    }
}

} // namespace KV61
