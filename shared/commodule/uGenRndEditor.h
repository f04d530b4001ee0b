#pragma once

// An empty editor window for the Gen and Rnd regions, and the routine that makes a signal grid for it.

#include "Forms.h"

class TEtherGrid;
class TStrings;
class TWinControl;

class TfrmGenRndEditor : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmGenRndEditor(QObject* AOwner = nullptr);
};

// A grid owned by AOwner, without parent or layout; AParent and Holder are not used.
TEtherGrid* CreateEtherGrid(QObject* AOwner, TWinControl* AParent, TStrings* Holder);
