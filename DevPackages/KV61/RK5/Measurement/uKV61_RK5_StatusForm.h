#pragma once

// The lamp windows of a KV61-RK5 measurement area: discrete inputs (DI), output relays (KL) and LEDs
// (VD), each two group boxes of lamp frames. A window reads only when the package's status queue gives
// it the turn and hands the turn on once its reply is processed, whatever happened while processing.

#include "Forms.h"
#include "uBasicLib.h"
#include "uKVDevInfo.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <array>
#include <functional>

class TDBMBRegsAutoFill;
class TGroupBox;
class TKV61RK5_Info;
class TKVRegImage;
class TLabel;
class TMBClient;
class TMBLetter;
class TMBLetterAutoFill;
class TMBReg;
class TPanel;
class TStatusQueue;
class IMBIOState;

// One lamp with its caption at the left.
class TKV61_RK5_LampFrame : public TFrame
{
    Q_OBJECT
public:
    TKV61_RK5_LampFrame(QObject* AOwner, TKVRegImage* Lamp, int Width, int LampWidth, int LampHeight);
    TLabel* lbl;
    TKVRegImage* img;
    void Init(TMBLetterAutoFill* DBLetter, TDBMBRegsAutoFill* DBAutoFill, int ChanelHeight);
};

class TKV61_RK5_DI_Frame : public TKV61_RK5_LampFrame
{
    Q_OBJECT
public:
    explicit TKV61_RK5_DI_Frame(QObject* AOwner);
    static QSize GetMinSize() { return {80, 28}; }
    void UpdateImage() {}
};

class TKV61_RK5_KL_Frame : public TKV61_RK5_LampFrame
{
    Q_OBJECT
public:
    explicit TKV61_RK5_KL_Frame(QObject* AOwner);
    static QSize GetMinSize() { return {85, 38}; }
};

using TGroupMaker = std::function<TWinControl*(int Index, TWinControl* Parent)>;
using TItemMaker = std::function<TControl*(int Index, TWinControl* Group)>;

class TKV61_RK5_StatusForm : public TForm, public IUpdateStatus, public IMDIMeasurment
{
    Q_OBJECT
    Q_INTERFACES(IUpdateStatus IMDIMeasurment)
public:
    // Queue: the status queue the window takes its turns in (the package's RK5_Queue by default); the
    // sister model's package passes its own.
    explicit TKV61_RK5_StatusForm(QObject* AOwner = nullptr, TStatusQueue* Queue = nullptr);
    ~TKV61_RK5_StatusForm() override;

    TPanel* pnlMain;
    TMBLetterAutoFill* DBLetter;
    TDBMBRegsAutoFill* DBAutoFill;

    virtual void Init(TKV61RK5_Info* Info);
    void FillRegsWith(const QStringList& RegNames, bool DoClear);
    void CreateGroups(int GroupCount, int Space, int HMargin, int VMargin, const TGroupMaker& Proc);
    void SetLayout(int ItemsInGroup, int TotalCount, const TItemMaker& Proc);

    // IMDIMeasurment
    void KVUpdate() override;
    void KVAutoUpdate() override { KVUpdate(); }
    // IUpdateStatus
    bool IsUpdatePossible() override { return isVisible(); }
    void PostUpdateStatusMessage() override;

    virtual bool UpdateStatus(TUpdateStatusKind Kind);
    bool EnableKVUpdate() { return UpdateStatus(TUpdateStatusKind::usShow); }
    bool ProcessStatus(bool DoRemove);
    void DBLetterReadAllRegs(TMBLetter* Sender);
    TStatusQueue* Queue() const;
    bool IsBusy() const { return fBusy; }

protected:
    virtual void ProcessRegsAfterRead() {}
    // Names, captions and frames of one kind of lamp window.
    struct TLampLayout
    {
        QString Prefix;     // "KV61_RK5_frmDI"
        QString GroupMask;  // "DI%d-DI%d"
        QString LabelPrefix;
        int ItemsInGroup;
        QSize MinSize;
    };
    void BuildLamps(const TLampLayout& Layout, const std::function<TKV61_RK5_LampFrame*(int Index)>& MakeFrame,
                    const std::function<void(int Index, TKVRegImage* Lamp)>& SetLamp);

    bool event(QEvent* e) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

    QPointer<TKV61RK5_Info> fInfo;

private:
    void WatchClientQueue(TMBClient* Client);
    // The stored place of the window's frame in its work area, brought inside it; the frame is watched
    // from then on, and its last place is stored when the window goes.
    void RestorePlace();
    void StorePlace();
    QRect fPlace;    // the frame's place in its work area, once shown
    QSize fFormSize; // the window's own size with it
    QPointer<TStatusQueue> fQueue;
    QPointer<TMBClient> fWatched;
    bool fBusy = false;
};

class TKV61_RK5_frmDIStatus : public TKV61_RK5_StatusForm
{
    Q_OBJECT
public:
    explicit TKV61_RK5_frmDIStatus(QObject* AOwner = nullptr, TStatusQueue* Queue = nullptr);
    void Init(TKV61RK5_Info* Info) override;
};

class TKV61_RK5_frmKLStatus : public TKV61_RK5_StatusForm
{
    Q_OBJECT
public:
    explicit TKV61_RK5_frmKLStatus(QObject* AOwner = nullptr, TStatusQueue* Queue = nullptr);
    void Init(TKV61RK5_Info* Info) override;
};

class TKV61_RK5_frmVDStatus : public TKV61_RK5_StatusForm
{
    Q_OBJECT
public:
    explicit TKV61_RK5_frmVDStatus(QObject* AOwner = nullptr, TStatusQueue* Queue = nullptr);
    void Init(TKV61RK5_Info* Info) override;

    // The stopwatch of LED 8's blinking; tests put their own clock in (milliseconds since any start).
    std::function<qint64()> Clock;

    bool HV_VD_On = true;
    bool HV_VD_Blinking = false;

protected:
    void ProcessRegsAfterRead() override;

private:
    bool MiddleState(int Bit);
    qint64 Now() const;

    QElapsedTimer fElapsed;
    qint64 fStopwatchStart = -1;
    IMBIOState* MEAS_HV_State = nullptr;
    std::array<IMBIOState*, 18> MeasVDStates{};
    TMBReg* MEAS_VD_Reg = nullptr;
    TMBReg* MEAS_HV_Reg = nullptr;
    TMBReg* MEAS_Colors = nullptr;
};

// The older stand-alone lamp window: reads on its own, continuously, outside the queue.
class TKV61_RK5_frmStatus : public TForm, public IMDIMeasurment
{
    Q_OBJECT
    Q_INTERFACES(IMDIMeasurment)
public:
    explicit TKV61_RK5_frmStatus(QObject* AOwner = nullptr);
    TPanel* pnlMain;
    TMBLetterAutoFill* DBLetter;
    TDBMBRegsAutoFill* DBAutoFill;
    static constexpr int ChanelHeight = 28;
    static constexpr int ChanelWidth = 210;

    void Init(TKV61RK5_Info* Info);
    void FillRegsWith(const QStringList& RegNames, bool DoClear);
    void CreateGroups(int GroupCount, int Space, int HMargin, int VMargin, const TGroupMaker& Proc);
    void KVUpdate() override;
    void KVAutoUpdate() override { KVUpdate(); }
    // Set by a mouse-up with Ctrl in the top-right corner; the message shown.
    std::function<void(const QString&)> OnShowMessage;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointer<TKV61RK5_Info> fInfo;
};
