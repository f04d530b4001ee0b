/*
 * Lays out a TEtherGrid from tab-indented configuration text and compares its titles, groups, rows
 * and stored signals with expected lists. Most tests go through LaidOutGrid, which resets the
 * shared column numbers, parses the text and runs the layout. Signals then travel from SrcDataPtr
 * through LoadNodes into rows, and from the rows through SaveNodes into DstData. The ctg and cti
 * numbers are globals set by the latest layout, so they are meaningful only while that layout's
 * guard is alive.
 */
#include "ComModuleTestSupport.h"
#include "EtherGridSupport.h"
#include "Exception.h"
#include "QueryList.h"
#include "TStrings.h"
#include "udmComModule.h"
#include "uEthData.h"
#include "uEtherGrid.h"
#include "uEtherTree.h"
#include "uEtherVars.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFont>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace EtherGridSupport;

namespace {

// Works on a copy of the installed database in a temporary directory and returns one stored text
// of the IEC60870 section. The result is empty when the module fails to open the copy, so a caller
// has to check it before laying out a grid.
QString InstalledConfig(const char* Key = "Config")
{
    // Declared before the module, so the module is destroyed first and the directory is removed
    // after it.
    QTemporaryDir dir;
    const QString path = ComModuleTestSupport::CopyDb(ComModuleTestSupport::InstalledDb(), dir);
    TdmComModule dm;
    if (!dm.Init(path, QStringLiteral("En")))
        return {};
    return dm.GetDBStorageStr(QStringLiteral("IEC60870"), QString::fromLatin1(Key));
}

// Member order matters. The guard is built first, so the column numbers are reset before the
// layout, and destroyed last, so they are reset again once the grid is gone. The configuration
// list outlives the grid.
struct LaidOutGrid
{
    EtherVarsGuard vars;
    std::unique_ptr<TQueryList> config;
    TEtherGrid grid;

    explicit LaidOutGrid(const QString& Text, bool HideValues = false, bool PrepareHints = true,
                         TQueryList* Device = nullptr)
        : config(ConfigFromText(Text))
    {
        // Has to happen before the layout, because the AV group takes its number of keys from
        // these hint lines.
        if (PrepareHints)
            PrepareValueHints(*config);
        grid.LoadLayoutFromConfigList(nullptr, config.get(), Device, HostValueRows(), EnglishTexts(), HideValues,
                                      false);
    }

    QStringList GroupNames() const
    {
        // Row 0 holds the titles, so the search for group rows starts at 1.
        QStringList names;
        for (int r = 1; r < grid.RowCount(); ++r)
            if (grid.IsNode(r))
                names << grid.Cells(ctgKind, r);
        return names;
    }
    QStringList Titles() const
    {
        // Column 0 carries no configured title. It is the extra first entry, 26, in the width
        // string the first test expects.
        QStringList titles;
        for (int c = 1; c < grid.ColCount(); ++c)
            titles << grid.Cells(c, 0);
        return titles;
    }
};

// Expands the inclusive ranges of a group into single keys, in range order. An unknown group gives
// an empty vector, just like a group without keys.
std::vector<int> Keys(const TEtherGrid& grid, const QString& Group)
{
    std::vector<int> keys;
    // The cast is only needed to call RangeRecsPtr on a const grid; the ranges are read and not
    // changed.
    const TEtherNodeRangeRec* rec = const_cast<TEtherGrid&>(grid).RangeRecsPtr()->GetNodeRangeRec(Group);
    if (rec)
        for (const TEtherNodeRange& r : rec->Ranges)
            for (int k = r.AMin; k <= r.AMax; ++k)
                keys.push_back(k);
    return keys;
}

// Turns a raised Exception into its text so that it can be compared like any other value. A run
// without an exception gives a marker text instead of an empty one. Other exception types are not
// caught here.
QString ExceptionMessage(const std::function<void()>& F)
{
    try {
        F();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<no exception>");
}

// A small configuration: the given column and range items below the standard formats.
QString SmallConfig(const QString& Columns, const QString& Ranges)
{
    // Both arguments must be indented by at least one tab and end with a line break, since the
    // Ranges heading follows Columns directly. For the same reason a test can append a further
    // top-level section such as Options or Formats to the result.
    return QStringLiteral("Columns\n\t@Params\n\t\tLangSection = EtherGrid\n") + Columns + QStringLiteral("Ranges\n") +
           Ranges;
}

// The braced keys are looked up in the section named by LangSection, so {Kind} becomes "Group" and
// {Text} becomes "Description" with EnglishTexts.
const QString cStdColumns = QStringLiteral("\t{Kind}\n\t\tType = Kind\n\t{Signal}\n\t\tType = Name\n"
                                           "\t{Number}\n\t\tType = Number\n\t{Text}\n\t\tType = Text\n"
                                           "\t{Value}\n\t\tType = Value\n");

// Rows of one group as "name|number|hint|value".
QStringList GroupRows(const TEtherGrid& grid, const QString& Group)
{
    // Relies on the signal rows standing directly below their group row. Without a value column
    // the last field stays empty, so a row still has four fields.
    QStringList rows;
    const int parent = grid.FindParent(Group);
    for (int r = parent + 1; r <= parent + grid.GetChildCount(parent); ++r)
        rows << QStringList{grid.Cells(ctgName, r), grid.Cells(ctgNumber, r), grid.Cells(ctgText, r),
                            ctgValue > 0 ? grid.Cells(ctgValue, r) : QString()}
                    .join('|');
    return rows;
}

} // namespace

// The installed texts are laid out in three blocks with their own scope, so each grid and its
// guard are gone before the next layout sets the shared numbers.
TEST(EtherGrid, InstalledConfigurationLaysOutTitlesGroupsAndValueRows)
{
    const QString text = InstalledConfig();
    // Stops here when the database could not be read; the expectations below would all fail
    // without telling why.
    ASSERT_FALSE(text.isEmpty());
    {
        LaidOutGrid l(text);
        EXPECT_EQ(l.Titles(), (QStringList{"Group", "Signal", "Number", "Description", "Value"}));
        EXPECT_EQ((std::vector<int>{ctgKind, ctgName, ctgNumber, ctgText, ctgValue}), (std::vector<int>{1, 2, 3, 4, 5}));
        // The cti numbers count from 0 and leave out the group column, while the ctg numbers count
        // from 1 and include it.
        EXPECT_EQ((std::vector<int>{ctiName, ctiNumber, ctiText}), (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(l.GroupNames(), (QStringList{"DI", "KL", "VI", "DQ", "AV"}));
        // One key for each of the three captions: 1000 for Ua, 1001 for Ia, 1002 for F.
        EXPECT_EQ(Keys(l.grid, "AV"), (std::vector<int>{1000, 1001, 1002}));
        EXPECT_EQ(*l.grid.GetNodeHints("AV"), (QStringList{"Ua", "Ia", "F"}));
        // The hint list is zero-based and the numbers in the texts start at 1, so index 39 holds
        // "DQ 40".
        EXPECT_EQ(l.grid.GetNodeHints("DQ")->value(39), "DQ 40");
        EXPECT_EQ(l.grid.EthFloatKey(), "AV");
        EXPECT_EQ(l.grid.LayoutPtr()->RangeRecs.GetNodeRangeRec("DQ")->AnID, 6);
        EXPECT_EQ(l.grid.GridColWidthStr(), "26|70|90|60|220|90");
        EXPECT_EQ(l.grid.RowHeights(1), 23);
    }
    {
        // Without the host's captions the value group has no keys and is dropped.
        LaidOutGrid l(text, false, false);
        EXPECT_EQ(l.GroupNames(), (QStringList{"DI", "KL", "VI", "DQ"}));
    }
    {
        // The "Gen" region: the last item (Value) is not read, the others keep their numbers.
        InitEtherVars();
        AssignEtherGridVar(evtValue, -1);
        LaidOutGrid l(text, true);
        EXPECT_EQ(l.Titles(), (QStringList{"Group", "Signal", "Number", "Description"}));
        EXPECT_EQ(ctgText, 4);
        // Column 5 is the value column in the full layout; here the last column is 4, so nothing
        // can be edited there.
        EXPECT_FALSE(l.grid.CanEditCell(5, 2));
    }
    {
        // The DNP3 table adds the class column after the number.
        LaidOutGrid l(InstalledConfig("ConfigDNP3"));
        EXPECT_EQ(l.Titles(), (QStringList{"Group", "Signal", "Number", "Class", "Description", "Value"}));
        // The class column takes number 4, which moves the description to 5 and the value to 6.
        // Its width, 50, appears in the same place of the width string.
        EXPECT_EQ(ctgClass, 4);
        EXPECT_EQ(l.grid.GridColWidthStr(), "26|70|90|60|50|220|90");
    }
}

// A key in square brackets is used as the title itself, a key in braces is looked up as a language
// key, and a key with neither is passed over even if its type is valid. An unknown type raises and
// names the column.
TEST(EtherGrid, ColumnsFromSmallConfigurations)
{
    struct Case
    {
        const char* name;
        QString columns;
        QStringList titles;
        QString error;
    };
    const Case cases[] = {
        {"bracketed, braced, bracketed",
         "\t[Kind]\n\t\tType = Kind\n\t{Signal}\n\t\tType = Name\n\t[No.]\n\t\tType = Number\n",
         {"Kind", "Signal", "No."},
         {}},
        {"braced key without a text is its own title",
         "\t[K]\n\t\tType = Kind\n\t{Nothing}\n\t\tType = Name\n\t{Other\\Number}\n\t\tType = Number\n",
         {"K", "Nothing", "Other\\Number"},
         {}},
        {"misspelt type", "\t[Kind]\n\t\tType = Kind\n\t[Signal]\n\t\tType = Nmae\n", {}, 
         "LoadColumns: Failed to get TypeIndex for Column: Signal"},
        {"plain key is no column", "\tPlain\n\t\tType = Name\n\t[Kind]\n\t\tType = Kind\n", {"Kind"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A guard for each case, so that the shared numbers are reset even when the layout raises
        // halfway.
        EtherVarsGuard vars;
        auto config = ConfigFromText(SmallConfig(c.columns, "\tDI\n\t\tRange = 160,3\n"));
        TEtherGrid grid;
        const QString error = ExceptionMessage([&] {
            grid.LoadLayoutFromConfigList(nullptr, config.get(), nullptr, {}, EnglishTexts(), false, false);
        });
        if (!c.error.isEmpty()) {
            EXPECT_EQ(error, c.error);
            // The layout stopped with the expected error, so there are no finished titles to
            // compare.
            continue;
        }
        EXPECT_EQ(error, "<no exception>");
        QStringList titles;
        for (int col = 1; col < grid.ColCount(); ++col)
            titles << grid.Cells(col, 0);
        EXPECT_EQ(titles, c.titles);
    }
    // The guards in the loop have reset the column numbers, so the first case is laid out once
    // more to check them. Its three columns get 1, 2 and 3, and name and number get the item
    // indexes 0 and 1.
    EtherVarsGuard vars;
    auto config = ConfigFromText(SmallConfig(cases[0].columns, "\tDI\n\t\tRange = 160,3\n"));
    TEtherGrid grid;
    grid.LoadLayoutFromConfigList(nullptr, config.get(), nullptr, {}, EnglishTexts(), false, false);
    EXPECT_EQ((std::vector<int>{ctgKind, ctgName, ctgNumber, ctiName, ctiNumber}), (std::vector<int>{1, 2, 3, 0, 1}));
}

// Checks how a group's range lines and hint lines combine into keys and texts, and which list is
// used when the device brings its own.
TEST(EtherGrid, GroupsRangesAndHints)
{
    struct Case
    {
        const char* name;
        QString ranges;
        QString device;
        QString group;
        std::vector<int> keys;
        QStringList hints;
        QString error;
    };
    QString tenHints = "\t\tHints\n";
    for (int i = 0; i < 10; ++i)
        tenHints += QString("\t\t\tH%1\n").arg(i);
    // A range reads "first key,count" with an optional first display number. Count 0 takes the
    // count from the hints: 1000 with ten lines gives 1000 to 1009. In the second case "#Bit %d"
    // fills the four keys from 100 and is then used up, so P and Q go to 200 and 201. The device's
    // range and hints replace those of the configuration; they are not merged. A pattern with
    // count 0 and one without %d raise different messages.
    const Case cases[] = {
        {"count 0 takes the hint lines", "\tX\n\t\tRange = 1000,0\n" + tenHints, {}, "X",
         {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009},
         {"H0", "H1", "H2", "H3", "H4", "H5", "H6", "H7", "H8", "H9"}, {}},
        {"a pattern serves one range, the next reads on",
         "\tX\n\t\tRange\n\t\t\t100,4\n\t\t\t200,2,5\n\t\tHints\n\t\t\t#Bit %d\n\t\t\tP\n\t\t\tQ\n", {}, "X",
         {100, 101, 102, 103, 200, 201}, {"Bit 1", "Bit 2", "Bit 3", "Bit 4", "P", "Q"}, {}},
        {"the device list wins", "\tX\n\t\tRange = 160,3\n\t\tID = 1\n\t\tHints = #C %d\n",
         "Ranges\n\tX\n\t\tRange = 300,2\n\t\tID = 6\n\t\tHints = #D %d\n", "X", {300, 301}, {"D 1", "D 2"}, {}},
        {"count read as 0", "\tX\n\t\tRange = 1,2\n\t\tHints = #X %d,0\n", {}, "X", {}, {},
         "Failed to create TConvertHintRec"},
        {"no placeholder", "\tX\n\t\tRange = 1,2\n\t\tHints = #X,2\n", {}, "X", {}, {},
         "Invalid format to create TConvertHintRec"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EtherVarsGuard vars;
        auto config = ConfigFromText(SmallConfig(cStdColumns, c.ranges));
        auto device = ConfigFromText(c.device);
        TEtherGrid grid;
        const QString error = ExceptionMessage([&] {
            // Cases without a device text pass null rather than an empty list, so the
            // configuration's own ranges apply.
            grid.LoadLayoutFromConfigList(nullptr, config.get(), c.device.isEmpty() ? nullptr : device.get(), {},
                                          EnglishTexts(), false, false);
        });
        if (!c.error.isEmpty()) {
            EXPECT_EQ(error, c.error);
            continue;
        }
        EXPECT_EQ(Keys(grid, c.group), c.keys);
        // Ends the test on a missing group, because the next line dereferences the pointer.
        ASSERT_NE(grid.GetNodeHints(c.group), nullptr);
        EXPECT_EQ(*grid.GetNodeHints(c.group), c.hints);
    }
    // The device list's ID.
    EtherVarsGuard vars;
    auto config = ConfigFromText(SmallConfig(cStdColumns, cases[2].ranges));
    auto device = ConfigFromText(cases[2].device);
    TEtherGrid grid;
    grid.LoadLayoutFromConfigList(nullptr, config.get(), device.get(), {}, EnglishTexts(), false, false);
    // The configuration gives X the ID 1 and the device list gives it 6, so the ID follows the
    // device list as well.
    EXPECT_EQ(grid.RangeRecsPtr()->GetNodeRangeRec("X")->AnID, 6);
}

// MultiLineColCount is 3 in both runs. With three columns it matches and the title row takes
// TitleHeight, 40. A fourth column breaks the match: the title row falls back to 23 and the title
// keeps its backslash.
TEST(EtherGrid, MultiLineTitlesOnlyWhenEveryColumnIsCounted)
{
    const QString columns = "\t[Kind]\n\t\tType = Kind\n\t[Sig\\nal]\n\t\tType = Name\n\t[Number]\n\t\tType = Number\n";
    for (const int entries : {3, 4}) {
        SCOPED_TRACE(entries);
        EtherVarsGuard vars;
        const QString extra = entries == 4 ? "\t[Text]\n\t\tType = Text\n" : "";
        auto config = ConfigFromText(SmallConfig(columns + extra, "\tDI\n\t\tRange = 160,3\n") +
                                     "Options\n\tMultiLineColCount = 3\n\tTitleHeight = 40\n\tDefRowHeight = 23\n");
        TEtherGrid grid;
        grid.LoadLayoutFromConfigList(nullptr, config.get(), nullptr, {}, {}, false, false);
        EXPECT_EQ(grid.RowHeights(0), entries == 3 ? 40 : 23);
        EXPECT_EQ(grid.Cells(2, 0), entries == 3 ? "Sig\nnal" : "Sig\\nal");
    }
}

// The second placeholder expects a text but receives the signal's number. The layout accepts the
// format, and the error only comes when LoadNodes builds the first caption. Just the start of the
// message is compared.
TEST(EtherGrid, MismatchedCaptionFormatRaisesAtTheFirstRow)
{
    LaidOutGrid l(SmallConfig(cStdColumns, "\tDI\n\t\tRange = 160,3\n") + "Formats\n\tCapFormat = %s %s\n");
    *l.grid.SrcDataPtr() = {{1, 160, 0}};
    EXPECT_EQ(ExceptionMessage([&] { l.grid.LoadNodes(); }).left(6), "Format");
}

TEST(EtherGrid, TreeChecksInsertAndRemoveRowsInNameOrder)
{
    LaidOutGrid l(InstalledConfig());
    TEtherTree tree;
    TQueryList* config = l.config.get();
    // The tree uses the layout the grid has already read, so the grid must be laid out first.
    tree.LoadLayoutFromConfigList(config, l.grid.LayoutPtr());
    l.grid.Table()->resize(600, 400);
    // This callback is how a click in the tree reaches the grid in this test.
    tree.OnChangeChildState = [&](TAdvTreeViewNode* node) { l.grid.ChangeChildStateEvent(node); };

    TAdvTreeViewNode* kl = tree.FindParentNode("KL");
    ASSERT_NE(kl, nullptr);
    // Children count from 0, so Child(4) is "KL 05" with key 204. The clicks come in the order 5,
    // 2, 3, and the rows must still stand as 2, 3, 5.
    tree.ClickAtIcon(kl->Child(4));
    tree.ClickAtIcon(kl->Child(1));
    tree.ClickAtIcon(kl->Child(2));
    EXPECT_EQ(GroupRows(l.grid, "KL"), (QStringList{"KL 02|201|KL 2|", "KL 03|202|KL 3|", "KL 05|204|KL 5|"}));
    EXPECT_EQ(l.grid.RangeRecsPtr()->GetKeyData("KL"), (std::vector<std::uint16_t>{201, 202, 204}));
    const int klRow = l.grid.FindParent("KL");
    // The object in the group cell holds the number of signal rows shown below the group.
    EXPECT_EQ(l.grid.CellObject(ctgKind, klRow), 3);

    // The only signal of a group unchecked: the group row is selected and shows no rows.
    TAdvTreeViewNode* di = tree.FindParentNode("DI");
    tree.ClickAtIcon(di->Child(0));
    EXPECT_EQ(l.grid.GetChildCount(1), 1);
    // DI stands above KL, so its signal row had pushed KL down by one. Removing it makes the klRow
    // taken earlier correct again for the checks below.
    tree.ClickAtIcon(di->Child(0));
    EXPECT_EQ(l.grid.GetChildCount(1), 0);
    EXPECT_EQ(l.grid.Row(), 1);
    EXPECT_EQ(l.grid.CellObject(ctgKind, 1), 0);
    // A group name is bold only while the group has signal rows: DI has none, KL has three. The
    // title row is bold too.
    EXPECT_FALSE(l.grid.CellFont(QFont(), 1, 1).bold());
    EXPECT_TRUE(l.grid.CellFont(QFont(), 1, klRow).bold());
    EXPECT_TRUE(l.grid.CellFont(QFont(), 3, 0).bold());
    EXPECT_EQ(l.grid.CellFont(QFont(), 3, klRow + 1).pointSize(), 10);

    // A partly chosen group is cleared by its check, then chosen whole.
    tree.ClickAtIcon(kl);
    EXPECT_EQ(l.grid.GetChildCount(klRow), 0);
    EXPECT_TRUE(l.grid.RangeRecsPtr()->GetKeyData("KL").empty());
    tree.ClickAtIcon(kl);
    EXPECT_EQ(l.grid.GetChildCount(klRow), 40);
    EXPECT_EQ(l.grid.RangeRecsPtr()->GetKeyData("KL").size(), 40u);
    // KL runs from 200 to 239, so its fortieth row carries the last key.
    EXPECT_EQ(l.grid.Cells(ctgNumber, klRow + 40), "239");

    // Rows 0 and 1 stay; a group row is no signal row.
    l.grid.RemoveChild(0, -1, {});
    l.grid.RemoveChild(1, -1, {});
    l.grid.RemoveChild(klRow, -1, {});
    EXPECT_EQ(l.grid.Cells(ctgKind, 1), "DI");
    EXPECT_TRUE(l.grid.IsNode(klRow));

    // Collapsing hides the group's rows.
    l.grid.ContractNode(klRow);
    EXPECT_TRUE(l.grid.Table()->isRowHidden(klRow + 1));
    l.grid.ExpandAll();
    EXPECT_FALSE(l.grid.Table()->isRowHidden(klRow + 1));
}

// LoadNodes shows the source signals that belong to a group, and SaveNodes rebuilds the
// destination from the rows. DataChanged tells whether destination and source differ.
TEST(EtherGrid, RegionRowsListsAndChanges)
{
    LaidOutGrid l(InstalledConfig());
    *l.grid.SrcDataPtr() = {{1, 160, 0}, {1, 161, 0}, {1, 999, 0}};
    l.grid.LoadNodes();
    EXPECT_EQ(GroupRows(l.grid, "DI"), (QStringList{"DI 01|160|DI 1|", "DI 02|161|DI 2|"}));
    // Key 999 is in no group and gets no row, yet the destination still holds all three entries
    // until SaveNodes drops it.
    EXPECT_EQ(l.grid.DstData().size(), 3u);
    EXPECT_FALSE(l.grid.DataChanged());
    l.grid.SaveNodes();
    EXPECT_EQ(l.grid.DstData(), (TInfDataArray{{1, 160, 0}, {1, 161, 0}}));
    EXPECT_TRUE(l.grid.DataChanged());

    // Destination order: groups in order, keys ascending; the IDs are the groups'.
    *l.grid.SrcDataPtr() = {{8, 201, 0}, {8, 165, 0}, {8, 162, 0}};
    l.grid.LoadNodes();
    EXPECT_FALSE(l.grid.DataChanged());
    l.grid.SaveNodes();
    // 162 and 165 belong to DI and 201 to KL, which comes later in the grid. The ID 8 of the
    // source gives way to the groups' ID 1, so the data counts as changed.
    EXPECT_EQ(l.grid.DstData(), (TInfDataArray{{1, 162, 0}, {1, 165, 0}, {1, 201, 0}}));
    EXPECT_TRUE(l.grid.DataChanged());
}

// A typed value is read, limited to the range of its row and stored in the destination at once,
// without SaveNodes.
TEST(EtherGrid, ValuesAreFormattedValidatedAndStored)
{
    LaidOutGrid l(InstalledConfig());
    *l.grid.SrcDataPtr() = {{13, 1000, 12.5f}, {13, 1001, 3}};
    l.grid.LoadNodes();
    const int av = l.grid.FindParent("AV");
    EXPECT_EQ(GroupRows(l.grid, "AV"), (QStringList{"AV 01|1000|Ua|12.5", "AV 02|1001|Ia|3"}));
    EXPECT_FALSE(l.grid.CanEditCell(ctgName, av + 1));
    EXPECT_FALSE(l.grid.CanEditCell(ctgValue, av));

    int changes = 0;
    l.grid.SetOnCellChanged(TNotifyEvent([&](QObject*) { ++changes; }));
    struct Case
    {
        const char* typed;
        const char* shown;
        float stored;
        int changes;
    };
    // Row "Ia" has the limits 0-10.
    const Case cases[] = {{"1,5", "1.5", 1.5f, 1}, {"12", "10", 10, 2}, {"abc", "10", 10, 2}, {"10", "10", 10, 2}};
    // The cases build on each other, since all edit the same cell and the change count runs on.
    // "1,5" is read with a decimal comma, 12 is cut to 10, "abc" leaves the 10 in place, and
    // typing 10 again is no change, so the count stays at 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(l.grid.BeginValueEdit(ctgValue, av + 2));
        l.grid.ValidateValueText(ctgValue, av + 2, c.typed);
        EXPECT_EQ(l.grid.Cells(ctgValue, av + 2), c.shown);
        // Index 1 is the Ia entry, the second one in the source array.
        EXPECT_EQ(l.grid.DstData()[1].F, c.stored);
        EXPECT_EQ(changes, c.changes);
    }

    // Through the cell editor.
    l.grid.Table()->setCurrentCell(av + 1, ctgValue);
    l.grid.Table()->editItem(l.grid.Table()->item(av + 1, ctgValue));
    auto* editor = l.grid.Table()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("200");
    // Commits the text through the delegate directly, so no key press or focus change is needed.
    // 200 is cut to 150, the upper limit of Ua, and the editor stays open.
    l.grid.Table()->itemDelegate()->setModelData(editor, l.grid.Table()->model(),
                                                l.grid.Table()->model()->index(av + 1, ctgValue));
    EXPECT_EQ(l.grid.Cells(ctgValue, av + 1), "150");
    EXPECT_EQ(l.grid.DstData()[0].F, 150.f);
    EXPECT_EQ(l.grid.Table()->findChild<QLineEdit*>(), editor);
    l.grid.Table()->editItem(l.grid.Table()->item(av, ctgKind));
}

// The text forms name a signal by group and display number instead of its key: 161 is the second
// key of DI and becomes DI_02.
TEST(EtherGrid, TextFormsWriteAndReadDisplayNumbers)
{
    LaidOutGrid l(InstalledConfig());
    *l.grid.SrcDataPtr() = {{13, 1000, 0}, {13, 1001, 12.5f}, {1, 161, 0}};
    l.grid.LoadNodes();

    TStringList flat8, flat9;
    // Form 8 adds the value after a semicolon, form 9 leaves it out. Lines follow the grid, so DI
    // comes first although the source lists it last.
    l.grid.SaveNodesToList(&flat8, 8);
    l.grid.SaveNodesToList(&flat9, 9);
    EXPECT_EQ(flat8.Text(), "DI_02\r\nAV_01;0\r\nAV_02;12.5\r\n");
    EXPECT_EQ(flat9.Text(), "DI_02\r\nAV_01\r\nAV_02\r\n");
    TQueryList grouped(nullptr, true, false, nullptr);
    // Given a TQueryList instead of a plain string list, the same call writes a heading for each
    // group and indents its signals.
    l.grid.SaveNodesToList(&grouped, 8);
    EXPECT_EQ(grouped.GetTextWithTabs(), "DI\r\n\tDI_02\r\nAV\r\n\tAV_01;0\r\n\tAV_02;12.5\r\n");

    TStringList read;
    read.SetText("AV_03;50,25\nZZ_01\nDI_02");
    l.grid.LoadNodesFromList(&read, 8);
    // Reading keeps the order of the lines and sets the form number 8 as ID. The unknown group ZZ
    // still yields an entry, with key 0, but no row.
    EXPECT_EQ(*l.grid.SrcDataPtr(), (TInfDataArray{{8, 1002, 50.25f}, {8, 0, 0}, {8, 161, 0}}));
    EXPECT_EQ(GroupRows(l.grid, "AV"), (QStringList{"AV 03|1002|F|50.25"}));
    EXPECT_EQ(GroupRows(l.grid, "DI").size(), 1);

    read.SetText("AV_x;1");
    // A part after the underscore that is not a number raises instead of being skipped.
    EXPECT_EQ(ExceptionMessage([&] { l.grid.LoadNodesFromList(&read, 8); }).left(8), "'x' is n");
}

// The first range has the display numbers 1 to 10, the second starts at 21. Key 200 is therefore
// written as X_21, and reading has to find the range that holds 21: counting on from 100 would
// give 120, which is in no range.
TEST(EtherGrid, DisplayNumbersThatDoNotContinueReadBackToTheirKeys)
{
    LaidOutGrid l(SmallConfig(cStdColumns, "\tX\n\t\tRange\n\t\t\t100,10\n\t\t\t200,5,21\n"));
    *l.grid.SrcDataPtr() = {{1, 200, 0}};
    l.grid.LoadNodes();
    TStringList flat;
    l.grid.SaveNodesToList(&flat, 9);
    EXPECT_EQ(flat.Text(), "X_21\r\n");
    l.grid.LoadNodesFromList(&flat, 9);
    EXPECT_EQ(*l.grid.SrcDataPtr(), (TInfDataArray{{9, 200, 0}}));

    // A name without a blank has no group and number part: no line.
    LaidOutGrid joined(SmallConfig(cStdColumns, "\tX\n\t\tRange = 100,10\n") + "Formats\n\tCapFormat = %s%.2d\n");
    *joined.grid.SrcDataPtr() = {{1, 101, 0}};
    joined.grid.LoadNodes();
    // Row 1 is the group, row 2 its signal. Key 101 is the second of the range, hence 02.
    EXPECT_EQ(joined.grid.Cells(ctgName, 2), "X02");
    TStringList none;
    joined.grid.SaveNodesToList(&none, 9);
    EXPECT_EQ(none.Count(), 0);
}

TEST(EtherGrid, CopyCellPutsTheTextOnTheClipboard)
{
    LaidOutGrid l(InstalledConfig());
    // The table takes row before column, the other way round from Cells.
    l.grid.Table()->setCurrentCell(1, ctgKind);
    l.grid.CopyCell();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "DI");
}
