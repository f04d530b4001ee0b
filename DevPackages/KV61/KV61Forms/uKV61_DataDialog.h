#pragma once

// The base of the family's small data dialogs: a group box for the data above a panel with OK and
// Cancel, and the helpers that lay the buttons out.

#include "Forms.h"

class TButton;
class TGroupBox;
class TPanel;

class TKV61_DataDialog : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61_DataDialog(QObject* AOwner = nullptr);

    // The button "btn" + ButtonName (nothing when absent): a non-empty Caption replaces its caption and
    // its left becomes Left. Width -1 toggles its visibility, 0 hides it, 1 shows it; 2 or more shows it
    // and, with Margin 0, makes it Width wide; with another Margin, when its caption is not empty, the
    // larger of Width and the caption's width in the button's font, plus 2 * Margin. Below -1 the
    // visibility and width stay.
    void SetButtonProps(const QString& ButtonName, const QString& Caption, int Left, int Width, int Margin);
    // Spreads the visible ones of btnCancel and btnOK, in this order, over the client width: the first at
    // Margin, the gaps equal; nothing moves when the gaps would be narrower than Space.
    void HorizSpreadButtons(int Space, int Margin);

    TGroupBox* gbxData;
    TPanel* pnlButtons;
    TButton* btnOK;
    TButton* btnCancel;
};
