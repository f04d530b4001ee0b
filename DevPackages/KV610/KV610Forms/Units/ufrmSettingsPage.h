#pragma once

// The editors of one protection function's settings for the bound (group, stage) module, with "Сохранить"
// and the copy selectors. A package's page builds its editors in SetDM.

#include "uBasicLib.h"
#include "uFrmPage.h"

#include <QPointer>

class TButton;
class TComboBox;
class TControl;
class TKV610_RootInfo;
class TLabel;
class TMBLetter;
class TPanel;
class TRadioButton;
class TScrollBox;

class TfrmSettingsPage : public TfrmPage
{
    Q_OBJECT
public:
    explicit TfrmSettingsPage(QObject* AOwner = nullptr);

    TPanel* pnlTop;
    TButton* btnSave;
    TPanel* pnlCopy;
    TPanel* pnlCopyRG;
    TRadioButton* rbCopyChanel;
    TRadioButton* rbCopyGroup;
    TButton* btnCopy;
    TPanel* pnlCopyGroup;
    TLabel* lblCopyGroup;
    TComboBox* cbbCopyGroup;
    TPanel* pnlCopyChanel;
    TLabel* lblCopyChanel;
    TComboBox* cbbCopyChanel;
    TPanel* pnlMain;
    TPanel* pnlSettings;
    TScrollBox* sb;
    TPanel* pnlAppointment;

    virtual void Init(TKV610_RootInfo* Info);
    void SetDM(Tdm* Value) override;
    bool IsChange() override;
    void SaveChange() override;

    void OnReadAllRegs(TMBLetter* Letter);
    void btnSaveClick();
    // The control under sb bound to the register the mask gives for the bound module.
    bool CntrlByRegMask(const QString& RegMask, TControl*& ResultCntrl);
    // Shows or hides that control; a visible one is placed 5 below FromTop, which then moves below it.
    void CntrlVisibleByRegMask(const QString& RegMask, bool CntrlVisible, int& FromTop);
    void FillCopySelectInfo(int GroupCount, int ChanelCount);
    void OnRBClick();

protected:
    QPointer<TKV610_RootInfo> fInfo;
    TControlArray CntlLst;
    // Frees the editors of the module before.
    void ClearCntlLst();
    // For the editors a descendant makes: "Сохранить" follows each edit at once. A read shows the relay's
    // values in the editors again, so a read alone never finds an edit to save.
    TNotifyEvent ControlChangeEvent();
};
