/*
 * Checks the two caption collectors, which turn the parts of a form into delimited text lines,
 * with one column per token of a semicolon-separated list. The fixture builds a small form with
 * known texts, and the tests run a collector into the shared list Out, then check its lines, the
 * returned count or the error raised. CollectComponentCaptionsTotal goes through what the form
 * owns, while CollectControlCaptionsTotal follows the parent and child tree, starting with the
 * form itself.
 */
#include "KV61RT/uCtlExtraTools.h"

#include "Exception.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Grids.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "uLibTypes.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A combo box of a register page: its object properties are not list sources.
class CaptionHashCombo : public TComboBox, public IHashControl
{
    Q_OBJECT
    Q_INTERFACES(IHashControl)
public:
    using TComboBox::TComboBox;
    // No test reads this number; implementing the interface is what sets this combo apart from the
    // fixture's plain one.
    int GetHashID() override { return 7; }
};

// A form owning a combo box with three items, a label, an unnamed panel and a 2 x 2 string grid.
class CaptionCollection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Form = std::make_unique<TForm>();
        Form->SetName("frmTest");
        // Creation order matters: the component walk meets combo, label, panel and grid in this
        // order, so the label gets total number 2 in a later test.
        Combo = new TComboBox(Form.get());
        Combo->SetName("cmbMode");
        Combo->SetParent(Form.get());
        Combo->Items()->Add("Выведено");
        Combo->Items()->Add("Сигнал");
        Combo->Items()->Add("Отключение");
        Label = new TLabel(Form.get());
        Label->SetName("lblT");
        Label->SetParent(Form.get());
        Label->SetCaption("Выдержка");
        Panel = new TPanel(Form.get());
        Panel->SetParent(Form.get());
        Panel->SetCaption("");
        Grid = new TStringGrid(Form.get());
        Grid->SetName("grd");
        // Owned by the form but parented to the panel, so the component walk meets it directly and
        // the control walk only after the panel.
        Grid->SetParent(Panel);
        Grid->SetColCount(2);
        Grid->SetRowCount(2);
        Grid->SetFixedCols(0);
        Grid->SetFixedRows(0);
        // Cells are addressed column first: "b" at (1, 0) is later expected as C001_R000.
        Grid->SetCells(0, 0, "a");
        Grid->SetCells(1, 0, "b");
        Grid->SetCells(0, 1, "c");
        Grid->SetCells(1, 1, "d");
    }

    // The lines made for one component only (the others are refused).
    int CollectOf(QObject* Only, const QString& PropNames, bool Equal = false, bool Quotes = false)
    {
        // The filter is asked about each component and accepts one by returning true.
        return KV61RT::CollectComponentCaptionsTotal(
            Form.get(), &Out, [Only](QObject* C, TStringDynArray&) { return C == Only; }, u'\t', Equal,
            Quotes, PropNames);
    }
    QStringList Lines() const
    {
        QStringList r;
        for (int i = 0; i < Out.Count(); ++i)
            r << Out.Strings(i);
        return r;
    }

    std::unique_ptr<TForm> Form;
    TComboBox* Combo = nullptr;
    TLabel* Label = nullptr;
    TPanel* Panel = nullptr;
    TStringGrid* Grid = nullptr;
    TStringList Out;
};

TEST_F(CaptionCollection, NoTokensEmptiesTheList)
{
    Out.Add("old line");
    EXPECT_EQ(KV61RT::CollectComponentCaptionsTotal(Form.get(), &Out, {}, u'\t', false, false, " "), 0);
    EXPECT_EQ(Out.Count(), 0);
}

TEST_F(CaptionCollection, ListItemsReplaceTheComponentLine)
{
    EXPECT_EQ(CollectOf(Combo, "Name;Items;@Index"), 3);
    EXPECT_EQ(Lines(),
              QStringList({"cmbMode\tВыведено\tI000", "cmbMode\tСигнал\tI001", "cmbMode\tОтключение\tI002"}));
    // Each item line also carries the component it came from.
    EXPECT_EQ(Out.QObjects(0), Combo);
}

TEST_F(CaptionCollection, ComponentLinesNeedAValue)
{
    // Every component walked: only the label has a name or caption the unnamed panel lacks.
    const int n = KV61RT::CollectComponentCaptionsTotal(
        Form.get(), &Out, [this](QObject* C, TStringDynArray&) { return C != Combo && C != Grid; }, u'\t',
        false, false, "Name;Caption");
    EXPECT_EQ(Lines(), QStringList({"lblT\tВыдержка"}));
    EXPECT_EQ(n, 1);
}

TEST_F(CaptionCollection, GridCellsRowsOuterAndNotCounted)
{
    // Four lines are made, yet the result is 0, so it cannot be used as the line count when a grid
    // is expanded.
    EXPECT_EQ(CollectOf(Grid, "Name;@Cells;@Index"), 0);
    EXPECT_EQ(Lines(), QStringList({"grd\ta\tC000_R000", "grd\tb\tC001_R000", "grd\tc\tC000_R001",
                                    "grd\td\tC001_R001"}));
}

TEST_F(CaptionCollection, NumbersIndexAndDestinationColumns)
{
    // "@Cells=2" names the index column; "@Dest=0" moves the cell texts over the name.
    CollectOf(Grid, "Name;@Cells=2;@x;@Dest=0");
    // Four tokens give columns 0 to 3. The cell text goes to column 0 over "grd", the index goes
    // to column 2 in place of "@x", and columns 1 and 3 stay empty.
    EXPECT_EQ(Lines().first(), "a\t\tC000_R000\t");
    EXPECT_EQ(Lines().last(), "d\t\tC001_R001\t");

    CollectOf(Label, "@Local;@Total;Name;Type;@?");
    // The label is the only accepted component but the second one walked, hence local 1 and total
    // 2.
    EXPECT_EQ(Lines(), QStringList({"00000001\t00000002\tlblT\tTLabel\t?"}));
}

TEST_F(CaptionCollection, QuotesAndEqualSign)
{
    Label->SetCaption("it's");
    CollectOf(Label, "Name;Caption", false, true);
    // Quoting wraps every column and doubles a quote inside the text.
    EXPECT_EQ(Lines(), QStringList({"'lblT'\t'it''s'"}));
    CollectOf(Combo, "Name", true, false);
    // Only the combo's line is left, since a new call replaces what the previous one put in Out.
    EXPECT_EQ(Lines(), QStringList({"Name=cmbMode"}));
}

TEST_F(CaptionCollection, SecondObjectPropertyRaises)
{
    try {
        // Items already takes the single object slot, so Font is the one that raises.
        CollectOf(Combo, "Items;Font");
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Object property is already assigned!");
    }
}

TEST_F(CaptionCollection, RegisterPageControlsTakeNoObjects)
{
    TForm page;
    // No parent is set, as the component walk goes by owner; the page frees the combo.
    auto* hashCombo = new CaptionHashCombo(&page);
    hashCombo->SetName("cmbReg");
    hashCombo->Items()->Add("x");
    EXPECT_EQ(
        KV61RT::CollectComponentCaptionsTotal(&page, &Out, {}, u'\t', false, false, "Name;Items;Font;@Index"),
        1);
    EXPECT_EQ(Lines(), QStringList({"cmbReg\t\t\t"}));
}

TEST_F(CaptionCollection, ProgressAndControlWalkOrder)
{
    QList<int> progress;
    KV61RT::CollectComponentCaptionsTotal(Form.get(), &Out, {}, u'\t', false, false, "Name",
                                          [&progress](int V) { progress << V; });
    // The first report is the negated number of components to walk, then the position counts up
    // from 1.
    EXPECT_EQ(progress, QList<int>({-4, 1, 2, 3, 4}));

    progress.clear();
    const int n = KV61RT::CollectControlCaptionsTotal(Form.get(), &Out, {}, u'\t', false, false,
                                                      "Name;@Total", [&progress](int V) { progress << V; });
    // The form first, then its children (in their parent's control order) depth first: the grid lies in the
    // unnamed panel.
    EXPECT_EQ(Lines(), QStringList({"frmTest\t00000001", "lblT\t00000002", "cmbMode\t00000003", "\t00000004",
                                    "grd\t00000005"}));
    EXPECT_EQ(n, 5);
    // One more than before, because the form counts as a control of its own walk.
    EXPECT_EQ(progress, QList<int>({-5, 1, 2, 3, 4, 5}));
}

} // namespace

#include "CtlExtraToolsTest.moc"
