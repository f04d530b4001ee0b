#include "uDialogControls.h"

#include "Forms.h"
#include "StdCtrls.h"

namespace uDialogControls {

TButton* AddButton(QObject* Owner, TWinControl* Parent, const QString& Name, const QString& Caption, int Left,
                   int Top, int Width, int Height)
{
    auto* button = AddNamedControl<TButton>(Owner, Parent, Name);
    button->SetCaption(Caption);
    button->SetBounds(Left, Top, Width, Height);
    return button;
}

void MakeOkButton(TButton* Button)
{
    Button->SetDefault(true);
    Button->SetModalResult(mrOk);
}

void MakeCancelButton(TButton* Button)
{
    Button->SetCancel(true);
    Button->SetModalResult(mrCancel);
}

} // namespace uDialogControls
