/*
 * Both setters store their value and then rebuild the text through Render, so the display follows
 * at once.
 */
#include "uEditBoxes.h"

#include "Format.h"

THexEdit::THexEdit(QObject* AOwner) : TEdit(AOwner) {}

void THexEdit::SetIntValue(int Value)
{
    FIntValue = Value;
    Render();
}

void THexEdit::SetHexEnabled(bool Value)
{
    FHexEnabled = Value;
    Render();
}

void THexEdit::Render()
{
    SetText(Format(FHexEnabled ? FHexFormat : FIntFormat, {FIntValue}));
}
