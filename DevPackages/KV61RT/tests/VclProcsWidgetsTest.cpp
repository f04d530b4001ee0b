/*
 * Checks the KV61RT widget helpers against real controls: tree paths, stored properties, menus,
 * delayed calls, form placement, grid columns, list rows and caption translation. Each test builds
 * its own form through the small factories at the top, calls a helper and compares the resulting
 * widget state or text. Message and language hooks live outside the forms, so tests that install
 * them have to put them back. The last test joins the column helpers into one path: a dialog hides
 * columns, the state becomes two texts, SQLite stores them, and a second grid is rebuilt from
 * them.
 */
#include "ComCtrls.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "ExtCtrlsExt.h"
#include "Forms.h"
#include "Grids.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/Lib/VclProcs.h"
#include "ListView.h"
#include "Menus.h"
#include "NodeHandles.h"
#include "SQLite.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TStrings.h"
#include "TestWait.h"
#include "TreeView.h"

#include <QDir>
#include <QFontMetrics>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>

namespace KV61RT {
namespace {

// Owner and visual parent are separate arguments, so a control nested in a panel can still be
// owned by the form.
template <class T> T* Child(TWinControl* parent, const QString& name, QObject* owner)
{
    auto* c = new T(owner);
    c->SetName(name);
    c->SetParent(parent);
    return c;
}

// The position of a title is its column index, which later tests rely on: "TabSheet" is column 3
// and "BinValue" column 9. The blank first title belongs to the fixed column.
const TStringDynArray cGridTitles = {"",      "Index",      "Address",   "TabSheet",  "Node",
                                     "Group", "Protection", "Parameter", "TextValue", "BinValue"};

TStringGrid* TenColumnGrid(TWinControl* parent, QObject* owner)
{
    auto* grid = Child<TStringGrid>(parent, "grdValues", owner);
    grid->SetColCount(10);
    grid->SetRowCount(3);
    grid->SetFixedCols(1);
    ImportTitlesFromArray(grid, cGridTitles);
    return grid;
}

TEST(KV61RTTreesAndPaths, NodesByTextAndStepDownPaths)
{
    TForm form;
    form.SetName("frmTest");
    auto* tree = Child<TTreeView>(&form, "tvTree", &form);
    TTreeNodes* nodes = GetTreeNodes(tree);
    ASSERT_NE(nodes, nullptr);
    TTreeNode* top = nodes->Add(nullptr, "Уставки");
    nodes->AddChild(top, "Группа 1");
    TTreeNode* second = nodes->AddChild(top, "Группа 2");
    EXPECT_EQ(GetNodeByText(nodes, "группа 2", false), second);
    EXPECT_EQ(GetChildByText(top, "ГРУППА 2", true), second);
    // The path runs from the root down: top is root node 0, and second is child 1 below it.
    EXPECT_EQ(GetNodeStepDownIntArray(second), (TIntegerDynArray{0, 1}));
    EXPECT_EQ(GetParentIndexStringArray(second, true, true), (QStringList{"$N(Уставки)", "1(Группа 2)"}));
    EXPECT_EQ(FirstLevelParent(second), top);

    TStringList saved;
    // Entries follow tree order (top, first child, second child), so entry 2 carries the handle
    // that leads back to second.
    EXPECT_EQ(SaveNodesWithText(nodes, &saved), 3);
    EXPECT_EQ(NodeFromHandle(TObjectHandle(saved.IntObjects(2))), second);
    TStringList empty;
    // Loading an empty list empties the tree as well, so top and second must not be used from here
    // on.
    EXPECT_EQ(LoadTextIntoNodes(nodes, &empty), 0);
    EXPECT_EQ(nodes->Count(), 0);

    auto* panel = Child<TPanel>(&form, "pnlTop", &form);
    auto* button = Child<TButton>(panel, "", &form);
    EXPECT_EQ(GetControlStepDownString(button, " / "),
              QStringLiteral("frmTest: TForm / pnlTop: TPanel / <Empty>: TButton"));
    EXPECT_EQ(GetNameAndClassStr(nullptr, true), QStringLiteral("Component is NIL"));
    EXPECT_EQ(GetNameAndClassStr(panel, true), QStringLiteral("pnlTop: TPanel"));
}

TEST(KV61RTControlsProcs, PropertiesFromStoredLinesAreLimitedToPublishedOnes)
{
    TForm form;
    auto* panel = Child<TPanel>(&form, "pnlTop", &form);
    TStringList lines;
    lines.AddStrings(QStringList{"pnlTop.Caption=Уставки", "; note", "pnlTop.NoSuch=1", "btnX.Caption=A"});
    QStringList diagnostics;
    // A Qt message handler is a plain function pointer, so the lambda cannot capture; it reaches
    // the local list through this static pointer.
    static QStringList* sink = nullptr;
    sink = &diagnostics;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& msg) { sink->append(msg); });
    // Only the first of the four lines counts as applied. The ";" line is skipped silently, while
    // the unknown property and the unknown component each leave one diagnostic.
    EXPECT_EQ(ApplyObjectProperties(&lines, &form), 1);
    // Restored before the assertions, because an early return from ASSERT_EQ would otherwise leave
    // a handler writing to a destroyed list.
    qInstallMessageHandler(previous);
    EXPECT_EQ(panel->Caption(), QStringLiteral("Уставки"));
    ASSERT_EQ(diagnostics.size(), 2);
    EXPECT_TRUE(diagnostics[0].contains("NoSuch"));
    EXPECT_TRUE(diagnostics[1].contains("btnX"));
}

TEST(KV61RTControlsProcs, CheckedMenuItemRunsItsClickOnce)
{
    TForm form;
    auto* button = Child<TButton>(&form, "btnRun", &form);
    TMenuItem menu;
    int clicks = 0;
    for (const char* caption : {"First", "Second"}) {
        auto* item = new TMenuItem(&menu);
        item->SetCaption(caption);
        item->SetOnClick(TNotifyEvent([&clicks](QObject*) { ++clicks; }));
        menu.Add(item);
    }
    menu.Items(1)->SetChecked(true);
    // With the last argument true the checked item's click runs, and the item's caption becomes
    // the button's hint.
    EXPECT_TRUE(ExecuteCheckedMenuItem(&menu, button, true));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->Hint(), QStringLiteral("Second"));
    // The remembered item wins over a check mark set later.
    menu.Items(1)->SetChecked(false);
    menu.Items(0)->SetChecked(true);
    EXPECT_FALSE(ExecuteCheckedMenuItem(&menu, button, false));
    EXPECT_EQ(button->Hint(), QStringLiteral("Second"));
}

TEST(KV61RTControlsProcs, DelayedProceduresNeverBlockTheCaller)
{
    // Atomic, so the count stays valid even if the procedure runs on another thread than the one
    // polling it.
    std::atomic<int> runs = 0;
    ExecuteProcInThread([&runs] { ++runs; }, 200);
    // The 200 ms delay leaves time to see that the call returned before the procedure ran.
    EXPECT_EQ(runs.load(), 0);
    EXPECT_TRUE(SpinUntil([&runs] { return runs.load() == 1; }));

    auto* form = new TForm;
    form->show();
    int closes = 0;
    QObject::connect(form, &QObject::destroyed, [&closes] { ++closes; });
    // Without this attribute closing would only hide the form, and destroyed, which the test
    // counts, would not be emitted.
    form->setAttribute(Qt::WA_DeleteOnClose);
    CloseHandleInThread(form, 50);
    EXPECT_TRUE(SpinUntil([&closes] { return closes == 1; }));

    auto* gone = new TForm;
    CloseHandleInThread(gone, 20);
    // The form dies before its 20 ms are up, so the pending close has to cope with a target that
    // no longer exists.
    delete gone;
    QPointer<QObject> marker(new QObject);
    // The marker disappears after 60 ms, which keeps the event loop running well past the moment
    // of the pending close.
    QTimer::singleShot(60, marker.data(), &QObject::deleteLater);
    EXPECT_TRUE(SpinUntil([&marker] { return marker.isNull(); }));
}

TEST(KV61RTTreesAndPaths, PagesOfNestedPageControlsDepthFirst)
{
    TForm form;
    form.SetName("frmPages");
    auto* pages = Child<TPageControl>(&form, "pcMain", &form);
    auto* first = new TTabSheet(&form);
    first->SetName("tsFirst");
    first->SetPageControl(pages);
    auto* inner = Child<TPageControl>(first, "pcInner", &form);
    auto* nested = new TTabSheet(&form);
    nested->SetName("tsNested");
    nested->SetPageControl(inner);
    auto* second = new TTabSheet(&form);
    second->SetName("tsSecond");
    second->SetPageControl(pages);
    QStringList visits;
    // The outer page control is reported first with depth 0 and its pages with depth 1. The inner
    // page control gets no visit of its own; its page follows its host page at depth 2, before
    // tsSecond.
    EnumControlPages(pages, {}, [&visits](QObject* page, int index, int depth) {
        visits << QStringLiteral("%1 %2 %3").arg(page->objectName()).arg(index).arg(depth);
    });
    EXPECT_EQ(visits, (QStringList{"pcMain 0 0", "tsFirst 0 1", "tsNested 0 2", "tsSecond 1 1"}));
}

TEST(KV61RTPlacement, FormsBesideOrAboveTheirAnchor)
{
    TForm anchor, form;
    anchor.SetBounds(100, 100, 200, 100);
    form.SetBounds(0, 0, 80, 60);
    AdjustFormPosition(&anchor, &form, 1, 0, false);
    // The anchor's right edge is at 300, so the form overlaps it by 14. Vertically it is centred:
    // 100 + (100 - 60) / 2 = 120.
    EXPECT_EQ(form.BoundsRect().topLeft(), QPoint(286, 120));
    AdjustFormPosition(&anchor, &form, -1, -1, true);
    // Here the left edges match, and the form's bottom edge, 46 + 60 = 106, reaches 6 pixels into
    // the anchor.
    EXPECT_EQ(form.BoundsRect().topLeft(), QPoint(100, 46));
}

TEST(KV61RTPlacement, SideAlignedPanelsToggleWithTheirSplitter)
{
    TForm form;
    form.SetBounds(0, 0, 400, 300);
    auto* panel = Child<TPanel>(&form, "pnlBottom", &form);
    panel->SetAlign(alBottom);
    auto* splitter = Child<TSplitter>(&form, "splBottom", &form);
    splitter->SetAlign(alBottom);
    QStringList order;
    // The result is the visibility after the toggle, and the splitter follows its panel both ways.
    EXPECT_FALSE(ToggleWinControlVisibility(panel, splitter, -2));
    EXPECT_FALSE(panel->Visible());
    EXPECT_FALSE(splitter->Visible());
    EXPECT_TRUE(ToggleWinControlVisibility(panel, splitter, -2));
    EXPECT_TRUE(panel->Visible());
    EXPECT_TRUE(splitter->Visible());
    // The splitter stays between the bottom panel and the rest.
    EXPECT_LE(splitter->Top() + splitter->Height(), panel->Top());

    auto* client = Child<TPanel>(&form, "pnlClient", &form);
    client->SetAlign(alClient);
    // A client-aligned panel is not hidden by the toggle: it stays visible and the result is true.
    // The splitter may be null.
    EXPECT_TRUE(ToggleWinControlVisibility(client, nullptr, 0));
    EXPECT_TRUE(client->Visible());
}

TEST(KV61RTGridColumns, VisibilityTextsAndOrderedWidths)
{
    TForm form;
    TStringGrid* grid = TenColumnGrid(&form, &form);
    EXPECT_TRUE(grid->Cells(0, 0).isEmpty());
    EXPECT_EQ(GetColumnVisibilityStr(grid), QStringLiteral("H$0000"));
    grid->HideColumn(3);
    grid->HideColumn(9);
    // The mask is written byte by byte, lowest columns first, with bit 0 for the first column of
    // each byte. Column 3 gives 08 in the first byte, and column 9 gives 02 in the second.
    EXPECT_EQ(GetColumnVisibilityStr(grid), QStringLiteral("H$0802"));
    grid->UnHideColumnsAll();
    for (int c = 1; c <= 6; ++c)
        grid->HideColumn(c);
    // With six columns hidden the text lists the visible ones instead: column 7 gives 80, columns
    // 8 and 9 give 03. The fixed column 0 is visible too but is left out of the mask.
    EXPECT_EQ(GetColumnVisibilityStr(grid), QStringLiteral("V$8003"));

    // An empty text changes nothing, so the six hidden columns stay hidden.
    ApplyColumnVisibilityStr(grid, "");
    EXPECT_EQ(grid->NumHiddenColumns(), 6);
    // The mask replaces the current state instead of adding to it, so columns 1, 2, 4, 5 and 6
    // come back.
    ApplyColumnVisibilityStr(grid, "H$0802");
    EXPECT_EQ(grid->NumHiddenColumns(), 2);
    EXPECT_TRUE(grid->IsHiddenColumn(9));
    EXPECT_THROW(ApplyColumnVisibilityStr(grid, "X$00"), Exception);

    // An order entry read from stored text may point anywhere: it is skipped.
    grid->UnHideColumnsAll();
    for (int c = 0; c < 10; ++c)
        grid->SetColWidths(c, 30 + c);
    TIntegerDynArray order = {0, 1, 2, 3, 4, 5, 6, 7, 8, 40};
    TWidthArray widths;
    // Widths are stored by position in the order array: position 8 reads column 8, 30 + 8 = 38,
    // while position 9 points to column 40 and stays 0.
    GetColumnWidthArray(grid, 0, &order, widths);
    ASSERT_EQ(widths.size(), 10);
    EXPECT_EQ(widths[8], 38);
    EXPECT_EQ(widths[9], 0);
    NormalizeColumnWidthArray(widths, order, 0);
    widths[2] = 77;
    // No order entry names column 9, so it keeps its own width, 30 + 9 = 39.
    ApplyColumnWidthArray(grid, widths, 0, &order);
    EXPECT_EQ(grid->ColWidths(2), 77);
    EXPECT_EQ(grid->ColWidths(9), 39);
}

TEST(KV61RTGridColumns, WidthTextsOfGridsAndListViews)
{
    TForm form;
    auto* lv = Child<TListView>(&form, "lvItems", &form);
    EXPECT_TRUE(GetColumnWidthStr(lv, nullptr, ';').isEmpty());

    auto* parent = Child<TPanel>(&form, "pnlGrid", &form);
    auto* grid = Child<TStringGrid>(parent, "grd", &form);
    grid->SetColCount(2);
    // The number before the colon is the parent's width, the rest are column widths. The result
    // counts the values applied: one parent and two columns.
    EXPECT_EQ(SetColumnWidthStr(grid, parent, "640:64;80", ';'), 3);
    EXPECT_EQ(parent->Width(), 640);
    EXPECT_EQ(grid->ColWidths(1), 80);
    EXPECT_EQ(GetColumnWidthStr(grid, parent, ';'), QStringLiteral("640:64;80"));
    // A lone number is taken as the parent's width, so without a parent nothing is applied and the
    // result is 0.
    EXPECT_EQ(SetColumnWidthStr(grid, parent, "500", ';'), 1);
    EXPECT_EQ(parent->Width(), 500);
    EXPECT_EQ(SetColumnWidthStr(grid, nullptr, "500", ';'), 0);
}

TEST(KV61RTListsAndRows, SortedObjectListsAndUniformRows)
{
    TStringList list;
    for (int v : {10, 20, 30})
        list.AddIntObject(QString::number(v), v);
    struct Find
    {
        int value;
        bool found;
        int index;
    };
    // The list must already be in ascending order of its objects. On a miss the index is the
    // insertion point: 25 belongs between 20 and 30, so 2, and 31 goes after the last entry, so 3.
    for (const Find& f : {Find{20, true, 1}, Find{25, false, 2}, Find{5, false, 0}, Find{31, false, 3}}) {
        int index = -1;
        EXPECT_EQ(QuickFindVariant(index, &list, f.value, CompareItemObject), f.found) << f.value;
        EXPECT_EQ(index, f.index) << f.value;
    }

    TForm form;
    auto* source = Child<TListBox>(&form, "lbxSrc", &form);
    auto* target = Child<TListBox>(&form, "lbxDst", &form);
    source->Items()->AddIntObject("a", 1);
    source->Items()->AddIntObject("b", 2);
    target->Items()->AddIntObject("b again", 2);
    // Duplicates are judged by the object, not the text: "b" stays in the source because the
    // target already holds object 2 under another caption.
    MoveListBoxItemsWithObjects(source, target, true, 0);
    EXPECT_EQ(source->Items()->ToStringList(), QStringList{"b"});
    EXPECT_EQ(target->Items()->ToStringList(), (QStringList{"a", "b again"}));

    auto* grid = Child<TStringGrid>(&form, "grdRows", &form);
    grid->SetColCount(3);
    ClearRowItems(grid);
    EXPECT_EQ(GetRowItemIndex(grid), -1);
    const TRowItem row = AddRowItem(grid);
    // Item indexes start below the fixed rows, so item 0 sits in grid row 1.
    EXPECT_EQ(row.GridRow, 1);
    SetListItemParts(row, "x|y", u'|');
    SetRowItemIndex(grid, 0);
    EXPECT_EQ(GetRowItemIndex(grid), 0);
    // Each of the three columns yields a part, so the empty last one leaves a trailing separator.
    EXPECT_EQ(GetListOwnerItemParts(grid, 0, u'|'), QStringLiteral("x|y|"));
    grid->SetFixedRows(2);
    grid->SetRowCount(4);
    // Adding the two fixed rows to -1 would give row 1, which exists in the grid; a negative index
    // must yield a nil object instead.
    EXPECT_TRUE(GetRowItemObj(grid, -1).IsNil());

    auto* lv = Child<TListView>(&form, "lvCols", &form);
    for (const char* caption : {"A", "B", "C"})
        static_cast<TListColumn*>(lv->Columns()->Add())->SetCaption(caption);
    // For a list view, index -1 returns the column captions.
    EXPECT_EQ(GetListOwnerItemParts(lv, -1, u'|'), QStringLiteral("A|B|C"));
}

TEST(KV61RTLanguageHook, PlainAndMethodHooks)
{
    // With no hook set, the key itself comes back.
    EXPECT_EQ(CommonLangFunc("S", "K"), QStringLiteral("K"));
    SetPropLangFunc([](const QString&, const QString& key) { return "plain:" + key; });
    EXPECT_EQ(CommonLangValue("K"), QStringLiteral("plain:K"));
    SetPropLangObjFunc([](const QString& section, const QString& key) { return section + key; });
    EXPECT_EQ(CommonLangFunc("S", "K"), QStringLiteral("SK"));
    SetPropLangObjFunc(nullptr);
    // The star is replaced by the value formatted with the given pattern.
    EXPECT_EQ(FormatLangValue("Найдено *", "%d", {3}), QStringLiteral("Найдено 3"));
}

TEST(KV61RTLanguageHook, CaptionsTranslatedAndSizedToTheirText)
{
    TForm form;
    auto* box = Child<TCheckBox>(&form, "cbxAuto", &form);
    auto* label = Child<TLabel>(&form, "lblTitle", &form);
    box->SetCaption("Авто");
    label->SetCaption("Заголовок");
    SetPropLangObjFunc([](const QString&, const QString& key) { return key + "!"; });
    SetPropLangValues(QList<QObject*>{box, label}, "Caption");
    // The hook does not belong to the form and would outlive this test, adding "!" to later
    // translations.
    SetPropLangObjFunc(nullptr);
    EXPECT_EQ(box->Caption(), QStringLiteral("Авто!"));
    EXPECT_EQ(label->Caption(), QStringLiteral("Заголовок!"));

    const QFontMetrics metrics(box->font());
    // An empty text keeps the present caption; the check box type adds the width of "FFF" to the
    // text's width.
    AutoSizeControl(box, 0, "", cctCheckBox);
    EXPECT_EQ(box->Width(), metrics.horizontalAdvance("Авто!") + metrics.horizontalAdvance("FFF"));
    // A non-empty text becomes the new caption, and here only the margin of 10 is added to its
    // width.
    AutoSizeControl(box, 10, "Длиннее", cctAuto);
    EXPECT_EQ(box->Width(), metrics.horizontalAdvance("Длиннее") + 10);
    EXPECT_EQ(box->Caption(), QStringLiteral("Длиннее"));
}

// Hides two columns through the dual-list dialog the way the engineer does.
class TMovingDualList : public TDualListDialog
{
public:
    TStrings* List1() override { return &fShown; }
    TStrings* List2() override { return &fHidden; }
    // Stands in for the user's work without showing a window; returning true reports the dialog as
    // confirmed. The caller must have filled the shown list by then, both titles included.
    bool Execute() override
    {
        for (const QString& title : {QStringLiteral("TabSheet"), QStringLiteral("BinValue")}) {
            const int i = fShown.IndexOf(title);
            // The title's number moves along with it and has to be read before Delete removes the
            // entry.
            fHidden.AddIntObject(title, fShown.IntObjects(i));
            fShown.Delete(i);
        }
        return true;
    }

private:
    TStringList fShown, fHidden;
};

TEST(KV61RTGridColumnsEndToEnd, HiddenColumnsAndWidthsComeBackAtTheNextStart)
{
    // Declared before the connection, so the database is closed before its folder is removed.
    QTemporaryDir dir;
    TSQLiteConnection db;
    db.Open(dir.filePath("storage.db"), TSQLiteConnection::TOpenMode::CreateUTF8);
    TSQLiteStatement(db, "CREATE TABLE Storage (Key TEXT PRIMARY KEY, Value TEXT)").Step();

    TForm first;
    first.SetName("frmFirst");
    first.SetBounds(0, 0, 700, 200);
    TStringGrid* grid = TenColumnGrid(&first, &first);
    grid->SetAlign(alClient);
    // A width set by hand, so the final comparison does not rest on equal defaults alone.
    grid->SetColWidths(4, 90);
    TMovingDualList dialog;
    ChangeColumnVisibility(grid, dialog, 1);
    EXPECT_TRUE(grid->IsHiddenColumn(3));
    EXPECT_TRUE(grid->IsHiddenColumn(9));
    EXPECT_EQ(grid->NumHiddenColumns(), 2);
    const QString visibility = GetColumnVisibilityStr(grid);
    EXPECT_EQ(visibility, QStringLiteral("H$0802"));
    for (const auto& [key, value] :
         {std::pair{QStringLiteral("ColVisibility"), visibility},
          std::pair{QStringLiteral("ColWidths"), GetColumnWidthStr(grid, &first, ';')}}) {
        // A new statement for each row needs no reset between them. Bind counts parameters from 1,
        // while Column below counts from 0.
        TSQLiteStatement st(db, "INSERT INTO Storage (Key, Value) VALUES (?, ?)");
        st.Bind(1, key);
        st.Bind(2, value);
        st.Step();
    }

    TForm second;
    second.SetName("frmSecond");
    TStringGrid* again = TenColumnGrid(&second, &second);
    again->SetAlign(alClient);
    // The sort puts ColVisibility before ColWidths, so columns are hidden before widths are
    // applied.
    TSQLiteStatement read(db, "SELECT Key, Value FROM Storage ORDER BY Key");
    while (read.Step()) {
        const QString key = read.Column(0).toString(), value = read.Column(1).toString();
        if (key == u"ColWidths")
            SetColumnWidthStr(again, &second, value, ';');
        else
            ApplyColumnVisibilityStr(again, value);
    }
    // The second form's size was never set here: 700 comes from the parent part of the stored
    // width text.
    EXPECT_EQ(second.Width(), 700);
    for (int c = 0; c < 10; ++c) {
        EXPECT_EQ(again->IsHiddenColumn(c), grid->IsHiddenColumn(c)) << c;
        EXPECT_EQ(again->ColWidths(c), grid->ColWidths(c)) << c;
    }
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    EXPECT_TRUE(first.grab().save(VORNA_BUILD_DIR "/artefacts/kv61rt-grid-first.png"));
    EXPECT_TRUE(second.grab().save(VORNA_BUILD_DIR "/artefacts/kv61rt-grid-second.png"));
}

} // namespace
} // namespace KV61RT
