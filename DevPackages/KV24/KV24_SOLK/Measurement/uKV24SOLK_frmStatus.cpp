/*
 * Builds windows of channel rows, each with an indicator bound to the window's register group, and
 * reads that group in turns granted by a shared queue. A subclass adds its rows with AddColumn,
 * and Init then creates the registers, sizes the window and asks for the first read. A refresh
 * takes three steps with the queue: usUpdate before the read, usBefore when the data arrives, and
 * usAfter once it is processed. Posted messages and showing the window lead into the same
 * KVUpdate.
 */
#include "uKV24SOLK_frmStatus.h"

#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Messages.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TKVRegImage.h"
#include "TKVRegLable.h"
#include "TMBClient.h"
#include "TMBRegs.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "uDBAutoFill.h"
#include "uKVLib.h"
#include "uLanguage.h"
#include "uKV24_SOLK_frmMeasurement.h"
#include "uMBLetters.h"
#include "uStatusQueue.h"

#include <QEvent>

namespace uKV24SOLK_frmStatus_impl {

constexpr int cLabelWidth = 50;
constexpr int cIndicatorSize = 20;

} // namespace uKV24SOLK_frmStatus_impl

using namespace uKV24SOLK_frmStatus_impl;

namespace KV24 {

void LoadSOLKFormCaptions(TForm* Form, const QString& FormName)
{
    if (KVLib && KVLib->Lang()) KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KV61Forms"), FormName, Form);
}

void BindFormStorage(TFormPlacementStore& Store, TKV61Common_Info* Info)
{
    // The closures may outlive the info object, so they hold a QPointer: after its destruction
    // reads return an empty string and writes are dropped.
    const QPointer<TKV61Common_Info> info = Info;
    Store.Read = [info](const QString& Key) { return info ? info->GetStorageStrValue(Key) : QString(); };
    Store.Write = [info](const QString& Key, const QString& Value) {
        if (info) info->SetMapStorageStrValue(Key, Value);
    };
}

} // namespace KV24

// ---------------------------------------------------------------------------------------------------
// Channel rows

TKV24SOLK_ChanelFrame::TKV24SOLK_ChanelFrame(QObject* AOwner, TKVRegImage* Indicator) : TFrame(AOwner), img(Indicator)
{
    SetHeight(28);
    lbl = new TLabel(this);
    lbl->SetName(QStringLiteral("lbl"));
    lbl->SetParent(this);
    lbl->SetAlign(alLeft);
    lbl->SetWidth(cLabelWidth);
    lbl->SetAlignment(taCenter);
    lbl->SetLayout(tlCenter);
    lbl->Font()->SetStyle(TFontStyles(fsBold));
    // Detaches the indicator from the parent it was created with before it is named and placed in
    // this row. It is used unchecked, so the caller must pass a real object.
    img->setParent(nullptr);
    img->SetName(QStringLiteral("img"));
    img->SetParent(this);
    img->SetBounds(cLabelWidth + 2, 0, cIndicatorSize, cIndicatorSize);
    img->SetCenter(true);
}

void TKV24SOLK_ChanelFrame::Init(TMBLetterAutoFill* DBLetter, TDBMBRegsAutoFill* DBAutoFill, int ChanelHeight)
{
    img->SetMBLetterAutoFill(DBLetter);
    img->SetMBRegsAutoFill(DBAutoFill);
    SetHeight(ChanelHeight);
    // Centres the indicator: a row of 28 with an indicator of 20 gives a top of 4. A row lower
    // than the indicator gives 0, not a negative top.
    img->SetTop(std::max(0, (ChanelHeight - img->Height()) / 2));
}

TKV24SOLK_VDChanelFrame::TKV24SOLK_VDChanelFrame(QObject* AOwner, TKVRegImage* Indicator)
    : TKV24SOLK_ChanelFrame(AOwner, Indicator)
{
    lblName = new TKVRegLable(this);
    lblName->SetName(QStringLiteral("lblName"));
    lblName->SetParent(this);
    lblName->SetAutoSize(false);
    lblName->SetLeft(cLabelWidth + cIndicatorSize + 8);
    lblName->SetLayout(tlCenter);
    lblName->SetShowRegStrValue(false);
    lblName->SetShowRegBinCaption(true);
    lblName->SetCaption(QString());
}

void TKV24SOLK_VDChanelFrame::Init(TMBLetterAutoFill* DBLetter, TDBMBRegsAutoFill* DBAutoFill, int ChanelHeight)
{
    TKV24SOLK_ChanelFrame::Init(DBLetter, DBAutoFill, ChanelHeight);
    // Register name and bit are copied from the indicator, so whoever makes the row must set both
    // before Init runs.
    lblName->SetRegName(img->RegName());
    lblName->SetBitNumber(img->IOIndex());
    lblName->SetMBLetterAutoFill(DBLetter);
    lblName->SetMBRegsAutoFill(DBAutoFill);
    // The label starts at 50 + 20 + 8 = 78 and ends at 244, so ChanelWidth has to reach that far
    // for the whole label to show.
    lblName->SetBounds(cLabelWidth + cIndicatorSize + 8, 0, 166, ChanelHeight);
}

// ---------------------------------------------------------------------------------------------------
// The window

TKV24SOLK_frmStatus::TKV24SOLK_frmStatus(QObject* AOwner) : TForm(AOwner)
{
    setWindowFlag(Qt::Tool, true);
    SetCaption(QStringLiteral("Состояния светодиодов VD"));
    SetClientWidth(360);
    SetClientHeight(289);
    pnlMain = new TPanel(this);
    pnlMain->SetName(QStringLiteral("pnlMain"));
    pnlMain->SetParent(this);
    pnlMain->SetAlign(alClient);
    pnlMain->SetBevelOuter(bvNone);
    pnlMain->SetCaption(QString());
    pnlMain->SetOnResize(TNotifyEvent([this](QObject*) { pnlMainResize(); }));
    DBLetter = new TMBLetterAutoFill(this);
    DBLetter->SetName(QStringLiteral("DBLetter"));
    DBAutoFill = new TDBMBRegsAutoFill(this);
    DBAutoFill->SetName(QStringLiteral("DBAutoFill"));
    DBAutoFill->SetMBLetter(DBLetter);
    DBAutoFill->SetChanelID(-1);
    DBLetter->OnReadAllRegs = [this](TMBLetter* Sender) { DBLetterReadAllRegs(Sender); };
}

TKV24SOLK_frmStatus::~TKV24SOLK_frmStatus()
{
    // The letter and the panel are owned by this window and can still raise events while it is
    // torn down. Their handlers use members that are gone by then.
    DBLetter->OnReadAllRegs = nullptr;
    pnlMain->SetOnResize(TNotifyEvent());
}

void TKV24SOLK_frmStatus::AddColumn(int First, int Last, const TChanelMaker& Make)
{
    auto* column = new TPanel(this);
    column->SetName(QStringLiteral("pnlColumn%1").arg(fColumns.size() + 1));
    column->SetParent(pnlMain);
    column->SetBevelOuter(bvNone);
    column->SetCaption(QString());
    // Name and position come from the number of columns so far: with the default width the second
    // column is pnlColumn2 at left 210.
    column->SetBounds(fColumns.size() * ChanelWidth, 0, ChanelWidth, (Last - First + 1) * ChanelHeight);
    for (int n = First; n <= Last; ++n) {
        TKV24SOLK_ChanelFrame* frame = Make(n);
        frame->SetParent(column);
        frame->Init(DBLetter, DBAutoFill, ChanelHeight);
        // The top is set before alTop takes over, so the rows start out in channel order. In a
        // column that begins at 9, row 11 gets (11 - 9) * 28 = 56.
        frame->SetBounds(0, (n - First) * ChanelHeight, ChanelWidth, ChanelHeight);
        frame->SetAlign(alTop);
        fChanels << frame;
    }
    fColumns << column;
}

void TKV24SOLK_frmStatus::Init(TMBClient* Client, TMBTypeInfo* TypeInfo, TFDConnection* DBCon)
{
    DBAutoFill->SetDBConnection(DBCon);
    DBLetter->SetClient(Client);
    DBLetter->Regs()->SetMBTypeInfo(TypeInfo);
    // Connection, client and type information have to be in place before this call, and so do the
    // rows, whose indicators name the registers to create.
    DBAutoFill->FillRegs();
    pnlMainAutoSize();
    KVUpdate();
}

void TKV24SOLK_frmStatus::pnlMainAutoSize()
{
    int rows = 0;
    // Each control in a column counts as a row, so a column must hold nothing else. Columns of 8
    // and 7 rows give a window of 420 by 8 * 28 + 2 = 226.
    for (TPanel* column : std::as_const(fColumns))
        rows = std::max(rows, column->ControlCount());
    SetClientWidth(int(fColumns.size()) * ChanelWidth);
    SetClientHeight(rows * ChanelHeight + 2);
    pnlMain->SetBounds(0, 0, int(fColumns.size()) * ChanelWidth, rows * ChanelHeight + 2);
    // Called directly as well, so the columns are laid out even if the new bounds cause no resize
    // event.
    pnlMainResize();
}

void TKV24SOLK_frmStatus::pnlMainResize()
{
    // The panel can be resized before a column exists, and the width below is divided by their
    // number.
    if (fColumns.isEmpty()) return;
    // The columns share the panel equally: a width of 640 with three columns gives 213 each,
    // starting at 0, 213 and 426.
    const int width = int(Round(double(pnlMain->Width()) / double(fColumns.size())));
    for (int i = 0; i < fColumns.size(); ++i)
        fColumns[i]->SetBounds(i * width, 0, width, pnlMain->Height());
}

bool TKV24SOLK_frmStatus::UpdateStatus(TUpdateStatusKind Kind)
{
    TStatusQueue* queue = KV24_SOLK_Queue();
    return !queue || queue->UpdateStatus(this, Kind);
}

void TKV24SOLK_frmStatus::KVUpdate()
{
    // Checked before the queue is asked, because the turn is handed on only when a read reports
    // back, and without a client none would start.
    if (!DBLetter->Client()) return;
    if (UpdateStatus(TUpdateStatusKind::usUpdate)) DBLetter->ReadAllRegs();
}

void TKV24SOLK_frmStatus::DBLetterReadAllRegs(TMBLetter*)
{
    // If the queue refuses, the data is left unprocessed and usAfter is not reported.
    if (!UpdateStatus(TUpdateStatusKind::usBefore)) return;
    // The turn is handed on whatever the processing raises, or the refresh of the device would stop.
    Guarded([this] { ProcessRegsAfterRead(); });
    UpdateStatus(TUpdateStatusKind::usAfter);
}

bool TKV24SOLK_frmStatus::IsUpdatePossible()
{
    // An owner that is not an IUpdateGroup makes the answer false, even while the window is
    // showing.
    auto* page = qobject_cast<IUpdateGroup*>(Owner());
    return page && page->IsTabActive() && isVisible();
}

// Posts a message instead of calling KVUpdate, so the read starts from the event loop after the
// caller has returned.
void TKV24SOLK_frmStatus::PostUpdateStatusMessage()
{
    // An emulated client (-1) counts as active: the emulated window refreshes too.
    if (DBLetter->Client() && DBLetter->Client()->Active() != 0) PostMessage(this, WM_UPDATE_STATUS);
}

bool TKV24SOLK_frmStatus::event(QEvent* e)
{
    if (int(e->type()) == WM_UPDATE_STATUS) {
        Guarded([this] { KVUpdate(); });
        return true;
    }
    return TForm::event(e);
}

void TKV24SOLK_frmStatus::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    Guarded([this] {
        // With automatic updating off, the window reads at once; otherwise only if the queue
        // grants usShow. KVUpdate still asks for usUpdate by itself in both cases.
        if (!EnableAutoUpdate(-1) || UpdateStatus(TUpdateStatusKind::usShow)) KVUpdate();
    });
}
