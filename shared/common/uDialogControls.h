#pragma once
// Helpers for forms whose controls are created in code rather than read from a form text.

#include <QString>

class QObject;
class TButton;
class TWinControl;

namespace uDialogControls {

// A control owned by Owner, shown on Parent and found by Name.
template <class T> T* AddNamedControl(QObject* Owner, TWinControl* Parent, const QString& Name)
{
    auto* control = new T(Owner);
    control->SetName(Name);
    control->SetParent(Parent);
    return control;
}

// A push button with its caption, at Left, Top and of Width x Height.
TButton* AddButton(QObject* Owner, TWinControl* Parent, const QString& Name, const QString& Caption, int Left,
                   int Top, int Width, int Height);
// The dialog's OK button: Enter presses it, and it closes the dialog with mrOk.
void MakeOkButton(TButton* Button);
// The dialog's Cancel button: Escape presses it, and it closes the dialog with mrCancel.
void MakeCancelButton(TButton* Button);

} // namespace uDialogControls
