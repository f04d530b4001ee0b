#pragma once

#include "StdCtrlsExt.h"

#include <vector>

// A list box whose items carry a check box. The checks follow the item positions; items added later
// start clear.
class TCheckListBox : public TListBox
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TCheckListBox(QObject* AOwner = nullptr);

    bool Checked(int index) const; // raises the list index error out of range
    void SetChecked(int index, bool value);
    void CheckAll(bool value);
    // Removes the items with their checks (a bare Items()->Clear() keeps the checks by position).
    void Clear();

    TNotifyEvent OnClickCheck;

private:
    void ApplyChecks();

    std::vector<bool> fChecks;
    bool fApplying = false;
};
