#include "KV61RT/Forms/DateTimeEdit.h"

#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/Common.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TStrings.h"
#include "uBaseTypes.h"
#include "uProgSettings.h"

#include <QTimer>
#include <QToolButton>
#include <array>
#include <memory>

namespace KV61RT {

namespace DateTimeEdit_impl {

// The relay's clock: 8 bytes at this address, read with the maker's memory function.
constexpr quint32 cClockAddress = 0x604;
constexpr quint8 cClockReadFunc = 0x44;
constexpr int cClockSize = 8;
constexpr int cRefreshMs = 1000;
// Space below the lowest visible panel.
constexpr int cBottomGap = 10;

TLabel* NewLabel(QObject* Owner, TWinControl* Parent, const QString& Name, const QString& Caption, int Left,
                 int Top)
{
    auto* l = new TLabel(Owner);
    l->SetName(Name);
    l->SetParent(Parent);
    l->SetCaption(Caption);
    l->SetBounds(Left, Top, 90, 17);
    return l;
}

} // namespace DateTimeEdit_impl

TKV61RT_DateTimeEdit::TKV61RT_DateTimeEdit(QObject* AOwner) : TFrame(AOwner), fNowFunc(&Now)
{
    using namespace DateTimeEdit_impl;
    SetName(QStringLiteral("KV61RT_DateTimeEdit"));
    SetBounds(0, 0, 387, 425);

    grpDeviceDataTime = new TGroupBox(this);
    grpDeviceDataTime->SetName(QStringLiteral("grpDeviceDataTime"));
    grpDeviceDataTime->SetParent(this);
    grpDeviceDataTime->SetCaption(KV61RT::CommonLangValue(QStringLiteral("Сейчас задано в устройстве:")));
    grpDeviceDataTime->SetBounds(8, 8, 371, 73);
    lblDateCap = NewLabel(this, grpDeviceDataTime, QStringLiteral("lblDateCap"),
                          KV61RT::CommonLangValue(QStringLiteral("Дата:")), 16, 24);
    lblDate = NewLabel(this, grpDeviceDataTime, QStringLiteral("lblDate"), QString(), 90, 24);
    lblTimeCap = NewLabel(this, grpDeviceDataTime, QStringLiteral("lblTimeCap"),
                          KV61RT::CommonLangValue(QStringLiteral("Время:")), 16, 46);
    lblTime = NewLabel(this, grpDeviceDataTime, QStringLiteral("lblTime"), QString(), 90, 46);

    pnlSinhron = new TPanel(this);
    pnlSinhron->SetName(QStringLiteral("pnlSinhron"));
    pnlSinhron->SetParent(this);
    pnlSinhron->SetShowCaption(false);
    pnlSinhron->SetBounds(8, 88, 371, 36);
    btnSinhron = new QToolButton(pnlSinhron);
    btnSinhron->setObjectName(QStringLiteral("btnSinhron"));
    btnSinhron->setText(KV61RT::CommonLangValue(QStringLiteral("Синхронизировать")));
    btnSinhron->setCheckable(true);
    btnSinhron->setGeometry(8, 5, 170, 26);
    connect(btnSinhron, &QToolButton::toggled, this, GuardedSlot([this](bool Down) { SetSinhron(Down); }));

    pnlSetDate = new TPanel(this);
    pnlSetDate->SetName(QStringLiteral("pnlSetDate"));
    pnlSetDate->SetParent(this);
    pnlSetDate->SetShowCaption(false);
    pnlSetDate->SetBounds(8, 124, 371, 262);
    pnlSetDate->SetVisible(false);
    rg = new TRadioGroup(this);
    rg->SetName(QStringLiteral("rg"));
    rg->SetParent(pnlSetDate);
    rg->SetCaption(KV61RT::CommonLangValue(QStringLiteral("Источник даты и времени:")));
    rg->SetBounds(0, 4, 371, 72);
    rg->Items()->Add(KV61RT::CommonLangValue(QStringLiteral("Взять значения даты и времени с ПК")));
    rg->Items()->Add(KV61RT::CommonLangValue(QStringLiteral("Ввести значения даты и времени вручную")));
    rg->SetItemIndex(0);
    rg->SetOnClick(TNotifyEvent([this](QObject*) { ApplySource(); }));
    grpDateTime = new TGroupBox(this);
    grpDateTime->SetName(QStringLiteral("grpDateTime"));
    grpDateTime->SetParent(pnlSetDate);
    grpDateTime->SetCaption(KV61RT::CommonLangValue(QStringLiteral("Записываемое значение:")));
    grpDateTime->SetBounds(0, 82, 371, 130);
    edtDay =
        NewSpin(QStringLiteral("edtDay"), KV61RT::CommonLangValue(QStringLiteral("День")), 16, 40, 1, 31);
    edtMonth =
        NewSpin(QStringLiteral("edtMonth"), KV61RT::CommonLangValue(QStringLiteral("Месяц")), 130, 40, 1, 12);
    edtYear = NewSpin(QStringLiteral("edtYear"), KV61RT::CommonLangValue(QStringLiteral("Год")), 244, 40,
                      2000, 2099);
    // "Час" has no row in the word tables: it is also the Ukrainian text of "Время", which a second pass
    // over a translated window would turn into "Година".
    edtHour = NewSpin(QStringLiteral("edtHour"), QStringLiteral("Час"), 16, 92, 0, 24);
    edtMin =
        NewSpin(QStringLiteral("edtMin"), KV61RT::CommonLangValue(QStringLiteral("Минута")), 130, 92, 0, 60);
    edtSec =
        NewSpin(QStringLiteral("edtSec"), KV61RT::CommonLangValue(QStringLiteral("Секунда")), 244, 92, 0, 60);
    btnSave = new TButton(this);
    btnSave->SetName(QStringLiteral("btnSave"));
    btnSave->SetParent(pnlSetDate);
    btnSave->SetCaption(KV61RT::CommonLangValue(QStringLiteral("Запись в устройство")));
    btnSave->SetBounds(0, 222, 371, 30);
    btnSave->SetOnClick(TNotifyEvent([this](QObject*) { SaveDateTime(); }));
    ApplySource();

    tmr = new QTimer(this);
    tmr->setObjectName(QStringLiteral("tmr"));
    tmr->setInterval(cRefreshMs);
    connect(tmr, &QTimer::timeout, this, GuardedSlot([this] { ShowDateAndTime(); }));
}

TKV61RT_DateTimeEdit::~TKV61RT_DateTimeEdit()
{
    tmr->stop();
}

TSpinEdit* TKV61RT_DateTimeEdit::NewSpin(const QString& Name, const QString& Caption, int Left, int Top,
                                         int Min, int Max)
{
    DateTimeEdit_impl::NewLabel(this, grpDateTime, Name + QStringLiteral("Cap"), Caption, Left, Top - 20);
    auto* e = new TSpinEdit(this);
    e->SetName(Name);
    e->SetParent(grpDateTime);
    e->SetMinValue(Min);
    e->SetMaxValue(Max);
    e->SetValue(Min);
    e->SetBounds(Left, Top, 100, 24);
    return e;
}

void TKV61RT_DateTimeEdit::Init(TKV61RT_Dev_Map* Map, const TDateTimeResizeProc& ResizeProc,
                                const TKV61RTNotifyEvent& OnCompleteEvent)
{
    fMap = Map;
    fResizeProc = ResizeProc;
    fOnCompleteEvent = OnCompleteEvent;
    TKV61RT_Dev_DB_Global* global = Map ? Map->GetDevDBGlobal() : nullptr;
    // The text in the program's language, the Russian one where the database has none for it.
    const auto message = [global](const QString& Key) {
        if (!global) return QString();
        const QString own =
            global->GetStorageStrValue(QStringLiteral("Messages.") + ProgLanguage.Ident + u'\\' + Key);
        return own.isEmpty() ? global->GetStorageStrValue(QStringLiteral("Messages.Ru\\") + Key) : own;
    };
    fNoDateStr = message(QStringLiteral("NoDate"));
    fNoTimeStr = message(QStringLiteral("NoTime"));
    // Until the relay answers its clock is not known.
    ShowNoDate();
    ShowDateAndTime();
    ResizeEditor();
    tmr->start();
}

void TKV61RT_DateTimeEdit::ShowDateAndTime()
{
    StartClockRead();
    if (pnlSetDate->Visible() && !grpDateTime->Enabled()) FillEditsFromComputer();
}

void TKV61RT_DateTimeEdit::StartClockRead()
{
    using namespace DateTimeEdit_impl;
    TDevModBus* bus = fMap ? fMap->ModBus() : nullptr;
    if (!bus) return;
    // One transfer at a time: the client keeps the state of one only, and a read sent every second on a
    // silent line would pile up ahead of a clock write. A failed transfer never completes, so one still
    // unanswered after a few ticks is given up.
    if (fBusy != TBusy::None && ++fBusyTicks <= cMaxBusyTicks) return;
    fBusy = TBusy::None;
    fBusyTicks = 0;
    if (fWriteWaiting) {
        SendWaitingWrite();
        return;
    }
    auto image = std::make_shared<TBytes>(cClockSize, '\0');
    fBusy = TBusy::Read;
    const quint32 sent = bus->ReadArrayDataEx(cClockAddress, cClockReadFunc, cClockSize,
                                              TTransferDest(image, 0, cClockSize, this), {},
                                              [this, image](TObject*) { AfterReadDateEvent(image); }, {});
    if (sent == 0) fBusy = TBusy::None;
}

void TKV61RT_DateTimeEdit::AfterReadDateEvent(const TModBusImage& Image)
{
    fBusy = TBusy::None;
    fBusyTicks = 0;
    TDateTime value = 0;
    if (!Image || !DevDT.ReadFrom(ConstMemBlock(*Image), 0) ||
        !DevDT.TryConvertCorrectedDateTime(true, value))
        value = 0;
    if (value == 0) {
        ShowNoDate();
    } else {
        const QDateTime dt = DateTimeToQDateTime(value);
        lblDate->SetCaption(dt.toString(QStringLiteral("dd.MM.yyyy")));
        lblTime->SetCaption(dt.toString(QStringLiteral("HH:mm:ss")));
    }
    // A write asked for meanwhile goes now rather than at the next tick.
    if (fWriteWaiting) SendWaitingWrite();
}

void TKV61RT_DateTimeEdit::SendWaitingWrite()
{
    fWriteWaiting = false;
    if (!fMap) return;
    const std::array<int, 6>& v = fWaitingValues;
    fBusy = TBusy::Write;
    fBusyTicks = 0;
    // The dialog may be closed before the relay answers: the window still hears of the write.
    const quint32 sent = fMap->SetClockValues(
        v[0], v[1], v[2], v[3], v[4], v[5],
        [self = QPointer<TKV61RT_DateTimeEdit>(this), done = fOnCompleteEvent](TObject* Sender) {
            if (self) self->AfterWriteEvent();
            if (done) done(Sender);
        });
    // Nothing goes out in emulation or on a closed line, and then nothing completes.
    if (sent == 0 || sent == 0xFFFFFFFFu) fBusy = TBusy::None;
}

void TKV61RT_DateTimeEdit::AfterWriteEvent()
{
    fBusy = TBusy::None;
    fBusyTicks = 0;
}

void TKV61RT_DateTimeEdit::ShowNoDate()
{
    lblDate->SetCaption(fNoDateStr);
    lblTime->SetCaption(fNoTimeStr);
}

void TKV61RT_DateTimeEdit::FillEditsFromComputer()
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    DecodeDateTime(fNowFunc ? fNowFunc() : Now(), y, mo, d, h, mi, s, ms);
    edtYear->SetValue(y);
    edtMonth->SetValue(mo);
    edtDay->SetValue(d);
    edtHour->SetValue(h);
    edtMin->SetValue(mi);
    edtSec->SetValue(s);
}

void TKV61RT_DateTimeEdit::SaveDateTime()
{
    // Raises the conversion error for a date the edits allow but the calendar does not (31.02, 24:00).
    const TDateTime value = EncodeDateTime(edtYear->Value(), edtMonth->Value(), edtDay->Value(),
                                           edtHour->Value(), edtMin->Value(), edtSec->Value(), 0);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    DecodeDateTime(value, y, mo, d, h, mi, s, ms);
    if (!fMap) return;
    // The year goes as its low 8 bits; the clock write turns that into the relay's year.
    fWaitingValues = {y & 0xFF, mo, d, h, mi, s};
    // A read still outstanding would take the write's reply for its own: the write waits for it.
    fWriteWaiting = true;
    if (fBusy == TBusy::None) SendWaitingWrite();
}

void TKV61RT_DateTimeEdit::ResizeEditor()
{
    using DateTimeEdit_impl::cBottomGap;
    const TControl* lowest =
        pnlSetDate->Visible() ? static_cast<TControl*>(pnlSetDate) : static_cast<TControl*>(pnlSinhron);
    if (fResizeProc) fResizeProc(this, lowest->Top() + lowest->Height() + cBottomGap);
}

void TKV61RT_DateTimeEdit::SetSinhron(bool Down)
{
    if (btnSinhron->isChecked() != Down) btnSinhron->setChecked(Down);
    pnlSetDate->SetVisible(Down);
    ResizeEditor();
    ApplySource();
}

void TKV61RT_DateTimeEdit::ApplySource()
{
    grpDateTime->SetEnabled(rg->ItemIndex() == 1);
}

} // namespace KV61RT
