#pragma once

// The logic-output dialog of one relay: for which protection stages its logic output blocks or
// accelerates. It closes without asking.

#include "uKV610LNb_KLListDialog.h"

#include <QPointer>

class TKV610_RootInfo;
class Tdm;

namespace KV610Pattern {

class TfrmLogicOutLst;

class TfrmLogicOut : public TRelayListDialog
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmLogicOut(QObject* AOwner = nullptr);
    TfrmLogicOutLst* frmLogicOutList;
    TfrmFunctionLst* List() const override;
};

// The dialog while it is open. One for the program, whichever model's window opened it: the dialog is
// application modal, so no other can open beside it.
extern QPointer<TfrmLogicOut> frmLogicOut;

void ShowLogicOut(QObject* Owner, TKV610_RootInfo* Info, Tdm* DM, bool Access);

} // namespace KV610Pattern
