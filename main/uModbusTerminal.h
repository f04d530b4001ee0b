#pragma once

#include <QPointer>
#include <functional>
#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStatusBar;
class TMBRTUConnection;
class TModbusClient;
class TModbusTransaction;
class TdmData;
class TDataSet;
class TMBClient;

// A free-standing window that sends hand-typed requests (function code and data bytes in hexadecimal) to
// one slave and shows the raw replies. It works on the program's connection while that is open, else on
// its own; it can store a device's identification reply as the identification text of a device type and
// opens the memory reader.
class TfrmModbusTerminal : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmModbusTerminal(QWidget* AOwner = nullptr);
    ~TfrmModbusTerminal() override;

    // Each time the terminal is opened: the program's connection, the library ID and its database path.
    void Init(TMBRTUConnection* ProgCon, int ID, const QString& DBPath);

    void OpenClose();
    void Adjust();
    // Sends the command text; an item that is not hexadecimal raises and nothing is sent.
    void Send();
    void ClearList();
    void ToggleSecretMenu();
    void WriteIdent();
    void LoadAndSave();

    int Index() const { return fIndex; }
    int CurID() const { return fCurID; }
    QString DecodedIdent() const { return fIdent; }
    bool HasIdent() const { return fHasIdent; }
    TModbusClient* Client() const { return MBClient; }
    TMBRTUConnection* OwnConnection() const { return MBCon; }
    QString StatusText() const;
    bool PortShownOpen() const { return fShownOpen; }

    QComboBox* cmbComPort;
    QSpinBox* seAddress;
    QPushButton* btnAdjust;
    QPushButton* btnOpenClose;
    QRadioButton* rbOneRequest;
    QRadioButton* rbRepeat;
    QSpinBox* seRepeat;
    QSpinBox* seHistory;
    QRadioButton* rbSessions;
    QRadioButton* rbLastRequest;
    QComboBox* cmbCommand;
    QPushButton* btnSend;
    QPushButton* btnClearList;
    QPushButton* btnCopyList;
    QPushButton* btnPasteList;
    QPushButton* btnRemoveItem;
    QPlainTextEdit* meDecode;
    QPlainTextEdit* meReplies;
    QStatusBar* sbStatus;
    QLabel* sbPanels[2];
    QMenuBar* mnuMain;
    QMenu* mnuCommands;
    QMenu* mnuSecret;
    QAction* actLoadSave;
    QAction* actWriteIdent;
    QAction* actToggleSecret;

    // Replaces the memory reader's modal run (tests); nullptr restores it.
    using TReaderRunner = std::function<void(int ID, TDataSet* MapDS, TMBClient* Client)>;
    static void SetReaderRunner(TReaderRunner Runner);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowPortState(bool Open);
    void TransactionComplete(TModbusTransaction& Transaction, quint8 Function);
    void IdentReported(const QByteArray& Data, bool Normal);
    TdmData* DataModule();
    TMBRTUConnection* ClientConnection() const;

    TMBRTUConnection* MBCon;
    TModbusClient* MBClient;
    QPointer<TMBRTUConnection> fProgCon;
    int fIndex = 0;
    int fCurID = 0;
    QString fDevDBPath;
    bool WasActive = false;
    bool fShownOpen = false;
    QString fIdent;
    bool fHasIdent = false;
    TdmData* fDM = nullptr;
};

// Creates the terminal once (owned by the application), initialises it and shows it without blocking.
TfrmModbusTerminal* OpenModbusTerminal(TMBRTUConnection* Connection, int ID, const QString& DBPath);
