#pragma once

// The strip of setting-group buttons above the protection settings: "Группа уставок:" 1, 2, ... N. The
// pressed button's index is the setting group of the page it serves; it is kept across windows.

#include "Events.h"
#include "Forms.h"
#include "uKV610_FormStorage.h"

#include <QList>
#include <QPointer>

class TKV_ModBusMap;
class TLabel;
class TPanel;
class TSpeedButton;
class TfrmPage;

class TfrmSettingsGroupBtn : public TFrame
{
    Q_OBJECT
public:
    explicit TfrmSettingsGroupBtn(QObject* AOwner = nullptr);
    ~TfrmSettingsGroupBtn() override;

    TLabel* lblGroup;
    TPanel* pnlGroupBtn;
    TKV610_FormStorage FrmStoreg;
    TNotifyEvent OnBtnClick;

    // Binds the store (under FormName) and loads the strip's captions.
    void Init(TKV_ModBusMap* Storage, const QString& FormName);
    int GroupCount() const { return fGroupCount; }
    // Makes the buttons; the stored "ActiveGroupBtnIndex" is pressed when a button has it.
    void SetGroupCount(int Value);
    // The tag of the pressed button, -1 when none is.
    int ItemIndex() const;
    TfrmPage* Page() const { return fPage; }
    // Hands the pressed group to Value.
    void SetPage(TfrmPage* Value);
    void bntDownChange(QObject* Sender);
    TSpeedButton* Button(int Index) const { return fButtons.value(Index); }
    void FrmStoregSavePlacement();

private:
    int fGroupCount = 0;
    QPointer<TfrmPage> fPage;
    QList<TSpeedButton*> fButtons;
};
