#pragma once

#include "Forms.h"
#include "uBasicLib.h"

#include <QHash>
#include <QImage>
#include <QPointer>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QTimer;
class QToolBar;
class QAction;
class TButton;
class TPanel;
class TToolButton;
class IfrmMain;

using TOnFormAdd = std::function<void(TForm* frm)>;

// The scrolling area that holds the small measurement windows of a device page as sub-windows: the one
// added last is active, and when one closes the first visible one of the others becomes active.
class TfrmMDIWorkArea : public TFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmMDIWorkArea(QObject* AOwner = nullptr);

    QMdiArea* sb;
    TOnFormAdd OnFormAdd;
    TNotifyEvent OnMDIFormClose;
    TNotifyEvent OnShow;
    QPointer<QWidget> ActiveControl;

    void AddForm(TForm* frm);
    void ActiveWin(QWidget* Cntr);
    void DeActiveAllWin();
    void ActivePreviosWin();
    void EnumChildForms(const std::function<void(TForm*)>& Proc) const;

    // Shows or hides a child together with its sub-window frame.
    void SetFormShown(TForm* frm, bool Value);
    bool FormShown(TForm* frm) const;
    QMdiSubWindow* SubWindowOf(QWidget* frm) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

// The work area under a tool bar with one toggle button per child window and the "Авто." button that
// runs the refresh timer of all of them.
class TfrmMDIWithBtn : public TFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmMDIWithBtn(QObject* AOwner = nullptr);
    ~TfrmMDIWithBtn() override;

    TPanel* pnlToolBar;
    TToolButton* btnAutoUpdate;
    TfrmMDIWorkArea* frmMDIWorkArea;
    QTimer* tmrAutoUpdate; // its tick handler belongs to the frame's owner

    TSimpleBoolEvent OnAutoUpdateChange;

    void AddFormWithBtn(TForm* frm, QString BtnCaption, const QImage& Glyph, QString BtnHint);
    void EnumChildForms(const std::function<void(TForm*)>& Proc) const
    {
        frmMDIWorkArea->EnumChildForms(Proc);
    }
    // Raise "MDI for not support IMDIMeasurment interface" for a visible child that cannot refresh.
    void KVUpdate();
    void KVAutoUpdate();
    // The "Авто." button pressed: its state becomes the program's one refresh switch, and every other
    // frame shows it.
    void SetAutoUpdateEnable();
    void ProcessAutoUpdateValue();
    // A page that opens or comes to the front shows the switch's state and runs its timer by it; the
    // switch itself changes only by a press of a button.
    void ShowAutoUpdateState();

    TToolButton* ButtonOf(TForm* frm) const;
    int ButtonCount() const { return int(fBtnFrm.size()); }

private:
    TToolButton* AddBtn(const QString& BtnCaption, const QImage& Glyph);
    void BtnClick(TToolButton* Btn);
    void SyncButtons();
    // Another frame's button changed the switch.
    void FollowSwitch(bool On);

    int fId = 0;
    QHash<TToolButton*, QPointer<TForm>> fBtnFrm; // owns neither
    QList<TToolButton*> fBtnOrder;                // the buttons as added: the windows refresh in this order
};

// A form that keeps its position and size per device in the program's variables when asked to.
class TKVForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(QString DevName READ DevName WRITE SetDevName)
    Q_PROPERTY(bool LoadWinSize READ LoadWinSize WRITE SetLoadWinSize)
    Q_PROPERTY(bool LoadWinPos READ LoadWinPos WRITE SetLoadWinPos)
public:
    Q_INVOKABLE explicit TKVForm(QObject* AOwner = nullptr);
    ~TKVForm() override;

    QString DevName() const { return fDevName; }
    void SetDevName(const QString& Value);
    bool LoadWinSize() const { return fLoadWinSize; }
    void SetLoadWinSize(bool Value) { fLoadWinSize = Value; }
    bool LoadWinPos() const { return fLoadWinPos; }
    void SetLoadWinPos(bool Value) { fLoadWinPos = Value; }
    void LoadWin();
    // Saves what LoadWin reads; the destructor calls it.
    void SaveWin();

private:
    bool fLoadWinPos = false;
    bool fLoadWinSize = false;
    QString fDevName;
};

// A row of buttons at the bottom: "Закрыть", "Применить", "Да".
class TfrmBtnPnl : public TFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmBtnPnl(QObject* AOwner = nullptr);
    TPanel* pnl;
    TButton* btnClose;
    TButton* btnApply;
    TButton* btnOk;
};

// Adds the actions of Category (a dynamic property "Category" of each action) to the tool bar, after
// its present ones, or before them with Flag.
void AddActionsToToolBarEx(QToolBar* ToolBar, const QList<QAction*>& ActionList, const QString& Category,
                           bool Flag);
// Hands the first QToolBar child of Owner to the main window when it offers IfrmMain.
bool AddToolBarToMainForm(QObject* Owner, IfrmMain*& frmMain);
