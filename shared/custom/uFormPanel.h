#pragma once

#include "ExtCtrls.h"
#include "uLibTypes.h"

class TPanelFrame;

// A panel hosting one panel frame, so page forms show as movable, resizable windows inside a window;
// among sibling form panels one at a time is active.
class TFormPanel : public TPanel, public ICtlParentAware
{
    Q_OBJECT
    Q_INTERFACES(ICtlParentAware)
    Q_PROPERTY(bool Active READ Active WRITE SetActive)
    Q_PROPERTY(TNotifyEvent OnClose READ OnClose WRITE SetOnClose)
    Q_PROPERTY(TWinControl* CtlParent READ GetCtlParent STORED false)
public:
    Q_INVOKABLE explicit TFormPanel(QObject* AOwner = nullptr);

    void Init(const QString& ACaption);
    // The frame's main panel: the place for content.
    TWinControl* GetCtlParent() override;
    TPanelFrame* Frame() const { return frm; }

    bool Active() const { return fActive; }
    // Activating deactivates the active sibling form panel first.
    void SetActive(bool Value);
    void SetActiveOnly(bool Value);
    TNotifyEvent OnClose() const { return fOnClose; }
    void SetOnClose(const TNotifyEvent& e) { fOnClose = e; }

    // Hides the panel and tells OnClose.
    Q_INVOKABLE void CloseButtonClick(QObject* Sender);

private:
    TFormPanel* FindActivePanel() const;
    void ShowFirstChild();

    TPanelFrame* frm;
    TNotifyEvent fOnClose;
    bool fActive = false;
};
