#pragma once

// The reset dialog of a latching relay: what resets it. A page of fixed content over a data module of
// its own; closing with unsaved changes asks.

#include "Forms.h"

#include <QPointer>

class TFDConnection;
class TKV610_RootInfo;
class TMBClient;
class TMBLetter;
class TMBTypeInfo;
class Tdm;

namespace KV610Pattern {

class TfrmKLResetPage;

class TfrmKLReset : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKLReset(QObject* AOwner = nullptr);
    ~TfrmKLReset() override;

    TfrmKLResetPage* KLResetPage = nullptr;
    bool Access = false;
    // The model's reset masks, in their table order.
    QStringList ResetMasks;
    // How the relay's number is written in the names.
    QString ChanelFormat = QStringLiteral("%.2d");

    void Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon);
    // Builds the page for the relay and reads it.
    void OnMyMessage();
    void OnCntrlChange(QObject* Sender);
    void OnREadAllRegs(TMBLetter* Letter);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Tdm* fDM = nullptr; // owned by the dialog
};

// The dialog while it is open. One for the program, whichever model's window opened it: the dialog is
// application modal, so no other can open beside it.
extern QPointer<TfrmKLReset> frmKLReset;

void ShowKLReset(QObject* Owner, TKV610_RootInfo* Info, Tdm* DM, bool Access);

} // namespace KV610Pattern
