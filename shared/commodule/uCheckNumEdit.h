#pragma once

#include "Spin.h"

// A spin edit that keeps its value within its bounds once it is placed on a form.
class TCheckNumEdit : public TJvSpinEdit
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TCheckNumEdit(QObject* AOwner = nullptr);

    // The first parent switches the bound checks on and tells the change once.
    void SetParent(TWinControl* AParent) override;

private:
    bool FIsLoaded = false;
};
