#pragma once

// Shows the relay's clock, refreshed every second, and sets it from the computer's clock or from values
// typed in. The frame does the work; the clock dialog hosts it.

#include "DateUtils.h"
#include "DynArrays.h"
#include "Forms.h"
#include "KV61RT/Lib/RegInfo/DevModBus.h"
#include "uLibTypes.h"

#include <QPointer>
#include <QString>
#include <array>
#include <functional>

class QTimer;
class QToolButton;
class TButton;
class TGroupBox;
class TLabel;
class TPanel;
class TRadioGroup;
class TSpinEdit;

namespace KV61RT {

class TKV61RT_Dev_Map;

// Tells the host the client height the frame needs.
using TDateTimeResizeProc = std::function<void(QObject* Sender, int Height)>;
using TNowFunc = std::function<TDateTime()>;

class TKV61RT_DateTimeEdit : public TFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61RT_DateTimeEdit(QObject* AOwner = nullptr);
    ~TKV61RT_DateTimeEdit() override;

    void Init(TKV61RT_Dev_Map* Map, const TDateTimeResizeProc& ResizeProc,
              const TKV61RTNotifyEvent& OnCompleteEvent);
    // One refresh: reads the relay's clock and, with the computer's clock as source, fills the edits.
    void ShowDateAndTime();
    // Asks the host for the height the visible panels need.
    void ResizeEditor();
    // Writes the edits' date and time to the relay; raises the conversion error for an invalid one.
    void SaveDateTime();
    // Shows or hides the setting panel as the toggle says.
    void SetSinhron(bool Down);
    void ApplySource();

    // The computer's clock; Now() unless replaced.
    void SetNowFunc(const TNowFunc& Func) { fNowFunc = Func; }
    // A clock read or write sent and not answered yet.
    bool Busy() const { return fBusy != TBusy::None; }

    TDateTimeRec DevDT;

    TGroupBox* grpDeviceDataTime = nullptr;
    TLabel* lblDateCap = nullptr;
    TLabel* lblDate = nullptr;
    TLabel* lblTimeCap = nullptr;
    TLabel* lblTime = nullptr;
    TPanel* pnlSinhron = nullptr;
    QToolButton* btnSinhron = nullptr;
    TPanel* pnlSetDate = nullptr;
    TRadioGroup* rg = nullptr;
    TGroupBox* grpDateTime = nullptr;
    TSpinEdit* edtDay = nullptr;
    TSpinEdit* edtMonth = nullptr;
    TSpinEdit* edtYear = nullptr;
    TSpinEdit* edtHour = nullptr;
    TSpinEdit* edtMin = nullptr;
    TSpinEdit* edtSec = nullptr;
    TButton* btnSave = nullptr;
    QTimer* tmr = nullptr;

private:
    enum class TBusy
    {
        None,
        Read,
        Write,
    };
    // Ticks a read or write may stay unanswered before it is given up: a failed transfer never completes.
    static constexpr int cMaxBusyTicks = 3;

    void StartClockRead();
    void AfterReadDateEvent(const TModBusImage& Image);
    void SendWaitingWrite();
    void AfterWriteEvent();
    void ShowNoDate();
    void FillEditsFromComputer();
    TSpinEdit* NewSpin(const QString& Name, const QString& Caption, int Left, int Top, int Min, int Max);

    QPointer<TKV61RT_Dev_Map> fMap;
    TDateTimeResizeProc fResizeProc;
    TKV61RTNotifyEvent fOnCompleteEvent;
    QString fNoDateStr;
    QString fNoTimeStr;
    TNowFunc fNowFunc;
    TBusy fBusy = TBusy::None;
    int fBusyTicks = 0;
    // A write asked for while a read was outstanding, sent when the read is over.
    bool fWriteWaiting = false;
    std::array<int, 6> fWaitingValues{};
};

} // namespace KV61RT
