// End to end: the shipped relay-model packages loaded by the main window, listed among the emulated
// devices, and a model window opened from that list.

#include "ScanFixture.h"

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
#include <QSpinBox>
#include <QListWidget>
#include <QPointer>

using namespace scantest;

namespace {

class ModelPackagesEmulation : public TProgramFixture
{
protected:
    bool WithModelPackages() const override { return true; }

    QPointer<QWidget> OpenEmulated(const QString& Name)
    {
        QAction* action = Main()->Action(QStringLiteral("actVirtual"));
        if (!action->isChecked()) action->trigger();
        TfrmVirtualList* list = Main()->VirtualList();
        if (!list) return nullptr;
        const QList<QListWidgetItem*> rows = list->List()->findItems(Name, Qt::MatchExactly);
        if (rows.size() != 1) return nullptr;
        list->List()->setCurrentItem(rows[0]);
        rows[0]->setSelected(true);
        const qsizetype before = Windows().size();
        list->OpenDevForm();
        return Windows().size() > before ? Windows().last() : nullptr;
    }

    void KeepGrab(QWidget* Window, const QString& File)
    {
        QCoreApplication::processEvents();
        QDir().mkpath(ArtefactDir());
        const QImage grab = Window->grab().toImage();
        const QRgb first = grab.pixel(0, 0);
        bool notBlank = false;
        for (int y = 0; y < grab.height() && !notBlank; y += 3)
            for (int x = 0; x < grab.width() && !notBlank; x += 3)
                notBlank = grab.pixel(x, y) != first;
        EXPECT_TRUE(notBlank) << qPrintable(File);
        EXPECT_TRUE(grab.save(ArtefactDir() + u'/' + File));
    }

    void CloseWindow(QPointer<QWidget> Window)
    {
        Window->close();
        ASSERT_TRUE(WaitFor(3000, [&] { return Window.isNull(); }));
    }
};

} // namespace

TEST_F(ModelPackagesEmulation, TheEmulatedListShowsEveryModel)
{
    QAction* action = Main()->Action(QStringLiteral("actVirtual"));
    if (!action->isChecked()) action->trigger();
    TfrmVirtualList* list = Main()->VirtualList();
    ASSERT_NE(list, nullptr);
    for (const char* name : {"KV61G-JR6", "KV61RT-JR6-N4", "KV61RT-RK6-N4", "KV61RT-E6-N4", "KV61G-RK6",
                             "KV61G-RK6-TZO", "KV61RT-U6-N5", "KV61RT-Y6-N4", "KV61RT-U6-N4", "KV61G-Y6"})
        EXPECT_EQ(list->List()->findItems(QString::fromLatin1(name), Qt::MatchExactly).size(), 1) << name;
}

TEST_F(ModelPackagesEmulation, KV61GModelWindowShowsItsSettingsGrid)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61G-JR6"));
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Устройство KV61G-JR6 - (Эмуляция)"));
    EXPECT_TRUE(Boxes().empty());
    auto* page = window->findChild<QWidget*>(QStringLiteral("pSettings_grd_MTZ1"));
    ASSERT_NE(page, nullptr);
    auto* grid = page->findChild<TStringGrid*>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->DisplayText(1, 1), QStringLiteral("5.00"));
    EXPECT_EQ(grid->DisplayText(1, 2), QStringLiteral("0.30"));
    KeepGrab(window, QStringLiteral("kv61g-jr6.png"));
    CloseWindow(window);
}

TEST_F(ModelPackagesEmulation, KV61RTModelWindowOpensWithItsPages)
{
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/IntfData.db"), fProg.filePath("IntfData.db")));
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61RT-JR6-N4"));
    for (const TMessageBoxRequest& box : Boxes()) ADD_FAILURE() << qPrintable(box.Text);
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Устройство KV61RT-JR6-N4 - (Эмуляция)"));
    EXPECT_NE(window->findChild<QWidget*>(QStringLiteral("tsSettings")), nullptr);
    KeepGrab(window, QStringLiteral("kv61rt-jr6-n4.png"));
    CloseWindow(window);
}

namespace {

// The relay simulator on a pty answering as a KV61G-JR6 at slave 1 from the test model database.
class ModelPackagesOverLine : public ModelPackagesEmulation
{
protected:
    void TearDown() override
    {
        if (KVLib && KVLib->RTUConnection()) KVLib->RTUConnection()->Close();
        fSlave.Stop();
        ModelPackagesEmulation::TearDown();
    }
    void StartRelay(const QJsonObject& Memory = {})
    {
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            GTEST_SKIP() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        const QString models = QStringLiteral(VORNA_TEST_PLUGIN_DIR "/KV61RT/");
        const QString scenario = fData.filePath(QStringLiteral("kv61g-jr6.json"));
        QFile f(scenario);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QJsonObject memory{{"0xE000", "07"}};
        for (auto it = Memory.begin(); it != Memory.end(); ++it)
            memory.insert(it.key(), it.value());
        f.write(QJsonDocument(QJsonObject{{"memory", memory},
                                          {"server_id", QString::fromLatin1(QByteArray("KV61G-JR6\xFF").toHex())}})
                    .toJson());
        f.close();
        TPtyModbusSlave::TOptions options;
        options.RelaySim = true;
        options.RelaySimArgs = {QStringLiteral("--db"),       models + QStringLiteral("71EBA52C.db"),
                                QStringLiteral("--db"),       models + QStringLiteral("KV61RT_Global.db"),
                                QStringLiteral("--scenario"), scenario};
        ASSERT_TRUE(fSlave.Start(options)) << fSlave.Error().toStdString();
    }
    void Scan() { ScanAddressOne(fSlave.MasterPath()); }
    // The memory reads (function 0x44) the simulator received, as "AA AA AA" start addresses.
    QStringList MemoryReads() const
    {
        QStringList starts;
        for (const QString& line : fSlave.RelaySimLog()) {
            const QStringList parts = line.split(u' ');
            if (parts.size() < 9 || parts[1] != QLatin1String("request") || parts[4].toUpper() != u"44") continue;
            starts << parts.mid(5, 3).join(u' ').toUpper();
        }
        return starts;
    }

    TPtyModbusSlave fSlave;
};

} // namespace

TEST_F(ModelPackagesOverLine, ScanFindsTheModelAndItsWindowReadsTheRelay)
{
    StartRelay();
    Scan();
    ASSERT_EQ(MainScan->FoundDevices().size(), 1);
    auto* dev = qobject_cast<IDevGlobalInfo*>(MainScan->FoundDevices()[0].data());
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(dev->GetAdres(), 1);
    EXPECT_EQ(dev->DeviceName(), QStringLiteral("KV61G-JR6"));

    MainScan->CreateDevForm(0);
    ASSERT_EQ(Windows().size(), 1);
    QPointer<QWidget> window = Windows()[0];
    TStringGrid* grid = nullptr;
    ASSERT_TRUE(WaitFor(15000, [&] {
        QWidget* page = window ? window->findChild<QWidget*>(QStringLiteral("pSettings_grd_MTZ1")) : nullptr;
        grid = page ? page->findChild<TStringGrid*>() : nullptr;
        return grid && grid->DisplayText(1, 1) == u"5.00";
    }));
    EXPECT_EQ(grid->DisplayText(1, 2), QStringLiteral("0.30"));
    // The settings came over the line: the simulator was asked for the settings area.
    EXPECT_TRUE(MemoryReads().contains(QStringLiteral("01 00 00"))) << qPrintable(MemoryReads().join(u','));
    KeepGrab(window, QStringLiteral("kv61g-jr6-pty.png"));
    CloseWindow(window);
}

// The KV61G-JR6 window found by the scan serves the engineer's device commands over the line: all logs
// erased one after the other, the computer's time set, the module memory dumped to a file.
TEST_F(ModelPackagesOverLine, KV61GWindowErasesLogsSetsTheClockAndDumpsTheModule)
{
    QByteArray module;
    for (int i = 0; i < 0x200; ++i)
        module.append(char((i * 5 + 1) & 0xFF));
    StartRelay(QJsonObject{{"0x000000", QString::fromLatin1(module.toHex())}});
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
        WhenModal<TfrmPassword>([](TfrmPassword* F) {
            F->edtPassword->SetText(F->Password());
            F->btnOk->Click();
        });
        item->Click();
    };
    const auto lastBox = [this] { return Boxes().empty() ? QString() : Boxes().back().Text; };
    // Activated, the window takes the password it read from the relay.
    QApplication::setActiveWindow(window->window());
    QEvent activation(QEvent::ActivationChange);
    QCoreApplication::sendEvent(window, &activation);
    click("mnuClear_All_Logs");
    ASSERT_TRUE(WaitFor(10000, [&] { return lastBox() == QStringLiteral("Все журналы очищены"); })) << qPrintable(lastBox());

    KeyState::SetModifierSource([] { return Qt::ControlModifier; });
    click("mnuSetClockValues");
    KeyState::SetModifierSource({});
    ASSERT_TRUE(WaitFor(10000, [&] { return lastBox() == QStringLiteral("Дата/время компьютера установлены на устройстве"); }))
        << qPrintable(lastBox());

    const QString file = fData.filePath(QStringLiteral("module.comd"));
    TFileDialog::SetRunner([file](TFileDialog& D) {
        D.SetFileName(file);
        return true;
    });
    click("mnuSaveComModuleData");
    ASSERT_TRUE(WaitFor(10000, [&] { return lastBox().startsWith(QStringLiteral("DataStream saved to file")); }))
        << qPrintable(lastBox());
    TFileDialog::SetRunner({});
    QFile dump(file);
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const QByteArray saved = dump.readAll();
    ASSERT_EQ(saved.size(), 431);
    EXPECT_EQ(saved.mid(8), module.mid(8, 423));

    // What the simulator was asked, in order: the three erases, the clock write, the memory reads.
    QStringList asked;
    for (const QString& line : fSlave.RelaySimLog()) {
        const QStringList parts = line.split(u' ');
        if (parts.size() < 9 || parts[1] != QLatin1String("request")) continue;
        const QString function = parts[4].toUpper();
        if (function == u"67" || function == u"69" || function == u"43")
            asked << parts.mid(4, function == u"69" ? 5 : 4).join(u' ').toUpper();
    }
    EXPECT_EQ(asked, QStringList({"67 03 FE FF", "67 01 FE FF", "67 04 FE FF", "69 F0 01 00 03", "43 00 00 08",
                                  "43 00 00 88", "43 00 01 08", "43 00 01 88"}))
        << qPrintable(asked.join(u','));
    CloseWindow(window);
}

TEST_F(ModelPackagesEmulation, ModelWithDatabaseTreesBuildsTheSameGridFromText)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61G-RK6-TZO"));
    ASSERT_FALSE(window.isNull());
    for (const TMessageBoxRequest& box : Boxes()) ADD_FAILURE() << qPrintable(box.Text);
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
