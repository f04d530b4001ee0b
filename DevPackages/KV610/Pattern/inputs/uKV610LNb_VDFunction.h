#pragma once

// The dialog "Назначения на светодиоды": the LED's function list. Opened modally by the LED page and
// freed by it afterwards.

#include "Forms.h"

#include <QPointer>

class TKV610_RootInfo;
class Tdm;

namespace KV610Pattern {

class TfrmVDFunctionLst;

class TfrmVDFunction : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmVDFunction(QObject* AOwner = nullptr);
    TfrmVDFunctionLst* frmVDFunctionLst;

protected:
    // The caption's "!" becomes the LED number, then the first item is selected.
    void showEvent(QShowEvent* event) override;
};

// The dialog while it is open. One for the program, whichever model's window opened it: the dialog is
// application modal, so no other can open beside it.
extern QPointer<TfrmVDFunction> frmVDFunction;

// Opens the dialog for the LED of DM; freed afterwards, also when a step fails.
void ShowVDFunction(QObject* Owner, TKV610_RootInfo* Info, Tdm* DM, bool Access);

} // namespace KV610Pattern
