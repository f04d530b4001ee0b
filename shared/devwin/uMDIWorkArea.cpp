/*
 * Hosts measurement forms as MDI sub-windows and ties each one to a toggle button on a tool bar. A
 * form enters the work area first and gets its button afterwards; from then on a press or a close
 * only hides or shows it, and the button is set from the window's real state. One program-wide
 * refresh switch is shared by the live button frames through a static list, while each frame runs
 * its own timer. The rest are a form that stores its geometry per device, a row of dialog buttons
 * and two tool bar helpers.
 */
#include "uMDIWorkArea.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "ObjectHandles.h"
#include "StdCtrls.h"
#include "uKVDevInfo.h"
#include "uKVLib.h"
#include "uLanguage.h"
#include "uProgSettings.h"
#include "uStatusQueue.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

TfrmMDIWorkArea::TfrmMDIWorkArea(QObject* AOwner) : TFrame(AOwner)
{
    SetName(QStringLiteral("frmMDIWorkArea"));
    SetAlign(alClient);
    sb = new QMdiArea(this);
    sb->setObjectName(QStringLiteral("sb"));
    sb->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    sb->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // No layout manages sb, so its geometry is set by hand here and again on each resize.
    sb->setGeometry(rect());
}

void TfrmMDIWorkArea::resizeEvent(QResizeEvent* event)
{
    TFrame::resizeEvent(event);
    sb->setGeometry(rect());
}

QMdiSubWindow* TfrmMDIWorkArea::SubWindowOf(QWidget* frm) const
{
    // A null form must stop here, or it would match a sub-window that has no widget.
    if (!frm) return nullptr;
    for (QMdiSubWindow* sub : sb->subWindowList())
        if (sub->widget() == frm) return sub;
    return nullptr;
}

void TfrmMDIWorkArea::AddForm(TForm* frm)
{
    if (!frm) return;
    // The size is read before addSubWindow, because embedding the form may change it.
    const QSize size = frm->size();
    QMdiSubWindow* sub = sb->addSubWindow(frm);
    // A closed child is only hidden: its button can show it again.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    // The filter is what lets eventFilter turn a close into a hide; without it the button's window
    // would follow Qt's own closing.
    sub->installEventFilter(this);
    frm->setVisible(true);
    sub->show();
    // A form has no layout to size its sub-window by: the frame is fitted around the form's own size.
    if (size.isValid() && !size.isEmpty()) {
        // A form 200 wide in a frame with margins of 4 on both sides gets a sub-window 208 wide.
        const QMargins frame = sub->contentsMargins();
        sub->resize(size.width() + frame.left() + frame.right(), size.height() + frame.top() + frame.bottom());
    }
    DeActiveAllWin();
    ActiveWin(frm);
    if (OnFormAdd) OnFormAdd(frm);
}

void TfrmMDIWorkArea::SetFormShown(TForm* frm, bool Value)
{
    // The form and its frame are switched together, since a close hides both and showing the frame
    // alone would leave it empty. Activation is left to the caller.
    QMdiSubWindow* sub = SubWindowOf(frm);
    if (!sub) return;
    frm->setVisible(Value);
    sub->setVisible(Value);
}

bool TfrmMDIWorkArea::FormShown(TForm* frm) const
{
    QMdiSubWindow* sub = SubWindowOf(frm);
    // isHidden tells whether the child itself was hidden. isVisible would also be false for a
    // shown child whenever the whole page is in the back, and the buttons would then come up
    // wrong.
    return sub && !sub->isHidden();
}

void TfrmMDIWorkArea::ActiveWin(QWidget* Cntr)
{
    QMdiSubWindow* sub = SubWindowOf(Cntr);
    // A hidden or unknown window is turned down and ActiveControl keeps its former value, so the
    // next showEvent still has a window to return to.
    if (!sub || sub->isHidden()) return;
    sb->setActiveSubWindow(sub);
    sub->raise();
    ActiveControl = Cntr;
}

void TfrmMDIWorkArea::DeActiveAllWin()
{
    // Only the activation is dropped; ActiveControl is kept.
    sb->setActiveSubWindow(nullptr);
}

void TfrmMDIWorkArea::ActivePreviosWin()
{
    // The search goes by creation order, not by last use: with the first of three children hidden,
    // the second becomes active even if the third was used more recently. With fewer than two
    // children nothing changes.
    const QList<QMdiSubWindow*> subs = sb->subWindowList(QMdiArea::CreationOrder);
    if (subs.size() < 2) return;
    QMdiSubWindow* target = nullptr;
    for (QMdiSubWindow* s : subs)
        if (!s->isHidden()) {
            target = s;
            break;
        }
    if (!target) target = subs.last();
    ActiveWin(target->widget());
}

void TfrmMDIWorkArea::EnumChildForms(const std::function<void(TForm*)>& Proc) const
{
    for (QMdiSubWindow* s : sb->subWindowList(QMdiArea::CreationOrder))
        if (auto* f = qobject_cast<TForm*>(s->widget())) Proc(f);
}

bool TfrmMDIWorkArea::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close) {
        auto* sub = qobject_cast<QMdiSubWindow*>(watched);
        if (sub) {
            // Closing is never refused; the child is hidden and the turn goes to another window.
            event->ignore();
            // Hiding comes before the activation and the callback: ActivePreviosWin must skip this
            // window, and the handler that syncs the buttons reads FormShown. Returning true keeps
            // the event from the sub-window's own close handling.
            sub->hide();
            if (sub->widget()) sub->widget()->hide();
            DeActiveAllWin();
            ActivePreviosWin();
            if (OnMDIFormClose.Assigned()) OnMDIFormClose(sub->widget());
            return true;
        }
    }
    return TFrame::eventFilter(watched, event);
}

void TfrmMDIWorkArea::showEvent(QShowEvent* event)
{
    TFrame::showEvent(event);
    Guarded([this] {
        // The last activated window gets the activation back before OnShow runs. ActiveControl is
        // a guarded pointer, so a form destroyed meanwhile reads as null.
        if (ActiveControl) ActiveWin(ActiveControl);
        if (OnShow.Assigned()) OnShow(this);
    });
}

// ---------------------------------------------------------------------------------------------------

namespace {

// The frames that show the one refresh switch, so that a press in one shows in all.
QList<QPointer<TfrmMDIWithBtn>>& SwitchFrames()
{
    static QList<QPointer<TfrmMDIWithBtn>> frames;
    return frames;
}

} // namespace

TfrmMDIWithBtn::TfrmMDIWithBtn(QObject* AOwner) : TFrame(AOwner)
{
    // Registration makes this frame follow presses in other frames; the destructor takes it out
    // again.
    SwitchFrames() << QPointer<TfrmMDIWithBtn>(this);
    SetAlign(alClient);
    pnlToolBar = new TPanel(this);
    pnlToolBar->SetName(QStringLiteral("pnlToolBar"));
    pnlToolBar->SetParent(this);
    pnlToolBar->SetCaption(QString());
    pnlToolBar->SetHeight(24);
    pnlToolBar->SetAlign(alTop);

    btnAutoUpdate = new TToolButton(this);
    btnAutoUpdate->SetName(QStringLiteral("btnAutoUpdate"));
    btnAutoUpdate->SetParent(pnlToolBar);
    btnAutoUpdate->SetCaption(QStringLiteral("Авто."));
    btnAutoUpdate->SetStyle(tbsCheck);
    btnAutoUpdate->SetAlign(alRight);
    btnAutoUpdate->SetWidth(QFontMetrics(pnlToolBar->font()).horizontalAdvance(btnAutoUpdate->Caption()) +
                            20);
    btnAutoUpdate->SetOnClick(
        TNotifyEvent(std::function<void(QObject*)>([this](QObject*) { SetAutoUpdateEnable(); })));

    frmMDIWorkArea = new TfrmMDIWorkArea(this);
    frmMDIWorkArea->SetParent(this);
    frmMDIWorkArea->SetAlign(alClient);
    // Both events hold one handler each. Assigning another to either replaces SyncButtons, and the
    // buttons would stop following closed or shown windows.
    frmMDIWorkArea->OnMDIFormClose =
        TNotifyEvent(std::function<void(QObject*)>([this](QObject*) { SyncButtons(); }));
    frmMDIWorkArea->OnShow = TNotifyEvent(std::function<void(QObject*)>([this](QObject*) { SyncButtons(); }));

    // The timer is created stopped and nothing is connected to it here; it starts only through the
    // refresh switch methods.
    tmrAutoUpdate = new QTimer(this);
    tmrAutoUpdate->setObjectName(QStringLiteral("tmrAutoUpdate"));
    tmrAutoUpdate->setInterval(500);

    if (KVLib && KVLib->Lang()) KVLib->Lang()->LangLoadFormClassCaptions(QStringLiteral("KVGlobal"), this);
}

TfrmMDIWithBtn::~TfrmMDIWithBtn()
{
    tmrAutoUpdate->stop();
    // The second call clears entries whose frame is already gone.
    SwitchFrames().removeAll(QPointer<TfrmMDIWithBtn>(this));
    SwitchFrames().removeAll(QPointer<TfrmMDIWithBtn>());
}

TToolButton* TfrmMDIWithBtn::AddBtn(const QString& BtnCaption, const QImage& Glyph)
{
    auto* btn = new TToolButton(this);
    // fId only grows, so names run btn0, btn1, ... without repeats within the frame.
    btn->SetName(QStringLiteral("btn%1").arg(fId++));
    btn->SetCaption(BtnCaption);
    btn->SetParent(pnlToolBar);
    btn->SetAlign(alLeft);
    btn->SetStyle(tbsCheck);
    const int glyph = Glyph.isNull() ? 0 : Glyph.width();
    // A caption 60 pixels wide with a 16 pixel glyph gives a button of 96.
    btn->SetWidth(QFontMetrics(pnlToolBar->font()).horizontalAdvance(BtnCaption) + glyph + 20);
    if (!Glyph.isNull()) {
        // The top-left pixel is the transparent colour.
        QImage g = Glyph.convertToFormat(QImage::Format_ARGB32);
        // The key is read before the loop because pixel (0, 0) is itself the first to be cleared.
        // The match is exact, so a slightly different shade stays opaque. The conversion to ARGB32
        // gives each pixel an alpha channel to clear.
        const QRgb key = g.pixel(0, 0);
        for (int y = 0; y < g.height(); ++y)
            for (int x = 0; x < g.width(); ++x)
                if (g.pixel(x, y) == key) g.setPixel(x, y, qRgba(0, 0, 0, 0));
        if (auto* qb = btn->findChild<QToolButton*>()) qb->setIcon(QIcon(QPixmap::fromImage(g)));
    }
    btn->SetVisible(true);
    btn->SetOnClick(TNotifyEvent(std::function<void(QObject*)>([this, btn](QObject*) { BtnClick(btn); })));
    return btn;
}

void TfrmMDIWithBtn::AddFormWithBtn(TForm* frm, QString BtnCaption, const QImage& Glyph, QString BtnHint)
{
    if (!frm) return;
    // Hint and caption are passed on before the form enters the work area; a form without
    // IUpdatePropValue is added all the same.
    if (auto* up = qobject_cast<IUpdatePropValue*>(frm)) {
        up->UpdatePropValue(QStringLiteral("Hint"), BtnHint);
        up->UpdatePropValue(QStringLiteral("Caption"), BtnCaption);
    }
    // OnFormAdd fires inside this call, before the button exists, so ButtonOf returns nullptr for
    // this form in that handler.
    frmMDIWorkArea->AddForm(frm);
    TToolButton* btn = AddBtn(BtnCaption, Glyph);
    btn->SetHint(BtnHint);
    btn->SetShowHint(true);
    // Each names the other by a handle, never by its address.
    frm->SetTag(ObjectHandle(btn));
    btn->SetTag(ObjectHandle(frm));
    fBtnFrm.insert(btn, QPointer<TForm>(frm));
    // The hash has no defined order, so the list carries the order in which KVUpdate and
    // KVAutoUpdate visit the windows.
    fBtnOrder << btn;
    btn->SetDown(true);
}

TToolButton* TfrmMDIWithBtn::ButtonOf(TForm* frm) const
{
    for (auto it = fBtnFrm.begin(); it != fBtnFrm.end(); ++it)
        if (it.value() == frm) return it.key();
    return nullptr;
}

void TfrmMDIWithBtn::BtnClick(TToolButton* Btn)
{
    // The new state comes from the window, not from the button, so the two cannot drift apart. A
    // button whose form was destroyed does nothing.
    TForm* frm = fBtnFrm.value(Btn);
    if (!frm) return;
    const bool show = !frmMDIWorkArea->FormShown(frm);
    frmMDIWorkArea->SetFormShown(frm, show);
    Btn->SetDown(show);
    if (show) {
        frmMDIWorkArea->DeActiveAllWin();
        frmMDIWorkArea->ActiveWin(frm);
    } else {
        // The window is already hidden at this point, so the search for the next one passes over
        // it.
        frmMDIWorkArea->ActivePreviosWin();
    }
}

void TfrmMDIWithBtn::SyncButtons()
{
    for (auto it = fBtnFrm.begin(); it != fBtnFrm.end(); ++it)
        if (it.value()) it.key()->SetDown(frmMDIWorkArea->FormShown(it.value()));
}

void TfrmMDIWithBtn::KVUpdate()
{
    for (TToolButton* btn : std::as_const(fBtnOrder)) {
        TForm* frm = fBtnFrm.value(btn);
        if (!frm || !frmMDIWorkArea->FormShown(frm)) continue;
        auto* m = qobject_cast<IMDIMeasurment*>(frm);
        // The exception ends the pass: windows added earlier have been refreshed, later ones have
        // not.
        if (!m) throw Exception(QStringLiteral("MDI for not support IMDIMeasurment interface"));
        m->KVUpdate();
    }
}

void TfrmMDIWithBtn::KVAutoUpdate()
{
    // A page in the back skips its refresh even if its timer still ticks; KVUpdate has no such
    // check.
    if (!isVisible()) return;
    for (TToolButton* btn : std::as_const(fBtnOrder)) {
        TForm* frm = fBtnFrm.value(btn);
        if (!frm || !frmMDIWorkArea->FormShown(frm)) continue;
        auto* m = qobject_cast<IMDIMeasurment*>(frm);
        if (!m) throw Exception(QStringLiteral("MDI for not support IMDIMeasurment interface"));
        m->KVAutoUpdate();
    }
}

void TfrmMDIWithBtn::SetAutoUpdateEnable()
{
    // The timer has to change first, because ProcessAutoUpdateValue takes the switch's new value
    // from whether the timer is active.
    if (btnAutoUpdate->Down())
        tmrAutoUpdate->start();
    else
        tmrAutoUpdate->stop();
    ProcessAutoUpdateValue();
    const bool on = tmrAutoUpdate->isActive();
    // The loop runs over a copy, so a handler that creates or destroys a frame cannot disturb it;
    // a frame destroyed on the way reads as null and is skipped.
    for (const QPointer<TfrmMDIWithBtn>& frame : QList<QPointer<TfrmMDIWithBtn>>(SwitchFrames()))
        if (frame && frame != this) frame->FollowSwitch(on);
}

void TfrmMDIWithBtn::ShowAutoUpdateState()
{
    // The argument -1 only asks for the state, while ProcessAutoUpdateValue passes 1 or 0 to set
    // it.
    const bool on = EnableAutoUpdate(-1);
    btnAutoUpdate->SetDown(on);
    if (on)
        tmrAutoUpdate->start();
    else
        tmrAutoUpdate->stop();
    if (OnAutoUpdateChange) OnAutoUpdateChange(on);
}

void TfrmMDIWithBtn::FollowSwitch(bool On)
{
    btnAutoUpdate->SetDown(On);
    // A page in the back keeps its timer stopped until it comes to the front again.
    const bool run = On && isVisible();
    // An unchanged timer is neither restarted, which would begin its interval anew, nor reported.
    // For a hidden page with On true, the button goes down, run is false and the stopped timer
    // stays stopped; ShowAutoUpdateState has to start it later.
    if (run == tmrAutoUpdate->isActive()) return;
    if (run)
        tmrAutoUpdate->start();
    else
        tmrAutoUpdate->stop();
    if (OnAutoUpdateChange) OnAutoUpdateChange(run);
}

void TfrmMDIWithBtn::ProcessAutoUpdateValue()
{
    const bool on = tmrAutoUpdate->isActive();
    EnableAutoUpdate(on ? 1 : 0);
    if (OnAutoUpdateChange) OnAutoUpdateChange(on);
}

// ---------------------------------------------------------------------------------------------------

TKVForm::TKVForm(QObject* AOwner) : TForm(AOwner)
{
    LoadWin();
}

TKVForm::~TKVForm()
{
    // Saving runs here while the form still has its geometry. An exception leaving a destructor
    // would end the program, hence the guard.
    Guarded([this] { SaveWin(); });
}

void TKVForm::SetDevName(const QString& Value)
{
    // Geometry is read only when the name changes. The flag setters load nothing, so LoadWinPos
    // and LoadWinSize must be set before DevName, or LoadWin called afterwards.
    if (Value == fDevName) return;
    fDevName = Value;
    LoadWin();
}

void TKVForm::LoadWin()
{
    // The device name is the key of the stored values, so without a name, or without a working
    // database, the form keeps its present geometry. SaveWin tests the same conditions.
    if (fDevName.isEmpty() || !KVLib || KVLib->DBFailed() || !KVLib->ProgSettings()) return;
    if (fLoadWinPos) KVLib->ProgSettings()->WinPositionRead(fDevName, this);
    if (fLoadWinSize) KVLib->ProgSettings()->WinSizeRead(fDevName, this);
}

void TKVForm::SaveWin()
{
    if (fDevName.isEmpty() || !KVLib || KVLib->DBFailed() || !KVLib->ProgSettings()) return;
    if (fLoadWinPos) KVLib->ProgSettings()->WinPositionSave(fDevName, this);
    if (fLoadWinSize) KVLib->ProgSettings()->WinSizeSave(fDevName, this);
}

// ---------------------------------------------------------------------------------------------------

TfrmBtnPnl::TfrmBtnPnl(QObject* AOwner) : TFrame(AOwner)
{
    SetAlign(alBottom);
    SetHeight(36);
    pnl = new TPanel(this);
    pnl->SetParent(this);
    pnl->SetCaption(QString());
    pnl->SetAlign(alClient);
    auto button = [this](const char* name, const QString& caption, int modal, int left) {
        auto* b = new TButton(this);
        b->SetName(QString::fromLatin1(name));
        b->SetParent(pnl);
        b->SetCaption(caption);
        b->SetModalResult(modal);
        // Buttons are 75 wide and 6 apart: 8 + 75 + 6 = 89 and 89 + 75 + 6 = 170.
        b->SetBounds(left, 6, 75, 25);
        b->SetAnchors(TAnchors(akTop | akRight));
        return b;
    };
    btnOk = button("btnOk", QStringLiteral("Да"), mrOk, 8);
    btnOk->SetDefault(true);
    // With mrNone a press does not end a modal dialog.
    btnApply = button("btnApply", QStringLiteral("Применить"), mrNone, 89);
    // The platform's "close" modal result.
    constexpr int mrCloseResult = 8;
    btnClose = button("btnClose", QStringLiteral("Закрыть"), mrCloseResult, 170);
}

// ---------------------------------------------------------------------------------------------------

void AddActionsToToolBarEx(QToolBar* ToolBar, const QList<QAction*>& ActionList, const QString& Category,
                           bool Flag)
{
    if (!ToolBar) return;
    // The anchor is taken once, before anything is inserted, so the added actions keep their list
    // order: A and B put before X give A, B, X. A null anchor makes insertAction append.
    QAction* before = Flag && !ToolBar->actions().isEmpty() ? ToolBar->actions().first() : nullptr;
    for (QAction* a : ActionList) {
        if (!a || a->property("Category").toString() != Category) continue;
        a->setVisible(true);
        ToolBar->insertAction(before, a);
    }
}

bool AddToolBarToMainForm(QObject* Owner, IfrmMain*& frmMain)
{
    // The output is cleared first and set only once both the main window and a tool bar are found,
    // so it stays null whenever the result is false.
    frmMain = nullptr;
    QWidget* mainWindow = Application() ? Application()->MainWindow() : nullptr;
    auto* main = mainWindow ? qobject_cast<IfrmMain*>(mainWindow) : nullptr;
    if (!main || !Owner) return false;
    QToolBar* bar = Owner->findChild<QToolBar*>();
    if (!bar) return false;
    frmMain = main;
    main->InsertToolBar(bar);
    return true;
}
