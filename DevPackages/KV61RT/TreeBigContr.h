#pragma once

// The hidden container form that lends a settings tree frame to the log pages; one at most exists.

#include "Forms.h"

class QObject;
class TPageControl;
class TTabSheet;
class TWinControl;

namespace KV61RT {

class TfrmTreeBig;

class TfrmTreeBigContr : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmTreeBigContr(QObject* AOwner = nullptr);

    TPageControl* pcPages = nullptr;
    TTabSheet* tsTreeBig = nullptr;
    TTabSheet* tsExtra = nullptr;
    TfrmTreeBig* Virt_TreeBig = nullptr;
};

// Creates the container with that owner unless one exists.
void CreateTreeBigContr(QObject* AOwner);
void FreeTreeBigContr();
TfrmTreeBigContr* GetTreeBigOwner();
// Its tree frame; nil without container.
TfrmTreeBig* GetTreeBigObject();
// The "Extra" tab, whatever the index.
TWinControl* GetExtraWinControl(int Index);

} // namespace KV61RT
