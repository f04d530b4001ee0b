// The data grid over a dataset held in memory: default and given columns, titles and fonts, the
// view's geometry, the current record, and the grid read from form text.
#include "DBGrids.h"
#include "FormStreaming.h"
#include "Forms.h"
#include "TFDMemTable.h"

#include <QHeaderView>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// Gives each test a fresh dataset of three records and a grid that is not yet connected, so a test
// can prepare the dataset before the grid sees it.
class DBGrid : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The field definitions have to be there before CreateDataSet, which makes the fields from
        // them.
        table.FieldDefs().Add("Name", ftWideString, 20);
        table.FieldDefs().Add("Address", ftInteger);
        table.CreateDataSet();
        // The first entry is spelled as std::pair so that the type of the list can be deduced; the
        // others follow it.
        for (const auto& [name, address] : {std::pair{"INFO_DEVNAME", 0}, {"INFO_COD", 8}, {"INFO_SN", 12}}) {
            table.Append();
            table.FieldByName("Name")->SetAsString(name);
            table.FieldByName("Address")->SetAsInteger(address);
            table.Post();
        }
        // Adding records leaves the dataset on the last one; the tests start from the first.
        table.First();
    }

    // Reads what the view would display, through its model, rather than asking the dataset.
    QString Cell(int row, int column) const
    {
        QAbstractItemModel* model = grid.View()->model();
        return model->data(model->index(row, column)).toString();
    }
    QString Heading(int column) const
    {
        return grid.View()->model()->headerData(column, Qt::Horizontal).toString();
    }
    // Takes the names from the grid's columns as they are stored, so a column keeps its own
    // spelling even where the field is written differently.
    QStringList FieldNames() const
    {
        QStringList names;
        for (int i = 0; i < grid.ColumnCount(); ++i)
            names << grid.Column(i)->FieldName();
        return names;
    }

    // Declared before the grid, so the grid is destroyed first and the dataset is still there
    // while it goes.
    TFDMemTable table;
    TDBGrid grid;
};

} // namespace

TEST_F(DBGrid, WithoutColumnsOfItsOwnTheGridShowsEveryFieldAndFollowsTheFields)
{
    grid.SetDataSet(&table);
    EXPECT_TRUE(grid.DefaultColumns());
    EXPECT_EQ(FieldNames(), QStringList({"Name", "Address"}));
    EXPECT_EQ(grid.View()->model()->rowCount(), 3);
    EXPECT_EQ(Cell(1, 0), "INFO_COD");
    EXPECT_EQ(Cell(2, 1), "12");
    // A default column takes its title from the field's label, and a later change of the label
    // must reach it.
    table.FieldByName("Name")->SetDisplayLabel("Register");
    EXPECT_EQ(grid.Column(0)->Title()->Caption(), "Register");

    // A fitted width survives new records; new fields make new columns.
    grid.Column(0)->SetWidth(150);
    table.Append();
    table.FieldByName("Name")->SetAsString("SET_PSWD");
    table.Post();
    EXPECT_EQ(grid.View()->model()->rowCount(), 4);
    EXPECT_EQ(grid.Column(0)->Width(), 150);
    // The width is held by the column and by the Qt header; both must agree after the new record.
    EXPECT_EQ(grid.View()->horizontalHeader()->sectionSize(0), 150);

    table.Close();
    // Default columns mirror the fields, so a closed dataset leaves none.
    EXPECT_EQ(grid.ColumnCount(), 0);
    table.FieldDefs().Clear();
    table.FieldDefs().Add("Ru", ftWideString, 40);
    table.CreateDataSet();
    EXPECT_EQ(FieldNames(), QStringList({"Ru"}));

    grid.SetDataSet(nullptr);
    EXPECT_EQ(grid.ColumnCount(), 0);

    // A dataset freed before the grid leaves it empty.
    auto* freed = new TFDMemTable;
    freed->FieldDefs().Add("Name", ftWideString, 20);
    freed->CreateDataSet();
    grid.SetDataSet(freed);
    EXPECT_EQ(grid.ColumnCount(), 1);
    // The grid has to drop its pointer to the dataset by itself, along with the columns and rows
    // that came from it.
    delete freed;
    EXPECT_EQ(grid.DataSet(), nullptr);
    EXPECT_EQ(grid.ColumnCount(), 0);
    EXPECT_EQ(grid.View()->model()->rowCount(), 0);
}

TEST_F(DBGrid, GivenColumnsReplaceTheDefaultOnesAndShapeTheView)
{
    grid.SetDataSet(&table);
    // The first column added ends the default set: the grid goes from two default columns to this
    // one alone. The column keeps "address" as written, while its heading shows the field's own
    // "Address".
    TColumn* address = grid.AddColumn("address"); // field names without regard to case
    // A name without a field is accepted: the column has no field and its cells are blank, but it
    // takes part in the layout.
    TColumn* missing = grid.AddColumn("NoSuchField");
    EXPECT_FALSE(grid.DefaultColumns());
    EXPECT_EQ(FieldNames(), QStringList({"address", "NoSuchField"}));
    EXPECT_EQ(Cell(1, 0), "8");
    EXPECT_EQ(Cell(1, 1), "");
    EXPECT_EQ(Heading(0), "Address");
    EXPECT_EQ(missing->Field(), nullptr);

    address->Title()->SetCaption("Адрес");
    address->SetWidth(77);
    EXPECT_EQ(Heading(0), "Адрес");
    EXPECT_EQ(grid.View()->horizontalHeader()->sectionSize(0), 77);
    missing->SetVisible(false);
    EXPECT_TRUE(grid.View()->isColumnHidden(1));
    missing->SetVisible(true);
    EXPECT_FALSE(grid.View()->isColumnHidden(1));
    // Being hidden and shown again does not cost the column its width; 64 is what it has when none
    // was set.
    EXPECT_EQ(grid.View()->horizontalHeader()->sectionSize(1), 64);

    // Given columns stay when the dataset's fields change.
    table.Close();
    table.Open();
    EXPECT_EQ(FieldNames(), QStringList({"address", "NoSuchField"}));
    EXPECT_EQ(grid.View()->horizontalHeader()->sectionSize(0), 77);

    // Title fonts follow the grid's title font until a column sets its own.
    grid.TitleFont()->SetSize(12);
    EXPECT_EQ(address->Title()->Font()->Size(), 12);
    // Setting the style gives this column a font of its own, copied at size 12. When the grid's
    // title font goes to 14 the first column follows and this one stays at 12, in bold.
    missing->Title()->Font()->SetStyle(TFontStyles(fsBold));
    grid.TitleFont()->SetSize(14);
    EXPECT_EQ(address->Title()->Font()->Size(), 14);
    EXPECT_EQ(missing->Title()->Font()->Size(), 12);
    EXPECT_TRUE(grid.View()->model()->headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());

    // With the last given column gone, the default ones come back by themselves.
    grid.Columns()->Clear();
    EXPECT_TRUE(grid.DefaultColumns());
    EXPECT_EQ(FieldNames(), QStringList({"Name", "Address"}));
    // Re-pointing a default column makes all of them the caller's.
    grid.Column(1)->SetFieldName("Name");
    EXPECT_FALSE(grid.DefaultColumns());
    // The first column was not touched, but it too is now a given one, so both remain, here with
    // the same field twice.
    EXPECT_EQ(FieldNames(), QStringList({"Name", "Name"}));
    EXPECT_EQ(Heading(1), "Name");
}

TEST_F(DBGrid, TheChosenRowIsTheDatasetsCurrentRecord)
{
    // Records count from 1 and view rows from 0, so record 2 is row 1. It is set before
    // connecting, to show that the grid takes over a position that already exists.
    table.SetRecNo(2);
    grid.SetDataSet(&table);
    EXPECT_EQ(grid.View()->currentIndex().row(), 1);

    // Choosing a row in the view is the other direction: row 2 moves the dataset to record 3.
    QAbstractItemModel* model = grid.View()->model();
    grid.View()->setCurrentIndex(model->index(2, 0));
    EXPECT_EQ(table.RecNo(), 3);
    EXPECT_EQ(table.FieldByName("Name")->AsString(), "INFO_SN");

    // Not while code walks the dataset with its controls disabled, nor while a record is edited.
    table.DisableControls();
    // The view's row changes but the dataset must stay on record 3, or a loop over the records
    // would be thrown off its place.
    grid.View()->setCurrentIndex(model->index(0, 0));
    EXPECT_EQ(table.RecNo(), 3);
    table.EnableControls();
    table.Edit();
    grid.View()->setCurrentIndex(model->index(1, 0));
    // Still editing: the choice of another row neither moved the dataset nor ended the edit.
    EXPECT_EQ(table.State(), dsEdit);
    // Ends the edit before a record is added below.
    table.Cancel();
    EXPECT_EQ(table.RecNo(), 3);

    // New records: the grid shows where the dataset stands.
    table.Append();
    table.FieldByName("Name")->SetAsString("SET_PSWD");
    table.Post();
    EXPECT_EQ(grid.View()->currentIndex().row(), table.RecNo() - 1);
}

TEST(DBGridText, ColumnsTitlesAndFontsComeFromFormText)
{
    // The text names the class, and the reader can create an object of it only once the class is
    // registered.
    RegisterClass<TDBGrid>();
    TForm form;
    // Reads into the existing form, which becomes the owner of the grid named in the text; that is
    // why FindComponent finds it.
    ReadComponentFromText(&form, "object Form: TForm\n"
                                 "  object dbgItems: TDBGrid\n"
                                 "    TitleFont.Style = [fsBold]\n"
                                 "    Columns = <\n"
                                 "      item\n"
                                 "        FieldName = 'Name'\n"
                                 "        Title.Caption = 'Register'\n"
                                 "        Width = 120\n"
                                 "      end\n"
                                 "      item\n"
                                 "        FieldName = 'Ru'\n"
                                 "        Visible = False\n"
                                 "        Title.Font.Size = 12\n"
                                 "      end>\n"
                                 "  end\n"
                                 "end\n");
    // Gives null both when the name is missing and when the object is of another class; the
    // assertion after it stops the test before the pointer is used.
    auto* grid = qobject_cast<TDBGrid*>(form.FindComponent("dbgItems"));
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->ColumnCount(), 2);
    EXPECT_EQ(grid->Column(0)->Title()->Caption(), "Register");
    EXPECT_EQ(grid->Column(0)->Width(), 120);
    // The bold comes from the grid's TitleFont: this column's item sets a title caption and a
    // width but no font.
    EXPECT_TRUE(grid->Column(0)->Title()->Font()->Style().testFlag(fsBold));
    EXPECT_FALSE(grid->Column(1)->Visible());
    EXPECT_EQ(grid->Column(1)->Title()->Font()->Size(), 12);

    // Writes the form back to text, to check that the column settings survive the round trip and
    // are not just read.
    const QString written = WriteComponentToLines(&form).join('\n');
    EXPECT_TRUE(written.contains("Title.Caption = 'Register'")) << qPrintable(written);
    EXPECT_TRUE(written.contains("FieldName = 'Ru'")) << qPrintable(written);
}
