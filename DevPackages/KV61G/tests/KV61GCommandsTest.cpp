// The KV61G window's device commands (log erase, clock, firmware date, spread, defaults) in emulation and
// over the relay simulator, their operation gate, and the diagnostic views behind Ctrl+Shift+F10.

#include "KV61GRelayWindowFixture.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "FileDialogs.h"
#include "KV61G/Forms/CopyColumn.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Forms/TextViewer.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/LogPageHooks.h"
#include "KV61RT/UserInfo.h"
#include "KV61RT/uKV61RT_Password.h"
#include "KeyState.h"
#include "Menus.h"
#include "ModalDriver.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TFDConnection.h"
#include "TStrings.h"
#include "TestWait.h"
#include "uBaseInputQuery.h"
#include "uBaseTextViewer.h"
#include "uLibTypes.h"

#include <QApplication>
#include <QRegularExpression>

namespace {

// A log page as far as the window's erase needs one: it counts how often its list was emptied.
class KV61GCountingLog : public QWidget, public ILogFrame, public KV61RT::IKV61RTLogExtraButtons
{
public:
    explicit KV61GCountingLog(QWidget* Parent) : QWidget(Parent) {}
    void ClearItems() override { ++Cleared; }
    void RefreshItems() override {}
    void ShowExtraButtons() override { ++ExtraButtons; }
    int Cleared = 0;
    int ExtraButtons = 0;
};

class KV61GCommands : public KV61GRelayWindowFixture
{
protected:
    void TearDown() override
    {
        KV61RT::TextViewer::FreeTextViewer();
        TFileDialog::SetRunner({});
        KeyState::SetModifierSource({});
        KV61GRelayWindowFixture::TearDown();
    }
    static void Grant(KV61GDemo::TKV61G_TestForm* W) { W->DevObj()->Info()->pswd()->SetAccess(true); }
    // Fake log pages on the three tabs an erase clears: failures, oscillograms, events.
    void AddLogs(KV61GDemo::TKV61G_TestForm* W)
    {
        Alarm = new KV61GCountingLog(W->pAlarmLog);
        Oscil = new KV61GCountingLog(W->pOscil);
        Events = new KV61GCountingLog(W->pEventLog);
    }
    QStringList Cleared() const
    {
        return {QString::number(Alarm->Cleared), QString::number(Oscil->Cleared), QString::number(Events->Cleared)};
    }
    static std::string Str(const QStringList& L) { return L.join(" | ").toStdString(); }
    static QStringList Lines(const QString& Text) { return Text.split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts); }
    // An emulated window once its start-up is complete, with the password granted and the settings shown.
    KV61GDemo::TKV61G_TestForm* OpenLoaded()
    {
        KV61GDemo::TKV61G_TestForm* w = OpenWindow();
        if (!w || !SpinUntil([w] { return w->Loaded(); }, 10000)) return nullptr;
        Grant(w);
        w->pgcMain->SetActivePage(w->pSettings);
        return w;
    }
    QStringList BoxTexts() const
    {
        QStringList out;
        for (const auto& r : Boxes->Requests())
            out << r.Text;
        return out;
    }
    static void HoldCtrl(bool Held)
    {
        KeyState::SetModifierSource([Held] { return Held ? Qt::ControlModifier : Qt::NoModifier; });
    }
    // The shown text viewer's caption and text.
    static std::pair<QString, QString> Viewer()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<KV61RT::TKV61RT_TextViewer*>(w); v && v->isVisible())
                return {v->Caption(), v->meTextViewer->Lines()->Text()};
        return {};
    }
    // The window's own refresh reads keep the gate shut while they run: a command waits for their end.
    static void WaitIdle() { ASSERT_TRUE(SpinUntil([] { return !KV61RT::RequestIsRunning(); }, 10000)); }
    // Idle, and the password granted again: the window takes access back after a failed line operation.
    static void Ready(KV61GDemo::TKV61G_TestForm* W)
    {
        WaitIdle();
        Grant(W);
    }
    QStringList FramesOf(const QString& Prefix, qsizetype From) const
    {
        QStringList out;
        for (const QString& f : TPtyModbusSlave::WithoutRetries(Frames().mid(From)))
            if (f.startsWith(Prefix)) out << f;
        return out;
    }
    KV61GDemo::TKV61G_TestForm* OpenLoadedRelayWindow(const QStringList& Faults = {})
    {
        if (!StartLine(Faults)) return nullptr;
        KV61GDemo::TKV61G_TestForm* w = OpenRelayWindow();
        if (!w || !SpinUntil([w] { return w->Loaded(); }, 15000)) return nullptr;
        Grant(w);
        return w;
    }

    QPointer<KV61GCountingLog> Alarm, Oscil, Events;
};

} // namespace

TEST_F(KV61GCommands, EraseInEmulationClearsThePagesAtOnce)
{
    KV61GDemo::TKV61G_TestForm* w = OpenLoaded();
    ASSERT_NE(w, nullptr);
    AddLogs(w);
    w->MenuItem("mnuClear_All_Logs")->Click();
    EXPECT_EQ(Str(Cleared()), "1 | 1 | 1");
    EXPECT_EQ(Str(BoxTexts()), "Все журналы очищены");
    EXPECT_EQ(w->PendingLogActions(), 0);

    const struct
    {
        const char* Item;
        const char* Message;
        QStringList Cleared;
    } single[] = {{"mnuClearFailsLogs", "Журнал аварий очищен", {"2", "1", "1"}},
                  {"mnuClearOscilLogs", "Осциллограммы очищены", {"2", "2", "1"}},
                  {"mnuClearEventLogs", "Журнал событий очищен", {"2", "2", "2"}}};
    for (const auto& s : single) {
        w->MenuItem(s.Item)->Click();
        EXPECT_EQ(Str(Cleared()), Str(s.Cleared)) << s.Item;
        EXPECT_EQ(BoxTexts().last().toStdString(), s.Message);
    }
    // Only the erase's own items may report.
    try {
        w->LogMessageEvent(nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Invalid Log Message Sender");
    }
    KV61RT::TUserInfoItem stranger(3, 0, w->pAlarmLog);
    EXPECT_THROW(w->LogMessageEvent(&stranger), Exception);
}

TEST_F(KV61GCommands, EraseOnTheRelayInOrderAndOnlyWhenAllowed)
{
    KV61GDemo::TKV61G_TestForm* w = OpenLoadedRelayWindow();
    ASSERT_NE(w, nullptr);
    AddLogs(w);
    Ready(w);
    qsizetype before = Frames().size();
    w->MenuItem("mnuClear_All_Logs")->Click();
    ASSERT_TRUE(SpinUntil([&] { return !Boxes->Requests().empty(); }, 20000))
        << Frames().mid(before).join('\n').toStdString();
    QStringList erases;
    for (const QString& f : FramesOf("01 67", before))
        erases << f.left(14);
    EXPECT_EQ(Str(erases), "01 67 03 FE FF | 01 67 01 FE FF | 01 67 04 FE FF");
    EXPECT_EQ(Str(BoxTexts()), "Все журналы очищены");
    EXPECT_EQ(Str(Cleared()), "1 | 1 | 1");

    Ready(w);
    w->MenuItem("mnuClearFailsLogs")->Click();
    // A loaded machine can slow the simulated relay's answer down well past a second.
    ASSERT_TRUE(SpinUntil([&] { return Boxes->Requests().size() == 2; }, 20000))
        << Frames().mid(before).join('\n').toStdString();
    EXPECT_EQ(BoxTexts().last().toStdString(), "Журнал аварий очищен") << Str(BoxTexts());
    EXPECT_EQ(Cleared(), QStringList({"2", "1", "1"}));

    // A closed line: nothing goes out, the reason is shown.
    Connection->Close();
    before = Frames().size();
    const size_t boxes = Boxes->Requests().size();
    HoldCtrl(true);
    for (const char* item : {"mnuClear_All_Logs", "mnuSetClockValues", "mnuComModuleSettings"})
        w->MenuItem(item)->Click();
    SpinUntil([] { return false; }, 300);
    EXPECT_EQ(Frames().size(), before);
    EXPECT_EQ(Boxes->Requests().size(), boxes + 3);
}

TEST_F(KV61GCommands, AnUnansweredEraseStaysPendingWithoutAMessage)
{
    KV61GDemo::TKV61G_TestForm* w = OpenLoadedRelayWindow({"--drop", "--fault-functions", "0x67"});
    ASSERT_NE(w, nullptr);
    AddLogs(w);
    WaitIdle();
    w->MenuItem("mnuClear_All_Logs")->Click();
    SpinUntil([&] { return !FramesOf("01 67", 0).isEmpty(); }, 5000);
    SpinUntil([] { return false; }, 3000);
    EXPECT_NE(w->PendingLogActions(), 0);
    EXPECT_FALSE(BoxTexts().contains("Все журналы очищены"));
    EXPECT_EQ(Cleared(), QStringList({"0", "0", "0"}));
    // Once the line has given up, the next command forgets the unanswered run.
    ASSERT_TRUE(SpinUntil([] { return !KV61RT::RequestIsRunning(); }, 20000));
    Ready(w);
    w->MenuItem("mnuClearEventLogs")->Click();
    EXPECT_EQ(w->PendingLogActions(), 16) << Str(BoxTexts());
    ASSERT_TRUE(SpinUntil([] { return !KV61RT::RequestIsRunning(); }, 20000));
}

TEST_F(KV61GCommands, ClockWithCtrlSendsTheComputersTime)
{
    KV61GDemo::TKV61G_TestForm* w = OpenLoadedRelayWindow();
    ASSERT_NE(w, nullptr);
    w->NowFunc = [] { return QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)); };
    HoldCtrl(true);
    Ready(w);
    const qsizetype before = Frames().size();
    w->MenuItem("mnuSetClockValues")->Click();
    ASSERT_TRUE(SpinUntil([&] { return !Boxes->Requests().empty(); }, 8000));
    EXPECT_EQ(FramesOf("01 69", before), QStringList{"01 69 F0 01 00 03 18 03 0F 0A 14 1E 99 C9"});
    EXPECT_EQ(BoxTexts(), QStringList{"Дата/время компьютера установлены на устройстве"});
}

TEST_F(KV61GCommands, FirmwareDateFromTheRelay)
{
    KV61GDemo::TKV61G_TestForm* w = OpenLoadedRelayWindow();
    ASSERT_NE(w, nullptr);
    const qsizetype before = Frames().size();
    w->MenuItem("mnuFirmwareDate")->Click();
    ASSERT_TRUE(SpinUntil([&] { return !Boxes->Requests().empty(); }, 8000));
    const QStringList reads = FramesOf("01 44", before);
    ASSERT_EQ(reads.size(), 1) << Str(reads);
    EXPECT_TRUE(reads[0].startsWith("01 44 05 F0 00 08")) << reads[0].toStdString();
    EXPECT_EQ(BoxTexts(), QStringList{"Firmware date: 15.03.2024 10:20:30"});
}

TEST_F(KV61GCommands, EmulationSendsNoClockAndReadsTheStoredDate)
{
    KV61GDemo::TKV61G_TestForm* w = OpenLoaded();
    ASSERT_NE(w, nullptr);
    HoldCtrl(true);
    w->MenuItem("mnuSetClockValues")->Click();
    EXPECT_EQ(Str(BoxTexts()), "");
    w->MenuItem("mnuFirmwareDate")->Click();
    EXPECT_EQ(BoxTexts(), QStringList{"Firmware date: 15.03.2024 10:20:30"});
}

// An area of another size is no firmware date: nothing is read, nothing shown.
TEST_F(KV61GCommands, FirmwareDateNeedsEightBytes)
{
    KV61GDemo::TKV61G_TestForm* w = OpenLoaded();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Map()->FindCluster("MapLogs_eDateTime1"), nullptr);
    w->Map()->DBDev()->Connection()->ExecSQL("UPDATE tblAdresMap SET Length = 6 WHERE Name = 'MapLogs_eDateTime1'", {});
    w->Map()->DBDev()->Connection()->ExecSQL("UPDATE tblStructure SET Count = 6 WHERE ParentType = 'tpFirmwareDate'", {});
    w->MenuItem("mnuFirmwareDate")->Click();
    EXPECT_EQ(Str(BoxTexts()), "");
}

TEST_F(KV61GCommands, SettingsCommandsAndDefaults)
{
    KV61GDemo::TKV61G_TestForm* w = OpenLoaded();
    ASSERT_NE(w, nullptr);
    w->MenuItem("mnuSaveDefaults")->Click();
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_EQ(Boxes->Requests()[0].Caption, "Save Defaults");
    EXPECT_EQ(Boxes->Requests()[0].Text, "Sorry, this function is not relized yet!");

    // The copy dialog only for the settings page.
    w->pgcMain->SetActivePage(w->pConfig);
    w->MenuItem("mnuShowCopyColumnDlg")->Click();
    EXPECT_EQ(KV61G::CopyColumnDlg(), nullptr);
    w->pgcMain->SetActivePage(w->pSettings);
    w->MenuItem("mnuShowCopyColumnDlg")->Click();
    ASSERT_NE(KV61G::CopyColumnDlg(), nullptr);
    EXPECT_TRUE(KV61G::CopyColumnDlg()->isVisible());

    // The spread gives the current value to every stage of the row.
    auto* grid = w->findChild<KV61G::TfrmPage_Grid*>("pSettings_grd_MTZ1");
    ASSERT_NE(grid, nullptr);
    grid->grd()->SetCol(1);
    grid->grd()->SetRow(1);
    // Ctrl+Right is the same command behind the same gate: without the password it asks for the relay's
    // one (also before the window's first activation), and the password refused, nothing is spread.
    const QString own = grid->grd()->DisplayText(2, 1);
    ASSERT_NE(own, grid->grd()->DisplayText(1, 1));
    w->DevObj()->Info()->pswd()->SetAccess(false);
    const size_t boxes = Boxes->Requests().size();
    AnswerPassword(false);
    EXPECT_TRUE(w->FormKeyUp(Qt::Key_Right, Qt::ControlModifier));
    EXPECT_EQ(grid->grd()->DisplayText(2, 1), own);
    EXPECT_EQ(AskedPasswords, QStringList({RelayPassword(w)}));
    EXPECT_EQ(Boxes->Requests().size(), boxes);
    EXPECT_FALSE(w->DevObj()->Info()->pswd()->GetAccess());
    // The password given, the same key spreads.
    AnswerPassword(true);
    EXPECT_TRUE(w->FormKeyUp(Qt::Key_Right, Qt::ControlModifier));
    EXPECT_EQ(AskedPasswords.size(), 2);
    EXPECT_TRUE(w->DevObj()->Info()->pswd()->GetAccess());
    EXPECT_EQ(grid->grd()->DisplayText(2, 1), grid->grd()->DisplayText(1, 1));
    EXPECT_EQ(Boxes->Requests().size(), boxes);
    // The menu item does the same.
    grid->grd()->SetCol(2);
    grid->grd()->SetRow(2);
    w->MenuItem("mnuSpreadCurrentValue")->Click();
    EXPECT_EQ(grid->grd()->DisplayText(1, 2), grid->grd()->DisplayText(2, 2));
}

TEST_F(KV61GCommands, DiagnosticViews)
{
    KV61GDemo::TKV61G_TestForm* w = OpenLoaded();
    ASSERT_NE(w, nullptr);
    const auto item = [w](const QString& Caption) -> TMenuItem* {
        TMenuItem* actions = w->MenuItem("mnuActions");
        for (int i = 0; i < actions->Count(); ++i)
            if (actions->Items(i)->Caption() == Caption) return actions->Items(i);
        return nullptr;
    };
    ASSERT_NE(item("Get Raw Data..."), nullptr);
    EXPECT_FALSE(item("Get Raw Data...")->Visible());
    EXPECT_TRUE(w->FormKeyUp(Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_TRUE(item("Get Raw Data...")->Visible());
    EXPECT_TRUE(item("Use Bit Func")->Checked());

    auto* grid = w->findChild<KV61G::TfrmPage_Grid*>("pSettings_grd_MTZ1");
    ASSERT_NE(grid, nullptr);
    grid->grd()->SetCol(1);
    grid->grd()->SetRow(1);
    item("Get Raw Data...")->Click();
    auto [caption, text] = Viewer();
    EXPECT_EQ(caption, "Get Raw Data");
    EXPECT_TRUE(text.startsWith("RegName = MapSetingsB_UST\\ToAI_Ix_GRP1_MTZ1_Ust")) << text.toStdString();
    EXPECT_TRUE(text.contains("CaptionName = ")) << text.toStdString();
    EXPECT_TRUE(text.contains("Value = ")) << text.toStdString();

    item("Get Raw Data List...")->Click();
    std::tie(caption, text) = Viewer();
    EXPECT_EQ(caption, "Get Raw Data List");
    QStringList lines = Lines(text);
    ASSERT_GE(lines.size(), 4) << text.toStdString();
    // The group's own node is selected at start; its page shows its first grid.
    EXPECT_EQ(lines[1].toStdString(), "Step down string: Группа 1");
    EXPECT_EQ(lines[2], "Transposed: False");

    // Every grid of the first group, none of the second: the node path as branches, the common part
    // below and the registers below that; with Ctrl each step carries its node's index. The progress
    // runs over every leaf of the tree.
    QList<int> progress;
    w->OnProgress = [&progress](int Value) { progress << Value; };
    const int leaves = w->GetActiveTree()->GetLastLevelCount();
    ASSERT_GE(leaves, 2);
    for (bool ctrl : {false, true}) {
        SCOPED_TRACE(ctrl);
        progress.clear();
        HoldCtrl(ctrl);
        item("Get Full Data List...")->Click();
        std::tie(caption, text) = Viewer();
        EXPECT_EQ(caption, "Get Full Raw Data List");
        lines = Lines(text);
        ASSERT_GE(lines.size(), 4) << text.toStdString();
        EXPECT_EQ(lines[0], ctrl ? "0.Группа 1" : "Группа 1");
        EXPECT_EQ(lines[1], ctrl ? "\t0.MT3" : "\tMT3");
        EXPECT_EQ(lines[2], "\t\t$G_MTZ{2}");
        EXPECT_TRUE(lines[3].startsWith("\t\t\t")) << lines[3].toStdString();
        EXPECT_FALSE(text.contains("Группа 2")) << text.toStdString();
        ASSERT_EQ(progress.size(), leaves + 2);
        EXPECT_EQ(progress.first(), -leaves);
        EXPECT_EQ(progress[leaves], leaves);
        EXPECT_EQ(progress.last(), 0);
    }
    HoldCtrl(false);
    w->OnProgress = {};

    item("Show StepDown Str...")->Click();
    std::tie(caption, text) = Viewer();
    EXPECT_EQ(caption, "Show StepDown Structure");
    EXPECT_FALSE(text.isEmpty());

    // The pages of the main pager and of the pagers inside its pages, each with its properties.
    item("Show Pages Tree...")->Click();
    std::tie(caption, text) = Viewer();
    EXPECT_EQ(caption, "Main Pages Tree");
    lines = Lines(text);
    ASSERT_GE(lines.size(), 4) << text.toStdString();
    EXPECT_EQ(Str(lines.mid(0, 4)), "pgcMain:TPageControl | \tAlign=alClient | \tMultiLine=False | \t$Children");
    const qsizetype settingsAt = lines.indexOf("\t\tpSettings:TTabSheet");
    ASSERT_GE(settingsAt, 0) << text.toStdString();
    EXPECT_EQ(lines[settingsAt + 1], "\t\t\tCaption=Уставки");
    EXPECT_TRUE(lines.contains("\t\t\t\tpgcMeasPager:TPageControl")) << text.toStdString();
    EXPECT_TRUE(lines.contains("\t\t\t\t\t\tpMeas:TTabSheet")) << text.toStdString();

    item("Show Tree Structure...")->Click();
    std::tie(caption, text) = Viewer();
    EXPECT_EQ(caption.toStdString(), "Tree Structure for tab: Уставки");
    EXPECT_EQ(Str(Lines(text)), "$N | \tMT3");

    item("Show Raw SQL")->Click();
    std::tie(caption, text) = Viewer();
    EXPECT_EQ(caption, "Raw SQL Text");
    EXPECT_TRUE(text.contains("MapSetingsB_UST")) << text.toStdString();

    item("Show Page Metrics")->Click();
    std::tie(caption, text) = Viewer();
    EXPECT_EQ(caption, "Show Page Metrics");
    EXPECT_TRUE(text.startsWith("Name=pSettings")) << text.toStdString();

    // A settings file's section of the grid's area as register places.
    const QString file = DataPath("names.set");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[DevInfo]\r\nIdent=KV61G-JR6\r\n[MapSetingsB_UST]\r\nToAI_Ix_GRP1_MTZ1_Ust=$0500\r\n"
                "Unknown=$00\r\n[Other]\r\nToAI_Ix_GRP1_MTZ1_T=$01\r\n");
    }
    TFileDialog::SetRunner([file](TFileDialog& D) {
        D.SetFileName(file);
        return true;
    });
    item("Get RegNames ...")->Click();
    std::tie(caption, text) = Viewer();
    EXPECT_EQ(caption, "RegNames from List: " + file);
    EXPECT_EQ(Str(Lines(text)), "ToAI_Ix_GRP1_MTZ1_Ust=0[2]");

    // The export only asks for a name, of the database type.
    QString filter;
    TFileDialog::SetRunner([&filter](TFileDialog& D) {
        filter = D.Filter();
        return false;
    });
    item("Export Data Base...")->Click();
    EXPECT_TRUE(filter.contains("*.db")) << filter.toStdString();

    item("Check Request State...")->Click();
    ASSERT_FALSE(Boxes->Requests().empty());
    EXPECT_EQ(Boxes->Requests().back().Caption, "Current Request State");
    EXPECT_EQ(Boxes->Requests().back().Text, "Request is not running");

    item("Show Log Extra Buttons")->Click();
    EXPECT_EQ(Boxes->Requests().back().Caption, "ShowLogExtraButtons");
    EXPECT_EQ(Boxes->Requests().back().Text.toStdString(), "Instance of TKV61G_LogPage is not found in page pSettings");
    AddLogs(w);
    w->pgcMain->SetActivePage(w->pOscil);
    const size_t boxes = Boxes->Requests().size();
    item("Show Log Extra Buttons")->Click();
    EXPECT_EQ(Oscil->ExtraButtons, 1);
    EXPECT_EQ(Boxes->Requests().size(), boxes);

    // Views of a page without a grid.
    item("Get Raw Data...")->Click();
    EXPECT_EQ(Boxes->Requests().back().Text, "Raw data not found");
    item("Get RegNames ...")->Click();
    EXPECT_EQ(Boxes->Requests().back().Text, "GetRegNames: Failed to find active grid control");
    item("Show Modbus Terminal...")->Click();
}

TEST_F(KV61GCommands, DefaultCellSizeIsStoredInTheGlobalDatabase)
{
    KV61GDemo::TKV61G_TestForm* w = OpenLoaded();
    ASSERT_NE(w, nullptr);
    QString proposed;
    WhenModal<TfmBaseInputQuery>([&proposed](TfmBaseInputQuery* d) {
        proposed = d->lbeValue->Text();
        d->lbeValue->SetText("12");
        d->OKBtn->Click();
    });
    w->SetDefaultCellSize();
    EXPECT_EQ(proposed, "10");
    EXPECT_EQ(w->Map()->DBGlobal()->GetStorageIntValue("MainProg\\CellFontSize"), 12);
    ASSERT_FALSE(Boxes->Requests().empty());
    EXPECT_EQ(Boxes->Requests().back().Text, "New Default Cell Size will have effect after module restart");
}

TEST_F(KV61GCommands, ExportWithoutTheDatabaseTypeReportsIt)
{
    GlobalStorage("MainProg\\FileTypes", "Excel\r\n\tFileExt=xlsx");
    KV61GDemo::TKV61G_TestForm* w = OpenLoaded();
    ASSERT_NE(w, nullptr);
    w->ExportDataBase();
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_EQ(Boxes->Requests()[0].Caption, "TKV61G_MainForm.ExportDataBase");
    EXPECT_EQ(Boxes->Requests()[0].Text, "Failed to create File Dialog with CreateFileDialogByFileType");
}
