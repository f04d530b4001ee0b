// Pages of a page list made, named and linked to the nodes of its page tree through the proxy, the
// tree's text form, and pages and node captions taken from datasets.
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uJVUtils.h"

#include "Exception.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "JvPageList.h"
#include "TFDMemTable.h"
#include "TField.h"
#include "TreeView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <functional>

using namespace KV61;

namespace {

// A page list and its tree on one window: "МТЗ" ("МТЗ 1", "МТЗ 2"), "ТО".
class KV61PageListProxy : public ::testing::Test
{
protected:
    // The order of the nodes matters to the link tests: "МТЗ 1" is the first child of "МТЗ" and
    // passes its page up, while "МТЗ 2" is not and does not.
    KV61PageListProxy()
    {
        list->SetParent(&form);
        tree->SetParent(&form);
        tree->SetPageList(list);
        mtz = tree->Items()->AddChild(nullptr, "МТЗ");
        mtz1 = tree->Items()->AddChild(mtz, "МТЗ 1");
        mtz2 = tree->Items()->AddChild(mtz, "МТЗ 2");
        to = tree->Items()->AddChild(nullptr, "ТО");
    }

    // Page indexes in the order "МТЗ", "МТЗ 1", "МТЗ 2", "ТО", with a dash for a node that has no
    // page yet. "1 1 - -" means that only the first branch and its first leaf are linked, both to
    // page 1.
    QString NodeIndexes() const
    {
        QStringList indexes;
        for (TTreeNode* n : {mtz, mtz1, mtz2, to})
            indexes << (TJvPageListTreeView::IsPageIndexNode(n) ? QString::number(TJvPageListTreeView::PageIndexOf(n))
                                                                 : QStringLiteral("-"));
        return indexes.join(u' ');
    }

    // Declared first because the list and the tree take it as their owner; the fixture deletes
    // neither of them itself.
    TForm form{nullptr};
    TJvPageList* list = new TJvPageList(&form);
    TJvPageListTreeView* tree = new TJvPageListTreeView(&form);
    // The key becomes the middle part of page names: "MTZ" gives "jvpg_SET_MTZ".
    TJvPageListProxy proxy{list, "SET"};
    TTreeNode *mtz, *mtz1, *mtz2, *to;
};

// An open in-memory table of text fields with the given rows.
void FillTable(TFDMemTable& Table, const QStringList& Fields, const QList<QStringList>& Rows)
{
    // The field definitions have to be complete before CreateDataSet builds the table from them.
    for (const QString& f : Fields) Table.FieldDefs().Add(f, ftWideString, 40);
    Table.CreateDataSet();
    for (const QStringList& row : Rows) {
        Table.Append();
        // A row shorter than the field list gives empty text for the rest, since value() returns a
        // default beyond the end.
        for (int i = 0; i < Fields.size(); ++i) Table.FieldByName(Fields[i])->SetAsString(row.value(i));
        Table.Post();
    }
}

// Compares the whole message, so a changed wording fails the test as well as a missing error.
void ExpectError(const std::function<void()>& Action, const QString& Message)
{
    try {
        Action();
        ADD_FAILURE() << "no error, expected " << Message.toStdString();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), Message);
    }
}

} // namespace

TEST_F(KV61PageListProxy, PagesAreNamedAfterTheKeyAndReusedByCaption)
{
    // The last argument asks for the key prefix; with false, as further down, the name is used
    // exactly as given.
    QObject* page = proxy.AddNewPage("MTZ", nullptr, true);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(proxy.AddNewPage("MTZ", nullptr, true), page);
    EXPECT_EQ(proxy.PageCount(), 1);
    auto* jv = qobject_cast<TJvStandardPage*>(page);
    ASSERT_NE(jv, nullptr);
    EXPECT_EQ(jv->Name(), "jvpg_SET_MTZ");
    EXPECT_EQ(jv->Caption(), "jvpg_SET_MTZ");
    // The page belongs to the owner of the list, not to the list itself.
    EXPECT_EQ(AsComponent(jv)->Owner(), &form);
    // Found by its caption without regard to case, the page takes the name asked for.
    EXPECT_EQ(proxy.AddNewPage("JVPG_set_mtz", nullptr, false), page);
    EXPECT_EQ(proxy.PageCount(), 1);
    EXPECT_EQ(jv->Name(), "JVPG_set_mtz");
    // The caption does not follow the new name, so later searches still go by the first one.
    EXPECT_EQ(jv->Caption(), "jvpg_SET_MTZ");
    EXPECT_EQ(proxy.GetPage(0), page);

    EXPECT_NE(proxy.AddPage("TO", nullptr), nullptr);
    EXPECT_EQ(proxy.PageCount(), 2);
    // The search wants the full prefixed name and ignores case; the bare "TO" is not found, and a
    // null list gives -1 rather than an error.
    EXPECT_EQ(TJvPageListProxy::IndexOfPage(list, "jvpg_set_to"), 1);
    EXPECT_EQ(TJvPageListProxy::IndexOfPage(list, "TO"), -1);
    EXPECT_EQ(TJvPageListProxy::IndexOfPage(nullptr, "TO"), -1);

    // A page list without an owner lets AddPage show that it never looks for an existing page.
    TJvPageList loose(nullptr);
    TJvPageListProxy looseProxy(&loose, "K");
    // Both calls ask for "jvpg_K_A". Component names must be unique within an owner, so only pages
    // without one can share a name, and a count of 2 proves that a second page was made.
    looseProxy.AddNewPage("A", nullptr, true);
    looseProxy.AddPage("A", nullptr);
    EXPECT_EQ(loose.PageCount(), 2);

    TPanel panel(nullptr); // no page list behind it: nothing
    TJvPageListProxy none(&panel, "SET");
    EXPECT_EQ(none.AddPage("A", nullptr), nullptr);
    EXPECT_EQ(none.AddNewPage("A", nullptr, true), nullptr);
    EXPECT_EQ(none.PageCount(), 0);
    EXPECT_EQ(none.GetPage(0), nullptr);
}

TEST_F(KV61PageListProxy, AFirstChildTakesItsParentsAlongAndOnlyPagesAndPageTreeNodesAnswer)
{
    // Takes index 0, so the pages for the two children get 1 and 2 and cannot be mistaken for a
    // default of zero.
    QObject* general = proxy.AddNewPage("General", nullptr, true);
    QObject* one = proxy.AddNewPage("MTZ1", mtz1, true); // linked as it is made
    EXPECT_EQ(NodeIndexes(), "1 1 - -");
    QObject* two = proxy.AddPage("MTZ2", mtz2); // a second child: only itself
    EXPECT_EQ(NodeIndexes(), "1 1 2 -");
    proxy.LinkPage(general, to);
    EXPECT_EQ(NodeIndexes(), "1 1 2 0");
    // Linking again overwrites: the parent, which already showed page 1, moves to page 2 along
    // with its first child.
    proxy.LinkPage(two, mtz1);
    EXPECT_EQ(NodeIndexes(), "2 2 2 0");

    EXPECT_EQ(proxy.PageIndex(one), 1);
    EXPECT_EQ(proxy.PageIndexByNode(mtz2), 2);
    TTreeView plain(nullptr);
    TTreeNode* plainNode = plain.Items()->AddChild(nullptr, "x");
    TPanel panel(nullptr);
    // A wrong type and a null are treated alike: both raise a cast error instead of returning -1.
    for (const auto& call : std::initializer_list<std::function<void()>>{
             [&] { proxy.PageIndex(&panel); },
             [&] { proxy.PageIndex(nullptr); },
             [&] { proxy.PageIndexByNode(plainNode); },
             [&] { proxy.PageIndexByNode(nullptr); },
         }) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Kind(), ExceptionKind::InvalidCast);
        }
    }
}

TEST_F(KV61PageListProxy, NodesTextRoundTripsThroughAnotherTree)
{
    tree->Items()->AddChild(mtz1, "Ступень 1");
    const QString text = GetNodesText(tree);
    EXPECT_EQ(text, "МТЗ\r\n\tМТЗ 1\r\n\t\tСтупень 1\r\n\tМТЗ 2\r\nТО\r\n");
    // The answer is the leaf under the first child, not "МТЗ 2", the last direct child. A node
    // without children is returned itself.
    EXPECT_EQ(GetLastChildNode(mtz)->Text(), "Ступень 1");
    EXPECT_EQ(GetLastChildNode(to), to);
    EXPECT_EQ(GetLastChildNode(nullptr), nullptr);

    TJvPageListTreeView copy(nullptr);
    SetNodesText(&copy, text);
    EXPECT_EQ(copy.Items()->Count(), 5);
    // Items are indexed through the whole tree in text order, so index 2 is the line with two
    // tabs, at level 2 counted from 0.
    EXPECT_EQ(copy.Items()->Item(2)->Level(), 2);
    EXPECT_EQ(GetNodesText(&copy), text);

    CopyNodesText(&copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
    SetNodesText(&copy, "");
    EXPECT_EQ(copy.Items()->Count(), 0);
    EXPECT_EQ(GetNodesText(nullptr), "");
}

TEST_F(KV61PageListProxy, PagesFromADatasetField)
{
    TFDMemTable table;
    FillTable(table, {"Page"}, {{"MTZ"}, {""}, {"TO"}});
    // The third argument names a field whose values get the key prefix, the fourth a field whose
    // values are used as they are. The empty row makes no page, so three rows give two.
    AddPageListItems(&table, &proxy, "", "Page");
    ASSERT_EQ(list->PageCount(), 2);
    EXPECT_EQ(list->Pages(0)->Name(), "MTZ");
    EXPECT_EQ(list->Pages(1)->Name(), "TO");
    // Once the prefixed field is given, the other is not looked up: "Other" is missing from the
    // table, yet no error comes. The prefixed names match no existing caption, so two more pages
    // appear.
    AddPageListItems(&table, &proxy, "Page", "Other");
    ASSERT_EQ(list->PageCount(), 4);
    EXPECT_EQ(list->Pages(2)->Name(), "jvpg_SET_MTZ");
    EXPECT_EQ(list->Pages(3)->Caption(), "jvpg_SET_TO");

    ExpectError([&] { AddPageListItems(&table, &proxy, "", ""); }, "AddPageListItems: Field name is empty");
    // A missing prefixed field is an error even though the fourth argument names a valid one.
    ExpectError([&] { AddPageListItems(&table, &proxy, "Nope", "Page"); },
                "AddPageListItems: Field is not found for: Nope");
    // Unlike a bad field name, a null dataset or proxy is passed over silently.
    AddPageListItems(nullptr, &proxy, "Page", "");
    AddPageListItems(&table, nullptr, "Page", "");
    EXPECT_EQ(list->PageCount(), 4);
}

TEST_F(KV61PageListProxy, NodeCaptionsAndLinksFromADataset)
{
    // "General" becomes page 0 and "MTZ" page 1, so the expected indexes show which row set a
    // link.
    proxy.AddNewPage("General", nullptr, true);
    proxy.AddNewPage("MTZ", nullptr, true);
    TFDMemTable table;
    FillTable(table, {"Page", "Node", "Caption"},
              {{"JVPG_SET_MTZ", "МТЗ 1", "МТЗ-1"}, // a leaf: it and its first-child parents
               {"jvpg_SET_None", "ТО", "Отсечка"}, // an unknown page: the caption still
               {"jvpg_SET_MTZ", "", "Пусто"},      // no node
               {"jvpg_SET_General", "МТЗ", "Защиты"}, // a branch keeps its first leaf's page
               {"jvpg_SET_General", "Нет", "Нет"}});
    // The search goes by the text a node has at that moment, so the rows name nodes by their
    // captions before replacement.
    const TFindNodeFunc find = [this](const QString& Text) { return GetNodeByText(tree->Items(), Text, false); };
    ReplaceCaptionsAndSetLinks(&table, list, find, "Page", "Node", "Caption");
    // "МТЗ" stays at 1, taken from its first leaf, although its own row names page 0. "ТО" gets
    // its caption but no link, as its page does not exist.
    EXPECT_EQ(NodeIndexes(), "1 1 - -");
    EXPECT_EQ(GetNodesText(tree), "Защиты\r\n\tМТЗ-1\r\n\tМТЗ 2\r\nОтсечка\r\n");

    // Without the caption field the links are still made; without the node field nothing happens.
    ReplaceCaptionsAndSetLinks(&table, list, find, "Page", "Node", "");
    ReplaceCaptionsAndSetLinks(&table, list, find, "Page", "Nope", "Caption");
    // An empty search function also has to leave the tree alone.
    ReplaceCaptionsAndSetLinks(&table, list, {}, "Page", "Node", "Caption");
    EXPECT_EQ(GetNodesText(tree), "Защиты\r\n\tМТЗ-1\r\n\tМТЗ 2\r\nОтсечка\r\n");
}
