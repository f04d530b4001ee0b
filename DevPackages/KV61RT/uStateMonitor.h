#pragma once

// The relay's binary states (discrete inputs, output relays, LEDs) read from the device addresses of the
// physical map and copied into the state cluster's image, where the monitor panels and the remote-control
// page show them. In emulation the blocks come from the model database's "MonitorData".

#include "uBaseTypes.h"
#include "uModBusTypes.h"
#include "uStateMonTools.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TDevModBusProxyExt;
class TObject;
class TStrings;

namespace KV61RT {

class TCluster;
class TKV61RT_Dev_Map;

struct TStateMonRec
{
    QPointer<TCluster> Cluster; // the block's cluster; its image holds the block at Offset
    int PhysAddr = 0;
    int Offset = 0;
    int Count = 0; // bits: 8 x Size
    int Size = 0;
    TModBusImage Values; // raw bytes last read
    QString Title;
    QString Path; // the register name as the physical map writes it
    TBitProcType ProcType = bpNone;

    // The block's place in its cluster image; empty when the image no longer holds it.
    TMemBlock Place() const;
};

struct TStateMonTask
{
    QString Key;
    TStateMonRec* Rec = nullptr;
};

class TStateMonitor : public QObject
{
    Q_OBJECT
public:
    using TCompleteEvent = std::function<void(TObject* Sender)>;
    using TCompleteProc = std::function<void(TObject* Sender)>;

    explicit TStateMonitor(QObject* AOwner = nullptr);
    ~TStateMonitor() override;

    // Keeps both and rebuilds the key dictionary from the map's "DevInfo\PhysMap".
    void Init(TKV61RT_Dev_Map* Map, TDevModBusProxyExt* DevExt);
    // Keys for which the function answers false are skipped by every read.
    void SetEnableKeyFunc(TStrBoolFunc EnableKeyFunc) { fEnableKeyFunc = std::move(EnableKeyFunc); }

    // Each answers whether the read was started: false while another runs, and the completion is then
    // never called, so a caller keeping a busy state clears it itself.
    bool GetRealStates(TCompleteEvent CompleteEvent);
    bool GetRealStatesWithProc(TCompleteProc CompleteProc);
    // In emulation completes at once without reading.
    bool SaveStatesWithEvent(TCompleteEvent CompleteEvent);
    bool SaveStatesWithProc(TCompleteProc CompleteProc);
    // The state listing into List once read.
    bool SaveStatesToList(TStrings* List);
    // Queues the reads straight into the cluster images without running them.
    void FillModBusQueue(TCompleteEvent CompleteEvent, bool DoClear);

    bool IsBusy() const { return fIsBusy; }
    QStringList Keys() const { return fKeys; }
    // The record of Key, or none.
    TStateMonRec* RecByKey(const QString& Key);
    const TStateMonContainer& Parser() const { return fParser; }

    // How long after the emulated blocks were filled the completion comes, in ms.
    static constexpr int EmulCompleteDelay = 20;

private:
    bool Emul() const;
    // A device read that ended without its completion (failed or cancelled) leaves the monitor free.
    void ReleaseStaleRead();
    bool KeyWanted(const QString& Key) const;
    void AddLine(const TStateMonParseRec& Line);
    bool StartRead();
    void FillTasks();
    void LocalCompleteEvent(TObject* Sender);
    void SaveStatesEvent(TObject* Sender);

    QPointer<TKV61RT_Dev_Map> fMap;
    TDevModBusProxyExt* fDevExt = nullptr;
    TStateMonContainer fParser;
    std::vector<std::unique_ptr<TStateMonRec>> Recs;
    // Keys in the order they were entered, and each key's record.
    QStringList fKeys;
    QHash<QString, int> fDic;
    std::vector<TStateMonTask> fQueue;
    std::vector<TStateMonRec*> RecPtrs;
    QString Cluster;
    TStrings* fList = nullptr;
    TStrBoolFunc fEnableKeyFunc;
    TCompleteProc fCompleteProc;
    TCompleteEvent fCompleteEvent;
    bool fIsBusy = false;
    bool fOnDevice = false; // the running read went to the proxy
    // Stops a pending emulated completion from touching a destroyed monitor.
    std::shared_ptr<bool> fAlive = std::make_shared<bool>(true);
};

} // namespace KV61RT
