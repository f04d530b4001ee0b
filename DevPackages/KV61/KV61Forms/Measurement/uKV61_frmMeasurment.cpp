/*
 * Runs the measurements page: it hosts the child windows, starts and resumes the refresh round,
 * and stores where the children stand. A round begins when the tab is shown or "Авто." goes down;
 * OnAutoUpdate checks the front window and the line, then hands over to UpdateNextUpdatableObject.
 * If reads are dropped or the line is busy, ResumeWhenIdle polls until it may start again. The
 * three child window classes at the end do their first read when first shown.
 */
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasurment.h"

#include "ExceptionGuard.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/ufrm61_DBTreePage.h"
#include "TMBClient.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uKVLib.h"
#include "uMDIWorkArea.h"
#include "uStatusQueue.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

namespace {

const QString kChildFormPosKey = QStringLiteral("frmMeasurement\\ChildFormPos");
constexpr int kMinPlacement = 20;

// A child's placement is its sub-window's inside the work area.
QWidget* PlacementOf(TfrmMDIWithBtn* Area, TForm* Form)
{
    QMdiSubWindow* sub = Area ? Area->frmMDIWorkArea->SubWindowOf(Form) : nullptr;
    return sub ? static_cast<QWidget*>(sub) : Form;
}

bool SavePlacement(const QWidget* Widget, QString& Text)
{
    // Right and bottom are written as left + width and top + height, since QRect::right() and
    // bottom() are one less. A window at 30,40 of 300 by 200 becomes "30,40,330,240", and
    // LoadPlacement gets the same size back by subtraction.
    const QRect r = Widget->geometry();
    if (r.width() <= kMinPlacement || r.height() <= kMinPlacement) return false;
    Text = QStringLiteral("%1,%2,%3,%4").arg(r.left()).arg(r.top()).arg(r.left() + r.width()).arg(r.top() + r.height());
    return true;
}

// Exactly four integers with a width and a height above the minimum; a left or top edge above the
// area's corner is moved down to it, the right and bottom edges staying.
bool LoadPlacement(QWidget* Widget, const QString& Text)
{
    const QStringList parts = Text.split(u',');
    if (parts.size() != 4) return false;
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toInt(&ok);
        if (!ok) return false;
    }
    if (v[2] - v[0] <= kMinPlacement || v[3] - v[1] <= kMinPlacement) return false;
    // For "0,5,300,200" both edges move to 20, which leaves a window of 280 by 180.
    const int left = std::max(v[0], kMinPlacement);
    const int top = std::max(v[1], kMinPlacement);
    Widget->setGeometry(left, top, v[2] - left, v[3] - top);
    return true;
}

} // namespace

TKV61_frmMeasurment::TKV61_frmMeasurment(QObject* AOwner) : TfrmKV61_Page(AOwner)
{
    SetName(QStringLiteral("frmMeasurment"));
    SetAlign(alClient);
}

TKV61_frmMeasurment::~TKV61_frmMeasurment()
{
    // The placements are read from the child windows, so they have to be saved before
    // Free_MDI_Frame deletes the frame.
    Guarded([this] { SaveChildFormPos(); });
    // The refresh this page switched on ends with it.
    if (fIsUpdating) EnableAutoUpdate(0);
    Free_MDI_Frame();
}

void TKV61_frmMeasurment::Init(TKV61Common_Info* Info)
{
    fDevInfo = Info;
    Create_MDI_Frame();
}

void TKV61_frmMeasurment::Create_MDI_Frame()
{
    // A second Init changes the device but keeps the existing frame and its children.
    if (frmMDIWithBtn) return;
    frmMDIWithBtn = new TfrmMDIWithBtn(this);
    frmMDIWithBtn->SetName(QStringLiteral("frmMDIWithBtn"));
    frmMDIWithBtn->SetParent(this);
    frmMDIWithBtn->SetAlign(alClient);
    // The timer only carries the "Авто." state: the status windows keep the refresh going themselves.
    frmMDIWithBtn->tmrAutoUpdate->setInterval(500);
    frmMDIWithBtn->OnAutoUpdateChange = [this](bool Value) { OnAutoUpdateChange(Value); };
}

void TKV61_frmMeasurment::Free_MDI_Frame()
{
    if (!frmMDIWithBtn) return;
    // The callback holds this page's pointer, so it is taken off before the timer stops and the
    // frame is torn down.
    frmMDIWithBtn->OnAutoUpdateChange = nullptr;
    frmMDIWithBtn->tmrAutoUpdate->stop();
    delete frmMDIWithBtn;
    frmMDIWithBtn = nullptr;
}

bool TKV61_frmMeasurment::UpdateIsEnabled() const
{
    if (!fDevInfo) return false;
    if (fDevInfo->IsEmul()) return true;
    return fDevInfo->Client && fDevInfo->Client->Active() == 1;
}

void TKV61_frmMeasurment::FirstActive()
{
    TfrmKV61_Page::FirstActive();
    if (UpdateIsEnabled() && frmMDIWithBtn) frmMDIWithBtn->ShowAutoUpdateState();
}

void TKV61_frmMeasurment::KVActive()
{
    fWasActivated = true;
    TfrmKV61_Page::KVActive();
    FIsTabActive = true;
    // Sent directly, without looking at fIsUpdating: showing the tab asks for a read whether or
    // not "Авто." is down.
    OnAutoUpdate(this);
}

void TKV61_frmMeasurment::KVDeActive()
{
    TfrmKV61_Page::KVDeActive();
    FIsTabActive = false;
}

void TKV61_frmMeasurment::KVUpdate()
{
    if (fDevInfo) fDevInfo->GetKTInfo();
    if (frmMDIWithBtn) frmMDIWithBtn->KVUpdate();
}

void TKV61_frmMeasurment::OnAutoUpdateChange(bool Value)
{
    if (!Value) {
        // Clearing the flag recalls no read already sent; a waiting ResumeWhenIdle sees it at its
        // next turn and stops.
        fIsUpdating = false;
        return;
    }
    if (fIsUpdating) return;
    fIsUpdating = true;
    // A read outside the status windows' turns (a command, the record time) may still be on the line:
    // the round starts once it is over, or "Авто." would stay down with nothing read.
    if (fDevInfo && fDevInfo->Client && fDevInfo->Client->CountPendingTransactions() > 0)
        ResumeWhenIdle(50);
    else
        OnAutoUpdate(this);
}

void TKV61_frmMeasurment::OnAutoUpdate(QObject*)
{
    if (!UpdateIsEnabled() || !fDevInfo) return;
    QMdiArea* area = KVLib ? KVLib->MDIArea() : nullptr;
    QMdiSubWindow* sub = area ? area->activeSubWindow() : nullptr;
    QWidget* front = sub ? sub->widget() : nullptr;
    auto* info = front ? qobject_cast<IDevFormInfo*>(front) : nullptr;
    // Address and name must both match, so that of several open device windows only the page
    // belonging to the front one goes on.
    if (!info || info->DevAdres() != fDevInfo->GetAdres() || info->DevName() != fDevInfo->AliasName()) return;
    if (fDevInfo->Client && fDevInfo->Client->CountPendingTransactions() > 0) return;
    UpdateNextUpdatableObject();
}

void TKV61_frmMeasurment::StatusReadsDropped()
{
    // The flush is still running: the line is looked at once it is over.
    QPointer<TKV61_frmMeasurment> self = this;
    QTimer::singleShot(0, this, [self] {
        if (self) Guarded([&] { self->ResumeWhenIdle(50); });
    });
}

// Looks at the line up to 50 times, 100 ms apart, when called with 50, and gives up after about
// five seconds. The conditions are tested anew at each turn, as the tab may have been left or
// "Авто." released meanwhile.
void TKV61_frmMeasurment::ResumeWhenIdle(int Attempts)
{
    if (!fIsUpdating || !FIsTabActive || !fDevInfo || Attempts <= 0) return;
    // A status read still out hands the turn on by itself when its reply is in: a second round started
    // here would have two windows reading at once.
    if (TStatusQueue* queue = StatusQueue(); queue && !queue->StatusQueueIsEmpty()) return;
    if (fDevInfo->Client && fDevInfo->Client->CountPendingTransactions() > 0) {
        // The page may be deleted while the timer waits; the guarded pointer is then null and the
        // turn is skipped.
        QPointer<TKV61_frmMeasurment> self = this;
        QTimer::singleShot(100, this, [self, Attempts] {
            if (self) Guarded([&] { self->ResumeWhenIdle(Attempts - 1); });
        });
        return;
    }
    OnAutoUpdate(this);
}

void TKV61_frmMeasurment::SaveChildFormPos()
{
    if (!fDevInfo || !frmMDIWithBtn) return;
    // Starts empty rather than from the stored text, so a child that is not open, or is too small
    // for SavePlacement, has no line in what is written.
    TStringList list;
    frmMDIWithBtn->EnumChildForms([&](TForm* Form) {
        QString text;
        if (SavePlacement(PlacementOf(frmMDIWithBtn, Form), text)) list.Add(Form->Name() + u'=' + text);
    });
    fDevInfo->SetMapStorageStrValue(kChildFormPosKey, list.Text());
}

// Only children that exist at the time of the call are placed, so they have to be created first.
// One without a line, or with a malformed one, stays where it is.
void TKV61_frmMeasurment::LoadChildFormPos()
{
    if (!fDevInfo || !frmMDIWithBtn) return;
    TStringList list;
    list.SetText(fDevInfo->GetStorageStrValue(kChildFormPosKey));
    frmMDIWithBtn->EnumChildForms([&](TForm* Form) {
        const int index = list.IndexOfName(Form->Name());
        if (index >= 0) LoadPlacement(PlacementOf(frmMDIWithBtn, Form), list.ValueFromIndex(index));
    });
}

// ---------------------------------------------------------------------------------------------------

TKV61_SimpleMeasForm::TKV61_SimpleMeasForm(QObject* AOwner) : TForm(AOwner) {}

void TKV61_SimpleMeasForm::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    Guarded([this] {
        if (WasActive) return;
        FirstActive();
        // Set after FirstActive, so the flag does not by itself stop a retry at the next show if
        // an override raised before setting it.
        WasActive = true;
        KVUpdate();
    });
}

TKV61_DBSimpleMeasForm::TKV61_DBSimpleMeasForm(QObject* AOwner) : TForm(AOwner)
{
    DBLetter = new TMBLetterAutoFill(this);
    DBLetter->SetName(QStringLiteral("DBLetter"));
    DBAutoFill = new TDBMBRegsAutoFill(this);
    DBAutoFill->SetName(QStringLiteral("DBAutoFill"));
    // Ties the fill to the letter, the same one KVUpdate reads through.
    DBAutoFill->SetMBLetter(DBLetter);
}

void TKV61_DBSimpleMeasForm::KVUpdate()
{
    DBLetter->ReadAllRegs();
}

void TKV61_DBSimpleMeasForm::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    Guarded([this] {
        if (WasActive) return;
        // No KVUpdate follows here, unlike in TKV61_SimpleMeasForm: the default FirstActive
        // already reads, and a second call would read everything twice. An override has to ask for
        // the first read itself.
        FirstActive();
        WasActive = true;
    });
}

TKV61_DBMeasPages::TKV61_DBMeasPages(QObject* AOwner) : TForm(AOwner)
{
    frmPages = new Tfrm61_DBTreePage(this);
    frmPages->SetName(QStringLiteral("frmPages"));
    frmPages->SetParent(this);
    frmPages->SetAlign(alClient);
}

void TKV61_DBMeasPages::Init(TKV61Common_Info* Info)
{
    frmPages->Init(Info);
}

void TKV61_DBMeasPages::KVUpdate()
{
    frmPages->KVUpdate();
}

void TKV61_DBMeasPages::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    Guarded([this] {
        if (WasActive) return;
        // The default FirstActive refreshes the tree page, so Init should have given it the device
        // before the window is first shown.
        FirstActive();
        WasActive = true;
    });
}
