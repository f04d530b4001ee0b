#pragma once

// The vector diagram of measured phasors on the monitor tab: every pair of a magnitude and an angle
// register of the model's measurement table becomes one channel, grouped by quantity (U, I, Z) and
// coloured by phase. The user's colour and check choices are kept in the model database.

#include "KV61RT/uKV61RT_frmChart.h"
#include "KV61RT/uMeasViewData.h"
#include "uBaseTypes.h"

#include <QHash>
#include <QStringList>
#include <memory>

class TDevModBusProxyExt;
class TFDQuery;
class TStringList;

namespace KV61RT {

class TKV61RT_Dev_Map;

struct TChannelPair
{
    TMeasViewDataRec* mag = nullptr;
    TMeasViewDataRec* ang = nullptr;
};

class TKV61RT_Tree_Chart : public TKV61RT_frmChart
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61RT_Tree_Chart(QObject* AOwner = nullptr);
    ~TKV61RT_Tree_Chart() override;

    // False when the measurement view is switched off or the table has no rows.
    bool Init(TKV61RT_Dev_Map* Map);
    // Builds the channels; false when there are none. A stored check that is no boolean raises the
    // platform's conversion error.
    bool LoadChannels(TDevModBusProxyExt* DevExt, const TGetSetBoolValue& AutoUpdateFunc);
    // Refreshes all channels while the window is showing; false.
    bool LoadValues();
    void DoLoadValues();
    // What closing the window stores: the channels' colours and checks.
    void SaveChoices();
    void EnumViewDataRecs(const std::function<void(int Index, TMeasViewDataRec* Rec)>& Proc) const;

    int ItemCount() const { return fItemCount; }
    bool NeedUpdate() const { return fNeedUpdate; }
    // The name a channel is stored under: the magnitude register's name up to its last "_".
    static QString BaseName(const QString& RegName);

    TFDQuery* tbl = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    void LoadTreeChannels();
    bool StoredCheck(const QString& Name) const;

    TKV61RT_Dev_Map* fMap = nullptr;
    TDevModBusProxyExt* fDevExt = nullptr;
    TMeasViewDataArrayRec MVRec;
    QHash<QString, TChannelPair> ChnDic;
    std::unique_ptr<TStringList> ChannelColors, ChannelChecks;
    QStringList Channels;
    bool fNeedUpdate = true;
    TGetSetBoolValue fAutoUpdateFunc;
    int fItemCount = 0;
};

} // namespace KV61RT
