#pragma once

// The measuring tab's list of measured quantities: one row per visible channel with caption, value
// and unit, in primary units (through the transformer ratios of the settings) or secondary units.

#include "Forms.h"

#include "KV61RT/uMeasViewData.h"
#include "uKVDevInfo.h"
#include <QSize>

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class TDevModBusProxyExt;
class TFDQuery;
class TFDTable;
class TListItem;
class TListView;
class TMenuItem;
class TPopupMenu;
class TStringList;
class TToolBar;
class TToolButton;

namespace KV61RT {

class TCluster;
class TKV61RT_Dev_Map;
class TfrmMeasChSelect;
class TRegWithData;

enum TMeasViewAction
{
    vaPrimary = 0x1,
    vaSecond = 0x2
};

class TfrmMeasChView : public TForm, public ISecretCommands
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmMeasChView(QObject* AOwner = nullptr);
    ~TfrmMeasChView() override;

    void Init(TKV61RT_Dev_Map* Map, TDevModBusProxyExt* DevExt);
    // Reads the values from the relay; OnCompleteEvent follows the refresh of the list (at once when
    // nothing is read).
    void UpdateMeasValues(const std::function<void()>& OnCompleteEvent);
    void UpdateViewValues(QObject* Sender = nullptr);
    void SaveSettings();
    void ShowSecretCommands(bool AVisible) override;

    // The tool bar's commands.
    void actPrimaryExecute();
    void actSecondExecute();
    void actViewExecute();
    // Debug commands.
    void MoveRowUp() { CustomMoveRow(-1); }
    void MoveRowDown() { CustomMoveRow(1); }
    void SortRowsByID();
    void SaveRowsOrder();
    void CopyLinkColNames();

    void lvResize();

    bool Secondary() const { return fSecondary; }
    bool Busy() const { return fBusy; }
    int VisibleActions() const { return fVisibleActions; }
    TMeasViewDataArrayRec& MVRec() { return fMVRec; }
    // The record an item of the list stands for (items hold the record's index).
    TMeasViewDataRec* ItemRec(const TListItem* Item) const;
    TfrmMeasChSelect* frmSelect() const { return fSelect; }
    // Runs the modal selection dialog; replaceable so that tests can act inside it.
    std::function<void(TfrmMeasChSelect*)> SelectRunner;

    TToolBar* tbActions = nullptr;
    TToolButton* actPrimary = nullptr;
    TToolButton* actSecond = nullptr;
    TToolButton* actView = nullptr;
    TListView* lv = nullptr;
    TPopupMenu* pmHidden = nullptr;
    TFDQuery* tbl = nullptr;
    TFDTable* fdtLinks = nullptr;

protected:
    void SizeChanged(const QSize& OldSize) override;

private:
    void LoadDataArray();
    void LoadAltRegList();
    TRegWithData* GetAltRegData(const QString& RegName) const;
    void LoadValues();
    void RefreshItems();
    void SetUnitMode(bool Secondary);
    void SaveVisibleStates();
    void CustomMoveRow(int Direction);
    bool ExchangeRows(int Direction);
    void LoadActionCaptions();

    TKV61RT_Dev_Map* fMap = nullptr;
    TDevModBusProxyExt* fDevExt = nullptr;
    std::unique_ptr<TStringList> fAltRegList;
    struct
    {
        int Offset = 0, Size = 0;
    } KTBaseRec;
    QPointer<TCluster> fMeasCluster;
    TMeasViewDataArrayRec fMVRec;
    std::function<void()> fOnCompleteEvent;
    QPointer<TfrmMeasChSelect> fSelect;
    int fVisibleActions = vaPrimary | vaSecond;
    bool fSecondary = false;
    bool fBusy = false;
    bool fChanging = false;
    bool fInitDone = false;
};

} // namespace KV61RT
