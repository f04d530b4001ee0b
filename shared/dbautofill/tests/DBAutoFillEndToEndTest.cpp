// A page's registers filled from the test model database and read from a Modbus slave this project did
// not write (Debian's libmodbus, through tools/mbslave) over a pseudo-terminal pair made by socat; the
// bound control sees the decoded values. Skipped where socat or the slave is missing.
#include "DBAutoFillTestSupport.h"

#include "ModbusTestSlave.h"
#include "SysUtils.h"
#include "TMBClient.h"
#include "TMBRTUConnection.h"
#include "TMBTypeInfo.h"
#include "uDBAutoFill.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

void StopProcess(QProcess& p)
{
    if (p.state() == QProcess::NotRunning) return;
    p.terminate();
    if (!p.waitForFinished(2000)) {
        p.kill();
        p.waitForFinished(2000);
    }
}

class FillOnLibmodbus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FormatSettings = TFormatSettings{};
        const QString socatPath = QStandardPaths::findExecutable(QStringLiteral("socat"));
        const QString slavePath = QStringLiteral(VORNA_BUILD_DIR "/bin/mbslave");
        if (socatPath.isEmpty() || !QFileInfo::exists(slavePath))
            GTEST_SKIP() << "socat or tools/mbslave not available";
        ASSERT_TRUE(dir.isValid());
        const QString master = dir.filePath(QStringLiteral("master"));
        const QString line = dir.filePath(QStringLiteral("slave"));
        socat.start(socatPath, {QStringLiteral("pty,raw,echo=0,link=") + master,
                                QStringLiteral("pty,raw,echo=0,link=") + line});
        ASSERT_TRUE(socat.waitForStarted(5000));
        ASSERT_TRUE(
            ProcessEventsUntil([&] { return QFileInfo::exists(master) && QFileInfo::exists(line); }, 5000));
        slave.start(slavePath, {line, QStringLiteral("115200")});
        ASSERT_TRUE(slave.waitForStarted(5000));
        ASSERT_TRUE(ProcessEventsUntil(
            [&] { return (output += slave.readAllStandardOutput()).contains("ready"); }, 5000));
        rtu.SetComSettings(TComSet{master, br115200, psNone, db8, sb1, 3, 400});
        rtu.Open();
        client.Connection()->SetRTU(&rtu);
        client.SetAdres(1);
        model.Params().Add(QStringLiteral("Database=" VORNA_TESTMODEL_DB));
        model.Params().Add(QStringLiteral("OpenMode=ReadOnly"));
        model.Open();
    }

    void TearDown() override
    {
        rtu.Close();
        StopProcess(slave);
        StopProcess(socat);
    }

    QTemporaryDir dir;
    QProcess socat, slave;
    QByteArray output;
    TMBRTUConnection rtu;
    TMBClient client;
    TFDConnection model;
};

} // namespace

TEST_F(FillOnLibmodbus, BoundControlReceivesTheDecodedValuesInTheChosenLanguage)
{
    LanguageScope en(QStringLiteral("En"));
    TMBTypeInfo types;
    TMBLetterAutoFill letter;
    letter.Regs()->SetMBTypeInfo(&types);
    letter.SetClient(&client);
    TDBMBRegsAutoFill fill;
    fill.SetMBLetter(&letter);
    fill.SetDBConnection(&model);
    TRecordingControl control(QStringLiteral("NUM_RANGE,NUM_STEP,NUM_SIGNED,LIST_MODE"));
    fill.AddKVControl(&control);
    letter.AddKVControl(&control);
    fill.FillRegs();
    ASSERT_EQ(letter.Regs()->Count(), 4);

    // The slave's holding registers get the values through the group's own writes first.
    const QList<QPair<const char*, const char*>> seed = {
        {"NUM_RANGE", "01F4"}, {"NUM_STEP", "0280"}, {"NUM_SIGNED", "FF9C"}, {"LIST_MODE", "0003"}};
    for (const auto& [name, hex] : seed)
        letter.Regs()->GetItemByName(QLatin1String(name))->SetDataAr(QByteArray::fromHex(hex));
    int written = 0, read = 0;
    letter.OnWriteAllRegs = [&](TMBLetter*) { ++written; };
    letter.OnReadAllRegs = [&](TMBLetter*) { ++read; };
    letter.WriteAllRegs();
    ASSERT_TRUE(ProcessEventsUntil([&] { return written > 0; }, 10000));
    ASSERT_FALSE(letter.RunFailed());

    for (const auto& [name, hex] : seed)
        letter.Regs()->GetItemByName(QLatin1String(name))->SetDataAr(QByteArray(2, '\0'));
    control.values.clear();
    letter.ReadAllRegs();
    ASSERT_TRUE(ProcessEventsUntil([&] { return read > 0; }, 10000));
    EXPECT_FALSE(letter.RunFailed());

    QStringList values = control.values;
    values.sort();
    EXPECT_EQ(values, (QStringList{"LIST_MODE=Off", "NUM_RANGE=500", "NUM_SIGNED=-100", "NUM_STEP=2.5"}));
    EXPECT_EQ(control.typeInfos.size(), 4);
}
