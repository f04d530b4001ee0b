/*
 * Checks or clears the lists of a group in one call. The check box and the button hold no lists
 * themselves: they pass the call to their owner, and the panel walks its grandchildren.
 */
#include "uCheckGroupPanel.h"

#include "uSimpleCheckList.h"

TCheckGroupPanel::TCheckGroupPanel(QObject* AOwner) : TPanel(AOwner) {}

void TCheckGroupPanel::EnumCheckLists(const TCheckListProc& ObjProc)
{
    if (!ObjProc) return;
    // The lists sit on the group's boxes or frames, never directly on the panel nor deeper.
    for (TControl* child : ControlList()) {
        auto* win = qobject_cast<TWinControl*>(child);
        // Only windowed controls can hold children, so others are skipped.
        if (!win) continue;
        for (TControl* grandChild : win->ControlList())
            if (auto* list = qobject_cast<TSimpleCheckList*>(grandChild)) ObjProc(list);
    }
}

void TCheckGroupPanel::SetWholeChecks(bool Value)
{
    // The cast back from QObject is valid because EnumCheckLists passes on nothing but
    // TSimpleCheckList objects.
    EnumCheckLists([Value](QObject* list) { static_cast<TSimpleCheckList*>(list)->SetWholeChecks(Value); });
}

TGroupCheckBox::TGroupCheckBox(QObject* AOwner) : TCheckBox(AOwner) {}

void TGroupCheckBox::SetWholeChecks(bool Value)
{
    // The cast gives null for an owner that is unset, destroyed or of another type, and the call
    // then has no effect.
    if (auto* panel = qobject_cast<TCheckGroupPanel*>(fCheckOwner.data())) panel->SetWholeChecks(Value);
}

void TGroupCheckBox::EnumCheckLists(const TCheckListProc& ObjProc)
{
    if (auto* panel = qobject_cast<TCheckGroupPanel*>(fCheckOwner.data())) panel->EnumCheckLists(ObjProc);
}

TGroupCheckButton::TGroupCheckButton(QObject* AOwner) : TButton(AOwner) {}

void TGroupCheckButton::SetWholeChecks(bool Value)
{
    if (auto* panel = qobject_cast<TCheckGroupPanel*>(fCheckOwner.data())) panel->SetWholeChecks(Value);
}

void TGroupCheckButton::EnumCheckLists(const TCheckListProc& ObjProc)
{
    // Same rule as for the check box: without a group panel as owner, ObjProc is not called.
    if (auto* panel = qobject_cast<TCheckGroupPanel*>(fCheckOwner.data())) panel->EnumCheckLists(ObjProc);
}
