/*
 * Delays the spin edit's bound checks until the first non-null parent arrives, then never repeats
 * that step.
 */
#include "uCheckNumEdit.h"

TCheckNumEdit::TCheckNumEdit(QObject* AOwner) : TJvSpinEdit(AOwner) {}

void TCheckNumEdit::SetParent(TWinControl* AParent)
{
    TJvSpinEdit::SetParent(AParent);
    if (!AParent || FIsLoaded) return;
    FIsLoaded = true;
    SetCheckMinValue(true);
    SetCheckMaxValue(true);
    Change();
}
