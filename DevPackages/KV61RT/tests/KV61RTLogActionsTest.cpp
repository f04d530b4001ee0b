// Erasing the relay's logs from the device window and reading the log pages again, in emulation and over
// the relay simulator; the log pages' service commands.

#include "ExtCtrls.h"
#include "KV61RT/GlobalVars.h"
#include "KV61RT/UserInfo.h"
#include "KV61RTDemoRelay.h"
#include "KV61RTTestLogPage.h"
#include "Menus.h"
#include "TestWait.h"

#include <QAction>
#include <QStringList>

namespace {

using KV61RT::TKV61RT_MainForm;

class KV61RTLogActions : public KV61RTDemoRelayFixture
{
protected:
    // The window with its three log pages: the demo window's own on "tsOscil" and "tsEvents", the test's
    // own in a component named "tsLogFails".
    bool OpenWithLogPages()
    {
        if (!Window) return false;
        for (const char* name : {"tsOscil", "tsEvents"})
            if (TWinControl* page = Window->WellKnownPage(QString::fromLatin1(name)))
                Window->LoadControlsOnPage(page);
        auto* fails = new TPanel(Window);
        fails->setObjectName(QStringLiteral("tsLogFails"));
        fails->SetParent(Window->pMain());
        new TKV61RTTestLogPage(Window, fails, QStringLiteral("frmFails"));
        return true;
    }
    TKV61RTTestLogPage* Page(const char* Parent) const
    {
        QObject* parent = Window->WellKnownPage(QString::fromLatin1(Parent));
        if (!parent) parent = Window->findChild<QObject*>(QString::fromLatin1(Parent));
        if (!parent) return nullptr;
        for (QObject* c : parent->children())
            if (auto* p = dynamic_cast<TKV61RTTestLogPage*>(c)) return p;
        return nullptr;
    }
    int Reads(const char* Parent) const
    {
        TKV61RTTestLogPage* p = Page(Parent);
        return p ? p->Reads : -1;
    }
    QStringList Texts() const
    {
        QStringList texts;
        for (const auto& r : Boxes->Requests())
            texts << r.Text;
        return texts;
    }
    // Waits until the run is over: no flag left and every read completed.
    bool Settled()
    {
        return SpinUntil(
            [this] {
                for (const char* name : {"tsOscil", "tsEvents", "tsLogFails"})
                    if (TKV61RTTestLogPage* p = Page(name); p && p->Completed != p->Reads) return false;
                return Window->LogActionByFlagsValue() == 0;
            },
            5000);
    }
};

// Which logs an erase command reaches in emulation, what it reads and the one message it shows.
TEST_F(KV61RTLogActions, EraseCommandsInEmulation)
{
    struct Case
    {
        const char* Name;
        bool HideOscil;
        const char* Menu;
        std::vector<int> Reads; // failures, oscillograms, events
        const char* Message;
    };
    const Case cases[] = {
        {"all", false, "mnuClearAllLogs", {1, 1, 1}, "Все журналы очищены"},
        {"all, no oscillogram page", true, "mnuClearAllLogs", {1, 0, 1}, "Все журналы очищены"},
        {"events", false, "mnuClearEventLogs", {0, 0, 1}, "Журнал событий очищен"},
        {"oscillograms", false, "mnuClearOscilLogs", {0, 1, 0}, "Осциллограммы очищены"},
        {"failures", false, "mnuClearFailsLogs", {1, 0, 0}, "Журнал аварий очищен"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        DevStorage("Oscil\\Hide", c.HideOscil ? 1 : 0);
        ASSERT_NE(OpenWindow(), nullptr);
        ASSERT_TRUE(OpenWithLogPages());
        // Erasing is behind the device password.
        SetPasswordAccess(true);
        EXPECT_EQ(Page("tsOscil") != nullptr, !c.HideOscil);
        Boxes->Service().Requests.clear();
        Window->MenuItem(QString::fromLatin1(c.Menu))->Click();
        ASSERT_TRUE(Settled());
        ASSERT_TRUE(SpinUntil([this] { return !Boxes->Requests().empty(); }, 2000));
        QCoreApplication::processEvents();
        EXPECT_EQ(std::max(Reads("tsLogFails"), 0), c.Reads[0]);
        EXPECT_EQ(std::max(Reads("tsOscil"), 0), c.Reads[1]);
        EXPECT_EQ(std::max(Reads("tsEvents"), 0), c.Reads[2]);
        EXPECT_EQ(Texts(), QStringList{QString::fromUtf8(c.Message)});
        EXPECT_FALSE(Window->ClearAllLogsRunning());

        // A later manual refresh of a page reads it and shows nothing.
        Window->LoadCurrentLogFromDevice(Window->WellKnownPage("tsEvents"));
        ASSERT_TRUE(Settled());
        EXPECT_EQ(Reads("tsEvents"), c.Reads[2] + 1);
        EXPECT_EQ(Texts().size(), 1);
        delete Window.data();
    }
}

// "Обновить" reads the shown log page once; the service commands of the log pages.
TEST_F(KV61RTLogActions, RefreshAndServiceCommands)
{
    ASSERT_NE(OpenWindow(), nullptr);
    ASSERT_TRUE(OpenWithLogPages());
    KV61RTDemoShowPage(Window, "tsEvents");
    Window->Action("actKVUpdate")->trigger();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Reads("tsEvents"), 1);
    EXPECT_EQ(Reads("tsOscil"), 0);
    EXPECT_TRUE(Boxes->Requests().empty());

    Window->MenuItem("mnuShowLogExtraButtons")->Click();
    EXPECT_EQ(Page("tsEvents")->ExtraButtons, 1);
    KV61RTDemoShowPage(Window, "tsSettings");
    Window->MenuItem("mnuShowLogExtraButtons")->Click();
    ASSERT_EQ(Boxes->Requests().size(), 1u);
    EXPECT_EQ(Boxes->Requests()[0].Caption, "ShowLogExtraButtons");
    EXPECT_EQ(Boxes->Requests()[0].Text, "Instance of TKV61RT_LogPage is not found in page tsSettings");

    Window->MenuItem("mnuSaveAIBuffer")->Click();
    EXPECT_EQ(Page("tsOscil")->AIBufferSaves, 1);

    Window->MenuItem("mnuCheckRequestState")->Click();
    KV61RT::SetRequestState(true);
    Window->MenuItem("mnuCheckRequestState")->Click();
    KV61RT::SetRequestState(false);
    ASSERT_EQ(Boxes->Requests().size(), 3u);
    EXPECT_EQ(Boxes->Requests()[1].Caption, "Current Request State");
    EXPECT_EQ(Boxes->Requests()[1].Text, "Request is not running");
    EXPECT_EQ(Boxes->Requests()[1].Icon(), MB_ICONINFORMATION);
    EXPECT_EQ(Boxes->Requests()[2].Text, "Request is running");
    EXPECT_EQ(Boxes->Requests()[2].Icon(), MB_ICONERROR);

    // A sender the window did not make is refused.
    KV61RT::TUserInfoItem foreign(4, 0, Window->WellKnownPage("tsEvents"));
    try {
        Window->LogMessageEvent(&foreign);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Invalid Log Message Sender");
    }
}

TEST_F(KV61RTLogActions, SaveAIBufferWithoutOscillogramPageDoesNothing)
{
    DevStorage("Oscil\\Hide", 1);
    ASSERT_NE(OpenWindow(), nullptr);
    ASSERT_TRUE(OpenWithLogPages());
    Window->SaveAIBuffer();
    EXPECT_TRUE(Boxes->Requests().empty());
}

// Over the simulator each erase goes out only after the previous page was read again.
TEST_F(KV61RTLogActions, EraseFramesOnTheRelay)
{
    ASSERT_TRUE(OpenOnRelay());
    ASSERT_TRUE(OpenWithLogPages());
    SetPasswordAccess(true);
    const qsizetype before = Frames().size();
    Window->Clear_All_Logs();
    ASSERT_TRUE(SpinUntil([this] { return !Boxes->Requests().empty(); }, 8000))
        << Frames().join("\n").toStdString();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Frames().mid(before),
              QStringList({"01 67 03 FE FF 00 14 46", "01 67 01 FE FF 00 15 FE", "01 67 04 FE FF 00 15 32"}));
    EXPECT_EQ(Reads("tsLogFails"), 1);
    EXPECT_EQ(Reads("tsOscil"), 1);
    EXPECT_EQ(Reads("tsEvents"), 1);
    EXPECT_EQ(Texts(), QStringList{"Все журналы очищены"}) << Texts().join("\n").toStdString();
}

// An exception reply to the second erase ends the run without its message; the next command starts afresh.
TEST_F(KV61RTLogActions, FailedEraseStopsTheRun)
{
    // The oscillogram erase, the second of the run, gets exception 04.
    ASSERT_TRUE(OpenOnRelay(QJsonObject{{"67 01", "E7 04"}}));
    ASSERT_TRUE(OpenWithLogPages());
    SetPasswordAccess(true);
    const qsizetype before = Frames().size();
    Window->Clear_All_Logs();
    ASSERT_TRUE(SpinUntil([this, before] { return Frames().size() >= before + 2; }, 8000));
    ASSERT_TRUE(SpinUntil([this] { return !Errors.isEmpty(); }, 5000));
    KV61RTDemoWait(300);
    EXPECT_EQ(Frames().size(), before + 2);
    EXPECT_EQ(Reads("tsLogFails"), 1);
    EXPECT_EQ(Reads("tsOscil"), 0);
    EXPECT_FALSE(Texts().contains("Все журналы очищены"));
    // A manual refresh of the page read before does not carry the stopped run on.
    Window->LoadCurrentLogFromDevice(Window->findChild<TWinControl*>("tsLogFails"));
    KV61RTDemoWait(300);
    EXPECT_EQ(Frames().size(), before + 2);

    Boxes->Service().Requests.clear();
    Window->MenuItem("mnuClearEventLogs")->Click();
    ASSERT_TRUE(SpinUntil([this] { return Texts().contains("Журнал событий очищен"); }, 8000));
    EXPECT_EQ(Frames().mid(before + 2), QStringList{"01 67 04 FE FF 00 15 32"});
}

TEST_F(KV61RTLogActions, ClosedPortSendsNothing)
{
    ASSERT_TRUE(OpenOnRelay());
    ASSERT_TRUE(OpenWithLogPages());
    const qsizetype before = Frames().size();
    Connection->Close();
    Window->Clear_All_Logs();
    KV61RTDemoWait(300);
    EXPECT_EQ(Frames().size(), before);
    EXPECT_EQ(Reads("tsLogFails"), 0);
    EXPECT_FALSE(Texts().contains("Все журналы очищены"));
}

} // namespace
