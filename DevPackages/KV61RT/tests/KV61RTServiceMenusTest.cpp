// The device window's menus in their order, the keys that reveal the service menus, the debug option,
// the "Service" menu of the system-menu commands and the service functions behind the menus.

#include "KV61RTWindowFixture.h"
#include "KV61RT/Dev/Map.h"
#include "Keys.h"
#include "Menus.h"
#include "TestWait.h"
#include "StdCtrlsExt.h"
#include "uRegCtlManager.h"
#include "uTextViewer.h"

#include <QKeyEvent>
#include <QTimer>
#include <QRegularExpression>

using KV61RT::TKV61RT_MainForm;

namespace {

// Adds the ways these tests observe the window: boxes recorded by the base fixture, menus read as
// caption lists, synthetic keystrokes and the text caught from a modal viewer.
class KV61RTServiceMenus : public KV61RTWindowFixture
{
protected:
    QString LastBox() const
    {
        // With no box recorded yet the result is an empty string, so a test that expects a box
        // fails on the comparison instead of reading back() of an empty list.
        return Boxes->Requests().empty() ? QString()
                                         : Boxes->Requests().back().Caption + " / " + Boxes->Requests().back().Text;
    }
    // The captions of a menu's items in order, hidden ones in brackets.
    static QStringList Items(TKV61RT_MainForm* W, const char* Menu)
    {
        QStringList items;
        // An unknown menu name leaves m null and the loop does not run; the empty list then fails
        // the caller's comparison. A hidden separator comes out as "[-]".
        TMenuItem* m = W->MenuItem(Menu);
        for (int i = 0; m && i < m->Count(); ++i)
            items << (m->Items(i)->Visible() ? m->Items(i)->Caption() : "[" + m->Items(i)->Caption() + "]");
        return items;
    }
    // Sends the press and then the release straight to W. sendEvent delivers synchronously, so
    // whatever the handlers do at once has been done when this returns, and answers to boxes must
    // be queued beforehand.
    static void Release(QWidget* W, int QtKey, Qt::KeyboardModifiers Mods)
    {
        QKeyEvent press(QEvent::KeyPress, QtKey, Mods);
        QKeyEvent release(QEvent::KeyRelease, QtKey, Mods);
        QCoreApplication::sendEvent(W, &press);
        QCoreApplication::sendEvent(W, &release);
    }
    // Runs Action, which opens the text viewer modally; answers "caption|text" of what it showed.
    static QString Viewed(const std::function<void()>& Action)
    {
        QString seen;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            TKV61G_TextViewer* v = frmTextViewer();
            // Ticks that come before the viewer is on screen do nothing; the next one, 5 ms later,
            // tries again.
            if (!v || !v->isVisible()) return;
            // The text is taken before Close, and line ends are reduced to \n so that expected
            // strings can be written plainly. The "|" keeps the result non-empty even if caption
            // and text are both empty.
            seen = v->Caption() + "|" + v->meTextViewer->Text().replace("\r\n", "\n");
            v->Close();
        });
        // The timer has to run before Action starts: the modal call does not return until the
        // viewer closes, and only a tick inside its event loop closes it.
        poll.start();
        Action();
        // If nothing was caught during Action, waits up to 2 s more; after that the caller gets an
        // empty string.
        SpinUntil([&] { return !seen.isEmpty(); }, 2000);
        return seen;
    }
};

} // namespace

TEST_F(KV61RTServiceMenus, MenusHoldTheirItemsInOrder)
{
    TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    // Read before any key is sent, so the brackets record which items start hidden.
    EXPECT_EQ(Items(w, "mnuSettings"),
              QStringList({"Сохранить в файл...", "Загрузить из файла...", "Загрузить по умолч...", "Экспорт в Excel...",
                           "Импорт из Excel...", "[Сохранить по умолч...]", "[Начать ред. уставок]",
                           "[Закончить ред. уставок]", "[Отменить ред. уставок]", "Записать в устройство...",
                           "Прочитать из устройства...", "[Save Page to Device...]", "[Read Custom Data...]",
                           "[Show CRC Value...]", "[Update CRC Values]", "[Show CRC Values...]",
                           "[Show Not Equal Values...]", "[Show Import Ini List...]"}));
    EXPECT_EQ(Items(w, "mnuActions"),
              QStringList({"Обновить изм.", "Автообновление", "Установка часов ...", "Дата прошивки ...",
                           "[Распространить знач.]", "Копировать группу/ступень...", "[-]", "[Save Cluster Data...]",
                           "[Save AI Buffer...]", "[Show Functions]", "[Page Functions]", "[Functions KV61G]"}));
    EXPECT_EQ(Items(w, "mnuShowFunctions"),
              QStringList({"Show StepDown Str...", "Show Modbus Terminal...", "Show Fail Messages...",
                           "Show Tree Structure...", "Show DB Tree", "Set Default Cell Size...",
                           "Show Log Extra Buttons", "Collect Comp. Captions...", "Show Nested Count..."}));
    EXPECT_EQ(Items(w, "mnuPageFunctions"), QStringList({"Show Page Metrics", "Show Pages Tree..."}));
    // For this menu just the number of items is pinned, plus the starting check marks of two
    // items.
    EXPECT_EQ(Items(w, "mnuFunctionsKV61G").size(), 13);
    EXPECT_TRUE(w->MenuItem("mnuUseBitFunc")->Checked());
    EXPECT_FALSE(w->MenuItem("mnuAddRowHeaders")->Checked());
    // Both lists are joined into one std::string, so a mismatch prints as readable text.
    EXPECT_EQ(Items(w, "mnuOptions").join(" | ").toStdString(),
              QStringList({"MultiLine Mode", "Период автообновления, мс : 250", "[Scale Factor...]",
                           "Показ диалога восстановления", "Показ строки статуса", "Полное имя файла в статусе",
                           "[Show Edit Status...]", "[Show Device Ident...]", "[Show Modbus Timer...]"})
                  .join(" | ")
                  .toStdString());
    EXPECT_EQ(Items(w, "mnuClearLogs"), QStringList({"Аварии", "События", "Осциллограммы", "Стереть всё"}));
    EXPECT_FALSE(w->MenuItem("mnuLogs")->Visible());
    EXPECT_FALSE(w->MenuItem("mnuTools")->Visible());
    // The demo model enables the module service: its dump items follow the settings item.
    EXPECT_EQ(Items(w, "mnuComModule"), QStringList({"Настройки ...", "Save Eth. Data", "Save ComModule Data"}));

    // The system-menu commands: a "Service" menu added on the first show, each item with its number.
    w->show();
    // The second show must not add the commands again: the list below still holds six entries,
    // each once.
    w->show();
    QStringList commands;
    TMenuItem* service = w->MenuItem("mnuSysCommands");
    ASSERT_NE(service, nullptr);
    // The number comes from the dynamic property "Command", which reads as 0 if an item lacks it.
    // The separator carries one too, hence "1024 -" in the first place.
    for (int i = 0; i < service->Count(); ++i)
        commands << QString::number(service->Items(i)->property("Command").toInt()) + " " + service->Items(i)->Caption();
    EXPECT_EQ(commands, QStringList({"1024 -", "2025 Show Child Count...", "2026 Collect Comp. Captions...",
                                     "2027 Collect Ctl. Captions...", "2028 Save Menu Captions...",
                                     "2029 Show Tool Button Props..."}));
}

TEST_F(KV61RTServiceMenus, KeysRevealTheServiceMenusAndStoreTheDebugOption)
{
    TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    // Ctrl+Shift+F10 on key release, through the window's key preview.
    Release(w, Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
    // Both items were hidden when the window opened, so their being visible now is the effect of
    // the key.
    EXPECT_TRUE(w->MenuItem("mnuDebugSeparator")->Visible());
    EXPECT_TRUE(w->MenuItem("mnuShowFunctions")->Visible());
    EXPECT_FALSE(w->MenuItem("mnuLogs")->Visible()) << "no logs in emulation";
    EXPECT_TRUE(w->MenuItem("mnuRefreshOnce")->Visible()) << "items before the separator stay as they were";

    // Ctrl+Shift+F12 shows or hides "COM-Модуль".
    Release(w, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    // The menu starts visible in the demo model, so the first keystroke hides it and the second
    // brings it back.
    EXPECT_FALSE(w->MenuItem("mnuComModule")->Visible());
    Release(w, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(w->MenuItem("mnuComModule")->Visible());

    // Ctrl+Shift+F11: cancel changes nothing, Yes stores 1, No stores 0; each is applied at once.
    const struct
    {
        int Answer;
        QString Stored;
        bool Shown;
    } cases[] = {{IDCANCEL, "", true}, {IDYES, "1", true}, {IDNO, "0", false}};
    // The cases share one window and depend on their order. The service menus are already shown by
    // F10, so Cancel leaves them visible with nothing stored; Yes stores "1" and keeps them; No
    // stores "0" and hides them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Answer);
        // Queued before the key is sent, because the box opens and is answered while Release is
        // still running.
        Boxes->Answer({c.Answer});
        Release(w, Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Boxes->Requests().back().Caption, "Saving Debug Option Value");
        EXPECT_EQ(DevStored("MainForm\\DebugOption"), c.Stored);
        EXPECT_EQ(w->MenuItem("mnuShowFunctions")->Visible(), c.Shown);
    }
    // This is the box of the last case, No. It says "enabled" because the Yes before it had left
    // the option on.
    EXPECT_EQ(Boxes->Requests().back().Text,
              "Now Debug Option is enabled. Enable it now and for the next program start (this module only)?");

    // Yes: the next window of the model starts with the service menus.
    Boxes->Answer({IDYES});
    // Asks directly rather than through the key. The last case stored "0", so the "1" that the
    // next window needs can only come from this answer.
    w->QueryAndSaveDebugOption();
    // The old window goes first, so the menus of the new one can be visible only through the
    // stored option, not through F10.
    delete w;
    w = OpenWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->MenuItem("mnuShowFunctions")->Visible());
}

TEST_F(KV61RTServiceMenus, NestedCountWalksOnATimerThatEscStops)
{
    TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    // Anchored at both ends, so the box may hold nothing but these two lines. Groups 1 to 4 are
    // components, children, component list items and register list items.
    const QRegularExpression text(
        "^Components: (\\d+) ; Children: (\\d+)\nCompL\\. Items: (\\d+) ; RegL\\. Items: (\\d+)$");
    w->MenuItem("mnuShowNestedCount")->Click();
    // Click returns while the walk is still going on; the counts are read only after it has
    // stopped.
    EXPECT_TRUE(w->NestedCountRunning());
    ASSERT_TRUE(SpinUntil([&] { return !w->NestedCountRunning(); }, 10000));
    const QRegularExpressionMatch m = text.match(Boxes->Requests().back().Text);
    ASSERT_TRUE(m.hasMatch()) << LastBox().toStdString();
    EXPECT_GT(m.captured(2).toInt(), 10);
    // The fourth count is checked against the control manager itself; the check for more than zero
    // keeps two empty lists from passing.
    EXPECT_EQ(m.captured(4).toInt(), w->CtlManager()->RegListCount());
    EXPECT_GT(m.captured(4).toInt(), 0);

    // Esc ends a walk at once; the counts are shown all the same.
    const std::size_t boxes = Boxes->Requests().size();
    // Starts the same walk through the system-menu command instead of the menu item.
    EXPECT_TRUE(w->WMSysCommand(TKV61RT_MainForm::cmdShowChildCount));
    // The walk must still be running here, otherwise Esc would have nothing to stop and the next
    // check would prove nothing.
    ASSERT_TRUE(w->NestedCountRunning());
    Release(w, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(w->NestedCountRunning());
    // Exactly one more box than before, and within 100 ms; it may arrive after Release has
    // returned.
    EXPECT_TRUE(SpinUntil([&] { return Boxes->Requests().size() == boxes + 1; }, 100));
}

TEST_F(KV61RTServiceMenus, CaptionsToolButtonsCellSizeAndViewers)
{
    TKV61RT_MainForm* w = OpenWindow();
    ASSERT_NE(w, nullptr);

    // 2028: a caption row per named, captioned menu item in the program language.
    ASSERT_TRUE(w->WMSysCommand(TKV61RT_MainForm::cmdSaveMenuCaptions));
    {
        TSQLiteConnection db;
        // Opened read-only after the command has written the rows, so the check itself cannot
        // change the database. The block closes it before the next steps.
        db.Open(TKVPaths::ProgramFilePath("DevMap/KV61RT/KV61RT_Global.db"), TSQLiteConnection::TOpenMode::ReadOnly);
        TSQLiteStatement st(db, "SELECT Ru FROM CtlCaptions WHERE Key = 'Caption' AND Item = 'mnuSaveToDevice'");
        ASSERT_TRUE(st.Step());
        EXPECT_EQ(st.Column(0).toString(), "Записать в устройство...");
        TSQLiteStatement none(db, "SELECT COUNT(*) FROM CtlCaptions WHERE Item = 'mnuDebugSeparator'");
        // COUNT(*) yields a row even when nothing matches, so Step succeeds and the zero is in the
        // column.
        ASSERT_TRUE(none.Step());
        EXPECT_EQ(none.Column(0).toInt(), 0) << "separators carry no caption";
    }

    // 2029: each tool-bar action with its index and three property lines.
    const QString props = Viewed([w] { w->WMSysCommand(TKV61RT_MainForm::cmdShowToolButtonProps); });
    // Blocks start with the bare index from 0, followed by tab-indented properties. Only the first
    // block and the name in the second are fixed here.
    EXPECT_TRUE(props.startsWith("Show Tool Button Props|0\n\tName=actKVUpdate\n\tCaption=Обновить\n\tEnabled=True\n1\n"
                                 "\tName=actAccess"))
        << props.toStdString();
    EXPECT_TRUE(props.contains("3\n\tName=actCancel\n\tCaption=Отменить\n\tEnabled=False")) << props.toStdString();

    // The default cell size through its menu item.
    Inputs = {"12"};
    // The click asks for the size and takes "12" from Inputs, so the answer has to be in place
    // before it. The value lands in the global storage, not in the device's.
    w->MenuItem("mnuSetDefaultCellSize")->Click();
    EXPECT_EQ(GlobalStored("MainProg\\CellFontSize"), "12");

    const QString metrics = Viewed([w] { w->MenuItem("mnuShowPageMetrics")->Click(); });
    EXPECT_TRUE(metrics.startsWith("Show Page Metrics|Name=")) << metrics.toStdString();
    EXPECT_TRUE(Viewed([w] { w->MenuItem("mnuShowFailMessages")->Click(); })
                    .startsWith("TDevModBusProxyExt Fail Messages|"));

    // The clock cannot be set in emulation.
    w->MenuItem("mnuSetClock")->Click();
    EXPECT_EQ(LastBox(), "Часы / Установка часов в режиме эмуляции недоступна");
}
