/*
 * Checks that TDataSetTableModel mirrors its dataset while the dataset changes. The model is
 * created once in each test and never rebuilt, so rows added, deleted, refreshed or closed away
 * afterwards must show through it.
 */
#include "DbFixture.h"
#include "TDataSetTableModel.h"
#include "TFDMemTable.h"
#include "TFDTable.h"

#include <gtest/gtest.h>

namespace {

// Flattens the model to one comma-joined string per row, so that a single comparison covers row
// count, order and cell text.
QStringList ModelRows(const QAbstractItemModel& m)
{
    QStringList rows;
    for (int r = 0; r < m.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m.columnCount(); ++c)
            cells << m.data(m.index(r, c)).toString();
        rows << cells.join(',');
    }
    return rows;
}

} // namespace

TEST(DataSetTableModel, TitlesAlignmentAndRecordsFollowTheDataSet)
{
    TFDMemTable t;
    t.FieldDefs().Add("Code", ftInteger);
    t.FieldDefs().Add("Name", ftWideString, 20);
    t.CreateDataSet();
    t.FieldByName("Code")->SetDisplayLabel("Event code");
    t.FieldByName("Code")->SetAlignment(Qt::AlignHCenter);
    TDataSetTableModel model(&t);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Event code");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Name"); // the field name without a label
    for (const auto& [code, name] : {std::pair{1, "one"}, std::pair{2, "two"}}) {
        t.Append();
        t.FieldByName("Code")->SetAsInteger(code);
        t.FieldByName("Name")->SetAsString(name);
        t.Post();
    }
    // The extra parentheses keep the preprocessor from splitting the braced list at its comma.
    EXPECT_EQ(ModelRows(model), (QStringList{"1,one", "2,two"}));
    // Only the horizontal part comes from the field; the model adds vertical centring.
    EXPECT_EQ(model.data(model.index(0, 0), Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignHCenter | Qt::AlignVCenter);
    t.First();
    t.Delete();
    EXPECT_EQ(ModelRows(model), QStringList{"2,two"});
    t.Close();
    EXPECT_EQ(model.rowCount(), 0);
    // A closed dataset loses its columns too, not just its rows.
    EXPECT_EQ(model.columnCount(), 0);
}

TEST(DataSetTableModel, FollowsARefresh)
{
    DbFixture db;
    db.con->ExecSQL("CREATE TABLE Ev (Id INTEGER, Txt TEXT)");
    db.con->ExecSQL("INSERT INTO Ev VALUES (1, 'a')");
    TFDTable t;
    t.SetConnection(db.con.get());
    t.SetTableName("Ev");
    t.Open();
    TDataSetTableModel model(&t);
    EXPECT_EQ(model.rowCount(), 1);
    // Written through the connection, behind the table's back, so the open dataset has to read it
    // in with Refresh.
    db.con->ExecSQL("INSERT INTO Ev VALUES (2, 'b')");
    t.Refresh();
    EXPECT_EQ(ModelRows(model), (QStringList{"1,a", "2,b"}));
}
