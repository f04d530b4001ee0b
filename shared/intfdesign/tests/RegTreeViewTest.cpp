/*
 * Runs a tree view, a query list and the register tree parser together against a temporary copy of
 * a demo map. For each fixture test, SetUp opens the copy and Build fills the list from the
 * database, turns it into nodes and expands them. The tests then find nodes by name path and
 * either read types through the parser or write through it and check the database with plain SQL.
 * Nodes point into the list, so list, view and parser are refreshed together by Build. Two tests
 * without the fixture cover column order and list loading.
 */
#include "AdvTreeView.h"
#include "Exception.h"
#include "Forms.h"
#include "QueryList.h"
#include "TFDConnection.h"
#include "TStrings.h"
#include "uAdvProcs.h"
#include "uDBTreeTVParser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>

namespace RegTreeViewTest_impl {

const char* const AllColumns = "NDCTAOSQ";

// The register tree of the settings cluster of a copy of the page demo map, in a tree view.
class RegTreeView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QFile::copy(VORNA_PAGEDEMO_DIR "/PageDemo.db", Path()));
        // QFile::copy carries the permissions of the source over, so a read-only demo map would
        // give a copy that the writer tests cannot change.
        QFile::setPermissions(Path(), QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(InitConnection(&con, Path()));
        view = new TAdvTreeView(&form);
        view->SetParent(&form);
        Build(AllColumns);
    }
    void TearDown() override { SetLangName(QString()); }

    QString Path() const { return dir.filePath("PageDemo.db"); }

    // Can be called again within a test. It clears the nodes before the old list is freed, because
    // nodes hold pointers to child lists; node pointers fetched earlier must be looked up again
    // afterwards.
    void Build(const char* columns)
    {
        // The same string sets the parser's column positions and the columns added to the view,
        // one per letter, so that a position is also a valid column index.
        TOrderRec order;
        order.Init(columns);
        view->Clear();
        for (const QChar c : QString::fromLatin1(columns))
            view->AddColumn(c);
        list = std::make_unique<TQueryList>();
        // The language is taken here, so SetLangName has an effect on the tree only when it is
        // called before Build.
        parser.Init(nullptr, &con, view, GetLangName(), order);
        parser.CreateRoot(list.get(), "rsUST");
        parser.ParseDBTreeFast(list.get());
        parser.ParseQueryList(list.get(), nullptr);
        view->ExpandAll();
    }

    // The node at a path of names below the cluster ("Grp\Stg\Val").
    TAdvTreeViewNode* Node(const QString& path) const
    {
        // The walk starts at the cluster's own node, which is why paths leave its name out; an
        // empty path returns that node.
        TAdvTreeViewNode* node = view->TopNode(0);
        for (const QString& step : path.split(u'\\', Qt::SkipEmptyParts)) {
            TAdvTreeViewNode* next = nullptr;
            for (int i = 0; node && i < node->Count() && !next; ++i)
                if (node->Child(i)->Text(parser.FOrderRec.NPos) == step) next = node->Child(i);
            // A step without a match makes the node null, which also stops the search for the
            // later steps. The failure is reported below, and the caller still receives null.
            node = next;
        }
        EXPECT_NE(node, nullptr) << path.toStdString();
        return node;
    }

    QString Caption(const char* name, const char* column)
    {
        // A column name cannot be a bound parameter, so it goes into the text, while the value of
        // Name is bound.
        return con.ExecSQLScalar(QStringLiteral("SELECT %1 FROM tblCaptions WHERE Name = ?").arg(column), {name})
            .toString();
    }

    // Members are destroyed in reverse order, so the directory with the database file goes after
    // the connection that uses it.
    QTemporaryDir dir;
    TFDConnection con;
    TForm form;
    TAdvTreeView* view = nullptr;
    std::unique_ptr<TQueryList> list;
    TDBTreeTVParser parser;
};

// Counts the items at every depth. A null child list counts as 0 and ends the recursion: one item
// with two childless children gives 1 + 2 = 3.
int CountItems(TQueryList* list)
{
    int n = 0;
    for (int i = 0; list && i < list->Count(); ++i)
        n += 1 + CountItems(list->GetDataList(i));
    return n;
}

QStringList Lines(TStrings& list)
{
    return list.ToStringList();
}

} // namespace RegTreeViewTest_impl

using RegTreeViewTest_impl::RegTreeView;

TEST(RegTreeViewOrder, ColumnsFollowTheLettersOfTheOrder)
{
    struct TCase
    {
        const char* Order;
        std::array<int, 8> Pos; // N, D, C, T, A, O, S, Q
    };
    // A letter's position is its index in the order, and a letter left out gets -1. Without C, the
    // letters behind it move up, so T goes from 3 to 2; in "CN", C is 0 and N is 1.
    const TCase cases[] = {
        {"NDCTAOSQ", {0, 1, 2, 3, 4, 5, 6, 7}},
        {"NDTAOSQ", {0, 1, -1, 2, 3, 4, 5, 6}},
        {"CN", {1, -1, 0, -1, -1, -1, -1, -1}},
    };
    for (const TCase& c : cases) {
        TOrderRec r;
        r.Init(c.Order);
        EXPECT_EQ((std::array<int, 8>{r.NPos, r.DPos, r.CPos, r.TPos, r.APos, r.OPos, r.SPos, r.QPos}), c.Pos)
            << c.Order;
    }
}

TEST_F(RegTreeView, NodesShowTheItemsAndPointToTheirChildLists)
{
    // The cluster itself is an item of the outer list, so both totals include it.
    EXPECT_EQ(view->TotalCount(), RegTreeViewTest_impl::CountItems(list.get()));
    TAdvTreeViewNode* val = Node("Grp\\Stg\\Val");
    QStringList texts;
    for (int i = 0; i < 8; ++i)
        texts << val->Text(i);
    EXPECT_EQ(texts, QStringList({"Val", "num", "Уставка", "tnVal", "4096", "0", "2", "1"}));
    EXPECT_EQ(Node("Grp\\Flags")->Text(4), "4144");

    TAdvTreeViewNode* grp = Node("Grp");
    // The first GetDataList(0) gives the cluster's children, the second the children of Grp, which
    // is the first of them.
    EXPECT_EQ(grp->DataObject(), list->GetDataList(0)->GetDataList(0));
    EXPECT_EQ(grp->DataInteger(), 0);
    EXPECT_FALSE(grp->DataBoolean());
    EXPECT_EQ(parser.GetStepDownArray(val), QStringList({"MapSetingsB_UST", "Grp", "Stg", "Val"}));

    // Without a caption column no caption is shown in any column.
    Build("NDTAOSQ");
    // The rebuild removed the node that val pointed to.
    val = Node("Grp\\Stg\\Val");
    for (int i = 0; i < 8; ++i)
        EXPECT_NE(val->Text(i), "Уставка") << i;
    TSelectionRec rec;
    parser.FillSelectionRec(val, rec, true, true, false);
    EXPECT_EQ(rec.ItemCaption, "");
}

TEST_F(RegTreeView, TypesAreReadByTheNodesPath)
{
    TStringList items;
    parser.GetListItemsForNode(Node("Grp\\Stg\\Sel"), &items);
    QStringList expected;
    // The fixture sets no language, and the parser's list still has to match the "Ru" description.
    GetTypeDescription(&con, qtList, "tlOnOff", expected, false, false, false, "Ru");
    EXPECT_EQ(RegTreeViewTest_impl::Lines(items), expected);
    EXPECT_EQ(items.Count(), 2);

    parser.GetListItemsForNode(Node("Grp\\Stg\\Val"), &items);
    const QStringList val = RegTreeViewTest_impl::Lines(items);
    ASSERT_EQ(val.size(), 7);
    EXPECT_EQ(val[0], "0=DataType|tnVal");
    QStringList names;
    // Takes the part between the first '=' and the first '|': "0=DataType|tnVal" would give
    // "DataType".
    for (const QString& e : val.mid(1))
        names << e.section(u'=', 1).section(u'|', 0, 0);
    EXPECT_EQ(names, QStringList({"MinValue", "MaxValue", "IntPart", "RealPart", "Step", "Multiplier"}));
    const TRegNumSelParams p = TDBTreeTVParser::GetNumSelParams(val);
    EXPECT_EQ(p.DataType, "tnVal");
    EXPECT_EQ(p.FUnit, "");
    EXPECT_DOUBLE_EQ(p.MaxValue, 250);
    EXPECT_DOUBLE_EQ(p.Step, 0.01);
    EXPECT_EQ(p.IntPart, 3);
    EXPECT_EQ(p.RealPart, 2);
    EXPECT_EQ(p.Multiplier, 100);

    // A group has no type. The list still holds the seven entries of Val here, so a count of 0
    // also shows that the call empties it.
    parser.GetListItemsForNode(Node("Grp"), &items);
    EXPECT_EQ(items.Count(), 0);
    TAdvTreeViewNode* stray = Node("Grp\\Stg\\Sel");
    // Only the text in the name column changes. The path is built from these texts, so the type is
    // no longer found, although the node is the same.
    stray->SetText(0, "Nope");
    parser.GetListItemsForNode(stray, &items);
    EXPECT_EQ(items.Count(), 0);

    TSelectionRec rec;
    TAdvTreeViewNode* flags = Node("Grp\\Flags");
    parser.FillSelectionRec(flags, rec, true, true, false);
    EXPECT_EQ(rec.ItemType, "bin");
    EXPECT_EQ(rec.TypeName, "tpFlags");
    EXPECT_EQ(rec.Address, 4144);
    // The address is the offset added to the base of the cluster: 4096 + 48 = 4144.
    EXPECT_EQ(rec.ItemOffset, 48);
    EXPECT_EQ(rec.ItemSize, 2);
    QStringList desc;
    GetTypeDescription(&con, qtBinary, "tpFlags", desc, true, true, false, "Ru");
    EXPECT_EQ(rec.Choices, desc);
    QStringList info;
    parser.GetDescArrayForNode(flags, desc, true, true, false, &info);
    EXPECT_EQ(info, QStringList({"TypeName=tpFlags", "ListType="}));
    // The record takes its address from the view's text, so an empty cell raises an exception.
    flags->SetText(4, "");
    EXPECT_THROW(parser.FillSelectionRec(flags, rec, true, true, false), Exception);

    QStringList bits;
    EXPECT_EQ(parser.GetBinaryListNames("tpFlags", bits), 4);
    // Bits without a list of their own keep their entry with an empty name, so an entry's index
    // stays its bit number.
    EXPECT_EQ(bits, QStringList({"0=lsOffOn", "1=", "2=", "3=tlOnOff"}));
    int intPart = 0, realPart = 0;
    EXPECT_TRUE(parser.GetIntParams("tnVal", intPart, realPart));
    EXPECT_EQ(std::make_pair(intPart, realPart), std::make_pair(3, 2));
    EXPECT_FALSE(parser.GetIntParams("tnNope", intPart, realPart));
}

TEST_F(RegTreeView, WritersChangeOnlyWhatTheirNodeTypeAllows)
{
    TAdvTreeViewNode* flags = Node("Grp\\Flags");
    TAdvTreeViewNode* sel = Node("Grp\\Stg\\Sel");
    TAdvTreeViewNode* val = Node("Grp\\Stg\\Val");

    EXPECT_TRUE(parser.SetBinaryCaption(flags, 0, "Start!", "En"));
    EXPECT_EQ(Caption("capStart", "En"), "Start!");
    EXPECT_FALSE(parser.SetBinaryCaption(sel, 0, "x", "En")); // not a bit set
    EXPECT_TRUE(parser.SetLstItemCaption(sel, 1, "Увімк.", "Ua"));
    EXPECT_EQ(Caption("capOn", "Ua"), "Увімк.");
    // The list has two items, so index 7 does not exist and nothing can be written.
    EXPECT_FALSE(parser.SetLstItemCaption(sel, 7, "x", "Ua"));

    EXPECT_EQ(parser.FindBinItemListName(flags, 3), "tlOnOff");
    EXPECT_EQ(parser.FindBinItemListName(flags, 9), "");
    EXPECT_TRUE(parser.SetBinaryListItems(flags, 3, {"Off!", "On!"}, "En"));
    EXPECT_EQ(Caption("capOff", "En"), "Off!");
    EXPECT_EQ(Caption("capOn", "En"), "On!");
    // Bit 3 has a list of two items. Three captions are refused as a whole, so the first is not
    // written either and capOff keeps "Off!".
    EXPECT_FALSE(parser.SetBinaryListItems(flags, 3, {"a", "b", "c"}, "En"));
    EXPECT_EQ(Caption("capOff", "En"), "Off!");

    EXPECT_TRUE(parser.SetNumberFieldValue(val, "MaxValue", "500"));
    EXPECT_EQ(con.ExecSQLScalar("SELECT MaxValue FROM tblTypeNumber WHERE Name = 'tnVal'").toDouble(), 500);
    // Field and language names that do not name a column must give false, as such names cannot be
    // bound like values.
    EXPECT_FALSE(parser.SetNumberFieldValue(val, "Max; DROP", "1"));
    EXPECT_FALSE(parser.SetNormalNodeCaption(view->TopNode(0), "En", "x"));

    // Captions with language columns: another language writes its column, "Ru" has no row of its own.
    EXPECT_TRUE(parser.SetNormalNodeCaption(val, "En", "Value"));
    EXPECT_EQ(Caption("capVal", "En"), "Value");
    EXPECT_FALSE(parser.SetNormalNodeCaption(val, "Ru", "Значение"));
    EXPECT_FALSE(parser.SetNormalNodeCaption(val, "En; DROP", "x"));
    EXPECT_EQ(Caption("capVal", "Value"), "Уставка");

    // Captions with a row per language: "Ru" writes the Value of its row; no column is named "En".
    con.ExecSQL("CREATE TABLE c2 AS SELECT Name, 'Ru' AS Lang, Value FROM tblCaptions");
    con.ExecSQL("DROP TABLE tblCaptions");
    con.ExecSQL("ALTER TABLE c2 RENAME TO tblCaptions");
    EXPECT_TRUE(parser.SetNormalNodeCaption(val, "Ru", "Значение"));
    EXPECT_EQ(Caption("capVal", "Value"), "Значение");
    EXPECT_FALSE(parser.SetNormalNodeCaption(val, "En", "x"));
}

TEST(RegTreeViewLists, LoadListFromArrayWithCheckCountsWhatChanged)
{
    struct TCase
    {
        QStringList Before, Source;
        int Result;
    };
    // The count covers changed and added lines, and case matters: "b" to "B" is 1, while two
    // replaced lines and one new line give 3.
    const TCase cases[] = {
        {{"a", "b"}, {"a", "b"}, 0},
        {{"a", "b"}, {"a", "B"}, 1},
        {{"a", "b"}, {"x", "y", "z"}, 3},
    };
    for (const TCase& c : cases) {
        TStringList list;
        list.AddStrings(c.Before);
        EXPECT_EQ(TDBTreeTVParser::LoadListFromArrayWithCheck(&list, c.Source), c.Result);
        EXPECT_EQ(list.ToStringList(), c.Source);
    }
}

// The view a designer sees: every column, expanded, in English; an edited caption shows after a rebuild.
TEST_F(RegTreeView, EditedCaptionShowsInTheRebuiltView)
{
    SetLangName("En");
    Build(RegTreeViewTest_impl::AllColumns);
    EXPECT_EQ(Node("Grp\\Stg\\Val")->Text(2), "Setting");
    // The write goes to the database; the caption is then read from a rebuilt tree.
    ASSERT_TRUE(parser.SetNormalNodeCaption(Node("Grp\\Stg\\Val"), "En", "Setting value"));
    Build(RegTreeViewTest_impl::AllColumns);
    EXPECT_EQ(Node("Grp\\Stg\\Val")->Text(2), "Setting value");

    form.SetBounds(0, 0, 760, 420);
    view->SetAlign(alClient);
    // The widths fill the form exactly: 200 + 7 * 80 = 760.
    for (int i = 0; i < view->ColumnCount(); ++i)
        view->Column(i)->SetWidth(i == 0 ? 200 : 80);
    form.Show();
    // Saving does not create missing directories, so the path must exist before the image is
    // written.
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    EXPECT_TRUE(form.grab().save(VORNA_BUILD_DIR "/artefacts/register-tree-view.png"));
    EXPECT_TRUE(Node("Grp\\Stg")->Expanded());
}
