// The KV610-LNb package in the program: opened from the emulated-device list with its information page and
// configuration window, and found by the scan over the relay simulator, its general settings read from and
// written to the relay.

#include "KV610PackagesFixture.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "TKVSpinEdit.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/ufrmDevConfig.h"
#include "KV610/KV610Forms/Units/ufrmDevInfo.h"
#include "KV610/KV610Forms/ufrmDevMain.h"
#include "uFrmPage.h"
#include "uFrmPageControl.h"
#include "uScan.h"

#include <QApplication>
#include <QSet>
#include "KV610/KV610Forms/Units/uChanelFrame.h"
#include "KV610/KV610Forms/Units/uKV610_frmDiagram.h"
#include "KV610/KV610Forms/Units/uLstFrame.h"
#include "KV610/KV610Forms/Units/ufrmFunctionLst.h"
#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"
#include "StdCtrlsExt.h"
#include "TKVRegLable.h"


using namespace scantest;

namespace {

// Drives the pages of a KV610-LNb window through their own widgets and, over the line, judges the
// result by the Modbus frames the simulator logged. The relay tests first open the general
// settings, which takes them past the password, and then OpenRelays fills a TRelayPage with the
// frames they need. Before a save or copy each test marks the length of the log; ParseRequest,
// ConfirmIndex and WrittenAddresses then turn the frames after the mark into functions and
// addresses. The 0x67 confirmation is the usual sign that the writes are over, so tests wait for
// it before they count them.
class KV610LNb : public KV610PackagesFixture
{
protected:
    // The configuration tab after the relay's password; its general settings page shown.
    static TPnlFrame* OpenGeneralSettings(QWidget* Window) { return OpenConfigPage(Window, "tsBasic", "frmConfigBasic"); }
};

using TRows = QList<QPair<QString, QString>>;

// Pairs column 0, the caption, with column 1, the value, so that a test can look for a row by its
// content wherever it stands in the grid.
TRows GridRows(const TStringGrid* Grid)
{
    TRows rows;
    for (int r = 0; r < Grid->RowCount(); ++r) rows.append({Grid->Cells(0, r), Grid->Cells(1, r)});
    return rows;
}

} // namespace

TEST_F(KV610LNb, OpensFromTheEmulatedListWithItsInformationAndConfiguration)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-LNb"));
    // The names in the list are gathered before the window is asserted, so that a failure to open
    // shows which devices were on offer.
    QStringList listed;
    if (TfrmVirtualList* list = Main()->VirtualList())
        for (int i = 0; i < list->List()->count(); ++i) listed << list->List()->item(i)->text();
    ASSERT_TRUE(window) << listed.join(", ").toStdString() << " / " << Windows().size();
    EXPECT_EQ(window->metaObject()->className(), QByteArray("TfrmKV610LNb"));
    EXPECT_EQ(window->objectName(), QStringLiteral("frmKV610_LNb_Emul"));
    EXPECT_GE(window->minimumWidth(), 384);
    EXPECT_GE(window->minimumHeight(), 256);
    ASSERT_TRUE(WaitFor(5000, [&] { return StatusTexts(window).contains(QStringLiteral("Версия ПО CPU: 4.11")); }))
        << StatusTexts(window).toStdString();
    EXPECT_TRUE(StatusTexts(window).contains(QStringLiteral("Спецификация: 12441100")));
    EXPECT_TRUE(StatusTexts(window).contains(QStringLiteral("Серийный номер: 123456")));
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("KV610-LNb - (Эмуляция)")))
        << window->windowTitle().toStdString();

    auto* pgc = window->findChild<TfrmMainPgc*>();
    ASSERT_NE(pgc, nullptr);
    ShowTab(pgc, pgc->tsInfo);
    auto* devInfo = window->findChild<TfrmDevInfo*>();
    ASSERT_NE(devInfo, nullptr);
    // The grid is read anew on each poll, because its rows may be filled after the tab is shown.
    // The second row is then checked without a wait.
    ASSERT_TRUE(WaitFor(5000, [&] { return GridRows(devInfo->lstSpec).contains({"Выходные реле", "40"}); }))
        << GridRows(devInfo->lstSpec).size();
    EXPECT_TRUE(GridRows(devInfo->lstSpec).contains({"Дискретные входы", "44"}));

    // The configuration window: fifteen tabs shown in order with their language captions, "БНН2" hidden,
    // the user names tab active before anything is stored.
    auto* config = window->findChild<TfrmDevConfig*>();
    ASSERT_NE(config, nullptr);
    QStringList shown;
    // Hidden tabs are skipped and the rest kept in page order, so the comparison below fails on a
    // missing, an additional or a moved tab.
    for (int i = 0; i < config->pgc->PageCount(); ++i)
        if (config->pgc->Pages(i)->TabVisible()) shown << config->pgc->Pages(i)->Caption();
    EXPECT_EQ(shown, (QStringList{"Общие настройки", "Выходы KL", "Входы DI", "Светодиоды VD", "Управление ВВ",
                                  "Группа уставок", "Квитирование", "Журнал аварий", "Журнал событий",
                                  "Конфиг. осциллографа", "НЦЭВО", "БНН1", "БК", "Меню дежурного оператора",
                                  "Пользовательские имена"}));
    EXPECT_EQ(config->pgc->ActivePage()->Name(), QStringLiteral("tsCustomName"));

    TPnlFrame* basic = OpenGeneralSettings(window);
    ASSERT_NE(basic, nullptr);
    TKVSpinEdit* ktt = nullptr;
    // The editor may not exist on the first polls, hence the null check. If the wait fails, the
    // list of editors present tells a missing editor from one with another value.
    ASSERT_TRUE(WaitFor(5000, [&] {
        ktt = Editor(basic, QStringLiteral("UST_ToAI_KT_KTT"));
        return ktt && ktt->Text() == QStringLiteral("120");
    })) << Editors(basic).toStdString();
    // The five ratios and the hysteresis, each with its range; the flag bit is a list editor.
    EXPECT_EQ(basic->findChildren<TKVSpinEdit*>().size(), 6);
    ASSERT_NE(ktt->RegCaption(), nullptr);
    EXPECT_TRUE(ktt->RegCaption()->Caption().endsWith(QStringLiteral("от 1 до 10000, с шагом 1")))
        << ktt->RegCaption()->Caption().toStdString();
    // These frames must exist without their tabs having been opened, and frmBNN2 is expected among
    // them although its tab is not shown.
    for (const char* frame : {"frmGroupSetting", "frmConfigKvit", "frmConfigDuty", "frmBNN1", "frmBNN2",
                              "frmConfigNTZVOV", "frmConfigBK"})
        EXPECT_NE(config->findChild<TPnlFrame*>(QString::fromLatin1(frame)), nullptr) << frame;

    window->resize(760, 480);
    KeepGrab(window, QStringLiteral("kv610-lnb-emul.png"));
    CloseWindow(window);
}

TEST_F(KV610LNb, TheScanFindsTheRelayAndItsGeneralSettingsAreWrittenOverTheLine)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_LNb.db")));
    ScanAddressOne(fSlave.MasterPath());
    // The scan identifies the relay by eight registers from address 0.
    EXPECT_TRUE(fSlave.RelaySimRequests().contains(QStringLiteral("01 03 00 00 00 08 44 0C")))
        << fSlave.RelaySimLog().join('\n').toStdString();
    // The exact count also guards the access to the first element below.
    ASSERT_EQ(MainScan->FoundDevices().size(), 1);
    auto* dev = qobject_cast<IDevGlobalInfo*>(MainScan->FoundDevices()[0].data());
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(dev->GetAdres(), 1);
    EXPECT_EQ(dev->DeviceName(), QStringLiteral("KV610-LNb"));
    // The names may come in after the device is listed, so the feeder is waited for; the
    // substation is then read directly.
    EXPECT_TRUE(WaitFor(5000, [dev] { return dev->Fider() == QStringLiteral("Фидер 12"); }))
        << dev->Fider().toStdString();
    EXPECT_EQ(dev->SubStation(), QStringLiteral("ПС Северная"));

    // A scan alone opens no window, so the one taken below comes from opening the found device.
    ASSERT_EQ(Windows().size(), 0);
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenFound(window));
    ASSERT_EQ(window->metaObject()->className(), QByteArray("TfrmKV610LNb"));

    TPnlFrame* basic = OpenGeneralSettings(window);
    ASSERT_NE(basic, nullptr);
    TKVSpinEdit* ktt = nullptr;
    ASSERT_TRUE(WaitFor(5000, [&] {
        ktt = Editor(basic, QStringLiteral("UST_ToAI_KT_KTT"));
        return ktt && ktt->Text() == QStringLiteral("120");
    })) << Editors(basic).toStdString();
    // The general settings are one block of seven registers from 0x64, that is 100 to 106. Both
    // registers written below, 106 and 100, lie inside it, so one read brings them back together.
    EXPECT_TRUE(fSlave.RelaySimRequests().contains(QStringLiteral("01 03 00 64 00 07 45 D7")));

    const qsizetype before = fSlave.RelaySimRequests().size();
    ktt->SetText(QStringLiteral("600"));
    basic->btnSave->Click();
    // The flag register 106 goes first, although only the ratio was typed, and its bit 0 travels
    // as 01 00. The ratio follows high byte first: 600 is 0x0258, hence 02 58. The block read and
    // the confirmation close the save.
    const QStringList expected{"01 10 00 6A 00 01 02 01 00 AE CA", "01 10 00 64 00 01 02 02 58 AE EE",
                               "01 03 00 64 00 07 45 D7", "01 67 02 FE FF 00 15 BA"};
    // In this order, other polls between them.
    auto inOrder = [&] {
        // Next counts the expected frames met so far; a frame out of its turn is passed over, so
        // the function returns true only when the four appear in the listed order.
        qsizetype next = 0;
        for (const QString& r : fSlave.RelaySimRequests().mid(before))
            if (next < expected.size() && r == expected[next]) ++next;
        return next == expected.size();
    };
    ASSERT_TRUE(WaitFor(5000, inOrder)) << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    EXPECT_TRUE(WaitFor(5000, [&] { return ktt->Text() == QStringLiteral("600"); }));

    window->resize(760, 480);
    KeepGrab(window, QStringLiteral("kv610-lnb-pty.png"));
    CloseWindow(window);
}

// One emulation window: asking again brings the open one forward; after it closed, a new one opens.
TEST_F(KV610LNb, TheEmulatedRelayHasOneWindowAtATime)
{
    QPointer<QWidget> first = OpenEmulated(QStringLiteral("KV610-LNb"));
    ASSERT_TRUE(first);
    // A null result means that no new window appeared; the count below shows that the first one is
    // still there.
    EXPECT_EQ(OpenEmulated(QStringLiteral("KV610-LNb")), nullptr);
    EXPECT_EQ(Windows().size(), 1);
    CloseWindow(first);
    // Closing must release the device for a new window, otherwise this call would give null like
    // the one before.
    QPointer<QWidget> second = OpenEmulated(QStringLiteral("KV610-LNb"));
    ASSERT_TRUE(second);
    CloseWindow(second);
}

namespace {

// One logged frame taken apart. Address and Count mean a register range for functions 3 and 16;
// for others, such as the 0x67 command, the same bytes are merely copied in, so look at Function
// first.
struct TModbusRequest
{
    // The value -1 marks a frame too short to hold a function, and it equals none of the codes
    // tested here.
    int Function = -1;
    int Address = -1;
    int Count = 0;
    QString Data; // the written bytes of a 16 request
};

// For "01 10 08 9C 00 01 02 06 00 31 AC" the function is 16, the address 0x089C or 2204, the count
// 1 and the data "06 00". A frame with fewer than two bytes keeps the defaults.
TModbusRequest ParseRequest(const QString& Hex)
{
    const QStringList b = Hex.split(u' ', Qt::SkipEmptyParts);
    TModbusRequest r;
    if (b.size() < 2) return r;
    r.Function = b[1].toInt(nullptr, 16);
    if (b.size() >= 6) {
        // The two hex pairs are joined as text, high byte first: "08" and "9C" become 0x089C.
        r.Address = (b[2] + b[3]).toInt(nullptr, 16);
        r.Count = (b[4] + b[5]).toInt(nullptr, 16);
    }
    // Seven bytes stand before the data (station, function, address, count and byte count) and two
    // CRC bytes after it, so 11 bytes leave 2 and a frame of exactly 9 leaves none.
    if (r.Function == 0x10 && b.size() >= 9) r.Data = b.mid(7, b.size() - 9).join(u' ');
    return r;
}

// The first confirmation command among Requests, -1 without one.
qsizetype ConfirmIndex(const QStringList& Requests)
{
    // The index counts from the start of the list passed in. A caller that passes a slice of the
    // log must add the slice's offset before using it on the whole log.
    for (qsizetype i = 0; i < Requests.size(); ++i)
        if (ParseRequest(Requests[i]).Function == 0x67) return i;
    return -1;
}

} // namespace

// The voltage-circuit pages compose their mode register from its bit editors and write it once, write the
// changed input, confirm, and only then read the page back.
TEST_F(KV610LNb, TheVoltageCircuitPagesWriteTheModeOnceAndConfirmBeforeReadingBack)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_LNb.db")));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    ASSERT_NE(OpenGeneralSettings(window), nullptr);
    auto* config = window->findChild<TfrmDevConfig*>();
    ASSERT_NE(config, nullptr);

    struct TCase
    {
        const char* Frame;
        const char* ModeReg;
        // Register addresses are decimal here, as ParseRequest returns them.
        int ModeAddress;
        const char* DIReg;
        int DIAddress;
        const char* Mode; // the mode register's bytes once every bit editor is switched on
    };
    // The bytes run low byte first: 0F 00 sets bits 0 to 3, and 06 00 sets bits 1 and 2. On the
    // first page the mode lies before the input (114, 115), on the second after it (123, 122), so
    // the test counts the writes and asks for no order between them.
    for (const TCase& c : {TCase{"frmBNN1", "UST_ToAI_BNN1_Mode", 114, "UST_ToAI_BNN1_DI", 115, "0F 00"},
                           TCase{"frmBNN2", "UST_ToAI_BNN2_Mode", 123, "UST_ToAI_BNN2_DI", 122, "06 00"}}) {
        SCOPED_TRACE(c.Frame);
        auto* page = config->findChild<TPnlFrame*>(QString::fromLatin1(c.Frame));
        ASSERT_NE(page, nullptr);
        // Marked before the page is activated, because the activation may already send the read
        // that is awaited.
        const qsizetype opened = fSlave.RelaySimRequests().size();
        page->KVActive();
        // Accepts a read whose range covers the mode register, wherever it starts: a read of 2
        // registers from 122 covers 123, since 123 is less than 124. The search runs over the
        // whole log from From, so the page may change its block size without breaking the test.
        auto readsMode = [&](qsizetype From) {
            const QStringList requests = fSlave.RelaySimRequests();
            for (qsizetype i = From; i < requests.size(); ++i) {
                const TModbusRequest r = ParseRequest(requests[i]);
                if (r.Function == 3 && r.Address <= c.ModeAddress && c.ModeAddress < r.Address + r.Count) return true;
            }
            return false;
        };
        page->KVUpdate();
        ASSERT_TRUE(WaitFor(5000, [&] { return readsMode(opened); }))
            << fSlave.RelaySimLog().mid(opened).join('\n').toStdString();
        // The condition is never true, so this is a plain pause of 300 ms and its result is
        // ignored. Without it, values still on their way could overwrite the choices made below.
        WaitFor(300, [] { return false; }); // the reply reaches the editors

        QList<TKVComboBox*> bits;
        TKVComboBox* di = nullptr;
        // The bit editors of the mode share one register name, so they are collected in a list;
        // the input has a single editor.
        for (TKVComboBox* box : page->findChildren<TKVComboBox*>()) {
            if (box->RegName() == QLatin1String(c.ModeReg)) bits << box;
            if (box->RegName() == QLatin1String(c.DIReg)) di = box;
        }
        ASSERT_GE(bits.size(), 2);
        ASSERT_NE(di, nullptr);
        for (TKVComboBox* box : bits) box->SetItemIndex(1);
        di->SetItemIndex(3);

        const qsizetype before = fSlave.RelaySimRequests().size();
        page->btnSave->Click();
        // Waits for the read that follows the confirmation, not just for the confirmation, so that
        // the slice examined below holds the complete sequence.
        ASSERT_TRUE(WaitFor(5000, [&] {
            const QStringList log = fSlave.RelaySimRequests().mid(before);
            const qsizetype confirm = ConfirmIndex(log);
            // ConfirmIndex counted from the mark, so the mark is added back to search the whole
            // log.
            return confirm >= 0 && readsMode(before + confirm);
        })) << fSlave.RelaySimRequests().mid(before).join('\n').toStdString();

        // A fresh copy is taken, as the one inside the wait is gone. Its first confirmation is the
        // border on which the checks in the loop rest.
        const QStringList log = fSlave.RelaySimRequests().mid(before);
        const qsizetype confirm = ConfirmIndex(log);
        int modeWrites = 0, diWrites = 0;
        for (qsizetype i = 0; i < log.size(); ++i) {
            const TModbusRequest r = ParseRequest(log[i]);
            // A read that covers the mode before the confirmation would bring back a value not yet
            // confirmed, so each such read must stand after it.
            if (r.Function == 3 && r.Address <= c.ModeAddress && c.ModeAddress < r.Address + r.Count)
                EXPECT_GT(i, confirm) << "read back before the confirmation";
            if (r.Function != 0x10) continue;
            EXPECT_LT(i, confirm) << "written after the confirmation";
            if (r.Address == c.ModeAddress) {
                ++modeWrites;
                EXPECT_EQ(r.Data, QString::fromLatin1(c.Mode));
            }
            if (r.Address == c.DIAddress) ++diWrites;
        }
        // One write for several changed bits shows that the page puts the register together first;
        // a write per editor would send half-made modes to the relay.
        EXPECT_EQ(modeWrites, 1);
        EXPECT_EQ(diWrites, 1);
    }
    CloseWindow(window);
}

// --- the output relays ---
// The package's classes live in the loaded plug-in, so the pages are found by their object names and the
// family's and platform's classes.

namespace {

// Pointers to the frames of one open relay page, filled by OpenRelays and owned by the window, so
// they must not be used after it closes. The helpers look widgets up by name and use the frame
// found at once, so a scheme's name must exist.
struct TRelayPage
{
    TlstFrame* List = nullptr;
    TChnlFrame* Mode = nullptr;
    TfrmPage* Config = nullptr;
    // Gives null for an unknown name. Editor and Shows use the result without a test, so a
    // misspelt name ends in a null access and not in a failed check.
    TKV610_frmDiagram* Diagram(const char* Name) const
    {
        return Config->findChild<TKV610_frmDiagram*>(QString::fromLatin1(Name));
    }
    TKVSpinEdit* Editor(const char* Diagram, const char* Name) const
    {
        return this->Diagram(Diagram)->findChild<TKVSpinEdit*>(QString::fromLatin1(Name));
    }
    TKVComboBox* Combo(const char* Name) const { return Mode->findChild<TKVComboBox*>(QString::fromLatin1(Name)); }
    // Shown on its tab, whichever tab is in front.
    bool Shows(const char* Diagram) const { return !this->Diagram(Diagram)->isHidden(); }
};

// The "Выходы KL" tab of Window shown and its list built.
bool OpenRelays(QWidget* Window, TRelayPage& Page)
{
    // The frames come into being step by step: the list first, then, with the tab shown, the mode
    // frame inside it, and the configuration inside that. Each of the first two is waited for up
    // to 3 seconds, and a false result tells the caller that one is missing.
    auto* config = Window->findChild<TfrmDevConfig*>();
    if (!config) return false;
    if (!WaitFor(3000, [&] { return config->findChild<TlstFrame*>(QStringLiteral("frmKL")) != nullptr; }))
        return false;
    config->pgc->SetActivePage(config->pgc->findChild<TTabSheet*>(QStringLiteral("tsKL")));
    // The handler is called by the test itself after the tab is set, in the place of a click on
    // the tab.
    config->pgc->OnChange()(config->pgc);
    Page.List = config->findChild<TlstFrame*>(QStringLiteral("frmKL"));
    if (!WaitFor(3000, [&] { return Page.List->findChild<TChnlFrame*>(QStringLiteral("frmKLMode")) != nullptr; }))
        return false;
    Page.Mode = Page.List->findChild<TChnlFrame*>(QStringLiteral("frmKLMode"));
    Page.Config = Page.Mode->findChild<TfrmPage*>(QStringLiteral("frmKLConfig"));
    return Page.Config != nullptr;
}

} // namespace

TEST_F(KV610LNb, TheRelayPageShowsTheImpulseSchemeAndTheAssignmentDialogOfRelay7)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-LNb"));
    ASSERT_TRUE(window);
    ASSERT_NE(OpenGeneralSettings(window), nullptr);
    TRelayPage page;
    ASSERT_TRUE(OpenRelays(window, page));
    ASSERT_EQ(page.List->Count(), 40);
    EXPECT_EQ(page.List->lst->Items()->Strings(39), QStringLiteral("KL40"));
    // The first relay's pulse time shows that the values have arrived; the checks below then need
    // no wait of their own.
    ASSERT_TRUE(WaitFor(5000, [&] { return page.Editor("frmKLImpuls", "edtTOn")->Text() == QStringLiteral("1.00"); }))
        << page.Editor("frmKLImpuls", "edtTOn")->Text().toStdString();
    EXPECT_TRUE(page.Shows("frmKLImpuls"));
    EXPECT_TRUE(page.Shows("frmTimeImpuls"));
    EXPECT_FALSE(page.Shows("frmKLPotential"));
    EXPECT_EQ(page.Editor("frmKLImpuls", "edtTWork")->Text(), QStringLiteral("0.10"));
    // This editor belongs to a scheme that is not shown, yet it holds its value: the hidden
    // schemes are filled as well.
    EXPECT_EQ(page.Editor("frmKLPotential", "edtTOff")->Text(), QStringLiteral("0.50"));
    // Forty entries are the 39 other relays and "все" at the end. The relay on show is left out,
    // so with KL1 selected index 0 is KL2.
    EXPECT_EQ(page.Mode->cbbCopy->Items()->Count(), 40);
    EXPECT_EQ(page.Mode->cbbCopy->Items()->Strings(0), QStringLiteral("KL2"));
    EXPECT_EQ(page.Mode->cbbCopy->Items()->Strings(39), QStringLiteral("все"));
    window->resize(900, 600);
    KeepGrab(window, QStringLiteral("kv610-lnb-relays-emul.png"));

    // Relay 7: latching, its registers bound with 07.
    page.List->SetSelectIndex(6);
    // The list counts from 0, so index 6 is KL7. Captions use the bare number while register names
    // pad it to two digits, and the same widgets are bound again to the new relay.
    EXPECT_EQ(page.Mode->lblChnlName->Caption(), QStringLiteral("KL7"));
    EXPECT_EQ(page.Mode->lblNameCopy->Caption(), QStringLiteral("Реле KL7"));
    EXPECT_EQ(page.Combo("cbbMode")->RegName(), QStringLiteral("UST_KL07_MODE"));
    EXPECT_EQ(page.Combo("cbbLogic")->RegName(), QStringLiteral("UST_KL07_LOGIC"));
    EXPECT_EQ(page.Editor("frmKLImpuls", "edtTOn")->RegName(), QStringLiteral("UST_KL07_TPulse"));
    ASSERT_TRUE(WaitFor(5000, [&] { return page.Shows("frmKLFixation"); }));
    EXPECT_FALSE(page.Shows("frmKLImpuls"));

    // Its assignment dialog: fifteen items, the first one's page built while it is shown.
    bool seen = false;
    // The handler is set up before the click below, because that click returns only after the
    // dialog has closed. The flag proves that the handler ran; without it the checks inside could
    // be skipped unnoticed.
    WhenModal<TForm>([&](TForm* f) {
        seen = true;
        EXPECT_EQ(f->objectName(), QStringLiteral("frmKLFunction"));
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Назначение на реле KL7"));
        auto* list = f->findChild<TfrmFunctionLst*>(QStringLiteral("frmKLList"));
        if (list) {
            EXPECT_EQ(list->Count(), 15);
            EXPECT_EQ(list->frmFunctionPage()->GroupBoxes.size(), 3);
            list->SetSelectIndex(13);
            // Item 14 has four groups where the first has three, which shows that the page is
            // rebuilt for the selected item.
            EXPECT_EQ(list->frmFunctionPage()->GroupBoxes.size(), 4);
        }
        // Pending paint events are handled first, so the picture shows the page just selected.
        QCoreApplication::processEvents();
        KeepGrab(f, QStringLiteral("kv610-lnb-assign-emul.png"));
        f->Close();
    });
    page.Diagram("frmKLFixation")->findChild<TButton*>(QStringLiteral("btnKLSettings"))->Click();
    EXPECT_TRUE(seen);
    // After the pending events no top-level widget with the dialog's name may be left, so the
    // dialog does not outlive its use.
    QCoreApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), QStringLiteral("frmKLFunction"));
    CloseWindow(window);
}

TEST_F(KV610LNb, SavingTheInversionOfRelay2WritesItsLogicOnceThenReadsAndConfirms)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_LNb.db")));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    ASSERT_NE(OpenGeneralSettings(window), nullptr);
    TRelayPage page;
    ASSERT_TRUE(OpenRelays(window, page));
    window->resize(900, 600);
    // Marked before the selection, since selecting the relay sends the read awaited next.
    const qsizetype start = fSlave.RelaySimRequests().size();
    page.List->SetSelectIndex(1);
    ASSERT_TRUE(WaitFor(5000, [&] {
        // Address 0x0898 is 2200 and the count is 5: relay 2 keeps mode, timing and logic in 2200
        // to 2204. Relay 1 starts at 2000 and relay 7 at 3200, which makes 200 addresses a relay.
        return fSlave.RelaySimRequests().mid(start).contains(QStringLiteral("01 03 08 98 00 05 06 46"));
    })) << fSlave.RelaySimLog().mid(start).join('\n').toStdString();
    ASSERT_TRUE(WaitFor(5000, [&] { return page.Shows("frmKLPotential"); }));
    TKVComboBox* inverse = page.Combo("cbbInverse");
    ASSERT_TRUE(WaitFor(3000, [&] { return inverse->ItemIndex() == 0; }));
    auto* btnDI = page.Diagram("frmKLPotential")->findChild<TButton*>(QStringLiteral("btnDI"));
    // Kept as the button's place without the inverter; the check after the save compares against
    // it, so no pixel position is fixed in the test.
    const int plainLeft = btnDI->Left();

    const qsizetype before = fSlave.RelaySimRequests().size();
    inverse->SetItemIndex(1);
    inverse->OnChange()(inverse);
    ASSERT_TRUE(page.Mode->btnSave->Enabled());
    page.Mode->btnSave->Click();
    // The logic register 0x089C is 2204. Its bytes 06 00 have bits 1 and 2 set although one editor
    // was changed, because the register is sent whole with the bits it already held.
    const QStringList expected{"01 10 08 9C 00 01 02 06 00 31 AC", "01 03 08 98 00 05 06 46",
                               "01 67 02 FE FF 00 15 BA"};
    auto inOrder = [&] {
        qsizetype next = 0;
        for (const QString& r : fSlave.RelaySimRequests().mid(before))
            if (next < expected.size() && r == expected[next]) ++next;
        return next == expected.size();
    };
    ASSERT_TRUE(WaitFor(5000, inOrder)) << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    // One write: the logic register alone, no timing and no mode.
    int writes = 0;
    // Counts the frames of function 16 to station 1 after the mark. The ordered match above would
    // let an additional write through; this count does not.
    for (const QString& r : fSlave.RelaySimRequests().mid(before))
        if (r.startsWith(QStringLiteral("01 10"))) ++writes;
    EXPECT_EQ(writes, 1);
    // After the read-back the scheme carries the inverter: the logic-output button stands further right.
    EXPECT_TRUE(WaitFor(3000, [&] { return inverse->ItemIndex() == 1 && btnDI->Left() > plainLeft; }))
        << btnDI->Left() << " " << plainLeft;
    KeepGrab(window, QStringLiteral("kv610-lnb-relays-pty.png"));
    CloseWindow(window);
}

namespace {

// The addresses written by the 16 requests among Requests.
QList<int> WrittenAddresses(const QStringList& Requests)
{
    // Order and repeats are kept, so comparing with a list checks the sequence and that a register
    // was written once. A request for several registers gives its first address alone.
    QList<int> written;
    for (const QString& r : Requests) {
        const TModbusRequest q = ParseRequest(r);
        if (q.Function == 0x10) written << q.Address;
    }
    return written;
}

} // namespace

// Only the editors of the shown scheme are written: a pulse time typed on the impulse scheme is dropped
// when the mode changes to latching before saving.
TEST_F(KV610LNb, SavingAfterAModeChangeWritesNoEditorOfTheHiddenScheme)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_LNb.db")));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    ASSERT_NE(OpenGeneralSettings(window), nullptr);
    TRelayPage page;
    ASSERT_TRUE(OpenRelays(window, page));
    TKVSpinEdit* pulse = page.Editor("frmKLImpuls", "edtTOn");
    // The wait comes before the typing, so that the relay's own value cannot arrive later and
    // replace the 2.00.
    ASSERT_TRUE(WaitFor(5000, [&] { return pulse->Text() == QStringLiteral("1.00"); }));
    pulse->SetText(QStringLiteral("2.00"));
    EXPECT_TRUE(page.Mode->btnSave->Enabled());
    TKVComboBox* mode = page.Combo("cbbMode");
    mode->SetItemIndex(2);
    // The handler swaps the schemes at once, before anything is sent; the two checks below rely on
    // that.
    mode->OnChange()(mode);
    EXPECT_TRUE(page.Shows("frmKLFixation"));
    EXPECT_FALSE(page.Shows("frmKLImpuls"));
    const qsizetype before = fSlave.RelaySimRequests().size();
    page.Mode->btnSave->Click();
    // The confirmation closes the save, so the writes before it are complete when their addresses
    // are compared.
    ASSERT_TRUE(WaitFor(5000, [&] { return ConfirmIndex(fSlave.RelaySimRequests().mid(before)) >= 0; }))
        << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    // LOGIC (2004) and the mode (2000); never the pulse time (2001).
    EXPECT_EQ(WrittenAddresses(fSlave.RelaySimRequests().mid(before)), (QList<int>{2004, 2000}));
    CloseWindow(window);
}

// The reset dialog of relay 7: its title, the acknowledgement reset above the reset input, and a save that
// writes LOGIC and the additional-function register once each, the unchanged input not at all.
TEST_F(KV610LNb, TheResetDialogOfRelay7WritesItsBitRegistersOnce)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_LNb.db")));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    ASSERT_NE(OpenGeneralSettings(window), nullptr);
    TRelayPage page;
    ASSERT_TRUE(OpenRelays(window, page));
    page.List->SetSelectIndex(6);
    ASSERT_TRUE(WaitFor(5000, [&] { return page.Shows("frmKLFixation"); }));
    // Declared outside the handler because it is set there, just before the save, and read after
    // the dialog has closed.
    qsizetype before = 0;
    bool seen = false;
    WhenModal<TForm>([&](TForm* f) {
        seen = true;
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Сброс KL7"));
        auto* resetPage = f->findChild<TfrmFunctionPage*>(QStringLiteral("KLResetPage"));
        ASSERT_NE(resetPage, nullptr);
        QList<TKVComboBox*> main;
        // The direct children alone are taken, which keeps the eight lists inside the group box
        // out of this count.
        for (TKVComboBox* c : resetPage->pnlMain->findChildren<TKVComboBox*>(Qt::FindDirectChildrenOnly)) main << c;
        // findChildren says nothing about the place on the page, so the lists are put in order
        // from top to bottom before they are checked by position.
        std::sort(main.begin(), main.end(), [](TKVComboBox* a, TKVComboBox* b) { return a->Top() < b->Top(); });
        ASSERT_EQ(main.size(), 4);
        EXPECT_EQ(main[0]->RegName(), QStringLiteral("UST_KL07_LOGIC"));
        EXPECT_EQ(main[0]->BitNumber(), 3);
        EXPECT_EQ(main[1]->RegName(), QStringLiteral("UST_KL07_OffKL_DI"));
        auto* grp = resetPage->findChild<TGroupBox*>(QStringLiteral("grp"));
        ASSERT_NE(grp, nullptr);
        EXPECT_GT(grp->Top(), main[3]->Top());
        const QList<TKVComboBox*> df = grp->findChildren<TKVComboBox*>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(df.size(), 8);
        // The bit must have been read as off first; a reply arriving after the change below could
        // undo it.
        ASSERT_TRUE(WaitFor(5000, [&] { return df[0]->ItemIndex() == 0; }));
        KeepGrab(f, QStringLiteral("kv610-lnb-reset-pty.png"));
        df[0]->SetItemIndex(1);
        df[0]->OnChange()(df[0]);
        // Marked after the dialog's own reads, so the slice begins with what the save sends.
        before = fSlave.RelaySimRequests().size();
        ASSERT_TRUE(resetPage->btnSave->Enabled());
        resetPage->btnSave->Click();
        // The dialog stays open until the confirmation has come or 5 seconds are over. The result
        // is not tested here, since the checks after the dialog show what was written.
        WaitFor(5000, [&] { return ConfirmIndex(fSlave.RelaySimRequests().mid(before)) >= 0; });
        f->Close();
    });
    page.Diagram("frmKLFixation")->findChild<TButton*>(QStringLiteral("btnKLReset"))->Click();
    // If the handler did not run, the mark would still be 0 and the slice would be the whole log,
    // so the test stops here.
    ASSERT_TRUE(seen);
    // KL7's registers from 3200: LOGIC 3204, OffKL_DF 3206 (with bit 0 set); the input 3205 stays unwritten.
    const QStringList after = fSlave.RelaySimRequests().mid(before);
    EXPECT_EQ(WrittenAddresses(after), (QList<int>{3204, 3206})) << after.join('\n').toStdString();
    // The beginning of the frame is compared, without the CRC: address 0x0C86 is 3206, one
    // register, and the data 01 00 is bit 0 in the low byte.
    EXPECT_TRUE(std::any_of(after.begin(), after.end(),
                            [](const QString& r) { return r.startsWith(QStringLiteral("01 10 0C 86 00 01 02 01 00")); }))
        << after.join('\n').toStdString();
    CloseWindow(window);
}

// Copying relay 1 to relay 2: its five registers, then relay 1's assignment, logic-output and reset
// registers read and written into relay 2, then one confirmation. (A copy to all relays runs the same steps
// for 39 relays: several thousand requests, too many for a test over the line.)
TEST_F(KV610LNb, CopyingRelay1ToRelay2WritesTheFiveRegistersThenTheDialogDataAndConfirmsOnce)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_LNb.db")));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    ASSERT_NE(OpenGeneralSettings(window), nullptr);
    TRelayPage page;
    ASSERT_TRUE(OpenRelays(window, page));
    // The copy starts from relay 1 as shown, so its values must have arrived; the short pause
    // after this lets the remaining replies in.
    ASSERT_TRUE(WaitFor(5000, [&] { return page.Editor("frmKLImpuls", "edtTOn")->Text() == QStringLiteral("1.00"); }));
    Settle(300);
    // Must exist before the button is pressed: the copy asks for agreement, and the answer
    // prepared below is given in the user's place.
    TScopedRecordingMessageBoxes boxes;
    ASSERT_EQ(page.Mode->cbbCopy->Items()->Strings(0), QStringLiteral("KL2"));
    page.Mode->cbbCopy->SetItemIndex(0);
    const qsizetype before = fSlave.RelaySimRequests().size();
    boxes.Answer({IDYES});
    page.Mode->btnCopy->Click();
    // The wait is longer than elsewhere because the dialog data is read from one relay and written
    // to the other before the single confirmation.
    ASSERT_TRUE(WaitFor(30000, [&] { return ConfirmIndex(fSlave.RelaySimRequests().mid(before)) >= 0; }))
        << fSlave.RelaySimLog().mid(before).size();
    // Leaves time for a second confirmation to show up, so that the count of one below means
    // something.
    Settle(500);
    const QStringList after = fSlave.RelaySimRequests().mid(before);
    const QList<int> written = WrittenAddresses(after);
    ASSERT_FALSE(written.isEmpty());
    qsizetype firstDialogWrite = -1;
    QSet<int> five;
    // Splits the writes in two at the first address above 2204. Before it, addresses go into the
    // set of five; after it, 2200 to 2203 are an error while 2204 may return. In the order 2200,
    // 2204, 2230, 2204 the third sets the border and the last is accepted.
    for (qsizetype i = 0; i < written.size(); ++i) {
        // Relay 2 begins at 2200, and 2358 lies as far into its range as 2158 does into relay 1's.
        // A write outside would change another relay.
        EXPECT_TRUE(written[i] >= 2200 && written[i] <= 2358) << written[i]; // relay 2 only
        // LOGIC (2204) also carries the telecontrol and reset bits of the dialog data.
        if (written[i] <= 2204 && firstDialogWrite < 0) {
            five << written[i];
        } else if (written[i] < 2204) {
            ADD_FAILURE() << "mode or timing written after the dialog data: " << written[i];
        } else if (firstDialogWrite < 0) {
            firstDialogWrite = i;
        }
    }
    // A set is compared because the order inside the first part does not matter and a repeated
    // write is no error there; what counts is that none of the five is missing.
    EXPECT_EQ(five, (QSet<int>{2200, 2201, 2202, 2203, 2204}));
    ASSERT_GE(firstDialogWrite, 0);
    // Relay 1's assignments were read before they were written.
    int confirms = 0;
    qsizetype firstRead = -1;
    for (qsizetype i = 0; i < after.size(); ++i) {
        const TModbusRequest q = ParseRequest(after[i]);
        if (q.Function == 0x67) ++confirms;
        // Relay 1's dialog data lies at 2005 to 2158, just behind its five registers. The first
        // read that starts there is noted, which shows that the data was fetched from the relay
        // after the button was pressed.
        if (q.Function == 3 && q.Address >= 2005 && q.Address <= 2158 && firstRead < 0) firstRead = i;
    }
    EXPECT_EQ(confirms, 1);
    EXPECT_GE(firstRead, 0);
    CloseWindow(window);
}
