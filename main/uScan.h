#pragma once

#include "Events.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

class QAbstractListModel;
class QGroupBox;
class QLabel;
class QListView;
class QMenu;
class QAction;
class QProgressBar;
class QPushButton;
class QSpinBox;
class TfrmMain;
class TKVDevInfo;
class TMBClient;
class TMBReg;
class IDevGlobalInfo;

// One pending poll of the scan: the identification register of a device type at one slave address.
struct TScanInfoRec
{
    std::uint8_t DevAddr = 0;
    std::uint8_t Func = 0;
    std::uint8_t Count = 0; // bytes to read
    std::uint8_t ComNum = 0;
    std::uint32_t MemAddr = 0;
    friend bool operator==(const TScanInfoRec&, const TScanInfoRec&) = default;
};

class TScanInfoList : public QList<TScanInfoRec>
{
public:
    // The index of the equal record, or -1. With PIndex a missing record is appended and its index
    // stored there. -1 and nothing added when the port has no number or AFunc or ACount is 0.
    int SearchFor(std::uint8_t ADevAddr, std::uint8_t AFunc, std::uint8_t ACount, const QString& ComStr,
                  std::uint32_t AMemAddr, int* PIndex);
    // The port's number: "COM<n>" keeps n; any other name is numbered from 1 in the order this run first
    // sees it (/dev/ttyUSB0, /dev/pts/3, ...). 0 for an empty name or "COM" without a number.
    static int PortNumber(const QString& ComStr);
    // "a: %d; f: %d; n: %d; c: %d; m: %d"
    static QString Describe(const TScanInfoRec& Rec);
};

// The frame in the scan panel: the address range, the progress of a running scan and the list of found
// devices, each entry drawn from its device object.
class TfrmScan : public QWidget
{
    Q_OBJECT
public:
    using TDevScanData = std::function<IDevGlobalInfo*(int Index)>;
    using TDeviceInfoFunc = std::function<QObject*(int Index)>;
    using TDeviceIndexFunc = std::function<int(QObject* Obj)>;
    using TOnCreateDevForm = std::function<void(int Index)>;

    explicit TfrmScan(QWidget* Parent);
    // Stores the range.
    ~TfrmScan() override;

    std::uint8_t MinAdres() const;
    std::uint8_t MaxAdres() const;
    void StartScan();
    void EndScan();
    void ScanAdres(int Value);
    // The number of entries; resets the refresh count.
    void SetListCount(int Value);
    int ListCount() const { return fCount; }
    void SetItemIndex(int Index);
    int ItemIndex() const;
    void RedrawItem(int Index, bool AsDefault);
    void RedrawList(int ActiveIndex);
    void ShowDevInfoItems(QObject* DevInfoObj, bool AsActive);
    // A device object's quick update: redraw its entry.
    void FastUpdateEvent(QObject* Sender);
    bool UseSecretCommand() const { return fUseSecretCommand; }
    void LoadCaptions();

    std::function<void()> OnBtnScan;
    std::function<void()> OnBtnShowWinDevInfoList;
    TDevScanData OnDevScanData;
    TDeviceInfoFunc DeviceInfoFunc;
    TDeviceIndexFunc DeviceIndexFunc;
    TOnCreateDevForm OnCreateDevForm;

    QListView* lst;
    QGroupBox* grp;
    QWidget* pnlBtn;
    QPushButton* btnScan;
    QPushButton* btnDevListView;
    QWidget* pnlPB;
    QLabel* lblScanAdres;
    QProgressBar* pb;
    QWidget* pnlTop;
    QLabel* lblMin;
    QLabel* lblMax;
    QSpinBox* edtMin;
    QSpinBox* edtMax;
    QMenu* pmDevList;
    QAction* mnuSetModbusBufferSize;
    QAction* mnuShowComModule;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // A double click (or Enter) on the current entry.
    void OpenCurrent(bool CheckMouse, const QPoint& Pos);
    void SetModbusBufferSize();
    QString Caption(const QString& Element, const QString& Default) const;

    QAbstractListModel* fModel;
    int fCount = 0;
    bool fUseSecretCommand = false;
};

// The network scan: polls the identification register of every selected device type at every address
// of the range, lists the devices that answer and opens their windows. One poll is outstanding at a time.
class TScan : public QObject
{
    Q_OBJECT
public:
    TScan(QObject* AOwner, TfrmMain* AFormParent);
    ~TScan() override;

    // Creates the scan frame on Parent (disabled until the port opens).
    void CreateScanList(QWidget* Parent);
    QWidget* Frame() const { return frmScan; }
    TfrmScan* ScanFrame() const { return frmScan; }

    bool Enabled() const { return fEnabled; }
    void SetEnabled(bool Value);
    bool UseLogging() const { return fUseLogging; }
    void SetUseLogging(bool Value) { fUseLogging = Value; }
    bool Scanning() const { return fScaning; }
    // How long the scan waits for a found device's additional information before it goes on.
    int InfoTimeout() const;

    // The device types to look for, from MainLib's scan-type list.
    void LoadDevListForScan();
    // The scan button: starts a scan, or stops the running one.
    void ScanStart();
    void ScanStop();
    // Frees the windows of the found devices (each told DoOnClose first) without asking.
    void CloseActiveConnections();
    // Empties the list; the device objects stay in ScanTypeList.
    void Clear();
    // Lists a device object as the scan does for a device that answers.
    void AddFoundDevice(QObject* DevObj);
    const QList<QPointer<QObject>>& FoundDevices() const { return fDevices; }
    // Opens the window of entry Index, or brings an open one forward.
    void CreateDevForm(int Index);
    void SelectDevInList(int Adres);
    void ClearSelection();
    // A device object's user information changed: redraw its entry.
    void UpdateUserInfo(QObject* DevInfoObj);
    void ViewDevInfoWin();
    void GetScanInfoList(QStringList& List, bool AddDevNames);

private:
    void FillScanInfoList();
    QString PortName() const;
    void PollAddress(int Address, int RegIndex);
    void NextPoll();
    void OnReadReply(std::uint8_t Func, int Reply, const QByteArray& Data, const void* Owner);
    // True when a device was found and the scan now waits for its additional information.
    bool CheckReply(int Reply, const QByteArray& Data);
    // The handler a found device object reports its additional information to, bound to that object.
    TNotifyEvent InfoEventFor(QObject* Device);
    void OnDevInfoReceived(QObject* Sender);
    void OnInfoTimeout();
    // The line dropped our waiting requests unanswered: the lost poll is sent again.
    void OnRepliesDiscarded();
    void LogReply(int Reply, const QByteArray& Data);

    TfrmMain* fMainForm;
    bool fEnabled = false;
    bool fScaning = false;
    int fScanRegItem = 0;
    int fCurAddr = 0;
    int fPollSerial = 0; // counts the requests sent
    // Replies the line still owes us, those of a stopped scan included; it answers in order.
    int fRepliesOwed = 0;
    int fMinAdres = 1;
    int fMaxAdres = 1;
    std::vector<TKVDevInfo*> fDevListForScan;
    QPointer<TfrmScan> frmScan;
    TMBClient* fClient;
    std::vector<TMBReg*> fBufLetter;
    QList<QPointer<QObject>> fDevices;
    QList<int> fAddrList;
    TScanInfoList fScanInfoList;
    bool fUseLogging = false;
    // The found device whose additional information the scan waits for.
    QPointer<QObject> fPendingDev;
    QTimer fInfoTimer;
};

// The one scan of the run, made by the main window.
extern TScan* MainScan;

// Shows a device's service form (the one its descriptor makes for the key combination) modally and frees
// it when it is closed; nothing for nullptr.
void ShowServiceForm(QWidget* Form);
