// The KV24-SQZ oscillogram page on an emulated device: its reader's settings, the stored headers listed in
// key order, the ".dat" lines of the stored samples and the COMTRADE ".cfg" made from the model's template.
#include "ExternalTools.h"
#include "KV24Fixture.h"

#include "FileDialogs.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "Osc/ufrmKV24_SQZ_OscilRead.h"
#include "StdCtrls.h"
#include "TEncoding.h"
#include "TKVGrid.h"
#include "TStrings.h"
#include "uKVFormEnv.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kv24sqz_osc_test {

TBytes Hex(const QString& Text)
{
    return QByteArray::fromHex(Text.toLatin1().replace(' ', ""));
}

// Page() must come first in a test: it creates the device info, activates the page and reads the
// headers. Save() and Column() then work on the filled grid, and Shown() collects the message box
// texts that explain a failure.
class KV24SQZOsc : public KV24Program
{
protected:
    void TearDown() override
    {
        // The runner is set through the class and its lambda captures this fixture, so leaving it
        // installed would let a later dialog call into a destroyed object.
        TFileDialog::SetRunner({});
        fPage.reset();
        KV24Program::TearDown();
        KV61::DestroyKV61_Lib();
    }
    TfrmKV24_SQZ_OscilRead* Page(const QString& Sql = QString())
    {
        MakeInfo(Sql);
        fPage = std::make_unique<TfrmKV24_SQZ_OscilRead>();
        fPage->Init(fInfo.get());
        fPage->resize(900, 300);
        fPage->KVActive();
        // The registers' texts arrive some time after activation, so the read waits for one of
        // them. The result is not checked: after a timeout of 3000 ms the test goes on and fails
        // at its own expectations.
        SpinUntil([&] { return !fInfo->RegText("KL5_Name").trimmed().isEmpty(); }, 3000);
        fPage->sbnRead->Click();
        return fPage.get();
    }
    // Row 0 of the grid holds the titles and the records start at row 1. An unknown title gives an
    // empty list.
    QStringList Column(const QString& Title) const
    {
        QStringList out;
        TKVGrid* g = fPage->grd;
        for (int c = 0; c < g->ColCount(); ++c)
            if (g->Cells(c, 0) == Title)
                for (int r = 1; r < g->RowCount(); ++r)
                    out << g->Cells(c, r);
        return out;
    }
    // Saves grid row Row into the folder under Name; the lines of the ".cfg" (code page 866).
    void Save(int Row, const QString& Name)
    {
        fPage->grd->SetRow(Row);
        // The runner stands in for the user: it fills in the file name and returns true to accept.
        // It has to be installed before the click that opens the dialog.
        TFileDialog::SetRunner([this, Name](TFileDialog& d) {
            d.SetFileName(fDir.filePath(Name));
            return true;
        });
        fPage->btnSave->Click();
    }
    QString File(const QString& Name) const { return fDir.filePath(Name); }
    // Returns an empty list when the file cannot be opened. A closing CRLF adds one empty entry at
    // the end, which matters when counting lines.
    static QStringList CfgLines(const QString& Path)
    {
        QFile f(Path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return TEncoding::OEM866()->GetString(f.readAll()).split(QStringLiteral("\r\n"));
    }
    TBytes StoredData() const
    {
        return fMap->DBCon
            ->ExecSQLScalar(QStringLiteral("SELECT Value FROM BinData WHERE Section = 'OscData' AND \"Key\" = 'Data_01'"))
            .toByteArray();
    }
    // N counts from 1, and the result is the bare 26-byte header without the stream's length
    // fields.
    TBytes StoredHeader(int N) const
    {
        QBuffer b;
        b.setData(fMap->DBCon
                      ->ExecSQLScalar(QStringLiteral("SELECT Value FROM BinData WHERE Section = 'OscData' AND \"Key\" = 'Headers'"))
                      .toByteArray());
        b.open(QIODevice::ReadOnly);
        TBytes h;
        KV61::LoadStreamData(b, N, 2, 26, h);
        return h;
    }
    QString Shown() const
    {
        QStringList texts;
        for (const auto& r : fBoxes->Requests())
            texts << r.Text;
        return texts.join('\n');
    }

    QTemporaryDir fDir;
    std::unique_ptr<TfrmKV24_SQZ_OscilRead> fPage;
};

TEST_F(KV24SQZOsc, TheReaderUsesTheUserFunctionAndTheHeadersAreListedByKey)
{
    TfrmKV24_SQZ_OscilRead* page = Page();
    EXPECT_EQ(page->Reader()->MBFunc(), 0x41);
    EXPECT_EQ(page->Reader()->ShiftRecNumber, 0);
    EXPECT_EQ(page->Reader()->OscilDataStart, 6);
    EXPECT_EQ(page->RecordsInStep(), 9);
    EXPECT_EQ(page->OscInfoLength(), 26);
    EXPECT_EQ(page->OscDataLength(), 18);
    EXPECT_EQ(page->AIChannelCount(), 5);
    // Oscillogram 1 has the key 01 00, oscillogram 2 the key 00 01: the second comes first.
    EXPECT_EQ(Column("Номер"), (QStringList{"2", "1"}));
    // Duration is the record count over the 1200 Hz sampling rate: 12 / 1200 = 0.010 and 20 / 1200
    // = 0.017 rounded.
    EXPECT_EQ(Column("Длительность, с"), (QStringList{"0.010", "0.017"}));
    EXPECT_TRUE(page->btnSave->Enabled());
}

TEST_F(KV24SQZOsc, TheStoredSamplesBecomeOneDatLineEach)
{
    TfrmKV24_SQZ_OscilRead* page = Page();
    const TBytes header = StoredHeader(1);
    const TBytes data = StoredData();
    ASSERT_EQ(header.size(), 26);
    TStringList lines;
    ASSERT_TRUE(page->ConvertOscilDataToList(header, data, int(data.size()), &lines));
    ASSERT_EQ(lines.Count(), 20);
    EXPECT_EQ(lines.Strings(0), "00000001,0000000000,00000100,-00000005,00000000,00000000,00000000,"
                                "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1");
    // Microseconds from the first sample, each computed from the index and rounded: 1000000 / 1200
    // = 833.3, twice that is 1666.7 and three times is 2500. Adding up a rounded 833 would give
    // 1666 and 2499.
    const QStringList stamps = {"0000000000", "0000000833", "0000001667", "0000002500"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lines.Strings(i).section(u',', 1, 1), stamps[i]) << i;
    EXPECT_TRUE(lines.Strings(19).startsWith("00000020,0000015833,"));
    // Sample number, time stamp, 5 analog and 22 digital values make 29 fields, hence 28 commas.
    EXPECT_EQ(lines.Strings(19).count(u','), 1 + 1 + 5 + 22 - 1 + 1 - 1);

    // A record out of order, a header of another length and a count the stream does not have.
    TBytes swapped = data;
    // Two strides of 26 bytes past the first record lies the third one. Its index becomes 4 where
    // the sequence requires 3.
    swapped[6 + 2 * 26 + 5] = 4;
    // The inner catch checks the message and rethrows, because EXPECT_THROW sees only an exception
    // that leaves the block.
    EXPECT_THROW(
        {
            try {
                page->ConvertOscilDataToList(header, swapped, int(swapped.size()), &lines);
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), "Record_Index = 4, but must be 3");
                throw;
            }
        },
        Exception);
    // The list keeps what it held; a conversion again replaces it.
    EXPECT_EQ(lines.Count(), 20);
    // A conversion that appended would leave 40 lines here.
    ASSERT_TRUE(page->ConvertOscilDataToList(header, data, int(data.size()), &lines));
    EXPECT_EQ(lines.Count(), 20);
    EXPECT_FALSE(page->ConvertOscilDataToList(header.left(25), data, int(data.size()), &lines));
    TBytes more = header;
    // Bytes 2 and 3 of a header are the record count, high byte first. The header then claims 21
    // records against the 20 in the stream.
    more[3] = 21;
    EXPECT_FALSE(page->ConvertOscilDataToList(more, data, int(data.size()), &lines));
}

TEST_F(KV24SQZOsc, SavingWritesTheConfigurationFromTheTemplateAndTheSamples)
{
    Page();
    // Grid row 2 is oscillogram 1, since oscillogram 2 sorts into row 1.
    Save(2, "trip.cfg");
    const QStringList cfg = CfgLines(File("trip.cfg"));
    // The fixed indexes below need the full layout: the title line, the channel counts, 5 analog
    // lines from index 2, 22 digital lines from index 7, then frequency, rates, two times and the
    // data format.
    ASSERT_GE(cfg.size(), 36) << Shown().toStdString();
    EXPECT_EQ(cfg[0], "ПС Северная,Фидер 12 KV24-SQ 0000125,1999");
    EXPECT_EQ(cfg[1], "27,5A,22D");
    EXPECT_EQ(cfg[2], "1,Ia,A,,A,0.01,0,0,-32768,32767,100,1,S");
    EXPECT_EQ(cfg[5], "4,3I0,N,,A,0.025,0,0,-32768,32767,10,1,S");
    EXPECT_EQ(cfg[7], "1,Вход 1,,,0");
    EXPECT_EQ(cfg[15], "9,Реле 5,,,0");
    int channels = 0;
    for (int i = 2; i < 29; ++i)
        channels += cfg[i].section(u',', 0, 0).toInt() > 0 ? 1 : 0;
    EXPECT_EQ(channels, 27);
    EXPECT_EQ(cfg[29], "50");
    EXPECT_EQ(cfg[31], "1200,20");
    EXPECT_EQ(cfg[32], "15/03/2024,10:20:30.000000");
    EXPECT_EQ(cfg[33], "15/03/2024,10:20:30.100000");
    EXPECT_EQ(cfg[34], "ASCII");
    // The file is code page 866.
    QFile raw(File("trip.cfg"));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // CfgLines() decodes the text before it is compared, so the encoding itself is checked on the
    // raw bytes.
    EXPECT_TRUE(raw.readAll().startsWith(Hex("8F 91 20 91 A5 A2 A5 E0 AD A0 EF 2C")));
    QFile dat(File("trip.dat"));
    ASSERT_TRUE(dat.open(QIODevice::ReadOnly));
    EXPECT_EQ(dat.readAll().count("\r\n"), 20);
    TestTools::CheckComtradePair(File("trip.cfg"));
    // The path remembered for next time is that of the ".dat" file, although the dialog was given
    // the ".cfg" name.
    EXPECT_EQ(fInfo->GetMapStorageStrValue("OscilPage\\CTFileName"), File("trip.dat"));
}

// A comma inside a name would add a field to a comma-separated ".cfg" line. It becomes a space,
// which explains the two spaces before the 2, and the padding at the end of the register is
// trimmed.
TEST_F(KV24SQZOsc, TextFieldsLoseTheirCommas)
{
    Page();
    // The register changes after the page has read its headers, so the save has to use the current
    // value.
    KV24Program::SetRegs(*fInfo, {{"INFO_Station", TEncoding::ANSI()->GetBytes("ПС Север, 2     ")}});
    Save(2, "comma.cfg");
    EXPECT_EQ(CfgLines(File("comma.cfg")).value(0), "ПС Север  2,Фидер 12 KV24-SQ 0000125,1999");
}

// The comparison is on whole bytes, so the template's final CRLF must survive and nothing may be
// appended.
TEST_F(KV24SQZOsc, ATemplateWithoutTokensIsWrittenUnchanged)
{
    Page("UPDATE BinData SET Value = CAST('plain,1999' || char(13) || char(10) || '1,1A,0D' || char(13) || "
         "char(10) AS BLOB) WHERE Section = 'frmOscil';");
    Save(2, "plain.cfg");
    QFile f(File("plain.cfg"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("plain,1999\r\n1,1A,0D\r\n"));
}

// The stored headers with oscillogram 1's header as given.
QString HeadersWith(const char* Header1)
{
    // The stream opens with the count 2 and the header length 0x1A = 26, low byte first, and each
    // header is preceded by its own length. Header1 must therefore be exactly 26 bytes. Its spaces
    // are removed because an SQL blob literal accepts only hex digits.
    return QStringLiteral("UPDATE BinData SET Value = X'02001A001A00") + QString::fromLatin1(Header1).remove(u' ') +
           QStringLiteral("1A000001000C18030F0B05000200280064000A00640032000C000000' "
                          "WHERE Section = 'OscData' AND \"Key\" = 'Headers';");
}

// The word that is 0028 (40) in the test below is 0000 here. The failure has to come before either
// file is created, and the page must not stay busy after it.
TEST_F(KV24SQZOsc, ADivisorOfZeroStopsTheSaveBeforeAnything)
{
    Page(HeadersWith("0100 0014 18030F0A141E 01 0000 0064 000A 0064 0064 0014 000000"));
    ASSERT_EQ(Column("Номер"), (QStringList{"2", "1"}));
    Save(2, "zero.cfg");
    EXPECT_FALSE(QFile::exists(File("zero.cfg")));
    EXPECT_FALSE(QFile::exists(File("zero.dat")));
    EXPECT_TRUE(Shown().contains("3I0_Divider")) << Shown().toStdString();
    EXPECT_FALSE(fPage->Busy());
}

// The header claims 0x0015 = 21 records while 20 are stored. The grid shows the claimed count, the
// ".cfg" is written, and only the conversion of the samples then fails, so a ".cfg" without its
// ".dat" is the expected result.
TEST_F(KV24SQZOsc, AHeaderCountingMoreRecordsThanStoredWritesNoSamples)
{
    Page(HeadersWith("0100 0015 18030F0A141E 01 0028 0064 000A 0064 0064 0014 000000"));
    ASSERT_EQ(Column("Записей"), (QStringList{"12", "21"}));
    Save(2, "more.cfg");
    EXPECT_TRUE(QFile::exists(File("more.cfg")));
    EXPECT_FALSE(QFile::exists(File("more.dat")));
    EXPECT_TRUE(Shown().contains(KVGlobal::FormLangStr("MainProg\\OscParseError"))) << Shown().toStdString();
}

} // namespace kv24sqz_osc_test
