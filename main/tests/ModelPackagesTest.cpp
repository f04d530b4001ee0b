// End to end: the shipped relay-model packages loaded by the main window, listed among the emulated
// devices, and a model window opened from that list.

#include "ModelPackagesFixture.h"

#include "FileDialogs.h"
#include "Grids.h"
#include "KeyState.h"
#include "Menus.h"
#include "MessageBoxService.h"
#include "ModalDriver.h"
#include "PtyModbusSlave.h"
#include "StdCtrls.h"
#include "TMBRTUConnection.h"
#include "uKVDevInfo.h"
#include "uKVPassword.h"
#include "uScan.h"
#include "uVirtualList.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPointer>
#include <QSpinBox>

using namespace scantest;

// Each name must match exactly one row, so a model that is missing and a model listed twice both
// fail. The exact match also keeps KV61G-RK6 apart from KV61G-RK6-TZO, which begins with the same
// text.
TEST_F(ModelPackagesEmulation, TheEmulatedListShowsEveryModel)
{
    QAction* action = Main()->Action(QStringLiteral("actVirtual"));
    // Triggering a checkable action flips it, so an action that is already on must be left alone
    // or the list would be switched off.
    if (!action->isChecked()) action->trigger();
    TfrmVirtualList* list = Main()->VirtualList();
    ASSERT_NE(list, nullptr);
    for (const char* name : {"KV61G-JR6", "KV61RT-JR6-N4", "KV61RT-RK6-N4", "KV61RT-E6-N4", "KV61G-RK6",
                             "KV61G-RK6-TZO", "KV61RT-U6-N5", "KV61RT-Y6-N4", "KV61RT-U6-N4", "KV61G-Y6"})
        EXPECT_EQ(list->List()->findItems(QString::fromLatin1(name), Qt::MatchExactly).size(), 1) << name;
}

TEST_F(ModelPackagesEmulation, KV61GModelWindowShowsItsSettingsGrid)
{
    // OpenEmulated gives null when the list is absent, when the name does not match exactly one
    // row, or when no window was added. The QPointer clears itself once the window is destroyed,
    // which is what CloseWindow waits for.
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61G-JR6"));
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Устройство KV61G-JR6 - (Эмуляция)"));
    EXPECT_TRUE(Boxes().empty());
    auto* page = window->findChild<QWidget*>(QStringLiteral("pSettings_grd_MTZ1"));
    ASSERT_NE(page, nullptr);
    auto* grid = page->findChild<TStringGrid*>();
    ASSERT_NE(grid, nullptr);
    // The over-the-line test of the same model expects these same two texts, so the emulated
    // device and the simulated relay have to agree on them.
    EXPECT_EQ(grid->DisplayText(1, 1), QStringLiteral("5.00"));
    EXPECT_EQ(grid->DisplayText(1, 2), QStringLiteral("0.30"));
    KeepGrab(window, QStringLiteral("kv61g-jr6.png"));
    CloseWindow(window);
}

TEST_F(ModelPackagesEmulation, KV61RTModelWindowOpensWithItsPages)
{
    // The copy has to be in place before the window opens. QFile::copy does not overwrite, so it
    // also fails if the program folder already holds a file of that name.
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/IntfData.db"), fProg.filePath("IntfData.db")));
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61RT-JR6-N4"));
    // The boxes are reported before the window is checked, so when it fails to open the log still
    // shows what the program said.
    for (const TMessageBoxRequest& box : Boxes())
        ADD_FAILURE() << qPrintable(box.Text);
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Устройство KV61RT-JR6-N4 - (Эмуляция)"));
    EXPECT_NE(window->findChild<QWidget*>(QStringLiteral("tsSettings")), nullptr);
    KeepGrab(window, QStringLiteral("kv61rt-jr6-n4.png"));
    CloseWindow(window);
}

TEST_F(ModelPackagesOverLine, ScanFindsTheModelAndItsWindowReadsTheRelay)
{
    StartRelay();
    Scan();
    ASSERT_EQ(MainScan->FoundDevices().size(), 1);
    // The cast gives null if the found object does not implement the interface, hence the check
    // before its address and name are read.
    auto* dev = qobject_cast<IDevGlobalInfo*>(MainScan->FoundDevices()[0].data());
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(dev->GetAdres(), 1);
    EXPECT_EQ(dev->DeviceName(), QStringLiteral("KV61G-JR6"));

    // Counted before the window is made, so the memory reads of the scan stay out of the
    // comparison below.
    const qsizetype readsBefore = MemoryReads().size();
    MainScan->CreateDevForm(0);
    ASSERT_EQ(Windows().size(), 1);
    QPointer<QWidget> window = Windows()[0];
    TStringGrid* grid = nullptr;
    // The page and its grid are looked up again on every pass, since they may appear only after
    // some of the replies, and the window pointer may go null meanwhile. The grid is kept outside
    // the lambda for the check that follows.
    ASSERT_TRUE(WaitFor(15000, [&] {
        QWidget* page = window ? window->findChild<QWidget*>(QStringLiteral("pSettings_grd_MTZ1")) : nullptr;
        grid = page ? page->findChild<TStringGrid*>() : nullptr;
        return grid && grid->DisplayText(1, 1) == u"5.00";
    }));
    EXPECT_EQ(grid->DisplayText(1, 2), QStringLiteral("0.30"));
    // The window read its five areas over the line, in order: user information, settings, versions, trade
    // area and the settings CRC.
    const QStringList areas{"01 05 00", "01 00 00", "02 00 00", "00 F0 00", "01 04 00"};
    // Only the first five matches are compared, so a later repeat of one of these areas does not
    // matter.
    EXPECT_EQ(AreaReads(readsBefore, areas).mid(0, 5), areas) << qPrintable(MemoryReads().join(u','));
    KeepGrab(window, QStringLiteral("kv61g-jr6-pty.png"));
    CloseWindow(window);
}

// The KV61G-JR6 window found by the scan serves the engineer's device commands over the line: all logs
// erased one after the other, the computer's time set, the module memory dumped to a file.
TEST_F(ModelPackagesOverLine, KV61GWindowErasesLogsSetsTheClockAndDumpsTheModule)
{
    // Byte i is (5i + 1) mod 256: byte 0 is 1, byte 8 is 41, byte 51 is 0 again. No value repeats
    // within 256 bytes, so a dump shifted by a few bytes cannot match. The 512 bytes cover the 431
    // the dump needs.
    QByteArray module;
    for (int i = 0; i < 0x200; ++i)
        module.append(char((i * 5 + 1) & 0xFF));
    StartRelay(QByteArray("KV61G-JR6\xFF"), QJsonObject{{"0x000000", QString::fromLatin1(module.toHex())}});
    Scan();
    ASSERT_EQ(MainScan->FoundDevices().size(), 1);
    MainScan->CreateDevForm(0);
    ASSERT_EQ(Windows().size(), 1);
    QPointer<QWidget> window = Windows()[0];
    ASSERT_TRUE(WaitFor(15000, [&] {
        QWidget* page = window ? window->findChild<QWidget*>(QStringLiteral("pSettings_grd_MTZ1")) : nullptr;
        TStringGrid* grid = page ? page->findChild<TStringGrid*>() : nullptr;
        return grid && grid->DisplayText(1, 1) == u"5.00";
    }));
    // Each command is gated by the relay's password: the dialog, when it comes, gets it.
    const auto click = [&](const char* Name) {
        auto* item = window->findChild<TMenuItem*>(QString::fromLatin1(Name));
        ASSERT_NE(item, nullptr) << Name;
        // Armed before the click, because a modal dialog runs its own event loop inside Click and
        // nothing after that call would run until it closed.
        WhenModal<TfrmPassword>([](TfrmPassword* F) {
            F->edtPassword->SetText(F->Password());
            F->btnOk->Click();
        });
        item->Click();
    };
    // Gives an empty text while there is no box, so it can be polled at once. The three commands
    // end in different texts, so the box of one cannot satisfy the wait for the next.
    const auto lastBox = [this] { return Boxes().empty() ? QString() : Boxes().back().Text; };
    // Activated, the window takes the password it read from the relay.
    QApplication::setActiveWindow(window->window());
    QEvent activation(QEvent::ActivationChange);
    // sendEvent delivers before it returns, so the window has handled its activation by the time
    // the first command is clicked.
    QCoreApplication::sendEvent(window, &activation);
    click("mnuClear_All_Logs");
    ASSERT_TRUE(WaitFor(20000, [&] { return lastBox() == QStringLiteral("Все журналы очищены"); })) << qPrintable(lastBox());

    // Control counts as held for this one click only; the source is taken away right after it so
    // that the dump command does not see it.
    KeyState::SetModifierSource([] { return Qt::ControlModifier; });
    click("mnuSetClockValues");
    KeyState::SetModifierSource({});
    ASSERT_TRUE(WaitFor(20000, [&] { return lastBox() == QStringLiteral("Дата/время компьютера установлены на устройстве"); }))
        << qPrintable(lastBox());

    const QString file = fData.filePath(QStringLiteral("module.comd"));
    TFileDialog::SetRunner([file](TFileDialog& D) {
        D.SetFileName(file);
        return true;
    });
    click("mnuSaveComModuleData");
    ASSERT_TRUE(WaitFor(20000, [&] { return lastBox().startsWith(QStringLiteral("DataStream saved to file")); }))
        << qPrintable(lastBox());
    TFileDialog::SetRunner({});
    QFile dump(file);
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const QByteArray saved = dump.readAll();
    // The 431 bytes are 8 leading ones, whose content is not compared, and 423 of module memory.
    // From offset 8 on, the file offset equals the module address.
    ASSERT_EQ(saved.size(), 431);
    EXPECT_EQ(saved.mid(8), module.mid(8, 423));

    // What the simulator was asked, in order: the three erases, the clock write, the memory reads.
    QStringList asked;
    // This goes through the requests since the simulator started, so a scan or window start-up
    // that used one of these three functions would break the exact list too.
    for (const QString& pdu : TPtyModbusSlave::WithoutRetries(fSlave.RelaySimRequests(true))) {
        const QStringList bytes = pdu.split(u' ');
        const QString& function = bytes[0];
        // The clock write is cut after five bytes because the time that follows differs from run
        // to run; the others keep the function and three more bytes.
        if (function == u"67" || function == u"69" || function == u"43")
            asked << bytes.mid(0, function == u"69" ? 5 : 4).join(u' ');
    }
    // The module reads advance by 0x80, or 128 bytes, from address 8. Three full steps reach 392,
    // which leaves 39 bytes for the last read: 3 * 128 + 39 = 423.
    EXPECT_EQ(asked, QStringList({"67 03 FE FF", "67 01 FE FF", "67 04 FE FF", "69 F0 01 00 03", "43 00 00 08",
                                  "43 00 00 88", "43 00 01 08", "43 00 01 88"}))
        << qPrintable(asked.join(u','));
    CloseWindow(window);
}

// This model's page is named after a group and a caption, not after a register mask, yet its grid
// must show the same two values as the KV61G-JR6 grid.
TEST_F(ModelPackagesEmulation, ModelWithDatabaseTreesBuildsTheSameGridFromText)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61G-RK6-TZO"));
    ASSERT_FALSE(window.isNull());
    for (const TMessageBoxRequest& box : Boxes())
        ADD_FAILURE() << qPrintable(box.Text);
    auto* page = window->findChild<QWidget*>(QStringLiteral("pSettings_Группа 1_MT3"));
    ASSERT_NE(page, nullptr);
    auto* grid = page->findChild<TStringGrid*>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->DisplayText(1, 1), QStringLiteral("5.00"));
    EXPECT_EQ(grid->DisplayText(1, 2), QStringLiteral("0.30"));
    // The tree table way would have named the page after the register mask.
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("pSettings_grd_MTZ1")), nullptr);
    EXPECT_NE(window->findChild<QWidget*>(QStringLiteral("pConfig_Коэф. тр.")), nullptr);
    CloseWindow(window);
}
