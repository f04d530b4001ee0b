#pragma once

// The switch's switching resource: a percentage the relay keeps in "WorcData_Rswi" of its user area,
// shown read-only and set through an input box.

#include "Forms.h"
#include "uSimpleTypes.h"

#include <QHash>
#include <QPointer>
#include <functional>

class TButton;
class TDevModBusProxyExt;
class TLabeledEdit;

namespace KV61RT {

class TCluster;
class TKV61RT_Dev_Map;
class TRegWithData;

// Answers whether the device is connected, showing the connection message itself when asked.
using TObjBool2Func = std::function<bool(bool ShowMessage)>;

struct TClusterBaseInfoRec
{
    TBaseInfoRec Base;
    QPointer<TCluster> Cluster;
    TRegWithData* RegData = nullptr;
};

class TfrmSwitchRes : public TFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSwitchRes(QObject* AOwner = nullptr);
    ~TfrmSwitchRes() override;

    void Init(TKV61RT_Dev_Map* Map, TDevModBusProxyExt* DevExt, TObjBool2Func CheckConFunc);
    // Rereads the value.
    void UpdateControls();
    // What the button does: with Ctrl held a reread, else the value asked for and written.
    void SetSwitchResClick();

    TLabeledEdit* lbeSwitchRes = nullptr;
    TButton* btnSetSwitchRes = nullptr;

    static constexpr const char* RegPath = "MapSetingsB_UserInfo\\WorcData_Rswi";

private:
    void btnSetSwitchResClick(QObject* Sender);
    void ReadCustomClusterData(QObject* Control, const QString& Path);
    void ShowValues();
    void WriteValue(QObject* Control);

    QPointer<TKV61RT_Dev_Map> fMap;
    TDevModBusProxyExt* fDevExt = nullptr;
    TObjBool2Func fCheckConFunc;
    QHash<QObject*, TClusterBaseInfoRec> fDic;
};

} // namespace KV61RT
