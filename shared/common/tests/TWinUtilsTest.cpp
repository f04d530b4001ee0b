#include "TWinUtils.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "Forms.h"
#include "Messages.h"
#include "SerialPortList.h"
#include "TStrings.h"
#include "TThread.h"
#include "TVclUtils.h"

#include "TestWait.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>

namespace {

const QString PropEventsLib = QStringLiteral(VORNA_BUILD_DIR "/lib/libPropEventsLib.so");

} // namespace

TEST(WinUtils, ProcInThreadRunsOffTheMainThreadAndNeverBlocksTheCaller)
{
    std::atomic<int> ran{0};
    std::atomic<bool> onMain{true};
    TWinUtils::ExecuteProcInThread(
        [&] {
            onMain = TThread::IsMainThread();
            ++ran;
        },
        0);
    EXPECT_TRUE(SpinUntil([&] { return ran == 1; }));
    EXPECT_FALSE(onMain);

    QElapsedTimer timer;
    timer.start();
    TWinUtils::ExecuteProcInThread([&] { ++ran; }, 500);
    EXPECT_LT(timer.elapsed(), 400); // the caller does not sleep
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(SpinUntil([&] { return ran == 2; }));
    EXPECT_GE(timer.elapsed(), 490);
}

TEST(WinUtils, AProcThatThrowsReachesTheApplicationsHandler)
{
    QStringList errors;
    bool onMain = false;
    auto previous = SetApplicationExceptionHandler([&](const Exception& e) {
        errors.append(e.Message());
        onMain = TThread::IsMainThread();
    });
    TWinUtils::ExecuteProcInThread([] { throw Exception(QStringLiteral("lost connection")); }, 0);
    EXPECT_TRUE(SpinUntil([&] { return !errors.isEmpty(); }));
    SetApplicationExceptionHandler(previous);
    EXPECT_EQ(errors, QStringList({QStringLiteral("lost connection")}));
    EXPECT_TRUE(onMain);
}

TEST(WinUtils, TimeCounterAndHiddenMessageWindows)
{
    EXPECT_EQ(TWinUtils::GetTimeFrequency(), 1'000'000'000);
    const std::int64_t a = TWinUtils::GetTimeCounter();
    EXPECT_GE(TWinUtils::GetTimeCounter(), a);

    QList<TMessage> received;
    QObject* wnd = TWinUtils::CreateHiddenWindow([&](TMessage& m) { received.append(m); });
    ASSERT_TRUE(PostMessage(wnd, 1725, 7, -3));
    EXPECT_TRUE(SpinUntil([&] { return !received.isEmpty(); }));
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0].Msg, 1725);
    EXPECT_EQ(received[0].WParam, 7);
    EXPECT_EQ(received[0].LParam, -3);

    PostMessage(wnd, 1825);
    TWinUtils::DestroyHiddenWindow(wnd);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(received.size(), 1);
}

TEST(WinUtils, CaptionsAndTitleBars)
{
    QString caption = QStringLiteral("stale");
    EXPECT_EQ(TWinUtils::GetWindowCaption(nullptr, caption), -1);
    EXPECT_EQ(caption, QString());
    TForm form;
    form.SetCaption(QString());
    EXPECT_EQ(TWinUtils::GetWindowCaption(&form, caption), 0);
    EXPECT_EQ(caption, QString());
    form.SetCaption(QString(300, u'x'));
    EXPECT_EQ(TWinUtils::GetWindowCaption(&form, caption), 255);

    // The window manager owns the title bar of a top-level window.
    TTitleBarInfoEx info;
    TCaptionBarParts parts;
    EXPECT_FALSE(TWinUtils::GetTitleBarInfo(&form, info));
    EXPECT_EQ(info.cbSize, 140u);
    EXPECT_FALSE(TWinUtils::GetCaptionBarPartsW(&form, parts));

    QMdiArea area;
    area.resize(800, 600);
    QMdiSubWindow* child = area.addSubWindow(new QWidget);
    child->setWindowTitle(QStringLiteral("KV61RT device 12"));
    child->resize(400, 300);
    area.show();
    child->show();
    ASSERT_TRUE(TWinUtils::GetCaptionBarPartsW(child, parts));
    EXPECT_EQ(parts.Title, QStringLiteral("KV61RT device 12"));
    EXPECT_GT(parts.TitleWidth, parts.ExtraWidth);
    EXPECT_GT(parts.ControlBoxWidth, 0);
    EXPECT_EQ(parts.PreferredWidth,
              parts.TitleWidth + parts.SystemMenuWidth + parts.ControlBoxWidth + parts.ExtraWidth);

    TNonClientMetrics metrics;
    EXPECT_TRUE(TWinUtils::GetNonClientMetrics(metrics));
    EXPECT_EQ(metrics.cbSize, 504u);
}

TEST(WinUtils, CheckMarkOfAMenuCommand)
{
    QMenu menu;
    menu.addAction(QStringLiteral("Stay on top"))->setData(0xF200);
    EXPECT_FALSE(TWinUtils::CheckSystemMenuItem(&menu, 0xF200, true)); // was unchecked
    EXPECT_TRUE(menu.actions()[0]->isChecked());
    EXPECT_TRUE(TWinUtils::CheckSystemMenuItem(&menu, 0xF200, false)); // was checked
    EXPECT_FALSE(menu.actions()[0]->isChecked());
    EXPECT_TRUE(TWinUtils::CheckSystemMenuItem(&menu, 0x1234, true)); // no such command
}

TEST(WinUtils, Monitors)
{
    TMonitorInfoArray monitors(1); // existing entries stay
    ASSERT_TRUE(TWinUtils::EnumScreenMonitors(monitors));
    ASSERT_EQ(monitors.size(), 1 + QGuiApplication::screens().size());
    EXPECT_EQ(monitors[1].cbSize, 40u);

    TForm* savedMain = Application()->MainForm();
    Application()->SetMainForm(nullptr);
    TMonitorInfo info;
    QScreen* screen = reinterpret_cast<QScreen*>(1);
    EXPECT_FALSE(TWinUtils::GetAppMonitorInfo(info, &screen));
    EXPECT_EQ(screen, nullptr);

    TForm main;
    main.Show();
    Application()->SetMainForm(&main);
    ASSERT_TRUE(TWinUtils::GetAppMonitorInfo(info, &screen));
    EXPECT_EQ(screen, main.screen());
    EXPECT_EQ(info.rcWork, main.screen()->availableGeometry());
    EXPECT_EQ(info.dwFlags & TMonitorInfo::MONITORINFOF_PRIMARY,
              main.screen() == QGuiApplication::primaryScreen() ? 1u : 0u);
    TMonitorSize size;
    ASSERT_TRUE(TWinUtils::GetAppMonitorSize(size));
    EXPECT_EQ(size.cx, main.screen()->geometry().width());
    Application()->SetMainForm(savedMain);
}

TEST(WinUtils, SerialPortsComeFromTheProgramsPortListWithoutBluetooth)
{
    SetSerialPortSource([] { return QStringList{"/dev/ttyUSB0", "/dev/rfcomm0", "/dev/ttyS1"}; });
    TStringList ports;
    ports.Add(QStringLiteral("stale"));
    TWinUtils::EnumSerialPorts(&ports);
    SetSerialPortSource(nullptr);
    EXPECT_EQ(ports.ToStringList(), QStringList({"/dev/ttyS1", "/dev/ttyUSB0"}));
}

TEST(WinUtils, ExportedFunctionsOfASharedObject)
{
    TStringList names;
    TWinUtils::EnumExportedFuncNames(PropEventsLib, &names);
    EXPECT_GE(names.IndexOf(QStringLiteral("_Z13ExtractTokensRK7QString5QChar")), 0);
    EXPECT_LT(names.IndexOf(QStringLiteral("_ZN7QString6appendERKS_")), 0); // imported, not defined here

    // The start of a decorated name up to its parameter code finds the whole name, in any letter case.
    EXPECT_EQ(TWinUtils::GetMangledFuncName(PropEventsLib, QStringLiteral("_Z13ExtractTokensRK7QString5")),
              QStringLiteral("_Z13ExtractTokensRK7QString5QChar"));
    EXPECT_EQ(TWinUtils::GetMangledFuncName(PropEventsLib, QStringLiteral("_z13extracttokensrk7qstringr8")),
              QStringLiteral("_Z13ExtractTokensRK7QStringR8TStrings5QChar"));
    EXPECT_EQ(TWinUtils::GetMangledFuncName(PropEventsLib, QStringLiteral("NoSuchRoutine")), QString());
}

TEST(WinUtils, OtherFilesGiveNoExports)
{
    QTemporaryDir dir;
    QFile source(PropEventsLib);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray elf = source.readAll();
    auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    };
    const QStringList files = {
        write(QStringLiteral("module.dll"), QByteArray("MZ\x90\0", 4) + QByteArray(200, 0)),
        write(QStringLiteral("head.so"), elf.left(64)),
        write(QStringLiteral("cut.so"), elf.left(elf.size() / 2)),
        dir.filePath(QStringLiteral("missing.so"))};
    for (const QString& file : files) {
        TStringList names;
        names.Add(QStringLiteral("stale"));
        TWinUtils::EnumExportedFuncNames(file, &names);
        EXPECT_EQ(names.Count(), 0) << file.toStdString();
    }
}

TEST(VclUtils, IntProgressEventDrivesTheBar)
{
    TProgressBar bar;
    TVclUtils::IntProgressEvent(-40, &bar);
    EXPECT_EQ(bar.Max(), 40);
    TVclUtils::IntProgressEvent(10, &bar);
    EXPECT_EQ(bar.Position(), 10);
}
