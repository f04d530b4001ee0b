// The model's oscillograms: the sample lines rebuilt from the phasor records and the COMTRADE
// configuration from the shipped templates (pure routines), the page of an emulated device listing and
// saving the two oscillograms the model database keeps, and the reading over a line to the relay
// simulator, with a lost record reply in the middle.
#include "ExternalTools.h"
#include "RK5StagePageFixture.h"

#include "Dialogs.h"
#include "Exception.h"
#include "FileDialogs.h"
#include "KV61/KV61Forms/Osc/uKV61_Comtrade.h"
#include "MessageBoxService.h"
#include "Messages.h"
#include "PtyClientFixture.h"
#include "PtyModbusSlave.h"
#include "StdCtrls.h"
#include "TEncoding.h"
#include "TKVGrid.h"
#include "TMBRTUConnection.h"
#include "uKV61_RK5_OscilRead.h"
#include "uOscilRK5_CustomFunction.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>

namespace rk5_oscil_test {

using namespace KV61Comtrade;

TBytes Hex(const QString& Text)
{
    return QByteArray::fromHex(Text.toLatin1().replace(' ', ""));
}

// A 50-byte record: 50.00 Hz, Ia (0, IaM), Ua (UaR, UaM), Ub (0, UbM), DI 5, KL 1, Start 1.
TBytes Record(int IaM, int UaR = 1000, int UaM = 0, int UbM = 0, int IaR = 0)
{
    // Fields that are not set stay 0, so a test sees just the channels it fills.
    TBytes r(50, '\0');
    // Writes a word high byte first. The masks turn negative values into 16-bit two's complement:
    // -1000 becomes FC 18.
    auto put = [&r](int Pos, int V) {
        r[Pos] = char((V >> 8) & 0xFF);
        r[Pos + 1] = char(V & 0xFF);
    };
    // 5000 is the frequency in hundredths of a hertz. A phasor takes four bytes, real part then
    // imaginary part, which puts Ua at 22 and Ub at 26; Ub's real part is left at 0.
    put(0, 5000);
    put(2, IaR);
    put(4, IaM);
    put(22, UaR);
    put(24, UaM);
    put(28, UbM);
    put(38, 5);
    put(40, 1);
    put(42, 1);
    return r;
}

// The raw stream of Records, the frames numbered from 0 (Shift changes the number of frame 2).
TBytes Stream(const QList<TBytes>& Records, int Shift = 0, int FrameSize = 58)
{
    // A stream is three words followed by the frames. A frame has four leading bytes, the record
    // index, the 50 record bytes and, at the normal size, two zero bytes where a reply has its
    // CRC.
    TBytes frames;
    for (int i = 0; i < Records.size(); ++i) {
        // With Shift 3 the second frame carries index 4 where 1 belongs.
        const int index = i + (i == 1 ? Shift : 0);
        TBytes f =
            Hex("0114 01 01") + TBytes(1, char(index >> 8)) + TBytes(1, char(index & 0xFF)) + Records[i];
        // 4 + 2 + 50 is 56, so a size of 58 adds two bytes. For FrameSize 50 the pad length is
        // negative, which gives an empty array: the frame keeps its 56 bytes while the stream's
        // header says 50.
        f.append(TBytes(FrameSize - f.size(), '\0'));
        frames += f;
    }
    TBytes s;
    // These words go low byte first, unlike the index inside a frame. Three records give 3, 58 and
    // 174, as bytes 03 00 3A 00 AE 00.
    for (int v : {int(Records.size()), FrameSize, int(frames.size())})
        s.append(char(v & 0xFF)).append(char(v >> 8));
    return s + frames;
}

// A header of Records records: ratios 4000 / 1000 / 10000, 200 ms before, 05.03.2025 14:07:09.120.
TBytes Header(int Records, int Mode = 0)
{
    // Gives 22 bytes. The count is written as four zero-padded hex digits, so 300 becomes 012c,
    // and the mode as two.
    return Hex(QStringLiteral("00 %1 0FA0 03E8 2710 00C8 1903050E0709 0078 0001 %2")
                   .arg(Records, 4, 16, QChar(u'0'))
                   .arg(Mode, 2, 16, QChar(u'0')));
}

// A refusal comes back as the single line "refused", so tests compare lists in both cases; an
// exception from SampleLines passes through. The rebuilt text has no line break at its end, so
// splitting gives one entry per sample.
QStringList Lines(const TBytes& Info, const TBytes& Stream, bool Twelve = false)
{
    QString text;
    if (!SampleLines(Info, Stream, RK5Layout(Twelve), text)) return {QStringLiteral("refused")};
    return text.split(QStringLiteral("\r\n"));
}

// Sample counts from 1, like the number written in the line. Index counts from 0 over the comma
// fields: the number is at 0, the time at 1 and the first analog value at 2. value() returns an
// empty text out of range, so a missing line fails the comparison.
QString Field(const QStringList& Lines, int Sample, int Index)
{
    return Lines.value(Sample - 1).split(u',').value(Index);
}

// One record stands for one period of 50 Hz, drawn as 32 samples 625 microseconds apart. Sample 32
// is thus at 31 x 625 = 19375 and sample 33 at 20000. A phasor of 1000 reaches a peak of 1000 x
// 1.414 = 1414.
TEST(KV61RK5Comtrade, SampleLinesRebuildEachPeriodFromItsPhasors)
{
    // One record: its own wave (the last period is the last record's), 9 analog and 66 digital values.
    const QStringList one = Lines(Header(1), Stream({Record(1000)}));
    ASSERT_EQ(one.size(), 32);
    EXPECT_TRUE(one[0].startsWith("00000001,0000000000,00001414,")) << one[0].toStdString();
    EXPECT_TRUE(one[31].startsWith("00000032,0000019375,")) << one[31].toStdString();
    // The 66 digital values are 16 for DI, 16 for KL, 10 for Start and 24 more. A word is listed
    // from its lowest bit, so DI 5 begins 1,0,1.
    EXPECT_EQ(one[0].split(u',').size(), 2 + 9 + 66);
    EXPECT_TRUE(one[0].endsWith(",1,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0" // DI 5
                                ",1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0" // KL 1
                                ",1,0,0,0,0,0,0,0,0,0"             // Start 1
                                ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"))
        << one[0].toStdString();

    // Three records: record 1 (A 1000, phase pi/2, correction -31.25) for samples 1-32, record 3 at 65.
    const QStringList three = Lines(Header(3), Stream({Record(1000), Record(1000), Record(2000)}));
    ASSERT_EQ(three.size(), 96);
    EXPECT_EQ(Field(three, 33, 1), "0000020000");
    // A quarter period is 8 samples: from the peak at sample 1 the wave reaches zero at 9, its
    // lowest value at 17 and zero again at 25. Sample 65 is the first of record 3, whose 2000
    // gives 2828.
    const struct
    {
        int Sample;
        const char* Ia;
    } ia[] = {{1, "00001414"}, {9, "00000000"}, {17, "-00001415"}, {25, "00000000"}, {65, "00002828"}};
    for (const auto& c : ia)
        EXPECT_EQ(Field(three, c.Sample, 2), c.Ia) << c.Sample;

    // Phases: r 0, m > 0 is pi/2; r < 0 lies between pi/2 and 3pi/2 (here pi).
    const QStringList negative = Lines(Header(1), Stream({Record(0, 1000, 0, 0, -1000)}));
    // At phase pi the wave starts at zero and is at its lowest a quarter period later, at sample
    // 9.
    EXPECT_EQ(Field(negative, 1, 2), "00000000");
    EXPECT_EQ(Field(negative, 9, 2), "-00001414");

    // Twelve channels: Uab = Ua - Ub by components (Ua (0, 1000), Ub (0, 500)).
    const QStringList twelve = Lines(Header(1, 4), Stream({Record(0, 0, 1000, 500)}), true);
    EXPECT_EQ(twelve[0].split(u',').size(), 2 + 12 + 66);
    // (0, 1000) minus (0, 500) is (0, 500), and 500 x 1.414 is 707.
    EXPECT_EQ(Field(twelve, 1, 7), "00000707");  // Uab
    EXPECT_EQ(Field(twelve, 1, 10), "00001414"); // Ua
}

// There are two kinds of answer: sizes that do not fit make SampleLines return false, while a
// frame with a wrong index throws an exception that names both numbers.
TEST(KV61RK5Comtrade, StreamsThatDoNotFitAreRefused)
{
    // One byte short of the 22 bytes of a header.
    EXPECT_EQ(Lines(Header(1).left(21), Stream({Record(1000)})), QStringList{"refused"});
    // The header announces two records, but the stream holds one.
    EXPECT_EQ(Lines(Header(2), Stream({Record(1000)})), QStringList{"refused"});
    // Frames of another size than the relay's 58 bytes are not read past their data.
    EXPECT_EQ(Lines(Header(1), Stream({Record(1000)}, 0, 50)), QStringList{"refused"});
    try {
        // The second frame carries index 4; the message counts from 1, hence 5 against the
        // expected 2.
        Lines(Header(3), Stream({Record(1000), Record(1000), Record(1000)}, 3));
        // Reached when nothing was thrown. FAIL records the failure and returns from the test, so
        // the catch below does not swallow it.
        FAIL() << "no record-index error";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), "Record_Index = 5, but must be 2");
    }
}

// Fills a small template with no database behind it, so the rule for each placeholder can be seen
// in a single line of the result.
TEST(KV61RK5Comtrade, TheConfigurationFillsTheTemplatesPlaceholders)
{
    const QString tmpl =
        QStringLiteral("{station} {fider},{name} {serial} {strCaptComTrade} {source},1999\n"
                       "4,002A,002D\n1,Ia,A,,A,{Ktt},0\n2,U0,N,,V,{Ktn},0\n1,DI1,,,0\n2,DI2,,,0\n50\n1\n"
                       "{samp},{end_samp}\n{timestamp1}\n{TIMESTAMP2}\nASCII\n1");
    TCfgValues v;
    // A comma would split the field and the line break in Fider would split the line; both come
    // out as spaces in the first line.
    v.Station = QStringLiteral("Б,3");
    v.Fider = QStringLiteral("Ф-12\n");
    v.Name = QStringLiteral("KV61-RK5");
    v.Serial = QStringLiteral("00000123");
    v.Caption = QStringLiteral("Осциллограмма");
    v.Source = QStringLiteral("1");
    v.Ktt = 40;
    // Ktn and Ktn0 differ, so the result tells which one was used: the U0 line has {Ktn} in the
    // template but gets 1.000000, the zero-sequence ratio, and not 100.
    v.Ktn = 100;
    v.Ktn0 = 1;
    v.Records = 3;
    v.Start = QDateTime(QDate(2025, 3, 5), QTime(14, 7, 9, 120));
    v.TBeforeMs = 200;
    const QStringList lines = FillCfgTemplate(tmpl, v).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[0], QString::fromUtf8("Б 3 Ф-12 ,KV61-RK5 00000123 Осциллограмма 1,1999"));
    EXPECT_EQ(lines[2], "1,Ia,A,,A,40.000000,0");
    EXPECT_EQ(lines[3], "2,U0,N,,V,1.000000,0");
    // 1600 is 32 samples in each of 50 periods a second, and 96 is 3 records of 32 samples.
    EXPECT_EQ(lines[8], "1600,96");
    EXPECT_EQ(lines[9], "05/03/2025,14:07:09.120000");
    // The second timestamp is the start plus TBeforeMs: 120 + 200 = 320 milliseconds.
    EXPECT_EQ(lines[10], "05/03/2025,14:07:09.320000");
    // An empty template is an error and not an empty configuration.
    EXPECT_THROW(FillCfgTemplate(QString(), v), Exception);
}

// ---------------------------------------------------------------------------------------------------
// The page

class KV61RK5OscilPage : public RK5StagePageFixture
{
protected:
    void TearDown() override
    {
        // The runner is static state of TFileDialog; if it stayed set, the next test would inherit
        // this one's answer.
        TFileDialog::SetRunner({});
        // The page got fInfo as a plain pointer, so it goes before the base fixture is taken down.
        fPage.reset();
        RK5StagePageFixture::TearDown();
    }
    void ReadIdentity()
    {
        fInfo->ReadAllRegs();
        // Waits for the queue to empty as well as for the decoded identity, so that no identity
        // request is still open when a test starts to count.
        ASSERT_TRUE(SpinUntil(
            [&] { return fInfo->Need_KTN0() && fInfo->GetClient()->CountPendingTransactions() == 0; }, 8000));
    }
    // Replaces the page held so far. make_unique builds the new page before the old one is
    // deleted, so a test that needs the old one gone resets fPage itself.
    TfrmKV61_RK5_OscilRead* Open()
    {
        fPage = std::make_unique<TfrmKV61_RK5_OscilRead>();
        fPage->SetBounds(0, 0, 800, 400);
        fPage->Init(fInfo.get());
        fPage->show();
        fPage->KVActive();
        return fPage.get();
    }
    // The dialogs answer File in Folder.
    void Answer(const QString& File)
    {
        // File is captured by copy, since the lambda outlives this call. Returning true stands for
        // an accepted dialog, and the same name is given to later dialogs until Answer is called
        // again.
        TFileDialog::SetRunner([File](TFileDialog& d) {
            d.SetFileName(File);
            return true;
        });
    }
    // Finds the column by its title in row 0, so the tests do not depend on the order of the
    // columns; "?" tells that no column has that title.
    QString Column(const QString& Title, int Row) const
    {
        TKVGrid* g = fPage->grd;
        for (int c = 0; c < g->ColCount(); ++c)
            if (g->Cells(c, 0) == Title) return g->Cells(c, Row);
        return QStringLiteral("?");
    }
    // A file that cannot be opened reads as empty, so a test that compares two files first waits
    // until they exist: two missing ones would be equal.
    static QByteArray Read(const QString& Path)
    {
        QFile f(Path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::unique_ptr<TfrmKV61_RK5_OscilRead> fPage;
    QTemporaryDir fOut;
};

// Goes through the whole page with no line behind it: the count on activation, the list on Read,
// then two saves with different numbers of channels.
TEST_F(KV61RK5OscilPage, TheEmulatedDeviceListsAndSavesTheStoredOscillograms)
{
    StartInfo(QStringLiteral("Ru"));
    ReadIdentity();
    TfrmKV61_RK5_OscilRead* page = Open();
    EXPECT_EQ(page->lblTotal->Caption(), QString::fromUtf8("Сохраненных осцилограмм: 2"));
    page->sbnRead->Click();
    // Row 0 holds the titles, so two oscillograms need three rows; the filled cell in row 2 shows
    // that the second header has been listed.
    ASSERT_TRUE(
        SpinUntil([&] { return page->grd->RowCount() >= 3 && !page->grd->Cells(0, 2).isEmpty(); }, 3000));
    EXPECT_EQ(page->grd->Cells(0, 1), "1");
    EXPECT_EQ(page->grd->Cells(0, 2), "2");
    EXPECT_EQ(Column(QString::fromUtf8("Дата и время"), 1), "05.03.2025 14:07:09.120");
    EXPECT_EQ(Column(QString::fromUtf8("Источник"), 1), "1");
    // The duration column the page adds, titled by the program's text.
    const int duration = page->grd->ColCount() - 1;
    // Three records of 20 ms make 0.060 and a single one makes 0.020.
    EXPECT_EQ(page->grd->Cells(duration, 1), "0.060");
    EXPECT_EQ(page->grd->Cells(duration, 2), "0.020");
    EXPECT_TRUE(page->btnSave->Enabled());

    // Row 1 as a nine-channel pair: the ratio is read first, then the files follow.
    const QString a = fOut.filePath("a.cfg");
    Answer(a);
    page->grd->SetRow(1);
    page->btnSave->Click();
    // The .dat is the file waited for and the .cfg is read straight after it, so the page has to
    // write the .cfg no later than the .dat.
    ASSERT_TRUE(SpinUntil([&] { return QFile::exists(fOut.filePath("a.dat")); }, 5000));
    const QString cfg = TEncoding::OEM866()->GetString(Read(a));
    const QStringList lines = cfg.split(QStringLiteral("\r\n"));
    // In code page 866 the byte 81 is Б and 94 is Ф, so this reads "Б-3 Ф-12". Checking the raw
    // bytes fixes the encoding of the file.
    EXPECT_TRUE(Read(a).startsWith(QByteArray::fromHex("812D3320942D3132")))
        << Read(a).left(16).toHex().toStdString();
    EXPECT_TRUE(lines[0].endsWith(QString::fromUtf8("KV61-RK5 00000123 Осциллограмма 1,1999")))
        << lines[0].toStdString();
    // 75 channels are 9 analog and 66 digital ones.
    EXPECT_EQ(lines[1], "75,009A,066D");
    // Field 5 of an analog channel line in a COMTRADE configuration is the multiplier of the
    // samples.
    EXPECT_EQ(lines[2].split(u',').value(5), "40.000000");  // Ia: Ktt
    EXPECT_EQ(lines[5].split(u',').value(5), "1.000000");   // I0 measured: Ktt0 x 0.001
    EXPECT_EQ(lines[6].split(u',').value(5), "40.000000");  // I0 second input
    EXPECT_EQ(lines[7].split(u',').value(5), "100.000000"); // Ua: Ktn
    EXPECT_EQ(lines[10].split(u',').value(5), "1.000000");  // U0: CONFIG_KTN0 x 0.01
    EXPECT_TRUE(lines.contains("1600,96"));
    EXPECT_TRUE(lines.contains("05/03/2025,14:07:09.120000"));
    EXPECT_TRUE(lines.contains("05/03/2025,14:07:09.320000"));
    const QList<QByteArray> dat = Read(fOut.filePath("a.dat")).split('\n');
    // At least 96 and not exactly 96, since a line break at the end of the file adds an empty
    // piece.
    EXPECT_GE(dat.size(), 96);
    TestTools::CheckComtradePair(a);
    // The dialog answered with the .cfg name, while the setting keeps the .dat path of the same
    // pair.
    EXPECT_EQ(KV61RK5_ModBusMap->GetStorageStrValue("OscilPage\\CTFileName"), fOut.filePath("a.dat"));

    // Row 2 as a twelve-channel pair.
    Answer(fOut.filePath("b.cfg"));
    page->grd->SetRow(2);
    page->btnSave->Click();
    ASSERT_TRUE(SpinUntil([&] { return QFile::exists(fOut.filePath("b.dat")); }, 5000));
    // 78 channels are 12 analog and 66 digital ones.
    EXPECT_TRUE(TEncoding::OEM866()->GetString(Read(fOut.filePath("b.cfg"))).contains("78,012A,066D"));
    EXPECT_EQ(Read(fOut.filePath("b.dat")).split('\n').first().split(',').size(), 2 + 12 + 66);
    TestTools::CheckComtradePair(fOut.filePath("b.cfg"));
}

TEST_F(KV61RK5OscilPage, AHeaderBlobOfAnotherHeaderSizeListsNothing)
{
    StartInfo(QStringLiteral("Ru"));
    // The words are stored low byte first: the count 2, then the size 0015, which is 21 and not
    // the 22 bytes of a header. The page then shows an empty list although the count says 2.
    fInfo->GetDevDBCon()->ExecSQL("UPDATE BinData SET Value = X'020015001500' WHERE \"Key\" = 'Headers'");
    TfrmKV61_RK5_OscilRead* page = Open();
    page->sbnRead->Click();
    EXPECT_EQ(page->lblTotal->Caption(), QString::fromUtf8("Сохраненных осцилограмм: 0"));
    EXPECT_TRUE(page->grd->Cells(0, 1).isEmpty());
    EXPECT_FALSE(page->btnSave->Enabled());
    EXPECT_FALSE(page->btnSaveAll->Enabled());
}

// The relay's type code (its seventh digit) picks the zero-sequence multipliers; a model database without
// the configuration template stops the save before anything is written.
TEST_F(KV61RK5OscilPage, TheTypeCodeDigitAndAMissingTemplate)
{
    StartInfo(QStringLiteral("Ru"));
    ReadIdentity();
    // Collects the message boxes in a list, so the test can check that there was none at first and
    // one later.
    TScopedRecordingMessageBoxes boxes;
    TfrmKV61_RK5_OscilRead* page = Open();
    page->sbnRead->Click();
    ASSERT_TRUE(SpinUntil([&] { return !page->grd->Cells(0, 2).isEmpty(); }, 3000));

    // The seventh digit of 21431130 is 3. With it both I0 multipliers become 0, where the test
    // above had 1 and 40, while the phase current keeps its 40.
    fInfo->SetVirtualSpec(QStringLiteral("21431130"));
    // The save must not start before the new code is in place, so the test waits until Spec shows
    // it.
    ASSERT_TRUE(SpinUntil([&] { return fInfo->Spec().startsWith(QStringLiteral("21431130")); }, 3000))
        << fInfo->Spec().toStdString();
    Answer(fOut.filePath("three.cfg"));
    page->grd->SetRow(1);
    page->btnSave->Click();
    ASSERT_TRUE(SpinUntil([&] { return QFile::exists(fOut.filePath("three.dat")); }, 5000));
    const QStringList lines =
        TEncoding::OEM866()->GetString(Read(fOut.filePath("three.cfg"))).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.value(5).split(u',').value(5), "0.000000"); // I0 measured
    EXPECT_EQ(lines.value(6).split(u',').value(5), "0.000000"); // I0 second input
    EXPECT_EQ(lines.value(2).split(u',').value(5), "40.000000");
    EXPECT_TRUE(boxes.Requests().empty());

    // A template that is not there reads as an empty text.
    KV61RK5_ModBusMap->SetStorageStrValue(QStringLiteral("frmOscil\\ComTradeMask9_Ru"), QString());
    Answer(fOut.filePath("none.cfg"));
    page->btnSave->Click();
    ASSERT_TRUE(SpinUntil([&] { return !boxes.Requests().empty(); }, 5000));
    // The condition is never true, so this runs the event loop for 300 ms and gives a late write
    // the time to show itself.
    SpinUntil([] { return false; }, 300);
    EXPECT_FALSE(QFile::exists(fOut.filePath("none.cfg")));
    EXPECT_FALSE(QFile::exists(fOut.filePath("none.dat")));
    // A save that fails has to give back its count of running reads and enable the button, or the
    // page could not save again.
    EXPECT_EQ(page->ReadsInProgress(), 0);
    EXPECT_TRUE(page->btnSave->Enabled());
}

// ---------------------------------------------------------------------------------------------------
// On the line

class KV61RK5OscilOnTheLine : public KV61RK5OscilPage
{
protected:
    // The simulator starts first, since it supplies MasterPath; then the port opens, emulation
    // goes off, the port is attached, the address is set, and the identity is read through it.
    void StartLine(const QStringList& Faults = {})
    {
        StartInfo(QStringLiteral("Ru"));
        const QString why = TPtyModbusSlave::RelaySimUnavailable();
        ASSERT_TRUE(why.isEmpty()) << why.toStdString();
        const QString model = fSim.filePath("KV61_RK5.db");
        ASSERT_TRUE(QFile::copy(Model(), model));
        // The copy takes over the permissions of the source, so it is made writable here.
        QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
        const auto rec = [](int IaM) { return QString::fromLatin1(Record(IaM).toHex()); };
        // Oscillogram 1 has three records and mode 0, oscillogram 2 one record and mode 04. The
        // count in a description has to agree with the records listed, because the page asks for
        // as many as the header says.
        const QJsonObject scenario{
            {"family", "KV61"},
            {"oscillograms",
             QJsonObject{
                 {"capacity", 32},
                 {"descriptions",
                  QJsonObject{
                      {"1", QString::fromLatin1(Header(3).toHex())},
                      {"2", QString::fromLatin1(
                                Hex("01 0001 0FA0 03E8 2710 00C8 1903050E0800 0000 0002 04").toHex())}}},
                 {"records", QJsonObject{{"1", QJsonArray{rec(1000), rec(1000), rec(2000)}},
                                         {"2", QJsonArray{rec(1000)}}}}}}};
        TPtyModbusSlave::TOptions options =
            TPtyModbusSlave::RelaySimOptions({model}, scenario, fSim.path(), Faults);
        // The same address as in SetAdres(5) below, or the requests would go unanswered.
        options.SlaveAddress = 5;
        ASSERT_TRUE(fLine.Start(options)) << fLine.Error().toStdString();
        fRtu.SetComSettings(TComSet{fLine.MasterPath(), br115200, psNone, db8, sb1, 2, 300});
        fRtu.Open();
        fInfo->SetEmul(false);
        fInfo->GetClient()->Connection()->SetRTU(&fRtu);
        fInfo->SetAdres(5);
        ReadIdentity();
        fFirst = int(fLine.RelaySimRequests().size());
    }
    void TearDown() override
    {
        // The page goes before the line it reads from; the client's pointer, the port and the
        // simulator follow in that order.
        fPage.reset();
        if (fInfo) fInfo->GetClient()->Connection()->SetRTU(nullptr);
        fRtu.Close();
        fLine.Stop();
        KV61RK5OscilPage::TearDown();
    }
    QStringList PageRequests() const { return fLine.RelaySimRequests().mid(fFirst); }
    QString Log() const { return fLine.RelaySimLog().join('\n'); }

    QTemporaryDir fSim;
    TPtyModbusSlave fLine;
    TMBRTUConnection fRtu;
    int fFirst = 0;
};

TEST_F(KV61RK5OscilOnTheLine, HeadersAndRecordsAreReadOneARequest)
{
    StartLine();
    TfrmKV61_RK5_OscilRead* page = Open();
    page->sbnRead->Click();
    // Busy is part of the wait, so the save below does not start while the reading of the headers
    // is still open.
    ASSERT_TRUE(SpinUntil(
        [&] { return page->grd->RowCount() >= 3 && !page->grd->Cells(0, 2).isEmpty() && !page->Busy(); },
        8000))
        << Log().toStdString();
    // Two zero words ask for the count, once on activation and once on the click. Then 00 01 and
    // 00 02 ask for the two headers.
    EXPECT_EQ(PageRequests(), (QStringList{"05 14 00 00 00 00 30 4D", "05 14 00 00 00 00 30 4D",
                                           "05 14 00 01 00 00 61 8D", "05 14 00 02 00 00 91 8D"}));
    const int before = int(PageRequests().size());
    Answer(fOut.filePath("a.cfg"));
    page->grd->SetRow(1);
    page->btnSave->Click();
    ASSERT_TRUE(SpinUntil([&] { return QFile::exists(fOut.filePath("a.dat")); }, 8000))
        << Log().toStdString();
    // The ratio in register 0103 comes first. In the record requests 01 01 selects oscillogram 1,
    // and the last word is the record number, from 1 to 3.
    EXPECT_EQ(PageRequests().mid(before),
              (QStringList{"05 03 01 03 00 01 74 72", "05 14 01 01 00 01 A1 B1", "05 14 01 01 00 02 E1 B0",
                           "05 14 01 01 00 03 20 70"}));
    // trimmed removes a closing line break, so the split gives exactly 3 x 32 pieces.
    EXPECT_EQ(Read(fOut.filePath("a.dat")).trimmed().split('\n').size(), 96);
}

// Requests are counted from the start of the line: 1 to 4 identity, 5 and 6 counts, 7 and 8
// headers, 9 the ratio, 10 record 1, so 11, 12 and 13 are three tries at record 2.
TEST_F(KV61RK5OscilOnTheLine, ALostRecordReplyEndsTheWaitAndTheSaveWorksAgain)
{
    // After the identity read (four requests): the two counts, two headers, the ratio, record 1 and then
    // record 2 and its retries go unanswered.
    StartLine({"--drop", "--fault-at", "11,12,13"});
    TfrmKV61_RK5_OscilRead* page = Open();
    page->sbnRead->Click();
    ASSERT_TRUE(SpinUntil([&] { return !page->grd->Cells(0, 2).isEmpty() && !page->Busy(); }, 8000))
        << Log().toStdString();
    Answer(fOut.filePath("a.cfg"));
    page->grd->SetRow(1);
    page->btnSave->Click();
    // Thirteen requests mean that the last try has been sent, so the wait cannot end before the
    // reading has failed.
    ASSERT_TRUE(SpinUntil([&] { return fLine.RelaySimRequests().size() >= 13 && !page->Busy(); }, 10000))
        << Log().toStdString();
    EXPECT_FALSE(page->pnlWait->isVisible());
    EXPECT_EQ(page->ReadsInProgress(), 0);
    // Record 1 had arrived, yet an incomplete oscillogram must not leave a data file.
    EXPECT_FALSE(QFile::exists(fOut.filePath("a.dat")));
    page->btnSave->Click();
    ASSERT_TRUE(SpinUntil([&] { return QFile::exists(fOut.filePath("a.dat")); }, 8000))
        << Log().toStdString();
}

// The service menu opens on Ctrl + right click on the read button or Ctrl + Shift + right click on the panel
// above the grid. What it keeps: the header stream read from the relay and, with "Auto Save Recs", the raw
// record streams of a save-all run, which load back into the model so that the emulated relay lists them.
TEST_F(KV61RK5OscilOnTheLine, TheServiceMenuKeepsTheStreamsAndLoadsThemIntoTheModel)
{
    StartLine();
    TScopedRecordingMessageBoxes boxes;
    TfrmKV61_RK5_OscilRead* page = Open();
    // The keys must fit the target: Ctrl alone opens nothing on the panel, and a plain right click
    // opens nothing on the button.
    const struct
    {
        QWidget* Target;
        Qt::KeyboardModifiers Keys;
        bool Opens;
    } clicks[] = {{page->sbnRead->PushButton(), Qt::ControlModifier, true},
                  {page->sbnRead->PushButton(), Qt::NoModifier, false},
                  {page->pnlTop, Qt::ControlModifier, false},
                  {page->pnlTop, Qt::ControlModifier | Qt::ShiftModifier, true}};
    for (const auto& c : clicks) {
        // A release names the button that went up, and no button is held any longer, hence
        // RightButton and NoButton. sendEvent delivers at once, so the menu can be checked on the
        // next line.
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(3, 3), c.Target->mapToGlobal(QPointF(3, 3)),
                       Qt::RightButton, Qt::NoButton, c.Keys);
        QCoreApplication::sendEvent(c.Target, &up);
        EXPECT_EQ(page->pmHidden->isVisible(), c.Opens) << c.Target->objectName().toStdString() << int(c.Keys);
        // Closes the menu, or the next case would find it visible whatever its own click did.
        page->pmHidden->hide();
    }
    // Nothing has been read so far, so the action has to answer with a message.
    page->actSaveHeaders->trigger();
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text, "Data Stream is empty!");

    page->sbnRead->Click();
    ASSERT_TRUE(SpinUntil([&] { return !page->grd->Cells(0, 2).isEmpty() && !page->Busy(); }, 8000))
        << Log().toStdString();
    const TBytes headers = page->HeadersStream()->data();
    // The words are low byte first: 2 headers of 0016, which is 22 bytes.
    EXPECT_TRUE(headers.startsWith(Hex("0200 1600 1600"))) << headers.toHex().toStdString();

    // Save all: the ratio once, then each oscillogram's records; the buttons stay off meanwhile.
    const int before = int(PageRequests().size());
    // With this on, the run also leaves all.hdr and an .osc file for each oscillogram, which the
    // loading into the model further down needs.
    page->actAutoSaveRecs->setChecked(true);
    Answer(fOut.filePath("all.cfg"));
    page->btnSaveAll->Click();
    EXPECT_FALSE(page->btnSave->Enabled());
    EXPECT_FALSE(page->btnSaveAll->Enabled());
    // Checked in each pass of the wait, because a look at the end would miss a button enabled for
    // a moment between two oscillograms.
    bool offWhileReading = true;
    ASSERT_TRUE(SpinUntil(
        [&] {
            if (page->Busy() && page->btnSave->Enabled()) offWhileReading = false;
            return QFile::exists(fOut.filePath("OscRecords_02.dat")) && !page->Busy();
        },
        10000))
        << Log().toStdString();
    EXPECT_TRUE(offWhileReading);
    EXPECT_TRUE(page->btnSave->Enabled());
    // The ratio is read once for the whole run, followed by the three records of oscillogram 1 and
    // the one of oscillogram 2.
    EXPECT_EQ(PageRequests().mid(before),
              (QStringList{"05 03 01 03 00 01 74 72", "05 14 01 01 00 01 A1 B1", "05 14 01 01 00 02 E1 B0",
                           "05 14 01 01 00 03 20 70", "05 14 01 02 00 01 51 B1"}));
    for (const char* f : {"all.hdr", "OscRecords_01.cfg", "OscRecords_01.dat", "OscRecords_01.osc",
                          "OscRecords_02.cfg", "OscRecords_02.dat", "OscRecords_02.osc"})
        EXPECT_TRUE(QFile::exists(fOut.filePath(f))) << f;
    EXPECT_EQ(Read(fOut.filePath("all.hdr")), headers);
    // The raw stream begins with three words, low byte first: 3 records, 58 bytes a frame and 3 x
    // 58 = 174 bytes in all.
    EXPECT_TRUE(Read(fOut.filePath("OscRecords_01.osc")).startsWith(Hex("0300 3A00 AE00")));

    Answer(fOut.filePath("saved.hdr"));
    page->actSaveHeaders->trigger();
    EXPECT_EQ(Read(fOut.filePath("saved.hdr")), headers);

    // Into the model: the emulated relay lists what was loaded.
    fInfo->GetDevDBCon()->ExecSQL("DELETE FROM BinData WHERE Section = 'OscData'");
    // The dialog gives the name of the header file alone; the .osc files lie beside it in the same
    // folder.
    Answer(fOut.filePath("all.hdr"));
    page->actAllFilesToDB->trigger();
    // The page is destroyed before the port it read through is detached from the client.
    fPage.reset();
    fInfo->GetClient()->Connection()->SetRTU(nullptr);
    // From here on the list can come from nowhere but the model database, whose OscData rows were
    // deleted before the load.
    fInfo->SetEmul(true);
    TfrmKV61_RK5_OscilRead* emulated = Open();
    EXPECT_EQ(emulated->lblTotal->Caption(), QString::fromUtf8("Сохраненных осцилограмм: 2"));
    emulated->sbnRead->Click();
    ASSERT_TRUE(SpinUntil([&] { return !emulated->grd->Cells(0, 2).isEmpty(); }, 3000));
    Answer(fOut.filePath("back.cfg"));
    emulated->grd->SetRow(2);
    emulated->btnSave->Click();
    ASSERT_TRUE(SpinUntil([&] { return QFile::exists(fOut.filePath("back.dat")); }, 5000));
    // Equal files from the live and the emulated reading show that the records came through the
    // model unchanged.
    EXPECT_EQ(Read(fOut.filePath("back.dat")), Read(fOut.filePath("OscRecords_02.dat")));
}

// ---------------------------------------------------------------------------------------------------
// The transport at slave 1

class KV61RK5OscilTransport : public PtyClientFixture
{
protected:
    // Oscillogram 1 of 300 records, oscillogram 2 of one.
    TPtyModbusSlave::TOptions SlaveOptions() const override
    {
        // 300 records take the record number past 255, so both bytes of its word are needed on the
        // line.
        QJsonArray many;
        for (int i = 0; i < 300; ++i)
            many.append(QString::fromLatin1(Record(1000).toHex()));
        const QJsonObject scenario{
            {"family", "KV61"},
            {"oscillograms",
             QJsonObject{{"capacity", 32},
                         {"descriptions",
                          QJsonObject{{"1", QString::fromLatin1(Header(300).toHex())},
                                      {"2", QString::fromLatin1(Header(1).toHex())}}},
                         {"records", QJsonObject{{"1", many}, {"2", QJsonArray{many[0]}}}}}}};
        // No database is handed over; the descriptions and records in the scenario are what the
        // simulator answers from.
        return TPtyModbusSlave::RelaySimOptions({}, scenario, fDir.path());
    }
    QStringList Requests() const { return line.RelaySimRequests(); }

    // Keeps the completion messages posted to it.
    class TSink : public QObject
    {
    public:
        QList<TMessage> Messages;
        // The message is copied because Qt deletes a posted event after delivery. Returning true
        // marks it as handled; other events go on to QObject.
        bool event(QEvent* Event) override
        {
            if (TMessage* m = MessageOf(Event)) {
                Messages << *m;
                return true;
            }
            return QObject::event(Event);
        }
    };

    QTemporaryDir fDir;
    QObject fOwner;
    TSink fSink;
};

// Drives the reader without a page. The end of a reading arrives as a posted message, so the test
// waits on fSink while the event loop runs.
TEST_F(KV61RK5OscilTransport, CountHeaderAndRecordsOneARequest)
{
    ASSERT_TRUE(Ready());
    TOscilRK5_CustomFunction reader(&fOwner);
    reader.EndEventHandle = &fSink;
    // Does nothing, as the records are checked through the data the reader keeps.
    reader.OnGetOscilData = [](QObject*, std::uint16_t, std::uint16_t, const TBytes&) {};
    QList<TBytes> headers;
    reader.OnGetItemData = [&](QObject*, const TBytes& Data) { headers << Data; };
    reader.SetMBClientEx(&client);

    reader.ReadCountItem();
    ASSERT_TRUE(SpinUntil([&] { return reader.ItemCount == 2; }, 5000));
    // Cuts the count from 2 to 1, so ReadAllItems asks for the first header and nothing more.
    reader.ItemCount = 1;
    reader.ReadAllItems();
    ASSERT_TRUE(SpinUntil([&] { return headers.size() == 1; }, 5000));
    EXPECT_EQ(headers[0], Header(300));
    EXPECT_EQ(Requests(), (QStringList{"01 14 00 00 00 00 31 C9", "01 14 00 01 00 00 60 09"}));
    ASSERT_TRUE(SpinUntil([&] { return !fSink.Messages.isEmpty(); }, 3000)); // the headers' end
    // Drops the end message of the headers, which the check for an empty list below would
    // otherwise find.
    fSink.Messages.clear();

    // Nothing to read: nothing sent, nothing posted.
    reader.ReadOscilData(1, 0, 1);
    // Runs the event loop for 100 ms, so that a request or message sent in spite of the zero count
    // would be noticed.
    SpinUntil([] { return false; }, 100);
    EXPECT_EQ(Requests().size(), 2);
    EXPECT_TRUE(fSink.Messages.isEmpty());

    reader.ReadOscilData(1, 300, 1);
    ASSERT_TRUE(SpinUntil([&] { return !fSink.Messages.isEmpty(); }, 30000)) << Requests().size();
    const QStringList sent = Requests();
    // One count, one header and 300 records make 302 requests.
    ASSERT_EQ(sent.size(), 302);
    EXPECT_EQ(sent[2], "01 14 01 01 00 01 A0 35");
    // 012C is 300, so the last request asks for the last record.
    EXPECT_EQ(sent[301], "01 14 01 01 01 2C 61 B8");
    EXPECT_EQ(fSink.Messages[0].Msg, 1610);
    EXPECT_EQ(fSink.Messages[0].WParam, 300);
    EXPECT_EQ(fSink.Messages[0].LParam, 1);
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    reader.SaveTempDataToStream(&stream);
    // 300 is 012C, 58 is 003A and 300 x 58 = 17400 is 43F8, each with the low byte first. A 16-bit
    // total has room for 1129 such frames.
    EXPECT_EQ(stream.data().left(6), Hex("2C01 3A00 F843"));
    EXPECT_EQ(stream.data().size(), 6 + 300 * 58);

    // One record: stored whole, nothing more asked, the completion posted with record 1.
    fSink.Messages.clear();
    reader.ReadOscilData(2, 1, 1);
    ASSERT_TRUE(SpinUntil([&] { return !fSink.Messages.isEmpty(); }, 5000));
    EXPECT_EQ(Requests().mid(302), QStringList{"01 14 01 02 00 01 50 35"});
    EXPECT_EQ(fSink.Messages[0].WParam, 1);
    EXPECT_EQ(fSink.Messages[0].LParam, 2);
    // 58 bytes are one frame, so the 300 frames of the reading before are gone. The three leading
    // words are not part of this data; SaveTempDataToStream puts them in front.
    EXPECT_EQ(reader.TempData().size(), 58);
    // In the frame six bytes come before the record and two after it: 6 + 50 + 2 = 58.
    EXPECT_EQ(reader.TempData().mid(6, 50), Record(1000));
}

} // namespace rk5_oscil_test
