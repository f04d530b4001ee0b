// The Modbus terminal on a loop line with a scripted slave: the port state it takes over from the
// program's connection, typed requests and their listing, the identification reply and its writing.

#include "ScanFixture.h"
#include "PtyClientFixture.h"

#include "Exception.h"
#include "MessageBoxService.h"
#include "ModbusClient.h"
#include "ModbusLoopTransport.h"
#include "ModbusTestSlave.h"
#include "SerialPortList.h"
#include "TDataSet.h"
#include "TMBClient.h"
#include "TMBRTUConnection.h"
#include "TestWait.h"
#include "uKVLib.h"
#include "uModbusTerminal.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ModbusTerminal : public ::testing::Test
{
protected:
    ModbusTerminal()
    {
        auto [master, far] = TModbusLoopTransport::CreatePair();
        slave = std::make_unique<TModbusTestSlave>(std::move(far));
        slave->SetAddress(1);
        prog.SetTransport(std::move(master));
        prog.SetPort(QStringLiteral("/dev/null")); // a character device the system list never shows
        prog.SetReceiveTimeout(200);
        SetSerialPortSource([] { return QStringList(); });
    }
    ~ModbusTerminal() override { SetSerialPortSource({}); }

    QStringList Replies() const { return terminal.meReplies->toPlainText().split(u'\n'); }
    void SendAndWait(const QString& Command)
    {
        const QString before = terminal.meReplies->toPlainText();
        terminal.cmbCommand->setEditText(Command);
        terminal.Send();
        ASSERT_TRUE(SpinUntil([&] { return terminal.meReplies->toPlainText() != before; }, 3000));
    }

    TMBRTUConnection prog;
    std::unique_ptr<TModbusTestSlave> slave;
    TfrmModbusTerminal terminal;
};

TEST_F(ModbusTerminal, TakesOverTheProgramsPortStateAndRestoresItOnClose)
{
    terminal.Init(&prog, 7, QString());
    EXPECT_EQ(terminal.windowTitle(), QStringLiteral("VORNA Modbus Terminal. ID: 7"));
    EXPECT_EQ(terminal.cmbComPort->currentText(), QStringLiteral("/dev/null"));
    EXPECT_EQ(terminal.seAddress->value(), 1);
    // Closed program connection: the terminal may open its own.
    EXPECT_TRUE(terminal.btnOpenClose->isEnabled());
    EXPECT_EQ(terminal.StatusText(), QStringLiteral("Port: Closed"));
    EXPECT_EQ(terminal.Client()->Connection(), terminal.OwnConnection());

    // Open program connection: the terminal uses it and leaves it alone.
    prog.Open();
    terminal.Init(&prog, 7, QString());
    EXPECT_FALSE(terminal.btnOpenClose->isEnabled());
    EXPECT_EQ(terminal.StatusText(), QStringLiteral("Port: Open"));
    EXPECT_EQ(terminal.Client()->Connection(), &prog);
    terminal.close();
    EXPECT_TRUE(prog.Active());
}

TEST_F(ModbusTerminal, WithoutAnyPortNothingIsSetUp)
{
    prog.SetPort(QStringLiteral("/nonexistent/tty"));
    terminal.Init(&prog, 3, QString());
    EXPECT_EQ(terminal.cmbComPort->count(), 0);
    EXPECT_EQ(terminal.windowTitle(), QStringLiteral("VORNA Modbus Terminal. ID: 3"));
}

TEST_F(ModbusTerminal, ListsTypedRequestsTheirRepliesAndExceptions)
{
    prog.Open();
    terminal.Init(&prog, 7, QString());
    slave->Holding(0) = 0x1234;
    SendAndWait(QStringLiteral("3 0 0 0 1"));
    ASSERT_FALSE(slave->Requests().isEmpty());
    EXPECT_EQ(slave->Requests().last().mid(1, 5), QByteArray("\x03\x00\x00\x00\x01", 5));
    QStringList r = Replies();
    ASSERT_GE(r.size(), 7);
    EXPECT_EQ(r[0], QStringLiteral("Index: 1"));
    EXPECT_TRUE(r[1].startsWith(QStringLiteral("Time: ")));
    EXPECT_EQ(r.mid(2, 5), QStringList({"Query:", "03 00 00 00 01", "Reply:", "03 02 12 34", ""}));
    EXPECT_EQ(terminal.cmbCommand->count(), 1);
    const QString artefacts = QStringLiteral(VORNA_BUILD_DIR) + QStringLiteral("/artefacts");
    QDir().mkpath(artefacts);
    terminal.grab().save(artefacts + QStringLiteral("/modbus-terminal.png"));

    // An unknown function comes back as an exception, listed above the first.
    SendAndWait(QStringLiteral("5A 1"));
    r = Replies();
    EXPECT_EQ(r[0], QStringLiteral("Index: 2"));
    EXPECT_EQ(r.mid(2, 3), QStringList({"Reason:", ServerExceptionName(1), ""}));
    EXPECT_EQ(r[5], QStringLiteral("Index: 1"));

    // A bad item raises and sends nothing; clearing starts the count again.
    const auto sent = slave->Requests().size();
    terminal.cmbCommand->setEditText(QStringLiteral("3 0 0 zz"));
    EXPECT_THROW(terminal.Send(), Exception);
    EXPECT_EQ(slave->Requests().size(), sent);
    terminal.ClearList();
    EXPECT_EQ(terminal.Index(), 0);
    EXPECT_EQ(terminal.cmbCommand->count(), 0);
}

TEST_F(ModbusTerminal, DecodesTheIdentificationAndGuardsItsWriting)
{
    prog.Open();
    TScopedRecordingMessageBoxes boxes;
    terminal.Init(&prog, 0, QString());
    terminal.WriteIdent();
    terminal.Init(&prog, 7, QString());
    terminal.WriteIdent();
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[0].Text, QStringLiteral("Current ID is not available"));
    EXPECT_EQ(boxes.Requests()[1].Text, QStringLiteral("Reply(0x11) is not available"));

    slave->ServerId = QByteArray("KV-\xD2\xC5\xD1\xD2\xFF"); // "KV-ТЕСТ" in Windows-1251, then the run flag
    terminal.cmbCommand->setEditText(QStringLiteral("11"));
    terminal.Send();
    ASSERT_TRUE(SpinUntil([&] { return terminal.HasIdent(); }, 3000));
    EXPECT_EQ(terminal.meDecode->toPlainText(), QStringLiteral("KV-ТЕСТ"));

    // Declining the question (No is the default) writes nothing.
    boxes.Answer({IDNO});
    terminal.WriteIdent();
    ASSERT_EQ(boxes.Requests().size(), 3u);
    EXPECT_EQ(boxes.Requests()[2].Caption, QStringLiteral("Confirm Ident change"));
    EXPECT_EQ(boxes.Requests()[2].Text, QStringLiteral("Are you sure to write reply as Ident for ID = 7 ?"));
    EXPECT_EQ(boxes.Requests()[2].DefaultButton(), IDNO);

    // The secret menu appears with its key.
    EXPECT_FALSE(terminal.mnuSecret->menuAction()->isVisible());
    terminal.actToggleSecret->trigger();
    EXPECT_TRUE(terminal.mnuSecret->menuAction()->isVisible());
}

// On the running program: the identification written into the program database, and the memory reader
// opened with the library's register map and the terminal's line.
class ModbusTerminalOnProgram : public scantest::TProgramFixture
{
};

TEST_F(ModbusTerminalOnProgram, WritesTheIdentAndOpensTheMemoryReader)
{
    auto [master, far] = TModbusLoopTransport::CreatePair();
    TModbusTestSlave slave(std::move(far));
    slave.SetAddress(1);
    slave.ServerId = QByteArray("KV-TEST\xFF");
    TMBRTUConnection prog;
    prog.SetTransport(std::move(master));
    prog.SetPort(QStringLiteral("/dev/null"));
    prog.Open();
    TfrmModbusTerminal terminal;
    terminal.Init(&prog, 2, KVLib->GetDBPath(2));
    terminal.cmbCommand->setEditText(QStringLiteral("11"));
    terminal.Send();
    ASSERT_TRUE(SpinUntil([&] { return terminal.HasIdent(); }, 3000));
    AnswerBoxes({IDYES});
    terminal.WriteIdent();
    EXPECT_EQ(KVLib->DBCon()->ExecSQLScalar(QStringLiteral("SELECT Ident FROM LibNames WHERE LibID = 2")).toString(),
              QStringLiteral("KV-TEST"));
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().Text, QStringLiteral("Ident 'KV-TEST' was written for ID = 2"));

    int id = -1;
    bool hasMap = false;
    TModbusConnection* line = nullptr;
    TfrmModbusTerminal::SetReaderRunner([&](int ID, TDataSet* Map, TMBClient* Client) {
        id = ID;
        hasMap = Map && Map->RecordCount() > 0;
        line = Client->Connection()->RTU();
    });
    terminal.LoadAndSave();
    TfrmModbusTerminal::SetReaderRunner(nullptr);
    EXPECT_EQ(id, 2);
    EXPECT_TRUE(hasMap);
    EXPECT_EQ(line, &prog);
}

// Over a serial line to the test slave: the program's connection configured but closed, so the terminal
// opens its own on that port, and gives the line back closed.
class ModbusTerminalPty : public PtyClientFixture
{
protected:
    TPtyModbusSlave::TOptions SlaveOptions() const override
    {
        TPtyModbusSlave::TOptions options;
        options.Text = "AB";
        return options;
    }
};

TEST_F(ModbusTerminalPty, OwnConnectionSendsTypedRequestsOverTheLine)
{
    rtu.Close();
    TfrmModbusTerminal terminal;
    terminal.Init(&rtu, 7, QString());
    EXPECT_EQ(terminal.cmbComPort->currentText(), line.MasterPath());
    ASSERT_TRUE(terminal.btnOpenClose->isEnabled());
    EXPECT_EQ(terminal.StatusText(), QStringLiteral("Port: Closed"));
    terminal.OwnConnection()->SetComSettings(rtu.ComSettings());
    terminal.btnOpenClose->click();
    EXPECT_EQ(terminal.StatusText(), QStringLiteral("Port: Open"));
    ASSERT_TRUE(terminal.OwnConnection()->Active());

    terminal.cmbCommand->setEditText(QStringLiteral("3 0 0 0 1"));
    terminal.Send();
    ASSERT_TRUE(SpinUntil([&] { return !terminal.meReplies->toPlainText().isEmpty(); }, 5000));
    QStringList r = terminal.meReplies->toPlainText().split(u'\n');
    ASSERT_GE(r.size(), 6);
    EXPECT_EQ(r[0], QStringLiteral("Index: 1"));
    EXPECT_EQ(r.mid(2, 4), QStringList({"Query:", "03 00 00 00 01", "Reply:", "03 02 41 42"}));

    // Register 0x7000 lies outside the slave's table: an exception reply with its name.
    terminal.cmbCommand->setEditText(QStringLiteral("3 70 0 0 1"));
    terminal.Send();
    ASSERT_TRUE(SpinUntil([&] { return terminal.meReplies->toPlainText().startsWith(QStringLiteral("Index: 2")); }, 5000));
    r = terminal.meReplies->toPlainText().split(u'\n');
    EXPECT_EQ(r[2], QStringLiteral("Reason:"));
    EXPECT_EQ(r[3], ServerExceptionName(2));

    terminal.close();
    EXPECT_FALSE(terminal.Client()->Connection()->Active());
    EXPECT_FALSE(rtu.Active());
}

// The relay simulator's identification reply decoded on the terminal.
class ModbusTerminalRelaySim : public PtyClientFixture
{
protected:
    TPtyModbusSlave::TOptions SlaveOptions() const override
    {
        const QJsonObject scenario{
            {QStringLiteral("server_id"), QString::fromLatin1(QByteArray("KV-TEST\xFF").toHex())}};
        return TPtyModbusSlave::RelaySimOptions({}, scenario, dir.path());
    }
    QTemporaryDir dir;
};

TEST_F(ModbusTerminalRelaySim, DecodesTheSimulatorsIdentification)
{
    TfrmModbusTerminal terminal;
    terminal.Init(&rtu, 7, QString());
    ASSERT_EQ(terminal.Client()->Connection(), &rtu);
    terminal.cmbCommand->setEditText(QStringLiteral("11"));
    terminal.Send();
    ASSERT_TRUE(SpinUntil([&] { return terminal.HasIdent(); }, 5000));
    EXPECT_EQ(terminal.meDecode->toPlainText(), QStringLiteral("KV-TEST"));
    EXPECT_EQ(terminal.DecodedIdent(), QStringLiteral("KV-TEST"));
}

} // namespace
