// The model's oscillograms and logs: the sample lines of its twelve-channel phasor records (the family's
// shared routine given this model's layout), the oscillogram page of the emulated relay listing and saving
// the two oscillograms the model database keeps (and what stored data it refuses), and the alarm record's
// decoding into the log table.
#include "ExternalTools.h"
#include "VS5PageFixture.h"

#include "Exception.h"
#include "FileDialogs.h"
#include "KV61/KV61Forms/Osc/uKV61_Comtrade.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TEncoding.h"
#include "TField.h"
#include "TKVGrid.h"
#include "uKV61VS5_LogAlarmTable.h"
#include "uKV61VS5_OscilRead.h"
#include "uMBStructurDataSet.h"

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace vs5_oscil_test {

using namespace KV61Comtrade;
using namespace vs5test;

// Spaces are stripped first, so a test can group the digits by field; "0FA0 07D0" gives the four
// bytes 0F A0 07 D0.
TBytes Hex(const QString& Text)
{
    return QByteArray::fromHex(Text.toLatin1().replace(' ', ""));
}

// A 60-byte record: 50.00 Hz, channel 0 (0, Ch0M), DI 5, KL 1, Start 1.
TBytes Record(int Ch0M)
{
    // Words are written high byte first. The twelve channels take two words each after the
    // frequency word, 2 + 12 * 4 = 50, which is why the discrete inputs start at position 50.
    // Channel 0 has its first word at 2 and its second, Ch0M, at 4.
    TBytes r(60, '\0');
    auto put = [&r](int Pos, int V) {
        r[Pos] = char((V >> 8) & 0xFF);
        r[Pos + 1] = char(V & 0xFF);
    };
    put(0, 5000);
    put(4, Ch0M);
    put(50, 5);
    put(52, 1);
    put(54, 1);
    return r;
}

// The raw stream of Records in 68-byte frames, numbered from First.
TBytes Stream(const QList<TBytes>& Records, int First = 0, int FrameSize = 68)
{
    // Each frame is a 6-byte prefix, ending in the record index with its high byte first, then the
    // 60-byte record and zeros up to FrameSize. A FrameSize below 66 cuts the tail off the record,
    // so 58 gives a stream whose own sizes still agree with each other.
    TBytes frames;
    for (int i = 0; i < Records.size(); ++i) {
        const int index = First + i;
        TBytes f = Hex("0514 01 01") + TBytes(1, char(index >> 8)) + TBytes(1, char(index & 0xFF)) + Records[i];
        f.append(TBytes(std::max<qsizetype>(0, FrameSize - f.size()), '\0'));
        frames += f.left(FrameSize);
    }
    TBytes s;
    // The three leading words go low byte first, unlike the words inside the records. Three
    // records give 03 00 44 00 CC 00: 3 records, 68 bytes a frame, 204 bytes in all. Only 16 bits
    // of each number are kept, so a larger total wraps.
    for (int v : {int(Records.size()), FrameSize, int(frames.size())})
        s.append(char(v & 0xFF)).append(char(v >> 8));
    return s + frames;
}

// A header: Records records, ratios 4000 / 2000 / 1000 / 10000, 200 ms before, 05.03.2024 14:07:09.120.
TBytes Header(int Records, int Number = 0)
{
    // The text makes 23 bytes: a one-byte number, then the record count, four ratios, the lead
    // time, six date bytes, the milliseconds and a last word. Number and Records go in as
    // zero-padded hexadecimal, so 1000 records become 03E8. Tests that need a header too short
    // take left(22) of it.
    return Hex(QStringLiteral("%1 %2 0FA0 07D0 03E8 2710 00C8 1803050E0709 0078 0001")
                   .arg(Number, 2, 16, QChar(u'0'))
                   .arg(Records, 4, 16, QChar(u'0')));
}

// A refusal by SampleLines comes back as the single line "refused", so a test can compare it like
// a normal result. An exception from SampleLines is not caught here and reaches the test.
QStringList Lines(const TBytes& Info, const TBytes& Stream)
{
    QString text;
    if (!SampleLines(Info, Stream, VS5Layout(), text)) return {QStringLiteral("refused")};
    return text.split(QStringLiteral("\r\n"));
}

// Sample counts from 1 as in the first column, Index from 0: 0 is the sample number, 1 the time, 2
// the first channel. A sample or column out of range gives an empty string, so a wrong size shows
// as a failed comparison instead of a crash.
QString Field(const QStringList& Lines, int Sample, int Index)
{
    return Lines.value(Sample - 1).split(u',').value(Index);
}

TEST(KV61VS5Comtrade, SampleLinesOfTheTwelveChannelRecords)
{
    // Each record spans one 50 Hz period of 32 samples, so three records make 96 lines. The step
    // is 20000 / 32 = 625 microseconds: sample 33 falls at 20000 and sample 32 at 31 * 625 =
    // 19375. Bits are listed lowest first, so DI 5 reads 1,0,1.
    const QStringList three = Lines(Header(3), Stream({Record(1000), Record(1000), Record(2000)}));
    ASSERT_EQ(three.size(), 96);
    EXPECT_EQ(three[0], "00000001,0000000000,00001414" + QString(",00000000").repeated(11) +
                            ",1,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0" // DI 5
                            ",1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0" // KL 1
                            ",1,0,0,0,0,0,0,0,0,0"             // Start 1
                            ",0,0,0,0,0,0,0,0,0,0,0,0,0,0");   // Work, protection
    EXPECT_EQ(Field(three, 33, 1), "0000020000");
    const struct
    {
        // The stored value is an effective one and the samples are instantaneous: 1000 * 1.41421
        // gives 1414 at the first sample, and half a period later, at sample 17, the expected
        // value is -1415, the integer below -1414.2. Sample 65 opens the third record, where 2000
        // gives 2828.
        int Sample;
        const char* Value;
    } ch0[] = {{1, "00001414"}, {9, "00000000"}, {17, "-00001415"}, {25, "00000000"}, {65, "00002828"}};
    for (const auto& c : ch0)
        EXPECT_EQ(Field(three, c.Sample, 2), c.Value) << c.Sample;

    // One record: its own wave.
    const QStringList one = Lines(Header(1), Stream({Record(1000)}));
    ASSERT_EQ(one.size(), 32);
    EXPECT_EQ(Field(one, 1, 2), "00001414");
    EXPECT_EQ(Field(one, 32, 1), "0000019375");
}

TEST(KV61VS5Comtrade, StreamsThatDoNotFitAreRefused)
{
    // The header lacks its last byte here, while the stream itself fits.
    EXPECT_EQ(Lines(Header(1).left(22), Stream({Record(1000)})), QStringList{"refused"});
    // The header announces two records and the stream holds one.
    EXPECT_EQ(Lines(Header(2), Stream({Record(1000)})), QStringList{"refused"});
    // The sister model's 58-byte frames.
    EXPECT_EQ(Lines(Header(1), Stream({Record(1000)}, 0, 58)), QStringList{"refused"});
    // The only frame carries index 1 where 0 is due. The message counts from one, hence 2 and 1.
    // This mismatch is thrown, whereas the size mismatches above return a plain refusal.
    try {
        Lines(Header(1), Stream({Record(1000)}, 1));
        FAIL() << "no record-index error";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), "Record_Index = 2, but must be 1");
    }
}

// ---------------------------------------------------------------------------------------------------
// The page of the emulated relay

class KV61VS5OscilPage : public VS5Pages
{
protected:
    // The dialog runner is shared beyond one test and may hold references to a test's local
    // variables, so it is cleared first. The pages were given a raw pointer to fInfo and therefore
    // go before the base class takes its turn.
    void TearDown() override
    {
        TFileDialog::SetRunner({});
        fOsc.clear();
        VS5Pages::TearDown();
    }
    void Start()
    {
        StartInfo(QStringLiteral("Ru"));
        fInfo->ReadAllRegs();
        // Waiting for the register reads to drain keeps their transactions out of the way of the
        // page opened next. A failed ASSERT here leaves only this helper, and the calling test
        // goes on with the failure recorded.
        ASSERT_TRUE(SpinUntil([&] { return fInfo->GetClient()->CountPendingTransactions() == 0; }, 5000));
    }
    TfrmKV61_VS5_OscilRead* OpenPage()
    {
        // The fixture owns each page, and the returned pointer stays valid until fOsc is cleared,
        // even when the vector grows, because only the owning pointers move. Earlier pages stay
        // open beside a new one unless the test clears them.
        fOsc.push_back(std::make_unique<TfrmKV61_VS5_OscilRead>());
        TfrmKV61_VS5_OscilRead* page = fOsc.back().get();
        page->SetBounds(0, 0, 800, 400);
        page->Init(fInfo.get());
        page->show();
        page->KVActive();
        return page;
    }
    bool List(TfrmKV61_VS5_OscilRead* Page)
    {
        Page->sbnRead->Click();
        // A filled first row alone is not enough, since the page may still be reading; a save
        // started then would meet a busy page. False means that the wait ran out.
        return SpinUntil([&] { return !Page->grd->Cells(0, 1).isEmpty() && !Page->Busy(); }, 3000);
    }
    void Answer(const QString& File)
    {
        // File is captured by value because the runner outlives this call. Returning true stands
        // for the user accepting the dialog, and the answer stays in force until another runner is
        // set.
        TFileDialog::SetRunner([File](TFileDialog& d) {
            d.SetFileName(File);
            return true;
        });
    }
    // The dialog gets the .cfg name, but the wait is for the .dat, since a .cfg can exist without
    // one when the conversion fails. Name must be new within the test: a .dat left by an earlier
    // save would end the wait at once.
    bool Save(TfrmKV61_VS5_OscilRead* Page, int Row, const QString& Name)
    {
        Answer(fOut.filePath(Name + ".cfg"));
        Page->grd->SetRow(Row);
        Page->btnSave->Click();
        return SpinUntil([&] { return QFile::exists(fOut.filePath(Name + ".dat")); }, 5000);
    }
    QString Column(TfrmKV61_VS5_OscilRead* Page, const QString& Title, int Row) const
    {
        // Columns are found by the caption in row 0, so the tests do not depend on their order. An
        // unknown title gives "?", which differs from an empty cell.
        for (int c = 0; c < Page->grd->ColCount(); ++c)
            if (Page->grd->Cells(c, 0) == Title) return Page->grd->Cells(c, Row);
        return QStringLiteral("?");
    }
    QStringList Cfg(const QString& Name) const
    {
        // Element 0 is the station line, element 1 the channel counts, and the channel lines start
        // at element 2. Decoding as code page 866 is what makes the Cyrillic text comparable.
        return TEncoding::OEM866()->GetString(Read(fOut.filePath(Name + ".cfg"))).split(QStringLiteral("\r\n"));
    }
    static QByteArray Read(const QString& Path)
    {
        QFile f(Path);
        // A file that cannot be opened reads as empty, so a test that relies on the content must
        // have checked that the file exists.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The old row is deleted first, so one row at most remains. A null array leaves no row at all,
    // whereas an empty but non-null array would store an empty value.
    void SetHeaders(const QByteArray& Blob)
    {
        fInfo->GetDevDBCon()->ExecSQL("DELETE FROM BinData WHERE Section = 'OscData' AND \"Key\" = 'Headers'");
        if (!Blob.isNull())
            fInfo->GetDevDBCon()->ExecSQL("INSERT INTO BinData (Section, \"Key\", Value) VALUES ('OscData', 'Headers', ?)",
                                          {Blob});
    }
    // A header stream of Items (each a 16-bit length and the item), Count the stored count.
    static QByteArray Headers(int Count, int Size, const QList<TBytes>& Items)
    {
        // Count and Size are written as given and not compared with Items, which lets a test build
        // streams that contradict themselves. Headers(2, 23, ...) starts with 02 00 17 00.
        QByteArray s;
        for (int v : {Count, Size})
            s.append(char(v & 0xFF)).append(char(v >> 8));
        for (const TBytes& i : Items)
            s.append(char(i.size() & 0xFF)).append(char(i.size() >> 8)).append(i);
        return s;
    }

    std::vector<std::unique_ptr<TfrmKV61_VS5_OscilRead>> fOsc;
    QTemporaryDir fOut;
};

TEST_F(KV61VS5OscilPage, TheEmulatedRelayListsAndSavesItsOscillograms)
{
    Start();
    TfrmKV61_VS5_OscilRead* page = OpenPage();
    // The total is shown as soon as the page is active, while the rows stay empty until the read
    // button is pressed.
    EXPECT_EQ(page->lblTotal->Caption(), QString::fromUtf8("Сохраненных осцилограмм: 2"));
    EXPECT_TRUE(page->grd->Cells(0, 1).isEmpty());
    ASSERT_TRUE(List(page));
    EXPECT_EQ(page->grd->Cells(0, 1), "1");
    EXPECT_EQ(page->grd->Cells(0, 2), "2");
    EXPECT_EQ(Column(page, QString::fromUtf8("Дата и время"), 1), "05.03.2024 14:07:09.120");
    EXPECT_EQ(Column(page, QString::fromUtf8("Источник"), 1), "1");
    // The duration is the last column and comes from the record count: three periods of 20 ms give
    // 0.060, one gives 0.020.
    const int duration = page->grd->ColCount() - 1;
    EXPECT_EQ(page->grd->Cells(duration, 1), "0.060");
    EXPECT_EQ(page->grd->Cells(duration, 2), "0.020");
    EXPECT_TRUE(page->btnSave->Enabled());
    EXPECT_TRUE(page->btnSaveAll->Enabled());

    ASSERT_TRUE(Save(page, 1, "a"));
    EXPECT_TRUE(Read(fOut.filePath("a.cfg")).startsWith(QByteArray::fromHex("812D3520942D34")))
        << Read(fOut.filePath("a.cfg")).left(16).toHex().toStdString();
    const QStringList cfg = Cfg("a");
    EXPECT_TRUE(cfg[0].endsWith(QString::fromUtf8("KV61-VS5 00000042 Осциллограмма 1,1999"))) << cfg[0].toStdString();
    // Twelve analog channels and 16 + 16 + 10 + 14 = 56 discrete ones make 68, the same split as
    // in the sample lines.
    EXPECT_EQ(cfg[1], "68,012A,056D");
    const struct
    {
        int Line;
        // The multiplier, the sixth field of an analog channel line, turns a stored count into a
        // primary value: a ratio of 4000 with counts in hundredths gives 40, and 2000 gives 20.
        const char* Multiplier;
    } multipliers[] = {{2, "40.000000"}, {5, "20.000000"}, {8, "1.000000"}, {9, "100.000000"}, {10, "10.000000"},
                       {11, "0.010000"}};
    for (const auto& m : multipliers)
        EXPECT_EQ(cfg.value(m.Line).split(u',').value(5), m.Multiplier) << cfg.value(m.Line).toStdString();
    // The 68 channel lines fill elements 2 to 69, followed by the line frequency and the number of
    // sampling rates, so the rate and the last sample number are element 72. 32 samples in 20 ms
    // are 1600 per second.
    EXPECT_EQ(cfg.value(72), "1600,96");
    EXPECT_EQ(cfg.value(73), "05/03/2024,14:07:09.120000");
    // The second time stamp is the trigger moment, which lies the header's 200 ms after the first
    // sample: 09.120 + 0.200 = 09.320.
    EXPECT_EQ(cfg.value(74), "05/03/2024,14:07:09.320000");
    // Trimming drops the line end after the last sample, which would otherwise count as a 97th
    // line.
    const QList<QByteArray> dat = Read(fOut.filePath("a.dat")).trimmed().split('\n');
    EXPECT_EQ(dat.size(), 96);
    EXPECT_TRUE(dat[0].startsWith("00000001,0000000000,00001414,00000000,")) << dat[0].toStdString();
    TestTools::CheckComtradePair(fOut.filePath("a.cfg"));
    // The system's own converter reads the configuration as code page 866.
    QProcess iconv;
    iconv.start(QStringLiteral("iconv"), {"-f", "CP866", "-t", "UTF-8", fOut.filePath("a.cfg")});
    // This also fails when iconv is not installed on the machine, because a process that did not
    // start cannot finish.
    ASSERT_TRUE(iconv.waitForFinished(10000));
    EXPECT_EQ(iconv.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(iconv.readAllStandardOutput()).section(QStringLiteral("\r\n"), 0, 0),
              QString::fromUtf8("Б-5 Ф-4,KV61-VS5 00000042 Осциллограмма 1,1999"));
    // The last .dat name is kept in the data folder's copy of the model database.
    TSQLiteConnection copy;
    copy.Open(Copy(), TSQLiteConnection::TOpenMode::ReadOnly);
    TSQLiteStatement st(copy, "SELECT Value FROM Storage WHERE Section = 'OscilPage' AND \"Key\" = 'CTFileName'");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.Column(0).toString(), fOut.filePath("a.dat"));
}

// Stored records that do not make a .dat: out of order, the save names the record and a save-all run
// stops at that row; a record count other than the header's is a parse error and the run goes on.
TEST_F(KV61VS5OscilPage, StoredRecordsThatDoNotConvertWriteNoDat)
{
    // The program's text of a failed conversion, as its language database holds it.
    Run(ProgFile("LangData.db"), QString::fromUtf8("INSERT INTO Storage (Section, Key, Ru) VALUES "
                                                   "('MainProg', 'OscParseError', 'Не удалось преобразовать')"));
    Start();
    const struct
    {
        const char* What;
        TBytes Records;
        QString Message;
        // Whether the second oscillogram, whose stored data stays untouched, still gets its .dat.
        // This tells a run that stops at the bad row from one that continues.
        bool SecondSaved;
    } cases[] = {
        {"out of order", Stream({Record(1000), Record(1000), Record(2000)}, 1), "Record_Index = 2, but must be 1",
         false},
        {"two of three", Stream({Record(1000), Record(1000)}), QString::fromUtf8("Не удалось преобразовать"),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // The names OscRecords_01 and OscRecords_02 do not depend on the name chosen in the
        // dialog, so each case needs its own folder; otherwise files of the first case could
        // satisfy or spoil the checks of the second.
        QTemporaryDir out;
        TScopedRecordingMessageBoxes boxes;
        // The stored records must change before the page is opened and listed, so that this run
        // works on the altered data.
        fInfo->GetDevDBCon()->ExecSQL("UPDATE BinData SET Value = ? WHERE Section = 'OscData' AND \"Key\" = 'Data_01'",
                                      {QByteArray(c.Records)});
        TfrmKV61_VS5_OscilRead* page = OpenPage();
        ASSERT_TRUE(List(page));
        TFileDialog::SetRunner([&out](TFileDialog& d) {
            d.SetFileName(out.filePath("all.cfg"));
            return true;
        });
        page->btnSaveAll->Click();
        ASSERT_TRUE(SpinUntil([&] { return !boxes.Requests().empty() && !page->Busy(); }, 5000));
        // The condition is never met, so this simply lets events run for the whole time. A second
        // message or a late file would appear now and break the checks below.
        SpinUntil([] { return false; }, 200);
        ASSERT_EQ(boxes.Requests().size(), 1u);
        EXPECT_EQ(boxes.Requests()[0].Text, c.Message);
        // The configuration is written before the samples are converted, so it remains even when
        // the conversion fails.
        EXPECT_TRUE(QFile::exists(out.filePath("OscRecords_01.cfg")));
        EXPECT_FALSE(QFile::exists(out.filePath("OscRecords_01.dat")));
        EXPECT_EQ(QFile::exists(out.filePath("OscRecords_02.dat")), c.SecondSaved);
        // Without "Auto Save Recs" no raw records and no header file.
        EXPECT_TRUE(QDir(out.path()).entryList({"*.osc", "*.hdr"}, QDir::Files).isEmpty());
    }
}

// One row proposes the device name with its date; a block of rows proposes the device name alone and saves
// its top row only.
TEST_F(KV61VS5OscilPage, ABlockOfRowsSavesItsTopRowUnderTheDeviceName)
{
    Start();
    TfrmKV61_VS5_OscilRead* page = OpenPage();
    ASSERT_TRUE(List(page));
    struct Case
    {
        int Top, Bottom;
        const char* Proposed;
        int DatLines; // row 1 holds three periods, row 2 one
    };
    const Case cases[] = {
        {2, 2, "KV61-VS5_05_03_2024-14_08_00_000", 32},
        {1, 2, "KV61-VS5", 96},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Proposed);
        // Gives rows22 and rows12, so the wait for the .dat of one case cannot be met by the file
        // of the other.
        const QString name = QStringLiteral("rows%1%2").arg(c.Top).arg(c.Bottom);
        QString proposed;
        TFileDialog::SetRunner([&](TFileDialog& d) {
            // The proposed name has to be read before SetFileName replaces it.
            proposed = d.FileName();
            d.SetFileName(fOut.filePath(name + ".cfg"));
            return true;
        });
        // The rectangle runs left, top, right, bottom and covers whole rows. The check after it
        // makes sure that the grid took the selection, since otherwise the save would test another
        // row.
        page->grd->SetSelection({0, c.Top, page->grd->ColCount() - 1, c.Bottom});
        ASSERT_EQ(page->grd->Selection().Top, c.Top);
        page->btnSave->Click();
        ASSERT_TRUE(
            SpinUntil([&] { return QFile::exists(fOut.filePath(name + ".dat")) && !page->Busy(); }, 5000));
        // Only the file name is compared, because the proposal may carry a folder in front.
        EXPECT_EQ(QFileInfo(proposed).fileName(), QString::fromLatin1(c.Proposed));
        EXPECT_EQ(Read(fOut.filePath(name + ".dat")).trimmed().split('\n').size(), c.DatLines);
    }
    // Nothing but the chosen pairs was written.
    EXPECT_EQ(QDir(fOut.path()).entryList(QDir::Files).size(), 4);
}

// The page's stored value lives under the family page's path in the data folder's copy; an unchanged page
// writes nothing.
TEST_F(KV61VS5OscilPage, ThePageKeepsItsStoredValueUnderTheFamilyPath)
{
    Start();
    // The part before the backslash is the Section and the part after it the Key of the Storage
    // table, as the query below reads them.
    const QString key = QStringLiteral("frmKV61_E5P_OscilRead\\ComTradeMask");
    // "none" also when nothing was written, so that the data folder holds no copy yet.
    const auto stored = [](const QString& Path) {
        if (Path.isEmpty()) return QStringLiteral("none");
        TSQLiteConnection db;
        db.Open(Path, TSQLiteConnection::TOpenMode::ReadOnly);
        TSQLiteStatement st(
            db,
            "SELECT Value FROM Storage WHERE Section = 'frmKV61_E5P_OscilRead' AND \"Key\" = 'ComTradeMask'");
        return st.Step() ? st.Column(0).toString() : QStringLiteral("none");
    };
    OpenPage();
    // Destroying the page before looking includes whatever it writes on closing, and makes the
    // next page read its value afresh.
    fOsc.clear();
    EXPECT_EQ(stored(Copy()), "none");

    KV61VS5_ModBusMap->SetStorageStrValue(key, QStringLiteral("mask"));
    TfrmKV61_VS5_OscilRead* page = OpenPage();
    EXPECT_EQ(page->StoredComTradeMask(), "mask");
    page->SetStoredComTradeMask(QStringLiteral("other"));
    fOsc.clear();
    EXPECT_EQ(stored(Copy()), "other");
    // The value must land in the copy only; the model database itself keeps no trace of it.
    EXPECT_EQ(stored(Model()), "none");
    EXPECT_EQ(OpenPage()->StoredComTradeMask(), "other");
}

// Save all with "Auto Save Recs": each oscillogram's pair and raw records, one header file; the files load
// back into the model, which a new page then lists.
TEST_F(KV61VS5OscilPage, SaveAllKeepsTheRawStreamsWhichLoadBackIntoTheModel)
{
    Start();
    TfrmKV61_VS5_OscilRead* page = OpenPage();
    ASSERT_TRUE(List(page));
    page->actAutoSaveRecs->setChecked(true);
    // The chosen name is used for the common header file, all.hdr. The pairs and raw files are
    // named by oscillogram number instead.
    Answer(fOut.filePath("all.cfg"));
    page->btnSaveAll->Click();
    ASSERT_TRUE(SpinUntil([&] { return QFile::exists(fOut.filePath("OscRecords_02.dat")) && !page->Busy(); }, 5000));
    for (const char* f : {"all.hdr", "OscRecords_01.cfg", "OscRecords_01.dat", "OscRecords_01.osc",
                          "OscRecords_02.cfg", "OscRecords_02.dat", "OscRecords_02.osc"})
        EXPECT_TRUE(QFile::exists(fOut.filePath(f))) << f;
    // Two headers of 23 (hexadecimal 17) bytes, low byte first.
    EXPECT_TRUE(Read(fOut.filePath("all.hdr")).startsWith(QByteArray::fromHex("02001700")));
    // 3 records, 68 bytes a frame and 3 * 68 = 204 bytes of frames, the layout that Stream builds.
    EXPECT_TRUE(Read(fOut.filePath("OscRecords_01.osc")).startsWith(QByteArray::fromHex("03004400CC00")));

    // With all stored oscillogram data gone, whatever the next page lists can only come from the
    // files.
    fInfo->GetDevDBCon()->ExecSQL("DELETE FROM BinData WHERE Section = 'OscData'");
    Answer(fOut.filePath("all.hdr"));
    page->actAllFilesToDB->trigger();
    TfrmKV61_VS5_OscilRead* again = OpenPage();
    EXPECT_EQ(again->lblTotal->Caption(), QString::fromUtf8("Сохраненных осцилограмм: 2"));
    ASSERT_TRUE(List(again));
    ASSERT_TRUE(Save(again, 2, "back"));
    // Equal samples show that both the header and the raw records survived the way out to files
    // and back.
    EXPECT_EQ(Read(fOut.filePath("back.dat")), Read(fOut.filePath("OscRecords_02.dat")));
}

TEST_F(KV61VS5OscilPage, StoredHeadersAreCheckedAndFoundByTheirNumber)
{
    Start();
    TScopedRecordingMessageBoxes boxes;
    const struct
    {
        const char* What;
        QByteArray Blob;
        // The caption follows the stored count even when fewer rows can be listed: a duplicate
        // number gives 2 in the caption and one row, and an item of the wrong length gives 3 and
        // two rows. A wrong header size, in contrast, gives 0.
        const char* Count;
        QStringList Rows;
    } cases[] = {
        {"header size 22", Headers(2, 22, {Header(3).left(22), Header(1, 1).left(22)}), "0", {}},
        {"two of number 0", Headers(2, 23, {Header(3), Header(1)}), "2", {"1"}},
        {"an item of 20 bytes", Headers(3, 23, {Header(3), Header(3).left(20), Header(1, 1)}), "3", {"1", "2"}},
        {"no stored headers", QByteArray(), "0", {}},
        {"received as 1, 0", Headers(2, 23, {Header(1, 1), Header(3, 0)}), "2", {"1", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        SetHeaders(c.Blob);
        TfrmKV61_VS5_OscilRead* page = OpenPage();
        page->sbnRead->Click();
        SpinUntil([] { return false; }, 50);
        EXPECT_EQ(page->lblTotal->Caption(), QString::fromUtf8("Сохраненных осцилограмм: ") + c.Count);
        QStringList rows;
        // Stops at the first empty cell, so blank rows kept by the grid are not collected.
        for (int r = 1; r < page->grd->RowCount() && !page->grd->Cells(0, r).isEmpty(); ++r)
            rows << page->grd->Cells(0, r);
        EXPECT_EQ(rows, c.Rows);
        EXPECT_EQ(page->btnSave->Enabled(), !c.Rows.isEmpty());
    }
    // Oscillogram 1 of the last list takes its own header (three records), not the first one received.
    TfrmKV61_VS5_OscilRead* page = fOsc.back().get();
    ASSERT_TRUE(Save(page, 1, "first"));
    EXPECT_EQ(Cfg("first").value(72), "1600,96");
    EXPECT_EQ(Read(fOut.filePath("first.dat")).trimmed().split('\n').size(), 96);

    // One stored oscillogram: saving all offers no dialog and writes nothing.
    SetHeaders(Headers(1, 23, {Header(3)}));
    TfrmKV61_VS5_OscilRead* one = OpenPage();
    ASSERT_TRUE(List(one));
    bool asked = false;
    // The assignment is intended: it notes that a dialog was opened and returns true as its
    // answer.
    TFileDialog::SetRunner([&](TFileDialog&) { return asked = true; });
    one->btnSaveAll->Click();
    SpinUntil([] { return false; }, 100);
    EXPECT_FALSE(asked);
    EXPECT_FALSE(QFile::exists(fOut.filePath("OscRecords_01.cfg")));
    EXPECT_TRUE(boxes.Requests().empty());
}

TEST_F(KV61VS5OscilPage, ATemplateThatCannotBeReadWritesNothing)
{
    // The language part of the key is cut to three letters, so "Russian" ends in "Rus" while "Ru"
    // stays as it is.
    EXPECT_EQ(TfrmKV61_VS5_OscilRead::TemplateKey("Ru"), "frmOscil\\ComTradeMask12_Ru");
    EXPECT_EQ(TfrmKV61_VS5_OscilRead::TemplateKey("Russian"), "frmOscil\\ComTradeMask12_Rus");
    Start();
    TScopedRecordingMessageBoxes boxes;
    QString tmpl = KV61VS5_ModBusMap->GetStorageStrValue("frmOscil\\ComTradeMask12_Ru");
    // Without this line in the template the replacement below would change nothing, and the test
    // would be saving with an intact template.
    ASSERT_TRUE(tmpl.contains("68,012A,056D"));
    // The counts keep their values, 12 and 56, and only the leading zeros go, so the template is
    // refused for its form and not for its numbers.
    KV61VS5_ModBusMap->SetStorageStrValue("frmOscil\\ComTradeMask12_Ru", tmpl.replace("68,012A,056D", "68,12A,56D"));
    TfrmKV61_VS5_OscilRead* page = OpenPage();
    ASSERT_TRUE(List(page));
    Answer(fOut.filePath("bad.cfg"));
    page->grd->SetRow(1);
    page->btnSave->Click();
    ASSERT_TRUE(SpinUntil([&] { return !boxes.Requests().empty(); }, 3000));
    SpinUntil([] { return false; }, 200);
    EXPECT_FALSE(QFile::exists(fOut.filePath("bad.cfg")));
    EXPECT_FALSE(QFile::exists(fOut.filePath("bad.dat")));
    // The page must be usable again after the refusal.
    EXPECT_TRUE(page->btnSave->Enabled());
}

// A 1000-record oscillogram: its raw stream is longer than the stream's 16-bit length field holds. Its
// samples are written as usual; the raw records are not kept.
TEST_F(KV61VS5OscilPage, ARawStreamLongerThanItsLengthFieldIsNotKept)
{
    // 1000 frames of 68 bytes are 68000, above the 65535 that the length word can hold, so it
    // wraps to 68000 - 65536 = 2464. The samples are still produced, 1000 * 32 = 32000 lines.
    const TBytes stream = Stream(QList<TBytes>(1000, Record(1000)));
    EXPECT_EQ(Lines(Header(1000), stream).size(), 32000);
    Start();
    TScopedRecordingMessageBoxes boxes;
    TfrmKV61_VS5_OscilRead* page = OpenPage();
    ASSERT_TRUE(List(page));
    // The stream is put straight into the page's buffer, so the save action meets it without any
    // stored data of that size.
    page->OscStream()->buffer() = stream;
    Answer(fOut.filePath("long.osc"));
    page->actSaveRecords->trigger();
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_FALSE(QFile::exists(fOut.filePath("long.osc")));
}

// ---------------------------------------------------------------------------------------------------
// The alarm log

// An alarm of MTZ stage 1 at 05.03.2024 14:07:09.12: Ia vn 5, Ia nn 10, Ida 300, 3I0 2 and 3, U0 100, the
// angles FFFF and 900, ratios 4000 / 2000 / 1000 / 10000, Iwork 1234, Twork 100, characteristic 1.
const QString cAlarm = QStringLiteral("46 0001 1803050E07090C 01 0005 0001"
                                      " 0005 0000 0000 000A 0000 0000 012C 0000 0000 0002 0003 0000 0000 0064"
                                      " FFFF 0384 0FA0 07D0 03E8 2710 0000 0000 04D2 0064 0000 0000 0000 01");

// Record is taken by value, so the caller's bytes stay as they were. The bytes at Pos are
// overwritten, not inserted, which keeps the length as long as the patch ends inside the record:
// With(alarm, 43, "1C20") changes only the first angle word.
TBytes With(TBytes Record, int Pos, const char* Bytes)
{
    const TBytes b = Hex(QString::fromLatin1(Bytes));
    Record.replace(Pos, b.size(), b);
    return Record;
}

template <class P> class TTestPage : public P
{
public:
    using P::P;
    // Puts the page in the state of awaiting Records records from index 0, so that AddRecords can
    // be fed a reply without a read from the relay. The members are reached through this because
    // the base class depends on the template parameter.
    void Expect(int Records)
    {
        this->fToRead = Records;
        this->fDataIdx = 0;
    }
};

class KV61VS5AlarmLog : public VS5Pages
{
protected:
    void SetUp() override
    {
        VS5Pages::SetUp();
        // The separator is a program-wide setting and the expected texts use a point, so it is
        // fixed for the test and put back in TearDown.
        fSeparator = FormatSettings.DecimalSeparator;
        FormatSettings.DecimalSeparator = u'.';
    }
    void TearDown() override
    {
        // The page goes first, while the base class still holds the relay information it was
        // given.
        fPage.reset();
        FormatSettings.DecimalSeparator = fSeparator;
        VS5Pages::TearDown();
    }
    static QString Cell(TfrmRK5_Ext_LogAlarmTable* Page, int Row, const QString& Column)
    {
        TMBStructurDataSet* cds = Page->dmLogAlarmTable()->mbCDS;
        TField* f = cds->FindField(Column);
        // Row counts from 0 over the table's records, unlike the grid rows of the oscillogram
        // page. An unknown column or a missing row gives "?", which no expected text uses.
        if (!f || Row >= cds->RecordCount()) return QStringLiteral("?");
        return cds->RecordValue(Row, f->Index()).toString();
    }
    // One reply carrying Record.
    static TBytes Frame(const TBytes& Record)
    {
        // The length byte is one more than the record, 71 for the 70-byte alarm, and two zero
        // bytes close the reply.
        TBytes f = Hex("05 20 00") + TBytes(1, char(Record.size() + 1));
        return f + Record + Hex("0000");
    }

    std::unique_ptr<TTestPage<TfrmVS5_LogAlarmTable>> fPage;
    QChar fSeparator;
};

TEST_F(KV61VS5AlarmLog, RecordsShowPrimaryValuesWithTheRatiosTheyCarry)
{
    StartInfo(QStringLiteral("Ru"));
    fPage = std::make_unique<TTestPage<TfrmVS5_LogAlarmTable>>();
    auto* page = fPage.get();
    page->SetBounds(0, 0, 900, 400);
    page->Init(fInfo.get());
    page->show();
    page->KVActive();
    EXPECT_EQ(page->CountCaption(), QString::fromUtf8("Записей: 0 из 0"));
    const TBytes alarm = Hex(cAlarm);
    // The offsets patched below, 10 for the alarm kind and 43 for the first angle, hold only for
    // this exact length.
    ASSERT_EQ(alarm.size(), 70);
    const struct
    {
        const char* What;
        TBytes Record;
        const char* Column;
        // Currents and voltage are the stored count times the ratio in the record, over 100: 5 *
        // 4000 / 100 = 200.00, 3 * 4000 / 100 = 120.00 and 100 * 10000 / 100 = 10000.00. Angles
        // are signed tenths of a degree, so FFFF is -0.1 and 900 is 90, but 7200 shows a blank and
        // 8100 a dash.
        const char* Text;
    } cases[] = {
        {"date", alarm, "DateTime", "05.03.2024 14:07:09.120"},
        {"high-voltage current", alarm, "Ia_vn", "200.00"},
        {"low-voltage current", alarm, "Ia_nn", "200.00"},
        {"differential current", alarm, "Ida", "3.00"},
        {"measured zero-sequence current", alarm, "I0_m", "2.000"},
        {"calculated zero-sequence current", alarm, "I0_c", "120.00"},
        {"zero-sequence voltage", alarm, "U0", "10000.00"},
        {"angle FFFF", alarm, "I0_mcU0", "-0.1"},
        {"angle FFFE", With(alarm, 43, "FFFE"), "I0_mcU0", "-0.2"},
        {"angle 900", alarm, "I0_ecU0", "90"},
        {"angle 7200", With(alarm, 43, "1C20"), "I0_mcU0", " "},
        {"angle 8100", With(alarm, 43, "1FA4"), "I0_mcU0", "-"},
        {"operating current", alarm, "I_Work", "123.40"},
        {"operating time", alarm, "T_Work", "1.00"},
        {"characteristic of an MTZ alarm", alarm, "ModeChar", "Зависимая"},
        {"characteristic of an external trip", With(alarm, 10, "14"), "ModeChar", "-"},
    };
    int row = 0;
    for (const auto& c : cases) {
        // The expectation is set anew before each reply. Every reply adds one row to the table, so
        // row moves on with the cases and does not return to 0.
        page->Expect(1);
        page->AddRecords(Frame(c.Record));
        EXPECT_EQ(Cell(page, row++, c.Column), QString::fromUtf8(c.Text)) << c.What;
    }

    // A short record: the measured values read as "no value" from the first current on.
    TBytes shortRec = With(alarm, 0, "0F");
    // The record is changed in place: the first 15 bytes, up to the first current, stay, and the
    // other 70 - 15 = 55 become FF.
    page->Handle_LogAlarmRec(shortRec);
    EXPECT_EQ(shortRec.left(15), With(alarm, 0, "0F").left(15));
    EXPECT_EQ(shortRec.mid(15), TBytes(55, char(0xFF)));
    page->Expect(1);
    // The tail is sent as zeros, so a dash for the current shows that AddRecords applies the same
    // filling; a plain zero would have given a number.
    page->AddRecords(Frame(With(alarm, 0, "0F").left(15) + TBytes(55, '\0')));
    EXPECT_EQ(Cell(page, row, "DateTime"), "05.03.2024 14:07:09.120");
    // Decoded by its type, which shows an all-ones word as no value.
    EXPECT_EQ(Cell(page, row, "Ia_vn"), "-");
}

} // namespace vs5_oscil_test
