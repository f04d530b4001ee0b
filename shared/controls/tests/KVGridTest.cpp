/*
 * Checks how TKVGrid turns raw byte records into rows of text, and how those rows are cleared,
 * hidden, picked by column and saved to CSV and PDF. The fixture describes one record structure in
 * Types, binds Grid to it and calls GetTypeInfo; a test then feeds bytes through AddData and reads
 * the cells back with Row. TextValue is shared state: the callback reads it while a record is
 * added, so a test sets it before AddData. Saved files are read back from disk, partly through
 * python3, pdfinfo and pdftotext.
 */
#include "ExternalTools.h"
#include "Exception.h"
#include "StdCtrlsExt.h"
#include "TEncoding.h"
#include "TKVGrid.h"
#include "TMBTypeInfo.h"
#include "TfrmKVGridColView.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A log structure: a number, a 2-byte bit field listing bits 0, 1 and 5, a text made by the callback,
// and a number that ends the 32-byte record.
class KVGridFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TMBRegTypeNumber* n = Types.TypeNumbers()->Add();
        n->SetName("N");
        n->MaxValue = 65535;
        n->Multiplier = 1;
        n->IntPart = 2;
        n->SetStep(1);
        TMBRegTypeBin* b = Types.TypeBins()->Add();
        b->SetName("F");
        // Bits without a name get no column, so the 16-bit field takes three cells rather than
        // sixteen.
        for (int bit : {0, 1, 5}) {
            b->SetBitName(bit, QStringLiteral("Flag %1").arg(bit));
            b->SetValue(bit, false, "no");
            b->SetValue(bit, true, QStringLiteral("set %1").arg(bit));
        }
        // The items need not cover the record: bytes 8 to 29 belong to none of them.
        Add("Code", rtNum, "N", 0, 2, "Code");
        Add("Flags", rtBin, "F", 2, 2, "Flags");
        Add("Text", rtStr, "", 4, 4, "Text");
        Add("Last", rtNum, "N", 30, 2, "Last");
        Grid.SetFixedCols(0);
        Grid.SetTypyInfo(&Types);
        Grid.SetTypyInfoName("LOG");
        // Done is set for Text alone; the other items leave it untouched and the grid converts
        // their bytes itself.
        Grid.OnDataToValue = [this](TMBRegTypeStructurs*, TMBRegTypeStructure* Item, const TBytes&, const TBytes&,
                                    bool& Done) {
            TRegValue v;
            if (Item->Name() == "Text") {
                v.Srt = TextValue;
                Done = true;
            }
            return v;
        };
        // Comes last because it works from the types, the structure name and the items set above.
        // Row 0 holds the headings from here on, before any record arrives.
        Grid.GetTypeInfo();
    }
    void Add(const QString& Name, TRegType Kind, const QString& Type, int Offset, int Size, const QString& Caption)
    {
        TMBRegTypeStructure* s = Types.TypeStructurs()->Add();
        s->SetName(Name);
        s->SetRegType(Kind);
        s->StructurName = "LOG";
        s->RegTypeName = Type;
        s->Offset = std::int16_t(Offset);
        s->Size = std::uint16_t(Size);
        s->Caption = Caption;
    }
    // Builds a record with each number stored high byte first: 1200 is 0x04B0, so r[0] is 0x04 and
    // r[1] is 0xB0. Bytes not set here stay zero.
    static TBytes Record(int Code, int Flags, int Last = 7)
    {
        TBytes r(32, '\0');
        r[0] = char(Code >> 8);
        r[1] = char(Code);
        r[2] = char(Flags >> 8);
        r[3] = char(Flags);
        r[30] = char(Last >> 8);
        r[31] = char(Last);
        return r;
    }
    QStringList Row(int R) const
    {
        QStringList cells;
        for (int c = 0; c < Grid.ColCount(); ++c)
            cells << Grid.Cells(c, R);
        return cells;
    }

    TMBTypeInfo Types;
    TKVGrid Grid;
    QString TextValue = "a|b";
};

} // namespace

TEST_F(KVGridFixture, RecordsBecomeRows)
{
    EXPECT_EQ(Row(0), (QStringList{"Code", "Flag 0", "Flag 1", "Flag 5", "Text", "Last"}));
    // 0x21 is binary 100001, so bits 0 and 5 are set and bit 1 is clear.
    Grid.AddData(Record(12, 0x21));
    Grid.AddData(TBytes(31, '\0')); // another length is no record of this structure
    Grid.AddData(TBytes(33, '\0'));
    TextValue.clear();
    Grid.AddData(Record(13, 0));
    // Four rows are the headings, the two accepted records and one empty row kept at the end; the
    // 31- and 33-byte arrays added nothing.
    EXPECT_EQ(Grid.RowCount(), 4);
    // The two parts of "a|b" take two cells; cells fill from the left.
    EXPECT_EQ(Row(1), (QStringList{"12", "set 0", "no", "set 5", "a", "b"}));
    // An empty text shows as "-" and takes one cell, so the last number, 7, keeps its own column.
    // In the row before, the second part of the text took that place.
    EXPECT_EQ(Row(2), (QStringList{"13", "no", "no", "no", "-", "7"}));
    EXPECT_TRUE(Row(3).join("").isEmpty());
}

// An item that the database places beyond the record shows no value instead of reading past it.
TEST_F(KVGridFixture, ItemBeyondTheRecordShowsNoValue)
{
    // The item now claims bytes 0 to 39 of a 32-byte record. The record itself stays 32 bytes
    // long, so it is still accepted and only this item lacks a value.
    Types.TypeStructurs()->GetItemByName("Code", "LOG")->Size = 40;
    Grid.GetTypeInfo();
    Grid.AddData(Record(12, 0));
    EXPECT_EQ(Grid.Cells(0, 1), "-");
}

TEST_F(KVGridFixture, ClearingRows)
{
    Grid.ClearEmptyRows();
    EXPECT_EQ(Grid.RowCount(), 2); // the first data row stays, empty as it is
    Grid.AddData(Record(1, 0));
    Grid.AddData(Record(2, 0));
    Grid.ClearEmptyRows();
    // Headings and two records remain; the empty row at the end is gone. Clearing the data
    // afterwards goes back to the headings and one empty row.
    EXPECT_EQ(Grid.RowCount(), 3);
    Grid.ClearGridData();
    EXPECT_EQ(Grid.RowCount(), 2);
    EXPECT_EQ(Grid.Cells(0, 0), "Code");
    EXPECT_TRUE(Row(1).join("").isEmpty());
}

TEST_F(KVGridFixture, ColumnChooserAppliesTheSameTwice)
{
    Grid.AddData(Record(12, 0x21));
    TfrmKVGridColView dlg;
    dlg.SetKVGrid(&Grid);
    EXPECT_EQ(dlg.lbVisible->Count(), Grid.ColCount());
    EXPECT_FALSE(dlg.btnShowAll->Enabled());
    dlg.lbVisible->SetSelected(1, true);
    dlg.lbVisible->SetSelected(3, true);
    dlg.HideSelected();
    EXPECT_EQ(dlg.lbHidden->Items()->ToStringList(), (QStringList{"Flag 0", "Flag 5"}));
    // After items 1 and 3 moved to the hidden list, index 1 stands on "Flag 1", the item that
    // followed the first one moved.
    EXPECT_EQ(dlg.lbVisible->ItemIndex(), 1);
    // Captures the hidden flag and width of each column as text, so that a second Apply which
    // changed either would show up in the comparison.
    const auto state = [&] {
        QStringList s;
        for (int c = 0; c < Grid.ColCount(); ++c)
            s << QStringLiteral("%1:%2").arg(Grid.IsHidden(c)).arg(Grid.ColWidths(c));
        return s;
    };
    dlg.Apply();
    const QStringList first = state();
    EXPECT_TRUE(Grid.IsHidden(1));
    EXPECT_TRUE(Grid.IsHidden(3));
    dlg.Apply();
    EXPECT_EQ(state(), first);
    dlg.ShowAll();
    EXPECT_EQ(dlg.lbVisible->Count(), Grid.ColCount());
}

TEST_F(KVGridFixture, CsvReadsBackWithPythonsCsvModule)
{
    // Quotes inside the text make the writer escape them; the reader must give back the same cell.
    TextValue = "say \"hi\"";
    Grid.AddData(Record(12, 0x21));
    Grid.AddData(Record(13, 0));
    QTemporaryDir dir;
    const QString file = dir.filePath("log.csv");
    Grid.SaveToCSVVisibleCol(file, ';', '"', TEncoding::UTF8());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The UTF-8 byte order mark comes first. The script's utf-8-sig encoding drops it, or it would
    // stick to the first heading.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Equal counts mean that no line feed stands without its carriage return.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count("\n"));

    QProcess py;
    py.start("/usr/bin/python3",
             {"-c", "import csv,sys\n"
                    "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                    "    for row in csv.reader(f, delimiter=';'):\n"
                    "        print('|'.join(row))\n",
              file});
    ASSERT_TRUE(py.waitForFinished(10000));
    const QStringList lines = QString::fromUtf8(py.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // The empty last grid row survives SkipEmptyParts, because its six empty fields are printed as
    // five bars. Only the piece after the final line feed is dropped.
    ASSERT_EQ(lines.size(), Grid.RowCount());
    for (int r = 0; r < Grid.RowCount(); ++r)
        EXPECT_EQ(lines[r], Row(r).join('|')) << r;
}

TEST_F(KVGridFixture, CsvRefusesTheSeparatorAndEndsLinesBeforeAHiddenLastColumn)
{
    TextValue = "x;y";
    Grid.AddData(Record(12, 0));
    QTemporaryDir dir;
    const QString file = dir.filePath("log.csv");
    try {
        Grid.SaveToCSVVisibleCol(file, ';', '"', TEncoding::UTF8());
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Значение содержит разделительный символ: ;");
    }
    // The refusal must leave nothing on disk, not even the rows before the bad value.
    EXPECT_FALSE(QFile::exists(file));

    TextValue = "x";
    // The cell keeps the text it got when the record was added, so the old row has to go or the
    // next save would be refused too.
    Grid.ClearGridData();
    Grid.AddData(Record(12, 0));
    Grid.HideCol(Grid.ColCount() - 1);
    Grid.SaveToCSVVisibleCol(file, ';', '"', TEncoding::UTF8());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // The extra entry is the empty piece after the last line feed.
    ASSERT_EQ(lines.size(), Grid.RowCount() + 1);
    // Splitting at the line feed leaves the carriage return on each line. The separator after Text
    // is still written although the column behind it is hidden.
    for (int r = 0; r < Grid.RowCount(); ++r)
        EXPECT_TRUE(lines[r].endsWith(";\r")) << r;
}

TEST_F(KVGridFixture, PdfKeepsEveryRowOnLandscapeA3Pages)
{
    for (int i = 1; i <= 200; ++i)
        Grid.AddData(Record(1000 + i, 0));
    QTemporaryDir dir;
    const QString file = dir.filePath("log.pdf");
    Grid.SaveToPDFVisibleCol(file, {"Event log", "Device 5"}, "Service engineer");
    // Returns what the tool printed, or an empty string when it could not be started, which the
    // first assertion below reports as a missing program.
    const auto run = [](const QString& tool, const QStringList& args) {
        QProcess p;
        p.start(tool, args);
        p.waitForFinished(20000);
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    const QString info = run("pdfinfo", {"-f", "1", "-l", "1", file});
    ASSERT_FALSE(info.isEmpty()) << TestTools::MissingProgram("pdfinfo").toStdString();
    const QRegularExpression size("Page\\s+1 size:\\s+([\\d.]+) x ([\\d.]+) pts");
    const auto m = size.match(info);
    ASSERT_TRUE(m.hasMatch()) << info.toStdString();
    // A3 landscape is 420 by 297 mm; at 72 points to 25.4 mm that is about 1190.6 by 841.9 points.
    EXPECT_NEAR(m.captured(1).toDouble(), 1191, 1);
    EXPECT_NEAR(m.captured(2).toDouble(), 842, 1);
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Event log\\n")));
    // The first digit must be 2 to 9, which a single page does not meet.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+[2-9]")));
    EXPECT_TRUE(run("pdfinfo", {"-meta", file}).contains("Service engineer"));
    const QString text = run("pdftotext", {"-layout", file, "-"});
    // The codes run from 1001 to 1200, so finding 1200 shows that the last record was printed.
    EXPECT_TRUE(text.contains("1200"));
    EXPECT_TRUE(text.contains("Device 5"));
}

TEST_F(KVGridFixture, HidesTheColumnsNotSelected)
{
    // An empty selection hides nothing instead of hiding the whole grid.
    HideNotSelectedCols(&Grid, {});
    for (int c = 0; c < Grid.ColCount(); ++c)
        EXPECT_FALSE(Grid.IsHidden(c)) << c;
    HideNotSelectedCols(&Grid, {0, 4});
    QList<int> hidden;
    for (int c = 0; c < Grid.ColCount(); ++c)
        if (Grid.IsHidden(c)) hidden << c;
    EXPECT_EQ(hidden, (QList<int>{1, 2, 3, 5}));
}
