// End to end over a line: the relay simulator serves the KV61 family's test model at address 3 on a
// pseudo-terminal; the main window's scan finds it among addresses 1-5, lists its substation and feeder,
// and its window reads the identity over the line. The device-reply error window reports a refused and
// an unanswered request of the device object.

#include "ScanFixture.h"
#include "TestImages.h"

#include "ComCtrls.h"
#include "PtyModbusSlave.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TMBRTUConnection.h"
#include "TStrings.h"
#include "uKVDevInfo.h"
#include "uMBErrorForm.h"
#include "uScan.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>

using namespace scantest;

namespace {

class KV61Scan : public TProgramFixture
{
protected:
    QString ExtraSQL() const override
    {
        return QStringLiteral(
            "INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES "
            "(61, 'NVL', 1, 62, 'KV61-Test', 'KV61-TEST', 'KV61/libkvgKV61Test.so', 'KV61Test.db');"
            "INSERT INTO LibInfo (LibID, Active, Alias) VALUES (61, 1, 'KV61Test');");
    }
    void SetUp() override
    {
        TProgramFixture::SetUp();
        const QString forms = fProg.filePath(QStringLiteral("KV610Forms.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/KV610Forms.db"), forms));
        QFile::setPermissions(forms, QFile::ReadOwner | QFile::WriteOwner);
    }
    void TearDown() override
    {
        delete frmMBError();
        if (KVLib && KVLib->RTUConnection()) KVLib->RTUConnection()->Close();
        fSlave.Stop();
        TProgramFixture::TearDown();
    }
    // The simulator at slave 3 on a copy of the test model, with Faults added to its replies.
    void StartRelay(const QStringList& Faults = {})
    {
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        const QString model = fData.filePath(QStringLiteral("relay.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_KV61TEST_DB), model));
        QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
        TPtyModbusSlave::TOptions options =
            TPtyModbusSlave::RelaySimOptions({model}, {}, fData.path(), Faults);
        options.SlaveAddress = 3;
        ASSERT_TRUE(fSlave.Start(options)) << fSlave.Error().toStdString();
    }
    // A device object of the model at address 3 on the program's line, asked for its additional registers
    // (no scan: the simulator's first request is the device object's).
    IDevGlobalInfo* ReadAdditionalRegsAt3()
    {
        Main();
        Connect(fSlave.MasterPath());
        if (!ScanTypeList || !ScanTypeList->Contains(61)) return nullptr;
        auto* dev = qobject_cast<IDevGlobalInfo*>(ScanTypeList->CreateDevObject(61, 3));
        if (dev) dev->GetAdditionalReg();
        return dev;
    }
    // The lines of the device-reply error window, once it shows one; empty when it stays closed.
    static QStringList ErrorLines()
    {
        WaitFor(5000, [] { return frmMBError() != nullptr; });
        QStringList lines;
        if (TfrmMBError* form = frmMBError())
            for (int i = 0; i < form->mm->Lines()->Count(); ++i)
                lines << form->mm->Lines()->Strings(i);
        return lines;
    }

    TPtyModbusSlave fSlave;
};

QString ShownTexts(const QWidget* Window)
{
    QStringList texts{Window->windowTitle()};
    if (const auto* bar = Window->findChild<TStatusBar*>())
        for (int i = 0; i < 3; ++i)
            texts << (bar->Panel(i) ? bar->Panel(i)->Text() : QString());
    return texts.join(QLatin1Char('\n'));
}

} // namespace

TEST_F(KV61Scan, FindsTheRelayAtItsAddressAndOpensItsWindowOverTheLine)
{
    StartRelay();
    ScanRange(fSlave.MasterPath(), 1, 5);
    ASSERT_EQ(MainScan->FoundDevices().size(), 1) << fSlave.RelaySimLog().join('\n').toStdString();
    auto* dev = qobject_cast<IDevGlobalInfo*>(MainScan->FoundDevices()[0].data());
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(dev->GetAdres(), 3);
    EXPECT_EQ(dev->DeviceName(), QStringLiteral("KV61-Test"));
    EXPECT_EQ(dev->SubStation(), QStringLiteral("ПС Северная"));
    EXPECT_EQ(dev->Fider(), QStringLiteral("Фидер 12"));

    const int scanRequests = int(fSlave.RelaySimRequests().size());
    MainScan->CreateDevForm(0);
    ASSERT_EQ(Windows().size(), 1);
    QPointer<QWidget> window = Windows()[0];
    EXPECT_TRUE(WaitFor(5000, [&] {
        return window && ShownTexts(window).contains(QStringLiteral("1.05"));
    })) << fSlave.RelaySimLog().join('\n').toStdString();
    ASSERT_TRUE(window);
    EXPECT_EQ(ShownTexts(window).split(QLatin1Char('\n')),
              QStringList({"3. KV61-Test_2104_Фидер 12_ПС Северная", "Спецификация: 2104", "Серийный №: 01212345",
                           "Версия ПО CPU: 1.05"}));
    // The window reads the identity again; its reads went to the relay's address alone, all of them
    // register reads.
    EXPECT_TRUE(WaitFor(5000, [&] { return fSlave.RelaySimRequests().size() > scanRequests; }));
    const QStringList requests = fSlave.RelaySimRequests();
    EXPECT_GT(requests.size(), scanRequests);
    for (int i = scanRequests; i < requests.size(); ++i)
        EXPECT_TRUE(requests[i].startsWith(QStringLiteral("03 03 "))) << requests[i].toStdString();
    EXPECT_TRUE(Boxes().empty()) << Boxes().front().Text.toStdString();
    EXPECT_EQ(frmMBError(), nullptr);

    window->parentWidget()->resize(640, 480);
    QCoreApplication::processEvents();
    QDir().mkpath(ArtefactDir());
    const QImage grab = Main()->grab().toImage();
    EXPECT_TRUE(ImageNotBlank(grab));
    EXPECT_TRUE(grab.save(ArtefactDir() + QStringLiteral("/kv61-test-pty.png")));
    window->close();
    WaitFor(3000, [&] { return window.isNull(); });
}

// A refused request: the error window shows the device's exception reply as one line.
TEST_F(KV61Scan, AnExceptionReplyShowsOneLineInTheErrorWindow)
{
    StartRelay({"--exception", "2", "--fault-at", "1"});
    ASSERT_NE(ReadAdditionalRegsAt3(), nullptr);
    const QStringList lines = ErrorLines();
    ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Ошибочный ответ. Команда: $03 Адрес регистра: $")))
        << lines[0].toStdString();
    // Later requests are answered: no more lines.
    Settle(500);
    EXPECT_EQ(ErrorLines().size(), 1);
}

// An unanswered request is no refusal: the error window says that the answer is missing.
TEST_F(KV61Scan, ADroppedReplyShowsTheMissingAnswer)
{
    StartRelay({"--drop"});
    ASSERT_NE(ReadAdditionalRegsAt3(), nullptr);
    const QStringList lines = ErrorLines();
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& line : lines)
        EXPECT_TRUE(line.startsWith(QStringLiteral("Ответ отсутствует. Команда: $03 Адрес регистра: $")))
            << line.toStdString();
}
