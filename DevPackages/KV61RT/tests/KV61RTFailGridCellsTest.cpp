// The failure-log grid's cell engine over the demo model's failure records (and a small structure of
// number, list, date and vector cells added to a copy), and its column states.

#include "FailGridLogImage.h"
#include "Grids.h"
#include "KV61RT/Lib/DB.h"
#include "KV61RT/Log/uColumnStates.h"
#include "KV61RT/Log/uLogObjects.h"
#include "SQLite.h"
#include "SysUtils.h"
#include "TFDConnection.h"
#include "TStrings.h"
#include "uDBTreeParser.h"

#include <QFile>
#include <QFontMetrics>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Record type tpCT (27 bytes): R1, NEG (1 integer and 1 fraction byte, 0..100), R2 (2 fraction bytes),
// R3 (3), TX (bounds that are no numbers), NP (no parameters), COD (six names), DT, and the vector V.
const char* const FailGridCellsSql = R"(
INSERT INTO tblAdresMap (Name, TypeName, Adres, Length, MBInfoName, EmulData) VALUES
    ('CellTest', 'tpCellRoot', 0, 54, 'mbRead', NULL);
INSERT INTO tblStructure (Name, TypeName, ParentType, DataType, Count, "Offset", LengthInByte) VALUES
    ('REC', 'tpCT', 'tpCellRoot', 'struc', 2, 0, 27),
    ('R1', 'tnR1', 'tpCT', 'num', 1, 0, 2),
    ('NEG', 'tnR1', 'tpCT', 'num', 1, 2, 2),
    ('R2', 'tnR2', 'tpCT', 'num', 1, 4, 3),
    ('R3', 'tnR3', 'tpCT', 'num', 1, 7, 4),
    ('TX', 'tnTxt', 'tpCT', 'num', 1, 11, 2),
    ('NP', 'tnNone', 'tpCT', 'num', 1, 13, 1),
    ('COD', 'lsFailCode', 'tpCT', 'lst', 1, 14, 1),
    ('DT', 'tpLogDT', 'tpCT', 'struc', 1, 15, 8),
    ('V', 'tpVec', 'tpCT', 'struc', 1, 23, 4),
    ('mag', 'tnWord', 'tpVec', 'num', 1, 0, 2),
    ('ang', 'tnWord', 'tpVec', 'num', 1, 2, 2);
INSERT INTO tblTypeNumber (Name, MinValue, MaxValue, RealPart, IntPart) VALUES
    ('tnR1', 0, 100, 1, 1), ('tnR2', 0, 100, 2, 1), ('tnR3', 0, 100, 3, 1),
    ('tnTxt', 'abc', 'xyz', 0, 2), ('tnNone', '', '', '', 1);
)";

// Works on a private copy of the demo database, extended by a small test structure. Parse builds
// the structure tree, sizes a zeroed buffer to match and hands both to the manager; tests then
// change the buffer and ask for cell texts.
class KV61RTFailGridCells : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString path = Dir.filePath("RTDemo.db");
        ASSERT_TRUE(QFile::copy(QStringLiteral(KV61RT_DEMO_DIR "/RTDemo.db"), path));
        // A copied file takes over the permissions of its source, so a read-only demo file would
        // make the inserts below fail.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        {
            // The block closes this connection before the one under test opens the same file.
            TSQLiteConnection db;
            db.Open(path, TSQLiteConnection::TOpenMode::ReadWrite);
            db.ExecScript(QString::fromUtf8(FailGridCellsSql));
            db.ExecScript(FailGridLogImageSql());
        }
        Con = std::make_unique<TFDConnection>();
        KV61RT::TKV61RT_Lib_DB::InitConnection(Con.get(), path);
        ASSERT_TRUE(Con->Connected());
        Manager.SetKeyNames("Date", "Time", "mag", "ang", "Data", "Meas");
    }
    // The manager over the tree of Cluster, columns from Path, Image as its buffer.
    void Parse(const QString& Cluster, const QString& Path, int RecSize)
    {
        ASSERT_GT(Parser.BuildTree(&Owner, Con.get(), Cluster, "Ru"), 0);
        // Sized by the tree, so the records fit exactly: CellTest has 2 records of 27 bytes, which
        // makes 54.
        Image = QByteArray(Parser.TotalSize(), '\0');
        // The manager gets a view of Image and not the data, so Image has to be filled to its size
        // before this call.
        Manager.Init(&Parser, Bytes(), RecSize);
        Manager.ParseStructure(Path);
    }
    std::span<const quint8> Bytes() const
    {
        // The view does not own the bytes. Changing them in place is fine, but assigning another
        // array to Image calls for a new Init.
        return {reinterpret_cast<const quint8*>(Image.constData()), std::size_t(Image.size())};
    }
    // Title 0 is "#", which has no data column, so data columns count from the title after it: R1
    // is title 1 and column 0. An unknown title gives -2.
    int Col(const QString& Title) const { return Manager.ColTitles()->IndexOf(Title) - 1; }
    QStringList Titles() const
    {
        QStringList t;
        for (int i = 0; i < Manager.ColTitles()->Count(); ++i)
            t << Manager.ColTitles()->Get(i);
        return t;
    }

    // Declared first and therefore destroyed last, after the connection to the file in this folder
    // has gone.
    QTemporaryDir Dir;
    QObject Owner;
    std::unique_ptr<TFDConnection> Con;
    TDBTreeParser Parser;
    KV61RT::TLogDataManager Manager{"Ru"};
    QByteArray Image;
};

// The expected titles: "#", then COD and NUst, 8 + 8 bits, the date, three phases and three array
// elements, which is 26 titles for 25 data columns.
QStringList FailGridTitles()
{
    QStringList t{"#", "COD", "NUst"};
    for (int i = 1; i <= 8; ++i)
        t << QString("KL%1").arg(i);
    for (int i = 1; i <= 8; ++i)
        t << QString("DI%1").arg(i);
    return t << "DT"
             << "Meas_PhV_phsA"
             << "Meas_PhV_phsB"
             << "Meas_PhV_phsC"
             << "Acce|0"
             << "Acce|1"
             << "Acce|2";
}

} // namespace

TEST_F(KV61RTFailGridCells, FailureRecordGivesItsColumnsAndDecodesItsFields)
{
    Parse("MapLogs", "\\LOGFL\\REC", 32);
    EXPECT_EQ(Titles(), FailGridTitles());
    EXPECT_EQ(Manager.ColCount(), 25);
    // Each title carries a number with it; for the last one it equals its position, 25.
    EXPECT_EQ(Manager.ColTitles()->IntObjects(25), 25);

    // The demo's image: record 1 heads the newest failure.
    TBytes emul;
    {
        TSQLiteConnection db;
        db.Open(Dir.filePath("RTDemo.db"), TSQLiteConnection::TOpenMode::ReadOnly);
        TSQLiteStatement st(db, "SELECT EmulData FROM tblAdresMap WHERE Name = 'MapLogs'");
        ASSERT_TRUE(st.Step());
        // Replaces the zeroed buffer, so the manager's view no longer points at the current data
        // until the Init that follows.
        Image = st.Column(0).toByteArray();
    }
    Manager.Init(&Parser, Bytes(), 32);
    // The byte is 133, that is 128 + 5. It is looked up as a whole, so it misses the list and
    // appears as a number in parentheses.
    EXPECT_EQ(Manager.GetCellValue(1, Col("COD")), "(133)"); // bit 7 still set: no such name
    // LastError belongs to the latest GetCellValue, so it has to be read before the next cell is
    // asked for.
    EXPECT_EQ(Manager.LastError(), KV61RT::etListRange);
    EXPECT_EQ(Manager.GetCellValue(0, Col("COD")), "ЗНЗ");
    EXPECT_EQ(Manager.GetCellValue(1, Col("NUst")), "1");
    EXPECT_EQ(Manager.GetCellValue(1, Col("KL1")), "1");
    EXPECT_EQ(Manager.GetCellValue(1, Col("KL2")), "0");
    EXPECT_EQ(Manager.GetCellValue(1, Col("KL3")), "1");
    EXPECT_EQ(Manager.GetCellValue(1, Col("DT")), "15/03/2024,10:20:30.250");
    EXPECT_EQ(Manager.GetCellValue(1, Col("Meas_PhV_phsB")), "101");
    EXPECT_EQ(Manager.GetDefValue(Col("COD")),
              "МТЗ-1"); // the widest name (by length without a width function)
}

TEST_F(KV61RTFailGridCells, CellTextsAndErrorsTable)
{
    Parse("CellTest", "\\REC", 27);
    // The date structure stays one column, while the vector is split into two whose titles join
    // its name with mag and ang.
    EXPECT_EQ(Titles(),
              QStringList({"#", "R1", "NEG", "R2", "R3", "TX", "NP", "COD", "DT", "V_mag", "V_ang"}));
    // The sign bit is honoured just for the titles accepted here. R1 and NEG share one number
    // type, yet the bytes FF00 give 255 in R1 and -127 in NEG.
    Manager.EnableNegFunc = [](const QString& Title) { return Title == "NEG"; };
    struct Case
    {
        // Offset counts from the start of a record, and Bytes are written there before the cell is
        // read.
        const char* Title;
        int Offset;
        QByteArray Bytes;
        QString Text;
        KV61RT::TErrorType Error;
    };
    // Fractions are binary parts of the whole: 0240 is 2 + 64/256 = 2.25, and 018000 is 1 +
    // 32768/65536 = 1.5. One, two and three fraction bytes show 3, 5 and 8 decimals. A signed
    // number is a sign bit plus magnitude, so 8100 is -1. Date bytes 18 03 0F read as 24, 3 and
    // 15; with 0D as the month the whole field is shown as hex. Values out of range keep their
    // text in parentheses.
    const Case cases[] = {
        {"R1", 0, QByteArray::fromHex("0240"), "2.250", KV61RT::etNone},
        {"R1", 0, QByteArray::fromHex("FF00"), "(255.000)", KV61RT::etFloatRange},
        {"NEG", 2, QByteArray::fromHex("8100"), "-1.000", KV61RT::etNone},
        {"NEG", 2, QByteArray::fromHex("FF00"), "(-127.000)", KV61RT::etFloatRange},
        {"NEG", 2, QByteArray::fromHex("6400"), "100.000", KV61RT::etNone},
        {"R2", 4, QByteArray::fromHex("018000"), "1.50000", KV61RT::etNone},
        {"R3", 7, QByteArray::fromHex("01400000"), "1.25000000", KV61RT::etNone},
        {"TX", 11, QByteArray::fromHex("03E8"), "1000", KV61RT::etNone},
        {"TX", 11, QByteArray::fromHex("03E9"), "(1001)", KV61RT::etFloatRange},
        {"NP", 13, QByteArray::fromHex("00"), "", KV61RT::etNone},
        {"NP", 13, QByteArray::fromHex("07"), "()", KV61RT::etFloatRange},
        {"COD", 14, QByteArray::fromHex("05"), "УРОВ", KV61RT::etNone},
        {"COD", 14, QByteArray::fromHex("06"), "(6)", KV61RT::etListRange},
        {"DT", 15, QByteArray::fromHex("18030F0A141E00FA"), "15/03/2024,10:20:30.250", KV61RT::etNone},
        {"DT", 15, QByteArray::fromHex("180D0F0A141E00FA"), "(180D0F0A141E00FA)", KV61RT::etInvalidDate},
        {"V_ang", 25, QByteArray::fromHex("0102"), "258", KV61RT::etNone},
    };
    for (const Case& c : cases) {
        // Clears what the previous case wrote. The buffer is changed in place and keeps its size,
        // so the manager's view stays valid without another Init.
        Image.fill('\0');
        // Record 1 of the array: the descriptor offsets are those of record 0.
        Image.replace(27 + c.Offset, int(c.Bytes.size()), c.Bytes);
        EXPECT_EQ(Manager.GetCellValue(1, Col(c.Title)), c.Text) << c.Title << " " << c.Bytes.toHex().data();
        EXPECT_EQ(Manager.LastError(), c.Error) << c.Title << " " << c.Bytes.toHex().data();
    }
    // Record 2 would start at byte 54, the end of the buffer, so the answer is empty text instead
    // of a read past it.
    EXPECT_EQ(Manager.GetCellValue(2, Col("R1")), ""); // a record beyond the buffer
    EXPECT_EQ(Manager.GetCellValue(0, 99), "");
    // The default text is the upper bound in the column's own format, here 100 with five decimals;
    // a bound that is no number gives 1000, the same limit that the table above shows for TX.
    EXPECT_EQ(Manager.GetDefValue(Col("R2")), "100.00000");
    EXPECT_EQ(Manager.GetDefValue(Col("TX")), "1000");

    // A map as long as the titles changes nothing.
    Manager.ReMapColTitles({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(Titles(),
              QStringList({"#", "R1", "NEG", "R2", "R3", "TX", "NP", "COD", "DT", "V_mag", "V_ang"}));
    // The map lists old title positions in their new order, with "#" as 0. Position 7 is COD and 1
    // is R1; titles that are not listed disappear.
    Manager.ReMapColTitles({0, 7, 1});
    EXPECT_EQ(Titles(), QStringList({"#", "COD", "R1"}));
}

TEST_F(KV61RTFailGridCells, RowFillMarksIndexCustomAndMissingColumns)
{
    Parse("CellTest", "\\REC", 27);
    // Byte 14 of record 0 is its COD field, and 5 is the last of the six names.
    Image[14] = 5;
    // What each grid column after "#" shows: 6 is the data column COD, -1 is no column, and lower
    // numbers are computed columns with key -n - 1, so -2 asks for key 1 and -3 for key 2.
    const QList<int> order{6, -1, -2, -3};
    Manager.ColOrderFunc = [&](int j) { return order.value(j, 0); };
    // False means that the key is unknown, which gives the text NF with that key. A text starting
    // with <E> is a value to be marked as an error, and the prefix is removed from the cell.
    Manager.EnableStrFunc = [](int Key, int, QString& Text) {
        if (Key == 1) return false;
        Text = "<E>(6)";
        return true;
    };
    QList<int> errors;
    Manager.HandleErrorProc = [&](int Col, int Row, int Data, int Index) {
        errors << Col;
        // The callback receives the grid row 7 and the record 0 as they were passed to
        // UpdateCellValues.
        EXPECT_EQ(Row, 7);
        EXPECT_EQ(Data, 0);
        EXPECT_EQ(Index, -1);
    };
    QStringList row;
    Manager.UpdateCellValues(7, 0, row, nullptr, 5);
    EXPECT_EQ(row, QStringList({"7", "УРОВ", "Idx:(-1)", "NF:(1)", "(6)"}));
    // The column without a source, the unknown key and the marked text are reported; the valid COD
    // cell is not.
    EXPECT_EQ(errors, QList<int>({2, 3, 4}));

    // Hidden grid columns are left out of the row.
    const QList<bool> visible{true, true, false, true, false};
    errors.clear();
    Manager.UpdateCellValues(7, 0, row, &visible, 5);
    EXPECT_EQ(row, QStringList({"7", "УРОВ", "NF:(1)"}));
    // The error is reported at 2, the cell's place in the shortened row, although it comes from
    // grid column 3. The hidden cells report nothing.
    EXPECT_EQ(errors, QList<int>({2}));
}

namespace {

// Column states over a grid and the failure record's titles.
class KV61RTFailGridStates : public KV61RTFailGridCells
{
protected:
    // The base has to prepare the database first, and the titles have to be parsed before the
    // states can accept them.
    void SetUp() override
    {
        KV61RTFailGridCells::SetUp();
        Parse("MapLogs", "\\LOGFL\\REC", 32);
        // One more than the data columns, for the "#" column.
        Grid.SetColCount(Manager.ColCount() + 1);
        States.Init(&Grid, &Names);
        States.AcceptTitles(Manager.ColTitles());
    }
    // The way without stored settings: the titles are entered first, then a call without titles
    // follows, and the headers are written to the grid last. The keys end up as the 26 titles
    // followed by two computed columns.
    void FirstUse()
    {
        States.FillStateDic(Manager.ColTitles(), true);
        States.FillStateDic(nullptr, false);
        States.UpdateHeaders();
    }
    QStringList Keys() const
    {
        TStringList keys;
        States.ExportColumnKeys(&keys);
        QStringList r;
        for (int i = 0; i < keys.Count(); ++i)
            r << keys.Get(i);
        return r;
    }
    int Width(const QString& S) const
    {
        // Measured with the table's own font and style, so the expected widths hold on any
        // platform: the text width times 1.3, rounded, plus the header margin on both sides.
        return int(Round(QFontMetrics(Grid.Table()->font()).horizontalAdvance(S) * 1.3)) +
               2 * Grid.Table()->style()->pixelMetric(QStyle::PM_HeaderMargin);
    }

    TStringGrid Grid;
    // Display names by key; a key without an entry is shown as it is.
    QHash<QString, QString> Names{{"COD", "Код"}};
    // Holds pointers to the grid and the names, so it is declared after them and destroyed before
    // them.
    KV61RT::TColumnStates States;
};

} // namespace

TEST_F(KV61RTFailGridStates, FirstUseListsEveryTitleThenTheComputedColumns)
{
    // Set before the states are filled, since the widths are settled there. 500 exceeds the header
    // width of COD, while 1 is too small to affect the other columns.
    States.WidthFunc = [](int K) { return K == 1 ? 500 : 1; };
    FirstUse();
    EXPECT_EQ(Keys(), FailGridTitles() << "COD_Acce"
                                       << "COD_Num");
    EXPECT_EQ(Grid.ColCount(), 28);
    EXPECT_EQ(Grid.NumHiddenColumns(), 0);
    KV61RT::TColumnState state;
    ASSERT_TRUE(States.TryGetState("#", state));
    // The index column is sized for a sample number and not for its one-character title.
    EXPECT_EQ(state.Width, Width("56890"));
    ASSERT_TRUE(States.TryGetState("COD", state));
    EXPECT_EQ(state.Width, 500); // raised to the widest value
    EXPECT_EQ(Grid.Cells(1, 0), "Код");
    ASSERT_TRUE(States.TryGetState("NUst", state));
    EXPECT_EQ(state.Width, Width("NUst"));
    ASSERT_TRUE(States.TryGetState("COD_Num", state));
    EXPECT_EQ(state.Index, 27);
    EXPECT_EQ(state.Width, Width("COD_Num")); // computed columns are not raised
    // The argument is the grid column without "#", and the result is what the cell engine expects
    // as an order: 0 or more for data columns, -2 and -3 for the two computed ones, and -1 past
    // the end.
    EXPECT_EQ(States.MapColumnIndex(0), 0);
    EXPECT_EQ(States.MapColumnIndex(25), -2);
    EXPECT_EQ(States.MapColumnIndex(26), -3);
    EXPECT_EQ(States.MapColumnIndex(27), -1);
    EXPECT_TRUE(
        States.ToString().startsWith(QString("#=I:0;W:%1;V:1\r\nCOD=I:1;W:500;V:1\r\n").arg(Width("56890"))));
}

TEST_F(KV61RTFailGridStates, StoredTextLoadsAndRoundTrips)
{
    EXPECT_FALSE(States.FromString("COD=I:7;W:80;V:0"));
    // A refused text leaves the states empty.
    EXPECT_EQ(States.KeyCount(), 0);

    // A stored layout with outdated indexes for NUst and COD, a hidden column, a key that is no
    // longer a title, and a computed column.
    const QString stored = "#=I:0;W:40;V:1\r\nNUst=I:9;W:50;V:1\r\nCOD=I:7;W:80;V:0\r\nOLD=I:3;W:60;V:1\r\n"
                           "COD_Num=I:27;W:70;V:1";
    ASSERT_TRUE(States.FromString(stored));
    KV61RT::TColumnState state;
    ASSERT_TRUE(States.TryGetState("COD", state));
    // The stored 7 is replaced by the current position of the title; width and visibility are kept
    // as stored.
    EXPECT_EQ(state.Index, 1);
    EXPECT_EQ(state.Width, 80);
    EXPECT_FALSE(state.Visible);
    States.UpdateHeaders();
    EXPECT_EQ(Grid.ColCount(), 5);
    // Grid columns follow the stored order, so COD stands at 2 behind "#" and NUst, and its V:0
    // hides it.
    EXPECT_TRUE(Grid.IsHiddenColumn(2));
    EXPECT_EQ(Grid.ColWidths(1), 50);
    EXPECT_EQ(States.MapColumnIndex(0), 1);  // NUst
    EXPECT_EQ(States.MapColumnIndex(2), -1); // a key that is no title any more
    EXPECT_EQ(States.MapColumnIndex(3), -3);
    // Writing the states gives the refreshed indexes: NUst goes from 9 to 2, COD from 7 to 1, and
    // OLD gets -1. The order of the keys is unchanged.
    EXPECT_EQ(States.ToString(),
              "#=I:0;W:40;V:1\r\nNUst=I:2;W:50;V:1\r\nCOD=I:1;W:80;V:0\r\nOLD=I:-1;W:60;V:1\r\n"
              "COD_Num=I:27;W:70;V:1");

    // A bad field ends reading the states; the keys still come.
    EXPECT_FALSE(States.FromString("#=I:0;W:40;V:1\r\nNUst=I:9;Wx;V:1\r\nCOD=I:7;W:80;V:0"));
    EXPECT_EQ(States.KeyCount(), 3);

    // Missing titles and computed columns are added behind the stored ones.
    ASSERT_TRUE(States.FromString(stored));
    States.AddHiddenStates();
    // Five stored keys, the 23 of the 26 titles that were not among them, and COD_Acce; COD_Num
    // was stored already.
    EXPECT_EQ(States.KeyCount(), 5 + 23 + 1);
    EXPECT_EQ(States.GetKeyByIdx(5), "KL1");
    EXPECT_EQ(States.GetKeyByIdx(28), "COD_Acce");
}

TEST_F(KV61RTFailGridStates, MovingAndResettingColumns)
{
    FirstUse();
    // With columns 2 and 4 hidden, the visible ones are 0, 1, 3, 5 and so on.
    Grid.HideColumn(2);
    Grid.HideColumn(4);
    // Read before the move, which shifts the keys.
    const QString fifth = States.GetKeyByIdx(5);
    // Positions count visible columns: the visible position 3 is grid column 5, so its key lands
    // at 1 and pushes COD to 2.
    States.MoveColumn(3, 1);
    EXPECT_EQ(States.GetKeyByIdx(1), fifth);
    EXPECT_EQ(States.GetKeyByIdx(2), "COD");
    States.UpdateStates();
    // Brings back the first-use order and also shows the hidden columns again.
    States.ResetOrder();
    EXPECT_EQ(Keys(), FailGridTitles() << "COD_Acce"
                                       << "COD_Num");
    EXPECT_EQ(Grid.NumHiddenColumns(), 0);

    TStringList headers;
    Grid.HideColumn(3);
    // With true the hidden column is left out, which makes 27 of 28. Each saved header carries its
    // grid column as a number, so entry 3 holds 4 because column 3 was skipped.
    States.SaveHeaders(&headers, true);
    EXPECT_EQ(headers.Count(), 27);
    EXPECT_EQ(headers.Get(1), "Код");
    EXPECT_EQ(headers.IntObjects(2), 2);
    EXPECT_EQ(headers.IntObjects(3), 4);
}
