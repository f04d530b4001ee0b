// The KV24-SOLK window's measurement and log tabs, reached through the family classes (the package's own
// classes live in the plug-in): from the emulated-device list over the shipped model database, and over a
// line against the relay simulator of the KV24 family answering from a copy of it. A walk over the emulated
// window visits every tab, page and measurement window.

#include "KV24Fixture.h"

#include "Buttons.h"
#include "ExtCtrls.h"
#include "SQLite.h"
#include "JvPageList.h"
#include "KV61/KV61Forms/Log/Alarm/udmKV61_LogAlarmTable.h"
#include "KV61/KV61Forms/Log/Alarm/ufrmKV61_LogAlarmTable.h"
#include "KV61/KV61Forms/Log/ufrmKV61_pgcLog.h"
#include "KV61/KV61Forms/ufrm61_DBTreePage.h"
#include "TField.h"
#include "TKVComboBox.h"
#include "TKVEdit.h"
#include "TKVRegImage.h"
#include "TKVSpinEdit.h"
#include "ValEdit.h"
#include "uFormDateTime.h"
#include "uMBStructurDataSet.h"
#include "uMDIWorkArea.h"
#include "uStatusQueue.h"

#include <QJsonArray>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace kv24;

namespace kv24_solk_measurement_test {

// Opens the KV24-SOLK window over the emulated device or over a simulated line, works its
// measurement windows, commands, clock and event log, and walks through its tabs. OpenEmulated()
// or OpenRelay() creates the window, Window() waits for its version text, Area() for its
// measurement buttons, and ShowChild() brings up one of the windows named below. Lit(), Rows() and
// LogRows() read back what is displayed, RequestsSince() what went over the line since a mark
// taken before the click. Area() expects seven buttons, so a name added here needs that number
// changed too.
const char* const cChildren[] = {"KV24_SOLK_DIStatus", "KV24_SOLK_frmKLStatus", "KV24_SOLK_frmVDStatus", "frmDateTime",
                                 "KV24_SOLK_frmTU",    "KV24_SOLK_QuitStatus",  "KV24_SOLK_AVR_Status"};

// Collects the steps for opening the window, operating it and reading it back. Most helpers are
// static and work on the widgets passed in; those that touch the simulator or the temporary
// folders are members.
class KV24SOLKMeasurement : public KV24Windows
{
protected:
    // The base has to run first, since the forms database is opened under its fProg folder. The
    // "Main" rows are deleted before a window exists, so the window starts with its own visibility
    // settings instead of the stored ones.
    void SetUp() override
    {
        KV24Windows::SetUp();
        TSQLiteConnection db;
        db.Open(fProg.filePath(QStringLiteral("KV610Forms.db")), TSQLiteConnection::TOpenMode::ReadWrite);
        db.ExecScript(QStringLiteral("DELETE FROM Storage WHERE Section = 'Main';"));
    }
    // GoogleTest also runs this after a failed ASSERT, so automatic updating is dealt with even if
    // a test stopped between its two PressAuto() calls. It comes before the base's part, which
    // ends the surroundings the update works in.
    void TearDown() override
    {
        EnableAutoUpdate(0);
        KV24Windows::TearDown();
    }
    // Takes the last window of the list and gives it up to five seconds to show its version in the
    // third status panel. The window is returned even if the text does not come; null means that
    // there is no window or that it has another class.
    QPointer<TfrmKV61_DevMain> Window()
    {
        if (Windows().isEmpty()) return nullptr;
        QPointer<TfrmKV61_DevMain> window = qobject_cast<TfrmKV61_DevMain*>(Windows().last());
        // The wait lets events run, and the window may be destroyed meanwhile; the QPointer is
        // therefore tested again in each poll.
        if (window) WaitFor(5000, [&] { return window && window->sb->Panel(2)->Text().endsWith(u"1.02"); });
        Settle();
        return window;
    }
    // Starts the simulator on a copy of the model database, scans for it and opens the device
    // found. Each failing step returns null, some with a failure message of their own, and the
    // caller has to assert the result.
    QPointer<TfrmKV61_DevMain> OpenRelay(const QJsonObject& Scenario)
    {
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty()) {
            ADD_FAILURE() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
            return nullptr;
        }
        const QString model = fData.filePath(QStringLiteral("relay.db"));
        if (!QFile::copy(QStringLiteral(VORNA_TEST_PLUGIN_DIR "/KV24/KV24_SOLK.db"), model)) return nullptr;
        // QFile::copy takes over the permissions of the source, so a copy of a read-only database
        // would be read-only as well.
        QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
        if (!fSlave.Start(TPtyModbusSlave::RelaySimOptions(
                {model}, Scenario, fData.path(), {QStringLiteral("--family"), QStringLiteral("KV24")}))) {
            ADD_FAILURE() << fSlave.Error().toStdString();
            return nullptr;
        }
        ScanRange(fSlave.MasterPath(), 1, 3);
        // Exactly one device has to answer, because the next line opens index 0 without looking at
        // what it is.
        if (MainScan->FoundDevices().size() != 1) return nullptr;
        MainScan->CreateDevForm(0);
        return Window();
    }
    // The search is repeated within the wait, since the area and its buttons may appear after the
    // window. After a timeout the last result is returned, which can be null or an area with
    // another number of buttons.
    static TfrmMDIWithBtn* Area(QWidget* Window)
    {
        TfrmMDIWithBtn* area = nullptr;
        WaitFor(5000, [&] { return (area = Window->findChild<TfrmMDIWithBtn*>()) && area->ButtonCount() == 7; });
        return area;
    }
    static TForm* Child(QWidget* Window, const char* Name)
    {
        return Window->findChild<TForm*>(QString::fromLatin1(Name));
    }
    // Shows a measurement window as its button does.
    static void ShowChild(TfrmMDIWithBtn* Area, TForm* Form)
    {
        // A window already shown is left alone and its button is not clicked a second time. A null
        // form is passed over here, so a missing window has to be noticed by the caller's own
        // checks.
        if (!Form || Area->frmMDIWorkArea->FormShown(Form)) return;
        Area->ButtonOf(Form)->Click();
        Settle(200);
    }
    // The wanted state is set before the click, so that the click's handler finds the button
    // already in it.
    static void PressAuto(TfrmMDIWithBtn* Area, bool Down)
    {
        Area->btnAutoUpdate->SetDown(Down);
        Area->btnAutoUpdate->Click();
    }
    static QStringList Rows(QWidget* Form, const char* View)
    {
        // View names a frame inside the form. If there is no such frame, the first value list of
        // the whole form is used; the walk relies on this when it passes "-".
        QWidget* frame = Form->findChild<QWidget*>(QString::fromLatin1(View));
        auto* vle = frame ? frame->findChild<TValueListEditor*>() : Form->findChild<TValueListEditor*>();
        QStringList rows;
        // Row 0 is the title row of the value list, so the entries begin at 1. Without a list the
        // result is empty.
        for (int i = 1; vle && i < vle->RowCount(); ++i)
            rows << vle->Keys(i) + u'=' + vle->Values(vle->Keys(i));
        return rows;
    }
    // Returns the positions of the lit lamps, counted from 1 in the order findChildren() delivers
    // them: if lamps[0] and lamps[2] are on, the result is {1, 3}.
    static QList<int> Lit(QWidget* Form)
    {
        QList<int> lit;
        const QList<TKVRegImage*> lamps = Form->findChildren<TKVRegImage*>(QStringLiteral("img"));
        for (int i = 0; i < lamps.size(); ++i)
            if (lamps[i]->IOEnable()) lit << i + 1;
        return lit;
    }
    static TfrmKV61_Ext_LogAlarmTable* EventLog(QWidget* Window)
    {
        return Window->findChild<TfrmKV61_Ext_LogAlarmTable*>(QStringLiteral("frmKV24_SOLK_LogEventTable"));
    }
    // Returns one list per record with the values in the order of Columns. It is empty while the
    // dataset is closed, so it can be polled during a read, and an unknown column gives "?".
    static QList<QStringList> LogRows(TfrmKV61_Ext_LogAlarmTable* View, const QStringList& Columns)
    {
        QList<QStringList> rows;
        TMBStructurDataSet* cds = View->dmLogAlarmTable()->mbCDS;
        for (int r = 0; cds->Active() && r < cds->RecordCount(); ++r) {
            QStringList row;
            for (const QString& c : Columns) {
                TField* f = cds->FindField(c);
                row << (f ? cds->RecordValue(r, f->Index()).toString() : QStringLiteral("?"));
            }
            rows << row;
        }
        return rows;
    }
    // Maximizes the device window, if it sits in an MDI subwindow, and tiles the measurement
    // windows inside it, so that the picture taken afterwards shows them side by side.
    void Tile(QWidget* Window, TfrmMDIWithBtn* Area)
    {
        Main()->resize(1400, 1000);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(Window->parentWidget())) sub->showMaximized();
        if (auto* mdi = Area->findChild<QMdiArea*>()) mdi->tileSubWindows();
        Settle(400);
    }
    // Repeated sends are filtered out. Otherwise a retry of one read could pass for a second round
    // of the automatic update.
    QStringList RequestsSince(qsizetype From) const
    {
        return TPtyModbusSlave::WithoutRetries(fSlave.RelaySimRequests().mid(From));
    }
};

// Three events for function 0x20. The second is the short one: it begins with 0C where the others
// begin with 14, and its tail is filled with zeros, which the log must not show as states.
QJsonObject LogScenario()
{
    return {{"logs", QJsonObject{{"0x20", QJsonObject{{"capacity", 100},
                                                      {"records", QJsonArray{
                                                                      "14 00 00 01 18 03 05 0A 14 1E 00 01 00 05 00 02 00 02 00 10",
                                                                      "0C 00 00 02 18 03 05 0A 15 00 00 04 00 00 00 00 00 00 00 00",
                                                                      "14 00 00 03 18 03 05 0A 16 00 00 05 00 01 00 06 00 03 01 10",
                                                                  }}}}}}};
}

TEST_F(KV24SOLKMeasurement, TheEmulatedWindowShowsItsMeasurementWindowsAndItsStoredEvents)
{
    Main()->resize(1400, 1000);
    OpenEmulated(QStringLiteral("KV24-SOLK"));
    QPointer<TfrmKV61_DevMain> window = Window();
    ASSERT_TRUE(window);
    TfrmMain61_Pgc* pgc = window->MainPgc();
    // The measurement tab has to be in front without a tab being chosen.
    EXPECT_EQ(pgc->pgc->ActivePage(), pgc->tsMeasurements);
    TfrmMDIWithBtn* area = Area(window);
    ASSERT_NE(area, nullptr);
    for (const char* name : cChildren)
        EXPECT_NE(area->ButtonOf(Child(window, name)), nullptr) << name;
    TForm* di = Child(window, "KV24_SOLK_DIStatus");
    TForm* avr = Child(window, "KV24_SOLK_AVR_Status");
    ShowChild(area, di);
    ShowChild(area, avr);
    EXPECT_TRUE(WaitFor(5000, [&] { return Lit(di) == QList<int>({1, 3}); })) << Lit(di).size();
    // Waiting for the number of rows first lets the comparison below report the actual texts if
    // they differ.
    EXPECT_TRUE(WaitFor(5000, [&] { return Rows(avr, "frm_AVR_Common").size() == 2; }));
    EXPECT_EQ(Rows(avr, "frm_AVR_Common"), (QStringList{"Состояние схемы=Пуск", "Режим=Автоматический"}));
    Tile(window, area);
    KeepGrab(Main(), QStringLiteral("kv24-solk-measurement-emul.png"));

    // The log tab opens on the event log, the other two never show; the emulated device's stored events.
    ChooseTab(pgc, pgc->tsLog);
    auto* logs = window->findChild<TfrmKV61_pgcLog*>();
    ASSERT_NE(logs, nullptr);
    TfrmKV61_Ext_LogAlarmTable* events = EventLog(window);
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(logs->pgc->ActivePage(), logs->tsEventLog);
    EXPECT_EQ(logs->tsEventLog->Caption(), "Журнал событий");
    EXPECT_FALSE(logs->tsAlarmLog->TabVisible());
    EXPECT_FALSE(logs->tsLoadLog->TabVisible());
    Settle(500);
    events->btnGet->Click();
    ASSERT_TRUE(WaitFor(5000, [&] { return LogRows(events, {"Count"}).size() == 2; })) << BoxTexts().toStdString();
    EXPECT_EQ(LogRows(events, {"Count"}), (QList<QStringList>{{"1"}, {"2"}}));
    KeepGrab(Main(), QStringLiteral("kv24-solk-log-emul.png"));
    CloseFrame(window.data());
    EXPECT_TRUE(Boxes().empty()) << BoxTexts().toStdString();
}

TEST_F(KV24SOLKMeasurement, OverTheLineTheWindowsReadInTurnCommandsAreWrittenAndTheLogIsRead)
{
    Main()->resize(1400, 1000);
    QPointer<TfrmKV61_DevMain> window = OpenRelay(LogScenario());
    ASSERT_TRUE(window) << fSlave.RelaySimLog().join('\n').toStdString();
    TfrmMDIWithBtn* area = Area(window);
    ASSERT_NE(area, nullptr);
    for (const char* name : {"KV24_SOLK_DIStatus", "KV24_SOLK_frmKLStatus", "KV24_SOLK_frmVDStatus"})
        ShowChild(area, Child(window, name));
    Settle(500);
    qsizetype from = RequestCount();
    PressAuto(area, true);
    // Function 03 reads one register per window: 01 90 is 400, then 401 and 402. The checksum is
    // left off because the strings are used as filters.
    const QStringList reads{"01 03 01 90 00 01", "01 03 01 91 00 01", "01 03 01 92 00 01"};
    // Each read has to occur twice since the mark: one round could be a single refresh, the second
    // shows that the update repeats.
    const auto readsTwice = [&] {
        const QStringList sent = RequestsSince(from);
        for (const QString& r : reads)
            if (sent.filter(r).size() < 2) return false;
        return true;
    };
    EXPECT_TRUE(WaitFor(8000, readsTwice)) << RequestsSince(from).join('\n').toStdString();
    // The update is stopped before the commands, so the next marks begin with a quiet line.
    PressAuto(area, false);
    Settle(500);
    // The same lamps as in emulation, since the simulator answers from a copy of the same model
    // database.
    EXPECT_EQ(Lit(Child(window, "KV24_SOLK_DIStatus")), (QList<int>{1, 3}));

    // The remote control: the first command asks the settings password, the later ones do not.
    TForm* tu = Child(window, "KV24_SOLK_frmTU");
    ShowChild(area, tu);
    // Looks the button up inside its frame, so a button name may occur in several frames. Returns
    // null if the frame or the button is absent.
    const auto button = [&](const char* Frame, const char* Name) {
        QWidget* frame = tu->findChild<QWidget*>(QString::fromLatin1(Frame));
        return frame ? frame->findChild<TSpeedButton*>(QString::fromLatin1(Name)) : nullptr;
    };
    ASSERT_TRUE(button("frmTU3", "btnOn") && button("frmTU6", "btnOff"));
    int asked = 0;
    // The answer is prepared before the first click, which brings up the question. The counter
    // goes on through all three commands.
    AnswerPassword(QStringLiteral("0007"), &asked);
    from = RequestCount();
    button("frmTU3", "btnOn")->Click();
    // Function 06 writes one register: "on" of frmTU3 sends FF00 to 01C5.
    EXPECT_TRUE(WaitFor(5000, [&] { return RequestsSince(from).contains("01 06 01 C5 FF 00 D9 FB"); }))
        << RequestsSince(from).join('\n').toStdString();
    button("frmTU6", "btnOff")->Click();
    tu->findChild<TButton*>(QStringLiteral("btnReset"))->Click();
    // "Off" of frmTU6 sends 0000 to 01C8 and the reset sends FF00 to 01C2. The registers count up
    // from the reset: 01C2 + 3 = 01C5 for frmTU3 and 01C2 + 6 = 01C8 for frmTU6. The order of the
    // two requests is not checked.
    EXPECT_TRUE(WaitFor(5000, [&] {
        const QStringList sent = RequestsSince(from);
        return sent.contains("01 06 01 C8 00 00 09 C8") && sent.contains("01 06 01 C2 FF 00 68 3A");
    })) << RequestsSince(from).join('\n').toStdString();
    // Three commands, one question.
    EXPECT_EQ(asked, 1);

    // The clock: the date set is written word by word with function 6, then read back.
    auto* clock = window->findChild<TUpdDateTimeFrame*>(QStringLiteral("frmDateTime"));
    ASSERT_NE(clock, nullptr);
    ShowChild(area, clock);
    Settle(300);
    from = RequestCount();
    clock->FillFields(QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)));
    clock->btnSave->Click();
    // Four registers from 0028 on, two parts of the date in each: 18 03 is year 24 and month 3, 05
    // 0A day 5 and hour 10, 14 1E minute 20 and second 30; the last word is zero.
    const QStringList clockWrites{"01 06 00 28 18 03 43 C3", "01 06 00 29 05 0A DB 55", "01 06 00 2A 14 1E 27 0A",
                                  "01 06 00 2B 00 00 F9 C2"};
    EXPECT_TRUE(WaitFor(5000, [&] {
        const QStringList sent = RequestsSince(from);
        for (const QString& w : clockWrites)
            if (!sent.contains(w)) return false;
        return true;
    })) << RequestsSince(from).join('\n').toStdString();
    // DevDate is compared, not the edit fields: those were filled by the test itself and would
    // prove nothing about the relay.
    EXPECT_TRUE(WaitFor(5000, [&] { return clock->DevDate == QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)); }))
        << clock->DevDate.toString().toStdString();
    Tile(window, area);

    // The log: the count, then every record on its own; the second record's states are missing.
    TfrmMain61_Pgc* pgc = window->MainPgc();
    ChooseTab(pgc, pgc->tsLog);
    TfrmKV61_Ext_LogAlarmTable* events = EventLog(window);
    ASSERT_NE(events, nullptr);
    Settle(500);
    from = RequestCount();
    events->btnGet->Click();
    ASSERT_TRUE(WaitFor(8000, [&] { return LogRows(events, {"Count"}).size() == 3; }))
        << RequestsSince(from).join('\n').toStdString();
    const QStringList sent = RequestsSince(from);
    EXPECT_TRUE(sent.contains("01 20 00 00 00 00 80 0D")) << sent.join('\n').toStdString();
    EXPECT_TRUE(sent.contains("01 20 00 01 00 01 10 0D")) << sent.join('\n').toStdString();
    // Bit words show a column per named bit: the short record's words read all ones.
    const QStringList cols{"Count", "DIValues[1]", "KLValues[0]", "AVR_State[0]"};
    const QList<QStringList> rows = LogRows(events, cols);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1].value(0), "2");
    // Naming DIValues[0] four times gives a row as long as cols. Its last three values in the
    // first record are the text of a set bit, so the short record's three bit columns can be
    // compared without writing that text here.
    const QList<QStringList> ones = LogRows(events, {"DIValues[0]", "DIValues[0]", "DIValues[0]", "DIValues[0]"});
    EXPECT_EQ(rows[1].mid(1), ones[0].mid(1)) << rows[1].join(u'|').toStdString();
    // The full records have to differ from the short one, the first in DIValues[1] and the third
    // in AVR_State[0]; a log showing set bits everywhere would fail here.
    EXPECT_NE(rows[0].value(1), rows[1].value(1)) << rows[0].join(u'|').toStdString();
    EXPECT_NE(rows[2].value(3), rows[1].value(3)) << rows[2].join(u'|').toStdString();
    // The window and the read button have to be enabled again before the window is closed, so the
    // reading has ended.
    EXPECT_TRUE(WaitFor(3000, [&] { return window->isEnabled() && events->btnGet->isEnabled(); }));
    KeepGrab(Main(), QStringLiteral("kv24-solk-pty.png"));
    CloseFrame(window.data());
    EXPECT_TRUE(Boxes().empty()) << BoxTexts().toStdString();
}


// Every tab of the emulated window over the shipped model database, every page of its trees and every
// window of its measurement tab shows content; no editor is without a value or outside its limits, and
// no error box comes up. One picture per tab.
TEST_F(KV24SOLKMeasurement, AWalkOverTheEmulatedWindowFindsEveryPageFilled)
{
    Main()->resize(1400, 1000);
    OpenEmulated(QStringLiteral("KV24-SOLK"));
    QPointer<TfrmKV61_DevMain> window = Window();
    ASSERT_TRUE(window);
    TfrmMain61_Pgc* pgc = window->MainPgc();
    // A null password marks a tab that opens without a question.
    const struct
    {
        TTabSheet* Tab;
        const char* Name;
        const char* Password;
    } tabs[] = {{pgc->tsMeasurements, "measurements", nullptr}, {pgc->tsConfig, "config", "0005"},
                {pgc->tsSetting, "settings", "0007"},        {pgc->tsLog, "log", nullptr},
                {pgc->tsInfo, "info", nullptr}};
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.Name);
        ASSERT_TRUE(t.Tab->TabVisible());
        // The answer has to be ready before the tab is chosen, since choosing it raises the
        // question.
        if (t.Password) AnswerPassword(QString::fromLatin1(t.Password));
        ChooseTab(pgc, t.Tab);
        Settle(800);
        if (t.Tab == pgc->tsMeasurements) {
            TfrmMDIWithBtn* area = Area(window);
            ASSERT_NE(area, nullptr);
            for (const char* name : cChildren) {
                TForm* child = Child(window, name);
                ShowChild(area, child);
                EXPECT_TRUE(area->frmMDIWorkArea->FormShown(child)) << name;
            }
            EXPECT_TRUE(WaitFor(5000, [&] { return Lit(Child(window, "KV24_SOLK_frmVDStatus")) == QList<int>{6}; }));
            // No frame is called "-", so Rows() falls back to the form's own value list.
            EXPECT_TRUE(WaitFor(5000, [&] { return Rows(Child(window, "KV24_SOLK_QuitStatus"), "-").size() == 3; }));
            EXPECT_TRUE(WaitFor(5000, [&] { return Rows(Child(window, "KV24_SOLK_AVR_Status"), "frm_AVR_Simple").size() == 4; }));
            auto* clock = window->findChild<TUpdDateTimeFrame*>(QStringLiteral("frmDateTime"));
            ASSERT_NE(clock, nullptr);
            // Compares the date alone and leaves the time of the stored clock open.
            EXPECT_TRUE(WaitFor(5000, [&] { return clock->DevDate.date() == QDate(2026, 1, 15); }));
            Tile(window, area);
        }
        // A tab without page trees passes through this loop without a check; its content is
        // covered by the blocks before and after.
        for (Tfrm61_DBTreePage* tree : t.Tab->findChildren<Tfrm61_DBTreePage*>()) {
            // A tree without pages would otherwise skip the inner loop and pass unnoticed.
            ASSERT_GT(tree->pgPageList->PageCount(), 0);
            for (int i = 0; i < tree->pgPageList->PageCount(); ++i) {
                // Each page is made active and given time before its editors are read, because
                // they are checked as the user would see them.
                tree->pgPageList->SetActivePageIndex(i);
                Settle(150);
                QWidget* page = tree->pgPageList->Pages(i);
                const QString name = page->objectName();
                const auto spins = page->findChildren<TKVSpinEdit*>();
                const auto boxes = page->findChildren<TKVComboBox*>();
                const auto edits = page->findChildren<TKVEdit*>();
                // One editor of the three kinds is enough to count the page as filled.
                EXPECT_FALSE(spins.isEmpty() && boxes.isEmpty() && edits.isEmpty()) << name.toStdString();
                for (TKVEdit* e : edits)
                    EXPECT_FALSE(e->Text().trimmed().isEmpty()) << name.toStdString() << " " << e->objectName().toStdString();
                for (TKVSpinEdit* e : spins) {
                    EXPECT_FALSE(e->Text().isEmpty()) << name.toStdString() << " " << e->objectName().toStdString();
                    // Both limits are allowed values.
                    EXPECT_GE(e->Value(), e->MinValue()) << e->objectName().toStdString();
                    EXPECT_LE(e->Value(), e->MaxValue()) << e->objectName().toStdString();
                }
                // An index of -1 means that no entry is selected, for instance when the register's
                // value matches none of them.
                for (TKVComboBox* b : boxes)
                    EXPECT_GE(b->ItemIndex(), 0) << name.toStdString() << " " << b->objectName().toStdString();
            }
        }
        if (t.Tab == pgc->tsLog) {
            TfrmKV61_Ext_LogAlarmTable* events = EventLog(window);
            ASSERT_NE(events, nullptr);
            events->btnGet->Click();
            EXPECT_TRUE(WaitFor(5000, [&] { return LogRows(events, {"Count"}).size() == 2; }));
        }
        KeepGrab(Main(), QStringLiteral("kv24-solk-%1.png").arg(QString::fromLatin1(t.Name)));
    }
    CloseFrame(window.data());
    // A message box raised on one of the visited pages shows up here, with its text in the failure
    // message.
    EXPECT_TRUE(Boxes().empty()) << BoxTexts().toStdString();
}

} // namespace kv24_solk_measurement_test
