#pragma once

// Two buttons at the foot of a board group of the 103 list window: every register choice of the group
// box the frame sits in is switched off ("btnOffAll", first entry) or on ("btnOnAll", second entry), as a
// user's change of each would.

#include "Forms.h"

class TButton;

class TfrmCntrlBtn : public TFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmCntrlBtn(QObject* AOwner = nullptr);

    TButton* btnOffAll;
    TButton* btnOnAll;

    // Entry Index of every register choice in the frame's group box, at any depth; nothing outside one.
    void SetAllInGroup(int Index);
};
