#include "uModbusTerminal.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "MessageBoxService.h"
#include "ModbusClient.h"
#include "ModbusTransaction.h"
#include "ModbusTypes.h"
#include "SerialPortList.h"
#include "SysUtils.h"
#include "TEncoding.h"
#include "TMBClient.h"
#include "TMBConnection.h"
#include "TMBRTUConnection.h"
#include "uComConfig.h"
#include "uDataModule.h"
#include "uKVFormEnv.h"
#include "uMainLang.h"
#include "uModbusReader.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>
#include <sys/stat.h>

namespace uModbusTerminal_impl {

TfrmModbusTerminal::TReaderRunner& ReaderRunner()
{
    static TfrmModbusTerminal::TReaderRunner runner;
    return runner;
}

QPointer<TfrmModbusTerminal>& Terminal()
{
    static QPointer<TfrmModbusTerminal> terminal;
    return terminal;
}

// Bytes as two hexadecimal digits separated by blanks.
QString HexBytes(const QByteArray& Bytes)
{
    return QString::fromLatin1(Bytes.toHex(' ').toUpper());
}

// Without the slave address in front and the CRC behind.
QByteArray PduOf(const QByteArray& Frame)
{
    return Frame.size() > 3 ? Frame.mid(1, Frame.size() - 3) : QByteArray();
}

bool IsCharDevice(const QString& Path)
{
    struct stat st{};
    return !Path.isEmpty() && ::stat(QFile::encodeName(Path).constData(), &st) == 0 && S_ISCHR(st.st_mode);
}

} // namespace uModbusTerminal_impl

void TfrmModbusTerminal::SetReaderRunner(TReaderRunner Runner)
{
    uModbusTerminal_impl::ReaderRunner() = std::move(Runner);
}

TfrmModbusTerminal::TfrmModbusTerminal(QWidget* AOwner) : QWidget(AOwner, Qt::Window)
{
    setObjectName(QStringLiteral("frmModbusTerminal"));
    MBCon = new TMBRTUConnection(this);
    MBCon->setObjectName(QStringLiteral("MBCon"));
    MBClient = new TModbusClient(this);
    MBClient->setObjectName(QStringLiteral("MBClient"));
    MBClient->SetConnection(MBCon);
    MBClient->OnCustomTransactionComplete = [this](TModbusClient*, TModbusTransaction& T, quint8 F) {
        Guarded([&] { TransactionComplete(T, F); });
    };
    MBClient->OnServerIdReport = [this](TModbusClient*, const TTransactionInfo& Info, const QByteArray& Data) {
        Guarded([&] { IdentReported(Data, Info.Reply == srNormalReply); });
    };

    auto* grpSettings = new QGroupBox(QStringLiteral("Settings"), this);
    cmbComPort = new QComboBox(grpSettings);
    seAddress = new QSpinBox(grpSettings);
    seAddress->setRange(1, 247);
    btnAdjust = new QPushButton(QStringLiteral("Adjust..."), grpSettings);
    btnOpenClose = new QPushButton(grpSettings);
    auto* settingsLayout = new QHBoxLayout(grpSettings);
    settingsLayout->addWidget(cmbComPort);
    settingsLayout->addWidget(new QLabel(QStringLiteral("Address"), grpSettings));
    settingsLayout->addWidget(seAddress);
    settingsLayout->addWidget(btnAdjust);
    settingsLayout->addWidget(btnOpenClose);

    // Repeats and history are shown as the window always had them; they have no behaviour.
    auto* grpRepeats = new QGroupBox(QStringLiteral("Repeats"), this);
    rbOneRequest = new QRadioButton(QStringLiteral("One Request"), grpRepeats);
    rbOneRequest->setChecked(true);
    rbRepeat = new QRadioButton(QStringLiteral("Repeat By, ms"), grpRepeats);
    seRepeat = new QSpinBox(grpRepeats);
    seRepeat->setRange(0, 100000);
    seRepeat->setValue(100);
    auto* repeatsLayout = new QHBoxLayout(grpRepeats);
    for (QWidget* w : std::initializer_list<QWidget*>{rbOneRequest, rbRepeat, seRepeat})
        repeatsLayout->addWidget(w);
    auto* grpHistory = new QGroupBox(QStringLiteral("History"), this);
    seHistory = new QSpinBox(grpHistory);
    seHistory->setValue(5);
    rbSessions = new QRadioButton(QStringLiteral("Sessions"), grpHistory);
    rbSessions->setChecked(true);
    rbLastRequest = new QRadioButton(QStringLiteral("Last Request"), grpHistory);
    auto* historyLayout = new QHBoxLayout(grpHistory);
    for (QWidget* w : std::initializer_list<QWidget*>{seHistory, rbSessions, rbLastRequest})
        historyLayout->addWidget(w);

    auto* grpCommand = new QGroupBox(QStringLiteral("Command"), this);
    cmbCommand = new QComboBox(grpCommand);
    cmbCommand->setEditable(true);
    cmbCommand->setInsertPolicy(QComboBox::NoInsert);
    btnSend = new QPushButton(QStringLiteral("Send"), grpCommand);
    btnClearList = new QPushButton(QStringLiteral("Clear List"), grpCommand);
    btnCopyList = new QPushButton(QStringLiteral("Copy List"), grpCommand);
    btnPasteList = new QPushButton(QStringLiteral("Paste List"), grpCommand);
    btnRemoveItem = new QPushButton(QStringLiteral("Remove Item"), grpCommand);
    auto* commandLayout = new QHBoxLayout(grpCommand);
    commandLayout->addWidget(cmbCommand, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{btnSend, btnClearList, btnCopyList, btnPasteList, btnRemoveItem})
        commandLayout->addWidget(w);

    auto* grpReplies = new QGroupBox(QStringLiteral("Replies"), this);
    auto* split = new QSplitter(Qt::Vertical, grpReplies);
    meDecode = new QPlainTextEdit(split);
    meDecode->setReadOnly(true);
    meReplies = new QPlainTextEdit(split);
    meReplies->setReadOnly(true);
    split->setStretchFactor(1, 3);
    auto* repliesLayout = new QVBoxLayout(grpReplies);
    repliesLayout->addWidget(split);

    sbStatus = new QStatusBar(this);
    for (int i = 0; i < 2; ++i) {
        sbPanels[i] = new QLabel(sbStatus);
        sbStatus->addWidget(sbPanels[i], i);
    }

    mnuMain = new QMenuBar(this);
    mnuCommands = mnuMain->addMenu(QStringLiteral("Commands"));
    actLoadSave = mnuCommands->addAction(QStringLiteral("Load and Save..."));
    mnuSecret = mnuMain->addMenu(QStringLiteral("Secret"));
    actWriteIdent = mnuSecret->addAction(QStringLiteral("Write Ident ..."));
    mnuSecret->menuAction()->setVisible(false);
    actToggleSecret = new QAction(this);
    actToggleSecret->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F10));
    addAction(actToggleSecret);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(mnuMain);
    auto* row = new QHBoxLayout;
    row->addWidget(grpRepeats);
    row->addWidget(grpHistory);
    layout->addWidget(grpSettings);
    layout->addLayout(row);
    layout->addWidget(grpCommand);
    layout->addWidget(grpReplies, 1);
    layout->addWidget(sbStatus);
    resize(620, 480);

    connect(btnOpenClose, &QPushButton::clicked, this, GuardedSlot([this] { OpenClose(); }));
    connect(btnAdjust, &QPushButton::clicked, this, GuardedSlot([this] { Adjust(); }));
    connect(btnSend, &QPushButton::clicked, this, GuardedSlot([this] { Send(); }));
    connect(btnClearList, &QPushButton::clicked, this, GuardedSlot([this] { ClearList(); }));
    connect(actLoadSave, &QAction::triggered, this, GuardedSlot([this] { LoadAndSave(); }));
    connect(actWriteIdent, &QAction::triggered, this, GuardedSlot([this] { WriteIdent(); }));
    connect(actToggleSecret, &QAction::triggered, this, GuardedSlot([this] { ToggleSecretMenu(); }));
    KVGlobal::LoadFormCaptions(MainProgName, this, false);
}

TfrmModbusTerminal::~TfrmModbusTerminal()
{
    if (MBClient->Connection() == MBCon && MBCon->Active()) Guarded([this] { MBCon->Close(); });
    delete fDM;
}

TMBRTUConnection* TfrmModbusTerminal::ClientConnection() const
{
    return qobject_cast<TMBRTUConnection*>(MBClient->Connection());
}

void TfrmModbusTerminal::Init(TMBRTUConnection* ProgCon, int ID, const QString& DBPath)
{
    using namespace uModbusTerminal_impl;
    fCurID = ID;
    fDevDBPath = DBPath;
    fProgCon = ProgCon;
    setWindowTitle(QStringLiteral("VORNA Modbus Terminal. ID: %1").arg(ID));
    // The system's list leaves out pseudo-terminals and links; the program's own port is kept when it is
    // a device, so the terminal works wherever the program does.
    QStringList ports = SerialPortNames();
    const QString progPort = ProgCon ? ProgCon->Port() : QString();
    if (!progPort.isEmpty() && !ports.contains(progPort) && (IsCharDevice(progPort) || (ProgCon && ProgCon->Active())))
        ports.append(progPort);
    cmbComPort->clear();
    cmbComPort->addItems(ports);
    if (ports.isEmpty()) return;
    seAddress->setValue(1);
    WasActive = ProgCon && ProgCon->Active();
    if (!progPort.isEmpty()) cmbComPort->setCurrentIndex(std::max(0, int(ports.indexOf(progPort))));
    btnOpenClose->setEnabled(!WasActive);
    MBClient->SetConnection(WasActive ? static_cast<TModbusConnection*>(ProgCon) : MBCon);
    MBClient->SetServerAddress(quint8(seAddress->value()));
    ShowPortState(WasActive || MBCon->Active());
    if (MBClient->Connection() == MBCon) btnOpenClose->setToolTip(QStringLiteral("Is port open ?"));
}

void TfrmModbusTerminal::ShowPortState(bool Open)
{
    fShownOpen = Open;
    btnOpenClose->setIcon(style()->standardIcon(Open ? QStyle::SP_DialogApplyButton : QStyle::SP_DialogCancelButton));
    btnOpenClose->setText(Open ? QStringLiteral("Open") : QStringLiteral("Closed"));
    sbPanels[0]->setText(Open ? QStringLiteral("Port: Open") : QStringLiteral("Port: Closed"));
}

QString TfrmModbusTerminal::StatusText() const
{
    return sbPanels[0]->text();
}

void TfrmModbusTerminal::OpenClose()
{
    if (!fShownOpen) {
        if (!MBClient->Connection() || !MBClient->Connection()->Active()) {
            MBClient->SetConnection(MBCon);
            MBCon->SetPort(cmbComPort->currentText());
            MBClient->SetServerAddress(quint8(seAddress->value()));
            MBCon->Open();
        }
        ShowPortState(true);
    } else {
        if (MBClient->Connection() == MBCon && MBCon->Active()) MBCon->Close();
        ShowPortState(false);
    }
}

void TfrmModbusTerminal::Adjust()
{
    if (MBClient->Connection() && MBClient->Connection()->Active()) MBClient->Connection()->Close();
    ShowPortState(false);
    MBCon->SetPort(cmbComPort->currentText());
    if (TComConfig::Execute(this, MBCon) == 1) {
        const int i = cmbComPort->findText(MBCon->Port());
        if (i >= 0)
            cmbComPort->setCurrentIndex(i);
        else
            cmbComPort->setEditText(MBCon->Port());
    }
}

void TfrmModbusTerminal::Send()
{
    const QString text = cmbCommand->currentText().trimmed();
    if (text.isEmpty()) return;
    int at = cmbCommand->findText(text);
    if (at < 0) {
        cmbCommand->addItem(text);
        at = cmbCommand->count() - 1;
    }
    cmbCommand->setCurrentIndex(at);
    const QStringList items = text.split(u' ', Qt::SkipEmptyParts);
    QByteArray bytes;
    for (const QString& item : items) {
        const int v = StrToInt(u'$' + item);
        if (v < 0 || v > 0xFF) throw Exception::ConvertError(QStringLiteral("'%1' is not a valid byte value").arg(item));
        bytes.append(char(v));
    }
    MBClient->SetServerAddress(quint8(seAddress->value()));
    ++fIndex;
    const quint8 func = quint8(bytes[0]);
    if (func == 0x11)
        MBClient->ReportServerId();
    else
        MBClient->InitCustomTransaction(func, bytes.mid(1));
}

void TfrmModbusTerminal::TransactionComplete(TModbusTransaction& Transaction, quint8)
{
    using namespace uModbusTerminal_impl;
    QStringList block{QStringLiteral("Index: %1").arg(fIndex),
                      QStringLiteral("Time: ") + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))};
    if (Transaction.Reply() == srNormalReply) {
        block << QStringLiteral("Query:") << HexBytes(PduOf(Transaction.RequestBuffer())) << QStringLiteral("Reply:")
              << HexBytes(PduOf(Transaction.ReplyBuffer()));
    } else {
        block << QStringLiteral("Reason:")
              << (Transaction.Reply() == srExceptionReply ? ServerExceptionName(Transaction.Info().ServerException)
                                                          : ServerReplyName(Transaction.Reply()));
    }
    block << QString();
    const QString old = meReplies->toPlainText();
    meReplies->setPlainText(block.join(u'\n') + (old.isEmpty() ? QString() : u'\n' + old));
}

void TfrmModbusTerminal::IdentReported(const QByteArray& Data, bool Normal)
{
    if (!Normal) return;
    fHasIdent = Data.size() > 1;
    fIdent = fHasIdent ? TEncoding::ANSI()->GetString(Data.left(Data.size() - 1)) : QString();
    meDecode->setPlainText(fHasIdent ? fIdent : QStringLiteral("<Unknown>"));
}

void TfrmModbusTerminal::ClearList()
{
    cmbCommand->clear();
    fIndex = 0;
}

void TfrmModbusTerminal::ToggleSecretMenu()
{
    mnuSecret->menuAction()->setVisible(!mnuSecret->menuAction()->isVisible());
}

TdmData* TfrmModbusTerminal::DataModule()
{
    if (!fDM) fDM = new TdmData();
    fDM->InitDevDB(fDevDBPath);
    return fDM;
}

void TfrmModbusTerminal::WriteIdent()
{
    const QString caption = windowTitle();
    if (fCurID == 0) {
        MessageBox(QStringLiteral("Current ID is not available"), caption, MB_OK | MB_ICONWARNING);
        return;
    }
    if (!fHasIdent) {
        MessageBox(QStringLiteral("Reply(0x11) is not available"), caption, MB_OK | MB_ICONWARNING);
        return;
    }
    if (MessageBox(QStringLiteral("Are you sure to write reply as Ident for ID = %1 ?").arg(fCurID),
                   QStringLiteral("Confirm Ident change"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    const bool ok = DataModule()->WriteIdentValue(fCurID, fIdent);
    MessageBox(ok ? QStringLiteral("Ident '%1' was written for ID = %2").arg(fIdent).arg(fCurID)
                  : QStringLiteral("Failed to write Ident '%1' for ID = %2").arg(fIdent).arg(fCurID),
               caption, MB_OK | (ok ? MB_ICONINFORMATION : MB_ICONERROR));
}

void TfrmModbusTerminal::LoadAndSave()
{
    TdmData* dm = DataModule();
    // The reader works through the pack's client; it shares the terminal's line and slave address.
    TMBClient client;
    if (TMBRTUConnection* con = ClientConnection()) client.Connection()->SetRTU(con);
    client.SetAdres(std::uint8_t(seAddress->value()));
    if (auto& runner = uModbusTerminal_impl::ReaderRunner()) {
        runner(fCurID, dm->GetMapDS(), &client);
        return;
    }
    TModbusReader reader(this);
    reader.Init(fCurID, dm->GetMapDS(), &client);
    reader.exec();
}

void TfrmModbusTerminal::closeEvent(QCloseEvent* event)
{
    Guarded([this] {
        if (btnOpenClose->isEnabled() && MBClient->Connection()) {
            if (WasActive)
                MBClient->Connection()->Open();
            else if (MBClient->Connection()->Active())
                MBClient->Connection()->Close();
            ShowPortState(WasActive);
        }
    });
    QWidget::closeEvent(event);
}

TfrmModbusTerminal* OpenModbusTerminal(TMBRTUConnection* Connection, int ID, const QString& DBPath)
{
    auto& terminal = uModbusTerminal_impl::Terminal();
    if (!terminal) {
        terminal = new TfrmModbusTerminal(nullptr);
        // Owned by the application: it goes when the program ends.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, terminal, &QObject::deleteLater);
    }
    terminal->Init(Connection, ID, DBPath);
    KVGlobal::CenterWindow(terminal, KVGlobal::MainFormWidget());
    terminal->show();
    terminal->raise();
    return terminal;
}
