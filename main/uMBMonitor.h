#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QAction;
class QPlainTextEdit;
class QTimer;
class QToolBar;
class TModbusConnection;
class TSaveDialog;

// The hidden-function list as stored: numbers joined by "|", each decimal or "$" hexadecimal. Ok is
// false when an item cannot be read; the answer is then the maker's memory and command functions.
QByteArray ParseCloseFuncAr(const QString& Text, bool* Ok);
// "$01 $03 ..." for the frame; bytes in [MaskFrom, MaskTo) are written "$** ".
QString MBFrameToStr(const QByteArray& Frame, int MaskFrom = -1, int MaskTo = -1);

// Lists every frame the program's serial connection sends and receives, newest first, with the time
// between request and reply. The maker's memory and command functions can be hidden, and the data bytes
// of frames that carry a registered sensitive value (a device password) are masked.
class TfrmMBMonitor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString SendStr READ SendStr WRITE SetSendStr)
    Q_PROPERTY(QString ReceiveStr READ ReceiveStr WRITE SetReceiveStr)
    Q_PROPERTY(QString Caption READ windowTitle WRITE setWindowTitle)
public:
    // Connection nullptr takes the program's serial connection.
    explicit TfrmMBMonitor(QWidget* AOwner = nullptr, TModbusConnection* Connection = nullptr);
    ~TfrmMBMonitor() override;

    QString SendStr() const { return fSendStr; }
    void SetSendStr(const QString& Value) { fSendStr = Value; }
    QString ReceiveStr() const { return fReceiveStr; }
    void SetReceiveStr(const QString& Value) { fReceiveStr = Value; }

    void FrameSent(const QByteArray& Frame, const QDateTime& Time);
    void FrameReceived(const QByteArray& Frame, const QDateTime& Time);
    // The timer's work: the memo takes the lines when they changed.
    void RefreshMemo();
    // Puts the tool bar into the main window and clears its device selections; raises without one.
    void FormActivate();
    void ClearData();
    void SaveData();
    // Command 2068: appends 0x44 to the hidden functions or removes it, after asking.
    void ToggleCloseFunc44();
    void ToggleShowCloseFunc() { fShowCloseMBFuncCode = !fShowCloseMBFuncCode; }

    const QStringList& Lines() const { return fStrList; }
    const QByteArray& CloseFuncAr() const { return fCloseFuncAr; }
    bool Changed() const { return fChanged; }

    QToolBar* tbMBMonitor;
    QAction* actClear;
    QAction* actSave;
    QAction* actShowCloseMBFunc;
    QAction* actCloseFunc44;
    QPlainTextEdit* mm;
    TSaveDialog* dlgSave;
    QTimer* tmr;
    // The main window's action that owns the monitor; unchecked when the monitor goes.
    QPointer<QAction> Action;
    int MaxLine = 1000;

    // A test switch: the next monitor's constructor raises.
    static bool FailNextCreate;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct TPendingRequest
    {
        std::uint8_t Slave = 0;
        std::uint8_t Func = 0;
        std::uint32_t Address = 0;
        int ByteCount = 0;
        bool Valid = false;
    };
    bool IsHidden(const QByteArray& Frame) const;
    void AddLine(const QString& Line, bool Sent);
    void ReadCloseFuncAr();
    void InsertSystemCommand();
    QString RequestToStr(const QByteArray& Frame);
    QString ReplyToStr(const QByteArray& Frame) const;

    QStringList fStrList;
    QString fReceiveStr = QStringLiteral("Receive");
    QString fSendStr = QStringLiteral("Send");
    bool fShowCloseMBFuncCode = false;
    QByteArray fCloseFuncAr;
    QDateTime fDT;
    bool fChanged = false;
    bool CommandsReady = false;
    QPointer<TModbusConnection> fConnection;
    TPendingRequest fPending;
};
