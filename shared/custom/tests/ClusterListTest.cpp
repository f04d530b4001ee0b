/*
 * Checks which area maps TClusterList accepts, how it finds areas by address, range and name, and
 * how it loads and saves their bytes. Most tests run on small in-memory datasets built by Map; the
 * last one saves into a copy of a database file and opens it again to prove the bytes arrived.
 */
#include "Exception.h"
#include "TFDConnection.h"
#include "TFDMemTable.h"
#include "TFDTable.h"
#include "uClusterList.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

namespace {

// An area covers addr up to addr + size - 1, so {0, 10} and {10, 10} touch without sharing a byte.
struct TArea
{
    const char* name;
    int addr, size;
};

// A map dataset in memory with the given areas (no stored images).
std::unique_ptr<TFDMemTable> Map(std::initializer_list<TArea> areas)
{
    auto m = std::make_unique<TFDMemTable>();
    m->FieldDefs().Add(QStringLiteral("Name"), ftWideString);
    m->FieldDefs().Add(QStringLiteral("Adres"), ftInteger);
    m->FieldDefs().Add(QStringLiteral("Length"), ftInteger);
    m->FieldDefs().Add(QStringLiteral("EmulData"), ftBlob);
    // EmulData is never filled in the records below, so areas from this dataset have no stored
    // image and load as zeros.
    m->CreateDataSet();
    for (const TArea& a : areas) {
        m->Append();
        m->FieldByName(QStringLiteral("Name"))->SetAsString(QString::fromLatin1(a.name));
        m->FieldByName(QStringLiteral("Adres"))->SetAsInteger(a.addr);
        m->FieldByName(QStringLiteral("Length"))->SetAsInteger(a.size);
        m->Post();
    }
    return m;
}

bool InitRaises(std::initializer_list<TArea> areas)
{
    auto m = Map(areas);
    TClusterList list;
    try {
        list.Init(m.get());
    } catch (const Exception& e) {
        // Another message fails the test but still counts as raised; an exception of another type
        // is not caught here.
        EXPECT_EQ(e.Message(), QStringLiteral("TClusterList.Init: Error in CheckAddresses"));
        return true;
    }
    return false;
}

} // namespace

TEST(TClusterList, InitChecksTheOrderOfStartsAndEnds)
{
    // The addresses are in order and only touch, a layout that passes below under the names A and
    // B, so here the names make the difference.
    EXPECT_TRUE(InitRaises(
        {{"globalstate", 0, 4}, {"MapLogs_eDateTime1", 4, 4}, {"MAPRAMPLATFORM_VIOBUFURS_LCD_VD", 8, 4}}));
    EXPECT_TRUE(InitRaises({}));
    EXPECT_TRUE(InitRaises({{"A", 0, 10}, {"B", 0, 20}})); // same start, other length
    EXPECT_TRUE(InitRaises({{"A", 0, 20}, {"B", 5, 5}}));  // nested
    EXPECT_TRUE(InitRaises({{"A", 0, 10}, {"B", 5, 5}}));  // same end only
    // A negative length puts the end before the start.
    EXPECT_TRUE(InitRaises({{"A", 0, -4}}));
    EXPECT_FALSE(InitRaises({{"A", 0, 10}, {"B", 10, 10}})); // touching
    // Bytes 2..3 lie inside A, as in the nested case that raises, yet this map is accepted because
    // of the second area's name.
    EXPECT_FALSE(InitRaises({{"A", 0, 10}, {"GlobalState", 2, 2}}));
}

TEST(TClusterList, LookupsOfOverlappingAndTwinAreas)
{
    auto twins = Map({{"A", 0, 10}, {"B", 0, 10}});
    TClusterList list;
    list.Init(twins.get());
    EXPECT_EQ(list.Count(), 2);
    // Areas with equal start and equal length pass the check, and a lookup then has two
    // candidates.
    EXPECT_EQ(list.IndexOfAddress(0), 1); // the later one
    EXPECT_EQ(list.IndexOfSegment(3, 4), 1);

    auto overlapping = Map({{"A", 0, 10}, {"B", 5, 10}});
    // A second Init on the same list replaces the earlier areas.
    list.Init(overlapping.get());
    // Bytes 7..8 lie in both A (0..9) and B (5..14), and the later area wins; bytes 2..3 lie in A
    // alone.
    EXPECT_EQ(list.IndexOfSegment(7, 2), 1);
    EXPECT_EQ(list.IndexOfSegment(2, 2), 0);
}

TEST(TClusterList, RangesMustLieInsideOneArea)
{
    // The second area ends exactly at the largest int, so its own end can still be computed
    // without overflow.
    auto m = Map({{"Settings", 0, 8}, {"Top", std::numeric_limits<int>::max() - 8, 8}});
    TClusterList list;
    list.Init(m.get());
    const int top = std::numeric_limits<int>::max() - 8;
    // Settings covers 0..7, so {4, 4} just fits and {4, 5} runs one byte over. For {top, 9} and
    // the last case, address plus size exceeds the int range; the lookup must refuse them and not
    // be misled by a wrapped sum.
    struct Case
    {
        int address, size, area;
    } cases[] = {
        {4, 4, 0},   {4, 5, -1},  {0, 8, 0},    {0, -1, -1},
        {-1, 2, -1}, {top, 8, 1}, {top, 9, -1}, {top + 4, std::numeric_limits<int>::max(), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list.IndexOfSegment(c.address, c.size), c.area) << c.address << "+" << c.size;
    // Address 3 lies inside Settings but is not its start, and this lookup matches starts only.
    EXPECT_EQ(list.IndexOfAddress(3), -1);
    EXPECT_EQ(list.IndexOfClusterName(QStringLiteral("Settings")), 0);
    EXPECT_EQ(list.IndexOfClusterName(QStringLiteral("settings")), -1);

    QBuffer dest;
    EXPECT_EQ(list.LoadStreamData(4, 5, &dest), -1);
    EXPECT_EQ(list.LoadStreamData(4, 4, &dest), 4);
    EXPECT_EQ(dest.data(), QByteArray(4, '\0'));
    // The buffer is left at its beginning, so a caller can read the loaded bytes at once.
    EXPECT_EQ(dest.pos(), 0);
    // Two areas make 0 and 1 the valid indexes; 2 is the first one past them.
    EXPECT_THROW(list.GetClusterRec(2), Exception);
}

TEST(TClusterList, SavedRangesReachTheDatabaseFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("map.db"));
    QFile::copy(QStringLiteral(VORNA_TEST_DB_DIR "/map.db"), path);
    // QFile::copy carries the source's permissions over, so a read-only source would give a copy
    // that cannot be saved to.
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // Takes both objects by reference because they must outlive the call: the table goes on using
    // the connection.
    auto open = [&](TFDConnection& con, TFDTable& map) {
        con.Params().Add(QStringLiteral("Database=") + path);
        con.Params().Add(QStringLiteral("OpenMode=ReadWrite"));
        con.Open();
        map.SetConnection(&con);
        map.SetTableName(QStringLiteral("Map"));
        // A fixed record order makes the area indexes 1 and 2 used below dependable.
        map.SetIndexFieldNames(QStringLiteral("ID"));
    };
    {
        // The inner block destroys this connection before the file is opened again, so the second
        // read cannot come from state held by the first.
        TFDConnection con;
        TFDTable map;
        open(con, map);
        TClusterList list;
        list.Init(&map);
        EXPECT_EQ(list.Count(), 3);
        EXPECT_EQ(list.GetClusterRec(1).CName, QStringLiteral("Short"));

        QBuffer dest;
        EXPECT_EQ(list.LoadStreamData(8, 4, &dest), 4); // a one-byte image reads as zero-extended
        EXPECT_EQ(dest.data(), QByteArray("\xAA\0\0\0", 4));

        QBuffer src;
        src.setData("xyz");
        EXPECT_EQ(list.SaveStreamData(10, &src), -1); // one byte past the area
        src.setData("xy");
        EXPECT_EQ(list.SaveStreamData(10, &src), 2);
        EXPECT_EQ(con.ExecSQLScalar(QStringLiteral("SELECT hex(EmulData) FROM Map WHERE ID = 4")).toString(),
                  QStringLiteral("01020304")); // areas not saved stay as stored

        // An area whose record is gone is not written.
        map.Locate(QStringLiteral("Name"), QStringLiteral("Logs"));
        map.Delete();
        // The failed save leaves the list's own copy alone too: the area at 12 still has its four
        // stored bytes.
        EXPECT_EQ(list.SaveStreamData(12, &src), -1);
        EXPECT_EQ(list.Image(2), QByteArray("\x01\x02\x03\x04"));
    }
    TFDConnection con;
    TFDTable map;
    open(con, map);
    TClusterList list;
    list.Init(&map);
    QBuffer dest;
    EXPECT_EQ(list.LoadStreamData(8, 4, &dest), 4);
    // The area starts at 8, so the two bytes saved at 10 are its third and fourth; AA was stored
    // before and 00 is the fill behind it.
    EXPECT_EQ(dest.data(), QByteArray("\xAA\0xy", 4));
}
