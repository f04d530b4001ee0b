#pragma once

// The function-assignment dialog of one relay: which protection stages, additional functions, inputs,
// breaker-control signals and telecontrol switch the physical relay on. Closing with unsaved changes asks.

#include "uKV610LNb_KLListDialog.h"

#include <QPointer>

class QWidget;
class TKV610_RootInfo;
class Tdm;

namespace KV610Pattern {

class TfrmKLFunctionLst;

class TfrmKLFunction : public TRelayListDialog
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKLFunction(QObject* AOwner = nullptr);
    TfrmKLFunctionLst* frmKLList;
    TfrmFunctionLst* List() const override;
};

// The dialog while it is open. One for the program, whichever model's window opened it: the dialog is
// application modal, so no other can open beside it.
extern QPointer<TfrmKLFunction> frmKLFunction;

// Opens the dialog for the relay of DM modally and frees it afterwards, also when a step fails.
void ShowKLFunction(QObject* Owner, TKV610_RootInfo* Info, Tdm* DM, bool Access);

} // namespace KV610Pattern
