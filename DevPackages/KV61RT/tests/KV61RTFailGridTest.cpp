// The failure-log grid frame over the demo model: in emulation, over a pty line against the relay
// simulator, and on the failure tab of the device window.

#include "FailGridLogImage.h"
#include "KV61RTWindowFixture.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "Grids.h"
#include "KV61RT/Forms/Pages/Grids.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Log/uColumnStates.h"
#include "KV61RT/Log/ufrmKV61RT_LogFails.h"
#include "ModbusConnection.h"
#include "ModbusErrors.h"
#include "PtyConnection.h"
#include "PtyModbusSlave.h"
#include "SQLite.h"
#include "TMBRTUConnection.h"
#include "TestWait.h"
#include "uKVLib.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QPixmap>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

class KV61RTFailGridFrame : public KV61RTWindowFixture
{
protected:
    void SetUp() override
    {
        // The log image goes into the model database before the descriptor is made from it.
        KV61RTWindowFixture::SetUp();
        ExecFile(ModelDB(), FailGridLogImageSql());
        MakeDescriptor();
    }
    void TearDown() override
    {
        delete Frame.data();
        Form.reset();
        // Debug mode is global to the program, so a test that turned it on must not pass it on to
        // the next.
        KV61RT::GetSetDebugMode(false);
        KV61RTWindowFixture::TearDown();
    }
    // The model database the device reads: the data folder's copy once the program wrote one.
    static QString CurrentModelDB()
    {
        return TKVPaths::ProgramFilePath(QStringLiteral("DevMap/KV61RT/RTDemo.db"));
    }
    // Bytes of the model's emulation image of MapLogs changed at Offset.
    void PatchImage(int Offset, const QByteArray& Bytes)
    {
        // The inner scope closes the read-only connection before the database is opened again for
        // writing.
        QByteArray image;
        {
            TSQLiteConnection db;
            db.Open(CurrentModelDB(), TSQLiteConnection::TOpenMode::ReadOnly);
            TSQLiteStatement st(db, "SELECT EmulData FROM tblAdresMap WHERE Name = 'MapLogs'");
            ASSERT_TRUE(st.Step());
            image = st.Column(0).toByteArray();
        }
        // Replaces as many bytes as it inserts, so the later offsets keep their place. Offset
        // counts from the start of the image and must leave room for Bytes within it.
        image.replace(Offset, int(Bytes.size()), Bytes);
        TSQLiteConnection db;
        db.Open(CurrentModelDB(), TSQLiteConnection::TOpenMode::ReadWrite);
        TSQLiteStatement up(db, "UPDATE tblAdresMap SET EmulData = ?1 WHERE Name = 'MapLogs'");
        up.Bind(1, image);
        up.Step();
    }
    KV61RT::TKV61RT_Dev* Dev(int Address = 0)
    {
        // The device is looked up once and kept. The address of the first call decides; a later
        // call with another address still returns the first device.
        if (!fDev) fDev = Descriptor->FindDevObjByDevInfo(Descriptor->CreateDevInfo(quint8(Address)));
        return fDev;
    }
    KV61RT::TfrmKV61RT_LogFails* NewFrame(int Address = 0)
    {
        // The form outlives its frames, so a test can delete a frame and build another to see what
        // was stored or reloaded.
        if (!Form) {
            Form = std::make_unique<TForm>();
            Form->SetClientWidth(900);
            Form->SetClientHeight(320);
        }
        // This overwrites the pointer without deleting the former frame; tests that need a second
        // frame delete the first one themselves.
        Frame = new KV61RT::TfrmKV61RT_LogFails(Form.get());
        Frame->SetParent(Form.get());
        Frame->SetAlign(alClient);
        Frame->InitLog(Dev(Address), TNotifyEvent([this](QObject* Sender) {
                           int value = 0;
                           // The owner event can carry other senders, so a value is collected just
                           // when ProgressValue recognises one.
                           if (KV61RT::TfrmPage_Grid::ProgressValue(Sender, value)) Progress << value;
                       }));
        return Frame.data();
    }
    int KeyCol(const QString& Key) const
    {
        for (int c = 0; c < Frame->lvRecList->ColCount(); ++c)
            if (Frame->ColStates()->GetKeyByIdx(c) == Key) return c;
        return -1;
    }
    QStringList Column(const QString& Key) const
    {
        QStringList cells;
        const int col = KeyCol(Key);
        // Starts at row 1 to skip the caption. The key must exist, since its column index is used
        // unchecked.
        for (int row = 1; row < Frame->lvRecList->RowCount(); ++row)
            cells << Frame->lvRecList->Cells(col, row);
        return cells;
    }
    QString Panel(int Index) const
    {
        return static_cast<TStatusPanel*>(Frame->sbStatus->Panels()->Items(Index))->Text();
    }

    std::unique_ptr<TForm> Form;
    QPointer<KV61RT::TfrmKV61RT_LogFails> Frame;
    QList<int> Progress;
    KV61RT::TKV61RT_Dev* fDev = nullptr;
};

// Event names of records 1, 0, 4, 3, 2, the order in which the demo log is listed.
const QStringList FailGridNewestFirstEvents{"УРОВ", "ЗНЗ", "МТЗ-2", "МТЗ-1", "АЧР"};

} // namespace

TEST_F(KV61RTFailGridFrame, EmulatedLogListsTheFailuresNewestFirst)
{
    KV61RT::TfrmKV61RT_LogFails* f = NewFrame();
    EXPECT_EQ(f->lvRecList->ColCount(), 28);
    EXPECT_FALSE(f->sbnOrderItems->Visible());
    EXPECT_EQ(f->lvRecList->Cells(KeyCol("COD"), 0), "Код"); // the global captions
    // Starts with text in it to show that the refused call also clears the string; nothing has
    // been read yet.
    QString text = "x";
    EXPECT_FALSE(f->EnableSpecialStrValue(0, KV61RT::spkCOD_Acce, text));
    EXPECT_EQ(text, "");

    f->btnGet->Click();
    // The log is a ring of five. From the newest index 1 the rows go back to 0, then wrap round to
    // 4, 3 and 2.
    EXPECT_EQ(f->RecIndexes(), QList<quint16>({1, 0, 4, 3, 2}));
    // The argument is a zero-based position in the list, not a record index: position 2 holds
    // record 4. A position beyond the five records throws.
    EXPECT_EQ(f->GetRecListItemKey(2), 4);
    EXPECT_THROW(f->GetRecListItemKey(7), Exception);
    EXPECT_EQ(Column("COD_Num"), QStringList({"5", "3", "2", "1", "4"}));
    EXPECT_EQ(Column("COD_Acce"), FailGridNewestFirstEvents);
    EXPECT_EQ(Column("COD"), FailGridNewestFirstEvents);
    EXPECT_EQ(Column("#"), QStringList({"1", "2", "3", "4", "5"}));
    // Each record shows the data of its failure's head.
    const QString newest = "15/03/2024,10:20:30.250", older = "15/03/2024,10:10:00.000";
    // Records 1, 0 and 4 belong to the newer failure, 3 and 2 to the older, so values repeat in
    // groups of three and two.
    EXPECT_EQ(Column("DT"), QStringList({newest, newest, newest, older, older}));
    EXPECT_EQ(Column("KL3"), QStringList({"1", "1", "1", "0", "0"}));
    EXPECT_EQ(Column("Meas_PhV_phsA"), QStringList({"100", "100", "100", "200", "200"}));
    EXPECT_EQ(f->AccelValuesStart, 3);
    EXPECT_EQ(f->AccelValidCount, 3);
    EXPECT_EQ(Panel(2), "Записей: 5");
    EXPECT_EQ(Panel(5), "Ошибок: 0");
    EXPECT_TRUE(Progress.isEmpty());

    // A second reading corrects its fresh image once; the names are built once per frame.
    f->btnGet->Click();
    EXPECT_EQ(Column("COD_Acce"), FailGridNewestFirstEvents);
    EXPECT_EQ(Column("DT"), QStringList({newest, newest, newest, older, older}));
    EXPECT_EQ(f->EventNamesBuilt(), 1);

    // The cell information of the NUst cell of record 4 (third row), and of a fixed cell.
    const int nust = KeyCol("NUst");
    // Col and Row leave out the fixed column and header, so grid cell (2, 3) is reported as 1 and
    // 2. Records start at byte 144 and take 32 bytes; NUst is byte 1 of record 4, so the offset is
    // 144 + 1 + 4 * 32 = 273 and the address 327680 + 273 = 327953.
    EXPECT_EQ(f->CellInfoLines(nust, 3),
              QStringList({"Col: 1; Row: 2; Index: 4; MapCol: 1", "Key: NUst",
                           "Metrics: BitIdx: -1; [1](0); F:   1.000; Offs=273, Addr=327953", "Bytes: $01",
                           "CalcAddr: Addr = 327680 + 145 + 32 * 4 = 327825 + 128 = 327953"}));
    EXPECT_EQ(f->CellInfoLines(0, 0),
              QStringList({"Col: -1; Row: -1; Index: -1; MapCol: -1", "Key: #", "Metrics: N/A"}));
}

TEST_F(KV61RTFailGridFrame, FaultyCellsAccelerationAndColours)
{
    // Colours are stored as decimal TColor values with red in the low byte: 255 is red and
    // 16777215 is white.
    GlobalStorage("LogFailsPage\\ColorScheme", "ErrorBackColor=255\r\nErrorFontColor=16777215");
    // Byte 144 + 3 * 32 + 26 = 266 lies in record 3, yet the suffix is expected on the АЧР row of
    // record 2, because the records of one failure take this from its head.
    PatchImage(144 + 3 * 32 + 26, QByteArray::fromHex("02")); // Acce bit 1 in the 0x81 head
    // Byte 144 + 4 * 32 = 272 is the first of record 4, which is listed third and so fills grid
    // row 3.
    PatchImage(144 + 4 * 32, QByteArray::fromHex("06"));      // a code without a name
    KV61RT::TfrmKV61RT_LogFails* f = NewFrame();
    f->btnGet->Click();
    EXPECT_EQ(Column("COD_Acce"), QStringList({"УРОВ", "ЗНЗ", "(6)", "МТЗ-1", "АЧР с уск."}));
    EXPECT_EQ(Column("COD"), QStringList({"УРОВ", "ЗНЗ", "(6)", "МТЗ-1", "АЧР"}));
    // One unnamed code counts twice, once for the COD cell and once for the COD_Acce cell of the
    // same row.
    EXPECT_EQ(Panel(5), "Ошибок: 2");
    const int acce = KeyCol("COD_Acce"), cod = KeyCol("COD");
    EXPECT_TRUE(f->IsErrorCell(acce, 3));
    EXPECT_TRUE(f->IsErrorCell(cod, 3));
    EXPECT_FALSE(f->IsErrorCell(cod, 2));
    EXPECT_EQ(f->lvRecList->CellLook(cod, 3).Color, TColor(255));
    // Also checks the underlying table item, so the font colour is known to reach what Qt paints.
    EXPECT_EQ(f->lvRecList->Table()->item(3, cod)->foreground().color(), QColor(Qt::white));

    // A new reading clears the marks.
    PatchImage(144 + 4 * 32, QByteArray::fromHex("02"));
    f->btnGet->Click();
    EXPECT_EQ(Panel(5), "Ошибок: 0");
    EXPECT_FALSE(f->IsErrorCell(cod, 3));
    EXPECT_NE(f->lvRecList->CellLook(cod, 3).Color, TColor(255));

    // Colour texts that are no numbers: white background, red text.
    GlobalStorage("LogFailsPage\\ColorScheme", "ErrorBackColor=red\r\nErrorFontColor=white");
    // A new frame is built after the setting changed, and the static colours are read after that.
    delete Frame.data();
    NewFrame();
    EXPECT_EQ(KV61RT::TfrmKV61RT_Log::ErrorBackColor(), clWhite);
    EXPECT_EQ(KV61RT::TfrmKV61RT_Log::ErrorFontColor(), TColor(255));
}

TEST_F(KV61RTFailGridFrame, CountsAndIndexesFromTheDeviceAreChecked)
{
    struct Case
    {
        QByteArray CountAndIndex; // eCountFL, eIndexFL as the relay sends them
        QList<quint16> Rows;
    };
    // Both words are sent high byte first: 0005 is 5, but 0500 is 1280 and is cut to the array's
    // five. Index 9 is outside 0 to 4, so the rows fall back to plain array order. A count of zero
    // gives no rows, whatever the index says.
    const Case cases[] = {
        {QByteArray::fromHex("00050001"), {1, 0, 4, 3, 2}},
        {QByteArray::fromHex("05000001"), {1, 0, 4, 3, 2}}, // 1280 records: only the array's five
        {QByteArray::fromHex("00050009"), {0, 1, 2, 3, 4}}, // a newest index beyond the array
        {QByteArray::fromHex("00000001"), {}},
    };
    // The first byte is the high one: 5 * 256 + 0 = 1280. Swapped bytes would give 5 and hide the
    // mistake in the counts above.
    EXPECT_EQ(KV61RT::TfrmKV61RT_Log::DeviceWord(
                  std::span<const quint8>(reinterpret_cast<const quint8*>("\x05\x00"), 2)),
              1280);
    for (const Case& c : cases) {
        // The count is at byte 12 and the index at byte 14, so one four-byte patch sets both.
        PatchImage(12, c.CountAndIndex);
        delete Frame.data();
        KV61RT::TfrmKV61RT_LogFails* f = NewFrame();
        f->btnGet->Click();
        EXPECT_EQ(f->RecIndexes(), c.Rows) << c.CountAndIndex.toHex().data();
        // The header row stays even for an empty log, which leaves a row count of 1.
        EXPECT_EQ(f->lvRecList->RowCount(), int(c.Rows.size()) + 1);
    }
    EXPECT_EQ(Panel(2), "Записей: 0");
    // With an empty log the key is -1 and not an exception, unlike a position beyond a filled
    // list.
    EXPECT_EQ(Frame->GetRecListItemKey(0), -1);
}

TEST_F(KV61RTFailGridFrame, TitlesAndColumnLayoutSurviveTheFrame)
{
    DevStorage("LogFailsPage\\ColTitles.Ru", "COD=Код аварии\r\nNUst=Гр.\r\nKL1=@#1056#1077#1083#1077' 1'");
    // The demo model has a measured-value view of its own (the communication module's): this one replaces it.
    ExecFile(ModelDB(),
             "DROP VIEW IF EXISTS MeasEthView; "
             "CREATE VIEW MeasEthView AS SELECT 1 AS ID, 'Meas_PhV_phsA' AS RegName, 'Ua' AS RegCap_Ru "
             "UNION ALL SELECT 2, 'COD', 'Другое' UNION ALL SELECT 3, 'Meas_PhV_phsA', 'Uвтор'");
    KV61RT::TfrmKV61RT_LogFails* f = NewFrame();
    EXPECT_EQ(f->lvRecList->Cells(KeyCol("COD"), 0), "Код"); // the global caption comes first
    // The device's own title for NUst gives way to the global caption as well; KL1 takes the
    // device title.
    EXPECT_EQ(f->lvRecList->Cells(KeyCol("NUst"), 0), "Группа");
    EXPECT_EQ(f->lvRecList->Cells(KeyCol("Meas_PhV_phsA"), 0), "Ua");
    EXPECT_EQ(f->lvRecList->Cells(KeyCol("KL1"), 0), "Реле 1"); // written with character codes
    // No source names this column, so its key serves as the caption.
    EXPECT_EQ(f->lvRecList->Cells(KeyCol("DI1"), 0), "DI1");

    const int cod = KeyCol("COD");
    f->lvRecList->HideColumn(cod);
    f->lvRecList->SetColWidths(KeyCol("NUst"), 77);
    // The layout is written when the frame is destroyed, so the stored text can be checked only
    // after this.
    delete Frame.data();
    const QString stored = DevStored("LogFailsPage\\ColumnStates");
    // COD is at position 1 and hidden, V:0; NUst follows at position 2 with the width of 77 set
    // above.
    EXPECT_TRUE(stored.contains("\r\nCOD=I:1;W:")) << stored.toStdString();
    EXPECT_TRUE(stored.contains(";V:0\r\nNUst=I:2;W:77;V:1\r\n")) << stored.toStdString();

    f = NewFrame();
    EXPECT_TRUE(f->lvRecList->IsHiddenColumn(KeyCol("COD")));
    EXPECT_EQ(f->lvRecList->ColWidths(KeyCol("NUst")), 77);
    // A reading fills the grid again and must leave the restored hiding and widths alone.
    f->btnGet->Click();
    EXPECT_EQ(Column("COD_Num"), QStringList({"5", "3", "2", "1", "4"}));
    EXPECT_TRUE(f->lvRecList->IsHiddenColumn(KeyCol("COD")));
    EXPECT_EQ(f->lvRecList->ColWidths(KeyCol("NUst")), 77);
}

TEST_F(KV61RTFailGridFrame, MenusRowSelectionExtraButtonsAndTheNextEvent)
{
    // Stored before the frame is created, which shows the two order buttons that are hidden by
    // default.
    DevStorage("LogPage\\ExtraBtnVisible", 1);
    KV61RT::TfrmKV61RT_LogFails* f = NewFrame();
    EXPECT_TRUE(f->sbnOrderItems->Visible());
    EXPECT_TRUE(f->sbnResetOrder->Visible());
    int fired = 0;
    // The event goes through the message queue, so it fires after Click has returned and messages
    // are processed.
    f->SetNextEvent(TNotifyEvent([&](QObject* Sender) {
        EXPECT_EQ(Sender, f);
        ++fired;
    }));
    f->btnGet->Click();
    EXPECT_EQ(fired, 0); // posted, not called
    QCoreApplication::processEvents();
    EXPECT_EQ(fired, 1);

    // A plain right click is refused, Ctrl with the right button is accepted, and the left button
    // does not count even with Ctrl. Debug mode replaces Ctrl on the save button.
    EXPECT_FALSE(f->GridMouseDown(Qt::RightButton, Qt::NoModifier));
    EXPECT_FALSE(f->SaveButtonMouseDown(Qt::RightButton, Qt::NoModifier));
    EXPECT_TRUE(f->GridMouseDown(Qt::RightButton, Qt::ControlModifier));
    EXPECT_FALSE(f->GridMouseDown(Qt::LeftButton, Qt::ControlModifier));
    KV61RT::GetSetDebugMode(true);
    EXPECT_TRUE(f->SaveButtonMouseDown(Qt::RightButton, Qt::NoModifier));

    // Answers the prompt for a row number. Grid row 4 is list position 3, which holds record 3 and
    // is shown as 4.
    Inputs = {"4"};
    f->SelectRowByNumber();
    EXPECT_EQ(f->lvRecList->Row(), 4);
    EXPECT_EQ(Panel(4), "Запись: 4"); // record index 3 + 1 through the record format
}

TEST_F(KV61RTFailGridFrame, FailureTabOfTheDeviceWindow)
{
    // Adds a failure page to the demo device's form database. This must happen before the window
    // is opened, as the window builds its tabs from it.
    ExecFile(ProgFile("DevMap/KV61RT/F_RTDemo.db"),
             "INSERT INTO TreeData (DevID, TreeID, ID, Parent_ID, Level, OrdNum, Name, En, Ua) VALUES "
             "(50, 1, 106, 100, 1, 6, 'Аварии', 'Failures', 'Аварії');"
             "INSERT INTO FormData (DevID, TreeID, ID, DFM, FormKey, Disabled, FormAlias, Ua, En, LazyLoad, "
             "Visible) "
             "VALUES (50, 1, 106, '', '106', 0, 'LogFails', NULL, NULL, 0, 1);"
             "INSERT INTO FmExtData (DevID, TreeID, ID, CompName, ExtProps) VALUES (50, 1, 106, "
             "'tsLogFails', NULL);");
    KV61RT::TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    auto* tab = w->findChild<TWinControl*>("tsLogFails");
    ASSERT_NE(tab, nullptr);
    // The frame goes with the window, so a guarded pointer is kept instead of an owning one.
    QPointer<KV61RT::TfrmKV61RT_LogFails> grid = KV61RT::CreateKV61RTFailsLogFrame(w, tab, w->DevObj(), {});
    ASSERT_NE(grid.data(), nullptr);
    grid->btnGet->Click();
    EXPECT_EQ(grid->lvRecList->RowCount(), 6);
    EXPECT_EQ(grid->lvRecList->ColCount(), 28);
    w->resize(1000, 420);
    w->show();
    // The page has to be the active one for the frame to be laid out before it is grabbed.
    if (auto* pages = qobject_cast<TPageControl*>(tab->parentWidget()))
        pages->SetActivePage(static_cast<TTabSheet*>(tab));
    QCoreApplication::processEvents();
    const QImage shot = grid->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    EXPECT_TRUE(shot.save(VORNA_BUILD_DIR "/artefacts/kv61rt-failgrid.png"));
    // Compares every third pixel in both directions with the centre one and stops at the first
    // difference. It proves that something was painted, not that the picture is right.
    const QRgb first = shot.pixel(shot.width() / 2, shot.height() / 2);
    bool varied = false;
    for (int y = 0; y < shot.height() && !varied; y += 3)
        for (int x = 0; x < shot.width() && !varied; x += 3)
            varied = shot.pixel(x, y) != first;
    EXPECT_TRUE(varied) << "the grid's grab is blank";

    // With "Logs\Hide" 1 the tab gets no frame.
    delete w;
    // Written while no window is open, so the new window starts with the setting in place.
    SetStorage(CurrentModelDB(), "Logs\\Hide", 1);
    w = OpenWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(KV61RT::CreateKV61RTFailsLogFrame(w, w->findChild<TWinControl*>("tsLogFails"), w->DevObj(), {}),
              nullptr);
}

namespace {

// The demo device at address 1 on a pty line, its relay the simulator serving a copy of the model.
class KV61RTFailGridLine : public KV61RTFailGridFrame
{
protected:
    void SetUp() override
    {
        KV61RTFailGridFrame::SetUp();
        // FAIL leaves just this function, but GoogleTest then skips the test body and still runs
        // TearDown, which is why TearDown checks the connection and the line for null.
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        // Without emulation the frame's readings go out over the line instead of being served from
        // the model image.
        Descriptor->SetEmul(false);
        SetModbusErrorHook([this](const QString& m) { Errors << m; });
    }
    void Start(const QJsonObject& Scenario = {})
    {
        // The simulator works on its own copy, taken after SetUp filled in the log image, so both
        // sides hold the same records without sharing a file.
        const QString sim = ProgFile("SimRTDemo.db");
        ASSERT_TRUE(QFile::copy(ModelDB(), sim));
        Line = std::make_unique<TPtyModbusSlave>();
        ASSERT_TRUE(Line->StartRelaySim({sim}, Scenario, ProgFile(QString()))) << Line->Error().toStdString();
        Connection = KVLib->RTUConnection();
        OpenOnPty(*Connection, *Line);
    }
    void TearDown() override
    {
        // The frame goes first because it may still be waiting on the connection; the connection
        // is closed before the simulator at its other end stops.
        delete Frame.data();
        if (Connection) Connection->Close();
        if (Line) Line->Stop();
        Line.reset();
        // The hook captures this fixture and must not outlive it.
        SetModbusErrorHook({});
        KV61RTFailGridFrame::TearDown();
    }
    // The simulator's request frames without address and CRC.
    QStringList Frames() const
    {
        return Line->RelaySimRequests(true);
    }

    std::unique_ptr<TPtyModbusSlave> Line;
    QPointer<TMBRTUConnection> Connection;
    QStringList Errors;
};

} // namespace

TEST_F(KV61RTFailGridLine, ReadsCountIndexAndRecordsFromTheRelay)
{
    Start();
    KV61RT::TfrmKV61RT_LogFails* f = NewFrame(1);
    f->btnGet->Click();
    // On the line the answers arrive after Click has returned, so the test runs the event loop
    // until five records are listed or 5 seconds pass.
    ASSERT_TRUE(SpinUntil([&] { return f->RecIndexes().size() == 5; }, 5000))
        << Errors.join('\n').toStdString();
    // Three requests in this order: two bytes at 0x0C for the count, two at 0x0E for the newest
    // index, then 0xA0 = 160 bytes from 0x90 = 144, which is five records of 32 bytes.
    EXPECT_EQ(Frames(), QStringList({"44 05 00 0C 02", "44 05 00 0E 02", "44 05 00 90 A0"}));
    EXPECT_EQ(f->RecIndexes(), QList<quint16>({1, 0, 4, 3, 2}));
    EXPECT_EQ(Column("COD_Acce"), FailGridNewestFirstEvents);
    EXPECT_EQ(Column("COD_Num"), QStringList({"5", "3", "2", "1", "4"}));
    EXPECT_TRUE(Progress.isEmpty()); // 160 bytes: no progress

    // Above 256 bytes the owner hears the progress.
    bool done = false;
    // 257 is the smallest length above the limit. The callback sets done by reference, so the wait
    // below must end before this scope does.
    f->ReadCustomBytes(0, 257, [&](std::span<const quint8> Bytes) { done = Bytes.size() == 257; });
    ASSERT_TRUE(SpinUntil([&] { return done; }, 5000)) << Errors.join('\n').toStdString();
    EXPECT_FALSE(Progress.isEmpty());
}

TEST_F(KV61RTFailGridLine, DeviceCountBeyondTheArrayReadsTheArrayOnly)
{
    // Overrides four bytes of the simulator's memory: a count of 0x0500 = 1280 and a newest index
    // of 9, both beyond the five records.
    Start({{"memory", QJsonObject{{"0x05000C", "0500 0009"}}}});
    KV61RT::TfrmKV61RT_LogFails* f = NewFrame(1);
    f->btnGet->Click();
    ASSERT_TRUE(SpinUntil([&] { return f->RecIndexes().size() == 5; }, 5000))
        << Errors.join('\n').toStdString();
    // The last request still asks for 0xA0 bytes; 1280 records of 32 bytes would run far past the
    // array.
    EXPECT_EQ(Frames(), QStringList({"44 05 00 0C 02", "44 05 00 0E 02", "44 05 00 90 A0"}));
    // Index 9 cannot be a starting point in 0 to 4, so the records are listed in array order, as
    // in emulation.
    EXPECT_EQ(f->RecIndexes(), QList<quint16>({0, 1, 2, 3, 4}));
}
