// The KV610-VS6 package in the program: opened from the emulated-device list with its information page,
// found by the scan over the relay simulator with its station and feeder, its differential cut-off
// setting written in emulation and over the line, and its measurement and configuration pages.

#include "KV610PackagesFixture.h"

#include "ComCtrls.h"
#include "KV610/KV610Forms/Units/uKV610_ModBusMap.h"
#include "KV610/KV610Forms/Units/uGroupSettingsBtn.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "KV610/KV610Forms/Units/ufrmDevSettings.h"
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "KV610/KV610Forms/Units/ufrmSettingsPage.h"
#include "Buttons.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TKVSpinEdit.h"
#include "TMBClient.h"
#include "uKVLib.h"
#include "uKVPassword.h"
#include "SQLite.h"
#include "KV610/KV610Forms/ufrmDevMain.h"
#include "uFrmPageControl.h"
#include "uScan.h"
#include "Grids.h"
#include "TKVRegImage.h"
#include "KV610/KV610Forms/Measurement/uKV610_frmProtectStatus.h"
#include "KV610/KV610Forms/Units/uKV610_frmMeasurment.h"
#include "uBasicLib.h"
#include "uFormDateTime.h"
#include "uMDIWorkArea.h"

#include "TKVComboBox.h"
#include "KV610/KV610Forms/Units/ufrmDevConfig.h"
#include "KV610/KV610Forms/Units/ufrmDevInfo.h"
#include "KV610/KV610Forms/Units/uChanelFrame.h"
#include "KV610/KV610Forms/Units/uLstFrame.h"
#include "KV610/KV610Forms/Units/ufrmFunctionLst.h"
#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"
#include "ScrollBox.h"
#include "TKVEdit.h"
#include "uFrmPage.h"

#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QMdiSubWindow>
#include <QXYSeries>

using namespace scantest;

namespace {

// Drives the KV610-VS6 windows through the real program and checks both what they show and the
// Modbus requests they send. A test gets its window in one of two ways: from the emulated-device
// list, where values come from a database, or by scanning a relay simulator first started with
// StartRelay. Values arrive asynchronously, so checks poll with WaitFor before reading or editing
// a field. Line tests note the length of the simulator's request list before an action and compare
// what follows it. The measurement and configuration classes further down build on this one, which
// finds the differential cut-off editor by its register name.
class KV610VS6 : public KV610PackagesFixture
{
protected:
    static TKVSpinEdit* Ido(TfrmSettingsPage* Page)
    {
        // The editor is looked up by register name rather than by position on the page. The search
        // is repeated on each call, so a poll that starts before the editor exists gets null and
        // simply tries again.
        for (TKVSpinEdit* e : Page->findChildren<TKVSpinEdit*>())
            if (e->RegName() == u"UST_GRP01_ToAI_DO_Ido") return e;
        return nullptr;
    }
    static QString IdoText(TfrmSettingsPage* Page)
    {
        // A missing editor reads as an empty string, so callers can poll this against "6.00"
        // without a null check of their own.
        TKVSpinEdit* e = Ido(Page);
        return e ? e->Text() : QString();
    }
};

// Handed to KVLib->GetDBPath to get the path of the database copy that the emulation test reads
// back.
constexpr int cVS6MainLibID = 571;

QByteArray VS6StoredEmulBytes(const QString& Path, const QString& Name)
{
    // Reads the stored bytes straight from the database file through a separate read-only
    // connection, so the check does not depend on what the settings page displays. A register
    // without a row gives an empty array, which fails a comparison with expected bytes.
    TSQLiteConnection db;
    db.Open(Path, TSQLiteConnection::TOpenMode::ReadOnly);
    TSQLiteStatement query(db, QStringLiteral("SELECT EmulData FROM RegData WHERE RegName = ?"));
    // Parameters are counted from 1 here, while the result column below is counted from 0.
    query.Bind(1, Name);
    return query.Step() ? query.Column(0).toByteArray() : QByteArray();
}

} // namespace

TEST_F(KV610VS6, OpensFromTheEmulatedListOnceWhileItIsOpen)
{
    const QString name = QStringLiteral("KV610-VS6");
    // A QPointer turns null when its widget is destroyed, so later checks can tell a living window
    // from a deleted one without touching freed memory.
    QPointer<QWidget> window = OpenEmulated(name);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->metaObject()->className(), QByteArray("TfrmKV610_VS6"));
    EXPECT_TRUE(window->windowTitle().contains(name + QStringLiteral(" - (Эмуляция)")))
        << window->windowTitle().toStdString();
    // The status texts are filled after the window opens. Once the order code has appeared, the
    // number checked next is expected to be there without a further wait.
    ASSERT_TRUE(WaitFor(5000, [&] { return StatusTexts(window).contains(QStringLiteral("Спецификация: 44440020")); }))
        << StatusTexts(window).toStdString();
    EXPECT_TRUE(StatusTexts(window).contains(QStringLiteral("123456"))) << StatusTexts(window).toStdString();
    auto* main = qobject_cast<TfrmDevMain*>(window);
    ASSERT_NE(main, nullptr);
    TKV610_RootInfo* info = main->DevInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(WaitFor(5000, [&] { return info->SubStation() == QStringLiteral("ПС Южная"); }))
        << info->SubStation().toStdString();
    EXPECT_EQ(info->Fider(), QStringLiteral("Т-1"));
    // The information page, shown first: the order code read by the model's rules and the firmware of the
    // CPU, the analog and power boards and the four input boards.
    auto* page = window->findChild<TfrmDevInfo*>();
    ASSERT_NE(page, nullptr);
    // Flattens a two-column grid into one string, "name=value" per row with bars between rows, so
    // a whole grid is compared at once and a failure prints all of it.
    const auto rows = [](TStringGrid* Grid) {
        QStringList texts;
        for (int r = 0; r < Grid->RowCount(); ++r)
            texts << Grid->Cells(0, r) + u'=' + Grid->Cells(1, r);
        return texts.join(u'|');
    };
    // The closing bar ends the value of input board 4, so "-" cannot match the beginning of a
    // longer value. As rows() puts bars only between rows, the match also needs at least one more
    // row after these seven.
    const QString versions = QStringLiteral(
        "Версия ПО CPU=0.101|Версия ПО аналоговой платы=0.101|Версия ПО платы питания=0.101|"
        "Версия ПО платы входов 1=1.1|Версия ПО платы входов 2=3.0|Версия ПО платы входов 3=2.0|"
        "Версия ПО платы входов 4=-|");
    EXPECT_TRUE(WaitFor(5000, [&] { return rows(page->lstPoVer).startsWith(versions); }))
        << rows(page->lstPoVer).toStdString();
    // Compared whole, unlike the firmware list above: an extra or missing row fails here.
    EXPECT_EQ(rows(page->lstSpec), QStringLiteral("Спецификация=44440020|Платы KL=4 платы|Платы DI=4 платы|"
                                                  "Входы нейтрали In1, In2=Исполнение 2"));

    window->resize(760, 480);
    KeepGrab(window, QStringLiteral("kv610-vs6-emul.png"));
    // A second opening shows the same window: no new one.
    EXPECT_EQ(OpenEmulated(name), nullptr);
    EXPECT_EQ(Windows().size(), 1);
    // The second opening must leave the first window alive as well as create no other.
    EXPECT_TRUE(window);
    CloseWindow(window);
    QPointer<QWidget> second = OpenEmulated(name);
    ASSERT_TRUE(second);
    // If closing destroyed the first window, its pointer is null by now, and the comparison holds
    // even when the new window is allocated at the same address.
    EXPECT_NE(second, window);
    CloseWindow(second);
}

TEST_F(KV610VS6, TheScanFindsTheRelayWithItsStationAndFeeder)
{
    // A fatal assertion inside a helper returns from that helper alone. The macro ends the test as
    // well, so nothing below runs without a relay.
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_VS6.db"), 1));
    // The range from 1 to 1 keeps the scan to the one address the simulator was started on.
    ScanRange(fSlave.MasterPath(), 1, 1);
    ASSERT_EQ(MainScan->FoundDevices().size(), 1) << fSlave.RelaySimLog().join('\n').toStdString();
    auto* dev = qobject_cast<IDevGlobalInfo*>(MainScan->FoundDevices()[0].data());
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(dev->DeviceName(), QStringLiteral("KV610-VS6"));
    // Feeder and station are read after the device is found. The wait is on the feeder, and the
    // station is then expected to be there already.
    EXPECT_TRUE(WaitFor(5000, [dev] { return dev->Fider() == QStringLiteral("Т-1"); })) << dev->Fider().toStdString();
    EXPECT_EQ(dev->SubStation(), QStringLiteral("ПС Южная"));

    // Finding the relay must not open a window by itself; the one examined below comes from
    // OpenFound.
    ASSERT_EQ(Windows().size(), 0);
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenFound(window));
    ASSERT_EQ(window->metaObject()->className(), QByteArray("TfrmKV610_VS6"));
    // The title carries the order code, feeder and station, which have to be read from the relay
    // first, hence the wait instead of a direct comparison.
    EXPECT_TRUE(WaitFor(5000, [&] {
        return window->windowTitle().contains(QStringLiteral("1. KV610-VS6_44440020_Т-1_ПС Южная"));
    })) << window->windowTitle().toStdString();
    window->resize(760, 480);
    KeepGrab(window, QStringLiteral("kv610-vs6-pty.png"));
    CloseWindow(window);
}

// A relay with CPU firmware 0.088: after the window's first read the shared map is on the older database.
TEST_F(KV610VS6, ARelayBeforeFirmware0089PutsTheMapOnTheOlderDatabase)
{
    // The scenario overrides register 14 with 0x0058, which is 88 and stands for firmware 0.088,
    // just below the 0.089 boundary. The other registers keep what the database gives.
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_VS6.db"), 1, {},
                                       QJsonObject{{"registers", QJsonObject{{"14", "0058"}}}}));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    auto* main = qobject_cast<TfrmDevMain*>(window.data());
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->DevInfo(), nullptr);
    TKV610_ModBusMap* map = main->DevInfo()->KV610_ModBusMap();
    ASSERT_NE(map, nullptr);
    // Asks the map's current database which generation it holds. While the map has no connection
    // the answer is an empty string, so polling can go on across the change of database. Key is an
    // SQL keyword, hence the quotes around it.
    const auto generation = [map] {
        return map->DBCon->Connected()
                   ? map->DBCon
                         ->ExecSQLScalar(QStringLiteral(
                             "SELECT Value FROM Storage WHERE Section = 'Model' AND \"Key\" = 'Generation'"))
                         .toString()
                   : QString();
    };
    EXPECT_TRUE(WaitFor(5000, [&] { return generation() == QStringLiteral("0.088"); })) << generation().toStdString();
    // Going over to the older database must leave the model's name as it was.
    EXPECT_EQ(map->DevName(), QStringLiteral("KV610-VS6"));
    CloseWindow(window);
}

TEST_F(KV610VS6, TheDifferentialCutOffIsSavedInTheDataFoldersCopyInEmulation)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-VS6"));
    ASSERT_TRUE(window);
    window->resize(900, 600);
    TfrmDevSettings* settings = OpenSettings(window);
    ASSERT_NE(settings, nullptr);
    // Entry 0 of the list is the page edited below, and button index 0 is setting group 1,
    // matching the GRP01 in the register name. If either differed, Page(settings, 0) would lead to
    // other registers.
    EXPECT_EQ(settings->frmLstPage->lst->Items()->Get(0), QStringLiteral("ДО"));
    EXPECT_EQ(settings->GroupBtn->ItemIndex(), 0);
    TfrmSettingsPage* page = Page(settings, 0);
    ASSERT_NE(page, nullptr);
    // The stored value has to be on the page before the edit; otherwise a value loaded late could
    // replace the new text.
    ASSERT_TRUE(WaitFor(5000, [&] { return IdoText(page) == QStringLiteral("6.00"); })) << IdoText(page).toStdString();
    Ido(page)->SetText(QStringLiteral("7.50"));
    // An enabled save button shows that the page has noticed the edit, so the click below really
    // saves.
    ASSERT_TRUE(page->btnSave->Enabled());
    page->btnSave->Click();
    auto* info = qobject_cast<TfrmDevMain*>(window.data())->DevInfo();
    // Saving goes through the client's transaction queue in emulation too. The database file is
    // read once the queue is empty, or the old bytes could still be found there.
    ASSERT_TRUE(WaitFor(5000, [&] { return info->Client->CountPendingTransactions() == 0; }));
    const QString copy = KVLib->GetDBPath(cVS6MainLibID);
    // The register holds hundredths, high byte first: 7.50 is 750, which is 0x02EE.
    EXPECT_EQ(VS6StoredEmulBytes(copy, QStringLiteral("UST_GRP01_ToAI_DO_Ido")).toHex(), "02ee") << copy.toStdString();
    // The page must show the new value and also no longer count as changed, which means the saved
    // value has become its reference.
    EXPECT_TRUE(WaitFor(5000, [&] { return IdoText(page) == QStringLiteral("7.50") && !page->IsChange(); }));
    KeepGrab(window, QStringLiteral("kv610-vs6-settings-emul.png"));
    CloseWindow(window);
}

TEST_F(KV610VS6, TheDifferentialCutOffIsWrittenOverTheLine)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_VS6.db"), 1));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    window->resize(900, 600);
    TfrmDevSettings* settings = OpenSettings(window);
    ASSERT_NE(settings, nullptr);
    TfrmSettingsPage* page = Page(settings, 0);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(WaitFor(5000, [&] { return IdoText(page) == QStringLiteral("6.00"); })) << IdoText(page).toStdString();
    // The page loads its settings with one read of four registers from 0x0100. The cut-off is the
    // third of them, at 0x0102, as the write further down shows.
    EXPECT_TRUE(fSlave.RelaySimRequests().contains(QStringLiteral("01 03 01 00 00 04 45 F5")))
        << fSlave.RelaySimLog().join('\n').toStdString();
    // The mark is taken after the page has loaded, because loading already sent the same read that
    // is expected again after saving.
    const qsizetype before = fSlave.RelaySimRequests().size();
    Ido(page)->SetText(QStringLiteral("7.50"));
    page->btnSave->Click();
    // Three requests must follow in this order: write one register at 0x0102 with 0x02EE (7.50 as
    // 750), read the four registers of the page again, then send the function 0x67 request. The
    // last two bytes of a frame are its CRC.
    const QStringList expected{"01 10 01 02 00 01 02 02 EE 36 5E", "01 03 01 00 00 04 45 F5", "01 67 02 FE FF 00 15 BA"};
    ASSERT_TRUE(WaitFor(5000, [&] { return SentInOrder(before, expected); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    // The text was already 7.50 from the edit, so this checks that the read after the write has
    // not put the old 6.00 back.
    EXPECT_TRUE(WaitFor(5000, [&] { return IdoText(page) == QStringLiteral("7.50"); })) << IdoText(page).toStdString();
    KeepGrab(window, QStringLiteral("kv610-vs6-settings-pty.png"));
    CloseWindow(window);
}

// Every setting of "ДО" of group 1 changed and saved over a line that spoils one write reply in five (lost, with
// a broken CRC, or later than the wait for it): what the page shows as saved is the relay's, and the same seed
// gives the same outcome.
TEST_F(KV610VS6, AWholePageSavedOverAFaultyLineShowsSavedOnlyWhatTheRelayHolds)
{
    // The callback opens the settings page in whatever window it is given and describes it for the
    // shared routine: the page, its database letter, its save button and the request that ends a
    // save.
    SaveWholePageOverFaultyLines(QStringLiteral("KV610_VS6.db"), [this](QWidget* Window) -> TSavedPage {
        TfrmDevSettings* settings = OpenSettings(Window);
        TfrmSettingsPage* page = settings ? Page(settings, 0) : nullptr;
        // Assertions that return cannot be used in a lambda with a result, so a page that fails to
        // load is reported as an empty TSavedPage.
        if (!page || !WaitFor(5000, [&] { return IdoText(page) == QStringLiteral("6.00"); })) return {};
        // This is the body of the function 0x67 frame from the test above, without the address 01
        // in front and the CRC 15 BA behind.
        return {page, page->DM()->DBLetter, page->btnSave, QStringLiteral("67 02 FE FF 00")};
    }, 1, 4); // four registers: late replies leave most of them unconfirmed
}

namespace {

class KV610VS6Measurement : public KV610VS6
{
protected:
    // Two windows side by side for the picture.
    static void SideBySide(TKV610_frmMeasurment* Page, std::initializer_list<TForm*> Forms)
    {
        // Without the work area the loop finds no sub-windows and moves nothing. Only the picture
        // is affected, so no assertion is made.
        auto* mdi = Page->findChild<TfrmMDIWithBtn*>();
        int x = 0;
        for (TForm* f : Forms)
            if (QMdiSubWindow* sub = mdi ? mdi->frmMDIWorkArea->SubWindowOf(f) : nullptr) {
                // A window starts where the previous one ends: after one 400 wide the next stands
                // at x = 400. A form without a sub-window takes no space.
                sub->move(x, 0);
                x += sub->width();
            }
    }
};

} // namespace

TEST_F(KV610VS6Measurement, FromTheEmulatedListTheProtectionGridAndTheInputsShowTheRelaysStates)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-VS6"));
    ASSERT_TRUE(window);
    window->resize(1400, 900);
    TKV610_frmMeasurment* page = ShowMeasurements(window);
    ASSERT_NE(page, nullptr);
    auto* mdi = page->findChild<TfrmMDIWithBtn*>();
    ASSERT_NE(mdi, nullptr);
    EXPECT_EQ(mdi->ButtonCount(), 9);
    auto* protect = page->findChild<TfrmProtectStatus*>(QStringLiteral("frmProtectStatus"));
    auto* di = page->findChild<TForm*>(QStringLiteral("frmDIStatus"));
    ASSERT_TRUE(protect && di);
    // Both windows are shown before the update is requested, so they are on screen when the states
    // arrive.
    protect->show();
    di->show();
    page->KVUpdate();
    // Column 2 of row 9 is the state picture of "МТЗ1", as the caption check below confirms. Index
    // 2 is waited for because the states are loaded after KVUpdate returns.
    ASSERT_TRUE(WaitFor(5000, [&] { return protect->grd->ImageIdx(2, 9) == 2; })) << protect->grd->ImageIdx(2, 9);
    EXPECT_EQ(protect->grd->Cells(0, 9), QStringLiteral("МТЗ1"));
    EXPECT_EQ(protect->grd->Cells(0, 0 + 2), QStringLiteral("Д.Ф.2"));
    ASSERT_TRUE(WaitFor(5000, [&] { return On(di, "MEAS_DI01") && On(di, "MEAS_DI05"); }));
    // Checked after inputs 1 and 5 have come on, so an unlit input 2 means a state that was read
    // and not one still to come.
    EXPECT_FALSE(On(di, "MEAS_DI02"));
    SideBySide(page, {protect, di});
    KeepGrab(window, QStringLiteral("kv610-vs6-meas-emul.png"));
    CloseWindow(window);
}

// The measurement page's "Тормозная хар-ка" button, in emulation: the window comes back with the DT operate
// line of the shipped settings (It0 1.00, Itorm 4.00, Idt0 0.30, Kt 0.50) and the three phases' points at
// It 1.75, the braking current of side currents 1.00 weighted 1.00, 0.50 and 0.25.
TEST_F(KV610VS6Measurement, FromTheEmulatedListTheBrakingButtonDrawsTheCharacteristicAndThePhasesPoints)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-VS6"));
    ASSERT_TRUE(window);
    window->resize(1100, 700);
    // Counted before the page opens, so the comparison at the end catches a message box raised
    // anywhere in between.
    const std::size_t boxes = Boxes().size();
    TKV610_frmMeasurment* page = ShowMeasurements(window);
    ASSERT_NE(page, nullptr);
    auto* mdi = page->findChild<TfrmMDIWithBtn*>();
    ASSERT_NE(mdi, nullptr);
    auto* braking = page->findChild<TForm*>(QStringLiteral("frmBrakingChart"));
    ASSERT_NE(braking, nullptr);
    TToolButton* button = mdi->ButtonOf(braking);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Caption(), QStringLiteral("Тормозная хар-ка"));
    // The other windows closed by their buttons; the chart's button hides it and shows it again.
    mdi->EnumChildForms([&](TForm* f) {
        // Only buttons that are down are clicked, since a click toggles: clicking a raised one
        // would open its window instead. The chart's own button is left for the two clicks below.
        if (TToolButton* b = mdi->ButtonOf(f); f != braking && b && b->Down()) b->Click();
    });
    // The chart is open at first, so the first click hides it and the second brings it back. The
    // button must be down again afterwards, in step with the window.
    button->Click();
    EXPECT_FALSE(braking->isVisible());
    button->Click();
    ASSERT_TRUE(braking->isVisible());
    EXPECT_TRUE(button->Down());

    auto* view = braking->findChild<QChartView*>(QStringLiteral("Cht"));
    ASSERT_NE(view, nullptr);
    // Gives null both for an unknown name and for a series that is not made of points, so one null
    // check covers either case.
    const auto series = [view](const char* Name) -> QXYSeries* {
        for (QAbstractSeries* s : view->chart()->series())
            if (s->objectName() == QLatin1String(Name)) return qobject_cast<QXYSeries*>(s);
        return nullptr;
    };
    QXYSeries* dt = series("sMain");
    ASSERT_NE(dt, nullptr);
    const QList<QXYSeries*> points{series("sPointA"), series("sPointB"), series("sPointC")};
    ASSERT_FALSE(points.contains(nullptr));
    // The line and the phase points are waited for together; the indexed reads below need four
    // points in the line and one in each phase series.
    ASSERT_TRUE(WaitFor(5000, [&] {
        return dt->count() == 4 &&
               std::all_of(points.begin(), points.end(), [](QXYSeries* p) { return p->count() == 1; });
    })) << dt->count();
    // Flat at Idt0 0.30 up to It0 1.00, then rising by Kt: 0.30 + 0.50 × (4.00 − 1.00) = 1.80 at
    // Itorm 4.00. The last point continues at that height.
    const QList<QPointF> line{{0, 0.3}, {1, 0.3}, {4, 1.8}, {4.752, 1.8}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(dt->at(i).x(), line[i].x(), 1e-9) << i;
        EXPECT_NEAR(dt->at(i).y(), line[i].y(), 1e-9) << i;
    }
    // All three phases share the braking current 1.00 × 1.00 + 1.00 × 0.50 + 1.00 × 0.25 = 1.75.
    // The operate current is checked for the first phase alone.
    for (QXYSeries* p : points)
        EXPECT_NEAR(p->at(0).x(), 1.75, 1e-9) << p->objectName().toStdString();
    EXPECT_NEAR(points[0]->at(0).y(), 0.10, 1e-9);
    EXPECT_TRUE(dt->isVisible());

    // The points ticked in the legend, as the user does to see them.
    for (QXYSeries* p : points) {
        // The phase points start hidden. The marker's signal is emitted directly, so the chart's
        // own reaction to a legend click is tested without working out a mouse position.
        EXPECT_FALSE(p->isVisible());
        emit view->chart()->legend()->markers(p).value(0)->clicked();
        EXPECT_TRUE(p->isVisible());
    }
    if (QMdiSubWindow* sub = mdi->frmMDIWorkArea->SubWindowOf(braking)) sub->move(0, 0);
    Settle(300);
    KeepGrab(window, QStringLiteral("kv610-vs6-braking-emul.png"));
    EXPECT_EQ(Boxes().size(), boxes) << (Boxes().empty() ? std::string() : Boxes().back().Text.toStdString());
    CloseWindow(window);
}

// Over a line: the input window asks the active group before input 7's assignments, the clock is written
// as one request of function 0x47 and read again, the protection grid reads its 72 registers at once.
TEST_F(KV610VS6Measurement, OverTheLineTheInputsClockAndProtectionGridReadAndWriteTheRelay)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_VS6.db"), 1));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    window->resize(1400, 900);
    TKV610_frmMeasurment* page = ShowMeasurements(window);
    ASSERT_NE(page, nullptr);
    auto* main = qobject_cast<TfrmDevMain*>(window.data());
    TMBClient* client = main->DevInfo()->Client;
    // True once the client has nothing queued. Used before a new mark is taken, so that requests
    // left from an earlier step are not counted with the next one.
    const auto idle = [&] { return WaitFor(5000, [&] { return client->CountPendingTransactions() == 0; }); };
    ASSERT_TRUE(idle());
    auto* di = page->findChild<TForm*>(QStringLiteral("frmDIStatus"));
    auto* clock = page->findChild<TFormDateTime*>(QStringLiteral("frmDateTime"));
    auto* protect = page->findChild<TfrmProtectStatus*>(QStringLiteral("frmProtectStatus"));
    ASSERT_TRUE(di && clock && protect);

    di->show();
    ASSERT_TRUE(idle());
    qsizetype before = fSlave.RelaySimRequests().size();
    // The update is requested explicitly after the mark, so the requests counted belong to this
    // refresh and not to showing the window.
    qobject_cast<IMDIMeasurment*>(di)->KVUpdate();
    // One register at 0x0012 gives the active group, then 0x1F = 31 registers from 0x10C0 give the
    // input's assignments.
    ASSERT_TRUE(WaitFor(5000, [&] { return SentInOrder(before, {"01 03 00 12 00 01 24 0F", "01 03 10 C0 00 1F 00 FE"}); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    // Guards the indexed access below, which would be out of range if nothing had been sent.
    ASSERT_FALSE(fSlave.RelaySimRequests().mid(before).isEmpty());
    // The group request has to be the very first after the mark, with no other request in front of
    // it.
    EXPECT_EQ(fSlave.RelaySimRequests().at(before), QStringLiteral("01 03 00 12 00 01 24 0F"));
    ASSERT_TRUE(idle());

    clock->show();
    ASSERT_TRUE(WaitFor(5000, [&] { return clock->lblDate->Caption() == QStringLiteral("05.03.2026"); }))
        << qPrintable(clock->lblDate->Caption());
    EXPECT_EQ(clock->lblTime->Caption(), QStringLiteral("10:20:30"));
    // The source is switched from code, so SourceChanged is called by hand before the fields are
    // filled. The fixed date and time make the bytes of the write request predictable.
    clock->rg->SetItemIndex(1);
    clock->SourceChanged();
    clock->FillFields(QDateTime(QDate(2026, 3, 5), QTime(10, 20, 30)));
    before = fSlave.RelaySimRequests().size();
    clock->btnSave->Click();
    ASSERT_TRUE(WaitFor(5000, [&] {
        // The six data bytes are the date and time in hex: 1A 03 05 is 26-03-05 and 0A 14 1E is
        // 10:20:30. They go to three registers from 0x0800, and the same three are then read back.
        return SentInOrder(before, {"01 47 08 00 00 03 06 1A 03 05 0A 14 1E 10 17", "01 03 08 00 00 03 07 AB"});
    })) << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    ASSERT_TRUE(idle());

    before = fSlave.RelaySimRequests().size();
    protect->show();
    protect->KVUpdate();
    // The count 0x48 is 72 registers from 0x0810, fetched in a single read.
    ASSERT_TRUE(WaitFor(5000, [&] { return SentInOrder(before, {"01 03 08 10 00 48 46 59"}); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    ASSERT_TRUE(WaitFor(5000, [&] { return protect->grd->ImageIdx(2, 9) == 2; })) << protect->grd->ImageIdx(2, 9);
    SideBySide(page, {protect, di, clock});
    KeepGrab(window, QStringLiteral("kv610-vs6-meas-pty.png"));
    CloseWindow(window);
}

namespace {

// The configuration tabs over the line.
class KV610VS6Config : public KV610VS6
{
protected:
    // The editor (of class E) of Reg on Parent; a combo box also by its bit (-1: a whole-register box).
    template <class E> static E* Editor(QWidget* Parent, const QString& Reg, int Bit = -1)
    {
        // Matches by register name first. Several combo boxes can show different bits of one
        // register, so the name alone does not identify them.
        for (E* e : Parent->findChildren<E*>())
            if (e->RegName() == Reg) {
                // BitNumber is asked of combo boxes alone; if constexpr drops the call for spin
                // edits and text editors, so the template does not require it of them. With the
                // default of -1 a box bound to a single bit is passed over.
                if constexpr (std::is_same_v<E, TKVComboBox>)
                    if (e->BitNumber() != Bit) continue;
                return e;
            }
        return nullptr;
    }
    // The breaker, user-name and additional tabs with their values, each grabbed as File ("%1" the tab's
    // short name).
    void ShowTheNewTabs(QWidget* Window, const QString& File)
    {
        // The assertions here return from this function only, so a caller that goes on to use the
        // tabs has to wrap the call in ASSERT_NO_FATAL_FAILURE.
        TfrmDevConfig* config = OpenConfigTab(Window, "tsVV");
        ASSERT_NE(config, nullptr);
        auto* vv = config->findChild<TPnlFrame*>(QStringLiteral("frmVV"));
        ASSERT_NE(vv, nullptr);
        TKVComboBox* source = nullptr;
        ASSERT_TRUE(WaitFor(5000, [&] {
            // Looked up afresh on each poll, because the editor may not exist at the first try.
            // The pointer kept in source is then used for the caption check.
            source = Editor<TKVComboBox>(vv, QStringLiteral("UST_CVV_ON_Ss"), 0);
            return source && source->ItemIndex() == 0;
        }));
        EXPECT_EQ(source->RegCaption()->Caption(), QStringLiteral("От входа"));
        auto* trip = vv->findChild<TScrollBox*>(QStringLiteral("sbProtect"));
        ASSERT_NE(trip, nullptr);
        EXPECT_EQ(trip->findChildren<TKVComboBox*>().size(), 25);
        KeepGrab(Window, File.arg(QStringLiteral("vv")));

        ASSERT_NE(OpenConfigTab(Window, "tsCustomName"), nullptr);
        auto* names = config->findChild<TfrmFunctionLst*>(QStringLiteral("frmCustomNameLst"));
        ASSERT_NE(names, nullptr);
        ASSERT_TRUE(WaitFor(3000, [&] { return names->Count() == 11; }));
        // Entry 1 of the list holds the input names. It stays selected when this function returns,
        // and the writing test relies on that to find the first input's editor.
        names->SetSelectIndex(1);
        EXPECT_TRUE(WaitFor(5000, [&] {
            TKVEdit* first = Editor<TKVEdit>(names, QStringLiteral("UseNameAlg_DI01"));
            // Names are padded with spaces to a fixed length in the relay, so the text is trimmed
            // before comparing.
            return first && first->isVisible() && first->Text().trimmed() == QStringLiteral("Ввод 1");
        }));
        KeepGrab(Window, File.arg(QStringLiteral("names")));

        ASSERT_NE(OpenConfigTab(Window, "tsAdition"), nullptr);
        auto* adition = config->findChild<TPnlFrame*>(QStringLiteral("frmConfigAdition"));
        ASSERT_NE(adition, nullptr);
        EXPECT_TRUE(WaitFor(5000, [&] {
            TKVComboBox* menu = Editor<TKVComboBox>(adition, QStringLiteral("UST_NextMenuInput"));
            return menu && menu->Text() == QStringLiteral("Нет") && menu->RegCaption()->Caption() == QStringLiteral("Вход листания меню");
        }));
        KeepGrab(Window, File.arg(QStringLiteral("adition")));
    }
};

} // namespace

TEST_F(KV610VS6Config, FromTheEmulatedListTheConfigurationShowsItsTabsAndARelaysMode)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-VS6"));
    ASSERT_TRUE(window);
    window->resize(1100, 640);
    TfrmDevConfig* config = OpenConfigTab(window, "tsKL");
    ASSERT_NE(config, nullptr);
    QStringList tabs;
    // Hidden tabs are skipped, so the count and the positions 4 and 12 refer to the tabs a user
    // can see, not to page indexes.
    for (int i = 0; i < config->pgc->PageCount(); ++i)
        if (config->pgc->Pages(i)->TabVisible()) tabs << config->pgc->Pages(i)->Caption();
    EXPECT_EQ(tabs.size(), 13) << tabs.join(u'|').toStdString();
    // value() gives an empty string for a missing position, so a short list fails the comparison
    // instead of reading out of range.
    EXPECT_EQ(tabs.value(4), QStringLiteral("АУВ"));
    EXPECT_EQ(tabs.value(12), QStringLiteral("Дополнительно"));
    auto* relays = config->findChild<TlstFrame*>(QStringLiteral("frmKL"));
    ASSERT_NE(relays, nullptr);
    TChnlFrame* mode = nullptr;
    // The assignment inside the condition is intended: the frame is polled for and kept in mode
    // once it exists.
    ASSERT_TRUE(WaitFor(3000, [&] { return (mode = relays->ChnlFrame()) != nullptr; }));
    EXPECT_EQ(relays->Count(), 40);
    // List positions count from 0 and register names from 1, so position 6 is relay 7 and the mode
    // box must be bound to UST_KL7_MODE.
    relays->SetSelectIndex(6);
    auto* box = mode->findChild<TKVComboBox*>(QStringLiteral("cbbMode"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->RegName(), QStringLiteral("UST_KL7_MODE"));
    EXPECT_TRUE(WaitFor(3000, [&] { return box->Text() == QStringLiteral("Потенциальный"); })) << box->Text().toStdString();
    KeepGrab(window, QStringLiteral("kv610-vs6-config-emul.png"));
    CloseWindow(window);
}

TEST_F(KV610VS6Config, OverTheLineAnInputsDebounceTimeIsWritten)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_VS6.db"), 1));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    window->resize(1100, 640);
    TfrmDevConfig* config = OpenConfigTab(window, "tsDI");
    ASSERT_NE(config, nullptr);
    auto* inputs = config->findChild<TlstFrame*>(QStringLiteral("frmDI"));
    ASSERT_NE(inputs, nullptr);
    TChnlFrame* mode = nullptr;
    ASSERT_TRUE(WaitFor(3000, [&] { return (mode = inputs->ChnlFrame()) != nullptr; }));
    auto* tdemf = mode->findChild<TKVSpinEdit*>(QStringLiteral("edtTDemf"));
    ASSERT_NE(tdemf, nullptr);
    inputs->SetSelectIndex(6);
    // The editor's register name and its value are both waited for. The name shows it has moved on
    // to input 7; the value alone could still belong to the input selected before.
    ASSERT_TRUE(WaitFor(5000, [&] { return tdemf->RegName() == QStringLiteral("UST_DI07_TDEMP") && tdemf->Text() == QStringLiteral("0"); }))
        << tdemf->RegName().toStdString() << ' ' << tdemf->Text().toStdString();
    const qsizetype before = fSlave.RelaySimRequests().size();
    tdemf->SetText(QStringLiteral("20"));
    // ChekChange is called before the save button is examined, as its state is checked at once
    // with no wait.
    mode->ChekChange();
    ASSERT_TRUE(mode->btnSave->Enabled());
    mode->btnSave->Click();
    // The new time 20 goes out as 0x0014 to the single register 0x10C0, the first of the block the
    // input window reads for input 7.
    ASSERT_TRUE(WaitFor(5000, [&] { return SentInOrder(before, {"01 10 10 C0 00 01 02 00 14 A6 9E"}); }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    KeepGrab(window, QStringLiteral("kv610-vs6-config-pty.png"));
    CloseWindow(window);
}

TEST_F(KV610VS6Config, FromTheEmulatedListTheBreakerUserNameAndAdditionalTabsShowTheirRegisters)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-VS6"));
    ASSERT_TRUE(window);
    window->resize(1100, 640);
    ShowTheNewTabs(window, QStringLiteral("kv610-vs6-config-%1-emul.png"));
    CloseWindow(window);
}

// Over the line the three tabs read the relay; a trip bit, the first input's name and the menu input are
// each written in one request.
TEST_F(KV610VS6Config, OverTheLineTheBreakerUserNameAndAdditionalTabsWriteTheRelay)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_VS6.db"), 1));
    ScanRange(fSlave.MasterPath(), 1, 1);
    ASSERT_EQ(MainScan->FoundDevices().size(), 1) << fSlave.RelaySimLog().join('\n').toStdString();
    MainScan->CreateDevForm(0);
    ASSERT_TRUE(WaitFor(3000, [&] { return Windows().size() == 1; }));
    QPointer<QWidget> window = Windows()[0];
    window->resize(1100, 640);
    ASSERT_NO_FATAL_FAILURE(ShowTheNewTabs(window, QStringLiteral("kv610-vs6-config-%1-pty.png")));
    auto* config = window->findChild<TfrmDevConfig*>();
    ASSERT_NE(config, nullptr);

    // Selects an item and then calls the change handler with the box as sender, so the page reacts
    // as it does to a user's choice. A null box ends the lambda, not the test.
    const auto choose = [](TKVComboBox* Box, int Index) {
        ASSERT_NE(Box, nullptr);
        Box->SetItemIndex(Index);
        Box->OnChange()(Box);
    };
    // The mark is taken right before the click, so the request is looked for among those sent by
    // this save and not by an earlier one.
    const auto saved = [&](TButton* Save, const char* Request) {
        const qsizetype before = fSlave.RelaySimRequests().size();
        EXPECT_TRUE(Save->Enabled()) << Request;
        Save->Click();
        EXPECT_TRUE(WaitFor(5000, [&] { return SentInOrder(before, {QString::fromLatin1(Request)}); }))
            << Request << '\n' << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    };
    ASSERT_NE(OpenConfigTab(window, "tsAdition"), nullptr);
    auto* adition = config->findChild<TPnlFrame*>(QStringLiteral("frmConfigAdition"));
    ASSERT_NE(adition, nullptr);
    choose(Editor<TKVComboBox>(adition, QStringLiteral("UST_NextMenuInput")), 3);
    // The chosen item index 3 is the value written, 0x0003, to register 0x0601.
    saved(adition->btnSave, "01 10 06 01 00 01 02 00 03 81 80");

    ASSERT_NE(OpenConfigTab(window, "tsVV"), nullptr);
    auto* vv = config->findChild<TPnlFrame*>(QStringLiteral("frmVV"));
    ASSERT_NE(vv, nullptr);
    // The differential protection's trip (bit 4 of the second protection register).
    choose(Editor<TKVComboBox>(vv, QStringLiteral("UST_CVV_ErrOFF_OnWAlg_PRs_B2"), 4), 1);
    // Bit 4 is 0x10 in the first data byte, so the register goes out as 10 00. The other bits are
    // zero, which shows that this one choice changed nothing else.
    saved(vv->btnSave, "01 10 07 2B 00 01 02 10 00 DB 4B");

    ASSERT_NE(OpenConfigTab(window, "tsCustomName"), nullptr);
    auto* names = config->findChild<TfrmFunctionLst*>(QStringLiteral("frmCustomNameLst"));
    ASSERT_NE(names, nullptr);
    TKVEdit* first = Editor<TKVEdit>(names, QStringLiteral("UseNameAlg_DI01"));
    ASSERT_NE(first, nullptr);
    first->SetText(QStringLiteral("Ввод 2"));
    names->frmFunctionPage()->ChekChange();
    // Eight registers, 16 bytes in Windows-1251: C2 E2 EE E4 20 32 is "Ввод 2", followed by ten
    // spaces. The final 20 B9 is the CRC, not more padding.
    saved(names->frmFunctionPage()->btnSave,
          "01 10 40 00 00 08 10 C2 E2 EE E4 20 32 20 20 20 20 20 20 20 20 20 20 20 B9");
    EXPECT_TRUE(WaitFor(5000, [&] { return first->Text().trimmed() == QStringLiteral("Ввод 2"); }));
    KeepGrab(window, QStringLiteral("kv610-vs6-config-names-written-pty.png"));
    CloseWindow(window);
}
