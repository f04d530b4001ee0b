// Whole register sets moved between a Modbus slave this project did not write (tools/mbslave over a socat
// pair), a copy of the test model database and settings files, through the transfer's own progress window.
#include "MessageBoxService.h"
#include "ModbusErrors.h"
#include "PtyClientFixture.h"
#include "TFDConnection.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBTypeInfo.h"
#include "TStrings.h"
#include "TestExceptions.h"
#include "TestWait.h"
#include "uDBAutoFill.h"
#include "uDataFlow.h"
#include "uDevToEmulData.h"
#include "uKVLib.h"
#include "uKVLibRoutines.h"
#include "uKVPaths.h"
#include "uMBErrorForm.h"
#include "uMBLetters.h"
#include "uProgSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Holding registers 8-11 and 20-21: the model's settings registers (status column DevUst).
const QByteArray SeedAt8 = QByteArray::fromHex("01F402800003FF9C");
const QByteArray SeedAt20 = QByteArray::fromHex("006400C8");

// Gives each test its own program folder, data folder and model copy, so that transfers can write
// freely. Tests build transfers with Make, drive them with Run and check the slave through
// ReadBack.
class DataFlowOnSlave : public PtyClientFixture
{
protected:
    TPtyModbusSlave::TOptions SlaveOptions() const override
    {
        return {.Registers = {{8, SeedAt8}, {20, SeedAt20}}};
    }

    void SetUp() override
    {
        PtyClientFixture::SetUp();
        if (!Ready()) return;
        oldXdg = qgetenv("XDG_DATA_HOME");
        // The data folder is looked up through this variable, so writable copies land in a
        // temporary folder and not in the user's own.
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        TKVPaths::SetProgramDir(prog.path());
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/ProgSet.db"), prog.filePath("ProgSet.db")));
        // ProgLanguage is global to the process; TearDown puts the saved value back for the tests
        // that follow.
        savedLanguage = ProgLanguage;
        ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
        CreateKVLib();
        ASSERT_NE(KVLib, nullptr);
        QDir().mkpath(prog.filePath("DevMap"));
        ASSERT_TRUE(QFile::copy(VORNA_TESTMODEL_DB, ModelFile()));
        // QFile::copy carries the source's permissions along, so a read-only source would give a
        // copy that the ReadWrite connection below could not change.
        QFile::setPermissions(ModelFile(), QFile::ReadOwner | QFile::WriteOwner);
        model.SetDriverName("SQLite");
        model.Params().SetValue("Database", ModelFile());
        model.Params().SetValue("OpenMode", "ReadWrite");
        model.Open();
    }

    void TearDown() override
    {
        // KVLib doubles as the sign that SetUp got past its Ready() check; without it there is no
        // model or library to take down.
        if (KVLib) {
            model.Close();
            delete frmMBError();
            DestroyKVLib();
            ProgLanguage = savedLanguage;
            TKVPaths::SetProgramDir({});
            // A variable that was not set before comes back as an empty one, which the XDG rules
            // treat the same way.
            qputenv("XDG_DATA_HOME", oldXdg);
        }
        PtyClientFixture::TearDown();
    }

    // Below the program folder: writes go to the data folder's copy.
    QString ModelFile() const { return prog.filePath("DevMap/TestModel.db"); }
    QString UstFile() const { return work.filePath("dev.ust"); }

    // Each call gives a fresh transfer over the shared model, client and types. DevUst selects the
    // rows that take part, and DataCol names the column holding their bytes.
    template <class T> std::unique_ptr<T> Make(const QString& DataCol = QStringLiteral("DevUstData"))
    {
        auto flow = std::make_unique<T>();
        flow->Init(&model, &client, &types);
        flow->SetColumnName(QStringLiteral("RegData"), QStringLiteral("RegName"), QStringLiteral("DevUst"),
                            DataCol);
        // This name becomes the first line of a saved file, and a file that starts with another
        // name is refused on loading.
        flow->DevName = QStringLiteral("KV61-TEST");
        return flow;
    }

    // Shows the window modally as a caller does; a transfer that never ends fails the test.
    static int Run(TDataFlow& Flow)
    {
        QPointer<TfrmDataFlow> form = Flow.frmDataFlow();
        bool timedOut = false;
        // The form is the timer's context, so the timer is dropped if the form is destroyed first.
        // mrAbort differs from the mrOk and mrCancel that the tests expect.
        QTimer::singleShot(20000, form, [&] {
            timedOut = true;
            form->SetModalResult(mrAbort);
        });
        const int shown = form->ShowModal();
        EXPECT_FALSE(timedOut) << "the transfer window never closed";
        EXPECT_EQ(shown, Flow.ModalResult());
        return Flow.ModalResult();
    }

    // The slave's settings registers as a data list, read through a fresh transfer.
    QStringList ReadBack()
    {
        // With no Ver_PO_CPU set, the first line is the bare "KV61-TEST"; callers comparing with
        // SeedLines replace its first entry. Registers start at index 1.
        TStringList list;
        auto flow = Make<TUstToFile>();
        flow->SetDataList(&list);
        EXPECT_EQ(Run(*flow), mrOk);
        QStringList lines;
        for (int i = 0; i < list.Count(); ++i)
            lines << list.Strings(i);
        return lines;
    }

    void WriteFile(const QByteArray& Text)
    {
        QFile f(UstFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(Text);
    }

    QByteArray Stored(const QString& Name)
    {
        // A NULL column comes back as a null byte array, so callers can tell "nothing stored" with
        // isNull().
        return model.ExecSQLScalar("SELECT DevUstData FROM RegData WHERE RegName = ?", {Name}).toByteArray();
    }

    void AddUnreachableRegister()
    {
        // Beyond the slave's 256-register map: answered with exception 02.
        model.ExecSQL(
            "INSERT INTO AddressMap (Name, Address, ValueType, TypeName) VALUES ('FAR_REG', 300, 'num', "
            "'NUM_1000')");
        // Both rows are needed: AddressMap gives the address, RegData brings the register into the
        // transfers. The values go by position and must follow the column order of RegData.
        model.ExecSQL("INSERT INTO RegData VALUES ('FAR_REG', NULL, 0, X'0001', 1)");
    }

    // prog stands for the program folder, data for the user's data folder, and work takes the
    // files a test creates; all three are removed with the fixture.
    QTemporaryDir prog, data, work;
    QByteArray oldXdg;
    TLangInfo savedLanguage;
    TFDConnection model;
    TMBTypeInfo types;
};

// The text form has the bytes in reverse: 01F4 on the wire is written $F401, and FF9C becomes
// $9CFF. The first line is the device name and, after "|", the CPU version.
const QStringList SeedLines = {
    "KV61-TEST|1.05",   "NUM_RANGE=$F401",  "NUM_STEP=$8002",   "LIST_MODE=$0300",
    "NUM_SIGNED=$9CFF", "UST_GRP1_I=$6400", "UST_GRP2_I=$C800",
};

} // namespace

TEST(DataFlowBasics, InitNeedsEveryObjectAndValuesConvertBothWays)
{
    TDevToDB flow;
    EXPECT_EQ(ExceptionText([&] { flow.Init(nullptr, nullptr, nullptr); }),
              QStringLiteral("TDataFlow.Init: оne of working objects is not assigned"));

    TUstToFile ust;
    const TBytes bytes = QByteArray::fromHex("01020A");
    EXPECT_EQ(ust.DataArrayToStr(bytes), "$0A0201");
    TBytes back;
    // The same text parses two ways: with flag 2 the bytes are turned round again, undoing
    // DataArrayToStr, while with flag 4 they stay in text order.
    TFileToDev::GetOrSetRegDataProc(nullptr, QStringLiteral("$0A0201"), back, 1 | 2);
    EXPECT_EQ(back, bytes);
    TFileToDev::GetOrSetRegDataProc(nullptr, QStringLiteral("$0A0201"), back, 1 | 4);
    EXPECT_EQ(back, QByteArray::fromHex("0A0201"));

    TMBReg reg;
    reg.SetBytesInOneReg(2);
    // One register of two bytes needs "$" and exactly four hex digits. The rejected values have,
    // in turn, a non-hex digit, too many digits, no "$", too few digits and no text.
    reg.SetCount(1);
    const TFileToDev fileToDev;
    for (const auto& [value, ok] : std::vector<std::pair<QString, bool>>{{"$12F4", true},
                                                                         {"$12G4", false},
                                                                         {"$0012F4", false},
                                                                         {"12F4", false},
                                                                         {"$1", false},
                                                                         {"", false}})
        EXPECT_EQ(fileToDev.ValidValueFor(&reg, value), ok) << value.toStdString();
}

TEST(DataFlowBasics, CaptionPercentage)
{
    // 1 of 20 is 5 percent, padded to two digits. An empty job counts as finished, which also
    // avoids a division by zero.
    EXPECT_EQ(TfrmDataFlow::PercentText(1, 20), " 05 % ");
    EXPECT_EQ(TfrmDataFlow::PercentText(20, 20), " 100 % ");
    EXPECT_EQ(TfrmDataFlow::PercentText(0, 0), " 100 % ");
}

TEST_F(DataFlowOnSlave, DeviceToFileWritesTheSettingsInTableOrder)
{
    if (!Ready()) return;
    auto flow = Make<TUstToFile>();
    flow->Ver_PO_CPU = QStringLiteral("1.05");
    flow->FileName = UstFile();
    int completed = 0;
    flow->OnCompleteReadEvent = TNotifyEvent([&](QObject*) { ++completed; });
    ASSERT_EQ(Run(*flow), mrOk);
    EXPECT_EQ(completed, 1);
    QFile f(UstFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file starts with the UTF-8 byte order mark and ends each line with CR LF, the last one
    // included.
    EXPECT_EQ(f.readAll(), "\xEF\xBB\xBF" + SeedLines.join("\r\n").toUtf8() + "\r\n");
}

TEST_F(DataFlowOnSlave, FileToDeviceRestoresTheSavedBytes)
{
    if (!Ready()) return;
    {
        // This transfer has no CPU version, so the file's first line carries none; the load
        // further down, as version 2.00, relies on that.
        auto save = Make<TUstToFile>();
        save->FileName = UstFile();
        ASSERT_EQ(Run(*save), mrOk);
    }
    // Two registers change on the device, then the file goes back.
    TMBLetter letter;
    letter.SetClient(&client);
    TStringList list;
    list.Add("KV61-TEST");
    list.Add("NUM_RANGE=$0100");
    list.Add("num_range=$0200"); // another letter case: the first line wins
    list.Add("NUM_STEP=$0300");
    list.Add("LIST_MODE=$0000");
    list.Add("NUM_SIGNED=$0000");
    list.Add("UST_GRP1_I=$0000");
    list.Add("UST_GRP2_I=$0000");
    {
        auto change = Make<TFileToDev>();
        // The list takes the place of the file as the source, in the same line format.
        change->SetDataList(&list);
        ASSERT_EQ(Run(*change), mrOk);
    }
    // mid(1, 2) skips the device line. $0100 shows that the later num_range line with $0200 was
    // ignored.
    EXPECT_EQ(ReadBack().mid(1, 2), (QStringList{"NUM_RANGE=$0100", "NUM_STEP=$0300"}));

    auto load = Make<TFileToDev>();
    load->FileName = UstFile();
    load->Ver_PO_CPU = QStringLiteral("2.00"); // a device line without a version fits any
    ASSERT_EQ(Run(*load), mrOk);
    QStringList expected = SeedLines;
    expected[0] = "KV61-TEST";
    EXPECT_EQ(ReadBack(), expected);
}

TEST_F(DataFlowOnSlave, RefusedFilesSendNothing)
{
    if (!Ready()) return;
    struct TCase
    {
        const char* name;
        QByteArray text;
        std::vector<int> answers;
        // The number of message boxes expected: one in each case, so a refusal stops at its first
        // problem.
        int boxes;
    };
    // Starts with a line break so that it can follow a bare device line. $0001 differs from the
    // seeded values, so a write that slipped through would show in the final ReadBack.
    const QByteArray rest = "\r\nNUM_RANGE=$0001\r\nNUM_STEP=$0001\r\nLIST_MODE=$0001\r\nNUM_SIGNED=$0001\r\n"
                            "UST_GRP1_I=$0001\r\nUST_GRP2_I=$0001\r\n";
    const std::vector<TCase> cases = {
        {"empty file", "", {}, 1},
        {"device line only", "KV61-TEST\r\n", {}, 1},
        {"another device", "KV99" + rest, {}, 1},
        {"another CPU version, declined", "KV61-TEST|9.99" + rest, {IDNO}, 1},
        {"fewer names, declined", "KV61-TEST\r\nNUM_RANGE=$0001\r\n", {IDNO}, 1},
        {"not hex", "KV61-TEST\r\nNUM_RANGE=$12G4" + rest.mid(rest.indexOf("\r\nNUM_STEP")), {}, 1},
        {"three bytes for two",
         "KV61-TEST\r\nNUM_RANGE=$0102FF" + rest.mid(rest.indexOf("\r\nNUM_STEP")),
         {},
         1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(c.text);
        TScopedRecordingMessageBoxes boxes;
        // IDNO answers the cases that ask whether to go on; the others only report and need no
        // prepared answer.
        boxes.Service().Answers = c.answers;
        auto flow = Make<TFileToDev>();
        flow->Ver_PO_CPU = QStringLiteral("1.05");
        flow->FileName = UstFile();
        EXPECT_EQ(Run(*flow), mrCancel);
        EXPECT_EQ(int(boxes.Requests().size()), c.boxes);
        if (QByteArray(c.name).startsWith("not hex")) {
            ASSERT_FALSE(boxes.Requests().empty());
            EXPECT_TRUE(boxes.Requests()[0].Text.contains("NUM_RANGE=$12G4"))
                << boxes.Requests()[0].Text.toStdString();
        }
    }
    // Checked once after all the cases: the slave must still hold the seeded bytes.
    QStringList expected = SeedLines;
    expected[0] = "KV61-TEST";
    EXPECT_EQ(ReadBack(), expected);
}

TEST_F(DataFlowOnSlave, DatabaseAndDeviceExchangeTheStoredBytes)
{
    if (!Ready()) return;
    model.ExecSQL("UPDATE RegData SET DevUstData = X'0007' WHERE RegName = 'NUM_RANGE'");
    auto toDev = Make<TDBToDev>();
    ASSERT_EQ(Run(*toDev), mrOk);
    // The database keeps the bytes in wire order, so X'0007' reaches the slave as 0x0007 and reads
    // back in the text form as $0700.
    EXPECT_EQ(ReadBack().at(1), "NUM_RANGE=$0700");

    // Clearing the column first means that the values found afterwards can only come from the
    // device.
    model.ExecSQL("UPDATE RegData SET DevUstData = NULL");
    auto toDB = Make<TDevToDB>();
    ASSERT_EQ(Run(*toDB), mrOk);
    EXPECT_EQ(Stored("NUM_RANGE"), QByteArray::fromHex("0007"));
    EXPECT_EQ(Stored("NUM_SIGNED"), QByteArray::fromHex("FF9C"));
    EXPECT_EQ(Stored("UST_GRP2_I"), QByteArray::fromHex("00C8"));
}

TEST_F(DataFlowOnSlave, FailedReadsStoreNothingAndNameTheRegister)
{
    if (!Ready()) return;
    AddUnreachableRegister();
    // NUM_RANGE itself can be read. Its staying NULL shows that one failed register keeps the
    // whole set from being stored, not just its own value.
    model.ExecSQL("UPDATE RegData SET DevUstData = NULL WHERE RegName = 'NUM_RANGE'");
    {
        TScopedRecordingMessageBoxes boxes;
        auto flow = Make<TDevToDB>();
        EXPECT_EQ(Run(*flow), mrCancel);
        ASSERT_EQ(boxes.Requests().size(), 1u);
        EXPECT_TRUE(boxes.Requests()[0].Text.contains("FAR_REG")) << boxes.Requests()[0].Text.toStdString();
        EXPECT_TRUE(Stored("NUM_RANGE").isNull());
    }
    {
        TScopedRecordingMessageBoxes boxes;
        TStringList list;
        auto flow = Make<TUstToFile>();
        flow->FileName = UstFile();
        // File and list are both set as targets, so one failed read shows that neither is touched.
        flow->SetDataList(&list);
        EXPECT_EQ(Run(*flow), mrCancel);
        EXPECT_EQ(list.Count(), 0);
        EXPECT_FALSE(QFile::exists(UstFile()));
        ASSERT_EQ(boxes.Requests().size(), 1u);
        EXPECT_TRUE(boxes.Requests()[0].Text.contains("FAR_REG"));
    }
    // Gives NUM_RANGE a value again, leaving FAR_REG as the row that makes the write fail.
    model.ExecSQL("UPDATE RegData SET DevUstData = X'01F4' WHERE RegName = 'NUM_RANGE'");
    {
        // A rejected write closes the window as failed.
        TScopedRecordingMessageBoxes boxes;
        auto flow = Make<TDBToDev>();
        EXPECT_EQ(Run(*flow), mrCancel);
        ASSERT_EQ(boxes.Requests().size(), 1u);
        EXPECT_TRUE(boxes.Requests()[0].Text.contains("FAR_REG"));
    }
}

namespace {

QByteArray FileRow(const QString& File, const QString& Name)
{
    // A separate read-only connection looks at what really reached the file, independent of the
    // snapshot's own connection. In these files EmulData sits in AddressMap, while the model keeps
    // it in RegData.
    TFDConnection c;
    c.SetDriverName("SQLite");
    c.Params().SetValue("Database", File);
    c.Params().SetValue("OpenMode", "ReadOnly");
    c.Open();
    return c.ExecSQLScalar("SELECT EmulData FROM AddressMap WHERE Name = ?", {Name}).toByteArray();
}

void UseNames(TDevDataToDB& Snap, const QStringList& Names)
{
    Snap.SetRegNameListSourse(lsCustom);
    // Names is captured by value because the callback runs after this function has returned. It
    // clears the list first, so repeated calls do not pile up duplicates.
    Snap.OnCustomRegNameList = [Names](TStringList* List) {
        List->Clear();
        for (const QString& n : Names)
            List->Add(n);
    };
}

} // namespace

TEST_F(DataFlowOnSlave, SnapshotIntoNewDatabaseFiles)
{
    if (!Ready()) return;
    TDevDataToDB snap;
    snap.SetDBConnection(&model);
    snap.Letter()->SetClient(&client);
    snap.SetReadDestination(rdNewDB);
    UseNames(snap, {"NUM_RANGE", "LIST_MODE", "UST_GRP2_I"});
    // Registers are built from the names and the model, so both must be set before this call. One
    // fill then serves all the reads below.
    snap.FillRegs();
    int done = 0;
    snap.OnDone = [&](QObject*) { ++done; };
    for (const QString& file : {work.filePath("a.db"), work.filePath("b.db")}) {
        snap.SetNewDBFileName(file);
        snap.Letter()->ReadAllRegs();
        // ReadAllRegs returns before the answers arrive, so this count does not yet include the
        // current read.
        const int before = done;
        ASSERT_TRUE(SpinUntil([&] { return done > before; }, 10000));
        EXPECT_EQ(done, before + 1);
        // Bytes up to 0x20 at both ends stay: the raw data, not its text.
        EXPECT_EQ(FileRow(file, "LIST_MODE"), QByteArray::fromHex("0003"));
        EXPECT_EQ(FileRow(file, "NUM_RANGE"), QByteArray::fromHex("01F4"));
        EXPECT_EQ(FileRow(file, "UST_GRP2_I"), QByteArray::fromHex("00C8"));
        // The rows are in the file, yet the table seen through NewDBConnection is empty again, so
        // the second file starts without rows left from the first.
        EXPECT_EQ(snap.NewDBConnection()->ExecSQLScalar("SELECT COUNT(*) FROM AddressMap").toInt(), 0);
    }

    // An unwritable target: the database layer's error through the Modbus error hook, and no OnDone.
    QStringList reported;
    SetModbusErrorHook([&](const QString& m) { reported.append(m); });
    snap.SetNewDBFileName(work.filePath("missing/dir/c.db"));
    snap.Letter()->ReadAllRegs();
    // The result is not asserted: an ASSERT would leave the test here with the hook still holding
    // a reference to the local reported.
    SpinUntil([&] { return !reported.isEmpty(); }, 10000);
    SetModbusErrorHook({});
    EXPECT_EQ(reported.size(), 1);
    // Still two, one for each file that could be written.
    EXPECT_EQ(done, 2);
}

TEST_F(DataFlowOnSlave, NameSourcesOfTheSnapshot)
{
    if (!Ready()) return;
    TDevDataToDB snap;
    snap.RegNameList()->Add("KEPT");
    snap.SetRegNameListSourse(lsCustom);
    // With lsCustom and no callback assigned, the list stays as the caller filled it.
    snap.GetRegNameList();
    EXPECT_EQ(snap.RegNameList()->Count(), 1);
    snap.SetRegNameListSourse(lsAll);
    EXPECT_EQ(ExceptionText([&] { snap.GetRegNameList(); }), "DB connection not set");
    snap.SetDBConnection(&model);
    // lsAll needs the connection and replaces the list: KEPT is gone and the model's own names are
    // there.
    snap.GetRegNameList();
    EXPECT_EQ(snap.RegNameList()->IndexOf("KEPT"), -1);
    EXPECT_GE(snap.RegNameList()->IndexOf("NUM_RANGE"), 0);
}

// The engineer's round trip: settings saved, two registers changed on the device, the file loaded back,
// an emulation snapshot taken into the data folder's copy of the model, then read through an emulated
// client on that copy.
TEST_F(DataFlowOnSlave, SaveChangeRestoreSnapshotAndEmulate)
{
    if (!Ready()) return;
    // The bytes of the program folder's model before anything is written; the last check of the
    // test compares against them.
    const QByteArray shipped = [&] {
        QFile f(ModelFile());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    {
        auto save = Make<TUstToFile>();
        save->FileName = UstFile();
        ASSERT_EQ(Run(*save), mrOk);
    }
    {
        TStringList list;
        for (const char* line : {"KV61-TEST", "NUM_RANGE=$0900", "NUM_STEP=$0800", "LIST_MODE=$0300",
                                 "NUM_SIGNED=$9CFF", "UST_GRP1_I=$6400", "UST_GRP2_I=$C800"})
            list.Add(line);
        auto change = Make<TFileToDev>();
        change->SetDataList(&list);
        ASSERT_EQ(Run(*change), mrOk);
        // Proves that the change reached the device; otherwise the load below would have nothing
        // to restore.
        ASSERT_EQ(ReadBack().at(1), "NUM_RANGE=$0900");
    }
    {
        auto load = Make<TFileToDev>();
        load->FileName = UstFile();
        ASSERT_EQ(Run(*load), mrOk);
    }

    // The snapshot's caller moves the model to the data folder first.
    ASSERT_TRUE(TKVPaths::MakeWritable(&model));
    AddUnreachableRegister();
    // Address 13 is within the slave's map but the register has no RegData row. The snapshot must
    // skip it when storing and not add a row.
    model.ExecSQL("INSERT INTO AddressMap (Name, Address, ValueType, TypeName) VALUES ('NO_ROW', 13, 'num', "
                  "'NUM_1000')");
    TDevDataToDB snap;
    snap.SetDBConnection(&model);
    snap.Letter()->SetClient(&client);
    UseNames(snap, {"NUM_RANGE", "NUM_STEP", "LIST_MODE", "NO_ROW", "FAR_REG"});
    snap.FillRegs();
    // Cleared after FillRegs and before the read, so the values checked below must come from this
    // snapshot.
    model.ExecSQL(
        "UPDATE RegData SET EmulData = NULL WHERE RegName IN ('NUM_RANGE', 'NUM_STEP', 'LIST_MODE')");
    int done = 0, excepts = 0;
    snap.OnDone = [&](QObject*) { ++done; };
    snap.OnExcept = [&](TMBLetter*, std::uint8_t) { ++excepts; };
    snap.Letter()->ReadAllRegs();
    ASSERT_TRUE(SpinUntil([&] { return done > 0; }, 10000));
    // FAR_REG fails and raises OnExcept, yet OnDone still comes and the good registers are stored,
    // unlike TDevToDB, which stores nothing after a failure.
    EXPECT_GE(excepts, 1);
    auto emul = [&](const char* name) {
        return model.ExecSQLScalar("SELECT EmulData FROM RegData WHERE RegName = ?", {QString(name)})
            .toByteArray();
    };
    EXPECT_EQ(emul("NUM_RANGE"), QByteArray::fromHex("01F4"));
    // The device held 0x0008 after the change ($0800 in text), so 0x0280 also confirms that the
    // loaded file restored it.
    EXPECT_EQ(emul("NUM_STEP"), QByteArray::fromHex("0280"));
    EXPECT_EQ(emul("LIST_MODE"), QByteArray::fromHex("0003"));
    EXPECT_TRUE(emul("FAR_REG").isNull());
    EXPECT_EQ(model.ExecSQLScalar("SELECT COUNT(*) FROM RegData WHERE RegName = 'NO_ROW'").toInt(), 0);

    // An emulated client on the copy answers the device's bytes.
    const QString col = TKVLibRoutines::GetEmulColName(&model).EmulDataColName;
    TMBClient emulated;
    emulated.SetConnection(KVLib->EmulConnection());
    // Answers come from column col of the copy through KVLib, so this client needs no slave. The
    // lambda refers to col and model, which must outlive the reads.
    emulated.OnGetEmulData = [&](TMBReg* Reg, TBytes& Bytes) { KVLib->GetEmulData(Reg, Bytes, col, &model); };
    TMBLetter letter;
    letter.Regs()->SetMBTypeInfo(&types);
    letter.SetClient(&emulated);
    TDBMBRegsAutoFill fill;
    fill.SetMBLetter(&letter);
    fill.SetDBConnection(&model);
    fill.RegNameList()->Add("NUM_RANGE");
    fill.RegNameList()->Add("LIST_MODE");
    // Puts the two named registers into the letter; without them ReadAllRegs would have nothing to
    // ask for.
    fill.FillRegs();
    int read = 0;
    letter.OnReadAllRegs = [&](TMBLetter*) { ++read; };
    letter.ReadAllRegs();
    ASSERT_TRUE(SpinUntil([&] { return read > 0; }, 10000));
    // The same bytes the slave was seeded with, after passing through file, device, snapshot and
    // emulation.
    EXPECT_EQ(letter.Regs()->GetItemByName("NUM_RANGE")->DataAr(), QByteArray::fromHex("01F4"));
    EXPECT_EQ(letter.Regs()->GetItemByName("LIST_MODE")->DataAr(), QByteArray::fromHex("0003"));

    // ModelFile() still names the program folder's file, although model has moved to the copy.
    QFile f(ModelFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), shipped) << "the program folder's model changed";
}
