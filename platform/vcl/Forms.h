#pragma once

#include "Controls.h"

#include <functional>

class QMdiArea;
class Exception;

enum TCloseAction
{
    caNone,
    caHide,
    caFree,
    caMinimize
};
using TCloseEvent = std::function<void(QObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(QObject* Sender, bool& CanClose)>;

// Modal results, as the platform numbers them.
enum : int
{
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7
};

// A top-level window. Forms are global components of the application while they live, so names
// chosen without an owner avoid theirs. Caption is the window title; the client area is the widget.
class TForm : public TWinControl
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(Vcl::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(Vcl::TBorderIcons BorderIcons READ BorderIcons WRITE SetBorderIcons)
    Q_PROPERTY(Vcl::TPosition Position READ Position WRITE SetPosition)
    Q_PROPERTY(Vcl::TWindowState WindowState READ WindowState WRITE SetWindowState)
    Q_PROPERTY(Vcl::TFormStyle FormStyle READ FormStyle WRITE SetFormStyle)
    Q_PROPERTY(TControl* ActiveControl READ ActiveControl WRITE SetActiveControl)
    Q_PROPERTY(bool KeyPreview READ KeyPreview WRITE SetKeyPreview)
    Q_PROPERTY(bool AutoScroll READ AutoScroll WRITE SetAutoScroll)
    Q_PROPERTY(bool OldCreateOrder READ OldCreateOrder WRITE SetOldCreateOrder)
    Q_PROPERTY(bool Scaled READ Scaled WRITE SetScaled)
    Q_PROPERTY(int PixelsPerInch READ PixelsPerInch WRITE SetPixelsPerInch)
    Q_PROPERTY(int TextHeight READ TextHeight WRITE SetTextHeight)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult STORED false)
    Q_PROPERTY(TNotifyEvent OnCreate READ OnCreate WRITE SetOnCreate)
    Q_PROPERTY(TNotifyEvent OnDestroy READ OnDestroy WRITE SetOnDestroy)
    Q_PROPERTY(TNotifyEvent OnShow READ OnShow WRITE SetOnShow)
    Q_PROPERTY(TNotifyEvent OnHide READ OnHide WRITE SetOnHide)
    Q_PROPERTY(TNotifyEvent OnActivate READ OnActivate WRITE SetOnActivate)
public:
    Q_INVOKABLE explicit TForm(QObject* AOwner = nullptr);
    ~TForm() override;

    QString Text() const override { return windowTitle(); }
    void SetText(const QString& value) override { setWindowTitle(value); }
    void SetVisible(bool value) override;

    TBorderStyle BorderStyle() const { return fBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    TBorderIcons BorderIcons() const { return fBorderIcons; }
    void SetBorderIcons(TBorderIcons value);
    TPosition Position() const { return fPosition; }
    void SetPosition(TPosition value) { fPosition = value; }
    TWindowState WindowState() const;
    void SetWindowState(TWindowState value);
    TFormStyle FormStyle() const { return fFormStyle; }
    void SetFormStyle(TFormStyle value);
    TControl* ActiveControl() const { return fActiveControl; }
    void SetActiveControl(TControl* value);
    bool KeyPreview() const { return fKeyPreview; }
    void SetKeyPreview(bool value) { fKeyPreview = value; }
    bool AutoScroll() const { return fAutoScroll; }
    void SetAutoScroll(bool value) { fAutoScroll = value; }
    bool OldCreateOrder() const { return fOldCreateOrder; }
    void SetOldCreateOrder(bool value) { fOldCreateOrder = value; }
    bool Scaled() const { return fScaled; }
    void SetScaled(bool value) { fScaled = value; }
    int PixelsPerInch() const { return fPixelsPerInch; }
    void SetPixelsPerInch(int value) { fPixelsPerInch = value; }
    int TextHeight() const { return fTextHeight; }
    void SetTextHeight(int value) { fTextHeight = value; }
    int ModalResult() const { return fModalResult; }
    void SetModalResult(int value);

    // Shows the form application-modal and returns its ModalResult once it is set or the form closes.
    int ShowModal();
    void Close();
    // Frees the form once control is back in the event loop.
    void Release() { deleteLater(); }

    // The MDI client area of an fsMDIForm form (nullptr otherwise) and its child forms.
    QMdiArea* MdiArea() const { return fMdiArea; }
    int MDIChildCount() const;
    TForm* MDIChildren(int index) const;

    TNotifyEvent OnCreate() const { return fOnCreate; }
    void SetOnCreate(const TNotifyEvent& e) { fOnCreate = e; }
    TNotifyEvent OnDestroy() const { return fOnDestroy; }
    void SetOnDestroy(const TNotifyEvent& e) { fOnDestroy = e; }
    TNotifyEvent OnShow() const { return fOnShow; }
    void SetOnShow(const TNotifyEvent& e) { fOnShow = e; }
    TNotifyEvent OnHide() const { return fOnHide; }
    void SetOnHide(const TNotifyEvent& e) { fOnHide = e; }
    TNotifyEvent OnActivate() const { return fOnActivate; }
    void SetOnActivate(const TNotifyEvent& e) { fOnActivate = e; }
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    QRect AlignControls(QRect rect) override;
    void ApplyWindowFlags();
    // Places a window about to show as Position says (centred on the screen, the owner's form or the
    // main window); other positions keep the bounds.
    void PlaceByPosition();

private:
    TBorderStyle fBorderStyle = bsSizeable;
    TBorderIcons fBorderIcons = TBorderIcons(biSystemMenu | biMinimize | biMaximize);
    TPosition fPosition = poDefaultPosOnly;
    TFormStyle fFormStyle = fsNormal;
    QPointer<TControl> fActiveControl;
    bool fKeyPreview = false;
    bool fAutoScroll = false;
    bool fOldCreateOrder = false;
    bool fScaled = true;
    int fPixelsPerInch = 96;
    int fTextHeight = 13;
    int fModalResult = mrNone;
    bool fInModal = false;
    QMdiArea* fMdiArea = nullptr;
    TNotifyEvent fOnCreate, fOnDestroy, fOnShow, fOnHide, fOnActivate;
};

// A reusable group of controls placed on forms like a panel; not a global component.
class TFrame : public TWinControl
{
    Q_OBJECT
    Q_PROPERTY(bool AutoScroll READ AutoScroll WRITE SetAutoScroll)
public:
    Q_INVOKABLE explicit TFrame(QObject* AOwner = nullptr);
    bool AutoScroll() const { return fAutoScroll; }
    void SetAutoScroll(bool value) { fAutoScroll = value; }

private:
    bool fAutoScroll = false;
};

// The application object of the platform: main form, title, message boxes and the error handler.
class TApplication
{
public:
    // The main window as a form; nil when there is none or the program's main window is not a form.
    TForm* MainForm() const { return qobject_cast<TForm*>(fMainWindow.data()); }
    void SetMainForm(TForm* form) { fMainWindow = form; }
    // The program's main window of any kind (the main program's is a QMainWindow): what posted
    // messages and centred windows aim at.
    QWidget* MainWindow() const { return fMainWindow; }
    void SetMainWindow(QWidget* window) { fMainWindow = window; }
    QString Title() const;
    void SetTitle(const QString& title);
    // Application.MessageBox: through the message-box service.
    int MessageBox(const QString& text, const QString& caption, int flags) const;
    void HandleException(const Exception& e) const;
    void ShowException(const Exception& e) const;
    void ProcessMessages() const;

private:
    QPointer<QWidget> fMainWindow;
};
TApplication* Application();

// The forms alive now, in creation order (the platform's Screen.Forms).
std::vector<TForm*> ScreenForms();

// The screen the program runs on: sizes of the primary screen (0 without one).
class TScreen : public TComponent
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TScreen(QObject* AOwner = nullptr);

    int Width() const;
    int Height() const;

    // Any cursor but crDefault overrides the cursor of every window until it is set back to crDefault.
    TCursor Cursor() const { return fCursor; }
    void SetCursor(TCursor value);

private:
    TCursor fCursor = crDefault;
};

// The one screen object, made at first use.
TScreen* Screen();
