#pragma once

// The page beside a function table: one group box of register-bound editors per display group of the
// selected item's data module, built again whenever another item is bound. Packages call CreateCntrl
// from their SetDM.

#include "uFrmPage.h"

#include <QList>

class TButton;
class TControl;
class TGroupBox;
class TMBLetter;
class TPanel;
class TScrollBox;

class TfrmFunctionPage : public TfrmPage
{
    Q_OBJECT
public:
    explicit TfrmFunctionPage(QObject* AOwner = nullptr);
    ~TfrmFunctionPage() override;

    TPanel* pnlTop;
    TButton* btnSave;
    TScrollBox* sb;
    TPanel* pnlMain;

    TNotifyEvent OnChekChange;
    QList<TGroupBox*> GroupBoxes;
    QList<TControl*> CntrlList;
    int CntrlWidth = 100;

    // The editors of DM's groups; DM must be the page's bound data module already.
    virtual void CreateCntrl(Tdm* DM);
    virtual void CreateGroupBoxWithCntrl(Tdm* DM);
    virtual void LocateGroupBox();
    virtual void OnReadAllRegs(TMBLetter* Letter);
    virtual void OnCntrlChange(QObject* Sender);
    virtual void ChekChange();
    virtual void AfterCreateCntrl(QObject*) {}
    void DoOnChekChenge();

    void KVUpdate() override;
    bool IsChange() override;
    void SaveChange() override;
    void btnSaveClick();

private:
    void ClearCntrl();
};
