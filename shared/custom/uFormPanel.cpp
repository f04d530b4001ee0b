/*
 * Hosts a TPanelFrame that fills the panel and passes its close button on to OnClose. SetActive
 * finds the active sibling under the same parent, switches it off, then calls SetActiveOnly, which
 * recolours the caption, raises the panel and shows the first content control.
 */
#include "uFormPanel.h"

#include "uPanelFrame.h"

TFormPanel::TFormPanel(QObject* AOwner) : TPanel(AOwner), frm(new TPanelFrame(this))
{
    frm->SetParent(this);
    frm->SetAlign(alClient);
    frm->SetOnClose(TNotifyEvent(this, &TFormPanel::CloseButtonClick));
}

void TFormPanel::Init(const QString& ACaption)
{
    frm->SetCaption(ACaption);
    frm->Init();
}

TWinControl* TFormPanel::GetCtlParent()
{
    return frm->pnlMain;
}

void TFormPanel::CloseButtonClick(QObject*)
{
    Hide();
    if (fOnClose.Assigned()) fOnClose(this);
}

TFormPanel* TFormPanel::FindActivePanel() const
{
    TWinControl* parent = Parent();
    if (!parent) return nullptr;
    for (TControl* child : parent->ControlList()) {
        auto* panel = qobject_cast<TFormPanel*>(child);
        // A hidden panel doesn't count even if still marked active.
        if (panel && panel->Visible() && panel->Active()) return panel;
    }
    return nullptr;
}

void TFormPanel::ShowFirstChild()
{
    TWinControl* place = GetCtlParent();
    if (place && place->ControlCount() > 0) place->Controls(0)->Show();
}

void TFormPanel::SetActiveOnly(bool Value)
{
    fActive = Value;
    frm->ActivateCaption(Value);
    if (!Value) return;
    BringToFront();
    ShowFirstChild();
}

void TFormPanel::SetActive(bool Value)
{
    // Without the test against this, activating an active panel would switch it off first.
    if (Value)
        if (TFormPanel* other = FindActivePanel(); other && other != this) other->SetActive(false);
    SetActiveOnly(Value);
}
