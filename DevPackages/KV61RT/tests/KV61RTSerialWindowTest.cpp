/*
 * Drives the settings window over a copy of the test model database and checks what it writes to
 * files, reads from files, and exchanges with a relay. One fixture opens the window in emulation
 * for text files, binary files and defaults; a second, built on it, puts the relay simulator on a
 * pty and compares the exact request frames. Dialogs are answered by handlers armed before the
 * call that shows them, and message boxes by answers queued in a recorder. Work on the line is
 * asynchronous, so the tests spin the event loop until a visible result appears. A last fixture
 * checks recognition of the relay against an independent Modbus peer.
 */
#include "../../../shared/devwin/tests/FormsOnKVLib.h"
#include "BitBtn.h"
#include "Classes.h"
#include "ExtCtrls.h"
#include "FileDialogs.h"
#include "ExternalTools.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/InfoCreate.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "KV61RT/MainForm.h"
#include "KV61RTDBSupport.h"
#include "KV61RTTestSupport.h"
#include "KeyState.h"
#include "Menus.h"
#include "MessageBoxService.h"
#include "ModalDriver.h"
#include "ModbusClient.h"
#include "ModbusConnection.h"
#include "Ok_Cancel_Dlg.h"
#include "PtyConnection.h"
#include "PtyModbusSlave.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TFDConnection.h"
#include "TestWait.h"
#include "uBaseInputQuery.h"
#include "uKVDevInfo.h"
#include "uProgSettings.h"
#include "uTextViewer.h"
#include "ufrmSelectItem.h"

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QJsonObject>
#include <QPointer>
#include <algorithm>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QTimer>

namespace {

// The map is handed to the device as a meta object, not as an instance, so a test has no
// constructor call through which to pass file paths. They travel in the static members instead.
class KV61RTFilesTestMap : public KV61RT::TKV61RT_Dev_Map
{
    Q_OBJECT
public:
    // Qt can construct an object through its meta object only if the constructor is invokable,
    // hence Q_INVOKABLE here.
    Q_INVOKABLE explicit KV61RTFilesTestMap(QObject* AOwner = nullptr) : TKV61RT_Dev_Map(AOwner) {}
    QString DevCode() const override { return QStringLiteral("0000F001"); }
    // Shared by every instance of the map; the fixture's SetUp fills both before a device is
    // created.
    static inline QString GlobalPath, DevPath;

protected:
    QString GlobalDBFileName() const override { return GlobalPath; }
    QString DevDBFileName(int) const override { return DevPath; }
};

// Stands in for the model's descriptor where the fixture builds the device and the window itself,
// so the factory methods below return null.
class KV61RTFilesTestDescriptor : public KV61RT::TKV61RT_InfoBase
{
public:
    QString DeviceName() const override { return QStringLiteral("KV61RT-TEST"); }
    QString DevIdentName() const override { return QStringLiteral("KV61RT-TEST"); }
    TMBReg* GetHeadReg() override { return nullptr; }
    // As the platform's descriptor reads the identification data: the ident, then the run status FF.
    bool CheckHeadReg(const QByteArray& V) const override
    {
        // The size test comes first because back() must not be called on an empty array. For the
        // 16 bytes RT-DEMO-MODEL-1 FF, the last byte passes and chopped(1) leaves the 15
        // characters to compare exactly.
        return V.size() > 1 && quint8(V.back()) == 0xFF && V.chopped(1) == "RT-DEMO-MODEL-1";
    }
    QObject* CreateDevInfo(std::uint8_t) override { return nullptr; }
    QWidget* CreateDevForm(QObject*, QObject*) override { return nullptr; }
};

// The window over the test model in emulation; its pages are left out, the memory image is what counts.
class KV61RTFilesTestForm : public KV61RT::TKV61RT_MainForm
{
    Q_OBJECT
public:
    using TKV61RT_MainForm::TKV61RT_MainForm;
    // Counts the calls that would build the pages. The relay tests wait for it to become 1 as the
    // sign that the start-up reads are finished.
    int FramesCreated = 0;

protected:
    void InitChannelVars() override {}
    void InitTreeInfoRecArrayFull(std::vector<KV61RT::TTreeInfoRec>&, const QString&) override {}
    void CreateFrames() override { ++FramesCreated; }
};

// The program's service object over the built program database, and the test model beside it.
class KV61RTSettingsFiles : public ::FormsOnKVLib
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, then the database copies, the paths and the added rows, and
        // Start() last, so the model is complete by the time the service object runs.
        FormsOnKVLib::SetUp();
        QDir().mkpath(fProg.filePath("DevMap/KV61RT"));
        ASSERT_TRUE(QFile::copy(KV61RT_TEST_DB, TestDB()));
        ASSERT_TRUE(QFile::copy(KV61RT_GLOBAL_DB, GlobalDB()));
        // QFile::copy carries the source's permissions over, so copies of read-only databases
        // would be read-only too, and ModelSql has to write to the model.
        for (const QString& db : {TestDB(), GlobalDB()})
            QFile::setPermissions(db, QFile::permissions(db) | QFileDevice::WriteOwner);
        // The map's file name methods return these, so they must be set before Open() creates the
        // map.
        KV61RTFilesTestMap::GlobalPath = GlobalDB();
        KV61RTFilesTestMap::DevPath = TestDB();
        QFile f(fProg.filePath("DevMap/KV61RT/F_KV61RT_Test.db"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        // The state areas every window reads at its start.
        ModelSql("INSERT INTO tblAdresMap (Name, TypeName, Adres, Length, MBInfoName, EmulData) VALUES "
                 "('GlobalState', 'tpGlobalState', 20480, 4, 'mbRead', X'00000000'),"
                 "('MapStatic_EROtherData', 'tpEROther', 20736, 4, 'mbRead', X'00000000');");
        Start();
    }
    void TearDown() override
    {
        // The window goes before the device it was initialised with. The pointer may already be
        // null when the window closed itself, and deleting null does nothing. The file dialog
        // runner is global, so it is cleared lest a lambda of this test answer a dialog in the
        // next one.
        delete Form.data();
        Dev.reset();
        TFileDialog::SetRunner({});
        FormsOnKVLib::TearDown();
    }
    QString TestDB() const { return fProg.filePath("DevMap/KV61RT/KV61RT_Test.db"); }
    QString GlobalDB() const { return fProg.filePath("DevMap/KV61RT/KV61RT_Global.db"); }
    void ModelSql(const QString& Sql)
    {
        // Uses a connection of its own, local to the call, opened for writing. The text goes
        // through ExecScript because callers pass several statements at once.
        TFDConnection con;
        con.Params().SetValue("Database", TestDB());
        con.Params().SetValue("OpenMode", "ReadWrite");
        con.Open();
        con.Database().ExecScript(Sql);
    }
    // Address 0 opens in emulation; another address on Line, which must be up.
    void Open(quint8 Address = 0, TModbusConnection* Line = nullptr)
    {
        // The device gets its map and info before Init(), and the window comes last, since
        // Form->Init() is what starts talking to the relay.
        Dev = std::make_unique<KV61RT::TKV61RT_Dev>(nullptr, &Descriptor);
        Dev->CreateMap(&KV61RTFilesTestMap::staticMetaObject, 60);
        Dev->CreateInfo(Address);
        Dev->Init();
        // The line has to be attached before Form->Init(), whose first act on a relay is to send a
        // request. Without a line this step is left out and the window works on the emulation
        // data.
        if (Line) {
            Dev->Map()->ModBus()->MBClient()->SetConnection(Line);
            Dev->Map()->ModBus()->MBClient()->SetServerAddress(Address);
        }
        // Form is set before Init() runs, so TearDown can still delete the window when Init()
        // throws. Being a QPointer, it also turns null when the window deletes itself, which is
        // what Closed() waits for.
        Form = new KV61RTFilesTestForm;
        Form->Init(Dev.get());
    }
    // Returns the live bytes by reference: Ust()[0] = 0x11 edits the window's own image. A test
    // that needs the earlier state must copy it into a TBytes first.
    TBytes& Ust() const { return Form->Map()->FindCluster("MapSetingsB_UST")->Data()->Bytes(); }
    TBytes& UstCRC() const { return Form->Map()->FindCluster("MapSetingsB_UstCRC16")->Data()->Bytes(); }
    QString File(const QString& Name) const { return fData.filePath(Name); }
    static void Write(const QString& Path, const QByteArray& Bytes)
    {
        // The file is closed when f goes out of scope, so the bytes are on disk before a caller
        // loads them. A failed assertion here ends this helper, not the calling test.
        QFile f(Path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
    }
    static QByteArray Read(const QString& Path)
    {
        QFile f(Path);
        // A file that cannot be opened gives the same empty array as an empty one; callers for
        // whom it matters check the size or the existence themselves.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Loads Lines as a text file through the window; the boxes shown are recorded.
    void LoadText(const QStringList& Lines, const QString& Name = "load.set")
    {
        // Lines are joined with CRLF, the separator the saved files use, and nothing follows the
        // last one.
        Write(File(Name), Lines.join("\r\n").toUtf8());
        Form->LoadSettingsFromNamedFile(File(Name), false);
    }

    // Declared before Dev because the device is given a pointer to it; members are destroyed in
    // reverse order, so the descriptor outlives the device.
    KV61RTFilesTestDescriptor Descriptor;
    std::unique_ptr<KV61RT::TKV61RT_Dev> Dev;
    QPointer<KV61RTFilesTestForm> Form;
};

// The window opened on slave 1 of the relay simulator, which serves a copy of the test model with the
// edit-status byte at 0xE000.
class KV61RTRelayStart : public KV61RTSettingsFiles
{
protected:
    void SetUp() override
    {
        // The base SetUp creates the model copy that the statements below extend.
        KV61RTSettingsFiles::SetUp();
        // FAIL() in SetUp keeps the test body from running, but TearDown still runs, which is why
        // it checks Line and Connection for null.
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        // The area at 61440 (0xF000) is 32 bytes long and its EmulData holds 32 bytes. The command
        // list gives the window its edit-status request: function 44, a zero byte, address E000
        // and a count of 1.
        ModelSql("INSERT INTO tblAdresMap (Name, TypeName, Adres, Length, MBInfoName, EmulData) VALUES "
                 "('EEPROM_Trade', 'tpTrade', 61440, 32, 'mbRead', "
                 "X'363152542D323230352D4131FFFFFFFF31323334FFFFFFFFFFFFFFFFFFFFFFFF');"
                 "INSERT INTO tblStorage (Section, Key, Value) VALUES ('Flash', 'CommandList', "
                 "'ShowEditStatus\n\tRequest = [44 00 E0 00 01]\n\tReplySize = 5\n');");
        // The simulator gets its own copy, taken after the rows above were added. A ModelSql call
        // in a test body therefore changes the window's model and leaves the relay's contents
        // alone.
        SimDB = fData.filePath("Relay.db");
        ASSERT_TRUE(QFile::copy(TestDB(), SimDB));
    }
    void TearDown() override
    {
        // Taken down from the user to the provider: the window first, then the connection it talks
        // through, then the simulator at the other end of the pty.
        delete Form.data();
        if (Connection) Connection->Close();
        Connection.reset();
        if (Line) Line->Stop();
        Line.reset();
        KV61RTSettingsFiles::TearDown();
    }
    // Opens the window on the simulator whose status byte is Status; Memory adds scenario bytes.
    void StartOn(int Status, const QMap<QString, QString>& Memory = {}, const QStringList& Faults = {},
                 const QByteArray& ServerId = QByteArray("RT-DEMO-MODEL-1\xFF"))
    {
        // The status is written as two hex digits, 7 as "07" and 10 as "0A". Entries of Memory are
        // inserted afterwards, so one with the same key would replace it.
        QJsonObject memory{{"0xE000", QString::asprintf("%02X", Status)}};
        for (auto it = Memory.cbegin(); it != Memory.cend(); ++it)
            memory.insert(it.key(), it.value());
        // The identification bytes are passed as hex since the closing FF is not text.
        const QJsonObject scenario{{"memory", memory}, {"server_id", QString::fromLatin1(ServerId.toHex())}};
        // The simulator must be up before the port is opened, and the port before Open(), which
        // sends the first request. Tests that call StartOn in a loop clean up the previous window
        // and line themselves.
        Line = std::make_unique<TPtyModbusSlave>();
        ASSERT_TRUE(Line->StartRelaySim({SimDB}, scenario, fData.path(), Faults)) << Line->Error().toStdString();
        Connection = std::make_unique<TModbusConnection>();
        OpenOnPty(*Connection, *Line);
        Open(1, Connection.get());
    }
    QStringList Frames() const
    {
        // The list grows from the start of the simulator. A test interested in one action
        // remembers the size before it and looks at mid(before).
        return Line->RelaySimRequests();
    }
    // Spins the event loop for up to 3 s, because the window goes away on its own after a reply or
    // an answer, not inside the call that opened it.
    bool Closed() { return SpinUntil([this] { return Form.isNull(); }, 3000); }

    QString SimDB;
    std::unique_ptr<TPtyModbusSlave> Line;
    std::unique_ptr<TModbusConnection> Connection;
};

// Answers the import-error dialog with its button 1 (continue), 2 (cancel) or mrHelp (show), and closes
// the error list that "show" opens.
void PressImportListButton(int Button)
{
    // Must be called before the load: the load blocks in the dialog, and the timer then fires from
    // the dialog's event loop. The assertions inside end the lambda, not the test.
    QTimer::singleShot(0, [Button] {
        TOkCancelDlg* d = OkCancelDlg();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Caption(), "Ошибки загрузки/импорта");
        EXPECT_EQ(d->meMessage->Text(), "Файл уставок содержит ошибки");
        (Button == 1 ? d->OKBtn : Button == 2 ? d->CancelBtn : d->HelpBtn)->Click();
        if (Button != mrHelp) return;
        // The viewer opens as a consequence of the Help click, after this handler, so a second
        // timer looks for it 20 ms later. It has to be closed for the load to go on.
        QTimer::singleShot(20, [] {
            TKV61G_TextViewer* v = frmTextViewer();
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->Caption(), "Ошибки загрузки/импорта");
            v->Close();
        });
    });
}

} // namespace

TEST(KV61RTSettingsStream, RecordsWithTrailingCrc)
{
    KV61RT::TCluster a, b;
    // The two clusters differ in address, data and position, so swapped records or swapped bytes
    // would show in the expected dump.
    a.Adres = 0x1000;
    a.CreateData(2);
    a.Data()->Bytes() = KV61RTBytes("0102");
    b.Adres = 0x2000;
    b.CreateData(2);
    b.Data()->Bytes() = KV61RTBytes("AABB");
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    a.SaveToStream(buffer);
    b.SaveToStream(buffer);
    TBytes bytes = buffer.data();
    KV61RT::TKV61RT_MainForm::WriteCRCToEndOfMemStream(bytes);
    // Each record is the address in four bytes, low byte first, the length in two, then the data:
    // 00 10 00 00 is 0x1000 and 02 00 is 2. After the two records of 8 bytes comes the two-byte
    // CRC, 18 bytes in all.
    EXPECT_EQ(bytes.toHex(' '), "00 10 00 00 02 00 01 02 00 20 00 00 02 00 aa bb 01 37");
    EXPECT_TRUE(KV61RT::TKV61RT_MainForm::CheckMemStreamCRC(bytes));
    // Two of the cases are shorter than the CRC itself, so the check must refuse them by length.
    // The third is the good stream with its last byte raised from 37 to 38.
    for (const TBytes& bad : {TBytes(), TBytes(1, '\0'), bytes.left(bytes.size() - 1) + char(0x38)})
        EXPECT_FALSE(KV61RT::TKV61RT_MainForm::CheckMemStreamCRC(bad)) << bad.toHex().toStdString();

    // A record that does not fit leaves every image as it was, the ones read before it too.
    a.Data()->Bytes() = KV61RTBytes("0000");
    // Both images are zeroed so that a partial load would be visible: had the first record been
    // applied before the second was refused, a would hold 01 02.
    b.Data()->Bytes() = KV61RTBytes("0000");
    TBytes wrongSecond = bytes;
    // Byte 9 is the second address byte of the second record, as the first record takes bytes 0 to
    // 7 and the address starts at 8. The address turns from 0x2000 into 0x2100, which neither
    // cluster has.
    wrongSecond[9] = 0x21;
    EXPECT_EQ(KV61RT::TKV61RT_MainForm::ReadSettingsRecords(wrongSecond, {&a, &b}), -1);
    EXPECT_EQ(a.Data()->Bytes(), KV61RTBytes("0000"));
    // The result counts loaded data bytes, two from each record, without headers or the trailing
    // CRC.
    EXPECT_EQ(KV61RT::TKV61RT_MainForm::ReadSettingsRecords(bytes, {&a, &b}), 4);
    EXPECT_EQ(a.Data()->Bytes(), KV61RTBytes("0102"));
    EXPECT_EQ(b.Data()->Bytes(), KV61RTBytes("AABB"));
}

TEST_F(KV61RTSettingsFiles, TextSaveKeepsRegisterOrderAndLeavesAbsentBitsOut)
{
    Open();
    // Names a bit the device does not have. It has to be stored before the save, which consults
    // the list.
    Form->Map()->DBDev()->SetStorageStrValue("MainForm\\NFBitList", "ToAI_Ix_GRP2_Mode[Block]");
    TScopedRecordingMessageBoxes boxes;
    ASSERT_TRUE(Form->SaveSettingsToFile(File("a.set")));
    const QStringList lines = QString::fromLatin1(Read(File("a.set"))).split("\r\n");
    ASSERT_GE(lines.size(), 25);
    // The file opens with the ident used later to recognise another model's file, and a blank line
    // closes each section. $0C80 is the first two image bytes, 0C and 80, high byte first.
    EXPECT_EQ(lines.mid(0, 5), QStringList({"[DevInfo]", "Ident=KV61RT-TEST", "", "[MapSetingsB_UST]",
                                            "ToAI_Ix_GRP1_Iset=$0C80"}));
    EXPECT_TRUE(lines.contains("ToAI_Ix_GRP1_Mode[En]=1"));
    // Both values are ruled out because an absent bit must have no line at all, not a line with 0.
    EXPECT_FALSE(lines.contains("ToAI_Ix_GRP2_Mode[Block]=1"));
    EXPECT_FALSE(lines.contains("ToAI_Ix_GRP2_Mode[Block]=0"));
    const qsizetype crc = lines.indexOf("[MapSetingsB_UstCRC16]");
    ASSERT_GT(crc, 0);
    EXPECT_EQ(lines[crc - 1], "");
    EXPECT_TRUE(lines[crc + 1].startsWith("Byte1=$"));
    // A text save remembers its path in the model database; the next file dialog takes its
    // suggested name from there.
    EXPECT_EQ(Form->Map()->DBDev()->GetStorageStrValue("MainForm\\SettingsFileName"), File("a.set"));
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_TRUE(boxes.Requests()[0].Text.contains(File("a.set")));
    // The absent bit was cleared in the image before the save: a later save keeps it as 0.
    Form->Map()->DBDev()->SetStorageStrValue("AllowRegFunc\\DisableBitIndex", "1");
    EXPECT_TRUE(Form->SettingsTextLines().contains("ToAI_Ix_GRP2_Mode[Block]=0"));
}

TEST_F(KV61RTSettingsFiles, KindsDialogChoosesUserNamesAndTextStaysAscii)
{
    Open();
    // Turns on the question about what to save, which comes before the file dialog.
    Form->Map()->DBGlobal()->SetStorageIntValue("MainForm\\DlgPriorSaveUst", 1);
    TScopedRecordingMessageBoxes boxes;
    // Cancel writes nothing.
    WhenModal<TfmSelectItem>([](TfmSelectItem* d) { d->bbCancel->Click(); });
    // Cancelling the first dialog must end the save, so reaching the file dialog at all counts as
    // a failure.
    TFileDialog::SetRunner([](TFileDialog&) {
        ADD_FAILURE() << "no file after cancel";
        return false;
    });
    Form->mnuSaveToFileClick();
    WhenModal<TfmSelectItem>([](TfmSelectItem* d) {
        EXPECT_EQ(d->Caption(), "Что сохранить");
        EXPECT_EQ(d->ContainerItems()->Count(), 3);
        // Item 1 is the user names, as the title of the file dialog and the sections of the
        // written file confirm.
        d->SetContainerItemIndex(1);
        d->bbOk->Click();
    });
    const QString path = File("u.set");
    // Replaces the failing runner from the cancelled pass. Returning true plays the user who
    // accepted the dialog with this name.
    TFileDialog::SetRunner([path](TFileDialog& d) {
        EXPECT_EQ(d.Title(), "Имена пользователя");
        d.SetFileName(path);
        return true;
    });
    Form->mnuSaveToFileClick();
    const QByteArray bytes = Read(path);
    const QStringList lines = QString::fromLatin1(bytes).split("\r\n");
    EXPECT_EQ(lines.mid(0, 4), QStringList({"[DevInfo]", "Ident=KV61RT-TEST", "", "[MapSetingsB_UserInfo]"}));
    EXPECT_FALSE(lines.contains("[MapSetingsB_UST]"));
    // The Cyrillic station name goes out as its bytes: the file stays ASCII.
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](char c) { return quint8(c) < 0x80; }));
}

TEST_F(KV61RTSettingsFiles, BinarySaveAndLoadBack)
{
    Open();
    TScopedRecordingMessageBoxes boxes;
    // A copy, not a reference, because the live image is altered below and compared with this one
    // after the load.
    const TBytes image = Ust();
    ASSERT_TRUE(Form->SaveSettingsToFile(File("a.bin")));
    const QByteArray file = Read(File("a.bin"));
    // Header and 500 settings bytes, header and the 2-byte CRC word, then the 2-byte CRC of the
    // stream: 516 bytes.
    ASSERT_EQ(file.size(), 6 + 500 + 6 + 2 + 2);
    // Address 0x2000 and length 0x01F4, which is 500, both low byte first.
    EXPECT_EQ(file.left(6).toHex(' '), "00 20 00 00 f4 01");
    // The second record starts right after the first, at 6 + 500 = 506. Its address 0x21F4 is
    // 0x2000 + 500, so the CRC word directly follows the settings in the relay's memory too.
    EXPECT_EQ(file.mid(506, 6).toHex(' '), "f4 21 00 00 02 00");
    EXPECT_EQ(file.mid(6, 500), image);
    EXPECT_TRUE(KV61RT::TKV61RT_MainForm::CheckMemStreamCRC(file));
    EXPECT_TRUE(boxes.Requests().empty()) << "a binary save names no file in the database";

    // Makes the image differ from the file; otherwise a load that did nothing would pass.
    Ust()[0] = 0x11;
    Form->LoadSettingsFromNamedFile(File("a.bin"), false);
    EXPECT_EQ(Ust(), image);
    // Loaded settings are in the window but not yet in the device, so the window must show them as
    // changed and ask for a full write.
    EXPECT_TRUE(Form->SettingChanged());
    EXPECT_TRUE(Form->Caption().endsWith(" *"));
    EXPECT_TRUE(Form->NeedFullWrite());
    EXPECT_TRUE(boxes.Requests().empty());
}

TEST_F(KV61RTSettingsFiles, BinaryLoadRefusals)
{
    Open();
    TScopedRecordingMessageBoxes boxes;
    Form->SaveSettingsToFile(File("good.bin"));
    const QByteArray good = Read(File("good.bin"));
    QByteArray wrongCrc = good;
    // Flipping the lowest bit of the last byte damages the CRC alone; the records stay as they
    // were.
    wrongCrc[wrongCrc.size() - 1] = char(wrongCrc.back() ^ 1);
    // Made for a model with 200 settings bytes, its CRC right.
    QByteArray small = good.left(4) + QByteArray::fromHex("C800") + good.mid(6, 200) + good.mid(506, 8);
    // The slices give a header with length C8 00 (200), 200 data bytes and the 8-byte CRC record,
    // without the old trailing CRC. With a fresh one appended the stream check passes, and the
    // refusal comes from the length, which does not match the 500 bytes of this model.
    KV61RT::TKV61RT_MainForm::WriteCRCToEndOfMemStream(small);
    struct TCase
    {
        const char* Name;
        QByteArray Bytes;
        const char* Text;
    } cases[] = {
        {"empty", QByteArray(), "Check CRC is failed"},
        {"one byte", QByteArray(1, 'x'), "Check CRC is failed"},
        {"wrong trailing CRC", wrongCrc, "Check CRC is failed"},
        {"another model", small, "Loading data is failed"},
    };
    // The files in the table carry another first byte, so even a load that was applied in part
    // would be noticed against the copy taken next.
    Ust()[0] = 0x11;
    const TBytes before = Ust();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Write(File("x.bin"), c.Bytes);
        // The recorder keeps the boxes of all passes, so each case is judged by the growth since
        // this point.
        const std::size_t shown = boxes.Requests().size();
        Form->LoadSettingsFromNamedFile(File("x.bin"), false);
        ASSERT_EQ(boxes.Requests().size(), shown + 1);
        EXPECT_EQ(boxes.Requests().back().Caption, "LoadSettingsFromBinFile");
        EXPECT_EQ(boxes.Requests().back().Text, c.Text);
        EXPECT_EQ(Ust(), before);
    }
}

TEST_F(KV61RTSettingsFiles, StoredCrcThatDoesNotMatchOffersTheImportList)
{
    Open();
    TScopedRecordingMessageBoxes boxes;
    Form->SaveSettingsToFile(File("good.bin"));
    QByteArray bad = Read(File("good.bin"));
    // The old trailing CRC is cut off so that a new one can be computed over the changed bytes.
    bad.chop(2);
    bad[6] = char(bad[6] ^ 0x01); // a settings byte changed, its CRC word not
    // The stream CRC is now right while the CRC word stored with the settings is not. That takes
    // the file past the first check and into the import list, where the user decides.
    KV61RT::TKV61RT_MainForm::WriteCRCToEndOfMemStream(bad);
    Write(File("bad.bin"), bad);
    const TBytes before = Ust();
    // Showing the error list counts as a refusal just like cancelling: both must put the old image
    // back.
    for (int button : {2, mrHelp}) {
        PressImportListButton(button);
        Form->LoadSettingsFromNamedFile(File("bad.bin"), false);
        EXPECT_EQ(Ust(), before) << "refused: the image saved before the load is back";
        EXPECT_TRUE(Form->ImportListText().contains("CRC1")) << Form->ImportListText().toStdString();
    }
    PressImportListButton(1);
    Form->LoadSettingsFromNamedFile(File("bad.bin"), false);
    // Continuing keeps the file's bytes despite the mismatch. Index 6 of the file is index 0 of
    // the image, after the 6-byte record header.
    EXPECT_EQ(Ust()[0], bad[6]);
    EXPECT_TRUE(Form->SettingChanged());
}

TEST_F(KV61RTSettingsFiles, TextLoadSectionsErrorsAndDifferences)
{
    Open();
    TScopedRecordingMessageBoxes boxes;
    // Appended to the settings below because a file with settings but no CRC section is refused
    // before its lines are judged.
    const QStringList crc = {"[MapSetingsB_UstCRC16]", "Byte1=$AA", "Byte2=$8A"};

    // Rejected lines are listed by kind; a changed value is reported against the image.
    PressImportListButton(1);
    // One line for each outcome: $ZZ is no number, Nope is no known name, and Tset is valid but
    // differs from the image. The CRC byte and the unknown section are there to show what is not
    // reported.
    LoadText(QStringList{"[DevInfo]", "Ident=", "[MapSetingsB_UST]", "ToAI_Ix_GRP1_Iset=$ZZ", "Nope=$00",
                         "ToAI_Ix_GRP1_Tset=$01F4", "ToAI_CRC16_Byte1=$00", "[Unknown]", "A=$01"} +
             crc);
    EXPECT_TRUE(Form->ImportErrors().value("ConvertError").join(";").contains("ToAI_Ix_GRP1_Iset"));
    // Compared as a whole list, so the line under [Unknown] must not turn up here as a name that
    // was not found.
    EXPECT_EQ(Form->ImportErrors().value("NotFoundObject"), QStringList{"Nope=$00"});
    // The image holds 01 2C for this value, that is 300, and the file brings $01F4, 500; the
    // report puts the image's value first.
    EXPECT_TRUE(Form->NotEqualList().contains("ToAI_Ix_GRP1_Tset:$012C<>$01F4")) << Form->NotEqualList().join(" ").toStdString();
    for (const QString& l : Form->NotEqualList())
        EXPECT_FALSE(l.startsWith("ToAI_CRC16_Byte"));

    // Only the user names load; settings without their CRC section do not.
    const std::size_t shown = boxes.Requests().size();
    // Here no box may appear: the CRC section is demanded for the settings, not for the user
    // names.
    LoadText({"[MapSetingsB_UserInfo]", "Dev_STATION_C=$41"});
    EXPECT_EQ(boxes.Requests().size(), shown);
    // The error follows the program's language.
    const TLangInfo language = ProgLanguage;
    const std::pair<const char*, std::pair<const char*, const char*>> languages[] = {
        {"Ru", {"Ошибка загрузки уставок", "Объем данных неполный"}},
        {"En", {"Error loading settings", "Data volume incomplete"}}};
    std::size_t expected = shown;
    for (const auto& [ident, texts] : languages) {
        // ProgLanguage is global to the program, so the copy taken above is put back after the
        // loop.
        ProgLanguage.Ident = QString::fromLatin1(ident);
        // Changes the high byte of the value that the file sets, so image and file differ in both
        // passes.
        Ust()[2] = 0x77;
        LoadText({"[MapSetingsB_UST]", "ToAI_Ix_GRP1_Tset=$0001"});
        ASSERT_EQ(boxes.Requests().size(), ++expected) << ident;
        EXPECT_EQ(boxes.Requests().back().Caption, QString::fromUtf8(texts.first));
        EXPECT_EQ(boxes.Requests().back().Text, QString::fromUtf8(texts.second));
    }
    ProgLanguage = language;
}

TEST_F(KV61RTSettingsFiles, IdentCheckOfTextFiles)
{
    Open();
    TScopedRecordingMessageBoxes boxes;
    const QStringList body = {"[MapSetingsB_UserInfo]", "Dev_LINK_C=$42"};
    // No ident or an empty one: nothing is asked.
    for (const QStringList& head : {QStringList{"[DevInfo]"}, QStringList{"[DevInfo]", "Ident="}})
        EXPECT_TRUE(Form->CheckIniListBySection(head + body, "DevInfo"));
    EXPECT_TRUE(boxes.Requests().empty());
    // Another model's file asks first and loads only on Yes.
    const QStringList other = QStringList{"[DevInfo]", "Ident=RT-OTHER"} + body;
    // No answer is queued for this question, so the recorder's own reply counts, and that is not
    // Yes.
    EXPECT_FALSE(Form->CheckIniListBySection(other, "DevInfo"));
    boxes.Answer({IDYES});
    EXPECT_TRUE(Form->CheckIniListBySection(other, "DevInfo"));
    // One question for each of the two calls with the other ident, and none from the checks before
    // them.
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_TRUE(boxes.Requests()[1].Text.contains("RT-OTHER"));
}

TEST_F(KV61RTSettingsFiles, RepeatedLoadCountFromShift)
{
    Open();
    TScopedRecordingMessageBoxes boxes;
    // Plays a held Shift key, which makes the load ask for a repeat count first. The previous
    // source is kept and put back at the end, since it serves the whole program.
    auto old = KeyState::SetModifierSource([] { return Qt::KeyboardModifiers(Qt::ShiftModifier); });
    // A number too small, a number too large and something that is no number: all three must be
    // refused with the text as typed.
    for (const char* answer : {"0", "101", "x"}) {
        // Armed in each pass, ahead of the call, because the query blocks until it is answered.
        WhenModal<TfmBaseInputQuery>([answer](TfmBaseInputQuery* d) {
            EXPECT_EQ(d->Caption(), "Query for Load Settings Count");
            d->lbeValue->SetText(answer);
            d->OKBtn->Click();
        });
        TFileDialog::SetRunner([](TFileDialog&) {
            ADD_FAILURE() << "no file is asked after a wrong count";
            return false;
        });
        Form->LoadSettingsFromFile(false);
        ASSERT_FALSE(boxes.Requests().empty());
        EXPECT_EQ(boxes.Requests().back().Caption, "Error");
        EXPECT_EQ(boxes.Requests().back().Text, QString("Invalid Load Settings Count: ") + answer);
    }
    KeyState::SetModifierSource(old);
}

TEST_F(KV61RTSettingsFiles, DefaultsFromTheModelDatabase)
{
    Open();
    TScopedRecordingMessageBoxes boxes;
    // Answers the confirmation. With no defaults stored the second box is then the error.
    boxes.Answer({IDYES});
    Form->LoadDefaults();
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[1].Text, "Error: No default settings found in device DB");

    Form->Map()->DBDev()->SetBinDataValue("Settings\\Default",
                                          "[DevInfo]\r\nIdent=KV61RT-TEST\r\n\r\n[MapSetingsB_UST]\r\n"
                                          "ToAI_Ix_GRP1_Tset=$0032\r\n\r\n[MapSetingsB_UstCRC16]\r\nByte1=$AA\r\nByte2=$8A\r\n");
    boxes.Answer({IDNO});
    Form->LoadDefaults();
    // The image holds 01 2C for the value and the defaults hold 00 32, so an unchanged low byte 2C
    // proves that nothing was loaded.
    EXPECT_EQ(quint8(Ust()[3]), 0x2C) << "No leaves the image";
    // The defaults here change a value without their CRC: the import list lets them in.
    boxes.Answer({IDYES});
    // The question is answered from the queue, but the import list is a real modal dialog and
    // needs its own handler, armed before the load.
    PressImportListButton(1);
    Form->LoadDefaults();
    EXPECT_EQ(quint8(Ust()[2]), 0x00);
    EXPECT_EQ(quint8(Ust()[3]), 0x32);
    // Boxes 0 and 1 belong to the first attempt, so index 2 is the question that was answered No.
    EXPECT_TRUE(boxes.Requests()[2].Caption == "Уставки по умолчанию");

    Form->mnuSaveDefaultsClick();
    EXPECT_EQ(boxes.Requests().back().Caption, "Save Defaults");
    EXPECT_EQ(boxes.Requests().back().Text, "Sorry, this function is not relized yet!");
}

TEST_F(KV61RTSettingsFiles, DialogsStartInTheDataFolderAndCtrlPicksBinary)
{
    Open();
    TSaveDialog save;
    Form->InitFileSettingsDialog(save, "T", true);
    EXPECT_EQ(save.Filter(), "Уставки (*.set)|*.set|Binary files (*.bin)|*.bin");
    // Filter indexes count from 1: 1 is the text format and 2, expected below with Ctrl held, the
    // binary one.
    EXPECT_EQ(save.FilterIndex(), 1);
    EXPECT_EQ(save.DefaultExt(), "set");
    EXPECT_EQ(QDir(save.InitialDir()), QDir(TKVPaths::DataDir()));
    // The model's alias, or its name when the alias is empty (as the descriptor leaves it).
    EXPECT_EQ(save.FileName(), "KV61RT-TEST.set");

    TScopedRecordingMessageBoxes boxes;
    // The text save stores its file name, from which the dialog below must suggest kept.bin with
    // the extension swapped.
    Form->SaveSettingsToFile(File("kept.set"));
    auto old = KeyState::SetModifierSource([] { return Qt::KeyboardModifiers(Qt::ControlModifier); });
    TFileDialog::SetRunner([](TFileDialog& d) {
        EXPECT_EQ(d.FilterIndex(), 2);
        EXPECT_EQ(d.DefaultExt(), "bin");
        EXPECT_EQ(d.FileName(), "kept.bin");
        // Returning false acts as a cancelled dialog, so the test ends without writing a second
        // file.
        return false;
    });
    Form->mnuSaveToFileClick();
    KeyState::SetModifierSource(old);
}



// The edit status, then the four main areas in items of the buffer size, and the pages.
TEST_F(KV61RTRelayStart, GoodStatusReadsTheMainAreasAndBuildsThePages)
{
    StartOn(7);
    // The reads are chained through the event loop, so the start is over only when the pages are
    // asked for. On a timeout the frames seen so far tell where it stopped.
    ASSERT_TRUE(SpinUntil([this] { return Form && Form->FramesCreated == 1; }, 8000)) << Frames().join("\n").toStdString();
    // After slave 01, function 44 and a zero byte come the address, high byte first, and a
    // one-byte count. The 500 settings bytes at 0x2000 are fetched as F0 + F0 + 14, that is 240 +
    // 240 + 20, at 0x2000, 0x20F0 and 0x21E0; the CRC word follows at 0x21F4.
    const QStringList expected = {"01 44 00 E0 00 01", "01 44 00 30 00 40", "01 44 00 20 00 F0", "01 44 00 20 F0 F0",
                                  "01 44 00 21 E0 14", "01 44 00 21 F4 02", "01 44 00 40 00 10"};
    QStringList frames = Frames();
    // Six bytes written as hex pairs with five spaces between them take 17 characters.
    for (QString& f : frames)
        f = f.left(17); // the CRC left off
    EXPECT_EQ(frames, expected);
    EXPECT_TRUE(Form->NeedFullWrite());
}

// A CRC problem offers the choices; what each does on the line.
TEST_F(KV61RTRelayStart, CrcProblemChoices)
{
    TScopedRecordingMessageBoxes boxes;
    // Goes into the window's model alone, as the simulator's copy was made in SetUp. It supplies
    // the text for the choice of the defaults.
    ModelSql("INSERT INTO tblBinData (Section, \"Key\", Value) VALUES ('Settings', 'Default', "
             "CAST('[MapSetingsB_UserInfo]' || char(13, 10) || 'Dev_LINK_C=$41' AS BLOB));");
    struct TCase
    {
        const char* Name;
        int Status;
        int Choice;
    } cases[] = {{"cancel", 9, 0}, {"repeat", 8, 1}, {"defaults", 10, 2}};
    // Statuses 8, 9 and 10 all lead to the same question; the cases differ in the item chosen.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const int choice = c.Choice;
        // A loaded machine may take long to the question: wait up to about 20 s, not the usual 2 s.
        const int tries = 2000;
        // Armed before StartOn, because the question comes up while the event loop runs after the
        // first reply.
        WhenModal<TfmSelectItem>(
            [choice](TfmSelectItem* d) {
                EXPECT_EQ(d->Caption(), "Ошибка CRC уставок");
                EXPECT_EQ(d->ContainerItems()->Count(), 4);
                d->SetContainerItemIndex(choice);
                d->bbOk->Click();
                // The next handler is armed inside this one, since the repeated request brings the
                // same question again and would otherwise wait without an answer.
                if (choice == 1) // the second reply comes with the same status: cancel it then
                    WhenModal<TfmSelectItem>(
                        [](TfmSelectItem* d) {
                            d->SetContainerItemIndex(0);
                            d->bbOk->Click();
                        },
                        tries);
            },
            tries);
        StartOn(c.Status);
        if (c.Choice == 2) {
            ASSERT_TRUE(SpinUntil([this] { return Form && Form->FramesCreated == 1; }, 8000));
            EXPECT_TRUE(Form->NeedFullWrite());
            QStringList frames = Frames();
            for (QString& f : frames)
                f = f.left(17);
            // The settings at 0x2000 and their CRC word are not requested: with the defaults
            // chosen they are not taken from the relay. The other areas are still read.
            EXPECT_EQ(frames, QStringList({"01 44 00 E0 00 01", "01 44 00 30 00 40", "01 44 00 40 00 10",
                                           "01 44 00 F0 00 20"}));
        } else {
            EXPECT_TRUE(Closed());
            int status = 0;
            for (const QString& f : Frames())
                status += f.startsWith("01 44 00 E0 00 01");
            // Repeating sends the status request a second time, cancelling leaves it at one.
            EXPECT_EQ(status, c.Choice == 1 ? 2 : 1);
            EXPECT_EQ(Frames().size(), status) << "no reads besides the status";
        }
        // The next pass replaces the line and the connection, so the window using them has to be
        // gone first.
        delete Form.data();
        if (Connection) Connection->Close();
        Line->Stop();
    }
}

TEST_F(KV61RTRelayStart, DisabledEditAsksFirst)
{
    TScopedRecordingMessageBoxes boxes;
    StartOn(4);
    // No answer is queued, so the question is not answered with Yes, and the window must close by
    // itself.
    EXPECT_TRUE(Closed());
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "Редактирование запрещено");
    // Nothing but the status request may have been sent.
    EXPECT_EQ(Frames().size(), 1);
}

TEST_F(KV61RTRelayStart, CrcMismatchAsksToReadAgainAndStaysOnYes)
{
    TScopedRecordingMessageBoxes boxes;
    // Two answers for two identical questions: the simulator serves the same wrong byte on the
    // second read, so Yes leads to the question again and No ends it.
    boxes.Answer({IDYES, IDNO});
    // A settings byte changed without its CRC.
    StartOn(7, {{"0x2000", "0D"}});
    EXPECT_TRUE(Closed()) << "the second No closes";
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "Ошибка CRC уставок");
    int status = 0;
    for (const QString& f : Frames())
        status += f.startsWith("01 44 00 E0 00 01");
    EXPECT_EQ(status, 2) << "Yes read again instead of closing";
}

TEST_F(KV61RTRelayStart, StartFailures)
{
    TScopedRecordingMessageBoxes boxes;
    // The line drops every read: the failure is shown and the window goes.
    StartOn(7, {}, {"--drop:1.0", "--fault-functions", "0x44"});
    // Waits longer than Closed() does, because a dropped request has to time out before the window
    // can react.
    EXPECT_TRUE(SpinUntil([this] { return Form.isNull(); }, 20000));
    ASSERT_FALSE(boxes.Requests().empty());
    EXPECT_EQ(boxes.Requests().back().Icon(), MB_ICONERROR);
    EXPECT_FALSE(boxes.Requests().back().Text.isEmpty());
}

// After the line came back the window checks the relay's identification and reads its settings again;
// another relay on the line makes it let go of the port.
TEST_F(KV61RTRelayStart, ReconnectChecksTheIdentification)
{
    // The same start serves both: as the start-up frames show, no identification is asked for on
    // opening, so the window opens on the other relay too and notices it only on reconnecting.
    for (const QByteArray& ident : {QByteArray("RT-DEMO-MODEL-1\xFF"), QByteArray("RT-DEMO-MODEL-2\xFF")}) {
        SCOPED_TRACE(ident.toStdString());
        const bool same = ident.startsWith("RT-DEMO-MODEL-1");
        TScopedRecordingMessageBoxes boxes;
        StartOn(7, {}, {}, ident);
        ASSERT_TRUE(SpinUntil([this] { return Form && Form->FramesCreated == 1; }, 8000));
        const qsizetype before = Frames().size();
        // With this menu item checked, a reopened port brings up the question about reading the
        // settings again.
        Form->MenuItem("mnuShowReconnectDlg")->SetChecked(true);
        // 1 closes the port and 0 opens it again, as the checks of Active() show.
        Form->DisConnectPort(1);
        EXPECT_FALSE(Connection->Active());
        boxes.Answer({IDYES});
        Form->DisConnectPort(0);
        ASSERT_TRUE(SpinUntil([&] { return boxes.Requests().size() >= 2; }, 8000));
        EXPECT_EQ(boxes.Requests()[0].Caption, "Связь восстановлена");
        QStringList frames = Frames().mid(before);
        for (QString& f : frames)
            f = f.left(17);
        if (same) {
            // The identification request is function 11 hex (17) and only four bytes long, so
            // left(17) keeps its CRC C0 2C. This time the CRC word at 0x21F4 is read before the
            // settings, and the edit status is not asked for.
            EXPECT_EQ(frames, QStringList({"01 11 C0 2C", "01 44 00 21 F4 02", "01 44 00 20 00 F0", "01 44 00 20 F0 F0",
                                           "01 44 00 21 E0 14", "01 44 00 40 00 10"}));
            EXPECT_EQ(boxes.Requests()[1].Text, "Уставки прочитаны после восстановления связи");
            EXPECT_TRUE(Connection->Active());
        } else {
            // After a foreign identification no read may follow, and the port must be released.
            EXPECT_EQ(frames, QStringList({"01 11 C0 2C"}));
            EXPECT_EQ(boxes.Requests()[1].Icon(), MB_ICONERROR);
            EXPECT_TRUE(boxes.Requests()[1].Text.startsWith("После восстановления связи отвечает другое"));
            EXPECT_FALSE(Connection->Active());
        }
        delete Form.data();
        Connection->Close();
        Line->Stop();
    }
}

// Reading the settings back, and a raw cluster dump, over the line.
TEST_F(KV61RTRelayStart, ReadBackAndClusterDump)
{
    TScopedRecordingMessageBoxes boxes;
    StartOn(7);
    ASSERT_TRUE(SpinUntil([this] { return Form && Form->FramesCreated == 1; }, 8000));
    // Marks the settings as changed, and the next line makes them so; the read must undo both.
    Form->SetSettingChanged(true);
    Ust()[0] = 0x55;
    qsizetype before = Frames().size();
    boxes.Answer({IDYES});
    Form->LoadSettingsFromDevice();
    ASSERT_TRUE(SpinUntil([&] { return boxes.Requests().size() >= 2; }, 8000));
    EXPECT_EQ(boxes.Requests()[0].Caption, "Чтение уставок");
    EXPECT_EQ(boxes.Requests()[1].Text, "Уставки прочитаны из устройства");
    QStringList frames = Frames().mid(before);
    for (QString& f : frames)
        f = f.left(17);
    // Just the settings in their three parts and the CRC word; the other areas are left out of a
    // read-back.
    EXPECT_EQ(frames, QStringList({"01 44 00 20 00 F0", "01 44 00 20 F0 F0", "01 44 00 21 E0 14", "01 44 00 21 F4 02"}));
    EXPECT_EQ(quint8(Ust()[0]), 0x0C);
    EXPECT_FALSE(Form->SettingChanged());
    EXPECT_FALSE(Form->Action("actApply")->isEnabled());

    before = Frames().size();
    // Returns before the data is there. The file is written when the relay's reply arrives, so the
    // test waits for it to appear.
    Form->SaveClusterDataByName("MapSInfo_ERInfo", File("er.bin"));
    ASSERT_TRUE(SpinUntil([&] { return QFile::exists(File("er.bin")); }, 5000));
    // 16 bytes, as many as the count 10 hex in the request checked next.
    EXPECT_EQ(Read(File("er.bin")), KV61RTBytes("020D0100011A03000000000000000000"));
    EXPECT_EQ(Frames().mid(before).join("|").left(17), "01 44 00 40 00 10");
}

TEST_F(KV61RTSettingsFiles, ReadBackInEmulationSendsNothing)
{
    Open();
    TScopedRecordingMessageBoxes boxes;
    Ust()[0] = 0x55;
    boxes.Answer({IDYES});
    Form->LoadSettingsFromDevice();
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[1].Text, "Уставки прочитаны из данных эмуляции");
    // 0C is the first byte of the stored emulation data, so the edited 55 has been overwritten.
    EXPECT_EQ(quint8(Ust()[0]), 0x0C);
    // Reopening the line in emulation asks nothing.
    Form->MenuItem("mnuShowReconnectDlg")->SetChecked(true);
    Form->DisConnectPort(0);
    // Still the two boxes of the read-back: with the menu item checked, reopening must not add a
    // question when no line is in use.
    EXPECT_EQ(boxes.Requests().size(), 2u);
}

// With the line closed no load starts: the connection error is shown and the image stays.
TEST_F(KV61RTRelayStart, LoadsNeedTheLine)
{
    TScopedRecordingMessageBoxes boxes;
    StartOn(7);
    ASSERT_TRUE(SpinUntil([this] { return Form && Form->FramesCreated == 1; }, 8000));
    // Closed after the window is fully built, so that the handlers below meet a working window
    // without a line.
    Connection->Close();
    const TBytes before = Ust();
    TFileDialog::SetRunner([](TFileDialog&) {
        ADD_FAILURE() << "no file is asked without the line";
        return false;
    });
    // Both menu handlers go through the same check. They report the error in a box and return, so
    // no exception reaches the test.
    for (auto load : {&KV61RTFilesTestForm::mnuLoadFromFileClick, &KV61RTFilesTestForm::mnuLoadDefaultsClick}) {
        const std::size_t shown = boxes.Requests().size();
        (Form->*load)();
        ASSERT_EQ(boxes.Requests().size(), shown + 1);
        EXPECT_EQ(boxes.Requests().back().Caption, "Ошибка в работе программы");
        EXPECT_EQ(boxes.Requests().back().Text, "Нет связи с устройством");
    }
    EXPECT_EQ(Ust(), before);
}

TEST_F(KV61RTRelayStart, MissingEditStatusRequestFailsTheOpening)
{
    // Overwrites the command list from SetUp with one that has no ShowEditStatus entry. It must
    // happen before StartOn, where the window looks the request up.
    ModelSql("UPDATE tblStorage SET Value = 'ShowDeviceIdent\n\tRequest = [11]\n\tReplySize = 16\n' "
             "WHERE Section = 'Flash' AND Key = 'CommandList';");
    try {
        // The exception comes out of Form->Init() and through Open(), so the opening fails in the
        // call itself and not later in the event loop.
        StartOn(7);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Failed to get request for checking edit status.");
    }
}

namespace {

// The identification peer: Debian's pymodbus serving only function 17 on one end of a socat pty pair.
class KV61RTIdentPeer : public ::FormsOnKVLib
{
protected:
    void SetUp() override
    {
        FormsOnKVLib::SetUp();
        // The peer's serial server imports serial_asyncio, which its package only recommends.
        for (const QString& why : {TestTools::MissingProgram("socat"),
                                   TestTools::MissingPythonModules({"pymodbus.server", "serial_asyncio"})})
            if (!why.isEmpty()) FAIL() << why.toStdString();
        // The model's library row: its name and ident, as a model package registers them.
        Exec("INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident) VALUES (9041, 'NVL', 1, 0, "
             "'RT-Demo', 'RT-DEMO-MODEL-1')");
        // Same LibID as in the row above and in the test's SetDeviceID; the descriptor finds its
        // ident through it. Both rows are written before Start().
        Exec("INSERT INTO LibInfo (LibID, Active, Alias) VALUES (9041, 1, 'RTDemo')");
        Start();
    }
    void TearDown() override
    {
        // The client refers to the connection, so it goes first. The peer is stopped before socat
        // because it works on the pty that socat provides, and a process that ignores terminate()
        // for 3 s is killed.
        Client.reset();
        if (Connection) Connection->Close();
        Connection.reset();
        for (QProcess* p : {&Peer, &Socat}) {
            p->terminate();
            if (!p->waitForFinished(3000)) p->kill();
            p->waitForFinished(1000);
        }
        FormsOnKVLib::TearDown();
    }
    // The identification data the pack hands on for the peer answering with Ident.
    QByteArray Identify(const QString& Ident)
    {
        // Failures on the way are returned as text such as "no pty". The test compares the result
        // with the expected bytes, so the reason shows up in its message.
        const QString master = Dir.filePath("master"), line = Dir.filePath("line");
        // socat joins two ptys and names them by links in the temporary directory: the program
        // opens master, the peer opens line. The links appear some time after the process has
        // started, hence the wait.
        Socat.start("socat", {"pty,raw,echo=0,link=" + master, "pty,raw,echo=0,link=" + line});
        if (!Socat.waitForStarted(5000) || !SpinUntil([&] { return QFile::exists(line); }, 5000)) return "no pty";
        Peer.start("/usr/bin/python3", {QStringLiteral(KV61RT_IDENT_SLAVE), "--port", line, "--ident", Ident});
        if (!Peer.waitForStarted(5000)) return "peer did not start: " + Peer.errorString().toUtf8();
        QByteArray said;
        // The output is collected over the polls, as the word may arrive in pieces. Sending before
        // the peer is ready would lose the request, and with no retries there is no second one.
        if (!SpinUntil([&] { return (said += Peer.readAllStandardOutput()).contains("ready"); }, 20000))
            return "no peer: " + said + Peer.readAllStandardError();
        Connection = std::make_unique<TModbusConnection>();
        Connection->SetPort(master);
        Connection->SetBaudRate(br115200);
        Connection->SetMaxRetries(0);
        Connection->SetReceiveTimeout(500);
        Connection->Open();
        Client = std::make_unique<TModbusClient>();
        Client->SetConnection(Connection.get());
        Client->SetServerAddress(1);
        QByteArray data;
        bool replied = false;
        // Set before the request goes out. The separate flag ends the wait even if the reply
        // should carry no data.
        Client->OnServerIdReport = [&](TModbusClient*, const TTransactionInfo&, const QByteArray& Data) {
            data = Data;
            replied = true;
        };
        Client->ReportServerId();
        // When no reply comes within 5 s, data is still empty and the comparison in the test
        // fails.
        SpinUntil([&] { return replied; }, 5000);
        return data;
    }

    QTemporaryDir Dir;
    QProcess Socat, Peer;
    std::unique_ptr<TModbusConnection> Connection;
    std::unique_ptr<TModbusClient> Client;
};

} // namespace

// The model's descriptor knows its relay by the identification data alone, as an independent peer sends it.
TEST_F(KV61RTIdentPeer, RecognitionByTheIdentification)
{
    // Has to come before the descriptor is created, which takes its ident from the library row of
    // this device.
    SetDeviceID(9041);
    KV61RT::TKV61RT_InfoCreate descriptor;
    EXPECT_EQ(descriptor.DevIdentName(), "RT-DEMO-MODEL-1");
    const QByteArray data = Identify("RT-DEMO-MODEL-1");
    // The 15 characters and the run status FF, without the slave address, the function code or the
    // frame's CRC.
    EXPECT_EQ(data, QByteArray("RT-DEMO-MODEL-1\xFF")) << data.toStdString();
    EXPECT_TRUE(descriptor.CheckHeadReg(data));
    // One ident differs in its last digit, the other by a trailing space: the comparison must be
    // exact, not by prefix.
    for (const char* other : {"RT-DEMO-MODEL-2", "RT-DEMO-MODEL-1 "}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(descriptor.CheckHeadReg(QByteArray(other) + char(0xFF)));
    }
}

#include "KV61RTSerialWindowTest.moc"
