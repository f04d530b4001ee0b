/*
 * Checks the round trip between a tree view and its table. The fixture gives each test its own
 * copy of a database and an open connection; trees are compared as nested text from Shape, the
 * table as lines from Rows. Datasets built by TreeRows supply hand-made row sets for the loader. A
 * node's data value is its row's ID, which is how the tests pick nodes.
 */
#include "Exception.h"
#include "TFDConnection.h"
#include "TFDMemTable.h"
#include "TStrings.h"
#include "TreeView.h"
#include "uAdvProcs.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The tree as nested text: "root{child 1,child 2{grandchild}}".
QString Shape(TTreeNode* node)
{
    QString s = node->Text();
    if (!node->HasChildren()) return s;
    QStringList kids;
    for (int i = 0; i < node->Count(); ++i) kids << Shape(node->Item(i));
    return s + '{' + kids.join(',') + '}';
}

// Top nodes are joined with ";", so a second root is visible in the result.
QString Shape(TTreeView& tree)
{
    QStringList tops;
    for (int i = 0; i < tree.Items()->TopCount(); ++i) tops << Shape(tree.Items()->TopItem(i));
    return tops.join(';');
}

struct TreeRow
{
    int id, parent, level, ord;
    const char* name;
};

// Builds an open in-memory dataset holding the rows in the order given, unsorted, so that ordering
// is left to the loader. The caller owns it.
std::unique_ptr<TFDMemTable> TreeRows(const std::vector<TreeRow>& rows)
{
    auto ds = std::make_unique<TFDMemTable>();
    for (const char* f : {"ID", "Parent_ID", "Level", "OrdNum"}) ds->FieldDefs().Add(f, ftInteger);
    ds->FieldDefs().Add("Name", ftWideString, 50);
    ds->CreateDataSet();
    for (const TreeRow& r : rows) {
        ds->Append();
        ds->FieldByName("ID")->SetAsInteger(r.id);
        ds->FieldByName("Parent_ID")->SetAsInteger(r.parent);
        ds->FieldByName("Level")->SetAsInteger(r.level);
        ds->FieldByName("OrdNum")->SetAsInteger(r.ord);
        ds->FieldByName("Name")->SetAsString(r.name);
        ds->Post();
    }
    return ds;
}

struct TreeTable : ::testing::Test
{
    void SetUp() override
    {
        const QString path = dir.filePath("pages.db");
        QFile::copy(VORNA_TEST_DB_DIR "/pages.db", path);
        // QFile::copy carries the permissions over, so a read-only source would give a copy that
        // cannot be written.
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(InitConnection(&con, path));
    }
    // One line per row as "ID Name Parent_ID Level", sorted by ID so that two snapshots compare
    // directly. OrdNum is not part of it.
    QStringList Rows()
    {
        QStringList out;
        std::unique_ptr<TDataSet> rs;
        con.ExecSQL("SELECT ID, Name, Parent_ID, Level FROM Tree ORDER BY ID", rs);
        for (rs->First(); !rs->Eof(); rs->Next())
            out << QString("%1 %2 %3 %4").arg(rs->Fields(0)->AsString(), rs->Fields(1)->AsString(),
                                              rs->Fields(2)->AsString(), rs->Fields(3)->AsString());
        return out;
    }

    // Declared before con, so the connection is destroyed first and the directory is removed after
    // it.
    QTemporaryDir dir;
    TFDConnection con;
    TTreeView tree;
};

} // namespace

TEST_F(TreeTable, LoadsByLevelAndOrder)
{
    LoadTreeFromDB(&con, &tree, "Tree", 0);
    EXPECT_EQ(Shape(tree), "root{child 1,child 2{grandchild}}");
    EXPECT_EQ(FindTreeItemByData(tree.Items(), 4)->Text(), "grandchild");
    EXPECT_EQ(FindTreeItemByData(tree.Items(), 99), nullptr);

    // "deep" names a parent at level 1 but claims level 3, so it is dropped. "lost" names an
    // unknown parent and becomes a top node. Order numbers sort as numbers: 9 comes before 10,
    // though as text it would not.
    struct Case
    {
        std::vector<TreeRow> rows;
        const char* shape;
    } cases[] = {
        {{{1, 0, 0, 0, "r"}, {2, 1, 1, 0, "a"}, {3, 2, 3, 0, "deep"}}, "r{a}"},
        {{{1, 0, 0, 0, "r"}, {2, 77, 1, 0, "lost"}}, "r;lost"},
        {{{1, 0, 0, 0, "r"}, {2, 1, 1, 10, "ten"}, {3, 1, 1, 9, "nine"}}, "r{nine,ten}"},
    };
    // The same tree view is used for each case, so a load must also clear what the one before
    // left.
    for (const Case& c : cases) {
        auto ds = TreeRows(c.rows);
        LoadTreeFromDataSet(ds.get(), &tree, "Name");
        EXPECT_EQ(Shape(tree), c.shape);
    }
}

TEST_F(TreeTable, SavingAndReloadingGivesTheSameTreeAndKeepsNegativeRows)
{
    LoadTreeFromDB(&con, &tree, "Tree", 0);
    tree.Items()->AddChildObject(FindTreeItemByData(tree.Items(), 3), "it's new", 9);
    SaveTreeToDB(&con, &tree, "Tree");
    TTreeView again;
    LoadTreeFromDB(&con, &again, "Tree", 0);
    EXPECT_EQ(Shape(again), "root{child 1{it's new},child 2{grandchild}}");
    // The row with ID -1 is not shown in the tree, yet it survives the save.
    EXPECT_TRUE(Rows().contains("-1 kept 0 7"));
}

TEST_F(TreeTable, ASecondRootLeavesTheTableAsItWas)
{
    const QStringList before = Rows();
    LoadTreeFromDB(&con, &tree, "Tree", 0);
    // The extra top node makes the save fail; the snapshot taken before then proves that no row
    // was lost or changed.
    tree.Items()->AddObject(nullptr, "second root", 50);
    try {
        SaveTreeToDB(&con, &tree, "Tree");
        ADD_FAILURE() << "nothing raised";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "SaveTreeToDataSet: Root Item must be alone!");
    }
    EXPECT_EQ(Rows(), before);
    // A table name from outside must name a table.
    TTreeView single;
    EXPECT_THROW(SaveTreeToDB(&con, &single, "Tree; DROP TABLE Tree"), Exception);
    EXPECT_EQ(Rows(), before);
}

TEST_F(TreeTable, SingleNodesAndOrderNumbersAreWrittenWithBoundValues)
{
    LoadTreeFromDB(&con, &tree, "Tree", 0);
    TTreeNode* added = tree.Items()->AddChildObject(FindTreeItemByData(tree.Items(), 2), "O'Brien", 20);
    SaveTreeNodeToDB(&con, added, "Tree", false);
    // The parent has ID 2 and sits at level 1, so the new node is at level 2; it follows
    // "grandchild", which gives it order number 1.
    EXPECT_EQ(con.ExecSQLScalar("SELECT Name || '/' || Parent_ID || '/' || Level || '/' || OrdNum FROM Tree WHERE ID = 20")
                  .toString(),
              "O'Brien/2/2/1");
    ChangeOrdNumInDB(&con, "Tree", 3, 8);
    // The 8 is the new number of ID 3, and the closing 1 belongs to the node with ID 20 added
    // above.
    EXPECT_EQ(con.ExecSQLScalar("SELECT group_concat(OrdNum) FROM (SELECT OrdNum FROM Tree ORDER BY ID)").toString(), "0,0,2,8,0,1");

    TTreeView numbers;
    for (std::intptr_t d : {3, 7, 7}) numbers.Items()->AddObject(nullptr, "n", d);
    // A start value that neither call returns, so the checks show that the index really is
    // written.
    int at = -2;
    EXPECT_EQ(GetMaxDataValue(numbers.Items(), &at), 7);
    // The value 7 occurs at positions 1 and 2; the first one is reported.
    EXPECT_EQ(at, 1);
    TTreeView empty;
    EXPECT_EQ(GetMaxDataValue(empty.Items(), &at), -1);
    EXPECT_EQ(at, -1);
}
