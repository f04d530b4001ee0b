// End to end: the KV61 family's test package found by the program's scan at slave 1 of a line served by
// the relay simulator with the test model's logs. The log tab reads the alarm log with the maker's log
// function and stores it in the model database, where the emulated device shows it again; the event tab
// reads the event log's file records and exports them to a workbook.
#include "ScanFixture.h"
#include "TestImages.h"

#include "AdvTreeView.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "ExternalTools.h"
#include "KV61/KV61Forms/Log/Alarm/udmKV61_LogAlarmTable.h"
#include "KV61/KV61Forms/Log/Alarm/ufrmKV61_LogAlarmTable.h"
#include "KV61/KV61Forms/Log/ufrmKV61_LogEventTable.h"
#include "KV61/KV61Forms/Log/ufrmKV61_pgcLog.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/ufrmKV61_Common.h"
#include "KV61/KV61Forms/ufrmMain61_Pgc.h"
#include "PtyModbusSlave.h"
#include "StdCtrls.h"
#include "TKVRegLable.h"
#include "TMBRTUConnection.h"
#include "uLogTable.h"
#include "uMBErrorForm.h"
#include "uMBStructurDataSet.h"
#include "uScan.h"
#include "uVirtualList.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPointer>
#include <gtest/gtest.h>

using namespace scantest;

namespace KV61LogEndToEndTest_impl {

// Prints the sheet title, then the first three rows as row number, colon and cells joined by bars.
// Blank rows print nothing and trailing bars are cut, so a row 2 with text in its first cell alone
// gives "2:text", and the number shows where the text stands even when row 1 is blank.
const char* const cDumpBook = "import sys, openpyxl\n"
                              "wb = openpyxl.load_workbook(sys.argv[1])\n"
                              "ws = wb.active\n"
                              "print('sheet ' + ws.title)\n"
                              "for row in ws.iter_rows(max_row=3):\n"
                              "    text = '|'.join('' if c.value is None else str(c.value) for c in row)\n"
                              "    if text.strip('|'): print(str(row[0].row) + ':' + text.rstrip('|'))\n";

// Carries one test through the line and then through emulation: StartRelay serves the model copy
// and its logs, OpenedWindow fetches the device window, ShowLog brings up a log tab, and Ids reads
// the alarm rows shown. Both halves use the same helpers, so what came over the line can be
// compared with what was stored.
class KV61LogEndToEnd : public TProgramFixture
{
protected:
    // KV61-Test is the name the test later searches for in the emulated-device list.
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
        // The copy inherits the source's permissions, so write access is granted explicitly.
        QFile::setPermissions(forms, QFile::ReadOwner | QFile::WriteOwner);
    }
    // The connection is closed before the simulator at its other end stops. Windows are not closed
    // here; the test does that itself.
    void TearDown() override
    {
        delete frmMBError();
        if (KVLib && KVLib->RTUConnection()) KVLib->RTUConnection()->Close();
        fSlave.Stop();
        TProgramFixture::TearDown();
        KV61::DestroyKV61_Lib();
    }
    // The family window the program opened, once its status bar shows the identity.
    TfrmKV61_DevMain* OpenedWindow()
    {
        // Null is returned unless exactly one window is open, so an earlier device window must be
        // gone before the next one is fetched. A window destroyed during the wait also gives null,
        // through the QPointer.
        if (Windows().size() != 1) return nullptr;
        QPointer<TfrmKV61_DevMain> window = qobject_cast<TfrmKV61_DevMain*>(Windows()[0]);
        if (!window) return nullptr;
        WaitFor(5000, [&] { return window && window->sb->Panel(2)->Text().endsWith(QStringLiteral("1.05")); });
        return window;
    }
    // The log tab of the window shown, and on it the tab Tab of the log page control.
    static TfrmKV61_pgcLog* ShowLog(TfrmKV61_DevMain* Window, int Tab)
    {
        TfrmMain61_Pgc* pgc = Window->MainPgc();
        pgc->pgc->SetActivePage(pgc->tsLog);
        // The change handler is called directly after the page is set, so the page's own work on a
        // tab change runs within this call; the inner page control below is treated the same way.
        pgc->pgc->OnChange()(pgc->pgc);
        auto* log = Window->findChild<TfrmKV61_pgcLog*>();
        if (!log) return nullptr;
        // Tab 0 holds the alarm log and tab 1 the event log, as the test uses them.
        log->pgc->SetActivePage(log->pgc->Pages(Tab));
        log->pgc->OnChange()(log->pgc);
        return log;
    }
    // Gives the ID column in row order. An inactive data set gives an empty list, so the function
    // can be polled before the records have arrived.
    static QStringList Ids(TfrmKV61_LogAlarmTable* View)
    {
        QStringList out;
        TMBStructurDataSet* cds = View->dmLogAlarmTable()->mbCDS;
        for (int r = 0; cds->Active() && r < cds->RecordCount(); ++r)
            out << cds->RecordValue(r, cds->FindField("ID")->Index()).toString();
        return out;
    }
    // The window is locked while its requests run; the picture is of the window ready again.
    void Grab(TfrmKV61_DevMain* Window, const QString& Name)
    {
        EXPECT_TRUE(WaitFor(3000, [Window] { return Window->isEnabled(); }));
        if (Window->parentWidget()) Window->parentWidget()->resize(760, 480);
        // The resize has to be processed before the main window is grabbed.
        QCoreApplication::processEvents();
        QDir().mkpath(ArtefactDir());
        const QImage grab = Main()->grab().toImage();
        EXPECT_TRUE(ImageNotBlank(grab));
        EXPECT_TRUE(grab.save(ArtefactDir() + u'/' + Name));
    }
    // Returns void because FAIL and ASSERT need it. They leave this method alone, so the caller
    // checks HasFatalFailure before scanning.
    void StartRelay()
    {
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        // The simulator works on a copy in the test's data directory, which leaves the built model
        // database unchanged.
        const QString model = fData.filePath(QStringLiteral("relay.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_KV61TEST_DB), model));
        QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
        QFile file(QStringLiteral(VORNA_KV61TEST_LOGS));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The log contents come from this JSON object; the counts and texts expected by the test,
        // such as 3 alarms and 20 events, depend on it.
        const QJsonObject scenario = QJsonDocument::fromJson(file.readAll()).object();
        ASSERT_TRUE(fSlave.Start(TPtyModbusSlave::RelaySimOptions({model}, scenario, fData.path(), {})))
            << fSlave.Error().toStdString();
    }

    TPtyModbusSlave fSlave;
};

} // namespace KV61LogEndToEndTest_impl

using namespace KV61LogEndToEndTest_impl;

TEST_F(KV61LogEndToEnd, TheLogTabReadsTheRelaysLogsStoresTheAlarmsAndExportsTheEvents)
{
    StartRelay();
    if (HasFatalFailure()) return;
    ScanRange(fSlave.MasterPath(), 1, 5);
    ASSERT_EQ(MainScan->FoundDevices().size(), 1) << fSlave.RelaySimLog().join('\n').toStdString();
    MainScan->CreateDevForm(0);
    QPointer<TfrmKV61_DevMain> window = OpenedWindow();
    ASSERT_TRUE(window);

    // The alarm log over the line.
    TfrmKV61_pgcLog* log = ShowLog(window, 0);
    ASSERT_NE(log, nullptr);
    auto* alarms = log->findChild<TfrmKV61_Ext_LogAlarmTable*>();
    ASSERT_NE(alarms, nullptr);
    // The record count has to arrive before the records are requested with the button.
    ASSERT_TRUE(WaitFor(5000, [&] { return alarms->lblCountValue->Caption() == "3"; }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    alarms->btnGet->Click();
    ASSERT_TRUE(WaitFor(5000, [&] { return Ids(alarms) == QStringList{"1", "2", "3"}; }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    Grab(window, QStringLiteral("kv61-alarm-log.png"));
    // Stands in for the input box: it accepts the value the program proposes and refuses an empty
    // one, so saving goes on without a user.
    const TInputQueryRunner previous =
        SetInputQueryRunner([](const QString&, const QString&, QString& Value) { return !Value.isEmpty(); });
    // Stores the alarm stream that the emulated window shows at the end of the test; without this
    // step that part would have nothing from this read to show.
    alarms->SaveStreamToDB();
    SetInputQueryRunner(previous);

    // The event log's file records, exported.
    ShowLog(window, 1);
    auto* events = log->findChild<TfrmKV61_LogEventTable*>();
    ASSERT_NE(events, nullptr);
    // The button becomes enabled once the page is ready for the request, so the click waits for
    // that.
    ASSERT_TRUE(WaitFor(5000, [&] { return events->btnGet->Enabled(); }));
    events->btnGet->Click();
    ASSERT_TRUE(WaitFor(5000, [&] { return events->tv->TopCount() == 20; }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    Grab(window, QStringLiteral("kv61-event-log.png"));
    const QString book = fData.filePath(QStringLiteral("events.xlsx"));
    QString opened;
    // Catches the path the export wants to open, so no outside program is started. The hook refers
    // to a local variable and is put back right after the export.
    const TOpenFileHook hook = SetOpenFileHook([&](const QString& File) { opened = File; });
    events->ToExcel(book);
    SetOpenFileHook(hook);
    EXPECT_EQ(opened, book);
    const QStringList dump =
        QString::fromUtf8(TestTools::RunPython(cDumpBook, {book})).split('\n', Qt::SkipEmptyParts);
    // Guards the two indexed lines below; a script that printed nothing would otherwise be read
    // out of range.
    ASSERT_GE(dump.size(), 2) << dump.join('\n').toStdString();
    EXPECT_EQ(dump[0], "sheet Журнал событий");
    // The leading 2 is the sheet row. As this is the second line printed, row 1 is blank, and the
    // absence of bars means that the row has text in its first cell alone.
    EXPECT_EQ(dump[1], "2:001. 15.03.2024 10:00:30.250 - Пуск МТЗ");
    window->close();
    // OpenedWindow accepts exactly one window, so this one must be destroyed before the emulated
    // device is opened.
    ASSERT_TRUE(WaitFor(3000, [&] { return window.isNull(); }));

    // The stored stream is what the emulated device shows, without a line.
    QAction* action = Main()->Action(QStringLiteral("actVirtual"));
    // A second trigger would uncheck the action, so it is triggered just when the list is not
    // shown.
    if (!action->isChecked()) action->trigger();
    TfrmVirtualList* list = Main()->VirtualList();
    ASSERT_NE(list, nullptr);
    const QList<QListWidgetItem*> rows = list->List()->findItems(QStringLiteral("KV61-Test"), Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    list->List()->setCurrentItem(rows[0]);
    rows[0]->setSelected(true);
    // The count is taken before the emulated window opens and compared after its log is read; an
    // equal count proves that the simulator received no request in between.
    const int sent = int(fSlave.RelaySimRequests().size());
    list->OpenDevForm();
    QPointer<TfrmKV61_DevMain> emul = OpenedWindow();
    ASSERT_TRUE(emul);
    TfrmKV61_pgcLog* emulLog = ShowLog(emul, 0);
    ASSERT_NE(emulLog, nullptr);
    auto* stored = emulLog->findChild<TfrmKV61_Ext_LogAlarmTable*>();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->lblCountValue->Caption(), "3");
    stored->btnGet->Click();
    // No wait here, unlike over the line: the emulated read must have filled the table by the time
    // the click returns.
    EXPECT_EQ(Ids(stored), (QStringList{"1", "2", "3"}));
    Grab(emul, QStringLiteral("kv61-alarm-log-emul.png"));
    EXPECT_EQ(fSlave.RelaySimRequests().size(), sent);
    emul->close();
    // The window should be gone before TearDown takes the program apart.
    WaitFor(3000, [&] { return emul.isNull(); });
}
