// The KV610-LNa package in the program: opened from the emulated-device list inside the work area on its
// information page, with its configuration, settings and journal tabs filled from the shipped databases
// and a voltage stage saved into the data folder's copy; over the line found by the scan, the voltage
// stage read, written, read back and confirmed, and the alarm journal read.

#include "KV610PackagesFixture.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "KV610/KV610Forms/Log/udmKV610_LogAlarmTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_LogAlarmTable.h"
#include "KV610/KV610Forms/Log/ufrmKV610_pgcLog.h"
#include "KV610/KV610Forms/Measurement/ufrmTeleMesurment.h"
#include "KV610/KV610Forms/Osc/ufrmKV610_OscilRead.h"
#include "KV610/KV610Forms/Units/uKV610_frmMeasurment.h"
#include "KV610/KV610Forms/Units/uGroupSettingsBtn.h"
#include "KV610/KV610Forms/Units/uKV610_ModBusMap.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "KV610/KV610Forms/Units/ufrmDevSettings.h"
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "KV610/KV610Forms/Units/ufrmSettingsPage.h"
#include "KV610/KV610Forms/ufrmDevMain.h"
#include "StdCtrls.h"
#include "TDataSet.h"
#include "TFDConnection.h"
#include "TFDMemTable.h"
#include "TField.h"
#include "TKVGrid.h"
#include "uFormDateTime.h"
#include "uMDIWorkArea.h"
#include "TKVComboBox.h"
#include "TKVSpinEdit.h"
#include "TMBClient.h"
#include "uFrmPage.h"
#include "uFrmPageControl.h"
#include "uMBStructurDataSet.h"
#include "uScan.h"
#include <algorithm>

#include "FileDialogs.h"
#include "MessageBoxService.h"
#include "TEncoding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace scantest;

namespace {

// "ЗН" in the settings list.
constexpr int cZN = 3;

// The relay simulator's oscillogram: file 3 listed in LNb's order (number, index, start, length) as index
// 7, started 15.12.2026 09:30:05.000, 4 records; its records of the index word Index and three points of
// 24 bytes, point p numbered p at 833 (p - 1), every channel p, Ia of point 1 00 80.
QJsonObject LNaOscScenario(const char* Index = "0007")
{
    // Each point is 24 bytes: number at byte 0, time at bytes 4 and 5 with the low byte first, and
    // eight two-byte channels from byte 8, ending at 8 + 2 * 8 = 24. Point 2 has the time 833, hex
    // 0341, stored as 41 03.
    const QJsonObject data = OscDataRecords(4, Index, 24, [](QByteArray& s, int i) {
        const int p = i + 1;
        s[0] = char(p);
        s[4] = char((833 * (p - 1)) & 0xFF);
        s[5] = char((833 * (p - 1)) >> 8);
        for (int c = 0; c < 8; ++c)
            s[8 + 2 * c] = char(p);
        // These two bytes overwrite the first channel of point 1 after the loop has set it, so the
        // replacement has to stay below the loop. Read low byte first they are hex 8000, which the
        // saved data file is expected to show as 99999.
        if (p == 1) s.replace(8, 2, QByteArray::fromHex("0080"));
    });
    // The list entry and the data must agree: the entry names file 3, and the records are served
    // under key "3". The start 1A 0C 0F 09 1E 05 is hex for 26, 12, 15, 09, 30, 05, the time the
    // grid has to show. The index in the list stays 0007 whatever Index is, so passing "0008"
    // makes the records disagree with their list entry.
    return QJsonObject{
        {"files", QJsonObject{{"512", QJsonObject{{"0", "00 03 00 07 1A 0C 0F 09 1E 05 00 00 00 02"}}}, {"3", data}}}};
}

// Helpers shared by the emulated tests and those over the line. ShowZN reports failure by
// returning null, so a caller asserts on the result before using the page.
class KV610LNaProgram : public KV610PackagesFixture
{
protected:
    // "ЗН" of group 1, stage 1 after the relay's password.
    static TfrmSettingsPage* ShowZN(QWidget* Window)
    {
        TfrmDevSettings* settings = OpenSettings(Window);
        if (!settings) return nullptr;
        // The same index selects the list item and looks up its page, so the page returned is the
        // one just brought up.
        settings->frmLstPage->SetSelectIndex(cZN);
        return Page(settings, cZN);
    }
    static QString U(TfrmSettingsPage* Page)
    {
        // An editor that does not exist yet gives an empty string instead of a crash, which lets
        // callers poll this inside WaitFor while the page is still being built.
        TKVSpinEdit* e = Editor(Page, QStringLiteral("UST_GRP01_ToAI_ZN1_U"));
        return e ? e->Text() : QString();
    }
    // The window as the list opened it: a sub-window of the main window's work area, inside it and of a
    // usable size, on its information page.
    void ExpectOpenedInTheWorkArea(QWidget* Window)
    {
        // A fatal assertion in a helper leaves only the helper, so the caller wraps this call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well. The cast gives null if the parent is
        // anything but an MDI sub-window.
        auto* sub = qobject_cast<QMdiSubWindow*>(Window->parentWidget());
        ASSERT_NE(sub, nullptr);
        QMdiArea* area = Main()->MdiArea();
        EXPECT_EQ(sub->mdiArea(), area);
        // The sub-window's geometry is relative to the viewport, so the two rectangles can be
        // compared directly. Touching an edge still counts as inside.
        EXPECT_TRUE(area->viewport()->rect().contains(sub->geometry()))
            << sub->geometry().width() << 'x' << sub->geometry().height();
        EXPECT_GE(Window->width(), 600);
        EXPECT_GE(Window->height(), 400);
        auto* pgc = Window->findChild<TfrmMainPgc*>();
        ASSERT_NE(pgc, nullptr);
        EXPECT_EQ(pgc->pgc->ActivePage(), pgc->tsInfo);
        // Being the active page is not enough: this also fails if the sheet or a parent of it
        // below the window is hidden.
        EXPECT_TRUE(pgc->tsInfo->isVisibleTo(Window));
    }
};

} // namespace

TEST_F(KV610LNaProgram, OpensFromTheEmulatedListAndSavesAVoltageStageIntoTheDataFoldersCopy)
{
    const QString name = QStringLiteral("KV610-LNa");
    QPointer<QWidget> window = OpenEmulated(name);
    ASSERT_TRUE(window);
    // Comparing the class name demands this exact class, where a cast would also accept a class
    // derived from it.
    EXPECT_EQ(window->metaObject()->className(), QByteArray("TfrmKV610LNa"));
    ASSERT_NO_FATAL_FAILURE(ExpectOpenedInTheWorkArea(window));
    // Counted before the second opening, so that the comparison below shows that no further window
    // appeared.
    const qsizetype windows = Windows().size();
    EXPECT_EQ(OpenEmulated(name), nullptr); // the same window brought forward, no other
    EXPECT_EQ(Windows().size(), windows);
    ASSERT_TRUE(WaitFor(5000, [&] { return StatusTexts(window).contains(QStringLiteral("Спецификация: 44440010")); }))
        << StatusTexts(window).toStdString();
    TKV610_RootInfo* info = qobject_cast<TfrmDevMain*>(window.data())->DevInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(WaitFor(5000, [&] { return info->SubStation() == QStringLiteral("ПС Западная"); }));
    // Resized only after the check of the opening size, which would otherwise measure the test's
    // own size instead of the one the list gave.
    window->resize(900, 600);

    // The configuration: the fifteen tabs each with its frame; the group page's five editors.
    TfrmDevConfig* config = OpenConfig(window, "frmConfigBasic");
    ASSERT_NE(config, nullptr);
    QStringList empty;
    int shown = 0;
    // Captions of tabs without a frame are collected instead of asserted one by one, so a single
    // run names them all. The count of visible tabs is checked as well, because a tab that went
    // missing altogether would leave the list of empty ones unchanged.
    for (int i = 0; i < config->pgc->PageCount(); ++i) {
        TTabSheet* tab = config->pgc->Pages(i);
        if (!tab->TabVisible()) continue;
        ++shown;
        // The Latin-1 copy of the name is a temporary that lives until the end of this statement,
        // so the pointer is valid for the call but must not be kept beyond it.
        ShowConfigSheet(config, tab->Name().toLatin1().constData());
        if (!WaitFor(3000, [&] { return !tab->findChildren<TfrmPage*>().isEmpty(); })) empty << tab->Caption();
    }
    EXPECT_EQ(shown, 15);
    EXPECT_TRUE(empty.isEmpty()) << empty.join(u' ').toStdString();
    ShowConfigSheet(config, "tsGroupSetting");
    auto* group = config->findChild<TPnlFrame*>(QStringLiteral("frmGroupSetting"));
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(WaitFor(3000, [&] { return group->findChildren<TKVComboBox*>().size() == 5; }))
        << group->findChildren<TKVComboBox*>().size();

    TfrmSettingsPage* zn = ShowZN(window);
    ASSERT_NE(zn, nullptr);
    // The stored value has to be on show before the edit, so that the change is made from a loaded
    // page and 80.0 really differs from what was there.
    ASSERT_TRUE(WaitFor(5000, [&] { return U(zn) == QStringLiteral("75.0"); })) << U(zn).toStdString();
    auto* mode = Editor<TKVComboBox>(zn, QStringLiteral("UST_GRP01_ToAI_ZN1_Mode"));
    ASSERT_NE(mode, nullptr);
    Editor(zn, QStringLiteral("UST_GRP01_ToAI_ZN1_U"))->SetText(QStringLiteral("80.0"));
    ASSERT_TRUE(zn->btnSave->Enabled());
    zn->btnSave->Click();
    // Reads the register's bytes back from the device database as lower-case hex. The stage is
    // held in tenths: 80.0 becomes 800, hex 0320, the same two bytes that the test over the line
    // expects in the write request.
    const auto stored = [&] {
        return info->GetDevDBCon()
            ->ExecSQLScalar(QStringLiteral("SELECT EmulData FROM RegData WHERE RegName = 'UST_GRP01_ToAI_ZN1_U'"))
            .toByteArray()
            .toHex();
    };
    EXPECT_TRUE(WaitFor(5000, [&] { return stored() == QByteArray("0320"); })) << stored().toStdString();

    // The journal tab with both journals.
    TfrmKV610_pgcLog* log = ShowJournals(window);
    ASSERT_NE(log, nullptr);
    auto* alarms = log->findChild<TfrmKV610_LogAlarmTable*>();
    ASSERT_NE(alarms, nullptr);
    EXPECT_TRUE(WaitFor(8000, [&] { return alarms->lblCount->Caption() == QStringLiteral("5"); }))
        << alarms->lblCount->Caption().toStdString();
    KeepGrab(window, QStringLiteral("kv610-lna-emul.png"));
    ShowTab(window->findChild<TfrmMainPgc*>(), window->findChild<TfrmMainPgc*>()->tsInfo);
    CloseWindow(window);
}

// The scan lists the relay by its name plate; "ЗН" reads 75.0, and 80.0 saved is written, read back and
// confirmed in that order.
TEST_F(KV610LNaProgram, OverTheLineTheVoltageStageIsReadAndWritten)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_LNa.db"), 1));
    ScanRange(fSlave.MasterPath(), 1, 1);
    // Also guards the index 0 below. On failure the relay's own log is printed, since it shows
    // which requests reached it.
    ASSERT_EQ(MainScan->FoundDevices().size(), 1) << fSlave.RelaySimLog().join('\n').toStdString();
    auto* dev = qobject_cast<IDevGlobalInfo*>(MainScan->FoundDevices()[0].data());
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(dev->DeviceName(), QStringLiteral("KV610-LNa"));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenFound(window));
    ASSERT_EQ(window->metaObject()->className(), QByteArray("TfrmKV610LNa"));
    window->resize(900, 600);
    TfrmSettingsPage* zn = ShowZN(window);
    ASSERT_NE(zn, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return U(zn) == QStringLiteral("75.0"); })) << U(zn).toStdString();
    // A read (function 03) at address 1 of seven registers from 4FC4, so up to 4FCA. The voltage
    // stage is the third of them, 4FC6, which the save below writes on its own.
    EXPECT_TRUE(fSlave.RelaySimRequests().contains(QStringLiteral("01 03 4F C4 00 07 53 21")))
        << fSlave.RelaySimLog().join('\n').toStdString();
    // The same read was already sent when the page opened. Taking the count here makes sure that
    // only a read sent after the save is accepted as the read-back.
    const qsizetype before = fSlave.RelaySimRequests().size();
    Editor(zn, QStringLiteral("UST_GRP01_ToAI_ZN1_U"))->SetText(QStringLiteral("80.0"));
    ASSERT_TRUE(zn->btnSave->Enabled());
    zn->btnSave->Click();
    // The write (function 10) puts one register, two bytes, 03 20 at 4FC6: 800 tenths, or 80.0.
    // Then the whole block is read again, and the 0x67 request comes last. The final two bytes of
    // each request are its checksum, so changing a value here means recomputing them.
    const QStringList expected{"01 10 4F C6 00 01 02 03 20 08 DA", "01 03 4F C4 00 07 53 21", "01 67 02 FE FF 00 15 BA"};
    ASSERT_TRUE(WaitFor(5000, [&] { return SentInOrder(before, expected); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    EXPECT_TRUE(WaitFor(5000, [&] { return U(zn) == QStringLiteral("80.0"); }));
    KeepGrab(window, QStringLiteral("kv610-lna-pty.png"));

    // The group page: choosing input A and "Сохранить" writes the input, then the relay takes the
    // settings with its 0x67.
    TfrmDevConfig* config = OpenConfig(window, "frmConfigBasic");
    ASSERT_NE(config, nullptr);
    ShowConfigSheet(config, "tsGroupSetting");
    auto* group = config->findChild<TPnlFrame*>(QStringLiteral("frmGroupSetting"));
    ASSERT_NE(group, nullptr);
    // Finds an editor by its register name and gives null when there is none yet, so it can be
    // polled before the page has filled.
    const auto combo = [group](const char* Reg) -> TKVComboBox* {
        for (TKVComboBox* c : group->findChildren<TKVComboBox*>())
            if (c->RegName() == QLatin1String(Reg)) return c;
        return nullptr;
    };
    // Waits for a loaded choice and for more than three items, because index 3 is picked below and
    // must exist.
    ASSERT_TRUE(WaitFor(5000, [&] {
        TKVComboBox* a = combo("UST_CGroup_Inp_A");
        return a && a->ItemIndex() >= 0 && a->Items()->Count() > 3;
    }));
    TKVComboBox* grp = combo("UST_CGroup_GRP");
    TKVComboBox* inputA = combo("UST_CGroup_Inp_A");
    ASSERT_TRUE(grp && inputA);
    // Each handler is called by hand after its index is set, so that it sees the new choice as it
    // would after a click. An unassigned handler is skipped.
    grp->SetItemIndex(0);
    if (grp->OnChange().Assigned()) grp->OnChange()(grp);
    inputA->SetItemIndex(3);
    if (inputA->OnChange().Assigned()) inputA->OnChange()(inputA);
    const qsizetype from = fSlave.RelaySimRequests().size();
    group->btnSave->Click();
    // Looks only at requests sent after the click, finds the first write to a group register, and
    // searches for the 0x67 from there on. A confirmation sent before the write therefore does not
    // count.
    const auto writeThenConfirm = [&] {
        const QStringList sent = fSlave.RelaySimRequests().mid(from);
        // The group registers lie at 6B-6F.
        const auto write = std::find_if(sent.begin(), sent.end(), [](const QString& r) {
            // The prefix is ten characters long, so r[10] is the last digit of the register
            // address: in "01 10 00 6B" it is the B. The size check keeps a shorter request from
            // being indexed past its end.
            return r.startsWith(QStringLiteral("01 10 00 6")) && r.size() > 10 && QStringLiteral("BCDEF").contains(r[10]);
        });
        return write != sent.end() && std::find(write, sent.end(), QStringLiteral("01 67 02 FE FF 00 15 BA")) != sent.end();
    };
    EXPECT_TRUE(WaitFor(5000, writeThenConfirm)) << fSlave.RelaySimLog().mid(from).join('\n').toStdString();
    CloseWindow(window);
}

// With two alarm records on the relay, "Прочитать" asks for both in one request and lists them.
TEST_F(KV610LNaProgram, OverTheLineTheAlarmJournalIsRead)
{
    // The length has to match the request checked below: 100 bytes are 50 registers, hex 32. The
    // replacement puts eight bytes in place of eight, so the record keeps its size.
    QByteArray record(100, 0);
    record[0] = char(1);
    record[1] = char(1);
    record.replace(13, 8, QByteArray::fromHex("1803050A141E01C8"));
    const QString hex = QString::fromLatin1(record.toHex(' '));
    // The register gives the number of records and the file holds them under the record numbers 0
    // and 1. Both use the same bytes, as the test counts the records and does not compare them.
    // The key 256 is decimal for the file 01 00 in the request.
    const QJsonObject scenario{{"registers", QJsonObject{{"600", "0002"}}},
                               {"files", QJsonObject{{"256", QJsonObject{{"0", hex}, {"1", hex}}}}}};
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_LNa.db"), 1, {}, scenario));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    window->resize(1000, 560);
    TfrmKV610_pgcLog* log = ShowJournals(window);
    ASSERT_NE(log, nullptr);
    auto* alarms = log->findChild<TfrmKV610_LogAlarmTable*>();
    ASSERT_NE(alarms, nullptr);
    ASSERT_TRUE(WaitFor(8000, [&] { return alarms->lblCount->Caption() == QStringLiteral("2"); }));
    auto* main = qobject_cast<TfrmDevMain*>(window.data());
    ASSERT_TRUE(main && main->DevInfo());
    // Reads started by opening the tab must be finished before the requests are counted, so that
    // what follows the count comes from the button.
    ASSERT_TRUE(WaitFor(5000, [&] { return main->DevInfo()->GetClient()->CountPendingTransactions() == 0; }));
    const qsizetype before = fSlave.RelaySimRequests().size();
    alarms->btnGet->Click();
    TMBStructurDataSet* cds = alarms->dmLogAlarmTable()->mbCDS;
    // Two records and an enabled button must hold at the same moment, so the test does not go on
    // while the button is still disabled.
    ASSERT_TRUE(WaitFor(15000, [&] { return cds->RecordCount() == 2 && alarms->btnGet->Enabled(); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    // One request of function 14 with 0E, or 14, bytes: two parts of seven bytes each. Both name
    // file 01 00 and the length 00 32, the first for record 0 and the second for record 1.
    EXPECT_TRUE(fSlave.RelaySimRequests().mid(before).contains(
        QStringLiteral("01 14 0E 06 01 00 00 00 00 32 06 01 00 00 01 00 32 91 65")))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    CloseWindow(window);
}

// The measurement tab in emulation: six windows in button order; the table's computed rows from the
// emulated phasors (Iab 1.732 at 0, Ubc against Ia 30), the clock at 31.12.2024 23:59:58; the oscillogram
// tab lists the one recorded.
TEST_F(KV610LNaProgram, InEmulationTheMeasurementTableComputesItsRowsAndTheOscillogramIsListed)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-LNa"));
    ASSERT_TRUE(window);
    window->resize(1500, 950);
    TKV610_frmMeasurment* page = ShowMeasurements(window);
    ASSERT_NE(page, nullptr);
    auto* mdi = page->findChild<TfrmMDIWithBtn*>();
    auto* tele = page->findChild<TfrmTeleMesurment*>();
    auto* clock = page->findChild<TFormDateTime*>(QStringLiteral("frmDateTime"));
    ASSERT_TRUE(mdi && tele && clock);
    EXPECT_EQ(mdi->ButtonCount(), 6);
    // This package has no chart window, so the lookup by name must find nothing.
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("frmChart")), nullptr);
    // Both windows are shown before the update is asked for, so that they are on screen when it
    // runs.
    tele->show();
    clock->show();
    page->KVUpdate();
    // Walks the table to the row with this Id and joins its primary and secondary values as
    // "primary|secondary". The search moves the table's current record, and a missing row gives an
    // empty string, so the call can be repeated until the row is there.
    const auto row = [tele](int Id) {
        TFDMemTable* t = tele->tblValue;
        for (t->First(); !t->Eof(); t->Next())
            if (t->FieldByName(QStringLiteral("Id"))->AsInteger() == Id)
                return t->FieldByName(QStringLiteral("ValuePrim"))->AsString() + u'|' +
                       t->FieldByName(QStringLiteral("ValueSec"))->AsString();
        return QString();
    };
    // Only this row is waited for. The other two are read at once afterwards, so the computed rows
    // are expected to appear together.
    ASSERT_TRUE(WaitFor(5000, [&] { return row(50) == QStringLiteral("1.732|1.732"); })) << row(50).toStdString();
    EXPECT_EQ(row(51), QStringLiteral("0|0"));
    EXPECT_EQ(row(56), QStringLiteral("30|30"));
    EXPECT_TRUE(WaitFor(5000, [&] { return clock->lblDate->Caption() == QStringLiteral("31.12.2024"); }))
        << clock->lblDate->Caption().toStdString();
    KeepGrab(window, QStringLiteral("kv610-lna-meas-emul.png"));

    TfrmKV610_OscilRead* osc = ShowOscillograms(window);
    ASSERT_NE(osc, nullptr);
    auto* count = osc->findChild<TLabel*>(QStringLiteral("lblCount"));
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(WaitFor(5000, [&] { return count->Caption() == QStringLiteral("1"); })) << count->Caption().toStdString();
    ShowTab(window->findChild<TfrmMainPgc*>(), window->findChild<TfrmMainPgc*>()->tsInfo);
    CloseWindow(window);
}

// Over the line: the clock written as one request of function 0x47 and read again; the oscillogram of
// file 3 (index 7, four records of three points, point p numbered p at 833 (p - 1), every channel p, Ia of
// point 1 00 80) saved as an eight-channel COMTRADE pair that an independent reader accepts, with the
// ratios of its placeholders; without a template the save raises the model's error and writes nothing.
TEST_F(KV610LNaProgram, OverTheLineTheClockIsWrittenAndTheOscillogramSavedAsAComtradePair)
{
    const QJsonObject scenario = LNaOscScenario();
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_LNa.db"), 1, {}, scenario));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    window->resize(1200, 700);

    TKV610_frmMeasurment* page = ShowMeasurements(window);
    ASSERT_NE(page, nullptr);
    auto* clock = page->findChild<TFormDateTime*>(QStringLiteral("frmDateTime"));
    ASSERT_NE(clock, nullptr);
    clock->show();
    page->KVUpdate();
    // The clock's first reading has to arrive before the fields are filled for the write, so that
    // it cannot come in between.
    ASSERT_TRUE(WaitFor(5000, [&] { return clock->lblDate->Caption() == QStringLiteral("31.12.2024"); }))
        << clock->lblDate->Caption().toStdString();
    auto* main = qobject_cast<TfrmDevMain*>(window.data());
    ASSERT_TRUE(WaitFor(5000, [&] { return main->DevInfo()->GetClient()->CountPendingTransactions() == 0; }));
    // The source is switched first and the fields are filled after it, so the date and time sent
    // are the ones given here and not something set by the switch.
    clock->rg->SetItemIndex(1);
    clock->SourceChanged();
    clock->FillFields(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58)));
    qsizetype before = fSlave.RelaySimRequests().size();
    clock->btnSave->Click();
    ASSERT_TRUE(WaitFor(5000, [&] {
        // The write puts three registers, six bytes, at 0028: 18 0C 1F 17 3B 3A is hex for 24, 12,
        // 31, 23, 59, 58, the date and time filled in above. The second request reads the same
        // three registers back.
        return SentInOrder(before, {"01 47 00 28 00 03 06 18 0C 1F 17 3B 3A 64 21", "01 03 00 28 00 03 85 C3"});
    })) << fSlave.RelaySimLog().mid(before).join('\n').toStdString();

    TfrmKV610_OscilRead* osc = ShowOscillograms(window);
    ASSERT_NE(osc, nullptr);
    // The list is read from the relay, so the cell is polled. More than one character is required,
    // so an empty or one-character cell does not count as loaded.
    ASSERT_TRUE(WaitFor(8000, [&] { return osc->grd->Cells(3, 1).size() > 1; }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    EXPECT_EQ(osc->grd->Cells(3, 1), QStringLiteral("15.12.2026 09:30:05.000"));
    QTemporaryDir dir;
    // Answers the save dialog with a path in the temporary folder and accepts it. The lambda
    // refers to the local folder object, so the earlier runner is put back before any assertion
    // can leave the test.
    const auto old = TFileDialog::SetRunner([&](TFileDialog& D) {
        D.SetFileName(dir.filePath(QStringLiteral("osc.cfg")));
        return true;
    });
    before = fSlave.RelaySimRequests().size();
    osc->grd->SetRow(1);
    osc->btnSave->Click();
    // The dialog was given the .cfg name, and the samples go beside it under the same base name
    // with .dat.
    const bool saved = WaitFor(20000, [&] { return QFile::exists(dir.filePath(QStringLiteral("osc.dat"))); });
    TFileDialog::SetRunner(old);
    ASSERT_TRUE(saved) << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    QStringList records;
    // Keeps only the reads of file 3. Reads of the oscillogram list name another file and would
    // upset the count of four, one request for each record.
    for (const QString& r : fSlave.RelaySimRequests().mid(before))
        if (r.startsWith(QStringLiteral("01 14 07 06 00 03"))) records << r;
    ASSERT_EQ(records.size(), 4) << records.join('\n').toStdString();
    // The length 00 25 is 37 registers, or 74 bytes: the two bytes of the index word and three
    // points of 24 bytes. The record number runs from 0 here to 3 in the last request.
    EXPECT_EQ(records.first(), QStringLiteral("01 14 07 06 00 03 00 00 00 25 7C FF"));
    EXPECT_EQ(records.last(), QStringLiteral("01 14 07 06 00 03 00 03 00 25 8C FF"));
    KeepGrab(window, QStringLiteral("kv610-lna-osc-pty.png"));

    QFile dat(dir.filePath(QStringLiteral("osc.dat")));
    ASSERT_TRUE(dat.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = dat.readAll().split('\n');
    // Four records of three points give twelve lines. The split adds an empty thirteenth piece
    // after the last line feed.
    ASSERT_EQ(lines.size(), 13); // twelve lines ended by CR LF
    // Point number 1 at time 0, then the eight channels: Ia as 99999 for its bytes 00 80, and 1
    // for each of the other seven.
    EXPECT_EQ(lines.first(), QByteArray("1,0,99999,1,1,1,1,1,1,1\r"));
    QFile raw(dir.filePath(QStringLiteral("osc.cfg")));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // The station name is Cyrillic and the file is in code page 866, so it is decoded as such
    // before comparing. The checker below is told the same code page.
    const QStringList cfg = TEncoding::OEM866()->GetString(raw.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_GT(cfg.size(), 10);
    EXPECT_EQ(cfg[0], QStringLiteral("ПС Западная Л-15,KV610-LNa 123456,1999"));
    // Eight channels in total, all eight analog and none digital.
    EXPECT_EQ(cfg[1], QStringLiteral("8,8A,0D"));
    QProcess check;
    check.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(VORNA_KV610_COMTRADE_CHECK),
                                                     dir.filePath(QStringLiteral("osc.cfg")), QStringLiteral("cp866")});
    // Also fails if the interpreter could not be started, so the exit code below belongs to a run
    // that ended.
    ASSERT_TRUE(check.waitForFinished(30000));
    const QByteArray checked = check.readAllStandardOutput();
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString() << checked.toStdString();
    // The ratios of the placeholders: CT 200 for the currents, 3U0 VT 500, VT 1000 for Uad.
    const QJsonArray analog = QJsonDocument::fromJson(checked).object().value("analog").toArray();
    // Asserted because channels 0, 3 and 7 are indexed next. A missing "primary" would read as 0
    // and fail its comparison.
    ASSERT_EQ(analog.size(), 8);
    EXPECT_EQ(analog[0].toObject().value("primary").toDouble(), 200);
    EXPECT_EQ(analog[3].toObject().value("primary").toDouble(), 500);
    EXPECT_EQ(analog[7].toObject().value("primary").toDouble(), 1000);

    // Without its template the save raises the model's error and writes neither file.
    for (const char* lang : {"Ru", "En", "Ua"})
        main->DevInfo()->KV610_ModBusMap()->SetStorageStrValue(
            QStringLiteral("frmGetOscil\\ComTradeConfigFile_") + QLatin1String(lang), QString());
    QStringList errors;
    // The handler collects the messages in a local list. Both it and the dialog runner are put
    // back before the assertion on the result, so neither outlives the variables it refers to.
    const TExceptionHandler previous = SetApplicationExceptionHandler([&](const Exception& E) { errors << E.Message(); });
    const auto again = TFileDialog::SetRunner([&](TFileDialog& D) {
        D.SetFileName(dir.filePath(QStringLiteral("bare.cfg")));
        return true;
    });
    // Row 1 is still selected from the first save, so the same oscillogram is read again and only
    // the template differs.
    osc->btnSave->Click();
    const bool raised = WaitFor(30000, [&] { return !errors.isEmpty(); });
    TFileDialog::SetRunner(again);
    SetApplicationExceptionHandler(previous);
    ASSERT_TRUE(raised);
    EXPECT_EQ(errors.first(), QStringLiteral("Ошибка чтения маски файла конфигурации ComTrade"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("bare.cfg"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("bare.dat"))));
    CloseWindow(window);
}

// Records of another index than the list gave: the model's two lines under "Внимание", no file.
TEST_F(KV610LNaProgram, AnOscillogramRecordedOverDuringItsReadOutIsNotSaved)
{
    // The list still announces index 7 while every record carries 8, as if the relay had recorded
    // over the file after listing it.
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_LNa.db"), 1, {}, LNaOscScenario("0008")));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    TfrmKV610_OscilRead* osc = ShowOscillograms(window);
    ASSERT_NE(osc, nullptr);
    ASSERT_TRUE(WaitFor(8000, [&] { return osc->grd->Cells(3, 1).size() > 1; }));
    QTemporaryDir dir;
    // The starting text tells a dialog that never opened from one that opened with an empty name:
    // only the second leaves this string empty.
    QString proposed = QStringLiteral("<not asked>");
    const auto old = TFileDialog::SetRunner([&](TFileDialog& D) {
        // Read before the name is set, otherwise the test would see its own path instead of the
        // program's proposal.
        proposed = D.FileName();
        D.SetFileName(dir.filePath(QStringLiteral("over.cfg")));
        return true;
    });
    // In place before the click, so the warning is recorded for the checks below.
    TScopedRecordingMessageBoxes boxes;
    osc->grd->SetRow(1);
    osc->btnSave->Click();
    ASSERT_TRUE(WaitFor(15000, [&] { return !boxes.Requests().empty(); }));
    TFileDialog::SetRunner(old);
    // The save dialog proposes no file name.
    EXPECT_TRUE(proposed.isEmpty()) << proposed.toStdString();
    EXPECT_EQ(boxes.Requests()[0].Caption, QStringLiteral("Внимание"));
    EXPECT_EQ(boxes.Requests()[0].Text,
              QStringLiteral("Данные осциллограммы изменились.\r\n"
                             "Обновити информацию о записаных осцилограммах и повторите попытку чтения."));
    // A file that must not appear cannot be waited for, so the program gets half a second in which
    // a late write would still show up.
    scantest::Settle(500);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("over.cfg"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("over.dat"))));
    CloseWindow(window);
}
