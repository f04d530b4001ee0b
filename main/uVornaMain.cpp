#include "uVornaMain.h"

#include "ExceptionGuard.h"
#include "MessageBoxService.h"
#include "SQLite.h"
#include "uDevInfoTools.h"
#include "uKVLib.h"
#include "uKVMain.h"
#include "uSingleInstance.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <malloc.h>
#include <memory>

namespace {

// The resident memory of this process in kB, from the kernel's status file; 0 when unreadable.
long ResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Once the start is over (packages loaded, maps built, the scan list made), the statements and pages the
// databases prepared and read for it and the heap the start freed go back to the system; what a window
// needs later is prepared and read again.
void ReturnStartMemory()
{
    TSQLiteConnection::ReleaseKeptStatementsOfAll();
    TSQLiteConnection::ReleaseCachedPagesOfAll();
    malloc_trim(0);
}

// With "--startup-report" the program writes one line to standard output once the main window has
// painted for the first time (packages loaded, scan list made), "started rss_kb=<n>", and quits: the
// start-up benchmark times the start from outside the process by this line.
class TStartupReport : public QObject
{
public:
    explicit TStartupReport(QWidget* Window) : QObject(Window) { Window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint && !fDone) {
            fDone = true;
            QTimer::singleShot(0, this, [] {
                std::printf("started rss_kb=%ld\n", ResidentKb());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    bool fDone = false;
};

} // namespace

int VornaMain(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The data folder is $XDG_DATA_HOME/vorna.
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName(QStringLiteral("vorna"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VORNA_VERSION));
    SetApplicationTitle(QStringLiteral("VORNA"));

    TSingleInstanceGuard guard(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                               QStringLiteral("vorna"));
    if (!guard.TryAcquire()) {
        MessageBox(InstanceRunningMessage(), ApplicationTitle(), MB_OK | MB_ICONERROR);
        guard.ActivateRunningInstance();
        return 1;
    }

    InitMainProgram();
    int code = 0;
    if (KVLib && !KVLib->DBFailed()) {
        auto window = std::make_unique<TfrmMain>();
        QObject::connect(&guard, &TSingleInstanceGuard::activateRequested, window.get(), [w = window.get()] {
            if (w->isMinimized()) w->showNormal();
            w->raise();
            w->activateWindow();
        });
        if (QCoreApplication::arguments().contains(QStringLiteral("--startup-report")))
            new TStartupReport(window.get());
        window->show();
        QTimer::singleShot(0, window.get(), &ReturnStartMemory);
        code = app.exec();
    }
    DoneMainProgram();
    return code;
}
