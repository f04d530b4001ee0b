#pragma once

// The work data page: the start time of the load log and the breaker's switching resource. Both live in
// the user-information area and are written at once, outside the settings edit session, through the
// page's own Modbus client on the window's line (custom functions 0x44 and 0x66), or into the model's
// emulation image.

#include "KV61RT/Forms/Pages/Basic.h"
#include "uLibTypes.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>

class TButton;
class TDateTimePicker;
class TGroupBox;
class TLabel;
class TLabeledEdit;
class TModbusClient;
class TModbusTransaction;

namespace KV61RT {

class TCluster;
class TKV61RT_Dev_Map;
class TRegWithData;

// Where one value lies: its bytes in a cluster image and, when the path names one, its register.
struct TWorkDataRange
{
    int Offset = 0;
    int Size = 0;
    int Kind = 0; // the register's type ident; 0 for a range of bytes
    QPointer<TCluster> Cluster;
    TRegWithData* Reg = nullptr; // owned by the cluster
};

// One transfer of the page: what to call when it completes and with what.
class TEventContainer
{
public:
    std::function<void(TEventContainer&)> Event;
    TWorkDataRange Range;
    QList<QPointer<QObject>> Controls;
    QByteArray Data;
    int Status = 0; // 5 (a normal reply) when the transfer succeeded
    quint32 TransactionId = 0;
};

class TfrmKV61RT_WorkData : public TfrmKV61RT_Page, public IUpdateTreeGridCells
{
    Q_OBJECT
    Q_INTERFACES(IUpdateTreeGridCells)
public:
    // Result codes of a write; their texts are built in, a platform storage key "WorkDataError\<code>"
    // overrides one.
    enum TResultCode
    {
        rcOk = 0,
        rcNoSource = 1,
        rcNotANumber = 2,
        rcOutOfRange = 3,
        rcCancelled = 4,
        rcDateCancelled = 5,
    };
    static constexpr int cStatusDone = 5;

    Q_INVOKABLE explicit TfrmKV61RT_WorkData(QObject* AOwner = nullptr);
    ~TfrmKV61RT_WorkData() override;

    void Init(TKV61RT_Dev_Map* Map, bool ShowSwitchRes);
    // Asks the device password before a write; answers whether it was granted. Without one every write
    // is refused.
    void SetAccessCheck(std::function<void(const std::function<void(bool)>& Proc)> Check)
    {
        fAccessCheck = std::move(Check);
    }
    // The computer's time, replaceable by tests.
    void SetNowFunc(std::function<QDateTime()> Func) { fNow = std::move(Func); }

    void RefreshFrame();
    void UpdateTreeGridCells() override { RefreshFrame(); }

    void ReadLogLoadDateTime();
    void WriteLogLoadDateTime();
    void ReadSwitchResource();
    void WriteSwitchResource();
    void btnSetLogLoadDateTimeClick();
    void btnSetSwitchResClick();
    void btnGetCurrentDTClick();

    bool ReadCustomClusterData(const QString& Path, const QList<QObject*>& Controls);
    void WriteControlsData(const QList<QObject*>& Controls);
    QString GetCaptionMessageStr(int Code) const;
    bool CheckConnection(bool ShowError) const;

    TDateTimePicker* dtpLogLoadDate = nullptr;
    TDateTimePicker* dtpLogLoadTime = nullptr;
    TLabel* txtLoadStatus = nullptr;
    TButton* btnSetLogLoadDateTime = nullptr;
    TButton* btnGetCurrentDT = nullptr;
    TGroupBox* gbxLogLoad = nullptr;
    TGroupBox* gbxSwitchRes = nullptr;
    TLabeledEdit* lbeSwitchRes = nullptr;
    TButton* btnSetSwitchRes = nullptr;

    TModbusClient* MBClient() const { return fClient; }
    int PendingTransfers() const { return int(fPending.size()); }

private:
    void CreateControls();
    void LoadCtlCaptions();
    void ReadCustomData(TEventContainer* Container);
    void WriteCustomData(TEventContainer* Container);
    void MBClientCustomTransactionComplete(TModbusClient* Client, TModbusTransaction& Transaction,
                                           quint8 Command);
    void UpdateControlTextWithDataRec(TEventContainer& Container);
    void UpdateControlsData(const QList<QPointer<QObject>>& Controls, const QByteArray& Bytes);
    void ShowResult(int Code, const QString& Value, double Min, double Max);
    std::unique_ptr<TEventContainer> MakeContainer(const TWorkDataRange& Range,
                                                   const QList<QObject*>& Controls);
    void Finish(TEventContainer* Container);
    QByteArray EmulBytes(TCluster* Cluster) const;

    QPointer<TKV61RT_Dev_Map> fMap;
    TModbusClient* fClient = nullptr;
    QHash<QObject*, TWorkDataRange> fDic;
    // Transfers in flight, owned here and freed after their completion or with the page.
    std::map<quint32, std::unique_ptr<TEventContainer>> fPending;
    bool fEnableDialog = false;
    std::function<void(const std::function<void(bool)>&)> fAccessCheck;
    std::function<QDateTime()> fNow;
};

} // namespace KV61RT
