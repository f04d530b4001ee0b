/*
 * Shows a device's date and time and offers a panel for composing a new value, from the PC clock
 * or by hand. Init binds the client, type information and database, then fills the registers;
 * KVUpdate requests a read, and the letter's completion handler calls AllRegsRead, which runs the
 * caller's callback and refreshes the labels. ReadDate turns the entry fields into a checked
 * value. TUpdDateTimeFrame puts the OnUpdateStatus callback around these steps, so its owner can
 * refuse a read or the handling of its result.
 */
#include "uFormDateTime.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Messages.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TMBClient.h"
#include "TMBLib.h"
#include "uDBAutoFill.h"
#include "uKVLib.h"
#include "uLanguage.h"
#include "uStatusQueue.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace uFormDateTime_impl {

// Builds a caption with its spin box 15 pixels lower. Tops of 16 and 54 put the boxes at 31 and
// 69, so the lower one ends at 90, inside the group's height of 95. The form owns both controls,
// while parent only places them.
TJvSpinEdit* Field(TFormDateTime* form, TWinControl* parent, const char* name, const QString& caption,
                   int min, int max, int left, int top)
{
    auto* lbl = new TLabel(form);
    lbl->SetParent(parent);
    lbl->SetCaption(caption);
    lbl->SetBounds(left, top, 60, 13);
    auto* e = new TJvSpinEdit(form);
    e->SetName(QString::fromLatin1(name));
    e->SetParent(parent);
    e->SetBounds(left, top + 15, 60, 21);
    e->SetMinValue(min);
    e->SetMaxValue(max);
    e->SetCheckMinValue(true);
    e->SetCheckMaxValue(true);
    return e;
}

} // namespace uFormDateTime_impl

// Now is a replaceable function, and both the timer and SourceChanged take the PC time through it.
TFormDateTime::TFormDateTime(QObject* AOwner)
    : TForm(AOwner), Now([] { return QDateTime::currentDateTime(); })
{
    using uFormDateTime_impl::Field;
    SetCaption(QStringLiteral("Дата и время"));
    setWindowFlags(Qt::Tool);
    SetClientWidth(260);
    SetClientHeight(330);

    grpDevice = new TGroupBox(this);
    grpDevice->SetName(QStringLiteral("grpDevice"));
    grpDevice->SetParent(this);
    grpDevice->SetCaption(QStringLiteral("Сейчас задано в устройстве:"));
    grpDevice->SetBounds(8, 8, 244, 90);
    // A null name leaves the label unnamed, which suits the fixed captions that no member refers
    // to.
    auto label = [this](const char* name, const QString& text, int left, int top, int width) {
        auto* l = new TLabel(this);
        if (name) l->SetName(QString::fromLatin1(name));
        l->SetParent(grpDevice);
        l->SetCaption(text);
        l->SetBounds(left, top, width, 24);
        l->Font()->SetSize(14);
        return l;
    };
    label(nullptr, QStringLiteral("Дата:"), 8, 22, 80);
    lblDate = label("lblDate", QStringLiteral("10.12.1980"), 100, 22, 136);
    label(nullptr, QStringLiteral("Время:"), 8, 54, 80);
    lblTime = label("lblTime", QStringLiteral("00:00:00"), 100, 54, 136);

    btnSinhron = new TToolButton(this);
    btnSinhron->SetName(QStringLiteral("btnSinhron"));
    btnSinhron->SetParent(this);
    btnSinhron->SetCaption(QStringLiteral("Синхронизировать"));
    btnSinhron->SetStyle(tbsCheck);
    btnSinhron->SetBounds(8, 104, 244, 25);
    btnSinhron->SetOnClick(
        TNotifyEvent(std::function<void(QObject*)>([this](QObject*) { SourceChanged(); })));

    pnlSetDate = new TPanel(this);
    pnlSetDate->SetName(QStringLiteral("pnlSetDate"));
    pnlSetDate->SetParent(this);
    pnlSetDate->SetCaption(QString());
    pnlSetDate->SetBevelOuter(bvNone);
    pnlSetDate->SetBounds(8, 134, 244, 190);
    pnlSetDate->SetVisible(false);

    rg = new TRadioGroup(this);
    rg->SetName(QStringLiteral("rg"));
    rg->SetParent(pnlSetDate);
    rg->SetCaption(QStringLiteral("Источник даты и времени:"));
    rg->SetBounds(0, 0, 244, 60);
    // The captions come with the language rows Init loads.
    rg->Items()->Clear();
    rg->Items()->Add(QStringLiteral("Взять значения даты и времени с ПК"));
    rg->Items()->Add(QStringLiteral("Ввести значения даты и времени вручную"));
    rg->SetOnClick(TNotifyEvent(std::function<void(QObject*)>([this](QObject*) { SourceChanged(); })));

    grpDateTime = new TGroupBox(this);
    grpDateTime->SetName(QStringLiteral("grpDateTime"));
    grpDateTime->SetParent(pnlSetDate);
    grpDateTime->SetCaption(QStringLiteral("Записываемое значение:"));
    grpDateTime->SetBounds(0, 62, 244, 95);
    edtDay = Field(this, grpDateTime, "edtDay", QStringLiteral("День:"), 1, 31, 8, 16);
    edtMonth = Field(this, grpDateTime, "edtMonth", QStringLiteral("Месяц:"), 1, 12, 90, 16);
    edtYear = Field(this, grpDateTime, "edtYear", QStringLiteral("Год:"), 2000, 2099, 172, 16);
    // The year is cropped to its range when the field is left, so typing passes through lower values.
    edtYear->SetCheckMinValue(false);
    edtYear->SetCheckMaxValue(false);
    edtYear->LineEdit()->installEventFilter(this);
    edtHour = Field(this, grpDateTime, "edtHour", QStringLiteral("Час:"), 0, 23, 8, 54);
    edtMin = Field(this, grpDateTime, "edtMin", QStringLiteral("Минута:"), 0, 59, 90, 54);
    edtSec = Field(this, grpDateTime, "edtSec", QStringLiteral("Сек.:"), 0, 59, 172, 54);

    btnSave = new TButton(this);
    btnSave->SetName(QStringLiteral("btnSave"));
    btnSave->SetParent(pnlSetDate);
    btnSave->SetCaption(QStringLiteral("Запись в устройство"));
    btnSave->SetBounds(0, 162, 244, 25);

    tmr = new QTimer(this);
    tmr->setObjectName(QStringLiteral("tmr"));
    tmr->setInterval(1000);
    // The timer is only prepared here; SourceChanged starts and stops it.
    connect(tmr, &QTimer::timeout, this, GuardedSlot([this] { FillFields(Now()); }));

    DBAutoFill = new TDBMBRegsAutoFill(this);
    DBAutoFill->SetName(QStringLiteral("DBAutoFill"));
    DBAutoFill->SetChanelID(-1);
    DBAutoFill->SetChanelIDMask(QStringLiteral("%d"));
    DBLetter = new TMBLetterAutoFill(this);
    DBLetter->SetName(QStringLiteral("DBLetter"));
    DBLetter->SetMaxHole(0);
    DBAutoFill->SetMBLetter(DBLetter);
    // The handlers are set before Init supplies a client, so no completed read or write can go
    // unnoticed.
    DBLetter->OnReadAllRegs = [this](TMBLetter*) { AllRegsRead(); };
    DBLetter->OnWriteAllRegs = [this](TMBLetter*) { AllRegsWritten(); };
}

TFormDateTime::~TFormDateTime()
{
    tmr->stop();
}

// Must run before the first read, because KVUpdate does nothing without a client. The name list is
// cleared first, so a repeated call does not add to the earlier names.
void TFormDateTime::Init(TMBClient* Client, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon,
                         const QStringList& RegNameList, const TFormDateTimeProc& OnAllRegsRead)
{
    // Without a language object the captions set in the constructor stay.
    if (KVLib && KVLib->Lang())
        KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KVGlobal"), QStringLiteral("FormDateTime"), this);
    DBLetter->SetClient(Client);
    DBLetter->Regs()->SetMBTypeInfo(MBTypeInfo);
    DBAutoFill->SetDBConnection(DBCon);
    fOnAllRegsRead = OnAllRegsRead;
    DBAutoFill->RegNameList()->Clear();
    for (const QString& n : RegNameList)
        DBAutoFill->RegNameList()->Add(n);
    // The names are decoded before FillRegs, which has to find the finished list.
    TMBLib::RegNameListDecode(DBAutoFill->RegNameList(), QStringLiteral("%"), QStringLiteral("|"));
    DBAutoFill->FillRegs();
}

// A hidden form or one without a client sends no request, so callers need not check either
// condition.
void TFormDateTime::KVUpdate()
{
    if (isVisible() && DBLetter->Client()) DBLetter->ReadAllRegs();
}

void TFormDateTime::KVAutoUpdate()
{
    // A periodic refresh never piles requests up behind an unanswered read.
    if (DBLetter->ChekAllRegsResive()) KVUpdate();
}

// Each field has its own range, but only the combination shows whether the day exists: 31, 2 and
// 2024 pass one by one, yet QDate rejects them and the conversion exception quotes the entered
// numbers.
QDateTime TFormDateTime::ReadDate() const
{
    const QDate d(int(edtYear->Value()), int(edtMonth->Value()), int(edtDay->Value()));
    const QTime t(int(edtHour->Value()), int(edtMin->Value()), int(edtSec->Value()));
    if (!d.isValid() || !t.isValid())
        throw Exception(QStringLiteral("'%1.%2.%3 %4:%5:%6' is not a valid date and time")
                            .arg(int(edtDay->Value()))
                            .arg(int(edtMonth->Value()))
                            .arg(int(edtYear->Value()))
                            .arg(int(edtHour->Value()))
                            .arg(int(edtMin->Value()))
                            .arg(int(edtSec->Value())),
                        ExceptionKind::Convert);
    return QDateTime(d, t);
}

// Overwrites all six fields, including anything typed, which is why manual entry requires the
// timer to be stopped.
void TFormDateTime::FillFields(const QDateTime& Value)
{
    edtYear->SetText(QString::number(Value.date().year()));
    edtMonth->SetText(QString::number(Value.date().month()));
    edtDay->SetText(QString::number(Value.date().day()));
    edtHour->SetText(QString::number(Value.time().hour()));
    edtMin->SetText(QString::number(Value.time().minute()));
    edtSec->SetText(QString::number(Value.time().second()));
}

// Serves both the check button and the radio group, so it derives the state from the two controls
// and not from the sender.
void TFormDateTime::SourceChanged()
{
    pnlSetDate->SetVisible(btnSinhron->Down());
    if (rg->ItemIndex() == 0) {
        // Filled at once, because the timer's first tick comes a full second later.
        FillFields(Now());
        grpDateTime->SetEnabled(false);
        tmr->start();
    } else {
        // Manual entry starts from whatever the fields last held.
        grpDateTime->SetEnabled(true);
        tmr->stop();
    }
}

// 1999 becomes 2000 and 2150 becomes 2099; a year inside the range is not written again.
void TFormDateTime::CropYear()
{
    const double y = edtYear->Value();
    if (y < 2000) edtYear->SetValue(2000);
    if (y > 2099) edtYear->SetValue(2099);
}

bool TFormDateTime::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && watched == edtYear->LineEdit()) CropYear();
    // The event is passed on, so the editor still handles its own loss of focus.
    return TForm::eventFilter(watched, event);
}

// The callback comes first, so that a DevDate it sets from the registers is what the labels then
// show.
void TFormDateTime::AllRegsRead()
{
    if (fOnAllRegsRead) fOnAllRegsRead(this);
    ShowLabels();
}

// 5 March 2024, 7:09:03 appears as 05.03.2024 and 07:09:03. An invalid DevDate gives empty
// captions.
void TFormDateTime::ShowLabels()
{
    lblDate->SetCaption(DevDate.toString(QStringLiteral("dd.MM.yyyy")));
    lblTime->SetCaption(DevDate.toString(QStringLiteral("HH:mm:ss")));
}

void TFormDateTime::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    // Qt already reports the form as visible here, so the check in KVUpdate passes. Guarded is
    // needed because an exception must not leave a Qt event handler.
    Guarded([this] { KVUpdate(); });
}

// ---------------------------------------------------------------------------------------------------

TUpdDateTimeFrame::TUpdDateTimeFrame(QObject* AOwner) : TFormDateTime(AOwner) {}

TUpdDateTimeFrame::~TUpdDateTimeFrame()
{
    // The registration is keyed by this object, so it has to go before the address becomes
    // invalid.
    if (fWatched) fWatched->OnClearWaitQueue.Remove(this);
}

// Without a callback the answer is yes, so the frame then behaves like the plain form.
bool TUpdDateTimeFrame::Ask(TUpdateStatusKind Kind)
{
    return !OnUpdateStatus || OnUpdateStatus(this, Kind);
}

void TUpdDateTimeFrame::KVUpdate()
{
    if (Ask(TUpdateStatusKind::usUpdate)) TFormDateTime::KVUpdate();
}

// Returns at once; the update runs when the event loop delivers the message to event().
void TUpdDateTimeFrame::PostUpdateStatusMessage()
{
    PostMessage(this, WM_UPDATE_STATUS);
}

bool TUpdDateTimeFrame::event(QEvent* e)
{
    if (int(e->type()) == WM_UPDATE_STATUS) {
        Guarded([this] { KVUpdate(); });
        return true;
    }
    return TFormDateTime::event(e);
}

void TUpdDateTimeFrame::AllRegsRead()
{
    // A refusal skips the caller's callback, the labels and the two later notifications, so the
    // old date stays on display.
    if (!Ask(TUpdateStatusKind::usBefore)) return;
    TFormDateTime::AllRegsRead();
    // The answers to usPause and usAfter are ignored; they only tell the owner that the labels are
    // up to date.
    Ask(TUpdateStatusKind::usPause);
    Ask(TUpdateStatusKind::usAfter);
}

void TUpdDateTimeFrame::AllRegsWritten()
{
    Ask(TUpdateStatusKind::usWrite);
}

void TUpdDateTimeFrame::showEvent(QShowEvent* event)
{
    // Calls TForm directly, because the showEvent of TFormDateTime would request an update of its
    // own without asking usShow.
    TForm::showEvent(event);
    Guarded([this] {
        // When EnableAutoUpdate returns false the update runs without the usShow question.
        // Otherwise the owner decides, and KVUpdate still asks usUpdate afterwards.
        if (!EnableAutoUpdate(-1) || Ask(TUpdateStatusKind::usShow)) KVUpdate();
    });
}

// The old registration is removed first, so the frame watches one client at a time; a null Client
// just ends the watching. The handler keeps its own copy of OnDiscarded.
void TUpdDateTimeFrame::WatchClientQueue(TMBClient* Client, const std::function<void()>& OnDiscarded)
{
    if (fWatched) fWatched->OnClearWaitQueue.Remove(this);
    fWatched = Client;
    if (Client)
        Client->OnClearWaitQueue.Add(this, [OnDiscarded](QObject*) {
            if (OnDiscarded) OnDiscarded();
        });
}
