#pragma once

// The page of the LED reset dialog: the reset input, the LED's bits of the three shared reset registers
// and, in grp, the additional functions whose start resets the LED.

#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"

class TGroupBox;

namespace KV610Pattern {

class TfrmVDResetPage : public TfrmFunctionPage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmVDResetPage(QObject* AOwner = nullptr);
    TGroupBox* grp;
    // The input when changed, then OFF_PuskDF from grp's combos and each shared register once, whole
    // (SharedByControl: each shared register by its own control, when changed).
    void SaveChange() override;
    bool SharedByControl = false;
};

} // namespace KV610Pattern
