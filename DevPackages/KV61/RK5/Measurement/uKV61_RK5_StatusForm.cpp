/*
 * Builds rows of lamp frames, each bound to one register bit, and refreshes them by polling in
 * turns. The status queue posts WM_UPDATE_STATUS, event() turns that into KVUpdate(), and the
 * letter's OnReadAllRegs callback leads to ProcessRegsAfterRead() and then to usAfter, which
 * passes the turn on. Init() of a window must bind the letter and the auto-fill before registers
 * are filled and lamps are built. The VD window also computes some lamp states itself, including a
 * blinking one. The last class, TKV61_RK5_frmStatus, bypasses the queue and starts each read from
 * the completion of the one before.
 */
#include "uKV61_RK5_StatusForm.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Format.h"
#include "Graphics.h"
#include "Messages.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "TKVRegImage.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uCtrlUtilsRK5.h"
#include "uDBAutoFill.h"
#include "uKV61RK5_Info.h"
#include "uKV61RK5_ModBusMap.h"
#include "Measurement/uKV61_RK5_StatusQueue.h"
#include "uKVDevWindow.h"
#include "uLanguage.h"
#include "uMBLetters.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>

namespace {

// Compared with a strict "greater than", so a read at exactly 700 ms still keeps the phase.
constexpr int cBlinkPhaseMs = 700;

// The panel fills the form and carries only the group boxes. SetLayout() finds a group by its
// index among the panel's controls, so another control placed here would shift the items into the
// wrong group.
TPanel* MakeMainPanel(TForm* Form)
{
    auto* p = new TPanel(Form);
    p->SetName(QStringLiteral("pnlMain"));
    p->SetParent(Form);
    p->SetAlign(alClient);
    p->SetBevelOuter(bvNone);
    p->SetCaption(QString());
    return p;
}

// A 16-bit word of a register whose byte 0 is the high byte; 0 for a register shorter than two bytes.
std::uint16_t WordOf(const TMBReg* Reg)
{
    if (!Reg || Reg->CountInByte() < 2) return 0;
    return std::uint16_t(Reg->GetData(0) << 8 | Reg->GetData(1));
}

} // namespace

// ---------------------------------------------------------------- lamp frames

TKV61_RK5_LampFrame::TKV61_RK5_LampFrame(QObject* AOwner, TKVRegImage* Lamp, int Width, int LampWidth,
                                         int LampHeight)
    : TFrame(AOwner), img(Lamp)
{
    SetWidth(Width);
    lbl = new TLabel(this);
    lbl->SetName(QStringLiteral("lbl"));
    lbl->SetParent(this);
    lbl->SetAlign(alLeft);
    lbl->SetWidth(50);
    lbl->SetAlignment(taCenter);
    lbl->SetLayout(tlCenter);
    lbl->Font()->SetStyle(TFontStyles(fsBold));
    img->SetName(QStringLiteral("img"));
    img->SetParent(this);
    // The label takes the left 50 pixels and the lamp starts at 52, which leaves a gap of two.
    img->SetBounds(52, 0, LampWidth, LampHeight);
    img->SetCenter(true);
}

// Binds the lamp to the window's letter and register fill, then fixes the row height and centres
// the lamp in it. A 20-pixel DI lamp in a 28-pixel row gets top (28 - 20) / 2 = 4; a 38-pixel KL
// lamp in a 38-pixel row gets 0. A lamp taller than its row is held at 0 and not moved above the
// frame.
void TKV61_RK5_LampFrame::Init(TMBLetterAutoFill* DBLetter, TDBMBRegsAutoFill* DBAutoFill, int ChanelHeight)
{
    img->SetMBLetterAutoFill(DBLetter);
    img->SetMBRegsAutoFill(DBAutoFill);
    SetHeight(ChanelHeight);
    img->SetTop(std::max(0, (ChanelHeight - img->Height()) / 2));
}

TKV61_RK5_DI_Frame::TKV61_RK5_DI_Frame(QObject* AOwner)
    : TKV61_RK5_LampFrame(AOwner, new TKVRegDI(nullptr), 443, 20, 20)
{
    SetHeight(28);
    img->SetOnResourceName(QStringLiteral("LedRed"));
    img->SetOffResourceName(QStringLiteral("LedOff"));
}

TKV61_RK5_KL_Frame::TKV61_RK5_KL_Frame(QObject* AOwner)
    : TKV61_RK5_LampFrame(AOwner, new TKVRegKL(nullptr), 443, 25, 38)
{
    SetHeight(38);
    img->SetOnResourceName(QStringLiteral("KLOn"));
    img->SetOffResourceName(QStringLiteral("KLOff"));
}

// ---------------------------------------------------------------- base window

TKV61_RK5_StatusForm::TKV61_RK5_StatusForm(QObject* AOwner, TStatusQueue* Queue) : TForm(AOwner), fQueue(Queue)
{
    pnlMain = MakeMainPanel(this);
    DBLetter = new TMBLetterAutoFill(this);
    DBLetter->SetName(QStringLiteral("DBLetter"));
    DBAutoFill = new TDBMBRegsAutoFill(this);
    DBAutoFill->SetName(QStringLiteral("DBAutoFill"));
    DBAutoFill->SetMBLetter(DBLetter);
    DBAutoFill->SetChanelID(-1);
    // The callback holds a bare pointer to the window, which is why the destructor clears it.
    DBLetter->OnReadAllRegs = [this](TMBLetter* Sender) { DBLetterReadAllRegs(Sender); };
}

// The place is stored first, while fInfo and the form's name can still be used. The client may
// outlive the window, so its handler is removed under the same key it was added with. The letter
// is a child object and is destroyed after this body, so its callback is cleared to keep a late
// completion from reaching a half-destroyed window.
TKV61_RK5_StatusForm::~TKV61_RK5_StatusForm()
{
    StorePlace();
    if (fWatched) fWatched->OnClearWaitQueue.Remove(this);
    DBLetter->OnReadAllRegs = nullptr;
}

// The queue is held by a QPointer, so the package's queue is used both when none was passed and
// when the passed one has been destroyed. The result can still be null, and the callers check for
// it.
TStatusQueue* TKV61_RK5_StatusForm::Queue() const
{
    return fQueue ? fQueue.data() : RK5_Queue;
}

// Binds the letter and the fill to the device and starts watching its client. Derived windows call
// this first, because their register fill and their lamps work on these bound objects. Info is
// dereferenced here and must not be null.
void TKV61_RK5_StatusForm::Init(TKV61RK5_Info* Info)
{
    fInfo = Info;
    KV61RK5::InitAutoFillObjects_RK5(Info, DBAutoFill, DBLetter, std::uint8_t(-1), false);
    WatchClientQueue(Info->Client);
}

// A tab change empties the client's queue: the read of the window at the head is dropped with it, and
// without this the round robin would wait for its reply for ever.
void TKV61_RK5_StatusForm::WatchClientQueue(TMBClient* Client)
{
    // Dropping the old handler first keeps a repeated Init() from leaving two handlers. fWatched
    // turns null by itself if the client is destroyed.
    if (fWatched) fWatched->OnClearWaitQueue.Remove(this);
    fWatched = Client;
    if (!Client) return;
    QPointer<TKV61_RK5_StatusForm> self = this;
    Client->OnClearWaitQueue.Add(this, [self](QObject*) {
        // Only the window with a read under way resets the queue. An idle window must stay out, or
        // it would cancel the turn that another window is holding.
        if (!self || !self->fBusy) return;
        self->fBusy = false;
        if (TStatusQueue* q = self->Queue()) q->ResetInProgress();
    });
}

// With DoClear false the names are added to those already listed, and the fill is then run for the
// whole list.
void TKV61_RK5_StatusForm::FillRegsWith(const QStringList& RegNames, bool DoClear)
{
    if (DoClear) DBAutoFill->RegNameList()->Clear();
    for (const QString& n : RegNames)
        DBAutoFill->RegNameList()->Add(n);
    DBAutoFill->FillRegs();
}

// A null result from Proc takes no room, so the next group moves up to its place. Each group must
// have its width by the time Proc returns, because the next left edge is computed from it.
void TKV61_RK5_StatusForm::CreateGroups(int GroupCount, int, int, int, const TGroupMaker& Proc)
{
    // Side by side, one pixel apart; Space and the margins do not change the placement.
    int x = 0;
    for (int i = 0; i < GroupCount; ++i) {
        TWinControl* c = Proc(i, pnlMain);
        if (!c) continue;
        c->SetLeft(x);
        c->SetTop(0);
        x += c->Width() + 1;
    }
}

// Distributes the items over the groups in index order and stacks them one pixel apart. With 9
// items per group, item 10 gives 10 / 9 = 1 and becomes the second item of the second group. Items
// for groups that do not exist are not created, and a non-positive group size does nothing.
void TKV61_RK5_StatusForm::SetLayout(int ItemsInGroup, int TotalCount, const TItemMaker& Proc)
{
    if (ItemsInGroup <= 0) return;
    int y = 0;
    for (int i = 0; i < TotalCount; ++i) {
        const int g = i / ItemsInGroup;
        if (g >= pnlMain->ControlCount()) break;
        auto* group = dynamic_cast<TWinControl*>(pnlMain->Controls(g));
        if (!group) continue;
        TControl* item = Proc(i, group);
        if (!item) continue;
        if (i % ItemsInGroup == 0) {
            // The first item of a group goes where top alignment puts it, below the caption.
            item->SetTop(0);
            item->SetAlign(alTop);
            y = item->Top();
            // Alignment is used only to learn the top position. It is switched off again so that
            // the explicit bounds below hold and the following items are not rearranged.
            item->SetAlign(alNone);
        }
        item->SetBounds(group->ClientRect().left(), y, group->ClientWidth(), item->Height());
        y += item->Height() + 1;
    }
}

// Makes the two group boxes and then 2 * ItemsInGroup frames in them. With 9 items and the mask
// "DI%d-DI%d", group index 1 gives 10 and 18, so its caption is "DI10-DI18". The groups must come
// first, since SetLayout() looks them up in the panel. Call it once per window, because every call
// adds two more groups under the same names.
void TKV61_RK5_StatusForm::BuildLamps(const TLampLayout& L,
                                      const std::function<TKV61_RK5_LampFrame*(int)>& MakeFrame,
                                      const std::function<void(int, TKVRegImage*)>& SetLamp)
{
    const int k = L.ItemsInGroup;
    CreateGroups(2, 3, 2, 2, [&](int i, TWinControl* Parent) -> TWinControl* {
        auto* g = new TGroupBox(this);
        g->SetName(L.Prefix + QStringLiteral("_Group_") + QString::number(i + 1));
        g->SetParent(Parent);
        g->SetCaption(Format(L.GroupMask, {i * k + 1, i * k + k}));
        g->SetClientWidth(L.MinSize.width());
        return g;
    });
    SetLayout(k, 2 * k, [&](int i, TWinControl* Group) -> TControl* {
        TKV61_RK5_LampFrame* f = MakeFrame(i);
        f->SetName(L.Prefix + QStringLiteral("_") + QString::number(i + 1));
        f->SetParent(Group);
        // The lamp is bound to the letter and the fill before SetLamp gives it a register name and
        // a bit.
        f->Init(DBLetter, DBAutoFill, L.MinSize.height());
        f->lbl->SetCaption(L.LabelPrefix + QString::number(i + 1));
        SetLamp(i, f->img);
        return f;
    });
}

// Puts a step of the polling cycle to the queue: usShow, usBefore or usAfter. Without a queue the
// answer is false, which the callers treat as a refusal.
bool TKV61_RK5_StatusForm::UpdateStatus(TUpdateStatusKind Kind)
{
    TStatusQueue* q = Queue();
    return q && q->UpdateStatus(this, Kind);
}

bool TKV61_RK5_StatusForm::ProcessStatus(bool DoRemove)
{
    TStatusQueue* q = Queue();
    return q && q->ProcessStatusObject(this, DoRemove);
}

// Starts one read if the queue accepts this window; a refusal leaves everything unchanged. fBusy
// is set before the read starts, so a completion arriving during the call can clear it and is not
// overwritten afterwards.
void TKV61_RK5_StatusForm::KVUpdate()
{
    TStatusQueue* q = Queue();
    if (!q || !q->AppendStatusObject(this)) return;
    fBusy = true;
    DBLetter->ReadAllRegs();
}

void TKV61_RK5_StatusForm::DBLetterReadAllRegs(TMBLetter*)
{
    // Cleared before the queue is asked, because the reply is in whatever the queue answers. If
    // usBefore is refused, the registers are not processed and no usAfter is sent.
    fBusy = false;
    if (!UpdateStatus(TUpdateStatusKind::usBefore)) return;
    // Whatever the processing raises goes to the exception guard; the turn is handed on in any case,
    // or the polling of the whole device would stop.
    Guarded([this] { ProcessRegsAfterRead(); });
    UpdateStatus(TUpdateStatusKind::usAfter);
}

// Posting defers the read to the event loop, so it does not start inside the queue's own call.
// event() receives the message.
void TKV61_RK5_StatusForm::PostUpdateStatusMessage()
{
    PostMessage(this, WM_UPDATE_STATUS);
}

bool TKV61_RK5_StatusForm::event(QEvent* e)
{
    if (int(e->type()) == WM_UPDATE_STATUS) {
        Guarded([this] { KVUpdate(); });
        return true;
    }
    return TForm::event(e);
}

// On the first show inside an MDI frame the stored place is applied; later shows find fPlace set
// and leave the frame where the user put it. If EnableAutoUpdate(-1) answers false, the read
// starts without the usShow question, otherwise only if the queue agrees. KVUpdate() still has to
// be accepted by the queue in both cases.
void TKV61_RK5_StatusForm::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    Guarded([this] {
        if (fPlace.isNull()) RestorePlace();
        if (!EnableAutoUpdate(-1) || EnableKVUpdate()) KVUpdate();
    });
}

// Records the frame's geometry while it still exists, since the destructor may run when the parent
// can no longer be asked. The event is only observed and goes on to the base class.
bool TKV61_RK5_StatusForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if ((Event->type() == QEvent::Move || Event->type() == QEvent::Resize) && Watched == parentWidget()) {
        fPlace = parentWidget()->geometry();
        fFormSize = size();
    }
    return TForm::eventFilter(Watched, Event);
}

// Does nothing unless the form sits in a QMdiSubWindow; fPlace then stays null and StorePlace()
// writes nothing.
void TKV61_RK5_StatusForm::RestorePlace()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    TKV61RK5_ModBusMap* map = fInfo ? fInfo->ModBusMap() : nullptr;
    if (!sub) return;
    if (map) {
        const QString key = Name() + QStringLiteral("\\");
        const int x = map->StorageIntValueDef(key + QStringLiteral("Left"), -1);
        const int y = map->StorageIntValueDef(key + QStringLiteral("Top"), -1);
        // The default -1 marks a missing value, so the frame is moved only when both coordinates
        // are stored and lie within 0 to 10000. Otherwise it keeps its present position, which is
        // still fitted into the work area.
        if (x >= 0 && y >= 0 && x <= 10000 && y <= 10000) sub->move(x, y);
        KVDevWindow::FitInWorkArea(sub, sub->size());
    }
    // Taken after the move and the fitting, so closing the window without touching it stores the
    // place actually used.
    fPlace = sub->geometry();
    fFormSize = size();
    sub->installEventFilter(this);
}

void TKV61_RK5_StatusForm::StorePlace()
{
    TKV61RK5_ModBusMap* map = fInfo ? fInfo->ModBusMap() : nullptr;
    // A window that was never placed has a null fPlace, and the values stored earlier are kept.
    if (!map || fPlace.isNull()) return;
    const QString key = Name() + QStringLiteral("\\");
    // The window is going: a place that cannot be stored is not worth a message then.
    try {
        // The frame gives the position but the form gives the size, because BindStorage() applies
        // Width and Height to the form and not to its frame.
        map->SetStorageIntValue(key + QStringLiteral("Left"), fPlace.x());
        map->SetStorageIntValue(key + QStringLiteral("Top"), fPlace.y());
        map->SetStorageIntValue(key + QStringLiteral("Width"), fFormSize.width());
        map->SetStorageIntValue(key + QStringLiteral("Height"), fFormSize.height());
    } catch (const Exception&) {
    }
}

// ---------------------------------------------------------------- DI, KL, VD

namespace {

void LoadCaptions(TKV61RK5_Info* Info, TForm* Form)
{
    TKV61RK5_ModBusMap* map = Info ? Info->ModBusMap() : nullptr;
    if (map && map->Lang) map->Lang->LangLoadFormCaptions(QString(), Form->Name(), Form);
}

void BindStorage(TKV61RK5_Info* Info, TForm* Form)
{
    // Size and place kept per window name in the model database.
    TKV61RK5_ModBusMap* map = Info ? Info->ModBusMap() : nullptr;
    if (!map) return;
    const QString key = Form->Name() + QStringLiteral("\\");
    const QString w = map->GetStorageStrValue(key + QStringLiteral("Width"));
    const QString h = map->GetStorageStrValue(key + QStringLiteral("Height"));
    // The size is applied only when both values are stored. This runs after SizeToGroups(), so a
    // stored size replaces the computed one.
    if (!w.isEmpty() && !h.isEmpty()) Form->SetBounds(Form->Left(), Form->Top(), w.toInt(), h.toInt());
}

// Fits the form to its groups: the widths add up with one pixel each, and the tallest group sets
// the height of all. Nine DI rows of 28 pixels with gaps of one end 9 * 28 + 8 = 260 below the
// first row's top, and 6 more pixels are left under them.
void SizeToGroups(TKV61_RK5_StatusForm* Form)
{
    int w = 0, h = 0;
    for (int i = 0; i < Form->pnlMain->ControlCount(); ++i) {
        TControl* c = Form->pnlMain->Controls(i);
        w += c->Width() + 1;
        int bottom = 0;
        if (auto* g = dynamic_cast<TWinControl*>(c))
            for (int k = 0; k < g->ControlCount(); ++k)
                bottom = std::max(bottom, g->Controls(k)->Top() + g->Controls(k)->Height());
        h = std::max(h, bottom + 6);
    }
    for (int i = 0; i < Form->pnlMain->ControlCount(); ++i)
        Form->pnlMain->Controls(i)->SetHeight(h);
    Form->SetClientWidth(w);
    Form->SetClientHeight(h);
}

} // namespace

TKV61_RK5_frmDIStatus::TKV61_RK5_frmDIStatus(QObject* AOwner, TStatusQueue* Queue)
    : TKV61_RK5_StatusForm(AOwner, Queue)
{
    SetName(QStringLiteral("frmDIStatus"));
    setWindowFlag(Qt::Tool, true);
}

// Two groups of nine lamps over two registers. Captions are loaded before the lamps exist, so this
// load cannot replace the generated group captions and labels.
void TKV61_RK5_frmDIStatus::Init(TKV61RK5_Info* Info)
{
    TKV61_RK5_StatusForm::Init(Info);
    LoadCaptions(Info, this);
    FillRegsWith({QStringLiteral("MEAS_DI"), QStringLiteral("MEAS_HV")}, true);
    BuildLamps({QStringLiteral("KV61_RK5_frmDI"), QStringLiteral("DI%d-DI%d"), QStringLiteral("DI"), 9,
                TKV61_RK5_DI_Frame::GetMinSize()},
               [this](int) { return new TKV61_RK5_DI_Frame(this); },
               [](int i, TKVRegImage* lamp) {
                   // Inputs 17 and 18 are bits 8 and 9 of MEAS_HV.
                   lamp->SetRegName(i < 16 ? QStringLiteral("MEAS_DI") : QStringLiteral("MEAS_HV"));
                   // Lamps 0 to 15 use their own index as the bit; lamp 16 (DI17) gives 16 - 8 = 8
                   // and lamp 17 (DI18) gives 9.
                   lamp->SetIOIndex(i < 16 ? i : i - 8);
               });
    SizeToGroups(this);
    BindStorage(Info, this);
}

TKV61_RK5_frmKLStatus::TKV61_RK5_frmKLStatus(QObject* AOwner, TStatusQueue* Queue)
    : TKV61_RK5_StatusForm(AOwner, Queue)
{
    SetName(QStringLiteral("frmKLStatus"));
    setWindowFlag(Qt::Tool, true);
}

// Two groups of eight lamps on one register, with the lamp index used directly as the bit: KL1 is
// bit 0 and KL16 is bit 15.
void TKV61_RK5_frmKLStatus::Init(TKV61RK5_Info* Info)
{
    TKV61_RK5_StatusForm::Init(Info);
    LoadCaptions(Info, this);
    FillRegsWith({QStringLiteral("MEAS_KL")}, true);
    BuildLamps({QStringLiteral("KV61_RK5_frmKL"), QStringLiteral("KL%d-KL%d"), QStringLiteral("KL"), 8,
                TKV61_RK5_KL_Frame::GetMinSize()},
               [this](int) { return new TKV61_RK5_KL_Frame(this); },
               [](int i, TKVRegImage* lamp) {
                   lamp->SetRegName(QStringLiteral("MEAS_KL"));
                   lamp->SetIOIndex(i);
               });
    SizeToGroups(this);
    BindStorage(Info, this);
}

TKV61_RK5_frmVDStatus::TKV61_RK5_frmVDStatus(QObject* AOwner, TStatusQueue* Queue)
    : TKV61_RK5_StatusForm(AOwner, Queue)
{
    SetName(QStringLiteral("frmVDStatus"));
    setWindowFlag(Qt::Tool, true);
    fElapsed.start();
}

// Milliseconds from the injected clock if one is set, otherwise from the timer started in the
// constructor. Only differences are used, so the starting point does not matter.
qint64 TKV61_RK5_frmVDStatus::Now() const
{
    return Clock ? Clock() : fElapsed.elapsed();
}

void TKV61_RK5_frmVDStatus::Init(TKV61RK5_Info* Info)
{
    TKV61_RK5_StatusForm::Init(Info);
    LoadCaptions(Info, this);
    FillRegsWith({QStringLiteral("MEAS_HV"), QStringLiteral("MEAS_VD"), QStringLiteral("VD_Colors")}, true);
    // Looked up after the fill that names these registers. The code that reads them checks for
    // null, so a missing one only disables the part that depends on it.
    MEAS_HV_Reg = DBLetter->Regs()->GetItemByName(QStringLiteral("MEAS_HV"));
    MEAS_VD_Reg = DBLetter->Regs()->GetItemByName(QStringLiteral("MEAS_VD"));
    MEAS_Colors = DBLetter->Regs()->GetItemByName(QStringLiteral("VD_Colors"));
    BuildLamps({QStringLiteral("KV61_RK5_frmVD"), QStringLiteral("VD%d-VD%d"), QStringLiteral("VD"), 9,
                TKV61_RK5_DI_Frame::GetMinSize()},
               [this](int) { return new TKV61_RK5_DI_Frame(this); },
               [this](int a, TKVRegImage* lamp) {
                   lamp->SetOnResourceName(QStringLiteral("LedRed"));
                   if (a > 15) {
                       // VD17 is bit 1 of MEAS_HV, VD18 bit 0 and green.
                       lamp->SetRegName(QStringLiteral("MEAS_HV"));
                       lamp->SetIOIndex((a - 16) ^ 1);
                       if (a == 17) lamp->SetOnResourceName(QStringLiteral("LedGreen"));
                       return;
                   }
                   lamp->SetRegName(QStringLiteral("MEAS_VD"));
                   lamp->SetIOIndex(a);
                   if (a == 6 || a == 9) return; // VD7 and VD10 follow their bit themselves
                   lamp->SetMidResourceName(QStringLiteral("LedGreen"));
                   lamp->SetUseMidState(true);
                   lamp->MidStateFunc = [this, a](QObject*) { return MiddleState(a); };
                   // These lamps get their state from ProcessRegsAfterRead() through
                   // SetIOEnable().
                   lamp->SetSkipUpdate(true);
                   // VD8 is kept apart because the blinking logic drives it and not its bit of
                   // MEAS_VD. The entries for VD7, VD8, VD10, VD17 and VD18 stay null in
                   // MeasVDStates, and the loop that uses the array skips them.
                   if (a == 7) MEAS_HV_State = lamp;
                   else MeasVDStates[std::size_t(a)] = lamp;
               });
    SizeToGroups(this);
    BindStorage(Info, this);
}

// A lit lamp shows the middle (green) picture when this answers true.
bool TKV61_RK5_frmVDStatus::MiddleState(int Bit)
{
    if (Bit == 7) return MEAS_HV_Reg && MEAS_HV_Reg->CountInByte() >= 2 && MEAS_HV_Reg->GetData(1) != 0;
    if (Bit == 6 || Bit == 9 || Bit < 0 || Bit > 15) return false;
    if (!MEAS_Colors) return false;
    return ((WordOf(MEAS_Colors) >> Bit) & 1) == 0;
}

// Sets the lamps that do not follow their bit themselves. VD8 is steadily lit while the low byte
// of MEAS_HV is not zero and blinks while it is zero, which includes a reply too short to hold
// that byte.
void TKV61_RK5_frmVDStatus::ProcessRegsAfterRead()
{
    if (MEAS_HV_Reg && MEAS_VD_Reg && MEAS_HV_State) {
        const std::uint8_t hv = MEAS_HV_Reg->CountInByte() >= 2 ? MEAS_HV_Reg->GetData(1) : 0;
        if (hv != 0) {
            // Leaving the blinking state here makes the next zero start again with a full lit
            // phase.
            fStopwatchStart = -1;
            HV_VD_Blinking = false;
            HV_VD_On = true;
            MEAS_HV_State->SetIOEnable(true);
        } else if (HV_VD_Blinking) {
            // Each phase lasts at least 700 ms and changes only when a read completes.
            if (Now() - fStopwatchStart > cBlinkPhaseMs) {
                HV_VD_On = !HV_VD_On;
                fStopwatchStart = Now();
                MEAS_HV_State->SetIOEnable(HV_VD_On);
            }
        } else {
            HV_VD_Blinking = true;
            HV_VD_On = true;
            MEAS_HV_State->SetIOEnable(true);
            fStopwatchStart = Now();
        }
    }
    if (MEAS_VD_Reg) {
        const std::uint16_t vd = WordOf(MEAS_VD_Reg);
        // The word 0x0005 lights VD1 and VD3. A reply shorter than two bytes counts as 0 and turns
        // these lamps off.
        for (int i = 0; i < 16; ++i)
            if (MeasVDStates[std::size_t(i)]) MeasVDStates[std::size_t(i)]->SetIOEnable((vd >> i) & 1);
    }
}

// ---------------------------------------------------------------- older window

TKV61_RK5_frmStatus::TKV61_RK5_frmStatus(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("frmStatus"));
    SetCaption(QStringLiteral("VD States"));
    pnlMain = MakeMainPanel(this);
    DBLetter = new TMBLetterAutoFill(this);
    DBAutoFill = new TDBMBRegsAutoFill(this);
    DBAutoFill->SetMBLetter(DBLetter);
    DBAutoFill->SetChanelID(-1);
    // Reads continuously: each completed read starts the next.
    DBLetter->OnReadAllRegs = [this](TMBLetter*) { QMetaObject::invokeMethod(this, [this] { KVUpdate(); }, Qt::QueuedConnection); };
}

void TKV61_RK5_frmStatus::Init(TKV61RK5_Info* Info)
{
    fInfo = Info;
    KV61RK5::InitAutoFillObjects_RK5(Info, DBAutoFill, DBLetter, std::uint8_t(-1), false);
}

void TKV61_RK5_frmStatus::FillRegsWith(const QStringList& RegNames, bool DoClear)
{
    if (DoClear) DBAutoFill->RegNameList()->Clear();
    for (const QString& n : RegNames)
        DBAutoFill->RegNameList()->Add(n);
    DBAutoFill->FillRegs();
}

// HMargin is used as the top of every group and VMargin as the running left edge. With Space 3,
// VMargin 2 and groups 210 wide, the left edges are 2 and 215.
void TKV61_RK5_frmStatus::CreateGroups(int GroupCount, int Space, int HMargin, int VMargin, const TGroupMaker& Proc)
{
    for (int i = 0; i < GroupCount; ++i) {
        TWinControl* c = Proc(i, pnlMain);
        if (!c) continue;
        c->SetTop(HMargin);
        c->SetLeft(VMargin);
        VMargin += Space + c->Width();
    }
}

// A hidden window or a missing client ends the chain of reads, and another call to this method is
// needed to start it again.
void TKV61_RK5_frmStatus::KVUpdate()
{
    if (DBLetter->Client() && isVisible()) DBLetter->ReadAllRegs();
}

void TKV61_RK5_frmStatus::mouseReleaseEvent(QMouseEvent* event)
{
    TForm::mouseReleaseEvent(event);
    const QPoint p = event->position().toPoint();
    // Only the 8 by 8 pixel corner counts: in a window 400 wide, x from 392 on and y from 0 to 7.
    if (!(event->modifiers() & Qt::ControlModifier) || p.x() < width() - 8 || p.y() >= 8) return;
    if (OnShowMessage) OnShowMessage(QStringLiteral("ShowRawValues"));
    else ::MessageBox(QStringLiteral("ShowRawValues"), QString(), 0);
}
