#include "uVornaMain.h"

#include "ExceptionGuard.h"
#include "MessageBoxService.h"
#include "uDevInfoTools.h"
#include "uKVLib.h"
#include "uKVMain.h"
#include "uSingleInstance.h"

#include <QApplication>
#include <QStandardPaths>
#include <memory>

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
        window->show();
        code = app.exec();
    }
    DoneMainProgram();
    return code;
}
