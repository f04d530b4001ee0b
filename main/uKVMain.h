#pragma once

#include "uKVDevInfo.h"
#include "uScan.h"
#include "uVirtualList.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QSplitter;
class QToolBar;
class TKVComEvent;
class TfrmMBMonitor;

// The program's main window: device windows in the MDI area, the scan panel on the left (the list of
// emulated devices above the scan list), the tool bar a device window may extend, and the serial port.
class TfrmMain : public QMainWindow,
                 public IChildFormInfo,
                 public IProgOptions,
                 public IUpdateUserDevInfo,
                 public IfrmMain
{
    Q_OBJECT
    Q_INTERFACES(IChildFormInfo IProgOptions IUpdateUserDevInfo IfrmMain)
public:
    explicit TfrmMain(QWidget* Parent = nullptr);
    // Stores the panel and window settings.
    ~TfrmMain() override;

    // IChildFormInfo, IProgOptions, IUpdateUserDevInfo, IfrmMain
    QWidget* FindChildForm(const QString& DevName, int Adres) override;
    bool ExtRegListEnabled() override;
    void UpdateUserDevInfo(QObject* Obj) override;
    void InsertToolBar(QWidget* ToolBar) override;
    void SelectDevInList(const QString& DevName, std::uint8_t DevAdres, const QString& DevSpec,
                         bool Emul) override;

    // Puts a device window made by a descriptor into the MDI area and shows it.
    // Opens the device details window, or closes it when the action was checked.
    void DetailDevInfoExecute(bool Checked);
    // Opens the Modbus monitor as a child window, or frees it.
    void MBMonitorExecute(bool Checked);
    TfrmMBMonitor* MBMonitor() const;
    // Opens the Modbus terminal on the program's connection for the selected emulated device's library.
    void ModBusTerminalExecute();
    QWidget* AddDevForm(QWidget* Form);
    // The device windows in the MDI area, in its order.
    QList<QWidget*> DevForms() const;
    // True when every child allows closing.
    bool CloseQuery();

    // Connect or disconnect, as the tool bar button does.
    void ComPortExecute();
    int ComState() const { return FComState; }
    QString OldComPort() const { return fOldComPort; }
    // The port watcher of this window (tests give it a fake port list).
    TKVComEvent* ComEvent() const { return FKVComEvent; }
    // Delay before a port that came back is reopened.
    void SetReopenDelay(int Ms) { fReopenDelay = Ms; }

    QAction* Action(const QString& Name) const;
    QString StatusText(int Panel) const;
    QMdiArea* MdiArea() const { return mdi; }
    QWidget* ScanPanel() const { return pnlScan; }
    QToolBar* MainToolBar() const { return tbMain; }
    QMenu* OptionsMenu() const { return mnuOptions; }
    QMenu* ServiceMenu() const { return mnuService; }
    QAction* ShowComModuleItem() const { return mnuShowComModule; }
    TfrmVirtualList* VirtualList() const { return fVirtualList; }
    bool Started() const { return fStarted; }
    // Runs a command of the "Service" menu (2025 to 2033).
    void RunExtraCommand(int Command);
    void InsertExtraCommands();

    // Hooks of the two settings dialogs (defined with the dialogs).
    void ComSettingsExecute();
    void ProgSetExecute();
    // The scan-type selection changed in the settings dialog.
    void DevForScanListChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreatePanels();
    void FormShow();
    void LoadCaptions();
    void RestoreActionStates();
    void UpdatePortState();
    void UpdateConnectHint(bool Connect);
    void NotifyDevFormsPortState(bool Open);
    void ComChange(int EventType, const QString& ComName);
    void ReopenLostPort();
    void FormClose();
    void SaveState();
    void VirtualExecute(bool Checked);
    void ScanPnlExecute(bool Checked);
    void ShowCommandPath(bool Checked);
    void TileHorizontal();
    void TileVertical();
    void UpdateWindowMenu();
    bool HandleHiddenKeys(QKeyEvent* event);
    // Takes a device window's tool bar out of the main window and gives it back to its window.
    void HandBackToolBar(QToolBar* Bar);
    QString LangText(const QString& Element, const QString& Name,
                     const QString& Default = QStringLiteral("Error"));
    int ReadStoredInt(const QString& Name, int Default);
    void StoreInt(const QString& Name, int Value);
    void ApplicationError(const class Exception& E);
    // Command 2027: the captions of the first child's controls as a text list.
    void CollectChildCaptions();

    QMdiArea* mdi;
    QSplitter* spl;
    QWidget* pnlScan;
    QSplitter* splScan;
    QToolBar* tbMain;
    QLabel* sbPanels[3];
    QMenu* mnuFile;
    QMenu* mnuView;
    QMenu* mnuWindows;
    QMenu* mnuTools;
    QMenu* mnuHelp;
    QMenu* mnuOptions;
    QMenu* mnuService = nullptr;
    QAction* mnuShowComModule;
    QAction* mnuExtendedRegList;
    QAction* mnuLogScanning;
    QAction* mnuShowCommandPath;
    QAction* mnuEnableScaling;
    QAction* mnuInsertExtraCommands;
    std::map<QString, QAction*> fActions;
    // The window each device tool bar came from while the main window shows it.
    QHash<QToolBar*, QPointer<QWidget>> fToolBarOwners;

    TKVComEvent* FKVComEvent;
    QPointer<TfrmVirtualList> fVirtualList;
    QPointer<TScan> fScan;
    QPointer<TfrmMBMonitor> fMBMonitor;
    // Whether the monitor was open when closing began; its window goes before the state is stored.
    int fMBMonitorVisibleAtClose = -1;
    QString fOldComPort;
    signed char FComState = -1;
    bool CommandsReady = false;
    bool fStarted = false;
    bool fClosed = false;
    int fReopenDelay = 700;
};
