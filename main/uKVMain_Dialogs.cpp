// The two settings dialogs of the main window: the serial port (only while the port is closed) and
// the program settings (device types to scan, language).

#include "uKVMain.h"

#include "TMBRTUConnection.h"
#include "uComConfig.h"
#include "uFrmProgSettings.h"
#include "uKVLib.h"
#include "uScan.h"

#include <QAction>
#include <QDialog>
#include <QTimer>

void TfrmMain::ComSettingsExecute()
{
    TMBRTUConnection* con = KVLib ? KVLib->RTUConnection() : nullptr;
    if (con && con->Active()) return;
    if (TComConfig::Execute(this, con) != QDialog::Accepted) return;
    KVLib->SaveComSettings();
    UpdateConnectHint(true);
}

void TfrmMain::ProgSetExecute()
{
    bool endProgram = false;
    {
        TfrmProgSettings dlg(this, this);
        if (MainScan) MainScan->ScanStop();
        dlg.SetOnDevForScanListChange([this] { DevForScanListChanged(); });
        dlg.LoadLeftAndRigthItems();
        dlg.exec();
        endProgram = dlg.EndProgram();
    }
    // A new language takes effect at the next start: end the program the ordinary way.
    if (endProgram) QTimer::singleShot(0, this, [this] { close(); });
}
