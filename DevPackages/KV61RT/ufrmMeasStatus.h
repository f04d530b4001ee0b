#pragma once

// The monitor tab's frame: movable status panels on a scroll box, a tool-bar button per panel that shows
// or hides it, and the automatic-refresh button. It refreshes the register-bound controls of the visible
// state panels and tells the state monitor which blocks are wanted.

#include "Events.h"
#include "Forms.h"
#include "uBaseTypes.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <vector>

class TControl;
class TPanel;
class TScrollBox;
class TSpeedButton;
class TStrings;
class TWinControl;

namespace KV61RT {

class TfrmMeasStatus : public TFrame
{
    Q_OBJECT
public:
    TfrmMeasStatus(QObject* AOwner, TWinControl* AParent);
    ~TfrmMeasStatus() override;

    void Init(const TNotifyEvent& UpdateEvent, const TGetSetBoolValue& GetSetAutoStatus);
    // Puts the panel on the scroll box with its tool-bar button; the key names the panel from then on.
    TSpeedButton* AddWinCtlWithBtn(TWinControl* frm, const QString& BtnCaption, const QImage& Gliph,
                                   const QString& BtnHint, const QString& BtnKey);
    void SetAutoUpdateCaptions(const QString& BtnCaption, const QString& BtnHint);
    TScrollBox* GetStatusParent() const { return sb; }
    static bool LoadWinCtlSizePos(const QString& SizePosStr, TControl* WinCtl);
    // "key=left,top,right,bottom" per panel.
    void SaveChildWinCtlPosToList(TStrings* List);
    void CollectChildren();
    void RefreshChildren();
    // Whether the key has a panel that is shown: the monitor reads only those blocks.
    bool EnableKeyFunc(const QString& s) const;
    void RefreshAutoUpdateStatus();

    TWinControl* PanelByKey(const QString& Key) const;
    TSpeedButton* ButtonByKey(const QString& Key) const;

    TPanel* pnlToolBar = nullptr;
    TSpeedButton* btnAutoUpdate = nullptr;
    TScrollBox* sb = nullptr;

    // How far above the clicked control a panel may lie and still be activated by the click.
    static constexpr int ActivateLevels = 6;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    struct TPanelLink
    {
        QPointer<TWinControl> Panel;
        QPointer<TSpeedButton> Button;
    };
    struct TRange
    {
        QPointer<TWinControl> Panel;
        int First = 0, Last = 0;
    };
    void OnBtnClick(QObject* Sender);
    void OnPanelClose(QObject* Sender);
    void OnAutoUpdateClick(QObject* Sender);
    void ActivateByControl(TControl* Control);
    void FreeChildWinCtls();

    int fId = 0;
    TNotifyEvent fUpdateEvent;
    TGetSetBoolValue fGetSetAutoStatus;
    QList<TControl*> fChildren;
    QMap<QString, TPanelLink> fCtlKeys; // sorted by key
    std::vector<TRange> fCtlRanges;
    bool fEnableRefresh = false;
};

} // namespace KV61RT
