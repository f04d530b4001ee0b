// The family's grid routines on a data grid over the test model's register list (a copy of
// KV61Test.db): finding, fitting, showing and titling columns, and the fitted grid as a picture.
#include "KV61/KV61Forms/Units/uDBUtils.h"

#include "DBGrids.h"
#include "Grids.h"
#include "TFDConnection.h"
#include "TFDQuery.h"
#include "TestImages.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

// Gives each test its own database copy, an open query and a grid over it. The members are
// declared in dependency order: destruction runs backwards, so the grid goes before its dataset,
// the query before its connection, and the directory holding the file last.
class KV61DBGrid : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString path = dir.filePath(QStringLiteral("KV61Test.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_KV61TEST_DB), path));
        // QFile::copy carries the permissions over, so a read-only source would leave a copy that
        // cannot be written.
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        KV61::InitConnection(&con, path);
        qry.SetConnection(&con);
        // The field order fixes the column numbers used in the tests: Name 0, Address 1, Ru 2.
        qry.Open(QStringLiteral("SELECT Name, Address, Ru FROM AddressMap"));
        // Guarantees that record 5, which the fitting test moves to, exists.
        ASSERT_GT(qry.RecordCount(), 20);
        grid = std::make_unique<TDBGrid>();
        grid->SetDataSet(&qry);
    }

    // The widest of the Ru captions in the grid's font and of the column's title in its font, found
    // by a query of their own.
    int WidestRu() const
    {
        std::unique_ptr<TDataSet> rows;
        // A separate dataset keeps the cursor of the grid's own query where it is. The const_cast
        // is needed because this method is const and ExecSQL is called on the connection member.
        const_cast<TFDConnection&>(con).ExecSQL(QStringLiteral("SELECT Ru FROM AddressMap"), rows);
        const QFontMetrics cells(grid->Font()->ToQFont());
        int widest = 0;
        for (rows->First(); !rows->Eof(); rows->Next())
            widest = std::max(widest, cells.horizontalAdvance(rows->Fields(0)->AsString()));
        const TColumnTitle* title = KV61::FindDBGridColumn(grid.get(), "Ru")->Title();
        return std::max(widest, QFontMetrics(title->Font()->ToQFont()).horizontalAdvance(title->Caption()));
    }

    QTemporaryDir dir;
    TFDConnection con;
    TFDQuery qry;
    std::unique_ptr<TDBGrid> grid;
};

} // namespace

TEST_F(KV61DBGrid, ColumnsAreFoundByFieldNameOnDataGridsOnly)
{
    // Field names match without regard to case.
    TColumn* name = KV61::FindDBGridColumn(grid.get(), "name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->FieldName(), "Name");
    EXPECT_EQ(KV61::FindDBGridColumn(grid.get(), "RU"), grid->Column(2));
    // En is not among the selected fields, so the grid has no such column.
    EXPECT_EQ(KV61::FindDBGridColumn(grid.get(), "En"), nullptr);
    TStringGrid strings;
    EXPECT_EQ(KV61::FindDBGridColumn(&strings, "Name"), nullptr);
    EXPECT_EQ(KV61::FindDBGridColumn(nullptr, "Name"), nullptr);
    // A fit that finds no column reports a width of 0 rather than failing.
    EXPECT_EQ(KV61::SetMaxColumnWidth(&strings, "Name", true, 8), 0);
    EXPECT_EQ(KV61::SetMaxColumnWidth(grid.get(), "En", true, 8), 0);
}

TEST_F(KV61DBGrid, FittingMeasuresEveryRecordInTheGridsFontsAndKeepsTheCurrentRecord)
{
    // Cells and title get different font sizes, so measuring both with one font can show up as a
    // wrong width.
    grid->Font()->SetSize(11);
    grid->TitleFont()->SetSize(9);
    // The cursor is moved off the first record, so a fit that walks the records has to bring it
    // back.
    qry.SetRecNo(5);
    const QString fifth = qry.FieldByName("Name")->AsString();

    const int width = KV61::SetMaxColumnWidth(grid.get(), "Ru", true, 8);
    // The last argument is a margin added to the widest text.
    EXPECT_EQ(width, WidestRu() + 8);
    EXPECT_EQ(grid->Column(2)->Width(), width);
    EXPECT_EQ(grid->View()->horizontalHeader()->sectionSize(2), width);
    EXPECT_EQ(qry.RecNo(), 5);
    EXPECT_EQ(qry.FieldByName("Name")->AsString(), fifth);
    // Controls left disabled would keep the grid from following the dataset after the fit.
    EXPECT_FALSE(qry.ControlsDisabled());

    // A title wider than every text counts only with WithTitle.
    grid->Column(2)->Title()->SetCaption(QString(60, u'Ш'));
    const int titled = KV61::SetMaxColumnWidth(grid.get(), "Ru", true, 0);
    EXPECT_EQ(titled,
              QFontMetrics(grid->Column(2)->Title()->Font()->ToQFont()).horizontalAdvance(QString(60, u'Ш')));
    // With margin 0 and no title the result is the first width less its 8. This holds because a
    // cell text, not the original caption, set that first width.
    EXPECT_EQ(KV61::SetMaxColumnWidth(grid.get(), "Ru", false, 0), width - 8);
}

TEST_F(KV61DBGrid, ColumnsAreShownHiddenSizedAndSummed)
{
    const int maxInt = std::numeric_limits<int>::max();
    TColumn* ru = grid->Column(2);
    struct Step
    {
        // -1 toggles visibility, 0 hides, 1 shows at the kept width, a larger number such as 120
        // shows at that width, and the maximum int fits the column to its texts plus the margin.
        int mode;
        bool visible;
        int width; // 0: unchanged
    };
    // The steps act on one column in turn, so their order matters: 120 sets the width, the
    // following 0 hides the column without losing it, and 1 shows it at 120 again.
    const Step steps[] = {{-1, false, 0},   {-1, true, 0},   {0, false, 0},  {0, false, 0},
                          {120, true, 120}, {0, false, 120}, {1, true, 120}, {maxInt, true, WidestRu() + 5}};
    for (const Step& s : steps) {
        const int before = ru->Width();
        KV61::SetColumnWidth(grid.get(), "ru", s.mode, 5);
        EXPECT_EQ(ru->Visible(), s.visible) << s.mode;
        EXPECT_EQ(grid->View()->isColumnHidden(2), !s.visible) << s.mode;
        EXPECT_EQ(ru->Width(), s.width ? s.width : before) << s.mode;
    }
    KV61::SetColumnWidth(grid.get(), "NoSuchField", 0, 5); // nothing to do

    grid->Column(0)->SetWidth(100);
    grid->Column(1)->SetWidth(40);
    // Hiding Address separates the two sums: its 40 is missing when only visible columns count and
    // present otherwise, giving 100 or 140 plus the Ru width.
    KV61::SetColumnWidth(grid.get(), "Address", 0, 0);
    EXPECT_EQ(KV61::TotalGridWidth(grid.get(), true), 100 + ru->Width());
    EXPECT_EQ(KV61::TotalGridWidth(grid.get(), false), 140 + ru->Width());
    EXPECT_EQ(KV61::TotalGridWidth(nullptr, false), 0);
}

TEST_F(KV61DBGrid, TitlesGoByPositionSkippingEmptyOnesAndHiddenColumns)
{
    grid->Column(1)->SetVisible(false);
    KV61::SetColumnTitles(grid.get(), {"A", "", "C"}, true);
    EXPECT_EQ(grid->Column(0)->Title()->Caption(), "A");
    EXPECT_EQ(grid->Column(1)->Title()->Caption(), "Address");
    EXPECT_EQ(grid->Column(2)->Title()->Caption(), "C");
    // A hidden column still uses up its position: "B" belongs to hidden column 1 and is skipped
    // instead of moving on to column 2. "extra" has no column at all.
    KV61::SetColumnTitles(grid.get(), {"", "B", "", "extra"}, true);
    EXPECT_EQ(grid->Column(1)->Title()->Caption(), "Address");
    // With false the hidden column is titled too.
    KV61::SetColumnTitles(grid.get(), {"", "B"}, false);
    EXPECT_EQ(grid->Column(1)->Title()->Caption(), "B");
    // The new caption must also reach the header data of the view's model, which is what gets
    // drawn.
    EXPECT_EQ(grid->View()->model()->headerData(2, Qt::Horizontal).toString(), "C");
}

TEST_F(KV61DBGrid, TheFittedRegisterListIsDrawn)
{
    grid->SetBounds(0, 0, 640, 360);
    // Name is fitted through the maximum-int mode and Ru by the direct call, so both routes feed
    // the picture.
    KV61::SetColumnWidth(grid.get(), "Name", std::numeric_limits<int>::max(), 8);
    const int ru = KV61::SetMaxColumnWidth(grid.get(), "Ru", true, 8);
    // A result above the margin of 8 proves that some text was measured.
    ASSERT_GT(ru, 8);
    grid->show();
    const QImage image = grid->grab().toImage();
    EXPECT_TRUE(ImageNotBlank(image));
    const QString artefacts = QStringLiteral(VORNA_BUILD_DIR "/artefacts");
    // QImage::save does not create directories, so the folder must exist first. The picture is
    // only checked for not being blank and is kept for viewing, not compared with a reference.
    QDir().mkpath(artefacts);
    EXPECT_TRUE(image.save(artefacts + "/kv61-addressmap.png"));
}
