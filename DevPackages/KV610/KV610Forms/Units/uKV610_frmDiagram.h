#pragma once

// The family base of the frames that show a time diagram of an output mode: the logic-diagram frame
// bound to the device object, its captions from the family forms database under the device's ident.

#include "uFrmDiagram.h"

class TKV610_RootInfo;

class TKV610_frmDiagram : public TfrmDiagram
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV610_frmDiagram(QObject* AOwner = nullptr);

    virtual void Init(TKV610_RootInfo* Info);
};
