// One pty line and one relay simulator serving the test model: a named command of the model, the memory
// reader's device -> file -> database copy and the log reader, first on a sound line, then with every
// memory-read reply claiming one byte more than it carries.
#include "MessageBoxService.h"
#include "ModbusTestSlave.h"
#include "PtyClientFixture.h"
#include "SQLite.h"
#include "TMBCustomFunction.h"
#include "uDataModule.h"
#include "uDevModBusProxyExt.h"
#include "uKVPaths.h"
#include "uModBusDict.h"
#include "uModBusQueue.h"
#include "uModbusReader.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Record n holds 16 bytes counting up from n * 13, cut to 8 bits: record 1 runs from 0x0D to 0x1C,
// record 40 starts at 0x08 (520 - 512). The 40 first bytes all differ, so a lost, repeated or
// swapped record shows up in the comparison.
QByteArray E2ELogRecord(int n)
{
    QByteArray record;
    for (int j = 0; j < 16; ++j)
        record.append(char(n * 13 + j));
    return record;
}

// 300 bytes in steps of 17 from 9, wrapping at 256: byte 15 is 264 - 256 = 8. The pattern repeats
// only after 256 bytes, so a block shifted by less than that does not match.
QByteArray E2EDeviceCluster()
{
    QByteArray bytes;
    for (int i = 0; i < 300; ++i)
        bytes.append(char(i * 17 + 9));
    return bytes;
}

// Reads the cluster straight from a database file, past the reader under test. A missing file and
// a missing row both give an empty array.
QByteArray E2EStoredCluster(const QString& Path)
{
    if (!QFile::exists(Path)) return {};
    TSQLiteConnection db;
    db.Open(Path, TSQLiteConnection::TOpenMode::ReadOnly);
    TSQLiteStatement query(db,
                           QStringLiteral("SELECT EmulData FROM tblAdresMap WHERE Name = 'MapSetingsB_UST'"));
    return query.Step() ? query.Column(0).toByteArray() : QByteArray();
}

class RelayEndToEnd : public PtyClientFixture, public ::testing::WithParamInterface<bool>
{
protected:
    bool Corrupt() const { return GetParam(); }

    TPtyModbusSlave::TOptions SlaveOptions() const override
    {
        QJsonArray records;
        for (int n = 1; n <= 40; ++n)
            records.append(QString::fromLatin1(E2ELogRecord(n).toHex()));
        const QJsonObject scenario{
            {QStringLiteral("memory"),
             QJsonObject{{QStringLiteral("0x010000"), QString::fromLatin1(E2EDeviceCluster().toHex())}}},
            {QStringLiteral("logs"),
             QJsonObject{{QStringLiteral("0x20"), QJsonObject{{QStringLiteral("capacity"), 100},
                                                              {QStringLiteral("records"), records}}}}}};
        QStringList faults;
        // Only functions 0x43 and 0x44 are faulted. The log is read by another function, so its 40
        // records are expected in both runs.
        if (Corrupt())
            faults << QStringLiteral("--corrupt") << QStringLiteral("count:1.0") << QStringLiteral("--fault-functions")
                   << QStringLiteral("0x43,0x44");
        return TPtyModbusSlave::RelaySimOptions({QStringLiteral(VORNA_TESTMODEL_DB)}, scenario, scenarioDir.path(),
                                                faults);
    }

    void SetUp() override
    {
        PtyClientFixture::SetUp();
        if (!Ready()) return;
        // The line is reopened so that it runs with this test's settings instead of those the base
        // fixture opened it with.
        rtu.Close();
        rtu.SetComSettings(TComSet{line.MasterPath(), br115200, psNone, db8, sb1, 0, 150});
        rtu.Open();
        oldXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        TKVPaths::SetProgramDir(prog.path());
        QDir(prog.path()).mkpath(QStringLiteral("DevMap"));
        shipped = prog.filePath(QStringLiteral("DevMap/TestModel.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_TESTMODEL_DB), shipped));
        // QFile::copy() also copies the permissions, and a read-only source would give a read-only
        // copy. With the write bit set, file permissions are not what keeps the shipped database
        // unchanged in the final check.
        QFile::setPermissions(shipped, QFile::permissions(shipped) | QFileDevice::WriteOwner);
    }

    void TearDown() override
    {
        TKVPaths::SetProgramDir({});
        qputenv("XDG_DATA_HOME", oldXdg);
        PtyClientFixture::TearDown();
    }

    mutable QTemporaryDir scenarioDir;
    QTemporaryDir prog;
    QTemporaryDir data;
    QByteArray oldXdg;
    QString shipped;
};

TEST_P(RelayEndToEnd, NamedCommandMemoryReaderAndLogReader)
{
    // The early return in SetUp() does not keep the body from running, so readiness is tested
    // again; without a line, shipped would be an empty path.
    if (!Ready()) return;
    TScopedRecordingMessageBoxes boxes;
    // Taken before anything can write, for the comparison at the end.
    const QByteArray shippedCluster = E2EStoredCluster(shipped);

    // The named command of the model database.
    TSQLiteConnection model;
    model.Open(shipped, TSQLiteConnection::TOpenMode::ReadOnly);
    TSQLiteStatement query(
        model, QStringLiteral("SELECT Value FROM Storage WHERE Section = 'Flash' AND Key = 'CommandList'"));
    ASSERT_TRUE(query.Step());
    TDevModBusProxyExt proxy(2);
    proxy.InitConnection(&rtu, 1);
    QStringList failures;
    proxy.ModBusQueue()->OnFatalException = [&](TObject*, const QString& m) { failures << m; };
    TModBusDict dict(&proxy);
    ASSERT_EQ(dict.LoadFromString(query.Column(0).toString()), 1);
    QByteArray named;
    ASSERT_TRUE(dict.ExecRequestWithProc(
        QStringLiteral("ReadX"), [&](const TBytes& d, int n) { named = d.left(n); }, false));
    // Ends on data or on a failure, so the corrupt run, which gets no data, need not sit out the
    // 15 seconds.
    ASSERT_TRUE(ProcessEventsUntil([&] { return !named.isEmpty() || !failures.isEmpty(); }, 15000));

    // The memory reader: device -> file, then file -> database.
    TdmData dm;
    dm.InitDevDB(shipped);
    TModbusReader reader;
    reader.Init(1, dm.GetMapDS(), &client);
    const QString file = data.filePath(QStringLiteral("cluster.dat"));
    reader.SetFileName(file);
    reader.btnLoadSave->click();
    // The button being enabled again is the sign that the copy has ended, whether it succeeded or
    // not.
    ASSERT_TRUE(ProcessEventsUntil([&] { return reader.btnLoadSave->isEnabled(); }, 15000));
    // The corrupt run leaves no file behind, so there is nothing to copy into the database and the
    // step is left out.
    if (QFile::exists(file)) {
        reader.cmbLoadFrom->setCurrentIndex(TModbusReader::lfFile);
        reader.cmbSaveTo->setCurrentIndex(TModbusReader::stDatabase);
        reader.SetFileName(file);
        reader.btnLoadSave->click();
    }

    // The log reader.
    TMBFunction20 log;
    log.SetMBClient(&client);
    // Has to match the length of the records that E2ELogRecord() builds.
    log.OneRecordLength = 16;
    QList<QByteArray> records;
    log.OnGetRecord = [&](QObject*, const TBytes& r) { records << r; };
    // The reading goes in two stages: ReadCountItem() asks for the count, and its arrival starts
    // ReadAllItems(), which delivers the records one by one to OnGetRecord. Both handlers are
    // therefore set before the first request.
    log.OnGetCountInfo = [&](QObject*) { log.ReadAllItems(); };
    log.ReadCountItem();
    ASSERT_TRUE(ProcessEventsUntil([&] { return records.size() == 40; }, 15000));
    for (int n = 1; n <= 40; ++n)
        ASSERT_EQ(records[n - 1], E2ELogRecord(n)) << n;

    // The reader's database target is a copy in the data folder, which XDG_DATA_HOME places in the
    // temporary directory, and not the shipped file.
    const QString copy = TKVPaths::DataDir() + QStringLiteral("DevMap/TestModel.db");
    if (!Corrupt()) {
        // 36 bytes in all: four leading bytes, then 32 data bytes 07, 0A, 0D and so on up to 0x64
        // (31 * 3 + 7).
        QByteArray expected = QByteArray::fromHex("00100020");
        for (int i = 0; i < 32; ++i)
            expected.append(char(i * 3 + 7)); // MapTest's emulation data
        EXPECT_EQ(named, expected);
        EXPECT_TRUE(failures.isEmpty());
        EXPECT_TRUE(boxes.Requests().empty());
        EXPECT_EQ(E2EStoredCluster(copy), E2EDeviceCluster());
    } else {
        // A reply with a wrong count must be refused whole: the command's callback gets nothing
        // and the queue reports one failure, while the reader shows one box and creates neither
        // the file nor the database copy.
        EXPECT_TRUE(named.isEmpty());
        EXPECT_EQ(failures.size(), 1);
        ASSERT_EQ(boxes.Requests().size(), 1u);
        EXPECT_EQ(boxes.Requests()[0].Caption, QStringLiteral("TModbusReader.LoadOrSaveData"));
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_FALSE(QFile::exists(copy));
    }
    // Holds for both runs: even a successful save leaves the shipped database as it was.
    EXPECT_EQ(E2EStoredCluster(shipped), shippedCluster);
}

INSTANTIATE_TEST_SUITE_P(Line, RelayEndToEnd, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "CorruptMemoryReads" : "Sound");
                         });

} // namespace
