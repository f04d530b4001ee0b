#pragma once

// The dialog "Сброс VD!": what resets a latched LED. A page over a data module of its own holding the
// LED's two reset registers and the three shared ones; closing with unsaved changes asks save, discard
// or stay.

#include "Forms.h"

#include <QPointer>

class TFDConnection;
class TKV610_RootInfo;
class TMBClient;
class TMBLetter;
class TMBTypeInfo;
class Tdm;

namespace KV610Pattern {

class TfrmVDResetPage;

class TfrmVDReset : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmVDReset(QObject* AOwner = nullptr);
    ~TfrmVDReset() override;

    TfrmVDResetPage* frmVDResetPage = nullptr;
    bool Access = false;
    QStringList ResetMasks; // the model's five reset masks

    void Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon);
    // Builds the page's controls for the LED and reads them.
    void OnMyMessage();
    void OnCntrlChange(QObject* Sender);
    void OnREadAllRegs(TMBLetter* Letter);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Tdm* fDM = nullptr; // owned by the dialog
    bool fBuilt = false;
};

// The dialog while it is open. One for the program, whichever model's window opened it: the dialog is
// application modal, so no other can open beside it.
extern QPointer<TfrmVDReset> frmVDReset;

void ShowVDReset(QObject* Owner, TKV610_RootInfo* Info, Tdm* DM, bool Access);

} // namespace KV610Pattern
