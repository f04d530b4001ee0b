#pragma once

// A program folder for tests of the scan, the dialogs and the emulated devices: a copy of the built
// ProgSet.db listing the test packages (TestDevA, TestDevB), their folder and model database reached
// through links, an empty data folder, a fake serial port list and recorded message boxes. The program
// objects (service object, package list, dictionaries) exist from SetUp to TearDown.

#include "MessageBoxService.h"
#include "SQLite.h"
#include "SerialPortList.h"
#include "TMBRTUConnection.h"
#include "uDevInfoTools.h"
#include "uKVLib.h"
#include "uKVMain.h"
#include "uKVMainLib.h"
#include "uKVPaths.h"
#include "uKVWaitCursor.h"
#include "uProgSettings.h"
#include "uScan.h"
#include "TestWait.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

namespace scantest {

inline QString IdentA()
{
    return QStringLiteral("TESTDEV-A");
}

// Runs the event loop until Done() or Ms milliseconds (scaled) have passed; Done()'s last answer.
template <class F> bool WaitFor(int Ms, F Done)
{
    Ms = ScaledWaitMs(Ms);
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < Ms) {
        if (Done()) return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return Done();
}

inline void Settle(int Ms)
{
    WaitFor(Ms, [] { return false; });
}

class TProgramFixture : public ::testing::Test
{
protected:
    // Extra SQL run on the shipped copy before the program starts.
    virtual QString ExtraSQL() const { return QString(); }
    // Keeps the device packages the shipped program database lists.
    virtual bool WithModelPackages() const { return false; }
    // Stands for rows a device family ships in the program database, run before the fixture's own SQL.
    virtual QString ShippedSQL() const { return QString(); }

    void SetUp() override
    {
        // The tests wait for a window to take clicks again after its reads: its wait cursor checks every
        // 20 ms instead of the program's 200, so the window unlocks soon after them.
        fWaitCheckMs = TKVWaitCursor::CheckInterval();
        TKVWaitCursor::SetCheckInterval(20);
        ASSERT_TRUE(QFile::exists(BuiltProgSet()));
        fOldXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", fData.path().toUtf8());
        TKVPaths::SetProgramDir(fProg.path());
        const QString shipped = fProg.filePath(QStringLiteral("ProgSet.db"));
        ASSERT_TRUE(QFile::copy(BuiltProgSet(), shipped));
        QFile::setPermissions(shipped, QFile::permissions(shipped) | QFileDevice::WriteOwner);
        for (const char* link : {"DevPackages", "DevMap"})
            ASSERT_TRUE(QFile::link(QFileInfo(QStringLiteral(VORNA_TEST_PLUGIN_DIR)).absoluteFilePath(),
                                    fProg.filePath(QString::fromLatin1(link))));
        TSQLiteConnection db;
        db.Open(shipped, TSQLiteConnection::TOpenMode::ReadWrite);
        if (!ShippedSQL().isEmpty()) db.ExecScript(ShippedSQL());
        db.ExecScript(
            // The shipped device packages stay out unless a test asks for them, whichever family ships them.
            (WithModelPackages()
                 ? QString()
                 : QStringLiteral("DELETE FROM LibInfo; DELETE FROM LibNames; DELETE FROM AltInfo;")) +
            QStringLiteral(
                "INSERT INTO DirList (DirID, DirName) VALUES (7, '');"
                "INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES "
                "(1, 'NVL', 1, 7, 'TestDevA', '%1', 'libTestPluginA.so', 'TestModel.db'),"
                "(2, 'NVL', 1, 7, 'TestDevB', 'TESTDEV-B', 'libTestPluginB.so', 'TestModel.db');"
                "INSERT INTO LibInfo (LibID, Active) VALUES (1, 1), (2, 1);")
                .arg(IdentA()) +
            ExtraSQL());
        db.Close();
        SetSerialPortSource([] {
            return QStringList{QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyUSB0")};
        });
        ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
        fBoxes = std::make_unique<TScopedRecordingMessageBoxes>();
        InitMainProgram();
        ASSERT_NE(KVLib, nullptr);
    }

    void TearDown() override
    {
        delete fMain.data();
        DoneMainProgram();
        fBoxes.reset();
        TKVPaths::SetProgramDir({});
        SetSerialPortSource({});
        qputenv("XDG_DATA_HOME", fOldXdg);
        ProgLanguage = {QStringLiteral("Ru"), QStringLiteral("Русский")};
        TKVWaitCursor::SetCheckInterval(fWaitCheckMs);
    }

    // The main window, shown (packages loaded, scan frame made).
    TfrmMain* Main()
    {
        if (!fMain) {
            fMain = new TfrmMain();
            fMain->resize(900, 600);
            fMain->show();
            QCoreApplication::processEvents();
            // The scan panel is hidden on a first start; the tests look at its lists.
            QAction* panel = fMain->Action(QStringLiteral("actScanPnl"));
            if (!panel->isChecked()) panel->trigger();
            QCoreApplication::processEvents();
        }
        return fMain;
    }

    // Connects the program to Port at 115200 with one retry and a 300 ms reply wait, scans address 1 alone
    // and waits for the scan to end.
    void ScanAddressOne(const QString& Port) { ScanAddress(Port, 1); }

    // The same for address Adres alone.
    void ScanAddress(const QString& Port, int Adres) { ScanRange(Port, Adres, Adres); }

    // The same for the addresses Min to Max.
    void ScanRange(const QString& Port, int Min, int Max)
    {
        Main();
        ASSERT_NE(MainScan, nullptr);
        TfrmScan* frame = MainScan->ScanFrame();
        frame->edtMax->setValue(Max);
        frame->edtMin->setValue(Min);
        Connect(Port);
        frame->btnScan->click();
        ASSERT_TRUE(WaitFor(15000, [] { return !MainScan->Scanning(); }));
    }

    // Connects the program to Port at 115200 with one retry and a 300 ms reply wait.
    void Connect(const QString& Port)
    {
        TMBRTUConnection* con = KVLib->RTUConnection();
        TComSet set = con->ComSettings();
        set.Name = Port;
        set.Speed = br115200;
        set.MaxRetries = 1;
        set.ReceiveTimeout = 300;
        con->SetComSettings(set);
        Main()->ComPortExecute();
        ASSERT_TRUE(con->Active());
    }

    // The device windows of the MDI area.
    QList<QWidget*> Windows() { return Main()->DevForms(); }

    const std::vector<TMessageBoxRequest>& Boxes() const { return fBoxes->Requests(); }
    void AnswerBoxes(std::initializer_list<int> Answers) { fBoxes->Answer(Answers); }

    static QString BuiltProgSet()
    {
        return QStringLiteral(VORNA_BUILD_DIR) + QStringLiteral("/bin/ProgSet.db");
    }
    QString ArtefactDir() const { return QStringLiteral(VORNA_BUILD_DIR) + QStringLiteral("/artefacts"); }

    QTemporaryDir fProg;
    QTemporaryDir fData;
    QByteArray fOldXdg;
    int fWaitCheckMs = 0;
    std::unique_ptr<TScopedRecordingMessageBoxes> fBoxes;
    QPointer<TfrmMain> fMain;
};

} // namespace scantest
