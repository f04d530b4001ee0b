/*
 * Builds the windows of one device's measurement tab, registers them with the status queue and
 * decides when a turn may start. Init() must come first with a device: it creates the windows, and
 * FirstActive() later binds them to the device, puts them behind tool buttons and hands them to
 * the queue. Turns that the tab starts itself go through OnAutoUpdate(), which checks the tab, the
 * front window and the line before asking the queue. A clock write pauses the queue, and
 * fClockWritePending records that a failed write still has to resume it.
 */
#include "uKV61RK5_frmMeasurement.h"

#include "ComCtrls.h"
#include "DateUtils.h"
#include "ExceptionGuard.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "Measurement/uKV61_RK5_StatusQueue.h"
#include "uFormDateTime.h"
#include "uKV61RK5_Info.h"
#include "uKV61RK5_ModBusMap.h"
#include "uKV61RK5_frmChart.h"
#include "uKV61RK5_frmTU.h"
#include "uKV61_RK5_ProtectStatus.h"
#include "uKV61_RK5_StatusForm.h"
#include "uKV61_RK5_TeleMeasurement.h"
#include "uKVImages.h"
#include "uKVLib.h"
#include "uKVLibRoutines.h"
#include "uMBLetters.h"
#include "uMDIWorkArea.h"
#include "uStatusQueue.h"

#include <QDate>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTime>
#include <QTimer>

namespace uKV61RK5_frmMeasurement_impl {

// The order matters: OnDateTimeRead() joins two bytes from each register in this sequence, and
// WriteClock() starts its eight bytes at the first name.
const QStringList& ClockRegs()
{
    static const QStringList names{QStringLiteral("Meas_DateTime_YearMonth"), QStringLiteral("Meas_DateTime_DayHour"),
                                   QStringLiteral("Meas_DateTime_MinSec"), QStringLiteral("Meas_DateTime_Milisec")};
    return names;
}

} // namespace uKV61RK5_frmMeasurement_impl

using namespace uKV61RK5_frmMeasurement_impl;

TfrmMeasurementRK5::TfrmMeasurementRK5(QObject* AOwner, TStatusQueue* Queue)
    : TKV61RK5_frmMeasurment_Base(AOwner), fQueue(Queue)
{
    SetName(QStringLiteral("frmMeasurementRK5"));
    SetAlign(alClient);
    SetBounds(0, 0, 451, 304);
    frmMDIWithBtn = new TfrmMDIWithBtn(this);
    frmMDIWithBtn->SetName(QStringLiteral("frmMDIWithBtn"));
    frmMDIWithBtn->SetParent(this);
    frmMDIWithBtn->SetAlign(alClient);
    // The timer only carries the "Авто." state: the queue's turns keep the refresh going.
    frmMDIWithBtn->tmrAutoUpdate->disconnect();
    frmMDIWithBtn->OnAutoUpdateChange = [this](bool Value) { OnAutoUpdateChange(Value); };
    if (TStatusQueue* q = this->Queue()) q->EnableStatusQueue(1);
    fKTInfoHandler = TNotifyEvent(this, &TfrmMeasurementRK5::OnKTInfoRead);
}

TfrmMeasurementRK5::~TfrmMeasurementRK5()
{
    frmMDIWithBtn->tmrAutoUpdate->stop();
    // The callback captures this window, so it is dropped before the work area is destroyed.
    frmMDIWithBtn->OnAutoUpdateChange = nullptr;
    // The device object may outlive this window, so its handler list must not keep an entry
    // pointing here.
    if (fInfoRK5) fInfoRK5->OnLetterReadAllRegs.removeAll(fKTInfoHandler);
    delete frmMDIWithBtn;
    frmMDIWithBtn = nullptr;
}

// Falls back to the package queue when none was passed or the passed one has been destroyed. The
// result can still be null, so callers test it.
TStatusQueue* TfrmMeasurementRK5::Queue() const
{
    return fQueue ? fQueue.data() : RK5_Queue;
}

void TfrmMeasurementRK5::Init(TKV61RK5_Info* Info)
{
    fInfoRK5 = Info;
    if (!Info) return;
    // The test keeps a repeated Init() from adding the handler twice.
    if (!Info->OnLetterReadAllRegs.contains(fKTInfoHandler)) Info->OnLetterReadAllRegs.append(fKTInfoHandler);
    TKV61RK5_ModBusMap* map = Info->ModBusMap();
    TStatusQueue* q = Queue();

    frmDateTimeRK5 = new TUpdDateTimeFrame(this);
    frmDateTimeRK5->SetName(QStringLiteral("frmDateTimeRK5"));
    frmDateTimeRK5->btnSave->SetOnClick(TNotifyEvent([this](QObject*) { OnDateTimeWrite(); }));
    // The callbacks below hold a guarded pointer, because they can run after the queue has gone; a
    // status request then simply answers false.
    QPointer<TStatusQueue> queue = q;
    frmDateTimeRK5->OnUpdateStatus = [queue](QObject* Sender, TUpdateStatusKind Kind) {
        return queue && queue->UpdateStatus(Sender, Kind);
    };
    frmDateTimeRK5->Init(Info->Client, map ? map->ti : nullptr, map ? map->DBCon : nullptr, ClockRegs(),
                         [this](TFormDateTime*) { OnDateTimeRead(); });
    // A clock write the relay refused or never answered brings no read back: refresh resumes anyway.
    auto failed = [this](TMBLetter*, std::uint8_t) { Guarded([this] { ResumeAfterClockWrite(); }); };
    frmDateTimeRK5->DBLetter->OnExeptionAnswer = failed;
    frmDateTimeRK5->DBLetter->OnNoneAnswer = failed;
    frmDateTimeRK5->WatchClientQueue(Info->Client, [queue] {
        if (queue) queue->ResetInProgress();
    });

    CreateWindows(Info, q);
}

// Only creates the windows; most get their device data in InitWindows() on first activation. The
// remote control is bound to its client here, but its registers are filled later by its
// FirstActive().
void TfrmMeasurementRK5::CreateWindows(TKV61RK5_Info* Info, TStatusQueue* q)
{
    TKV61RK5_ModBusMap* map = Info->ModBusMap();
    frmTeleMeasurement = new TKV61_RK5_TeleMeasurement(this, q);
    frmTeleMeasurement->SetName(QStringLiteral("frmTeleMeasurement"));
    frmVDStatusRK5 = new TKV61_RK5_frmVDStatus(this, q);
    frmVDStatusRK5->SetName(QStringLiteral("frmVDStatus"));
    frmKLStatusRK5 = new TKV61_RK5_frmKLStatus(this, q);
    frmKLStatusRK5->SetName(QStringLiteral("frmKLStatus"));
    frmTURK5 = new TfrmTURK5(this);
    frmTURK5->Init(Info->Client, map ? map->ti : nullptr, map ? map->DBCon : nullptr, Info);
    frmDIStatusRK5 = new TKV61_RK5_frmDIStatus(this, q);
    frmDIStatusRK5->SetName(QStringLiteral("frmDIStatus"));
    frmProtectStatus = new TKV61_RK5_ProtectStatus(this, q);
    frmProtectStatus->SetName(QStringLiteral("frmProtectStatus"));
    frmChart = new TfrmChart(this, q);
    frmChart->SetInfo(Info);
}

// AddFormsToMDI() pairs this list with WindowGlyphs() by index, so a change of order or length
// here needs the same change there. Before CreateWindows() the entries made there are null.
QList<QWidget*> TfrmMeasurementRK5::Windows() const
{
    return {frmTeleMeasurement, frmDIStatusRK5, frmKLStatusRK5, frmVDStatusRK5,
            frmDateTimeRK5,     frmTURK5,       frmProtectStatus, frmChart};
}

void TfrmMeasurementRK5::FirstActive()
{
    TKV61RK5_frmMeasurment_Base::FirstActive();
    if (!fInfoRK5) return;
    // Windows are bound to the device before they are shown and queued, so that a turn does not
    // reach one without its registers.
    InitWindows(fInfoRK5.data());
    AddFormsToMDI();
    AddStatusObjects();
    // The windows showed before the queue knew them: with manual refresh each reads once now.
    if (!EnableAutoUpdate(-1)) KVUpdate();
}

void TfrmMeasurementRK5::InitWindows(TKV61RK5_Info* Info)
{
    TKV61RK5_ModBusMap* map = Info->ModBusMap();
    frmTeleMeasurement->Init(Info);
    Info->GetKTInfo();
    frmVDStatusRK5->Init(Info);
    frmKLStatusRK5->Init(Info);
    frmDIStatusRK5->Init(Info);
    frmTURK5->FirstActive();
    frmProtectStatus->Init(Info);
    frmChart->Init(Info->Client, map ? map->ti : nullptr, map ? map->DBCon : nullptr);
}

QStringList TfrmMeasurementRK5::WindowGlyphs() const
{
    return {QStringLiteral("ImgMesTeleMes"),  QStringLiteral("ImgMesDI"), QStringLiteral("ImgMesKL"),
            QStringLiteral("ImgMesVD"),       QStringLiteral("ImgMesDateTime"), QStringLiteral("ImgMesTU"),
            QStringLiteral("ImgMesProtStatus"), QStringLiteral("ImgMesChartO")};
}

void TfrmMeasurementRK5::AddFormsToMDI()
{
    const QStringList glyphs = WindowGlyphs();
    const QList<QWidget*> windows = Windows();
    // Stops at the shorter list, so a window without a glyph gets no button. An entry that is no
    // TForm is skipped without shifting the pairing of the others.
    for (int i = 0; i < windows.size() && i < glyphs.size(); ++i) {
        auto* form = qobject_cast<TForm*>(windows[i]);
        if (!form) continue;
        QImage glyph;
        TKVImages::GetResource(&glyph, glyphs[i]);
        frmMDIWithBtn->AddFormWithBtn(form, form->Caption(), glyph, form->Hint());
    }
}

bool TfrmMeasurementRK5::TakesQueueTurns(QWidget* W) const
{
    return W && W != static_cast<QWidget*>(frmTURK5);
}

void TfrmMeasurementRK5::AddStatusObjects()
{
    TStatusQueue* q = Queue();
    if (!q) return;
    // Empties the whole queue, including windows registered by another device tab; that tab
    // notices through QueueHoldsMine() when it is activated again.
    q->ClearStatusObjects();
    for (QWidget* w : Windows())
        if (TakesQueueTurns(w)) q->AddStatusObject(w);
    q->CountStatusObjects();
}

bool TfrmMeasurementRK5::QueueHoldsMine() const
{
    TStatusQueue* q = Queue();
    // Without a queue there is nothing to register, so the answer that asks for no action is
    // given.
    if (!q) return true;
    for (QWidget* w : Windows())
        if (TakesQueueTurns(w) && q->IsStatusObject(w)) return true;
    return false;
}

void TfrmMeasurementRK5::KVActive()
{
    // Taken before the base call, so the test below sees the state on entry. On the first
    // activation FirstActive() does the registering.
    const bool first = IsFirstActive();
    TKV61RK5_frmMeasurment_Base::KVActive();
    // Another RK5 window may have registered its own windows since this one was in front.
    if (!first && !QueueHoldsMine()) AddStatusObjects();
    if (TStatusQueue* q = Queue()) q->PauseAutoUpdate(false);
    FIsTabActive = true;
    OnAutoUpdate();
}

void TfrmMeasurementRK5::KVDeActive()
{
    FIsTabActive = false;
    if (TStatusQueue* q = Queue()) q->PauseAutoUpdate(true);
}

void TfrmMeasurementRK5::KVUpdate()
{
    frmMDIWithBtn->KVUpdate();
}

// fIsUpdating lets only the change from off to on start a turn; a repeated "on" is ignored until
// the state has been switched off.
void TfrmMeasurementRK5::OnAutoUpdateChange(bool Value)
{
    if (!Value) {
        fIsUpdating = false;
        return;
    }
    if (fIsUpdating) return;
    fIsUpdating = true;
    OnAutoUpdate();
}

// The front window is matched by device address and name, not by pointer. When a condition fails
// the call just returns and nothing is rescheduled here, so a later activation or switch has to
// call it again.
void TfrmMeasurementRK5::OnAutoUpdate()
{
    if (!FIsTabActive || !fInfoRK5) return;
    QMdiArea* area = KVLib ? KVLib->MDIArea() : nullptr;
    QMdiSubWindow* sub = area ? area->activeSubWindow() : nullptr;
    QWidget* front = sub ? sub->widget() : nullptr;
    auto* info = front ? qobject_cast<IDevFormInfo*>(front) : nullptr;
    if (!info || info->DevAdres() != fInfoRK5->GetAdres() || info->DevName() != fInfoRK5->DeviceName()) return;
    // A request still pending on the client means the line is busy, and a new turn would add to
    // its load.
    if (fInfoRK5->Client && fInfoRK5->Client->CountPendingTransactions() > 0) return;
    if (TStatusQueue* q = Queue()) q->UpdateNextUpdatableObject();
}

void TfrmMeasurementRK5::OnDateTimeRead()
{
    TBytes bytes;
    for (const QString& name : ClockRegs()) {
        TMBReg* reg = frmDateTimeRK5->DBLetter->Regs()->GetItemByName(name);
        // One missing or short register abandons the whole read: the shown date stays as it was,
        // and so does the pending flag.
        if (!reg || reg->DataAr().size() < 2) return;
        bytes.append(reg->DataAr().left(2));
    }
    frmDateTimeRK5->DevDate = DateTimeToQDateTime(TKVLibRoutines::ByteArToDateTime(bytes));
    fClockWritePending = false;
}

void TfrmMeasurementRK5::OnDateTimeWrite()
{
    TStatusQueue* q = Queue();
    if (q) q->PauseAutoUpdate(true);
    const QDateTime dt = frmDateTimeRK5->ReadDate();
    const QDate d = dt.date();
    const QTime t = dt.time();
    TBytes bytes;
    // One byte per field in register order, the year counted from 2000. For example, 15 March 2024
    // 14:30:05 gives 24, 3, 15, 14, 30, 5, 0, 0.
    for (int v : {(d.year() - 2000) & 0xFF, d.month(), d.day(), t.hour(), t.minute(), t.second(), 0, 0})
        bytes.append(char(v));
    // Set before sending, so that a failure reported during the call already finds the flag and
    // can resume the queue.
    fClockWritePending = true;
    if (!WriteClock(bytes)) ResumeAfterClockWrite();
}

bool TfrmMeasurementRK5::WriteClock(const TBytes& Bytes)
{
    TMBReg* reg = frmDateTimeRK5->DBLetter->Regs()->GetItemByName(ClockRegs().first());
    if (!reg) return false;
    // All eight bytes go out in one write from the first clock register, which covers the four
    // two-byte registers together.
    frmDateTimeRK5->DBLetter->WriteReg(reg, 0, Bytes);
    return true;
}

void TfrmMeasurementRK5::ResumeAfterClockWrite()
{
    // The failure handlers also serve ordinary clock reads, so only a pending write may lift the
    // pause. Clearing the flag makes a second failure report harmless.
    if (!fClockWritePending) return;
    fClockWritePending = false;
    if (TStatusQueue* q = Queue()) q->PauseAutoUpdate(false);
    OnAutoUpdate();
}
