/*
 * Builds item trees from the demo database and checks the addresses, paths and type descriptions
 * worked out from them. A tree has to be built before paths can be looked up, and offsets count
 * from the start of the cluster, not from the parent item. A % after a step name marks an array
 * dimension, whose element size and count are collected so that an index can later be turned into
 * an offset. Type descriptions are read through the connection, separately from the tree.
 */
#include "Exception.h"
#include "QueryList.h"
#include "TFDConnection.h"
#include "TStrings.h"
#include "uAdvProcs.h"
#include "uDBTreeParser.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace {

class RegTreeTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
    // database that did not open.
    void SetUp() override { ASSERT_TRUE(InitConnection(&con, VORNA_PAGEDEMO_DIR "/PageDemo.db")); }

    int Build(const QString& cluster, const QString& lang = "Ru")
    {
        return tree.BuildTree(nullptr, &con, cluster, lang);
    }
    // A path that is not found fails the test without stopping it; the caller then compares
    // against a record that was not filled in.
    TTreeItemRec Rec(const QString& path)
    {
        TTreeItemRec rec;
        EXPECT_TRUE(tree.GetTreeItemRecByPath(path, rec)) << path.toStdString();
        return rec;
    }

    // GoogleTest makes a new fixture for each test, so trees do not carry over. The tree is
    // declared after the connection and is therefore destroyed before it.
    TFDConnection con;
    TDBTreeParser tree;
};

TEST_F(RegTreeTest, BuildResults)
{
    EXPECT_EQ(Build("MapSetingsB_UST"), 4); // Grp, FldA, FldB, Stg; "Gone" has Count 0
    EXPECT_EQ(tree.StartAddress(), 4096);
    EXPECT_EQ(tree.TotalSize(), 256);
    EXPECT_EQ(Build("NoSuchCluster"), -1);
    EXPECT_EQ(tree.TreeItemCount(), 4) << "the earlier tree stays";
    EXPECT_EQ(Build("TwinA"), 2) << "two root rows, not expanded";
    EXPECT_EQ(tree.RootList()->GetDataList(0)->Count(), 0);
    // A result of 0 is not a failure: the root exists but has nothing below it. An unknown cluster
    // gives -1 instead.
    EXPECT_EQ(Build("Hollow"), 0);
    EXPECT_EQ(tree.RootList()->Count(), 1);

    TFDConnection closed;
    EXPECT_THROW(tree.BuildTree(nullptr, &closed, "MapSetingsB_UST", "Ru"), Exception);
    TDBTreeParser other;
    // Init accepts a connection that is not open. The error comes with the first step that needs
    // data, and both such steps must give the same message.
    other.Init(nullptr, &closed, "Ru");
    TQueryList list;
    for (const auto& step : {std::function<void()>([&] { other.CreateRoot("rsUST"); }),
                             std::function<void()>([&] { other.ParseDBTree(&list, QString(), "rsUST"); })}) {
        try {
            step();
            FAIL();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "No connection to DB");
        }
    }
}

TEST_F(RegTreeTest, OffsetsArePackedInStoredOrder)
{
    ASSERT_EQ(Build("MapSetingsB_UST"), 4);
    // Offsets follow from size times count of what comes before. Grp takes 100 * 2 = 200 bytes, so
    // FldA starts at 200, FldB at 202 and Stg at 204. Inside Grp, Stg takes 12 * 4 = 48, which
    // puts Flags at 48.
    struct Case
    {
        const char* path;
        int offset, size, count;
    };
    const Case cases[] = {
        {"\\Grp", 0, 100, 2},         {"\\Grp\\Stg", 0, 12, 4},   {"\\Grp\\Stg\\Sel", 2, 2, 1},
        {"\\Grp\\Flags", 48, 2, 1},   {"\\FldA", 200, 2, 1},      {"\\FldB", 202, 2, 1}, // same stored offset
        {"\\Stg", 204, 12, 4},        {"\\Stg\\Val", 204, 2, 1},
    };
    for (const Case& c : cases) {
        const TTreeItemRec rec = Rec(c.path);
        EXPECT_EQ(rec.Offset, c.offset) << c.path;
        EXPECT_EQ(rec.Size, c.size) << c.path;
        EXPECT_EQ(rec.Qty, c.count) << c.path;
        EXPECT_EQ(rec.Address, 4096 + c.offset) << c.path;
    }
    TTreeItemRec rec;
    EXPECT_FALSE(tree.GetTreeItemRecByPath("\\Gone", rec));
    EXPECT_EQ(Rec("\\Grp").Caption, "Группа");
    EXPECT_EQ(Rec("\\Grp\\Flags").DataType, "bin");
}

TEST_F(RegTreeTest, PathsAndArrayDimensions)
{
    ASSERT_EQ(Build("MapSetingsB_UST", "En"), 4);
    // A leading backslash stands for the cluster, so both spellings reach the same item. Without
    // either, as in "Grp\Stg" below, the path is not found.
    EXPECT_EQ(Rec("\\Grp\\Stg").ToString(), Rec("MapSetingsB_UST\\Grp\\Stg").ToString());
    EXPECT_EQ(Rec("\\Grp").Caption, "Group");
    TTreeItemRec rec, parent;
    // The marker shows whether the parent record was written. A one-step path succeeds but has no
    // parent item to report, so the marker must survive.
    parent.Name = "untouched";
    EXPECT_FALSE(tree.GetTreeItemRecByPath("Grp\\Stg", rec));
    EXPECT_TRUE(tree.GetTreeItemRecByPath("\\Grp%", rec, nullptr, &parent));
    EXPECT_EQ(rec.Name, "Grp");
    EXPECT_EQ(parent.Name, "untouched") << "a one-step path";
    EXPECT_TRUE(tree.GetTreeItemRecByPath("\\Grp\\Stg\\Val", rec, nullptr, &parent));
    EXPECT_EQ(parent.Name, "Stg");
    EXPECT_FALSE(tree.GetTreeItemRecByPath("\\%", rec)) << "'%' alone matches only an empty name";
    EXPECT_FALSE(tree.GetTreeItemRecByPath("", rec));

    // Steps marked with % add a size and a count, from the outside in; an unmarked step adds
    // neither, even if it is an array. The offset is that of the first element in every dimension.
    struct Case
    {
        const char* path;
        TIntegerDynArray sizes, counts;
        int offset;
    };
    const Case cases[] = {
        {"\\Grp%\\Stg%\\Val", {100, 12}, {2, 4}, 0},
        {"\\Stg%\\Val", {12}, {4}, 204},
        {"MapSetingsB_UST\\Grp\\Stg%\\Sel", {12}, {4}, 2},
        {"\\Grp\\%", {}, {}, 0},
    };
    for (const Case& c : cases) {
        // The arrays start with a 7 in them to prove that old content is replaced, not added to.
        TIntegerDynArray sizes{7}, counts{7};
        int size = -1, offset = -1;
        const bool ok = tree.CollectItemRecSizesByPath(c.path, rec, sizes, counts, size, offset);
        if (QString(c.path).endsWith('%')) {
            EXPECT_FALSE(ok);
            continue;
        }
        EXPECT_TRUE(ok) << c.path;
        EXPECT_EQ(sizes, c.sizes) << c.path;
        EXPECT_EQ(counts, c.counts) << c.path;
        EXPECT_EQ(offset, c.offset) << c.path;
    }

    QList<TDataInfoRec> infos;
    tree.GetDataInfoRecs({"\\FldA", "\\Nope", "\\Grp\\Flags"}, infos);
    // A path that is not found keeps its place as a record of zeros, so results can be matched to
    // the request by index.
    ASSERT_EQ(infos.size(), 3);
    EXPECT_EQ(infos[0].Offset, 200);
    EXPECT_EQ(infos[0].TypeIdent, TTypeIdentRec::ToType("num"));
    EXPECT_EQ(infos[1].Offset, 0);
    EXPECT_EQ(infos[1].Size, 0);
    EXPECT_EQ(infos[1].Count, 0);
    EXPECT_EQ(infos[2].Offset, 48);

    TTreeItemListRecArray children;
    TQueryList* grp = tree.GetChildListRecArray("\\Grp", children);
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(children[0].Rec.Name, "Stg");
    TTreeItemRecArray stgChildren;
    // An empty path means the children of the given list itself. A name is looked up from that
    // list, so "Stg" from Grp's list leads to the same two children.
    tree.GetChildRecArray("", stgChildren, static_cast<TQueryList*>(children[0].List));
    EXPECT_EQ(stgChildren.size(), 2);
    tree.GetChildRecArray("Stg", stgChildren, grp);
    EXPECT_EQ(stgChildren.size(), 2);
    TTreeItemRecArray bins;
    tree.GetChildRecArrayByFunc("\\Grp", bins, [](const TTreeItemRec* r) { return r->DataType == "bin"; });
    ASSERT_EQ(bins.size(), 1);
    EXPECT_EQ(bins[0].Name, "Flags");
}

TEST_F(RegTreeTest, ArraysOfStructures)
{
    ASSERT_EQ(Build("GlobalState"), 2);
    const TTreeItemRec arr = Rec("\\Arr");
    EXPECT_EQ(arr.Size, 10);
    EXPECT_EQ(arr.Qty, 4);
    EXPECT_EQ(arr.Offset, 20);
    EXPECT_EQ(Rec("\\Arr\\Field").Offset, 20);
    TTreeItemRec rec;
    TIntegerDynArray sizes, counts;
    int size = 0, offset = 0;
    ASSERT_TRUE(tree.CollectItemRecSizesByPath("\\Arr%\\Field", rec, sizes, counts, size, offset));
    EXPECT_EQ(sizes, TIntegerDynArray{10});
    EXPECT_EQ(counts, TIntegerDynArray{4});
    // Element 2 lies 2 * 10 bytes past the array start at 20, which makes 40. When the number of
    // indexes differs from the number of sizes, CalcOffset gives 0.
    EXPECT_EQ(offset + TDBTreeParser::CalcOffset(sizes, {2}), 40);
    EXPECT_EQ(TDBTreeParser::CalcOffset(sizes, {1, 2}), 0);
    ASSERT_TRUE(TDBTreeParser::CollectItemRecSizesAndCounts(tree.RootList(), "\\Arr%\\Field", rec, sizes, counts));
    EXPECT_EQ(sizes, TIntegerDynArray{10});
    EXPECT_EQ(TDBTreeParser::SumSizes(tree.RootList()), 64);
    EXPECT_EQ(TDBTreeParser::CalcNextOffset(tree.RootList()->GetDataList(0), 1, 0), 20);
}

TEST_F(RegTreeTest, LanguageMustBeACaptionColumn)
{
    // An unknown column must fail as the database does, never read as a literal for every caption.
    EXPECT_THROW(Build("MapSetingsB_UST", "Xx"), Exception);
    // The quote would end a quoted column name early, so this text has to fail like any other
    // unknown column.
    EXPECT_THROW(Build("MapSetingsB_UST", "En\" OR 1=1 --"), Exception);
    EXPECT_EQ(Build("MapSetingsB_UST", "Ua"), 4);
    EXPECT_EQ(Rec("\\Grp").Caption, "Група");
}

TEST_F(RegTreeTest, TypeDescriptions)
{
    ASSERT_EQ(Build("MapSetingsB_UST", "En"), 4);
    const TTreeItemRec flags = Rec("\\Grp\\Flags");
    const QStringList full = TDBTreeParser::GetBinIndexListFull(flags, &con, ",", "En");
    // An entry reads index, type name, bit name in brackets and caption, with the names of the
    // states after a bar if there are any.
    EXPECT_EQ(full, (QStringList{"0=tpFlags[bStart]&Start", "1=tpFlags[bQ]&?x", "2=tpFlags[bP]&¶x",
                                 "3=tpFlags[bStop]&Stop|0=Off;1=On"}));
    // Bits 1 and 2, whose captions start with ? and ¶, are left out of the short list but stay in
    // the full one.
    EXPECT_EQ(TDBTreeParser::GetBinIndexList(flags, &con, ",", "En"), "0,3");
    QStringList asList;
    GetTypeDescription(&con, qtBinary, "tpFlags", asList, true, true, true, "Ru");
    EXPECT_EQ(asList.first(), "0=Пуск[bStart]|0=Нет;1=Да");

    TStringList names;
    names.Add("kept");
    // Names are added after what the list already holds. An entry with no & in it still adds an
    // empty line, so lines and entries stay in step.
    TDBTreeParser::ExportNames({full[0], full[3], "5=x"}, &names);
    EXPECT_EQ(names.ToStringList(), (QStringList{"kept", "Start", "Stop|0=Off;1=On", ""}));

    const TTreeItemRec val = Rec("\\Grp\\Stg\\Val");
    const QStringList num = TDBTreeParser::GetBinIndexListFull(val, &con, ",", "En");
    ASSERT_GE(num.size(), 2);
    EXPECT_EQ(num[0], "0=DataType|tnVal");
    EXPECT_EQ(num[1], "1=MinValue|0");
    QStringList dest{"old"};
    // Values come back in the order asked for and replace what dest held. The result counts the
    // names found, so an unknown name lowers it to 1.
    EXPECT_EQ(tree.GetNumParamValues(val, {"realpart", "MinValue"}, dest), 2);
    EXPECT_EQ(dest, (QStringList{"2", "0"}));
    EXPECT_EQ(tree.GetNumParamValues(val, {"DataType", "Nope"}, dest), 1);
    EXPECT_EQ(dest[0], "tnVal");

    EXPECT_EQ(TDBTreeParser::GetBinIndexListFull(Rec("\\Grp\\Stg\\Sel"), &con, ",", "En"),
              (QStringList{"0=tlOnOff&Off (en)", "1=tlOnOff&On (en)"}));
    TTreeItemRec twice = val;
    // Just the type name is changed in this copy, so the empty result can come from nothing but
    // the type lookup.
    twice.TypeName = "tnTwice";
    EXPECT_TRUE(TDBTreeParser::GetBinIndexListFull(twice, &con, ",", "En").isEmpty());
    EXPECT_TRUE(TDBTreeParser::GetBinIndexListFull(Rec("\\Grp"), &con, ",", "En").isEmpty());
    TTreeItemRec root;
    ASSERT_TRUE(tree.GetTreeItemRecByPath("MapSetingsB_UST", root));
    EXPECT_EQ(root.DataType, "<None>");
    EXPECT_TRUE(TDBTreeParser::GetBinIndexListFull(root, &con, ",", "En").isEmpty());
    // An unknown language or a closed connection gives an empty list here, whereas building a tree
    // with either one throws.
    EXPECT_TRUE(TDBTreeParser::GetBinIndexListFull(flags, &con, ",", "Xx").isEmpty());
    TFDConnection closed;
    EXPECT_TRUE(TDBTreeParser::GetBinIndexListFull(flags, &closed, ",", "En").isEmpty());
}

} // namespace
