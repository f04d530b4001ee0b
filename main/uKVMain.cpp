/*
 * Runs the main window: the constructor builds actions, panels and menus, and the first show
 * finishes start-up with the scan types, the scanner and the stored action states. Menus and tool
 * bar share the actions in fActions, whose handlers do the work. The connection's opened and
 * closed signals lead to UpdatePortState, which brings captions, scanner and device windows in
 * line. FComState is 1 for a port opened here, 0 for one lost while open and -1 for one closed on
 * purpose. Closing asks the device windows first, then stops their traffic, stores the state,
 * closes the port and frees them.
 */
#include "uKVMain.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "Format.h"
#include "Forms.h"
#include "MessageBoxService.h"
#include "TDialogUtils.h"
#include "TFileUtils.h"
#include "TKeybdUtils.h"
#include "TMBRTUConnection.h"
#include "uAppErrorForm.h"
#include "uDetailDevInfo.h"
#include "uDevInfoTools.h"
#include "uKVComEvent.h"
#include "uKVLib.h"
#include "uKVLibRoutines.h"
#include "uKVMainLib.h"
#include "uKVMessages.h"
#include "uLanguage.h"
#include "uMainLang.h"
#include "uProgSettings.h"
#include "uMBMonitor.h"
#include "uModbusTerminal.h"
#include "uScan.h"
#include "uSplashForm.h"
#include "uTextViewer.h"
#include "uVirtualList.h"
#include "uWindowTexts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QSysInfo>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>

namespace {
// Besides naming the window, this is the key for its language texts and its stored settings, so a
// change would lose both.
const QString MainFormName = QStringLiteral("frmMain");
// The wider value makes room for the terminal button that HandleHiddenKeys shows.
constexpr int ToolBarWidth = 196;
constexpr int ToolBarWidthWithTerminal = 232;

// Closes a device window's frame in the work area once the window has closed itself (its own close(),
// not the frame's): the frame is otherwise left empty. A click on the frame's close button closes the
// window from inside the frame's own close and needs nothing from here.
class TSubWindowFollower : public QObject
{
public:
    // The frame is the parent, so the follower lives exactly as long as the frame it may have to
    // close.
    TSubWindowFollower(QMdiSubWindow* Sub, QWidget* Form) : QObject(Sub), fSub(Sub), fForm(Form)
    {
        Form->installEventFilter(this);
        // A window freed without a Close event is caught here. By the time Follow runs, fForm is
        // null and the frame is removed.
        connect(Form, &QObject::destroyed, this, [this] { FollowLater(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == fForm && event->type() == QEvent::Close) {
            // The window answers the close in its own handler, after this filter: look once it has.
            fShownAtClose = !fForm->isHidden();
            FollowLater();
        }
        return false;
    }

private:
    void FollowLater()
    {
        // The call is queued on this object, so it is dropped when the frame, and the follower
        // with it, goes first.
        QMetaObject::invokeMethod(this, [this] { Follow(); }, Qt::QueuedConnection);
    }
    void Follow()
    {
        if (!fSub || fSub->isHidden()) return; // the frame is closing, or was closed, by itself
        // A window that refused stays shown; a minimised frame hides its window without any close.
        if (fForm && !(fShownAtClose && fForm->isHidden())) return;
        // Hiding comes first so that a second queued call, after a close followed by destruction,
        // returns at the top. The frame is freed later because this method runs in one of its
        // children.
        fSub->hide();
        fSub->deleteLater();
    }

    QPointer<QMdiSubWindow> fSub;
    QPointer<QWidget> fForm;
    bool fShownAtClose = false;
};

// The enum value is the index into the table, so the order of the names must match TBaudRate:
// value 6 gives "9600". A value outside the table gives "Custom".
QString SpeedName(TBaudRate Speed)
{
    static const char* const names[] = {"110",   "300",   "600",    "1200",   "2400",
                                        "4800",  "9600",  "14400",  "19200",  "38400",
                                        "56000", "57600", "115200", "128000", "256000"};
    const int i = int(Speed);
    return i >= 0 && i < int(std::size(names)) ? QString::fromLatin1(names[i]) : QStringLiteral("Custom");
}

// "OnlyOneDev=<n>" on the command line wins over the stored "MainProg\OnlyOneDev".
bool OnlyOneDevOption()
{
    // The first argument is the program's own path and is skipped.
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (const QString& arg : args) {
        const int eq = arg.indexOf(QLatin1Char('='));
        // At 0 or below there is no name before the sign, or no sign at all, and the argument is
        // passed over.
        if (eq <= 0 || arg.left(eq).compare(QStringLiteral("OnlyOneDev"), Qt::CaseInsensitive) != 0) continue;
        const QString value = arg.mid(eq + 1).trimmed();
        // "OnlyOneDev=" without a value decides nothing; the search goes on and may end at the
        // stored setting.
        if (value.isEmpty()) continue;
        bool ok = false;
        const int n = value.toInt(&ok);
        // The first argument with a value settles it: "OnlyOneDev=2" is true, while "OnlyOneDev=0"
        // and "OnlyOneDev=abc" are false whatever is stored.
        return ok && n != 0;
    }
    return KVLib && KVLib->GetStorageIntValue(QStringLiteral("MainProg\\OnlyOneDev")) != 0;
}

// The tool bar's pictures by image index: 0 connect, 1 disconnect, 2 settings, 3 settings (port closed),
// 4 scan panel, 5 emulation, 6 program settings, 7 terminal.
void SetImage(QAction* Action, int Index)
{
    static const QStyle::StandardPixmap pixmaps[] = {QStyle::SP_MediaPlay,
                                                     QStyle::SP_MediaStop,
                                                     QStyle::SP_FileDialogDetailedView,
                                                     QStyle::SP_FileDialogDetailedView,
                                                     QStyle::SP_FileDialogListView,
                                                     QStyle::SP_ComputerIcon,
                                                     QStyle::SP_FileDialogInfoView,
                                                     QStyle::SP_DriveNetIcon};
    if (Index < 0 || Index >= int(std::size(pixmaps))) return;
    // Images 2 and 3 share one picture, so the icon alone does not tell them apart; the property
    // does.
    Action->setProperty("ImageIndex", Index);
    Action->setIcon(QApplication::style()->standardIcon(pixmaps[Index]));
}
} // namespace

TfrmMain::TfrmMain(QWidget* Parent) : QMainWindow(Parent)
{
    setObjectName(MainFormName);
    // The actions come first because panels and menus fetch them by name, and Action answers
    // nullptr for a name not yet registered.
    CreateActions();
    CreatePanels();
    CreateMenus();
    sbPanels[1]->setText(QStringLiteral("Загрузка..."));
    if (KVLib) {
        KVLib->ProgSettings()->WinSizeRead(MainProgName, this);
        KVLib->ProgSettings()->WinPositionRead(MainProgName, this);
        KVLib->SetMDIArea(mdi);
    }
    FKVComEvent = new TKVComEvent(this);
    FKVComEvent->OnComChange = [this](TEventType Type, const QString& Name) { ComChange(int(Type), Name); };
    const QIcon icon = ReadAppIcon();
    if (!icon.isNull()) QApplication::setWindowIcon(icon);
    // Errors of handlers end here: the splash goes, the cursor comes back, the device windows are usable
    // again and the message is added to the error window.
    SetApplicationExceptionHandler([this](const Exception& E) { ApplicationError(E); });
    // The device windows give their file dialogs Russian titles and filters, as they do their other texts.
    TFileDialog::SetTextHook([](const QString& Text) { return WindowTexts::Translate(Text); });
    // Key releases go to whichever widget has the focus, so the filter sits on the application and
    // eventFilter narrows it to this window.
    qApp->installEventFilter(this);
    // Posted messages without a target and windows centred on the program reach this window.
    Application()->SetMainWindow(this);
}

// The application-wide hooks go first, since the error handler captures this window. The state is
// saved while the child widgets still exist, and inside Guarded because an exception must not
// leave a destructor.
TfrmMain::~TfrmMain()
{
    qApp->removeEventFilter(this);
    SetApplicationExceptionHandler(nullptr);
    TFileDialog::SetTextHook(nullptr);
    if (Application()->MainWindow() == this) Application()->SetMainWindow(nullptr);
    Guarded([this] { SaveState(); });
    delete fVirtualList.data();
    // MainLib is a global that may belong to someone else; it is freed only when this window is
    // its parent, and then cleared so no dangling pointer stays behind.
    if (MainLib && MainLib->parent() == this) {
        delete MainLib;
        MainLib = nullptr;
    }
    if (KVLib && KVLib->MDIArea() == mdi) KVLib->SetMDIArea(nullptr);
}

void TfrmMain::ApplicationError(const Exception& E)
{
    CloseSplashForm();
    // Override cursors form a stack and one restore removes one level, so the loop runs until none
    // is left.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // An operation broken off by the error may have left controls disabled; windows that offer
    // IResetControls get them back before the message appears.
    for (QWidget* child : DevForms())
        if (auto* reset = qobject_cast<IResetControls*>(child)) reset->SetEnabledValueForControls(true);
    TfrmAppError::AddError(E.Message());
}

// --- building the window ---

void TfrmMain::CreateActions()
{
    struct TActionDef
    {
        const char* Name;
        const char* Caption;
        bool Checkable;
    };
    static const TActionDef defs[] = {
        {"nactExit", "Выйти", false},
        {"actHelp", "О нас", false},
        {"actComSettings", "Настройки Com-порта", false},
        {"actProgSet", "Настройки", false},
        {"actComPort", "Подключиться", false},
        {"actVirtual", "Эмуляция", true},
        {"actScanPnl", "Панель сканирования", true},
        {"actMBMonitor", "Монитор ModBus", true},
        {"actDetailDevInfo", "Подробная информация", true},
        {"actCascade", "Каскадом", false},
        {"actTileHoriz", "Горизонтально", false},
        {"actTileVert", "Вертикально", false},
        {"actModBusTerminal", "ModBus Терминал", false},
    };
    // The captions in the table are defaults: LoadCaptions replaces them at the first show with
    // the texts of the current language.
    for (const TActionDef& def : defs) {
        auto* action = new QAction(QString::fromUtf8(def.Caption), this);
        action->setObjectName(QString::fromLatin1(def.Name));
        action->setCheckable(def.Checkable);
        fActions[action->objectName()] = action;
    }
    // A click or trigger() emits triggered, but setChecked does not. Code can therefore correct a
    // check mark without running the handler, which several methods here rely on.
    auto on = [this](const char* name, auto handler) {
        connect(Action(QString::fromLatin1(name)), &QAction::triggered, this, GuardedSlot(handler));
    };
    on("nactExit", [this] { close(); });
    on("actComSettings", [this] { ComSettingsExecute(); });
    on("actProgSet", [this] { ProgSetExecute(); });
    on("actComPort", [this] { ComPortExecute(); });
    on("actVirtual", [this](bool checked) { VirtualExecute(checked); });
    on("actScanPnl", [this](bool checked) { ScanPnlExecute(checked); });
    on("actDetailDevInfo", [this](bool checked) { DetailDevInfoExecute(checked); });
    on("actMBMonitor", [this](bool checked) { MBMonitorExecute(checked); });
    on("actModBusTerminal", [this] { ModBusTerminalExecute(); });
    on("actCascade", [this] { mdi->cascadeSubWindows(); });
    on("actTileHoriz", [this] { TileHorizontal(); });
    on("actTileVert", [this] { TileVertical(); });
    // The terminal stays hidden until Ctrl+Shift+F11 shows it.
    Action(QStringLiteral("actModBusTerminal"))->setVisible(false);
}

void TfrmMain::CreatePanels()
{
    // The tool bars stay where they are: the window offers no menu to hide them, which a right click on
    // a list without a menu of its own would otherwise show (with the bars' object names).
    setContextMenuPolicy(Qt::NoContextMenu);
    tbMain = addToolBar(QStringLiteral("tbMain"));
    tbMain->setObjectName(QStringLiteral("tbMain"));
    tbMain->setMovable(false);
    tbMain->setMinimumHeight(36);
    // An empty name stands for a separator.
    for (const char* name : {"actComPort", "actComSettings", "", "actScanPnl", "", "actVirtual", "actProgSet",
                             "actModBusTerminal"}) {
        if (*name)
            tbMain->addAction(Action(QString::fromLatin1(name)));
        else
            tbMain->addSeparator();
    }
    tbMain->setIconSize(QSize(24, 24));
    tbMain->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tbMain->setFixedWidth(ToolBarWidth);
    // The first pictures match a closed port: 0 offers to connect and 3 is the settings picture
    // for that state.
    for (auto [name, image] : {std::pair{"actComPort", 0},
                               {"actComSettings", 3},
                               {"actScanPnl", 4},
                               {"actVirtual", 5},
                               {"actProgSet", 6},
                               {"actModBusTerminal", 7}})
        SetImage(Action(QString::fromLatin1(name)), image);

    spl = new QSplitter(Qt::Horizontal, this);
    spl->setObjectName(QStringLiteral("spl"));
    pnlScan = new QWidget(spl);
    pnlScan->setObjectName(QStringLiteral("pnlScan"));
    pnlScan->setMinimumWidth(160);
    pnlScan->setMaximumWidth(320);
    auto* scanLayout = new QVBoxLayout(pnlScan);
    scanLayout->setContentsMargins(0, 0, 0, 0);
    splScan = new QSplitter(Qt::Vertical, pnlScan);
    splScan->setObjectName(QStringLiteral("splScan"));
    scanLayout->addWidget(splScan);
    // The list of emulated devices takes at most half of the panel, so the scan list stays usable.
    connect(splScan, &QSplitter::splitterMoved, this, GuardedSlot([this] {
                // Height above the limit goes to the scan list. In a panel 400 high, sizes 260 and
                // 140 become 200 and 200.
                QList<int> sizes = splScan->sizes();
                if (!fVirtualList || sizes.size() < 2) return;
                const int half = pnlScan->height() / 2;
                if (sizes[0] <= half) return;
                sizes[1] += sizes[0] - half;
                sizes[0] = half;
                splScan->setSizes(sizes);
            }));
    pnlScan->resize(160, pnlScan->height());
    // The panel appears through actScanPnl, whose stored state is restored at the first show.
    pnlScan->hide();
    mdi = new QMdiArea(spl);
    mdi->setObjectName(QStringLiteral("mdi"));
    spl->addWidget(pnlScan);
    spl->addWidget(mdi);
    // Index 1 is the work area, so it takes the extra width when the window grows.
    spl->setStretchFactor(1, 1);
    setCentralWidget(spl);

    for (int i = 0; i < 3; ++i) {
        sbPanels[i] = new QLabel(this);
        sbPanels[i]->setObjectName(QStringLiteral("sbPanel%1").arg(i));
    }
    sbPanels[0]->setText(QStringLiteral("Статус:"));
    sbPanels[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sbPanels[0]->setFixedWidth(80);
    sbPanels[1]->setMinimumWidth(250);
    sbPanels[2]->setMinimumWidth(50);
    for (QLabel* panel : sbPanels)
        statusBar()->addWidget(panel);
    statusBar()->setObjectName(QStringLiteral("sb"));
}

void TfrmMain::CreateMenus()
{
    menuBar()->setObjectName(QStringLiteral("mm"));
    mnuFile = menuBar()->addMenu(QStringLiteral("Файл"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFile->addAction(Action(QStringLiteral("nactExit")));

    mnuView = menuBar()->addMenu(QStringLiteral("Вид"));
    mnuView->setObjectName(QStringLiteral("mnuView"));
    mnuWindows = mnuView->addMenu(QStringLiteral("Окна"));
    mnuWindows->setObjectName(QStringLiteral("mnuWindows"));
    // The window list is rebuilt as the menu opens, so titles and the active mark are those of
    // that moment.
    connect(mnuWindows, &QMenu::aboutToShow, this, GuardedSlot([this] { UpdateWindowMenu(); }));
    // The action shows whether the details window is open, whoever opened or closed it.
    connect(mnuView, &QMenu::aboutToShow, this, GuardedSlot([this] {
                Action(QStringLiteral("actDetailDevInfo"))->setChecked(!frmDetailDevInfo.isNull());
                Action(QStringLiteral("actMBMonitor"))->setChecked(!fMBMonitor.isNull());
            }));
    for (const char* name : {"actScanPnl", "actMBMonitor", "actDetailDevInfo"})
        mnuView->addAction(Action(QString::fromLatin1(name)));
    mnuView->addSeparator();
    for (const char* name : {"actCascade", "actTileHoriz", "actTileVert"})
        mnuView->addAction(Action(QString::fromLatin1(name)));

    mnuTools = menuBar()->addMenu(QStringLiteral("Инструменты"));
    mnuTools->setObjectName(QStringLiteral("mnuTools"));
    mnuTools->addAction(Action(QStringLiteral("actComPort")));
    mnuTools->addAction(Action(QStringLiteral("actVirtual")));
    mnuTools->addSeparator();
    mnuTools->addAction(Action(QStringLiteral("actProgSet")));
    mnuShowComModule = mnuTools->addAction(QStringLiteral("Show Com Module..."));
    mnuShowComModule->setObjectName(QStringLiteral("mnuShowComModule"));
    // Ctrl+Shift+F12 switches this entry on and off.
    mnuShowComModule->setVisible(false);
    connect(mnuShowComModule, &QAction::triggered, this,
            GuardedSlot([] { MessageBox(QStringLiteral("ShowComModule"), ApplicationTitle(), MB_OK); }));

    mnuHelp = menuBar()->addMenu(QStringLiteral("Помощь"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelp->addAction(Action(QStringLiteral("actHelp")));
    mnuHelp->menuAction()->setVisible(false);

    mnuOptions = menuBar()->addMenu(QStringLiteral("Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    // The Options menu is shown and hidden with Ctrl+Shift+F11.
    mnuOptions->menuAction()->setVisible(false);
    auto option = [this](const char* name, const char* text) {
        QAction* a = mnuOptions->addAction(QString::fromLatin1(text));
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(true);
        return a;
    };
    mnuExtendedRegList = option("mnuExtendedRegList", "Ext. Reg. List");
    mnuLogScanning = option("mnuLogScanning", "Log Scanning");
    mnuShowCommandPath = option("mnuShowCommandPath", "Show Cmd Path");
    mnuEnableScaling = option("mnuEnableScaling", "Enable Scaling");
    mnuInsertExtraCommands = mnuOptions->addAction(QStringLiteral("Ins. Extra Cmds"));
    mnuInsertExtraCommands->setObjectName(QStringLiteral("mnuInsertExtraCommands"));
    // toggled also fires when code changes the check mark, unlike triggered, so the scanner
    // follows either way. fScan is created at the first show.
    connect(mnuLogScanning, &QAction::toggled, this, GuardedSlot([this](bool on) {
                if (fScan) fScan->SetUseLogging(on);
            }));
    connect(mnuEnableScaling, &QAction::toggled, this, GuardedSlot([](bool on) {
                if (KVLib) KVLib->SetEnableScaling(on);
            }));
    connect(mnuShowCommandPath, &QAction::toggled, this,
            GuardedSlot([this](bool on) { ShowCommandPath(on); }));
    connect(mnuInsertExtraCommands, &QAction::triggered, this,
            GuardedSlot([this] { InsertExtraCommands(); }));
}

// An unknown name gives nullptr, and the callers here use the result without a test. A name passed
// in must therefore be in the table of CreateActions.
QAction* TfrmMain::Action(const QString& Name) const
{
    auto it = fActions.find(Name);
    return it == fActions.end() ? nullptr : it->second;
}

QString TfrmMain::StatusText(int Panel) const
{
    return Panel >= 0 && Panel < 3 ? sbPanels[Panel]->text() : QString();
}

QString TfrmMain::LangText(const QString& Element, const QString& Name, const QString& Default)
{
    return MainLangText(MainFormName, Element, Name, Default);
}

// Default also replaces an entry that exists but holds no number, which the settings report as
// NoNumber.
int TfrmMain::ReadStoredInt(const QString& Name, int Default)
{
    if (!KVLib || !KVLib->ProgSettings()) return Default;
    const TVariable v = KVLib->ProgSettings()->VariableRead(MainProgName, MainFormName, Name, Default, QString());
    return v.Number == TVariable::NoNumber ? Default : v.Number;
}

void TfrmMain::StoreInt(const QString& Name, int Value)
{
    if (KVLib && KVLib->ProgSettings()) KVLib->ProgSettings()->VariableSave(MainProgName, MainFormName, Name, Value);
}

// --- first show ---

void TfrmMain::showEvent(QShowEvent* event)
{
    // Show events come again after the window was hidden. The flag is set before FormShow runs, so
    // start-up is not repeated even when it fails halfway.
    QMainWindow::showEvent(event);
    if (fStarted) return;
    fStarted = true;
    Guarded([this] { FormShow(); });
}

// The order matters: MainLib loads the scan types before the scanner reads them, the port settings
// are read before the hint names the port, and the actions are restored once the scanner and its
// list exist. UpdatePortState comes last and sets captions, pictures and the status text.
void TfrmMain::FormShow()
{
    tbMain->setFixedWidth(ToolBarWidth);
    LoadCaptions();
    QString vendor, title = QStringLiteral("VORNA");
    if (KVLib) KVLib->LoadProgVendorAndTitle(vendor, title);
    MainLib = new TKVMainLib(this);
    // The scan types are known as soon as the packages are, so a scan right after the start finds devices.
    MainLib->LoadDevListForScan();
    if (KVLib) {
        KVLib->LoadComSettings();
        if (TMBRTUConnection* con = KVLib->RTUConnection()) {
            // A connection opened or closed from elsewhere also updates the window, because the
            // display follows these signals and not just the connect action.
            connect(con, &TModbusConnection::opened, this, GuardedSlot([this] { UpdatePortState(); }));
            connect(con, &TModbusConnection::closed, this, GuardedSlot([this] { UpdatePortState(); }));
        }
    }
    UpdateConnectHint(true);
    fScan = new TScan(this, this);
    MainScan = fScan;
    fScan->CreateScanList(splScan);
    fScan->LoadDevListForScan();
    const QString version = QStringLiteral(VORNA_VERSION);
    setWindowTitle(title + QLatin1Char(' ') + version);
    if (KVLib) KVLib->SetProductVersion(version);
    // The stored width is held within the panel's limits of 160 and 320: 500 becomes 320 and 50
    // becomes 160.
    const int width = ReadStoredInt(QStringLiteral("pnlScanWidth"), 160);
    pnlScan->resize(qBound(pnlScan->minimumWidth(), width, pnlScan->maximumWidth()), pnlScan->height());
    sbPanels[0]->setText(LangText(QStringLiteral("Connection"), QStringLiteral("Text")));
    sbPanels[1]->setText(LangText(QStringLiteral("Connection"), QStringLiteral("DisCon")));
    RestoreActionStates();
    UpdatePortState();
}

// The present text is passed as the default, so an entry missing from the language texts keeps
// what it shows. The help and options menus are not translated here.
void TfrmMain::LoadCaptions()
{
    for (auto& [name, action] : fActions)
        action->setText(LangText(name, QStringLiteral("Caption"), action->text()));
    for (QMenu* menu : {mnuFile, mnuView, mnuWindows, mnuTools})
        menu->setTitle(LangText(menu->objectName(), QStringLiteral("Caption"), menu->title()));
}

void TfrmMain::RestoreActionStates()
{
    // Each action is set to the opposite of its stored state and run, so it ends as stored and its
    // handler has done its work.
    for (const char* name : {"actVirtual", "actScanPnl"}) {
        QAction* action = Action(QString::fromLatin1(name));
        // The keys are "actVirtualDown" and "actScanPnlVisible", the same ones FormClose and
        // SaveState write.
        const bool stored =
            ReadStoredInt(action->objectName() + (action == Action(QStringLiteral("actVirtual"))
                                                      ? QStringLiteral("Down")
                                                      : QStringLiteral("Visible")),
                          0) != 0;
        // With a stored 1 the action is first unchecked without running anything; trigger() then
        // checks it and calls the handler with true.
        action->setChecked(!stored);
        action->trigger();
    }
    // A monitor that cannot be created is reported and start-up goes on without it.
    if (ReadStoredInt(QStringLiteral("actMBMonitorVisible"), 0) != 0) {
        QAction* monitor = Action(QStringLiteral("actMBMonitor"));
        // The handler is called directly here instead of through trigger(). When it raises, it has
        // already taken the check mark back.
        monitor->setChecked(true);
        Guarded([&] { MBMonitorExecute(true); });
    }
}

void TfrmMain::ModBusTerminalExecute()
{
    // The library of the emulated entry selected, when the list is shown; else none.
    const int id = fVirtualList && fVirtualList->isVisible() ? fVirtualList->GetCurID() : 0;
    // The ID 0 stands for no selection and leaves the path empty; the terminal is then opened
    // without a library.
    const QString path = id != 0 && KVLib ? KVLib->GetDBPath(id) : QString();
    OpenModbusTerminal(KVLib ? KVLib->RTUConnection() : nullptr, id, path);
}

TfrmMBMonitor* TfrmMain::MBMonitor() const
{
    return fMBMonitor;
}

void TfrmMain::MBMonitorExecute(bool Checked)
{
    QAction* action = Action(QStringLiteral("actMBMonitor"));
    if (!Checked) {
        if (fMBMonitor) {
            // Deleting the frame deletes the monitor inside it. The second branch covers a monitor
            // that has no parent widget.
            if (QWidget* sub = fMBMonitor->parentWidget())
                delete sub;
            else
                delete fMBMonitor.data();
        }
        return;
    }
    // With a monitor already open nothing more is made, so one exists at a time.
    if (fMBMonitor) return;
    try {
        fMBMonitor = new TfrmMBMonitor(this);
    } catch (...) {
        // The click has already set the check mark, so it is taken back before the error travels
        // on to the caller.
        action->setChecked(false);
        throw;
    }
    fMBMonitor->Action = action;
    AddDevForm(fMBMonitor);
}

// --- device windows ---

void TfrmMain::DetailDevInfoExecute(bool Checked)
{
    // Checked before this click and open: the click closes the window; otherwise it opens or comes forward.
    if (!Checked && frmDetailDevInfo) {
        // Closing goes through the frame when there is one, and the frame frees itself and the
        // window because AddDevForm set WA_DeleteOnClose.
        if (QWidget* sub = frmDetailDevInfo->parentWidget())
            sub->close();
        else
            frmDetailDevInfo->close();
        return;
    }
    if (MainScan) MainScan->ViewDevInfoWin();
    // The click checked the action before the result was known. If ViewDevInfoWin opened no
    // window, the mark is cleared here.
    Action(QStringLiteral("actDetailDevInfo"))->setChecked(!frmDetailDevInfo.isNull());
}

QWidget* TfrmMain::AddDevForm(QWidget* Form)
{
    if (!Form) return nullptr;
    QMdiSubWindow* sub = mdi->addSubWindow(Form);
    // Closing the frame then frees it together with the device window it holds; without this,
    // closed windows would stay in the area as hidden ones.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    new TSubWindowFollower(sub, Form);
    // The window menu lists frame titles, so the frame takes over the title the device window has
    // at this moment.
    sub->setWindowTitle(Form->windowTitle());
    sub->show();
    Form->show();
    // The texts the window's family builds in Russian, in the program's language, on every page it shows.
    WindowTexts::Follow(Form);
    return Form;
}

QList<QWidget*> TfrmMain::DevForms() const
{
    // A sub-window being destroyed stays in the area's list until its QObject part goes, and is no
    // longer a QMdiSubWindow by then: only those the meta-object still takes for one are asked. Only the
    // viewport's own children are looked at: below a sub-window in destruction nothing may be touched.
    const QList<QMdiSubWindow*> live = mdi->viewport()->findChildren<QMdiSubWindow*>(Qt::FindDirectChildrenOnly);
    // The membership test compares pointers and comes first, so widget() is not called on a frame
    // in destruction. Frames without a window are left out.
    QList<QWidget*> forms;
    for (QMdiSubWindow* sub : mdi->subWindowList())
        if (live.contains(sub) && sub->widget()) forms.append(sub->widget());
    return forms;
}

// A negative address matches windows of that name at whatever address, which is how the settings
// page asks. Windows without IDevFormInfo are passed over, and the first match wins.
QWidget* TfrmMain::FindChildForm(const QString& DevName, int Adres)
{
    for (QWidget* child : DevForms()) {
        auto* info = qobject_cast<IDevFormInfo*>(child);
        if (info && info->DevName() == DevName && (Adres < 0 || info->DevAdres() == Adres)) return child;
    }
    return nullptr;
}

bool TfrmMain::ExtRegListEnabled()
{
    return mnuExtendedRegList->isChecked();
}

void TfrmMain::UpdateUserDevInfo(QObject* Obj)
{
    if (fVirtualList) fVirtualList->UpdateUserDevInfo(Obj);
}

// One device tool bar is docked at a time: the others go back to their windows before the new one
// comes in. With nullptr the method does just the handing back, as FormClose uses it.
void TfrmMain::InsertToolBar(QWidget* ToolBar)
{
    // A bar whose window is gone went with it.
    fToolBarOwners.removeIf([](const auto& entry) { return entry.value().isNull(); });
    for (QToolBar* bar : findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        if (bar != tbMain && bar != ToolBar) HandBackToolBar(bar);
    auto* bar = qobject_cast<QToolBar*>(ToolBar);
    if (!bar) return;
    // The owner must be read before setParent below makes this window the parent; HandBackToolBar
    // needs it to return the bar.
    QWidget* owner = bar->parentWidget();
    if (owner && owner != this) {
        // Its actions belong to the device window: when that window goes, so does the bar.
        fToolBarOwners.insert(bar, owner);
        // Once docked, the bar is no longer a child of the device window and would outlive it with
        // dead actions. The bar is the context object, so the connection ends with it.
        connect(owner, &QObject::destroyed, bar, [bar] {
            bar->hide();
            bar->deleteLater();
        });
    }
    bar->setParent(this);
    addToolBar(Qt::TopToolBarArea, bar);
    bar->setFixedHeight(tbMain->height());
    // A bar that was handed back earlier is hidden, and docking alone would not make it visible
    // again.
    bar->show();
}

// take also removes the entry, so the bar counts as unowned until it is docked again. When the
// owner is gone or was not recorded, the bar stays a hidden child of this window.
void TfrmMain::HandBackToolBar(QToolBar* Bar)
{
    removeToolBar(Bar);
    const QPointer<QWidget> owner = fToolBarOwners.take(Bar);
    if (!owner) return;
    Bar->setParent(owner);
    Bar->hide();
}

// The other list is cleared first, so the two lists do not show a selection together. An emulated
// device is found by name and specification, a scanned one by its address.
void TfrmMain::SelectDevInList(const QString& DevName, std::uint8_t DevAdres, const QString& DevSpec,
                               bool Emul)
{
    if (Emul) {
        if (fScan) fScan->ClearSelection();
        if (fVirtualList) fVirtualList->SelectDevInList(DevName, DevSpec);
    } else {
        if (fVirtualList) fVirtualList->ClearSelection();
        if (fScan) fScan->SelectDevInList(DevAdres);
    }
}

void TfrmMain::TileHorizontal()
{
    const auto subs = mdi->subWindowList();
    // An empty area ends here, which also avoids dividing by zero below.
    if (subs.isEmpty()) return;
    const QRect area = mdi->viewport()->rect();
    // A height of 600 with three windows gives rows of 200 at 0, 200 and 400. Integer division
    // leaves a remainder of some pixels free at the bottom.
    const int h = area.height() / int(subs.size());
    for (int i = 0; i < subs.size(); ++i) {
        // A maximised or minimised window is restored first, so that the new geometry is the one
        // it shows.
        subs[i]->showNormal();
        subs[i]->setGeometry(0, i * h, area.width(), h);
    }
}

void TfrmMain::TileVertical()
{
    const auto subs = mdi->subWindowList();
    if (subs.isEmpty()) return;
    const QRect area = mdi->viewport()->rect();
    // This is the same division across the width: 900 with three windows gives columns of 300 at
    // 0, 300 and 600.
    const int w = area.width() / int(subs.size());
    for (int i = 0; i < subs.size(); ++i) {
        subs[i]->showNormal();
        subs[i]->setGeometry(i * w, 0, w, area.height());
    }
}

void TfrmMain::UpdateWindowMenu()
{
    mnuWindows->clear();
    for (QMdiSubWindow* sub : mdi->subWindowList()) {
        QAction* a = mnuWindows->addAction(sub->windowTitle());
        a->setCheckable(true);
        a->setChecked(sub == mdi->activeSubWindow());
        // The window may be gone by the time its entry is chosen, so the handler holds a QPointer
        // and then does nothing.
        connect(a, &QAction::triggered, this, GuardedSlot([this, sub = QPointer<QMdiSubWindow>(sub)] {
                    if (sub) mdi->setActiveSubWindow(sub);
                }));
    }
}

// --- serial port ---

void TfrmMain::ComPortExecute()
{
    if (!KVLib || !KVLib->RTUConnection()) return;
    TMBRTUConnection* con = KVLib->RTUConnection();
    try {
        // The action is a switch: on an open port it closes and returns. ReopenLostPort relies on
        // this and calls it only for a closed port.
        if (con->Active()) {
            con->Close();
            // The value -1 marks a close on purpose, so a port that appears later is not reopened
            // automatically.
            FComState = -1;
            UpdatePortState();
            return;
        }
        const QString port = con->Port();
        const bool listed = fScan && !fScan->FoundDevices().isEmpty();
        // Listed devices belong to the port opened last. Going from COM3 to COM5 asks first, and
        // an answer other than 1 leaves list and port as they are; an empty list or the same port
        // needs no question.
        if (listed && !fOldComPort.isEmpty() && port != fOldComPort) {
            if (TDialogUtils::ShowJoinedMessageDialog(
                    QStringLiteral("MainProg\\NewConnectionCap\\NewConnectionMsg;1-3"), MainLangFunc, dlgQuery) !=
                1)
                return;
            // Connections are closed before the list is cleared. The scan types are then reloaded
            // in MainLib first, as in FormShow.
            fScan->CloseActiveConnections();
            fScan->Clear();
            if (MainLib) MainLib->LoadDevListForScan();
            fScan->LoadDevListForScan();
        }
        // The port is noted before it is opened, and ComChange compares the names of vanished
        // ports with it.
        fOldComPort = port;
        con->Open();
        // This line is reached only when Open did not raise, so 1 stands for a port that really
        // opened.
        FComState = 1;
        UpdatePortState();
    } catch (const Exception&) {
        TDialogUtils::ShowCustomLangDialog(QStringLiteral("COMPortError"), MainLangFunc, dlgError);
    }
}

// The state is read from the connection and not passed in, so signals and direct calls can both
// run this in turn and reach the same display.
void TfrmMain::UpdatePortState()
{
    const bool open = KVLib && KVLib->RTUConnection() && KVLib->RTUConnection()->Active();
    if (fScan) fScan->SetEnabled(open);
    QAction* port = Action(QStringLiteral("actComPort"));
    QAction* settings = Action(QStringLiteral("actComSettings"));
    if (!open) {
        port->setText(LangText(QStringLiteral("actComPort"), QStringLiteral("Caption")));
        SetImage(port, 0);
        SetImage(settings, 3);
        settings->setEnabled(true);
        port->setCheckable(true);
        // A click may already have toggled the mark, so it is set from the real port state. The
        // action is created without a check mark, hence setCheckable before it.
        port->setChecked(false);
        UpdateConnectHint(true);
        sbPanels[1]->setText(LangText(QStringLiteral("Connection"), QStringLiteral("DisCon")));
        // A scan still running would find no port, so it is stopped before the device windows are
        // told.
        if (fScan) fScan->ScanStop();
        NotifyDevFormsPortState(false);
        return;
    }
    // An open state implies that KVLib and the connection exist, so the rest needs no null tests.
    TMBRTUConnection* con = KVLib->RTUConnection();
    port->setText(LangText(QStringLiteral("actComPortClose"), QStringLiteral("Caption")));
    SetImage(port, 1);
    SetImage(settings, 0);
    // The port settings stay locked while the port is open.
    settings->setEnabled(false);
    port->setCheckable(true);
    port->setChecked(true);
    // The panel then reads, for example, "... ModBus RTU (COM3/9600)", where the first words come
    // from the language texts.
    sbPanels[1]->setText(LangText(QStringLiteral("Connection"), QStringLiteral("Con")) +
                         QStringLiteral(" ModBus RTU") + QStringLiteral(" (") + con->Port() +
                         QLatin1Char('/') + SpeedName(con->BaudRate()) + QLatin1Char(')'));
    UpdateConnectHint(false);
    NotifyDevFormsPortState(true);
}

// The hint names what a click will do, not the present state. Before connecting it adds the port,
// as in "... - COM3".
void TfrmMain::UpdateConnectHint(bool Connect)
{
    QString hint;
    if (Connect) {
        hint = LangText(QStringLiteral("Connection"), QStringLiteral("Connect"));
        const QString port = KVLib && KVLib->RTUConnection() ? KVLib->RTUConnection()->Port() : QString();
        if (!port.isEmpty()) hint += QStringLiteral(" - ") + port;
    } else {
        hint = LangText(QStringLiteral("Connection"), QStringLiteral("DisConnect"));
    }
    Action(QStringLiteral("actComPort"))->setToolTip(hint);
}

void TfrmMain::NotifyDevFormsPortState(bool Open)
{
    if (!fScan) return;
    for (QWidget* child : DevForms()) {
        auto* action = qobject_cast<IDisConnectAction*>(child);
        auto* info = qobject_cast<IDevFormInfo*>(child);
        // A window takes part only when it offers both its address and the port action; others,
        // such as tool windows, are left alone.
        if (!action || !info) continue;
        // Windows and scanned devices are paired by address. DisConnectPort gets 0 when the port
        // has opened and 1 when it has closed, and a device object already freed gives a null cast
        // and is skipped.
        for (const QPointer<QObject>& obj : fScan->FoundDevices()) {
            auto* dev = qobject_cast<IDevGlobalInfo*>(obj.data());
            if (dev && dev->GetAdres() == info->DevAdres()) action->DisConnectPort(Open ? 0 : 1);
        }
    }
}

// FComState decides whether a returning port is reopened. If COM3 is open (1) and vanishes, the
// state becomes 0, and the next port that appears starts the reopen timer. If it vanishes while
// not open, the state becomes -1 and nothing is reopened.
void TfrmMain::ComChange(int EventType, const QString& ComName)
{
    if (EventType == int(ComAdd)) {
        // The port we lost is back: reopen it once the system has settled, when devices are listed.
        if (FComState == 0 && fScan && !fScan->FoundDevices().isEmpty())
            QTimer::singleShot(fReopenDelay, this, GuardedSlot([this] { ReopenLostPort(); }));
        return;
    }
    // Our open port went away; the connection itself may already be closed by then.
    if (ComName == fOldComPort && FComState == 1)
        FComState = 0;
    else if (ComName == fOldComPort)
        FComState = -1;
}

void TfrmMain::ReopenLostPort()
{
    // The state is tested again because the user may have opened or closed the port during the
    // delay.
    if (FComState != 0) return;
    // A line that survived the port's absence stays open; the action would close it.
    TMBRTUConnection* con = KVLib ? KVLib->RTUConnection() : nullptr;
    if (con && con->Active())
        FComState = 1;
    else
        ComPortExecute();
}

// --- panels ---

void TfrmMain::VirtualExecute(bool Checked)
{
    // The two guards make the call harmless when the list already is as asked, so a second list is
    // not made.
    if (Checked && !fVirtualList) {
        fVirtualList = new TfrmVirtualList(this, splScan);
        // Index 0 puts the list above the scan list, and the splitter handler counts on it when it
        // limits the first size to half of the panel.
        splScan->insertWidget(0, fVirtualList);
        fVirtualList->LoadHeightValue();
        fVirtualList->Init(this);
        fVirtualList->SetOnlyOneDev(OnlyOneDevOption());
        fVirtualList->show();
    } else if (!Checked && fVirtualList) {
        // The pointer clears itself when the list is freed, so switching emulation on again builds
        // a new list.
        delete fVirtualList.data();
    }
}

void TfrmMain::ScanPnlExecute(bool Checked)
{
    pnlScan->setVisible(Checked);
}

void TfrmMain::ShowCommandPath(bool Checked)
{
    QString caption = windowTitle();
    // An earlier addition is cut off first, so switching on twice does not pile up: "Title 1 @
    // host & path" goes back to "Title 1".
    const int at = caption.indexOf(QLatin1Char('@'));
    if (at >= 0) caption = caption.left(at).trimmed();
    if (Checked)
        caption += QStringLiteral(" @ ") + QSysInfo::machineHostName() + QStringLiteral(" & ") +
                   QCoreApplication::applicationFilePath();
    setWindowTitle(caption);
}

void TfrmMain::DevForScanListChanged()
{
    if (fVirtualList) fVirtualList->LoadDevItems();
}

// --- keys and events ---

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    // The window looks at keys before its children do.
    if (event->type() == QEvent::KeyRelease && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        // When the handler raises, this stays false and the key goes on to the widget as usual.
        bool handled = false;
        Guarded([&] { handled = HandleHiddenKeys(static_cast<QKeyEvent*>(event)); });
        if (handled) return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::keyReleaseEvent(QKeyEvent* event)
{
    QMainWindow::keyReleaseEvent(event);
}

bool TfrmMain::HandleHiddenKeys(QKeyEvent* event)
{
    // Other flags, such as the keypad one, are masked out before the exact comparison. Ctrl+Shift
    // counts, while Ctrl+Shift+Alt does not.
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    if (mods != (Qt::ControlModifier | Qt::ShiftModifier)) return false;
    if (event->key() == Qt::Key_F11) {
        const bool show = !mnuOptions->menuAction()->isVisible();
        mnuOptions->menuAction()->setVisible(show);
        // Hiding the menu also unchecks the extended register list, which ExtRegListEnabled
        // reports; the other options keep their state.
        if (!show) mnuExtendedRegList->setChecked(false);
        Action(QStringLiteral("actModBusTerminal"))->setVisible(show);
        tbMain->setFixedWidth(show ? ToolBarWidthWithTerminal : ToolBarWidth);
        return true;
    }
    if (event->key() == Qt::Key_F12) {
        mnuShowComModule->setVisible(!mnuShowComModule->isVisible());
        return true;
    }
    return false;
}

bool TfrmMain::event(QEvent* event)
{
    // The message numbers are not named values of QEvent::Type, so the switch works on the plain
    // integer.
    switch (int(event->type())) {
    case WM_UPDATE_USER_INFO: {
        auto* e = static_cast<TUpdateUserInfoEvent*>(event);
        // A message without a device object is accepted but has no effect, as is one that arrives
        // before the scanner exists.
        Guarded([&] {
            if (fScan && e->DevObj) fScan->UpdateUserInfo(e->DevObj);
        });
        return true;
    }
    // These two messages are consumed here without further action.
    case WM_DEVFORM_INITIALIZED:
    case WM_DEVFORM_DESTROYED:
        return true;
    default:
        return QMainWindow::event(event);
    }
}

// --- closing ---

bool TfrmMain::CloseQuery()
{
    // Windows are asked to the end even after one has refused, and the answers are added up.
    int sum = 0;
    for (QWidget* child : DevForms()) {
        int state = TKVLibRoutines::DisableClose(child, true);
        // The result -1 leaves the decision to the window's own OnCloseQuery; without such a
        // handler the window counts as willing to close.
        if (state == -1) {
            state = 0;
            // A window that saves before it closes learns that the main window waits for it.
            if (auto* closing = qobject_cast<ICloseChildForm*>(child)) closing->PrepareClose();
            if (auto* form = qobject_cast<TForm*>(child); form && form->OnCloseQuery) {
                bool canClose = true;
                form->OnCloseQuery(form, canClose);
                if (!canClose) state = 1;
            }
        }
        sum += state;
    }
    // A single 1 is enough to refuse: answers of 0, 1 and 0 give 1, and the program stays open.
    return sum < 1;
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    // The value stays true when CloseQuery raises, so an error in one window's answer does not
    // keep the program from closing.
    bool canClose = true;
    Guarded([&] { canClose = CloseQuery(); });
    if (!canClose) {
        event->ignore();
        return;
    }
    // An error while closing is shown, but the close is accepted all the same.
    try {
        FormClose();
    } catch (const Exception& e) {
        MessageBox(e.Message(), QStringLiteral("Close error"), MB_OK | MB_ICONERROR);
    } catch (...) {
        MessageBox(QStringLiteral("Close error"), ApplicationTitle(), MB_OK | MB_ICONERROR);
    }
    event->accept();
}

void TfrmMain::FormClose()
{
    // A second close request must not repeat the clean-up, nor store the monitor as closed after
    // its window has been freed.
    if (fClosed) return;
    fClosed = true;
    // The windows stop their traffic before the port is closed further down, so they are not left
    // talking to a closed line.
    const QList<QWidget*> forms = DevForms();
    for (QWidget* child : forms)
        if (auto* info = qobject_cast<IDevFormInfo*>(child)) info->DoOnClose();
    StoreInt(QStringLiteral("actVirtualDown"), Action(QStringLiteral("actVirtual"))->isChecked() ? 1 : 0);
    // A freed monitor unchecks its action: remember the state before the children go.
    fMBMonitorVisibleAtClose = fMBMonitor ? 1 : 0;
    StoreInt(QStringLiteral("actMBMonitorVisible"), fMBMonitorVisibleAtClose);
    // Closing the port emits closed, so UpdatePortState still runs while the device windows exist.
    if (KVLib && KVLib->RTUConnection() && KVLib->RTUConnection()->Active()) KVLib->RTUConnection()->Close();
    // Docked device bars go back to their windows here and are then freed with them.
    InsertToolBar(nullptr);
    if (fScan) fScan->Clear();
    // Device windows go before their device objects and packages do.
    for (QMdiSubWindow* sub : mdi->subWindowList())
        delete sub;
}

void TfrmMain::SaveState()
{
    if (!KVLib || !KVLib->ProgSettings()) return;
    // After FormClose the remembered value counts, because freeing the monitor has unchecked its
    // action by now. A negative value means that FormClose has not run, and the check mark is
    // used.
    StoreInt(QStringLiteral("actMBMonitorVisible"),
             fMBMonitorVisibleAtClose >= 0 ? fMBMonitorVisibleAtClose
                                           : (Action(QStringLiteral("actMBMonitor"))->isChecked() ? 1 : 0));
    StoreInt(QStringLiteral("actScanPnlVisible"), Action(QStringLiteral("actScanPnl"))->isChecked() ? 1 : 0);
    // FormShow reads this width back and holds it within the panel's limits.
    StoreInt(QStringLiteral("pnlScanWidth"), pnlScan->width());
    KVLib->ProgSettings()->WinSizeSave(MainProgName, this);
    KVLib->ProgSettings()->WinPositionSave(MainProgName, this);
}
