/*
 * Gives top-level windows their behaviour on Qt widgets, along with the screen and application
 * objects. A form registers itself as a global component when built, and ScreenForms() finds it
 * there until its destructor starts. Showing goes through SetVisible, which places the window
 * first, while the border and style setters end in ApplyWindowFlags. ShowModal loops until
 * SetModalResult or closeEvent hides the form, so visibility is the signal they share. The main
 * window kept by Application() serves as a centring target.
 */
#include "Forms.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "MessageBoxService.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

TForm::TForm(QObject* AOwner) : TWinControl(AOwner)
{
    SetVisible(false);
    SetInitialBounds(320, 240);
    AddGlobalComponent(this);
}

TForm::~TForm()
{
    // Leaves the list before the handler runs, so code in OnDestroy that calls ScreenForms() no
    // longer finds this form.
    RemoveGlobalComponent(this);
    if (fOnDestroy.Assigned()) Guarded([this] { fOnDestroy(this); });
}

void TForm::SetVisible(bool value)
{
    // Only a parentless form that is still hidden is placed; showing a visible one again leaves it
    // where the user moved it.
    if (value && !Parent() && !isVisible()) PlaceByPosition();
    TWinControl::SetVisible(value);
    if (!Parent()) QWidget::setVisible(value);
}

namespace Forms_impl {

QRect ScreenArea(const QWidget* w)
{
    QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The window a form is centred on: its owner's form, or the program's main window.
const QWidget* CentreWindow(const TForm* form, TPosition position)
{
    if (position == poOwnerFormCenter)
        if (auto* owner = qobject_cast<QWidget*>(OwnerOf(form)); owner && owner->window()->isVisible())
            return owner->window();
    // Also reached for poOwnerFormCenter when the owner is no widget or its window is hidden. A
    // form is never centred on itself, and nullptr sends the caller to the screen area.
    const QWidget* main = Application()->MainWindow();
    return main && main != form && main->isVisible() ? main : nullptr;
}

} // namespace Forms_impl

void TForm::PlaceByPosition()
{
    QRect area;
    switch (fPosition) {
    case poScreenCenter:
    case poDesktopCenter:
        area = Forms_impl::ScreenArea(this);
        break;
    case poMainFormCenter:
    case poOwnerFormCenter:
        if (const QWidget* w = Forms_impl::CentreWindow(this, fPosition)) area = w->frameGeometry();
        else area = Forms_impl::ScreenArea(this);
        break;
    default:
        return;
    }
    if (area.isEmpty()) return;
    // Half the spare room goes to each side: a 320x240 form in a 1920x1040 area at 0,0 moves to
    // 800,400.
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
}

void TForm::SetBorderStyle(TBorderStyle value)
{
    fBorderStyle = value;
    ApplyWindowFlags();
}

void TForm::SetBorderIcons(TBorderIcons value)
{
    fBorderIcons = value;
    ApplyWindowFlags();
}

void TForm::ApplyWindowFlags()
{
    if (Parent()) return;
    // Qt hides a widget whose window flags change, so the state is read first and restored at the
    // end. TForm::SetVisible would find the form hidden there and place it again, hence the direct
    // QWidget call.
    const bool shown = isVisible();
    Qt::WindowFlags f = fBorderStyle == bsDialog ? Qt::Dialog : Qt::Window;
    if (fBorderStyle == bsNone)
        f |= Qt::FramelessWindowHint;
    else {
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (fBorderIcons.testFlag(biSystemMenu)) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (fBorderIcons.testFlag(biMinimize) && fBorderStyle != bsDialog) f |= Qt::WindowMinimizeButtonHint;
        if (fBorderIcons.testFlag(biMaximize) && fBorderStyle != bsDialog) f |= Qt::WindowMaximizeButtonHint;
    }
    if (fFormStyle == fsStayOnTop) f |= Qt::WindowStaysOnTopHint;
    setWindowFlags(f);
    if (shown) QWidget::setVisible(true);
}

TWindowState TForm::WindowState() const
{
    const Qt::WindowStates s = windowState();
    if (s & Qt::WindowMinimized) return wsMinimized;
    if (s & Qt::WindowMaximized) return wsMaximized;
    return wsNormal;
}

void TForm::SetWindowState(TWindowState value)
{
    setWindowState(value == wsMinimized   ? Qt::WindowMinimized
                   : value == wsMaximized ? Qt::WindowMaximized
                                          : Qt::WindowNoState);
}

void TForm::SetFormStyle(TFormStyle value)
{
    fFormStyle = value;
    if (value == fsMDIForm && !fMdiArea) {
        fMdiArea = new QMdiArea(this);
        fMdiArea->show();
        Realign();
    }
    ApplyWindowFlags();
}

QRect TForm::AlignControls(QRect rect)
{
    rect = TWinControl::AlignControls(rect);
    if (fMdiArea) fMdiArea->setGeometry(rect);
    return rect;
}

int TForm::MDIChildCount() const
{
    return fMdiArea ? int(fMdiArea->subWindowList().size()) : 0;
}

TForm* TForm::MDIChildren(int index) const
{
    if (!fMdiArea) return nullptr;
    const auto list = fMdiArea->subWindowList();
    if (index < 0 || index >= list.size()) return nullptr;
    // An index below MDIChildCount() can still give nullptr, when the subwindow holds a widget
    // that is not a TForm.
    return qobject_cast<TForm*>(list[index]->widget());
}

void TForm::SetActiveControl(TControl* value)
{
    fActiveControl = value;
    if (value && isVisible()) value->setFocus();
}

void TForm::SetModalResult(int value)
{
    fModalResult = value;
    // Hiding the form ends the loop in ShowModal. Outside a modal run the value is just stored,
    // and mrNone leaves the dialog open.
    if (fInModal && value != mrNone) QWidget::setVisible(false);
}

int TForm::ShowModal()
{
    fModalResult = mrNone;
    setWindowModality(Qt::ApplicationModal);
    // Set before the form is shown, so an OnShow handler that sets ModalResult already hides it
    // and the loop below is not entered.
    fInModal = true;
    QEventLoop loop;
    QMetaObject::Connection c = connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    SetVisible(true);
    while (fInModal && isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    disconnect(c);
    fInModal = false;
    SetVisible(false);
    // Closing without a choice counts as cancel: a button that sets mrOk gives 1, the title bar's
    // close button gives 2.
    if (fModalResult == mrNone) fModalResult = mrCancel;
    return fModalResult;
}

void TForm::Close()
{
    close();
}

void TForm::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    if (OnCloseQuery) Guarded([&] { OnCloseQuery(this, canClose); });
    if (!canClose) {
        event->ignore();
        return;
    }
    TCloseAction action = fFormStyle == fsMDIChild ? caMinimize : caHide;
    if (OnClose) Guarded([&] { OnClose(this, action); });
    if (action == caNone) {
        event->ignore();
        return;
    }
    event->accept();
    TWinControl::SetVisible(false);
    // Deletion waits for the event loop because this handler, and the code that sent the event,
    // still run on the object.
    if (action == caFree) Release();
}

void TForm::showEvent(QShowEvent* event)
{
    TWinControl::showEvent(event);
    if (fOnShow.Assigned()) Guarded([this] { fOnShow(this); });
}

void TForm::hideEvent(QHideEvent* event)
{
    TWinControl::hideEvent(event);
    if (fOnHide.Assigned()) Guarded([this] { fOnHide(this); });
}

std::vector<TForm*> ScreenForms()
{
    std::vector<TForm*> forms;
    for (QObject* c : GlobalComponents())
        if (auto* f = qobject_cast<TForm*>(c)) forms.push_back(f);
    return forms;
}

// --- TScreen ---

TScreen::TScreen(QObject* AOwner) : TComponent(AOwner) {}

int TScreen::Width() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

int TScreen::Height() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

void TScreen::SetCursor(TCursor value)
{
    if (value == fCursor) return;
    // Qt stacks override cursors. Removing the old one before setting the new keeps at most one
    // from here on the stack, so a single restore brings back the default.
    if (fCursor != crDefault) QGuiApplication::restoreOverrideCursor();
    fCursor = value;
    if (value != crDefault) QGuiApplication::setOverrideCursor(QCursor(CursorToQt(value)));
}

TScreen* Screen()
{
    // Lives as long as the application object; made again should a later application need one.
    static QPointer<TScreen> screen;
    if (!screen) screen = new TScreen(QCoreApplication::instance());
    return screen;
}

// --- TFrame ---

TFrame::TFrame(QObject* AOwner) : TWinControl(AOwner)
{
    SetInitialBounds(320, 240);
}

// --- TApplication ---

QString TApplication::Title() const
{
    return ApplicationTitle();
}

void TApplication::SetTitle(const QString& title)
{
    SetApplicationTitle(title);
}

int TApplication::MessageBox(const QString& text, const QString& caption, int flags) const
{
    // The :: picks the free function; without it the member would call itself.
    return ::MessageBox(text, caption, flags);
}

void TApplication::HandleException(const Exception& e) const
{
    ::HandleException(e);
}

void TApplication::ShowException(const Exception& e) const
{
    ::ShowException(e);
}

void TApplication::ProcessMessages() const
{
    // Handles what is pending and returns without waiting. Event handlers run inside this call, so
    // state the caller relies on may have changed afterwards.
    QCoreApplication::processEvents();
}

TApplication* Application()
{
    static TApplication app;
    return &app;
}
