#pragma once

// The controls the list dialogs build in code: a borderless panel, a caption label on top, a button with
// its click and a list box with its double click, each named and owned by the dialog.

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"

#include <functional>

namespace DialogControls {

inline TPanel* Panel(QObject* Owner, TWinControl* Parent, const char* Name, TAlign Align)
{
    auto* p = new TPanel(Owner);
    p->SetName(QString::fromLatin1(Name));
    p->SetParent(Parent);
    p->SetAlign(Align);
    p->SetBevelOuter(bvNone);
    p->SetCaption(QString());
    return p;
}

inline TLabel* Label(QObject* Owner, TWinControl* Parent, const char* Name, const QString& Text)
{
    auto* l = new TLabel(Owner);
    l->SetName(QString::fromLatin1(Name));
    l->SetParent(Parent);
    l->SetAlign(alTop);
    l->SetCaption(Text);
    return l;
}

inline TButton* Button(QObject* Owner, TWinControl* Parent, const char* Name, const QString& Text,
                       std::function<void()> Click)
{
    auto* b = new TButton(Owner);
    b->SetName(QString::fromLatin1(Name));
    b->SetParent(Parent);
    b->SetCaption(Text);
    b->SetOnClick(TNotifyEvent([Click](QObject*) { Click(); }));
    return b;
}

inline TListBox* List(QObject* Owner, TWinControl* Parent, const char* Name, std::function<void()> DblClick)
{
    auto* l = new TListBox(Owner);
    l->SetName(QString::fromLatin1(Name));
    l->SetParent(Parent);
    l->SetAlign(alClient);
    l->SetOnDblClick(TNotifyEvent([DblClick](QObject*) { DblClick(); }));
    return l;
}

} // namespace DialogControls
