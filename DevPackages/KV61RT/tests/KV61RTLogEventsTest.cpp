#include "KV61RT/Forms/Pages/LogEvents.h"
#include "KV61RT/Forms/Pages/LogLoads.h"
#include "KV61RT/ufrmNewOldStates.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "FileDialogs.h"
#include "Forms.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/Pages/LogFails.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RTWindowFixture.h"
#include "PtyConnection.h"
#include "PtyModbusSlave.h"
#include "SQLite.h"
#include "StdCtrls.h"
#include "TMBRTUConnection.h"
#include "TStrings.h"
#include "TestWait.h"
#include "uDevModBusProxyExt.h"
#include "uKVPaths.h"
#include "uProgSettings.h"

#include "XlsIO.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Where the demo model keeps the event records and their additional data in the log area.
constexpr int LogEvRecords = 16;
constexpr int LogEvRecSize = 16;
constexpr int LogEvDepCod = 9;

class LogEvPageTest : public KV61RTWindowFixture
{
protected:
    void TearDown() override
    {
        TFileDialog::SetRunner({});
        delete Host.data();
        KV61RTWindowFixture::TearDown();
    }
    QString DataFile(const QString& Name) const { return TKVPaths::DataDir() + Name; }
    // File dialogs answer with Name in the data folder.
    void AnswerFileDialogs(const QString& Name)
    {
        const QString path = DataFile(Name);
        TFileDialog::SetRunner([path](TFileDialog& d) {
            d.SetFileName(path);
            return true;
        });
    }
    static QByteArray FileBytes(const QString& Name)
    {
        QFile f(Name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void WriteFile(const QString& Name, const QByteArray& Bytes)
    {
        QFile f(Name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
    }
    QByteArray EmulData(const QString& Cluster) const
    {
        TSQLiteConnection db;
        // The device's own database: the copy the window works on.
        db.Open(Dev && Dev->Map() && Dev->Map()->DBDev() ? Dev->Map()->DBDev()->GetDBPath() : ModelDB(),
                TSQLiteConnection::TOpenMode::ReadOnly);
        TSQLiteStatement st(db, QStringLiteral("SELECT EmulData FROM tblAdresMap WHERE Name = ?1"));
        st.Bind(1, Cluster);
        return st.Step() ? st.Column(0).toByteArray() : QByteArray();
    }
    QString LastBox() const { return Boxes->Requests().empty() ? QString() : Boxes->Requests().back().Text; }
    QByteArray Image() const { return Page->Root()->Data()->Bytes(); }
    // Replaces bytes of a cluster's emulation image in the model (the relay simulator serves it too).
    void PatchEmul(const QString& Cluster, int Offset, const QByteArray& Bytes)
    {
        ExecFile(ModelDB(),
                 QStringLiteral("UPDATE tblAdresMap SET EmulData = CAST(substr(EmulData, 1, %1) || X'%2' || "
                                "substr(EmulData, %3) AS BLOB) WHERE Name = '%4'")
                     .arg(Offset)
                     .arg(QString::fromLatin1(Bytes.toHex()))
                     .arg(Offset + Bytes.size() + 1)
                     .arg(Cluster));
    }
    void PatchEvent(int Number, int At, const QByteArray& Bytes)
    {
        PatchEmul(QStringLiteral("MapLogs"), LogEvRecords + Number * LogEvRecSize + At, Bytes);
    }
    template <class TPage> TPage* MakePage(bool Emul = true)
    {
        MakeDescriptor();
        Descriptor->SetEmul(Emul);
        QObject* info = Descriptor->CreateDevInfo(Emul ? 0 : 1);
        Dev = Descriptor->FindDevObjByDevInfo(info);
        EXPECT_NE(Dev, nullptr);
        delete Host.data();
        Host = new TForm();
        Host->SetBounds(0, 0, 900, 520);
        auto* page = new TPage(Host);
        page->SetParent(Host);
        page->SetAlign(alClient);
        page->Init(Dev, "MapLogs", {}, {});
        Page = page;
        return page;
    }
    void Read()
    {
        Page->btnReadRecords->Click();
        QApplication::processEvents();
    }
    QStringList Rows() const
    {
        QStringList rows;
        for (int r = 0; r < Page->lvRecList->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < Page->lvRecList->columnCount(); ++c)
                cells << (Page->lvRecList->item(r, c) ? Page->lvRecList->item(r, c)->text() : QString());
            rows << cells.join(u'\t');
        }
        return rows;
    }
    // The states grid's data rows: title, old, new.
    static QStringList StateRows(const KV61RT::TfrmNewOldStates* View)
    {
        QStringList rows;
        for (int r = 1; r < View->grd->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 3; ++c)
                cells << (View->grd->item(r, c) ? View->grd->item(r, c)->text() : QString());
            rows << cells.join(u'|');
        }
        return rows;
    }

    KV61RT::TKV61RT_Dev* Dev = nullptr;
    QPointer<TForm> Host;
    KV61RT::TKV61RT_LogPage* Page = nullptr;
};

// Old DIs 0x0205 (DI1, DI3, DI10), new DIs 0x0106 (DI2, DI3, DI9); relays old KL1, new KL4.
const QByteArray LogEvStates = QByteArray::fromHex("05020106010800");

QStringList LogEvDiRows(const QString& Old, const QString& New)
{
    QStringList rows;
    for (int i = 0; i < 10; ++i)
        rows << QStringLiteral("DI %1|%2|%3").arg(i + 1, 2, 10, QChar(u'0')).arg(Old[i]).arg(New[i]);
    return rows;
}

// The device-information block the workbook starts with (the program's lines for Russian, the device's
// values in them), then its empty row; Cols cells per row.
QStringList LogEvDeviceBlock(KV61RT::TKV61RT_LogPage* Page, int Cols)
{
    const auto row = [Cols](QStringList Cells) {
        while (Cells.size() < Cols)
            Cells << QString();
        return Cells.join(u'|');
    };
    return {row({"", "Устройство", Page->ExportDeviceName()}),
            row({"", "Серийный номер", Page->DevInfoBasic()->Serial()}), row({"", "Language", "Ru"}),
            row({})};
}

} // namespace

// The newest event first with its time and name; the selected record's states from its additional data.
TEST_F(LogEvPageTest, EmulatedEventsListAndShowTheirStates)
{
    PatchEvent(2, LogEvDepCod, LogEvStates);
    PatchEvent(1, LogEvDepCod, LogEvStates);
    auto* page = MakePage<KV61RT::TKV61RT_LogEventsPage>();
    Read();
    EXPECT_EQ(Rows(),
              QStringList({"  1\t15/03/2024,10:21:00.000\tВкл. ВВ", "  2\t15/03/2024,10:20:30.000\tОткл. ВВ",
                           "  3\t15/03/2024,10:20:00.000\tПуск МТЗ"}));
    KV61RT::TfrmNewOldStates* view = page->States();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->txtCaption->Caption(), "Входы");
    EXPECT_EQ(StateRows(view), LogEvDiRows("1010000001", "0110000010"));
    EXPECT_EQ(view->sbStatus->Panel(0)->Text(), "Строк: 10");
    EXPECT_FALSE(view->grd->isColumnHidden(2));

    // Two groups: the relays' bits follow the inputs' two bytes.
    page->RecListSelectRow(1);
    EXPECT_EQ(view->txtCaption->Caption(), "Входы и реле");
    const QStringList rows = StateRows(view);
    ASSERT_EQ(rows.size(), 14);
    EXPECT_EQ(rows.mid(0, 10), LogEvDiRows("1010000001", "0110000010"));
    EXPECT_EQ(rows.mid(10), QStringList({"KL 1|1|0", "KL 2|0|0", "KL 3|0|0", "KL 4|0|1"}));
    QList<int> bits;
    view->EnumStateValues([&bits](const KV61RT::TNewOldStates& S) { bits << S.BitNum; });
    EXPECT_EQ(bits.mid(9), QList<int>({9, 16, 17, 18, 19}));

    // A code without a configuration clears the view.
    page->RecListSelectRow(2);
    EXPECT_EQ(StateRows(view), QStringList({"||"}));
    EXPECT_EQ(view->txtCaption->Caption(), "");
    EXPECT_EQ(view->sbStatus->Panel(0)->Text(), "Строк: 0");
    EXPECT_TRUE(view->States().isEmpty());
}

// A header with no events clears the list and the states view.
TEST_F(LogEvPageTest, EmptyLogClearsListAndStates)
{
    PatchEvent(2, LogEvDepCod, LogEvStates);
    PatchEmul("MapLogs", 8, QByteArray::fromHex("0000"));
    auto* page = MakePage<KV61RT::TKV61RT_LogEventsPage>();
    Read();
    EXPECT_EQ(Page->lvRecList->rowCount(), 0);
    ASSERT_NE(page->States(), nullptr);
    EXPECT_EQ(page->States()->RowCount(), 0);
    EXPECT_EQ(StateRows(page->States()), QStringList({"||"}));
    EXPECT_EQ(page->States()->GetGridColCaptions(), QStringList({"Сигнал", "Ст. знач.", "Нов. знач."}));
}

// Code 4 has no new state: the new column is hidden and the records keep -2 until the options are set
// again; a bit whose caption marks it disabled has no row; a cluster shorter than the data shows nothing.
TEST_F(LogEvPageTest, StatesViewOptionsDisabledBitsAndShortCluster)
{
    ExecFile(ModelDB(),
             "INSERT INTO tblCaptions (Name, Value, Lang, En, Ua) VALUES "
             "('capEvQ', '?резерв', 'Ru', '?spare', '?резерв');"
             "UPDATE tblTypeBinary SET CaptionName = 'capEvQ' WHERE Name = 'tbEvDIs' AND BitName = 'DI3';");
    MakePage<KV61RT::TKV61RT_LogEventsPage>();
    auto* host = new TPanel(Host);
    host->SetParent(Host);
    KV61RT::TfrmNewOldStates view(host, Dev);
    const auto* data = reinterpret_cast<const quint8*>(LogEvStates.constData());
    int length = 0;
    view.ShowAddData(length, data, 7, 4, 0);
    EXPECT_EQ(length, 16);
    EXPECT_TRUE(view.grd->isColumnHidden(2));
    const QStringList rows = StateRows(&view);
    ASSERT_EQ(rows.size(), 9);
    EXPECT_EQ(rows[0], "DI 01|1|");
    EXPECT_EQ(rows[2], "DI 04|0|");
    QList<int> news;
    view.EnumStateValues([&news](const KV61RT::TNewOldStates& S) { news << S.St[1]; });
    EXPECT_EQ(news, QList<int>(9, -2));
    view.ShowAddData(length, data, 7, 2, 0);
    EXPECT_TRUE(view.grd->isColumnHidden(2)) << "stays until the options are set again";
    view.EnableStatesInOptions(255);
    view.ShowAddData(length, data, 7, 2, 0);
    EXPECT_FALSE(view.grd->isColumnHidden(2));
    EXPECT_EQ(StateRows(&view)[0], "DI 01|1|0");

    // States only: the grid keeps what it showed, the records follow the data.
    view.EnableStatesInOptions(1);
    view.ShowAddData(length, data, 7, 3, 0);
    EXPECT_EQ(view.States().size(), 13);
    EXPECT_EQ(StateRows(&view).size(), 9);

    // Cell information of a data cell and of a fixed one.
    view.EnableStatesInOptions(255);
    view.AcceptOwnerInfo(327680, 57);
    view.ShowAddData(length, data, 7, 2, 0);
    const QStringList info = view.CellInfoText(2, 1).split("\r\n");
    EXPECT_EQ(info.mid(0, 3), QStringList({"[General Info]", "Col: 2; Row: 1", "Cluster Name: EvStates"}));
    EXPECT_TRUE(info.contains("Start Address: 94208"));
    EXPECT_TRUE(info.contains("Real Address: 327740")) << info.join('\n').toStdString();
    EXPECT_TRUE(info.contains("Real Data Size: 3"));
    EXPECT_EQ(view.CellInfoText(0, 1).split("\r\n").last(), "Fixed cells do not have debug info");
}

// A states cluster shorter than the record's additional data shows no rows.
TEST_F(LogEvPageTest, StatesClusterShorterThanTheDataShowsNothing)
{
    ExecFile(ModelDB(), "UPDATE tblAdresMap SET Length = 4 WHERE Name = 'EvStates'");
    MakePage<KV61RT::TKV61RT_LogEventsPage>();
    auto* host = new TPanel(Host);
    host->SetParent(Host);
    KV61RT::TfrmNewOldStates view(host, Dev);
    int length = 0;
    view.ShowAddData(length, reinterpret_cast<const quint8*>(LogEvStates.constData()), 7, 2, 0);
    EXPECT_EQ(length, 4);
    EXPECT_EQ(view.RowCount(), 0);
    EXPECT_EQ(view.sbStatus->Panel(0)->Text(), "Строк: 0");
}

// The load log counts the records whose times follow one another an hour apart (within a minute).
TEST_F(LogEvPageTest, LoadRecordsFollowTheHourlyChain)
{
    const auto rec = [](int Hour, int Min, int Sec, int Day = 15) {
        QByteArray r = QByteArray::fromHex("18030F0000000000") + QByteArray(6, '\0');
        r[2] = char(Day);
        r[3] = char(Hour);
        r[4] = char(Min);
        r[5] = char(Sec);
        return r;
    };
    QByteArray hourly;
    for (int i = 0; i < 30; ++i)
        hourly += rec(i % 24, 0, 0, 15 + i / 24);
    const struct
    {
        QByteArray Records;
        int Count;
    } cases[] = {
        {rec(10, 0, 0) + rec(11, 0, 30) + rec(12, 1, 40), 2},
        {hourly, 24},
        {rec(10, 0, 0) + rec(10, 0, 0), 1},
        {rec(10, 0, 0) + rec(9, 0, 0), 1},
        {QByteArray::fromHex("00000000000000000000000000000") + rec(11, 0, 0), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KV61RT::TKV61RT_LogLoadsPage::CountTimeMarks(
                      reinterpret_cast<const quint8*>(c.Records.constData()), int(c.Records.size() / 14), 14),
                  c.Count)
            << c.Records.toHex().toStdString();

    // The demo's three hourly loads, then an invalid first date: no rows and the next event fired.
    auto* page = MakePage<KV61RT::TKV61RT_LogLoadsPage>();
    Read();
    EXPECT_EQ(Rows(),
              QStringList({" 1\t15/03/2024,10:00:00", " 2\t15/03/2024,11:00:10", " 3\t15/03/2024,12:00:20"}));
    EXPECT_EQ(page->TotalSize(), 338);
}

TEST_F(LogEvPageTest, LoadLogWithAnInvalidFirstDateIsEmpty)
{
    PatchEmul("MapLogs", 306, QByteArray(8, '\0'));
    auto* page = MakePage<KV61RT::TKV61RT_LogLoadsPage>();
    int fired = 0;
    page->SetNextEvent(TNotifyEvent([&fired](QObject*) { ++fired; }));
    Read();
    QApplication::processEvents();
    EXPECT_EQ(Page->lvRecList->rowCount(), 0);
    EXPECT_EQ(fired, 1);
}

namespace {

class LogEvPageOnLine : public LogEvPageTest
{
protected:
    void SetUp() override
    {
        LogEvPageTest::SetUp();
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
    }
    void TearDown() override
    {
        delete Host.data();
        if (Connection) Connection->Close();
        if (Line) Line->Stop();
        Line.reset();
        LogEvPageTest::TearDown();
    }
    template <class TPage> TPage* Start()
    {
        Line = std::make_unique<TPtyModbusSlave>();
        EXPECT_TRUE(Line->StartRelaySim({ModelDB(), GlobalDB()})) << Line->Error().toStdString();
        MakeDescriptor();
        Descriptor->SetEmul(false);
        Connection = KVLib->RTUConnection();
        OpenOnPty(*Connection, *Line);
        return MakePage<TPage>(false);
    }
    QStringList Requests() const { return Line->RelaySimRequests(); }

    std::unique_ptr<TPtyModbusSlave> Line;
    QPointer<TMBRTUConnection> Connection;
};

} // namespace

// The header (16 bytes at 0x050000), then the three records (48 bytes from 0x050010); the newest record's
// states equal the relay's bytes.
TEST_F(LogEvPageOnLine, ReadsEventsWithExactFramesAndShowsTheirStates)
{
    PatchEvent(2, LogEvDepCod, LogEvStates);
    auto* page = Start<KV61RT::TKV61RT_LogEventsPage>();
    if (HasFatalFailure()) return;
    page->btnReadRecords->Click();
    ASSERT_TRUE(SpinUntil([&] { return Page->lvRecList->rowCount() == 3; }, 5000))
        << Line->RelaySimLog().join('\n').toStdString();
    // Before the records are in the list shows numbers only.
    EXPECT_EQ(Rows()[0], "  1\t\t");
    ASSERT_TRUE(SpinUntil([&] { return page->StructureUpdated() && page->ReadingEnabled(); }, 5000));
    EXPECT_EQ(Requests(), QStringList({"01 44 05 00 00 10 F0 C5", "01 44 05 00 10 30 FC DD"}));
    ASSERT_EQ(Rows().size(), 3);
    EXPECT_EQ(Rows()[0], "  1\t15/03/2024,10:21:00.000\tВкл. ВВ");
    EXPECT_EQ(StateRows(page->States()), LogEvDiRows("1010000001", "0110000010"));

    Host->show();
    QApplication::processEvents();
    const QImage shot = Host->grab().toImage();
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    EXPECT_TRUE(shot.save(VORNA_BUILD_DIR "/artefacts/kv61rt-eventlog.png"));
    EXPECT_NE(shot.pixel(5, 5), shot.pixel(60, 45)) << "the page's grab is blank";
}

// The load page reads the header at the load area, 24 records' worth in two blocks, then the valid ones.
TEST_F(LogEvPageOnLine, LoadPageReadsTheAreaThenTheValidRecords)
{
    auto* page = Start<KV61RT::TKV61RT_LogLoadsPage>();
    if (HasFatalFailure()) return;
    page->btnReadRecords->Click();
    ASSERT_TRUE(SpinUntil([&] { return page->StructureUpdated() && page->ReadingEnabled(); }, 5000))
        << Line->RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(Requests(), QStringList({"01 44 05 01 30 10 B5 05", "01 44 05 01 32 F0 B5 ED",
                                       "01 44 05 02 22 60 48 41", "01 44 05 01 32 2A 34 76"}));
    EXPECT_EQ(Rows().size(), 3);
}

// The event log as a binary file: header and the whole ring; loaded into an emulated relay whose log is
// empty, it rebuilds the same list and becomes the log's emulation data.
TEST_F(LogEvPageTest, EventLogFileRoundTrip)
{
    auto* page = MakePage<KV61RT::TKV61RT_LogEventsPage>();
    Read();
    const QStringList rows = Rows();
    ASSERT_EQ(rows.size(), 3);
    page->ShowExtraButtons();
    QStringList types;
    for (int i = 0; i < page->cmbFileType->Items()->Count(); ++i)
        types << page->cmbFileType->Items()->Strings(i);
    EXPECT_EQ(types, QStringList({"Device", "Binary - bin", "Excel - xlsx", "Database", "Full Cluster"}));
    EXPECT_EQ(page->cmbFileType->Text(), "Device");
    AnswerFileDialogs("events.bin");
    page->SaveRecords("Binary - bin");
    const QByteArray file = FileBytes(DataFile("events.bin"));
    ASSERT_EQ(file.size(), 140);
    EXPECT_EQ(file.left(12), QByteArray::fromHex("2C58ED731000080002000300"));
    EXPECT_EQ(file.mid(12), Image().mid(LogEvRecords, 128));
    EXPECT_EQ(LastBox(), "Cluster Data were written to file: " + DataFile("events.bin") + ", 140 bytes");

    PatchEmul("MapLogs", 8, QByteArray::fromHex("00000000"));
    PatchEmul("MapLogs", LogEvRecords, QByteArray(128, '\0'));
    page = MakePage<KV61RT::TKV61RT_LogEventsPage>();
    Read();
    ASSERT_EQ(Rows().size(), 0);
    page->ShowExtraButtons();
    page->cmbFileType->SetItemIndex(1);
    Read();
    EXPECT_EQ(Rows(), rows);
    const QByteArray emul = EmulData("MapLogs");
    EXPECT_EQ(emul.mid(8, 4), QByteArray::fromHex("00030002"));
    EXPECT_EQ(emul.mid(LogEvRecords, 128), file.mid(12));

    // "Database" stores the image as the log's emulation data.
    page->SaveRecords("Database");
    EXPECT_EQ(LastBox(), "Cluster Data were written to tblAdresMap.EmulData");
}

// Files that do not fit the log are refused and change nothing.
TEST_F(LogEvPageTest, BadLogFilesAreRefused)
{
    auto* page = MakePage<KV61RT::TKV61RT_LogEventsPage>();
    Read();
    AnswerFileDialogs("good.bin");
    page->SaveRecords("Binary - bin");
    const QByteArray good = FileBytes(DataFile("good.bin"));
    ASSERT_EQ(good.size(), 140);
    const QByteArray image = Image();
    const QByteArray emul = EmulData("MapLogs");
    const auto with = [&good](int At, const QByteArray& Bytes) {
        QByteArray b = good;
        b.replace(At, Bytes.size(), Bytes);
        return b;
    };
    const struct
    {
        const char* Name;
        QByteArray Bytes;
    } cases[] = {
        {"failure signature", with(0, QByteArray::fromHex("7154ED8C"))},
        {"12 bytes", good.left(12)},
        {"short records", good.left(139)},
        {"capacity 7", with(6, QByteArray::fromHex("0700"))},
        {"record size 15", with(4, QByteArray::fromHex("0F00"))},
        {"newest index 8", with(8, QByteArray::fromHex("0800"))},
        {"count 9", with(10, QByteArray::fromHex("0900"))},
    };
    for (const auto& c : cases) {
        const QString name = DataFile("bad.bin");
        WriteFile(name, c.Bytes);
        page->LoadRecordsFromBinaryFile(name);
        EXPECT_EQ(LastBox(), "Failed to load records from " + name) << c.Name;
        EXPECT_EQ(Image(), image) << c.Name;
        EXPECT_EQ(EmulData("MapLogs"), emul) << c.Name;
    }
    EXPECT_EQ(Rows().size(), 3);
}

// The failure log's file holds the records as the relay delivered them; loaded back it shows the same list.
TEST_F(LogEvPageTest, FailureLogFileKeepsTheGroupMarks)
{
    auto* page = MakePage<KV61RT::TKV61RT_LogFailsPage>();
    Read();
    const QStringList rows = Rows();
    ASSERT_EQ(rows.size(), 5);
    AnswerFileDialogs("fails.bin");
    page->SaveRecords("Binary - bin");
    const QByteArray file = FileBytes(DataFile("fails.bin"));
    ASSERT_EQ(file.size(), 12 + 5 * 32);
    EXPECT_EQ(file.left(12), QByteArray::fromHex("7154ED8C2000050001000500"));
    EXPECT_EQ(file.mid(12), page->OriginData());
    EXPECT_EQ(quint8(file[12 + 32]), 0x85);

    PatchEmul("MapLogs", 12, QByteArray::fromHex("0000"));
    page = MakePage<KV61RT::TKV61RT_LogFailsPage>();
    Read();
    ASSERT_EQ(Rows().size(), 0);
    page->LoadRecordsFromBinaryFile(DataFile("fails.bin"));
    QApplication::processEvents();
    EXPECT_EQ(Rows(), rows);
}

// The load log has no file image: binary and database saving say so and write nothing.
TEST_F(LogEvPageTest, LoadLogOffersNoLogFile)
{
    auto* page = MakePage<KV61RT::TKV61RT_LogLoadsPage>();
    Read();
    const QByteArray emul = EmulData("MapLogs");
    AnswerFileDialogs("loads.bin");
    page->SaveRecords("Binary - bin");
    EXPECT_EQ(LastBox(), "File type is not supported for this log");
    EXPECT_FALSE(QFile::exists(DataFile("loads.bin")));
    page->SaveRecords("Database");
    EXPECT_EQ(LastBox(), "File type is not supported for this log");
    EXPECT_EQ(EmulData("MapLogs"), emul);
    page->SaveRecords("Excel - xlsx");
    EXPECT_EQ(LastBox(), "Sorry, Excel file Type is not implemented yet");

    // A dump of memory asks first.
    Boxes->Answer({IDYES});
    page->SaveCpuDataToFile(0x050000, 16, DataFile("cpu.dat"));
    ASSERT_GE(Boxes->Requests().size(), 2u);
    EXPECT_EQ(Boxes->Requests()[Boxes->Requests().size() - 2].Text,
              "Are you sure to save data from address\n $50000(327680) for $10(16) bytes to\n " +
                  DataFile("cpu.dat") + "?");
    EXPECT_EQ(FileBytes(DataFile("cpu.dat")), emul.left(16));
}

// Over the line: the whole log area in 240-byte steps into a file equal to the relay's memory; loading a
// file is refused for a real device.
TEST_F(LogEvPageOnLine, FullClusterDumpAndNoFileLoadingFromARealDevice)
{
    auto* page = Start<KV61RT::TKV61RT_LogEventsPage>();
    if (HasFatalFailure()) return;
    AnswerFileDialogs("maplogs.dat");
    page->SaveRecords("Full Cluster");
    ASSERT_TRUE(SpinUntil([&] { return QFile::exists(DataFile("maplogs.dat")); }, 5000))
        << Line->RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(Requests(), QStringList({"01 44 05 00 00 F0 F1 4D", "01 44 05 00 F0 F0 B5 4D",
                                       "01 44 05 01 E0 F0 E9 4D", "01 44 05 02 D0 4A 8C FE"}));
    EXPECT_EQ(FileBytes(DataFile("maplogs.dat")), EmulData("MapLogs"));
    EXPECT_EQ(LastBox(), "Custom Data were saved to\n" + DataFile("maplogs.dat"));

    page->ShowExtraButtons();
    page->cmbFileType->SetItemIndex(1);
    page->btnReadRecords->Click();
    EXPECT_EQ(LastBox(), "File reading is not enabled for real device!");
}

// The event log in a workbook: each record's row, then the states view's captions and a row per state; the
// file name is kept for the next export. With Ctrl the number of rows is asked.
TEST_F(LogEvPageTest, EventLogExcelExport)
{
    PatchEvent(2, LogEvDepCod, LogEvStates);
    ExecFile(ModelDB(), "UPDATE tblAdresMap SET EmulData = CAST(substr(EmulData, 1, 16) || X'04' || "
                        "substr(EmulData, 18) AS BLOB) WHERE Name = 'MapLogs'");
    PatchEvent(0, LogEvDepCod, LogEvStates);
    auto* page = MakePage<KV61RT::TKV61RT_LogEventsPage>();
    Read();
    ASSERT_EQ(Rows().size(), 3);
    const QString name = DataFile("events.xlsx");
    AnswerFileDialogs("events.xlsx");
    page->btnExport->click();
    const xlsio::TSheetData sheet = xlsio::ReadFirstSheet(name);
    QStringList lines;
    for (int r = 0; r < sheet.Rows; ++r) {
        QStringList cells;
        for (int c = 0; c < 5; ++c)
            cells << sheet.At(r, c);
        lines << cells.join(u'|');
    }
    // The device-information block and an empty row, then the records.
    ASSERT_EQ(lines.size(), 4 + 12 + 16 + 12) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.mid(0, 4), LogEvDeviceBlock(page, 5));
    EXPECT_EQ(lines[4], "  1|15/03/2024,10:21:00.000|Вкл. ВВ||");
    EXPECT_EQ(lines[5], "||Сигнал|Ст. знач.|Нов. знач.");
    EXPECT_EQ(lines[6], "||DI 01|1|0");
    EXPECT_EQ(lines[15], "||DI 10|1|0");
    // Code 3: inputs and relays.
    EXPECT_EQ(lines[31], "||KL 4|0|0");
    EXPECT_EQ(lines[16], "  2|15/03/2024,10:20:30.000|Откл. ВВ||");
    EXPECT_EQ(lines[32], "  3|15/03/2024,10:20:00.000|Сброс||");
    EXPECT_EQ(lines[34], "||DI 01|1|") << "no new state for a reset";
    EXPECT_EQ(DevStored("LogEventsPage\\ExportFileName"), name);
    // The states view shows the selected record again.
    EXPECT_EQ(page->States()->RowCount(), 10);
    EXPECT_FALSE(page->States()->grd->isColumnHidden(2));

    // The same file read independently.
    QProcess py;
    py.start("/usr/bin/python3",
             {"-c",
              "import openpyxl,sys\n"
              "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
              "print(ws.title);print(ws.cell(1,2).value, ws.cell(1,3).value);print(ws.cell(5,3).value);"
              "print(ws.cell(7,3).value, ws.cell(7,4).value)",
              name});
    ASSERT_TRUE(py.waitForFinished(20000));
    EXPECT_EQ(QString::fromUtf8(py.readAllStandardOutput()).split('\n').mid(0, 4),
              QStringList(
                  {page->ExportDeviceName(), "Устройство " + page->ExportDeviceName(), "Вкл. ВВ", "DI 01 1"}))
        << py.readAllStandardError().toStdString();

    // With Ctrl: the count from the selected row on is asked; a number outside is refused.
    QFile::remove(name);
    page->RecListSelectRow(1);
    HoldCtrl = true;
    Inputs = {"3"};
    page->btnExport->click();
    EXPECT_EQ(LastBox(), "Failed to get Export Row Count");
    EXPECT_FALSE(QFile::exists(name));
    Inputs = {"1"};
    page->btnExport->click();
    const xlsio::TSheetData one = xlsio::ReadFirstSheet(name);
    EXPECT_EQ(one.At(4, 2), "Откл. ВВ");
    EXPECT_EQ(one.Rows, 4 + 16);
}

// Without a stored name the workbook is named after the log and the device (name, serial number, feeder and
// substation) in the data folder; afterwards the last workbook is proposed.
TEST_F(LogEvPageTest, ExportProposesTheDevicesFileNameThenTheLastWorkbook)
{
    auto* page = MakePage<KV61RT::TKV61RT_LogEventsPage>();
    Read();
    QStringList proposals;
    const QString chosen = DataFile("chosen.xlsx");
    TFileDialog::SetRunner([&](TFileDialog& d) {
        proposals << d.FileName();
        d.SetFileName(chosen);
        return true;
    });
    page->btnExport->click();
    page->btnExport->click();
    ASSERT_EQ(proposals.size(), 2);
    EXPECT_EQ(proposals[0], page->DevInfoBasic()->GenerateFileNameEx("Журнал_событий_", "xlsx"));
    EXPECT_TRUE(proposals[0].startsWith(TKVPaths::DataDir() + "Журнал_событий_RT-Demo_" +
                                        page->DevInfoBasic()->Serial() + "_"))
        << proposals[0].toStdString();
    EXPECT_EQ(proposals[1], chosen);
}

// The block is written in the program's current language.
TEST_F(LogEvPageTest, ExportDeviceBlockFollowsTheProgramLanguage)
{
    auto* page = MakePage<KV61RT::TKV61RT_LogEventsPage>();
    Read();
    const TLangInfo saved = ProgLanguage;
    ProgLanguage.Ident = QStringLiteral("En");
    AnswerFileDialogs("english.xlsx");
    page->btnExport->click();
    ProgLanguage = saved;
    const xlsio::TSheetData sheet = xlsio::ReadFirstSheet(DataFile("english.xlsx"));
    ASSERT_GE(sheet.Rows, 5);
    EXPECT_EQ(QStringList({sheet.At(0, 1), sheet.At(0, 2)}),
              QStringList({"Device", page->ExportDeviceName()}));
    EXPECT_EQ(sheet.At(1, 1), "Serial number");
    EXPECT_EQ(QStringList({sheet.At(2, 1), sheet.At(2, 2)}), QStringList({"Language", "En"}));
    EXPECT_EQ(sheet.At(4, 0), "  1");
}

TEST_F(LogEvPageTest, LoadLogExcelExportIsNotAvailable)
{
    auto* page = MakePage<KV61RT::TKV61RT_LogLoadsPage>();
    Read();
    AnswerFileDialogs("loads.xlsx");
    page->btnExport->click();
    ASSERT_FALSE(Boxes->Requests().empty());
    EXPECT_EQ(Boxes->Requests().back().Caption, "Экспорт журнала в формате XLS");
    EXPECT_EQ(LastBox(), "Экспорт журнала в формате XLS еще не реализован");
    EXPECT_FALSE(QFile::exists(DataFile("loads.xlsx")));
}

namespace {

// A failure page whose model supplies one branch: the phase voltages of the record.
class LogEvTestFailsPage : public KV61RT::TKV61RT_LogFailsPage
{
    Q_OBJECT
public:
    using TKV61RT_LogFailsPage::TKV61RT_LogFailsPage;

protected:
    bool GetConfigStrings(KV61RT::TConfigStringRec& Rec, const QString& Name, int Option) override
    {
        if (!TKV61RT_LogFailsPage::GetConfigStrings(Rec, Name, Option)) return false;
        Rec.NodeCaption = Name == u"FLMeas" ? QStringLiteral("Аналог. измерения") : Name;
        return true;
    }
    void InitTreeInfoRecArrayFull(KV61RT::TTreeInfoRecArray& Items, const QString& Key,
                                  const QString&) override
    {
        if (Key != u"FLMeas") return;
        KV61RT::TTreeInfoRec rec;
        KV61RT::ChangeConfigInfo(rec, QStringLiteral("PhV|U фазное|0"));
        rec.ADesc = rec.ACaption;
        Items.append(rec);
    }
};

} // namespace

// The failure log in a workbook: each record's row, then its tree's nodes and grids below it.
TEST_F(LogEvPageTest, FailureLogExcelExportWritesEachRecordsTree)
{
    auto* page = MakePage<LogEvTestFailsPage>();
    Read();
    ASSERT_EQ(Rows().size(), 5);
    const QString name = DataFile("fails.xlsx");
    AnswerFileDialogs("fails.xlsx");
    page->btnExport->click();
    const xlsio::TSheetData sheet = xlsio::ReadFirstSheet(name);
    QStringList lines;
    for (int r = 0; r < sheet.Rows; ++r) {
        QStringList cells;
        for (int c = 0; c < sheet.Cols; ++c)
            cells << sheet.At(r, c);
        lines << cells.join(u'|');
    }
    ASSERT_EQ(lines.size(), 4 + 5 * 8 - 1) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.mid(0, 4), LogEvDeviceBlock(page, sheet.Cols));
    lines = lines.mid(4);
    EXPECT_EQ(lines.mid(0, 8),
              QStringList({"  1|15/03/2024,10:20:30.250|УРОВ гр.1||", "|Аналог. измерения|||", "||U фазное||",
                           "|||Параметр|Значение", "|||Ua|577", "|||Ub|578", "|||Uc|579", "||||"}));
    EXPECT_EQ(lines[24], "  4|15/03/2024,10:15:00.100|МТЗ-1 гр.1||");
    EXPECT_EQ(lines[28], "|||Ua|600");
    EXPECT_EQ(DevStored("LogFailsPage\\ExportFileName"), name);
    EXPECT_FALSE(page->InExportMode());
}

#include "KV61RTLogEventsTest.moc"
