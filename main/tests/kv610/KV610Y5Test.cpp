// The KV610-Y5 package in the program: opened from the emulated-device list inside the work area with its
// information, configuration and settings pages, the ZMN stage saved in the data folder's copy; found by
// the scan over the relay simulator, the stage written over the line and the BNN patch run from the menu.

#include "ExternalTools.h"
#include "KV610PackagesFixture.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "KV610/KV610Forms/Units/uGroupSettingsBtn.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "KV610/KV610Forms/Units/ufrmDevConfig.h"
#include "KV610/KV610Forms/Units/ufrmDevSettings.h"
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "KV610/KV610Forms/Units/ufrmSettingsPage.h"
#include "KV610/KV610Forms/Log/udmKV610_LogAlarmTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_LogAlarmTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_LogEventTable.h"
#include "KV610/KV610Forms/ufrmDevMain.h"
#include "Menus.h"
#include "FileDialogs.h"
#include "TEncoding.h"
#include "TKVGrid.h"
#include "TKVRegLable.h"
#include "KV610/KV610Forms/Osc/ufrmKV610_OscilRead.h"
#include <QProcess>
#include <QTemporaryDir>
#include "Grids.h"
#include "ButtonGroup.h"
#include "KV610/KV610Forms/Measurement/uKV610_frmProtectStatus.h"
#include "KV610/KV610Forms/Measurement/uKV610_frmTU.h"
#include "uFormDateTime.h"
#include "uMDIWorkArea.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIOChanel.h"
#include "SQLite.h"
#include "StdCtrls.h"
#include "TKVSpinEdit.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uFrmPageControl.h"
#include "uKVLib.h"
#include "uKVPassword.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uMBLetters.h"
#include "TStrings.h"
#include "uScan.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using namespace scantest;

namespace {

// The library key of this package; GetDBPath turns it into the path of the copy in which the
// emulated save is checked.
constexpr int cY5LibID = 583;
// The register behind stage 1 of group 1. The editor lookup and the database query share this
// name, so both look at the same value.
const QString cUsr = QStringLiteral("UST_GRP01_ToAI_ZMN1_Usr");

// Reads a register's emulated value straight from the database file, past the program's own
// objects, so a save is proved on disk. The connection is read-only and bind parameters count from
// 1. A name without a row gives an empty array, which fails the comparison with the expected hex.
QByteArray Y5StoredEmulBytes(const QString& Path, const QString& Name)
{
    TSQLiteConnection db;
    db.Open(Path, TSQLiteConnection::TOpenMode::ReadOnly);
    TSQLiteStatement query(db, QStringLiteral("SELECT EmulData FROM RegData WHERE RegName = ?"));
    query.Bind(1, Name);
    return query.Step() ? query.Column(0).toByteArray() : QByteArray();
}

// An alarm record as it arrives (77 bytes and the pad byte): code, damage, the date at 13.
QString Y5AlarmRecord(int Code, int Damage)
{
    // 78 bytes make 39 registers, the 0x27 that each record of the read request asks for, so the
    // length here and that request must change together.
    QByteArray r(78, 0);
    r[0] = char(Code);
    r[1] = char(Damage);
    // Date bytes 13 to 20: 1A 0C 0F 09 1E 05 are 26, 12, 15, 9, 30, 5, and 00C8 is 200
    // milliseconds. The journal shows them as 15.12.2026 09:30:05 200.
    r.replace(13, 8, QByteArray::fromHex("1A0C0F091E0500C8"));
    return QString::fromLatin1(r.toHex(' '));
}

// The helpers of these tests. They return null or an empty string when a page or an editor is not
// there yet, so a WaitFor condition can call them repeatedly and the test fails with a message
// instead of a crash.
class KV610Y5Program : public KV610PackagesFixture
{
protected:
    // The ZMN page of group 1, stage 1 after the password.
    static TfrmSettingsPage* ShowZMN(QWidget* Window)
    {
        TfrmDevSettings* settings = OpenSettings(Window);
        if (!settings) return nullptr;
        settings->frmLstPage->SetSelectIndex(0);
        return Page(settings, 0);
    }
    static QString Usr(TfrmSettingsPage* Page)
    {
        // Looks the editor up on each call instead of keeping a pointer, because the page may not
        // have built it when polling starts.
        TKVSpinEdit* e = Page ? Editor(Page, cUsr) : nullptr;
        return e ? e->Text() : QString();
    }
    static QStringList VisibleTabs(TPageControl* Pgc)
    {
        // Collects object names, not captions, so the check does not depend on the wording shown.
        // The names come in page order; a caller that compares them as a set sorts them first.
        QStringList tabs;
        for (int i = 0; i < Pgc->PageCount(); ++i)
            if (Pgc->Pages(i)->TabVisible()) tabs << Pgc->Pages(i)->objectName();
        return tabs;
    }
    static TMenuItem* MenuItem(QWidget* Window, const char* Name)
    {
        return Window->findChild<TMenuItem*>(QString::fromLatin1(Name));
    }
};

} // namespace

TEST_F(KV610Y5Program, OpensFromTheEmulatedListInsideTheWorkAreaWithItsPages)
{
    const QString name = QStringLiteral("KV610-Y5");
    // A QPointer becomes null when its widget is destroyed. That is how the check after the second
    // OpenEmulated shows that the first window is still alive.
    QPointer<QWidget> window = OpenEmulated(name);
    ASSERT_TRUE(window);
    // The QByteArray makes this a comparison of text; two plain char pointers would be compared by
    // address.
    EXPECT_EQ(window->metaObject()->className(), QByteArray("TfrmKV610_Y5"));
    // As opened: a sub-window of the work area, inside it and of a usable size, on its information page.
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(Main()->MdiArea()->subWindowList().contains(sub));
    // The sub-window's geometry is relative to the viewport, its parent, so both rectangles are in
    // the same coordinates.
    EXPECT_TRUE(Main()->MdiArea()->viewport()->rect().contains(sub->geometry()))
        << sub->geometry().width() << "x" << sub->geometry().height();
    EXPECT_GE(window->width(), 600);
    EXPECT_GE(window->height(), 400);
    auto* pgc = window->findChild<TfrmMainPgc*>(QStringLiteral("frmMainPgc"));
    ASSERT_NE(pgc, nullptr);
    EXPECT_EQ(pgc->pgc->ActivePage(), pgc->tsInfo);
    QStringList tabs = VisibleTabs(pgc->pgc);
    // Sorted, so that moving a tab does not fail the check, while a missing, extra or renamed one
    // does.
    tabs.sort();
    EXPECT_EQ(tabs.join(u' ').toStdString(), "tsConfig tsInfo tsLog tsMeasurements tsOscil tsSetting");
    // The same window while it is open: no second one.
    const qsizetype windows = Windows().size();
    OpenEmulated(name);
    EXPECT_EQ(Windows().size(), windows);
    EXPECT_TRUE(window);

    // The status texts arrive after the window is open, so they are polled. The version and the
    // substation name below are awaited in the same way.
    ASSERT_TRUE(WaitFor(5000, [&] { return StatusTexts(window).contains(QStringLiteral("Спецификация: 12420010")); }))
        << StatusTexts(window).toStdString();
    EXPECT_TRUE(WaitFor(5000, [&] { return StatusTexts(window).contains(QStringLiteral("1.01")); }))
        << StatusTexts(window).toStdString();
    TKV610_RootInfo* info = qobject_cast<TfrmDevMain*>(window.data())->DevInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(WaitFor(5000, [&] { return info->SubStation() == QStringLiteral("ПС Речная"); }))
        << info->SubStation().toStdString();
    // The "Patches" submenu after a separator, ending the device menu.
    TMenuItem* patch = MenuItem(window, "mmPatch");
    ASSERT_NE(patch, nullptr);
    EXPECT_EQ(patch->Caption(), QStringLiteral("Patches"));
    ASSERT_NE(MenuItem(window, "mmBNN"), nullptr);
    EXPECT_EQ(MenuItem(window, "mmBNN")->Caption(), QStringLiteral("БНН"));

    // ZMN 1 of group 1: 70.0, then 65.0 saved in the data folder's copy.
    TfrmSettingsPage* page = ShowZMN(window);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return Usr(page) == QStringLiteral("70.0"); })) << Usr(page).toStdString();
    Editor(page, cUsr)->SetText(QStringLiteral("65.0"));
    ASSERT_TRUE(page->btnSave->Enabled());
    page->btnSave->Click();
    // In emulation too the save is followed through the client's queue. The file is read only when
    // nothing is pending, otherwise it could still hold the old 70.0.
    ASSERT_TRUE(WaitFor(5000, [&] { return info->Client->CountPendingTransactions() == 0; }));
    const QString copy = KVLib->GetDBPath(cY5LibID);
    // The register keeps tenths, high byte first: 65.0 is 650, which is 0x028A.
    EXPECT_EQ(Y5StoredEmulBytes(copy, cUsr).toHex(), "028a") << copy.toStdString();

    // Every one of the thirteen configuration tabs shows content.
    TfrmDevConfig* config = OpenConfigTab(window, "tsBasic");
    ASSERT_NE(config, nullptr);
    QStringList captions;
    for (int i = 0; i < config->pgc->PageCount(); ++i)
        if (config->pgc->Pages(i)->TabVisible()) captions << config->pgc->Pages(i)->Caption();
    EXPECT_EQ(captions.size(), 13) << captions.join(u'|').toStdString();
    // A tab has content when a visible child carries a non-empty RegName property, or when a
    // visible list box has items. Visibility is tested because findChildren also returns hidden
    // widgets. The expectation is not fatal, so the loop goes on to the other tabs, and the trace
    // names the one that failed.
    for (int i = 0; i < config->pgc->PageCount(); ++i) {
        TTabSheet* tab = config->pgc->Pages(i);
        if (!tab->TabVisible()) continue;
        SCOPED_TRACE(tab->Caption().toStdString());
        ShowConfigTab(config, tab->Caption());
        EXPECT_TRUE(WaitFor(3000, [&] {
            for (QWidget* w : tab->findChildren<QWidget*>())
                if (w->isVisible() && !w->property("RegName").toString().isEmpty()) return true;
            for (TListBox* l : tab->findChildren<TListBox*>())
                if (l->isVisible() && l->Items()->Count() > 0) return true;
            return false;
        }));
    }
    KeepGrab(window, QStringLiteral("kv610-y5-emul.png"));
    CloseWindow(window);
    // Opening again after the close shows that closing left the device free to be opened from the
    // list once more.
    QPointer<QWidget> again = OpenEmulated(name);
    ASSERT_TRUE(again);
    CloseWindow(again);
}

// The scan lists the relay by its name plate; ZMN 1 reads 70.0, and 65.0 saved is written, read back and
// confirmed; then "Patches" -> "БНН" writes both BNN blockings of all 44 inputs with zeros, one by one, and
// has the relay confirm once.
TEST_F(KV610Y5Program, OverTheLineTheStageIsWrittenAndTheBNNPatchClearsEveryInput)
{
    // An ASSERT inside a helper leaves only that helper; the wrapper ends the test as well when
    // the relay does not start.
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_Y5.db"), 1));
    ScanRange(fSlave.MasterPath(), 1, 1);
    ASSERT_EQ(MainScan->FoundDevices().size(), 1) << fSlave.RelaySimLog().join('\n').toStdString();
    auto* dev = qobject_cast<IDevGlobalInfo*>(MainScan->FoundDevices()[0].data());
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(dev->DeviceName(), QStringLiteral("KV610-Y5"));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenFound(window));
    ASSERT_EQ(window->metaObject()->className(), QByteArray("TfrmKV610_Y5"));
    window->resize(900, 600);
    TfrmSettingsPage* page = ShowZMN(window);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return Usr(page) == QStringLiteral("70.0"); })) << Usr(page).toStdString();
    // Address 01, function 03, four registers from 0x0100, then the checksum: the page reads its
    // stage in one request.
    EXPECT_TRUE(fSlave.RelaySimRequests().contains(QStringLiteral("01 03 01 00 00 04 45 F5")))
        << fSlave.RelaySimLog().join('\n').toStdString();
    // The log keeps growing through the test. Remembering its length lets the check below skip the
    // same read frame sent when the page opened.
    qsizetype before = fSlave.RelaySimRequests().size();
    Editor(page, cUsr)->SetText(QStringLiteral("65.0"));
    page->btnSave->Click();
    // Function 0x10 writes one register, 0x0101, with 0x028A (650 tenths). The four registers from
    // 0x0100 are then read back, and the 0x67 frame that confirms comes last. The order is part of
    // the check.
    const QStringList saved{"01 10 01 01 00 01 02 02 8A 37 86", "01 03 01 00 00 04 45 F5", "01 67 02 FE FF 00 15 BA"};
    ASSERT_TRUE(WaitFor(5000, [&] { return SentInOrder(before, saved); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    EXPECT_TRUE(WaitFor(5000, [&] { return Usr(page) == QStringLiteral("65.0"); }));
    KeepGrab(window, QStringLiteral("kv610-y5-pty.png"));

    TKV610_RootInfo* info = qobject_cast<TfrmDevMain*>(window.data())->DevInfo();
    // The queue must be empty before the log length is taken, or late requests of the settings
    // page would be counted with those of the patch.
    ASSERT_TRUE(WaitFor(5000, [&] { return info->Client->CountPendingTransactions() == 0; }));
    before = fSlave.RelaySimRequests().size();
    // The message box is the sign that the patch has ended, so the number of boxes is taken before
    // the click and a new one is awaited.
    const std::size_t boxes = Boxes().size();
    MenuItem(window, "mmBNN")->Click();
    const auto requests = [&] { return fSlave.RelaySimRequests().mid(before); };
    const auto writes = [&] {
        int n = 0;
        // Counts writes of a single register at 0x1000 to 0x1FFF. The prefix fixes function 0x10
        // and the first address digit; characters 12 to 16 of the spaced hex are the register
        // count. In "01 10 10 17 00 01 02 ..." they are "00 01". A write of several registers at
        // once would not count.
        for (const QString& r : requests()) n += r.startsWith(QStringLiteral("01 10 1")) && r.mid(12, 5) == u"00 01" ? 1 : 0;
        return n;
    };
    // The limit is long because 88 separate writes must be answered before the box appears.
    ASSERT_TRUE(WaitFor(30000, [&] { return Boxes().size() > boxes; })) << requests().join('\n').toStdString();
    EXPECT_EQ(Boxes().size(), boxes + 1) << Boxes().back().Text.toStdString() << "\n" << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    // 44 inputs with two blockings each give 88 writes.
    EXPECT_EQ(writes(), 88);
    EXPECT_TRUE(requests().contains(QStringLiteral("01 10 10 17 00 01 02 00 00 B4 B6"))) << requests().join('\n').toStdString();
    // Exactly one confirmation for the whole patch: one after each write would raise the count and
    // fail here. The message leaves out the first 80 requests to stay readable.
    EXPECT_TRUE(WaitFor(5000, [&] { return requests().count(QStringLiteral("01 67 02 FE FF 00 15 BA")) == 1; }))
        << requests().mid(80).join('\n').toStdString();
    EXPECT_TRUE(SentInOrder(before, {"01 10 10 17 00 01 02 00 00 B4 B6", "01 67 02 FE FF 00 15 BA"}));
    EXPECT_EQ(Boxes().back().Caption, DB_KV610Forms->getLangValue(158));
    EXPECT_EQ(Boxes().back().Text, DB_KV610Forms->getLangValue(159));
    // The relay holds the cleared blocking.
    QByteArray read;
    // Picks the reply that starts at 0x1017, the address cleared above, and ignores other reads
    // going through the same client.
    info->Client->OnRead = [&](TMBClient*, TServerReply, std::uint8_t, std::uint32_t Start, const TBytes& Values,
                               TLetterOwner) {
        if (Start == 0x1017) read = Values;
    };
    // A data module of its own, sharing the window's client, reads the one named register from the
    // relay, so the result does not come from an editor's stored text. The steps depend on each
    // other: Init gives it the client and database, the name is added, FillRegs builds the
    // registers from the names, and ReadAllRegs sends the request.
    Tdm dm;
    dm.Init(info->Client, info->GetMBTypeInfo(), info->GetDevDBCon());
    dm.DBAutoFill->RegNameList()->Add(QStringLiteral("UST_DI01_LogUse_blocking_BNN1"));
    dm.DBAutoFill->FillRegs();
    dm.DBLetter->ReadAllRegs();
    ASSERT_TRUE(WaitFor(5000, [&] { return !read.isEmpty(); })) << fSlave.RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(read.toHex(), "0000");
    // The handler holds a reference to the local "read", so it is removed while that variable
    // still exists and before the window closes.
    info->Client->OnRead = nullptr;
    CloseWindow(window);
}

// The journal tab: the counts in emulation; over the line three alarms read in one request of three
// records of 39 registers, with their stage's name and damage.
TEST_F(KV610Y5Program, TheJournalsCountInEmulationAndTheAlarmsAreReadOverTheLine)
{
    {
        // The emulated part has its own scope, and its window is closed before the relay simulator
        // starts for the second part.
        QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-Y5"));
        ASSERT_TRUE(window);
        TfrmKV610_pgcLog* log = ShowJournals(window);
        ASSERT_NE(log, nullptr);
        auto* alarms = log->findChild<TfrmKV610_LogAlarmTable*>();
        auto* events = log->findChild<TfrmKV610_LogEventTable*>();
        ASSERT_TRUE(alarms && events);
        EXPECT_TRUE(WaitFor(5000, [&] { return alarms->lblCount->Caption() == QStringLiteral("3"); }));
        log->pgc->SetActivePage(log->tsLogEventTable);
        // The page is switched from code, so the test calls the change handler itself; the event
        // count is awaited after that.
        log->pgc->OnChange()(log->pgc);
        EXPECT_TRUE(WaitFor(5000, [&] { return events->lblCount->Caption() == QStringLiteral("2"); }));
        CloseWindow(window);
    }
    // The keys are record numbers in file 256, which is 0x0100 in the request below. The codes
    // cover two cases of the damage column: 0x85 with damage 7 shows "-", while 6 with damage 3
    // shows "3".
    const QJsonObject alarms{{"0", Y5AlarmRecord(0x85, 7)}, {"1", Y5AlarmRecord(6, 3)}, {"2", Y5AlarmRecord(5, 0)}};
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_Y5.db"), 1, {}, QJsonObject{{"files", QJsonObject{{"256", alarms}}}}));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    window->resize(1000, 560);
    // Function 0x14 with 0x15 = 21 bytes: three groups of 7, each with type 06, file 0x0100, the
    // record number and 0x27 registers. The reply holds 3 x (78 + 2) = 240 data bytes. A fourth
    // record would need 320, more than its one-byte length can express, so a longer record means
    // fewer per request.
    TMBStructurDataSet* cds = ReadAlarmsOverTheLine(
        window, 3, QStringLiteral("01 14 15 06 01 00 00 00 00 27 06 01 00 00 01 00 27 06 01 00 00 02 00 27 F0 B5"));
    ASSERT_NE(cds, nullptr);
    EXPECT_EQ(Cell(cds, 0, "Code"), QStringLiteral("Срабатывание ЗМН1 (ЗМН шин)"));
    EXPECT_EQ(Cell(cds, 0, "Damage"), QStringLiteral("-"));
    EXPECT_EQ(Cell(cds, 1, "Code"), QStringLiteral("Срабатывание ЗНЗ1"));
    EXPECT_EQ(Cell(cds, 1, "Damage"), QStringLiteral("3"));
    EXPECT_EQ(Cell(cds, 2, "DateTime"), QStringLiteral("15.12.2026 09:30:05 200"));
    KeepGrab(window, QStringLiteral("kv610-y5-journals-pty.png"));
    CloseWindow(window);
}

// The measurement tab: eight buttons, 22 input tiles, ZMN1's operation in the grid; over the line the
// grid reads its rows at once, relay 7 shown on is switched off and the clock written with function 0x47.
TEST_F(KV610Y5Program, TheMeasurementPageShowsTheRelayAndWritesItsCommands)
{
    {
        QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-Y5"));
        ASSERT_TRUE(window);
        window->resize(1400, 900);
        TKV610_frmMeasurment* page = ShowMeasurements(window);
        ASSERT_NE(page, nullptr);
        auto* mdi = page->findChild<TfrmMDIWithBtn*>();
        ASSERT_NE(mdi, nullptr);
        EXPECT_EQ(mdi->ButtonCount(), 8);
        auto* protect = page->findChild<TfrmProtectStatus*>(QStringLiteral("frmProtectStatus"));
        auto* di = page->findChild<TForm*>(QStringLiteral("frmDIStatus"));
        ASSERT_TRUE(protect && di);
        protect->show();
        di->show();
        page->KVUpdate();
        // Grid indexes are column, then row: row 9 has the stage's name in column 0 and its state
        // picture in column 2.
        ASSERT_TRUE(WaitFor(5000, [&] { return protect->grd->ImageIdx(2, 9) == 2; })) << protect->grd->ImageIdx(2, 9);
        EXPECT_EQ(protect->grd->Cells(0, 9), QStringLiteral("ЗМН1"));
        EXPECT_EQ(protect->grd->RowCount(), 33);
        EXPECT_TRUE(WaitFor(5000, [&] { return di->findChildren<TfrmMeasIOChanel*>().size() == 22; }))
            << di->findChildren<TfrmMeasIOChanel*>().size();
        ASSERT_NE(page->findChild<TForm*>(QStringLiteral("frmChart")), nullptr);
        KeepGrab(window, QStringLiteral("kv610-y5-meas-emul.png"));
        CloseWindow(window);
    }
    // Register 2310 is 0x0906, the one the relay command writes below. It starts at 1 so that the
    // output is shown on and the click has something to switch off.
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_Y5.db"), 1, {},
                                       QJsonObject{{"registers", QJsonObject{{"2310", "0001"}}}}));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    window->resize(1400, 900);
    TKV610_frmMeasurment* page = ShowMeasurements(window);
    ASSERT_NE(page, nullptr);
    TMBClient* client = qobject_cast<TfrmDevMain*>(window.data())->DevInfo()->Client;
    // Waits for the queue to empty. It separates the steps, so that requests left from one form
    // are not taken for those of the next.
    const auto idle = [&] { return WaitFor(5000, [&] { return client->CountPendingTransactions() == 0; }); };
    ASSERT_TRUE(idle());
    auto* protect = page->findChild<TfrmProtectStatus*>(QStringLiteral("frmProtectStatus"));
    auto* clock = page->findChild<TFormDateTime*>(QStringLiteral("frmDateTime"));
    auto* tu = page->findChild<TKV610_frmTU*>(QStringLiteral("frmTU"));
    ASSERT_TRUE(protect && clock && tu);
    qsizetype before = fSlave.RelaySimRequests().size();
    protect->show();
    protect->KVUpdate();
    // 0x60 = 96 registers from 0x0810 in a single read; splitting the block would change this
    // frame.
    ASSERT_TRUE(WaitFor(5000, [&] { return SentInOrder(before, {"01 03 08 10 00 60 46 47"}); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    ASSERT_TRUE(idle());

    tu->show();
    qobject_cast<IMDIMeasurment*>(tu)->KVUpdate();
    // The state must have been read before the click, because the value sent depends on it: with 1
    // read, the command writes 0.
    ASSERT_TRUE(idle());
    before = fSlave.RelaySimRequests().size();
    // The index counts from 0, so 6 is relay 7 and its register is 0x0906.
    tu->btnGroupButtonClicked(6);
    ASSERT_TRUE(WaitFor(5000, [&] { return SentInOrder(before, {"01 10 09 06 00 01 02 00 00 3F 36"}); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    ASSERT_TRUE(idle());

    clock->show();
    ASSERT_TRUE(idle());
    // The source is chosen and its handler called before the fields are filled, so the date set by
    // FillFields is the one that the save sends.
    clock->rg->SetItemIndex(1);
    clock->SourceChanged();
    clock->FillFields(QDateTime(QDate(2025, 2, 1), QTime(10, 20, 30)));
    before = fSlave.RelaySimRequests().size();
    clock->btnSave->Click();
    // The six data bytes 19 02 01 0A 14 1E are 25, 2, 1, 10, 20, 30: the year goes as two digits,
    // then month, day, hour, minute and second.
    ASSERT_TRUE(WaitFor(5000, [&] { return SentInOrder(before, {"01 47 08 00 00 03 06 19 02 01 0A 14 1E 2C D4"}); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    CloseWindow(window);
}

// The oscillogram over the line: two records of three 26-byte points; the first record takes the computed
// 3U0 (raw 5 in the input's scale 2), the second the 3U0 input (9); seven analog channels and the block bits.
TEST_F(KV610Y5Program, TheOscillogramKeepsOneZeroSequenceColumnAsEachRecordSays)
{
    // Fills six points, i = 0 to 5, three to a record. Byte 0 is the point number and bytes 4 and
    // 5 the time, low byte first: point 4 gives 833 x 3 = 2499 = 0x09C3, stored as C3 09. Channel
    // words start at byte 8. Offset 14 is the 3U0 input, 9, and offset 16 the computed value, 5.
    // Bit 0x40 of byte 24 is set in the first record alone and makes it take the computed value.
    const QJsonObject data = OscDataRecords(2, "0007", 26, [](QByteArray& s, int i) {
        const int p = i + 1;
        s[0] = char(p);
        s[4] = char((833 * (p - 1)) & 0xFF);
        s[5] = char((833 * (p - 1)) >> 8);
        for (int c : {0, 1, 2, 5, 6, 7}) s[8 + 2 * c] = char(p);
        s[14] = char(9);
        s[16] = char(5);
        if (i < 3) s[24] = char(0x40);
    });
    // The header in file 512 ends with 00 07, the same number that OscDataRecords is given for the
    // data in file 3.
    const QJsonObject scenario{{"files", QJsonObject{{"512", QJsonObject{{"0", "00 03 1A 0C 0F 09 1E 05 00 00 00 01 00 07"}}},
                                                     {"3", data}}}};
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_Y5.db"), 1, {}, scenario));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    window->resize(900, 500);
    TfrmKV610_OscilRead* osc = ShowOscillograms(window);
    ASSERT_NE(osc, nullptr);
    // Row 0 holds the grid's titles, so row 1 is the first oscillogram; its cell fills once the
    // header has been read.
    ASSERT_TRUE(WaitFor(8000, [&] { return osc->grd->Cells(2, 1).size() > 1; }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    QTemporaryDir dir;
    const qsizetype before = fSlave.RelaySimRequests().size();
    // Replaces the file dialog with a function that names a file in the temporary folder and
    // accepts, so the save runs without a user.
    const auto old = TFileDialog::SetRunner([&](TFileDialog& D) {
        D.SetFileName(dir.filePath(QStringLiteral("osc.cfg")));
        return true;
    });
    osc->grd->SetRow(1);
    osc->btnSave->Click();
    const bool saved = WaitFor(20000, [&] { return QFile::exists(dir.filePath(QStringLiteral("osc.dat"))); });
    // The former runner is put back before the assertion below. A failing ASSERT returns at once
    // and would leave a runner that refers to the destroyed local "dir".
    TFileDialog::SetRunner(old);
    ASSERT_TRUE(saved) << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    const QStringList requests = fSlave.RelaySimRequests().mid(before);
    // Each data record is read as 0x28 = 40 registers, 80 bytes: three points of 26 bytes make 78,
    // and 2 more precede them.
    EXPECT_TRUE(requests.contains(QStringLiteral("01 14 07 06 00 03 00 00 00 28 BD 3A"))) << requests.join('\n').toStdString();
    EXPECT_TRUE(requests.contains(QStringLiteral("01 14 07 06 00 03 00 01 00 28 EC FA")));
    KeepGrab(window, QStringLiteral("kv610-y5-osc-pty.png"));

    QFile dat(dir.filePath(QStringLiteral("osc.dat")));
    ASSERT_TRUE(dat.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = dat.readAll().split('\n');
    ASSERT_EQ(lines.size(), 7); // six lines and the end
    // Number, time, seven analog values, eight block bits. The fourth analog value is the computed
    // raw 5 brought to the scale of 2, giving the whole number 2. Bit 0x40 does not appear among
    // the block bits. The split is at \n, so \r stays on the line.
    EXPECT_EQ(lines[0], QByteArray("1,0,1,1,1,2,1,1,1,0,0,0,0,0,0,0,0\r"));
    // The first point of the second record: without bit 0x40 the column takes the input's 9
    // unchanged, and the time runs on from the first record.
    EXPECT_EQ(lines[3], QByteArray("4,2499,4,4,4,9,4,4,4,0,0,0,0,0,0,0,0\r"));
    QFile raw(dir.filePath(QStringLiteral("osc.cfg")));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // The file is decoded as code page 866, which its Cyrillic channel names need in order to
    // compare equal.
    const QStringList cfg = TEncoding::OEM866()->GetString(raw.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_GT(cfg.size(), 12);
    // 15 channels: 7 analog and 8 digital. Analog lines therefore start at index 2 and digital
    // ones at 2 + 7 = 9, ending at 16; adding a channel shifts the indexes used below.
    EXPECT_EQ(cfg[1], QStringLiteral("15,7A,8D"));
    TestTools::CheckComtradePair(dir.filePath(QStringLiteral("osc.cfg")));
    // Ratios: KTN 1000 for the voltages, KTN0 1000 for 3U0, 1 for the current input.
    EXPECT_EQ(cfg[2], QStringLiteral("1,Ua,,,V,1,0,0,-32767,32767,1000,1,P"));
    EXPECT_EQ(cfg[5], QStringLiteral("4,3U0,,,V,2,0,0,-32767,32767,1000,1,P"));
    EXPECT_EQ(cfg[8], QStringLiteral("7,Ink,,,A,1,0,0,-32767,32767,1,1,P"));
    EXPECT_EQ(cfg[9], QStringLiteral("1,Блок 0,,,0"));
    EXPECT_EQ(cfg[16], QStringLiteral("8,Блок 7,,,0"));
    // The sampling rate and the last sample number: 1200 per second fits the step of 833
    // microseconds, and 6 is two records of three points.
    EXPECT_TRUE(cfg.contains(QStringLiteral("1200,6")));
    CloseWindow(window);
}

// With every page in place: ZMN stage 1 of group 2 read, 60.0 written, read back and confirmed.
TEST_F(KV610Y5Program, OverTheLineTheSecondGroupsStageIsWritten)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_Y5.db"), 1));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    window->resize(900, 600);
    TfrmDevSettings* settings = OpenSettings(window);
    ASSERT_NE(settings, nullptr);
    settings->frmLstPage->SetSelectIndex(0);
    // Taken before the group button is pressed, so the search below covers the requests that
    // follow the change of group.
    const qsizetype start = fSlave.RelaySimRequests().size();
    // Buttons count from 0, so this is group 2. The page is fetched after the click.
    settings->GroupBtn->Button(1)->Click();
    TfrmSettingsPage* page = Page(settings, 0);
    ASSERT_NE(page, nullptr);
    const QString usr = QStringLiteral("UST_GRP02_ToAI_ZMN1_Usr");
    const auto text = [&] {
        TKVSpinEdit* e = Editor(page, usr);
        return e ? e->Text() : QString();
    };
    ASSERT_TRUE(WaitFor(5000, [&] { return text() == QStringLiteral("70.0"); })) << text().toStdString();
    // The second group's stage lies at 0x0300, 0x200 above the first group's 0x0100, with the same
    // four registers.
    EXPECT_TRUE(fSlave.RelaySimRequests().mid(start).contains(QStringLiteral("01 03 03 00 00 04 44 4D")))
        << fSlave.RelaySimLog().mid(start).join('\n').toStdString();
    const qsizetype before = fSlave.RelaySimRequests().size();
    Editor(page, usr)->SetText(QStringLiteral("60.0"));
    page->btnSave->Click();
    // 60.0 is 600 tenths, 0x0258, written to 0x0301. Then come the read-back of the block and the
    // confirmation, in the same order as for group 1.
    const QStringList expected{"01 10 03 01 00 01 02 02 58 94 1B", "01 03 03 00 00 04 44 4D", "01 67 02 FE FF 00 15 BA"};
    ASSERT_TRUE(WaitFor(5000, [&] { return SentInOrder(before, expected); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    EXPECT_TRUE(WaitFor(5000, [&] { return text() == QStringLiteral("60.0"); }));
    CloseWindow(window);
}
